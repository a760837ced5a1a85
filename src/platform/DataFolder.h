#pragma once

#include <QString>

// The folder that holds the program's own files: settings.tolvane, thesaurus.tolvane and the
// debug log. In order: $TOLVANE_HOME; the executable's folder when a settings.tolvane already
// stands there (portable use); the per-user configuration folder.
[[nodiscard]] QString dataFolder();

// Full name of one of the program's own files inside dataFolder().
[[nodiscard]] QString dataFilePath(const QString &fileName);
