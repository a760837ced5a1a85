#pragma once

#include <QString>

class TMain;

// Offers each text that an earlier run left in the recovery folder, oldest first: Yes restores
// it into its file's panel as a modified text (loading the configuration it belonged to when
// another one is shown), No discards the copy. A copy whose file cannot be shown any more is
// kept for the next start.
void offerRecoveredTexts(TMain &window, const QString &folder);
