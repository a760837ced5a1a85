// The stack's mouse: header drags, wheel hand-over between edit controls and the stack, and
// the events the stack watches on its box, headers, edit controls and tree.
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "settings/Language.h"
#include "settings/Themes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

void TEditors::stackWheel(int angleDelta)
{
    if (m_shownCount <= 1 || angleDelta == 0)
        return;
    // A touchpad sends many small turns; each whole notch they add up to moves the stack one
    // step, as one notch of a wheel does. A turn back starts counting anew.
    if ((m_wheelRest < 0) != (angleDelta < 0))
        m_wheelRest = 0;
    m_wheelRest += angleDelta;
    // C++ division and remainder truncate toward zero, so a negative total keeps its sign in
    // m_wheelRest. A turn of one and a half notches moves one step and keeps half a notch.
    const int notches = m_wheelRest / WheelNotch;
    m_wheelRest %= WheelNotch;
    if (notches == 0)
        return;
    // The step grows with the number of whole notches.
    const int amount = BoxWheelStep * std::abs(notches);
    const int maximum = std::max(0, ScrollRange());
    // A negative delta, a turn toward the user, scrolls down, but no further than the range left;
    // a positive one scrolls up, but not past 0.
    if (angleDelta < 0)
        setPosition(m_position + std::min(amount, std::max(0, maximum - m_position)));
    else
        setPosition(m_position - std::min(amount, m_position));
}

// The zoom key is Ctrl, or Shift when Ctrl already hands the wheel to the stack; with it the
// turn steps the text size through the font dialog's sizes and is used up.
bool TEditors::zoomWheel(QWheelEvent *event)
{
    const Qt::KeyboardModifier zoomKey =
        m_options.mainScrollActivation == msaCtrl ? Qt::ShiftModifier : Qt::ControlModifier;
    if (!(event->modifiers() & zoomKey))
        return false;
    event->accept();
    // A wheel that turns only sideways reports its turn in x.
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    TFontOption font = options().editorsFont;
    // An empty size means there is no further size in that direction; the turn is still used up.
    const QString size = zoomedFontSize(font.size, delta);
    if (size.isEmpty())
        return true;
    emit message(localized(TextId::StatusFontChanging));
    font.size = size;
    optionsSet().set(&TOptions::editorsFont, font);
    emit message(localized(TextId::StatusFontSize) + size);
    return true;
}

bool TEditors::editorWheel(TEditor *Editor, QWheelEvent *event)
{
    if (zoomWheel(event))
        return true;
    // With one panel the edit control scrolls by itself.
    if (m_shownCount <= 1 || !Editor)
        return false;
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const Qt::KeyboardModifiers keys = event->modifiers();
    const int activation = m_options.mainScrollActivation;
    const bool byKey = (activation == msaShift && (keys & Qt::ShiftModifier)) ||
                       (activation == msaCtrl && (keys & Qt::ControlModifier));
    // Activation by the cursor leaves the focus on the stack once the cursor crossed a header,
    // and the wheel then belongs to the stack until an edit control is clicked.
    const bool byCursor = activation == msaCursor && hasFocus();
    // Keeping the focus on the stack makes the following turns go to stackWheel as well.
    if (byKey || byCursor) {
        setFocus();
        stackWheel(delta);
        return true;
    }
    // Otherwise the edit control scrolls itself, and the stack also moves when the control is at
    // its end and the panel reaches past the box. The amount follows the control's wheelStep per
    // notch and is at least 1.
    const int boxHeight = height();
    const int top = Editor->y();
    const int bottom = top + Editor->height();
    const int amount =
        std::max(1, std::abs(delta) * Editor->ensureEdit()->wheelStep() / WheelNotch);
    if (delta < 0 && Editor->ensureEdit()->showsLastLine() && bottom > boxHeight && bottom > 0)
        scrollStackBy(std::min(amount, std::max(0, ScrollRange() - m_position)));
    else if (delta > 0 && Editor->ensureEdit()->showsFirstLine() && top < 0)
        scrollStackBy(-amount);
    // False lets the event go on to the edit control.
    return false;
}

void TEditors::headerPressed(TEditor *Editor, int y)
{
    // The first shown panel has no panel above it to resize, so its header starts no drag.
    if (PrevShown(Editor->Index()) < 0)
        return;
    m_dragging = true;
    m_dragIndex = Editor->Index();
    m_dragStartY = y;
}

void TEditors::headerMoved(TEditor *Editor, int y)
{
    if (!m_dragging) {
        // Under cursor activation, moving over a header takes the focus, and with it the wheel,
        // for the stack.
        if (m_shownCount > 1 && m_options.mainScrollActivation == msaCursor)
            setFocus();
        return;
    }
    TEditor *dragged = Items(m_dragIndex);
    // The delta is measured from the y at the press, which is not updated here.
    const int delta = y - m_dragStartY;
    if (!dragged || delta == 0 || Editor != dragged)
        return;
    TEditor *above = Items(PrevShown(m_dragIndex));
    if (!above)
        return;
    const auto limit = [](TEditor *editor) { return editor->headerHeight() + MaxGrowthOverHeader; };
    // Below ConstantTotalDragFrom the total height changes. Dragging down grows the panel above,
    // up to its limit. Dragging up shrinks the nearest panel above that is still taller than its
    // header, skipping collapsed ones.
    if (TotalShownHeight() < ConstantTotalDragFrom) {
        if (delta > 0) {
            if (above->height() + delta > limit(above))
                return;
            setPanelHeight(above, above->height() + delta);
        } else {
            TEditor *shrinking = above;
            int index = above->Index();
            while (shrinking && shrinking->height() <= shrinking->headerHeight()) {
                index = PrevShown(index);
                shrinking = Items(index);
            }
            if (!shrinking)
                return;
            setPanelHeight(shrinking,
                           std::max(shrinking->headerHeight(), shrinking->height() + delta));
        }
    } else if (delta > 0) {
        TEditor *shrinking = dragged;
        int index = dragged->Index();
        while (shrinking && shrinking->height() <= shrinking->headerHeight()) {
            index = nextShown(index);
            shrinking = Items(index);
        }
        if (!shrinking)
            return;
        // The step is the smallest of the drag, the room the shrinking panel has above its header
        // and the room the panel above can grow. For example, 30, 20 and 50 give 20.
        const int step = std::min({delta, shrinking->height() - shrinking->headerHeight(),
                                   limit(above) - above->height()});
        if (step <= 0)
            return;
        setPanelHeight(above, above->height() + step);
        setPanelHeight(shrinking, shrinking->height() - step);
    } else {
        // Dragging up moves height from the panel above to the dragged one, within the same three
        // limits.
        const int step = std::min(
            {-delta, above->height() - above->headerHeight(), limit(dragged) - dragged->height()});
        if (step <= 0)
            return;
        setPanelHeight(above, above->height() - step);
        setPanelHeight(dragged, dragged->height() + step);
    }
    placePanels();
    // Shrinking can leave blank space under the last panel, so that panel grows to fill it.
    if (delta < 0 && Slack() < 0) {
        TEditor *last = Items(LastShown());
        setPanelHeight(last, last->height() - Slack());
        placePanels();
    }
    update();
}

void TEditors::headerReleased()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragIndex = -1;
    // The scroll range is updated once the drag ends, not on every move.
    updateScrollMaximum();
}

void TEditors::wheelEvent(QWheelEvent *event)
{
    // Wheel turns that reach the box itself always go to the stack and are always accepted.
    stackWheel(event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x());
    event->accept();
}

void TEditors::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    boxResized(event->oldSize(), event->size());
}

bool TEditors::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // A label whose parent is a TEditor is treated as that panel's header.
    if (label) {
        auto *editor = qobject_cast<TEditor *>(label->parentWidget());
        if (!editor)
            return false;
        const auto y = [event] {
            return qRound(static_cast<QMouseEvent *>(event)->position().y());
        };
        // Every branch returns false, so the header label still receives its own mouse events.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Only the left button starts a drag; moves and releases are passed on whatever the
            // button.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                headerPressed(editor, y());
            return false;
        case QEvent::MouseMove:
            headerMoved(editor, y());
            return false;
        case QEvent::MouseButtonRelease:
            headerReleased();
            return false;
        default:
            return false;
        }
    }
    // A press in an edit control's viewport activates that control's panel when it is not active
    // yet.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *edit = viewport ? qobject_cast<TXCSynEditor *>(viewport->parentWidget()) : nullptr;
        if (edit && edit->Editor() && !edit->Editor()->Active())
            edit->Editor()->SetActive(true);
    }
    return false;
}
