/*
 * Keeps the session's colours in a vector with a position index, where -1 means empty and
 * current() then answers black. Undo and redo only move the index; record cuts the vector after it
 * before appending.
 */
#include "color/ColorHistory.h"

void TColorHistory::record(TColor color)
{
    // Resizing to the new position drops every redoable entry. At position 1 of four colours,
    // record leaves three, with the new colour at index 2.
    ++m_position;
    m_colors.resize(std::size_t(m_position));
    m_colors.push_back(color);
}

void TColorHistory::clear()
{
    m_colors.clear();
    m_position = -1;
}

TColor TColorHistory::current() const
{
    return m_position < 0 ? 0 : m_colors[std::size_t(m_position)];
}

TColor TColorHistory::undo()
{
    if (m_position > 0)
        --m_position;
    return current();
}

TColor TColorHistory::undoToBeginning()
{
    if (m_position > 0)
        m_position = 0;
    return current();
}

TColor TColorHistory::redo()
{
    if (canRedo())
        ++m_position;
    return current();
}

TColor TColorHistory::redoToEnd()
{
    if (canRedo())
        m_position = int(m_colors.size()) - 1;
    return current();
}
