#pragma once

#include "color/ColorCode.h"

#include <vector>

// The colours a dialog session went through, with a position that undo and redo move. Recording
// a colour after an undo drops the entries that could have been redone.
class TColorHistory
{
public:
    void record(TColor color);
    void clear();

    // Each moves the position and returns the colour now current; at the limit they stay put.
    TColor undo();
    TColor undoToBeginning();
    TColor redo();
    TColor redoToEnd();

    [[nodiscard]] bool canUndo() const { return m_position > 0; }
    [[nodiscard]] bool canRedo() const { return m_position + 1 < int(m_colors.size()); }
    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] const std::vector<TColor> &colors() const { return m_colors; }

private:
    [[nodiscard]] TColor current() const;

    std::vector<TColor> m_colors;
    int m_position = -1;
};
