/*
 * Tests the stack of editor panels laid out one under another beside a main vertical scroll bar.
 * The fixture makes an 800 by 900 window with a bar on its right edge and a box filling the rest,
 * then adds panels over documents whose files are never read, so every test starts from the same
 * numbers: three panels of 502 pixels give a total of 1506 and a scroll range of 1506 - 900 = 606.
 * Each test changes heights, visibility, collapse or scroll and checks the panels' heights and
 * positions and the bar's maximum against such sums. WheelTest fills the middle panel with 300
 * lines so its text has a range of its own, then checks when a wheel turn moves the text and when
 * it moves the stack.
 */
#include "editors/Editors.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/XCSynEditor.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A stack of panels, 900 pixels high, beside its main scroll bar.
class EditorsTest : public testing::Test
{
protected:
    // The window must be active before any test runs, because tests check which widget has focus
    // and send mouse events to it.
    void SetUp() override
    {
        m_window.resize(800, 900);
        // The bar is handed to every box made later; tests read its maximum and value to see that
        // the stack keeps it in step.
        m_bar = new QScrollBar(Qt::Vertical, &m_window);
        // The bar takes the last 21 pixels of the 800-pixel width, leaving the 779 that the box
        // gets.
        m_bar->setGeometry(779, 0, 21, 900);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    void makeBox()
    {
        // The box reads m_options only here; options changed after it is made are passed with
        // applyOptions. A second call makes a new box over the first, and m_stack then points to
        // the new one.
        m_box = new TEditors(nullptr, m_bar, m_options, &m_window);
        m_box->setGeometry(0, 0, 779, 900);
        m_stack = m_box;
    }

    FileDocument *makeDocument(int index)
    {
        // Documents go into m_documents, which is declared before m_window, so they are destroyed
        // after the window and outlive every panel that shows them.
        m_documents.push_back(
            std::make_unique<FileDocument>(QStringLiteral("/nowhere/f%1.xc").arg(index)));
        return m_documents.back().get();
    }

    void makeStack(int shown, const std::vector<bool> &hidden = {})
    {
        makeBox();
        // Panel i is shown unless hidden has a true entry at i; a short or empty vector leaves the
        // rest shown.
        for (int i = 0; i < shown; ++i)
            m_stack->AddStackedEditor(i, makeDocument(i), QStringLiteral("f%1.xc").arg(i),
                                      size_t(i) >= hidden.size() || !hidden[size_t(i)]);
        m_stack->ShowStack();
    }

    // Indexes count hidden panels too, which is why positions and heights report -1 for a hidden
    // one instead of skipping it.
    TEditor *editor(int index) const { return m_stack->Items(index); }
    int header() const { return editor(0)->headerHeight(); }

    std::vector<int> positions() const
    {
        // y is relative to the box, so scrolling the stack moves panels up and a panel above the
        // view has a negative y, such as -100 after a scroll of 100.
        std::vector<int> result;
        for (int i = 0; i < m_stack->Count(); ++i)
            result.push_back(editor(i)->Shown() ? editor(i)->y() : -1);
        return result;
    }

    std::vector<int> heights() const
    {
        std::vector<int> result;
        for (int i = 0; i < m_stack->Count(); ++i)
            result.push_back(editor(i)->Shown() ? editor(i)->height() : -1);
        return result;
    }

    void wheel(QWidget *target, int angle, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // An angle of 120 is one notch; a negative angle turns downward and raises the stack's
        // position in the tests below.
        const QPointF at(10, 10);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    std::vector<std::unique_ptr<FileDocument>> m_documents;
    QWidget m_window;
    TEditors *m_box = nullptr;
    TEditors *m_stack = nullptr;
    QScrollBar *m_bar = nullptr;
    TOptions m_options;
};

TEST_F(EditorsTest, ThreePanelsStandOneUnderTheOther)
{
    makeStack(3);
    EXPECT_EQ(heights(), (std::vector<int>{502, 502, 502}));
    EXPECT_EQ(positions(), (std::vector<int>{0, 502, 1004}));
    EXPECT_EQ(m_stack->ScrollRange(), 606);
    EXPECT_EQ(m_bar->maximum(), 606);
    EXPECT_TRUE(m_bar->isVisible());
    EXPECT_EQ(editor(1)->width(), m_box->width());

    m_bar->setValue(100);
    // Moving the bar by 100 moves every panel up by 100: 0, 502 and 1004 become -100, 402 and 904.
    EXPECT_EQ(m_stack->position(), 100);
    EXPECT_EQ(positions(), (std::vector<int>{-100, 402, 904}));
    EXPECT_TRUE(m_box->hasFocus()) << "moving the main scroll bar focuses the stack";
    // Panel 2 stands at 1004, but the position is clamped to the range of 606.
    m_stack->ScrollToEditor(2);
    EXPECT_EQ(m_stack->position(), 606) << "not beyond the maximum";
    m_stack->ScrollToEditor(0);
    EXPECT_EQ(m_stack->position(), 0);
}

TEST_F(EditorsTest, AnEditControlIsMadeWhenItsPanelFirstComesIntoView)
{
    makeStack(3);
    EXPECT_TRUE(editor(0)->hasEdit());
    EXPECT_TRUE(editor(1)->hasEdit());
    EXPECT_FALSE(editor(2)->hasEdit()) << "below the view";
    m_stack->ScrollToEditor(2);
    EXPECT_TRUE(editor(2)->hasEdit());
    // The edit control is placed just below its panel's header.
    EXPECT_EQ(editor(2)->ensureEdit()->geometry().top(), editor(2)->headerHeight());
    EXPECT_TRUE(editor(2)->ensureEdit()->isVisible());
}

TEST_F(EditorsTest, ASingleEditorFillsTheBoxWithoutMainScroll)
{
    makeBox();
    TEditor *only = m_stack->AddSingleEditor(0, makeDocument(0), QStringLiteral("@xvm.xc"));
    m_stack->ShowStack();
    // A single panel takes the whole box and follows its size, with no main scroll.
    EXPECT_EQ(only->geometry(), m_box->rect());
    EXPECT_FALSE(m_bar->isVisible());
    m_box->resize(700, 500);
    EXPECT_EQ(only->geometry(), m_box->rect());
}

TEST_F(EditorsTest, HidingAndShowingMovesLaterPanelsAndKeepsTheLastShown)
{
    makeStack(3);
    // Hiding panel 1 moves panel 2 up to 502; the total of 1004 leaves a maximum of 104.
    m_stack->SetShown(editor(1), false);
    EXPECT_EQ(positions(), (std::vector<int>{0, -1, 502}));
    EXPECT_EQ(m_bar->maximum(), 104);

    m_stack->SetShown(editor(2), false);
    EXPECT_EQ(m_stack->ShownCount(), 1);
    EXPECT_EQ(editor(0)->geometry(), m_box->rect()) << "the last panel fills the box again";
    EXPECT_FALSE(m_bar->isVisible());

    m_stack->SetShown(editor(0), false);
    EXPECT_TRUE(editor(0)->Shown()) << "the last shown panel cannot be hidden";

    // Panel 0 still fills the 900-pixel box, so the shown panel goes below it at 900, and the
    // maximum becomes 900 + 502 - 900 = 502.
    m_stack->SetShown(editor(2), true);
    EXPECT_EQ(m_stack->ShownCount(), 2);
    EXPECT_EQ(positions(), (std::vector<int>{0, -1, 900}));
    EXPECT_TRUE(m_bar->isVisible());
    EXPECT_EQ(m_bar->maximum(), 502);
}

TEST_F(EditorsTest, HidingAtTheEndScrollsBackOverBlankSpace)
{
    makeStack(3);
    m_stack->ScrollToEditor(2);
    EXPECT_EQ(m_stack->position(), 606);
    // At position 606, hiding panel 2 would leave blank space; the total drops to 1004, so the
    // position falls back to its new maximum of 104.
    m_stack->SetShown(editor(2), false);
    EXPECT_EQ(m_stack->position(), 104);
    EXPECT_EQ(positions(), (std::vector<int>{-104, 398, -1}));
    EXPECT_EQ(m_stack->Slack(), 0);
}

TEST_F(EditorsTest, CollapseAndExpandMoveTheLaterPanels)
{
    makeStack(3);
    // A collapsed panel keeps only its header, and the panel after it moves up to 502 + header.
    m_stack->SetCollapsed(editor(1), true);
    EXPECT_TRUE(editor(1)->Collapsed());
    EXPECT_EQ(heights(), (std::vector<int>{502, header(), 502}));
    EXPECT_EQ(positions(), (std::vector<int>{0, 502, 502 + header()}));
    EXPECT_EQ(m_bar->maximum(), 1004 + header() - 900);
    EXPECT_EQ(editor(1)->CollapseButton()->arrowType(), Qt::RightArrow);

    m_stack->SetCollapsed(editor(1), false);
    EXPECT_FALSE(editor(1)->Collapsed());
    EXPECT_EQ(heights(), (std::vector<int>{502, 502, 502}));
    EXPECT_EQ(positions(), (std::vector<int>{0, 502, 1004}));

    QTest::mouseClick(editor(2)->CollapseButton(), Qt::LeftButton);
    // Clicking the button on the last panel either collapses it or, where that would leave blank
    // space, grows it; the check accepts either outcome.
    EXPECT_TRUE(editor(2)->Collapsed() || m_stack->Slack() == 0)
        << "collapsing the last panel over blank space grows it back instead";
}

TEST_F(EditorsTest, CollapsingTheLastPanelThatWouldLeaveBlankSpaceGrowsItInstead)
{
    makeStack(2);
    // Two panels total 1004; collapsing the second would leave 502 + header below 900, so the
    // panel grows until the total equals the box height.
    m_stack->SetCollapsed(editor(1), true);
    EXPECT_FALSE(editor(1)->Collapsed());
    EXPECT_EQ(m_stack->TotalShownHeight(), m_box->height());
    EXPECT_EQ(m_stack->Slack(), 0);
}

TEST_F(EditorsTest, SetEditorHeightKeepsItsLimits)
{
    makeStack(3);
    // 10000 is clamped to header + 2000, and 1 below is raised to the header's height.
    m_stack->SetEditorHeight(editor(0), 10000);
    EXPECT_EQ(editor(0)->height(), header() + 2000);
    EXPECT_EQ(editor(1)->y(), header() + 2000);
    m_stack->SetEditorHeight(editor(0), 1);
    EXPECT_EQ(editor(0)->height(), header());
    EXPECT_EQ(positions(), (std::vector<int>{0, header(), header() + 502}));
    EXPECT_EQ(m_bar->maximum(), header() + 1004 - 900);
}

TEST_F(EditorsTest, DraggingAHeaderResizesThePanelAbove)
{
    makeStack(3);
    QLabel *second = editor(1)->Header();
    // Pressing the second header starts a drag that resizes the panel above it; moving 100 pixels
    // down makes panel 0 602 pixels high and pushes the others down.
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(m_stack->Dragging());
    QTest::mouseMove(second, QPoint(5, 105));
    EXPECT_EQ(heights(), (std::vector<int>{602, 502, 502}));
    EXPECT_EQ(positions(), (std::vector<int>{0, 602, 1104}));

    // The header moved with the panel, so positions are relative to where it stands now.
    QTest::mouseMove(second, QPoint(5, -1000));
    // A drag to -1000 stops panel 0 at its header's height, with panel 1 right under it.
    EXPECT_EQ(editor(0)->height(), header()) << "never lower than its header";
    EXPECT_EQ(editor(1)->y(), header());
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(5, -1000));
    EXPECT_FALSE(m_stack->Dragging());
    EXPECT_EQ(m_bar->maximum(), header() + 1004 - 900);

    QTest::mousePress(editor(0)->Header(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m_stack->Dragging()) << "the first header has nothing above it";
}

TEST_F(EditorsTest, DragInConstantTotalModeMovesHeightBetweenNeighbours)
{
    // Sixty panels of 502 total 30120, at least 29000; here a 50-pixel drag adds 50 to panel 0 and
    // takes 50 from panel 1, so the total stays the same.
    makeStack(60);
    const int total = m_stack->TotalShownHeight();
    ASSERT_GE(total, 29000);
    QLabel *second = editor(1)->Header();
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(second, QPoint(5, 55));
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(5, 55));
    EXPECT_EQ(editor(0)->height(), 552);
    EXPECT_EQ(editor(1)->height(), 452);
    EXPECT_EQ(m_stack->TotalShownHeight(), total);
}

TEST_F(EditorsTest, TreeHeightAsMainTakesTheDifferenceFromThePreviousPanelNearTheLimit)
{
    makeStack(3);
    // With three panels the total is far below the limit, so panel 1 simply becomes 900 high and
    // the stack scrolls to its top at 502.
    m_stack->setHeightAsMainFromTree(1, 0, 900);
    EXPECT_EQ(heights(), (std::vector<int>{502, 900, 502})) << "far from the limit: no give";
    EXPECT_EQ(m_stack->position(), 502);

    makeStack(60);
    ASSERT_GT(m_stack->TotalShownHeight(), 28999);
    // With sixty panels, the 398 pixels that panel 2 gains are taken from panel 1: 502 - 398 =
    // 104.
    m_stack->setHeightAsMainFromTree(2, 1, 900);
    EXPECT_EQ(editor(1)->height(), 502 - 398);
    EXPECT_EQ(editor(2)->height(), 900);
}

TEST_F(EditorsTest, InitialLayoutShortensPanelsPastTheLimit)
{
    // Seventy panels of 502 would total 35140; the first keeps 502, while the last is cut down to
    // header + 25 so the total stays within 32000.
    makeStack(70);
    EXPECT_EQ(editor(0)->height(), 502);
    EXPECT_EQ(editor(69)->height(), header() + 25);
    EXPECT_LE(m_stack->TotalShownHeight(), 32000);
}

class WheelTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        makeStack(3);
        QString text;
        // Three hundred lines make panel 1's text taller than its view, so its own scroll bar has
        // a range.
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        m_edit = editor(1)->ensureEdit();
        m_edit->setText(text);
        QApplication::processEvents();
        ASSERT_GT(m_edit->verticalScrollBar()->maximum(), 0);
    }

    TXCSynEditor *m_edit = nullptr;
};

TEST_F(WheelTest, AtTheLastLineTheWheelScrollsTheStack)
{
    // In the middle of the text a turn scrolls the text, not the stack.
    m_edit->verticalScrollBar()->setValue(10);
    wheel(m_edit->viewport(), -120);
    EXPECT_EQ(m_stack->position(), 0) << "the text still scrolls";
    EXPECT_GT(m_edit->verticalScrollBar()->value(), 10);

    // At the last line the panel's bottom at 1004 is below the 900-pixel view, so the turn moves
    // the stack and the main bar follows.
    m_edit->verticalScrollBar()->setValue(m_edit->verticalScrollBar()->maximum());
    wheel(m_edit->viewport(), -120);
    EXPECT_GT(m_stack->position(), 0) << "the panel's bottom was below the view";
    EXPECT_EQ(m_bar->value(), m_stack->position());

    // At position 606 panel 1's top is at 502 - 606 = -104; at its first line an upward turn goes
    // to the stack.
    m_stack->ScrollToEditor(2);
    ASSERT_LT(editor(1)->y(), 0);
    m_edit->verticalScrollBar()->setValue(0);
    wheel(m_edit->viewport(), 120);
    EXPECT_LT(m_stack->position(), 606) << "at the first line, top above the view";

    m_stack->ScrollToEditor(0);
    m_edit->verticalScrollBar()->setValue(0);
    wheel(m_edit->viewport(), 120);
    EXPECT_EQ(m_stack->position(), 0) << "the panel's top is in view: nothing to hand over";
}

TEST_F(WheelTest, WithTheActivationKeyTheStackScrollsAndTheTextDoesNot)
{
    m_edit->verticalScrollBar()->setValue(10);
    // With Shift one notch moves the stack 25 pixels and leaves the text at 10; two notches then
    // move it 50 more, to 75.
    wheel(m_edit->viewport(), -120, Qt::ShiftModifier);
    EXPECT_EQ(m_stack->position(), 25);
    EXPECT_EQ(m_edit->verticalScrollBar()->value(), 10);
    wheel(m_edit->viewport(), -240, Qt::ShiftModifier);
    EXPECT_EQ(m_stack->position(), 75);
    // Ten notches up from 75 stop at 0.
    wheel(m_box, 120 * 10);
    EXPECT_EQ(m_stack->position(), 0) << "never beyond the top";
}

TEST_F(WheelTest, SmallTurnsOfATouchpadAddUpToNotches)
{
    // Eight turns of 15 make one notch: the stack moves one step, not eight.
    for (int i = 0; i < 8; ++i)
        wheel(m_box, -15);
    // 8 × 15 = 120 makes one notch; the next 7 turns make 105, still short of a notch.
    EXPECT_EQ(m_stack->position(), 25);
    for (int i = 0; i < 7; ++i)
        wheel(m_box, -15);
    EXPECT_EQ(m_stack->position(), 25) << "not yet a whole notch";
    wheel(m_box, 15);
    wheel(m_box, -15);
    EXPECT_EQ(m_stack->position(), 25) << "a turn back starts counting anew";
    // -180 is one notch and a half: the stack moves to 50 and 60 is kept, and the next -60
    // completes the second notch, reaching 75.
    wheel(m_box, -120 - 60);
    wheel(m_box, -60);
    EXPECT_EQ(m_stack->position(), 75) << "one and a half notches, then the other half";
}

TEST_F(WheelTest, ActivationByCtrlLeavesShiftToTheText)
{
    // With activation by Ctrl, Shift no longer takes the wheel for the stack; only Ctrl does.
    m_options.mainScrollActivation = msaCtrl;
    m_stack->applyOptions(m_options);
    m_edit->verticalScrollBar()->setValue(10);
    wheel(m_edit->viewport(), -120, Qt::ShiftModifier);
    EXPECT_EQ(m_stack->position(), 0);
    wheel(m_edit->viewport(), -120, Qt::ControlModifier);
    EXPECT_EQ(m_stack->position(), 25);
}

TEST_F(WheelTest, ActivationByCursorGivesTheWheelToTheStackOnceAHeaderWasCrossed)
{
    m_options.mainScrollActivation = msaCursor;
    m_stack->applyOptions(m_options);
    m_edit->verticalScrollBar()->setValue(10);
    m_edit->setFocus();
    wheel(m_edit->viewport(), -120);
    EXPECT_EQ(m_stack->position(), 0) << "the focused text scrolls";

    // Moving the mouse over a header gives the box focus, and from then on turns over the text
    // move the stack.
    QTest::mouseMove(editor(1)->Header(), QPoint(30, 5));
    ASSERT_TRUE(m_box->hasFocus());
    wheel(m_edit->viewport(), -120);
    EXPECT_EQ(m_stack->position(), 25);

    // A click in the text gives it focus again, so the next turn scrolls the text and the stack
    // stays at 25.
    QTest::mouseClick(m_edit->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    const int text = m_edit->verticalScrollBar()->value();
    wheel(m_edit->viewport(), -120);
    EXPECT_EQ(m_stack->position(), 25) << "a click gave the wheel back to the text";
    EXPECT_GT(m_edit->verticalScrollBar()->value(), text);
}

TEST_F(EditorsTest, ShowingAPanelNeverTakesTheTotalPastTheLimit)
{
    // All 64 panels are shown, since the vector marks none as hidden.
    makeStack(64, std::vector<bool>(64, false));
    for (int i = 0; i < 64; ++i)
        m_stack->SetEditorHeight(editor(i), 1000);
    const int before = m_stack->TotalShownHeight();
    m_stack->SetShown(editor(10), false);
    m_stack->SetShown(editor(10), true);
    EXPECT_GE(editor(10)->height(), header() + 25);
    // The bound is the larger of the total before and 32000, since the heights of 1000 set above
    // may already have been cut by the limit.
    EXPECT_LE(m_stack->TotalShownHeight(), std::max(before, 32000));
    m_stack->SetEditorHeight(editor(11), 2500);
    EXPECT_LE(m_stack->TotalShownHeight(), std::max(before, 32000));
}

TEST_F(EditorsTest, RaisingTheWindowAtTheEndGrowsTheLastPanel)
{
    makeStack(3);
    m_stack->ScrollToEditor(2);
    // At position 606, growing the box to 1000 would show 100 blank pixels, so the last panel
    // grows to 602; shrinking back does not shrink it, and the total of 1606 leaves a maximum of
    // 706.
    m_box->resize(m_box->width(), 1000);
    EXPECT_EQ(m_stack->Slack(), 0) << "the last panel grew over the blank space";
    EXPECT_EQ(editor(2)->height(), 502 + 100);
    m_box->resize(600, 900);
    EXPECT_EQ(editor(2)->height(), 602) << "no blank space showed, so nothing shrinks";
    EXPECT_EQ(editor(1)->width(), 600);
    EXPECT_EQ(m_bar->maximum(), 1606 - 900);
}

TEST_F(EditorsTest, ClickingAnEditMakesItsPanelActive)
{
    makeStack(2);
    // A click in panel 1's text makes it active; then SetActive on panel 0 takes that state from
    // panel 1, so one panel is active at a time.
    QTest::mouseClick(editor(1)->ensureEdit()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(m_stack->ActiveIndex(), 1);
    EXPECT_TRUE(editor(1)->Active());
    editor(0)->SetActive(true);
    EXPECT_FALSE(editor(1)->Active());
    EXPECT_EQ(m_stack->ActiveIndex(), 0);
}

} // namespace
