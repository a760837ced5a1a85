#pragma once

#include <QString>

class EditorManager;
class QWidget;
class TFileCommands;
class TMessageBoxes;

// Offers each text that an earlier run left in the recovery folder, oldest first: Yes restores
// it into its file's panel as a modified text (loading the configuration it belonged to when
// another one is shown), No discards the copy. A copy whose file cannot be shown any more is
// kept for the next start.
// The questions go through `boxes` over `window`; a configuration is loaded through `files`.
void offerRecoveredTexts(EditorManager &editors, TFileCommands &files, TMessageBoxes &boxes,
                         QWidget *window, const QString &folder);
