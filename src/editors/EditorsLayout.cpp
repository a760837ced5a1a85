// The geometry of the stack: adding, showing, hiding, collapsing and sizing panels, placing
// them and scrolling.
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

TEditor *TEditors::AddSingleEditor(int Index, FileDocument *Document, const QString &HeaderText)
{
    // The new panel is created before the relayout, and m_position is reset to 0 so that
    // placePanels lays the stack out unscrolled.
    TEditor *editor = createEditor(Index, Document, HeaderText, true);
    m_position = 0;
    placePanels();
    return editor;
}

TEditor *TEditors::AddStackedEditor(int Index, FileDocument *Document, const QString &HeaderText,
                                    bool Shown)
{
    TEditor *editor = createEditor(Index, Document, HeaderText, Shown);
    // A hidden panel changes no geometry, so it returns before any panel is resized.
    if (!Shown)
        return editor;
    // Every shown panel gets an equal share of the box, but never less than NewPanelHeight; for
    // example, a box 900 high with m_shownCount 3 gives 300 each. m_shownCount must be above zero
    // here.
    const int common = std::max(NewPanelHeight, height() / m_shownCount);
    int running = 0;
    for (TEditor *item : m_items) {
        if (!item || !item->Shown())
            continue;
        // Once the heights placed so far pass InitialLayoutLimit, later panels get only their
        // header plus MinOpenHeightOverHeader. The panel that crosses the limit still gets the
        // full share, because the test runs before its height is added.
        const int panelHeight =
            running > InitialLayoutLimit ? item->headerHeight() + MinOpenHeightOverHeader : common;
        setPanelHeight(item, panelHeight);
        running += panelHeight;
    }
    // Placing comes first because the scroll maximum is computed from the heights just set.
    placePanels();
    showScrollBar();
    updateScrollMaximum();
    return editor;
}

void TEditors::SetShown(TEditor *Editor, bool Value)
{
    // Hiding the only shown panel is refused, so at least one panel stays shown.
    if (!Editor || Value == Editor->Shown() || (m_shownCount == 1 && !Value))
        return;
    if (Value) {
        Editor->setShownFlag(true);
        // The count has not been raised yet, so this runs only when two or more panels were shown
        // before. A single shown panel fills the box, so its height is not a budget. The new panel
        // shrinks to what is left of MaxTotalHeight, floored at header plus
        // MinOpenHeightOverHeader.
        if (m_shownCount > 1) {
            const int total = TotalShownHeight();
            if (MaxTotalHeight - total < Editor->height())
                setPanelHeight(Editor, std::max(MaxTotalHeight - total,
                                                Editor->headerHeight() + MinOpenHeightOverHeader));
        }
        ++m_shownCount;
        showScrollBar();
        placePanels();
    } else {
        Editor->setShownFlag(false);
        --m_shownCount;
        // With one panel left, placePanels gives it the whole box, so the scroll position has to
        // go back to 0 first.
        if (m_shownCount == 1) {
            m_position = 0;
            showScrollBar();
            placePanels();
        } else {
            // Hiding a panel can leave blank space under the last one, and closeBlankSpace removes
            // it.
            placePanels();
            closeBlankSpace();
        }
    }
    updateScrollMaximum();
    emit shownChanged(Editor->Index());
}

void TEditors::SetCollapsed(TEditor *Editor, bool Value)
{
    if (!Editor || Value == Editor->Collapsed())
        return;
    // Collapsing is refused while only one panel is shown, because that panel always fills the
    // box.
    if (Value && m_shownCount <= 1)
        return;
    const int header = Editor->headerHeight();
    if (Value) {
        // The open height is saved so that expanding can restore it.
        if (Editor->height() >= header) {
            Editor->setSavedHeight(Editor->height());
            setPanelHeight(Editor, header);
            placePanels();
        }
        // A negative Slack() is blank space, as closeBlankSpace reads it. The stack scrolls back
        // by that amount, or to 0 when the position is smaller: with position 50 and Slack −30 it
        // goes to 20, and with position 20 it goes to 0.
        if (Slack() < 0)
            setPosition(m_position < -Slack() ? 0 : m_position + Slack());
        // If blank space remains and this panel is the last shown one, it is about to be grown to
        // fill the blank, so it is not marked collapsed.
        const bool blank = Slack() < 0;
        if (!(blank && LastShown() == Editor->Index()))
            Editor->setCollapsedFlag(true);
        if (blank) {
            TEditor *last = Items(LastShown());
            setPanelHeight(last, last->height() - Slack());
            placePanels();
        }
    } else {
        Editor->setCollapsedFlag(false);
        // A negative growth means the panel is already taller than its saved height, and then
        // nothing is resized. Otherwise the growth is capped by what MaxTotalHeight leaves. For
        // example, saved 400, height 24 and 200 left give 224, which becomes the new saved height.
        int growth = Editor->SavedHeight() - Editor->height();
        if (growth >= 0) {
            growth = std::min(growth, MaxTotalHeight - TotalShownHeight());
            const int height =
                std::max(Editor->height() + growth, header + MinOpenHeightOverHeader);
            Editor->setSavedHeight(height);
            setPanelHeight(Editor, height);
            placePanels();
        }
    }
    updateScrollMaximum();
}

void TEditors::SetEditorHeight(TEditor *Editor, int Height)
{
    if (!Editor || !Editor->Shown() || m_shownCount <= 1)
        return;
    const int header = Editor->headerHeight();
    // The requested height is clamped between the header alone and the header plus
    // MaxGrowthOverHeader.
    const int target = Height < header ? header : std::min(Height, header + MaxGrowthOverHeader);
    // Shrinking can open blank space under the last panel, and closeBlankSpace closes it.
    if (target < Editor->height()) {
        setPanelHeight(Editor, target);
        placePanels();
        closeBlankSpace();
    } else if (target > Editor->height()) {
        // Growth is capped by what MaxTotalHeight leaves, and the panel still gets at least header
        // plus MinOpenHeightOverHeader.
        const int growth = std::min(target - Editor->height(), MaxTotalHeight - TotalShownHeight());
        setPanelHeight(Editor,
                       std::max(Editor->height() + growth, header + MinOpenHeightOverHeader));
        placePanels();
    }
    updateScrollMaximum();
}

int TEditors::TotalShownHeight() const
{
    int total = 0;
    for (const TEditor *editor : m_items) {
        // Collapsed panels count with their header height.
        if (editor && editor->Shown())
            total += editor->height();
    }
    return total;
}

int TEditors::ScrollRange() const
{
    // This is negative when the shown panels do not fill the box, so callers clamp it with
    // std::max(0, …).
    return TotalShownHeight() - height();
}

void TEditors::SetWidths(int Width)
{
    // Hidden panels are resized too, so they already have the right width when they are shown
    // again. Heights stay as they are.
    for (TEditor *editor : m_items) {
        if (editor)
            editor->resize(Width, editor->height());
    }
}

void TEditors::ScrollToEditor(int Index)
{
    TEditor *editor = Items(Index);
    if (m_shownCount <= 1 || !editor || !editor->Shown())
        return;
    // y() is already offset by −m_position in placePanels, so m_position + y() is the position
    // that puts the panel's top at the box's top. For example, position 100 and y 250 give 350,
    // clamped to the scroll range.
    setPosition(std::clamp(m_position + editor->y(), 0, std::max(0, ScrollRange())));
}

void TEditors::scrollToActive()
{
    // A negative m_activeIndex means no panel is active.
    if (m_activeIndex >= 0)
        ScrollToEditor(m_activeIndex);
}

void TEditors::scrollToFirstShown()
{
    ScrollToEditor(FirstShown());
}

void TEditors::scrollToLastShown()
{
    ScrollToEditor(LastShown());
}

void TEditors::showCaretLine(TEditor *Editor)
{
    if (m_shownCount <= 1 || !Editor || !Editor->Shown() || !Editor->edit())
        return;
    TXCSynEditor *edit = Editor->edit();
    // The caret's byte position gives its line, the line's y inside the viewport and that line's
    // height.
    const long caret = edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const long line =
        edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const int lineY = int(
        edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, caret));
    const int lineHeight =
        int(edit->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    // The line's top is mapped into the box's coordinates, so that negative means above the box.
    const int top = edit->viewport()->mapTo(this, QPoint(0, lineY)).y();
    const int bottom = top + lineHeight;
    // A line above the box scrolls the stack up by the overshoot. A line below the box scrolls
    // down by the overflow, but never past its top. For example, box 500, top 480 and line height
    // 30 give bottom 510, so the stack scrolls by min(10, 480) = 10.
    if (top < 0)
        scrollStackBy(top);
    else if (bottom > height())
        scrollStackBy(std::min(bottom - height(), top));
}

void TEditors::setHeightAsMainFromTree(int Selected, int Previous, int MainHeight)
{
    TEditor *selected = Items(Selected);
    if (!selected || !selected->Shown())
        return;
    TEditor *previous = Items(Previous);
    // Once the stack is past InitialLayoutLimit, the previous panel first gives up what the
    // selected one will gain. For example, selected 200 and MainHeight 500 shrink the previous one
    // by 300, so the total stays about the same.
    if (previous && previous != selected && previous->Shown() && selected->height() < MainHeight &&
        TotalShownHeight() > InitialLayoutLimit)
        SetEditorHeight(previous, previous->height() - (MainHeight - selected->height()));
    SetEditorHeight(selected, MainHeight);
    ScrollToEditor(Selected);
}

void TEditors::scrollStackBy(int delta)
{
    const int maximum = std::max(0, ScrollRange());
    setPosition(std::clamp(m_position + delta, 0, maximum));
}

void TEditors::setPosition(int position)
{
    // No clamping happens here; every caller clamps the position before passing it.
    m_position = position;
    placePanels();
    if (m_scrollBar) {
        // m_syncingBar is true only while the bar's value is set; QScopedValueRollback restores
        // its earlier value when the block ends.
        const QScopedValueRollback<bool> guard(m_syncingBar, true);
        m_scrollBar->setValue(m_position);
    }
}

void TEditors::updateScrollMaximum()
{
    if (!m_scrollBar)
        return;
    const QScopedValueRollback<bool> guard(m_syncingBar, true);
    // The value is set again after the range, because a narrower range may have moved it.
    m_scrollBar->setRange(0, std::max(0, ScrollRange()));
    m_scrollBar->setValue(m_position);
}

void TEditors::closeBlankSpace()
{
    const int blank = -Slack();
    if (blank <= 0)
        return;
    // The stack first scrolls back by the blank. If the position was too small for that, whatever
    // blank remains is filled by growing the last shown panel.
    setPosition(m_position < blank ? 0 : m_position - blank);
    if (Slack() < 0) {
        TEditor *last = Items(LastShown());
        setPanelHeight(last, last->height() - Slack());
        placePanels();
    }
}

void TEditors::setPanelHeight(TEditor *Editor, int height)
{
    if (!Editor)
        return;
    // Panels always take the box's full width.
    Editor->resize(width(), height);
    // A collapsed panel resized taller than its header is no longer collapsed, so callers that
    // grow a panel clear the flag this way.
    if (Editor->Collapsed() && height > Editor->headerHeight())
        Editor->setCollapsedFlag(false);
}

void TEditors::placePanels()
{
    const int boxWidth = width();
    const int boxHeight = height();
    // A single shown panel fills the box whatever its stored height, and its edit control is
    // always made.
    if (m_shownCount == 1) {
        for (TEditor *editor : m_items) {
            if (!editor)
                continue;
            if (editor->Shown()) {
                editor->setGeometry(0, 0, boxWidth, boxHeight);
                editor->ensureEdit();
            }
            editor->setVisible(editor->Shown());
        }
        return;
    }
    // Several panels are stacked from −m_position. Edit controls are made lazily, only for panels
    // that overlap the box: with position 100, a panel at y −100 that is 80 high lies above the
    // box and gets none yet.
    int y = -m_position;
    for (TEditor *editor : m_items) {
        if (!editor)
            continue;
        if (editor->Shown()) {
            editor->setGeometry(0, y, boxWidth, editor->height());
            if (!editor->hasEdit() && y < boxHeight && y + editor->height() > 0)
                editor->ensureEdit();
            y += editor->height();
        }
        editor->setVisible(editor->Shown());
    }
}

void TEditors::boxResized(const QSize &oldSize, const QSize &newSize)
{
    if (m_shownCount <= 1) {
        placePanels();
        return;
    }
    // During a header drag the widths and the last panel are left alone, so the drag stays in
    // control of the heights.
    if (!m_dragging) {
        SetWidths(newSize.width());
        // A positive lower means the box got shorter. If there was blank space under the last
        // panel before, that panel shrinks by the same amount, but only while it stays taller than
        // its header.
        const int lower = oldSize.height() - newSize.height();
        const int oldSlack = TotalShownHeight() - oldSize.height() - m_position;
        if (lower > 0 && oldSlack < 0) {
            TEditor *last = Items(LastShown());
            if (last && last->height() - lower > last->headerHeight())
                setPanelHeight(last, last->height() - lower);
        }
    }
    // Whatever blank space the resize leaves is filled by growing the last shown panel.
    if (Slack() < 0) {
        TEditor *last = Items(LastShown());
        if (last)
            setPanelHeight(last, last->height() - Slack());
    }
    placePanels();
    updateScrollMaximum();
    update();
}
