#pragma once

#include <QString>

// Whether a file of a configuration lies outside the boot file's folder tree: by its name (a
// reference that climbs with "../" or names another place) or, when it exists, by where its
// symbolic links lead. Such files are still part of the configuration, as the game reads them,
// but the user is told before one is written. `bootFolder` ends with "/".
[[nodiscard]] bool liesOutsideFolder(const QString &bootFolder, const QString &fileName);
