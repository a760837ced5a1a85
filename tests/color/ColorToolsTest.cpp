/*
 * Checks the single-colour tools on fixed inputs, and TColorHistory, which holds recorded colours
 * and a position that undo and redo move within.
 */
#include "color/ColorTools.h"
#include "color/ColorHistory.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ColorTools, Arithmetic)
{
    const struct
    {
        const char *name;
        TColor (*tool)(TColor);
        TColor input;
        TColor expected;
    } cases[] = {
        {"lighter black", lighterColor, makeColor(0, 0, 0), makeColor(13, 13, 13)},
        {"lighter white", lighterColor, makeColor(255, 255, 255), makeColor(255, 255, 255)},
        {"lighter mixed", lighterColor, makeColor(100, 200, 250), makeColor(108, 203, 250)},
        {"darker white", darkerColor, makeColor(255, 255, 255), makeColor(242, 242, 242)},
        {"darker black", darkerColor, makeColor(0, 0, 0), makeColor(0, 0, 0)},
        {"darker mixed", darkerColor, makeColor(10, 30, 50), makeColor(9, 28, 47)},
        {"invert", invertedColor, makeColor(255, 0, 128), makeColor(0, 255, 127)},
        {"grayscale red", grayscaleColor, makeColor(255, 0, 0), makeColor(76, 76, 76)},
        {"grayscale white", grayscaleColor, makeColor(255, 255, 255), makeColor(255, 255, 255)},
        {"grayscale blue", grayscaleColor, makeColor(0, 0, 255), makeColor(28, 28, 28)},
        {"web-safe steps", webSafeColor, makeColor(47, 48, 255), makeColor(0, 51, 255)},
        {"web-safe middle", webSafeColor, makeColor(100, 150, 200), makeColor(102, 153, 204)},
    };
    // The expected values fit lighter moving each channel 5 % of the way to 255, rounded to the
    // nearest (100 gives 107.75, so 108). They fit darker keeping 95 % with the fraction dropped
    // (10 gives 9.5, so 9). Invert subtracts each channel from 255. Web-safe results are all
    // multiples of 51, and 47 and 48 fall on either side of the step from 0 to 51.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tool(c.input), c.expected) << std::hex << c.tool(c.input);
    }
}

TEST(ColorHistory, NewChangeAfterUndoDropsTheRedoEntries)
{
    TColorHistory history;
    for (TColor color : {1u, 2u, 3u})
        history.record(color);
    EXPECT_EQ(history.undo(), 2u);
    EXPECT_EQ(history.undo(), 1u);
    EXPECT_TRUE(history.canRedo());
    // Recording after two undos drops the redo entries 2 and 3, so the history becomes 1 then 4
    // and nothing is left to redo.
    history.record(4);
    EXPECT_FALSE(history.canRedo());
    EXPECT_TRUE(history.canUndo());
    EXPECT_EQ(history.colors(), (std::vector<TColor>{1, 4}));
}

TEST(ColorHistory, Navigation)
{
    TColorHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    for (TColor color : {10u, 20u, 30u, 40u})
        history.record(color);

    const struct
    {
        const char *step;
        // A pointer to a member function lets the table name each move. Every move returns the
        // colour at the new position.
        TColor (TColorHistory::*move)();
        TColor color;
        bool canUndo;
        bool canRedo;
    } steps[] = {
        {"redo at the end stays", &TColorHistory::redo, 40, true, false},
        {"undo", &TColorHistory::undo, 30, true, true},
        {"to the beginning", &TColorHistory::undoToBeginning, 10, false, true},
        {"undo at the beginning stays", &TColorHistory::undo, 10, false, true},
        {"redo", &TColorHistory::redo, 20, true, true},
        {"to the end", &TColorHistory::redoToEnd, 40, true, false},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        // A move past either end leaves the position where it is and returns that colour again.
        EXPECT_EQ((history.*s.move)(), s.color);
        EXPECT_EQ(history.canUndo(), s.canUndo);
        EXPECT_EQ(history.canRedo(), s.canRedo);
    }
    history.clear();
    EXPECT_EQ(history.position(), -1);
    EXPECT_FALSE(history.canRedo());
}
