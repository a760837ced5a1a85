#pragma once

#include "gameload/GameTree.h"

#include <QString>

// One thing XVM would do differently from what the configuration says, where it is written:
// line and column count from 1, the column in UTF-16 units.
struct GameFinding
{
    QString fileName;
    qsizetype offset = 0;
    int line = 1;
    int column = 1;
    GameSeverity severity = GameSeverity::Error;
    QString message;
};

// How much of a text to mark for a finding at `offset`: the string, reference or word that
// starts there, at least one character.
[[nodiscard]] qsizetype gameFindingLength(QStringView text, qsizetype offset);
