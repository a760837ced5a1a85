#pragma once

#include <QString>

class EditorManager;
class QWidget;
class TFileCommands;
class TMessageBoxes;
class TRecoveryStore;

// Offers each text that an ended run left in the recovery folder of `store`, oldest first (the
// copies of instances that still run are theirs): Yes restores it into its file's panel as a
// modified text (loading the configuration it belonged to when another one is shown), and the
// copy stays until `store` has written its own; No discards the copy. A copy whose file cannot
// be shown any more is kept for the next start.
// The questions go through `boxes` over `window`; a configuration is loaded through `files`.
void offerRecoveredTexts(EditorManager &editors, TFileCommands &files, TMessageBoxes &boxes,
                         QWidget *window, TRecoveryStore &store);
