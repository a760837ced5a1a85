#pragma once

#include <QtGlobal>

#include <vector>

class TXCSynEditor;

// One place to underline for the game check: its extent in UTF-16 units of the text, and
// whether XVM drops the configuration for it or only ignores or replaces a value.
struct RGameUnderline
{
    qsizetype offset = 0;
    qsizetype length = 0;
    bool warning = false;
};

// The underlines of what XVM itself would refuse or pass over, on indicators of their own
// beside those of the reference check.
class GameUnderlines
{
public:
    static constexpr int ErrorIndicator = 18;
    static constexpr int WarningIndicator = 19;

    // Replaces the control's game-check underlines by these.
    static void show(TXCSynEditor *edit, const std::vector<RGameUnderline> &underlines);
};
