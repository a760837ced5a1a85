/*
 * Tests the view commands. Theme switches recolour the main window, menu bar, status bar,
 * splitter, tree and every panel whose edit control exists, and they also reach menus, dialogs,
 * scroll bars and proposal lists made on their own. Word wrap and the editor switches change every
 * made panel, and further tests cover the gutter font, the caret, right-clicks and Ctrl+wheel. The
 * helpers send raw Scintilla messages to a panel's control, turn Scintilla colour values into
 * QColor, and collect only panels whose control already exists, because a control can be made
 * later. A separate test checks that a control made later takes the current theme.
 */
#include "mainwindow/ViewCommands.h"
#include "WindowParts.h"

#include "WindowFixture.h"
#include "config/XCConfig.h"
#include "editors/CaretColumnLine.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/ProposalList.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "settings/Options.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <functional>

namespace {

using Sci = QsciScintilla;

// Makes the panel's edit control if needed, sends one raw Scintilla message and narrows the reply
// to long for comparisons.
long send(TEditor *editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(editor->ensureEdit()->SendScintilla(message, wParam, lParam));
}

// Scintilla keeps colours as 0x00BBGGRR.
QColor sciColor(long value)
{
    // Example: 0x00563412 gives red 0x12, green 0x34 and blue 0x56, because the low byte is red.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor role(const QWidget *widget, QPalette::ColorRole colorRole)
{
    return widget->palette().color(colorRole);
}

// Panels whose edit control exists: those scrolled into view so far.
std::vector<TEditor *> madePanels(const TEditors *editors)
{
    // Null slots are skipped. Checking hasEdit instead of calling ensureEdit keeps this walk from
    // creating controls itself.
    std::vector<TEditor *> panels;
    for (int i = 0; i < editors->Count(); ++i) {
        if (TEditor *editor = editors->Items(i); editor && editor->hasEdit())
            panels.push_back(editor);
    }
    return panels;
}

class ViewCommandsTest : public WindowTest
{
};

// Menus, dialogs, scroll bars and the completion lists are windows or widgets of their own;
// a dark theme darkens them too, and White gives them the system's colours back.
TEST_F(ViewCommandsTest, DarkThemesReachMenusDialogsScrollBarsAndLists)
{
    start();
    const QPalette system = QGuiApplication::palette();
    // Lightness under 128 out of 255 counts as dark; for example, 0x404040 has a lightness of 64.
    const auto dark = [](const QColor &color) { return color.lightness() < 128; };
    struct RCase
    {
        const char *command;
        bool dark;
    };
    for (const RCase &c : {RCase{"aBlackTheme", true}, RCase{"aBlueTheme", true},
                           RCase{"aWhiteTheme", false}}) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(trigger(c.command));
        // Made after each trigger with no parent, so their colours can come only from
        // application-wide settings, not from the main window.
        QMenu menu;
        QDialog dialog;
        QScrollBar bar;
        TProposalList list(nullptr);
        for (const QWidget *widget : {static_cast<const QWidget *>(&menu),
                                      static_cast<const QWidget *>(&dialog),
                                      static_cast<const QWidget *>(&bar),
                                      static_cast<const QWidget *>(list.view())}) {
            EXPECT_EQ(dark(widget->palette().color(QPalette::Window)), c.dark);
            EXPECT_EQ(dark(widget->palette().color(QPalette::Base)), c.dark);
            // The text roles must be the opposite of the background, so a dark theme uses light
            // text.
            EXPECT_EQ(dark(widget->palette().color(QPalette::WindowText)), !c.dark);
            EXPECT_EQ(dark(widget->palette().color(QPalette::Text)), !c.dark);
        }
        // White must restore exactly the palette captured before any theme was applied, not merely
        // some light palette.
        if (!c.dark) {
            EXPECT_EQ(QGuiApplication::palette(), system);
        }
    }
}

TEST_F(ViewCommandsTest, ThemeCommandsRecolourWindowTreeAndEveryPanelAndKeepTextAndCaret)
{
    start();
    // Caret, text and the system window-text colour are captured first. Every theme must keep the
    // first two, and White must bring back the third.
    TEditor *boot = editor(0);
    boot->ensureEdit()->setCursorPosition(2, 3);
    const QString text = boot->ensureEdit()->documentText();
    const QColor systemText = QGuiApplication::palette().color(QPalette::WindowText);

    struct RCase
    {
        const char *command;
        int theme;
        QColor main, mainText, panelMain, splitter, tree, edit, caretLine, panel, header, gutter,
            gutterText, columnLine;
    };
    // Each row gives the expected colour of each recoloured part, in field order; every colour is
    // compared exactly.
    const RCase cases[] = {
        {"aBlackTheme", thBlack, QColor(0x4E4F50), QColor(0xE6E6E6), QColor(0x404040),
         QColor(0x606060), QColor(0x404040), QColor(0x404040), QColor(0x545454), QColor(0x3D3D3D),
         QColor(0xE6E6E6), QColor(0x404040), QColor(0xE6E6E6), QColor(0x4C4C4C)},
        {"aBlueTheme", thBlue, QColor(0x4E4F6E), QColor(0xE6E6E6), QColor(0x40405E),
         QColor(0x606090), QColor(0x40405E), QColor(0x40405E), QColor(0x545472), QColor(0x3D3D5B),
         QColor(0xE6E6E6), QColor(0x40405E), QColor(0xE6E6E6), QColor(0x4C4C6A)},
        // Back to White: the window text is the system's again, not the last theme's.
        {"aWhiteTheme", thWhite, QColor(0xE6E6E6), systemText, QColor(0xFAFAFA), QColor(0xD0D0D0),
         QColor(0xFAFAFA), QColor(0xFAFAFA), QColor(0xF0F0F0), QColor(0xE8E8E8), systemText,
         QColor(0xFAFAFA), systemText, QColor(0xEAEAEA)},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(trigger(c.command));
        EXPECT_EQ(options().theme, c.theme);
        EXPECT_TRUE(m_window->actions()->action(QString::fromLatin1(c.command))->isChecked());
        EXPECT_EQ(role(m_window.get(), QPalette::Window), c.main);
        EXPECT_EQ(role(m_window->menuBar(), QPalette::Window), c.main);
        EXPECT_EQ(role(m_window->menuBar(), QPalette::ButtonText), c.mainText);
        EXPECT_EQ(role(statusPanels(*m_window), QPalette::Window), c.main);
        EXPECT_EQ(
            role(statusPanels(*m_window)->panel(TMainStatusBar::MessagePanel), QPalette::Window),
            c.main);
        EXPECT_EQ(role(editorAreaOf(*m_window), QPalette::Window), c.panelMain);
        EXPECT_EQ(role(m_window->manager().stack(), QPalette::Window), c.panelMain);
        auto *splitter = m_window->findChild<QSplitter *>(QStringLiteral("VMainSplitter"));
        ASSERT_NE(splitter, nullptr);
        // handle(1) is the handle between the splitter's first two widgets; QSplitter never shows
        // handle 0.
        EXPECT_EQ(role(splitter->handle(1), QPalette::Window), c.splitter);
        EXPECT_EQ(role(filesTreeOf(*m_window), QPalette::Base), c.tree);
        const std::vector<TEditor *> panels = madePanels(m_window->manager().stack());
        ASSERT_FALSE(panels.empty());
        for (TEditor *panel : panels) {
            SCOPED_TRACE(panel->objectName().toStdString());
            // STYLE_DEFAULT's background is the text area and STYLE_LINENUMBER is the line-number
            // gutter; the modified-line margin must share the gutter colour.
            EXPECT_EQ(sciColor(send(panel, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)), c.edit);
            EXPECT_EQ(sciColor(send(panel, Sci::SCI_GETCARETLINEBACK)), c.caretLine);
            EXPECT_EQ(sciColor(send(panel, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER)),
                      c.gutter);
            EXPECT_EQ(sciColor(send(panel, Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER)),
                      c.gutterText);
            EXPECT_EQ(sciColor(send(panel, Sci::SCI_GETMARGINBACKN, TEditor::ModifiedLineMargin)),
                      c.gutter);
            EXPECT_EQ(role(panel, QPalette::Window), c.panel);
            EXPECT_EQ(panel->caretColumnLine()->color(), c.columnLine);
            // An active panel's header uses a highlight colour instead, which is checked for the
            // boot panel below.
            if (!panel->Active()) {
                EXPECT_EQ(role(panel->Header(), QPalette::WindowText), c.header);
            }
        }
        // When the boot panel is active, its header takes a fixed highlight colour that differs
        // between White and the dark themes.
        EXPECT_EQ(role(boot->Header(), QPalette::WindowText),
                  boot->Active() ? QColor(c.theme == thWhite ? 0x0000FF : 0x3CCCFF) : c.header);
        // Retheming must not move the caret or change the text.
        int line = -1;
        int column = -1;
        boot->ensureEdit()->getCursorPosition(&line, &column);
        EXPECT_EQ(line, 2);
        EXPECT_EQ(column, 3);
        EXPECT_EQ(boot->ensureEdit()->documentText(), text);
    }
}

TEST_F(ViewCommandsTest, APanelWhoseControlIsMadeLaterTakesTheCurrentTheme)
{
    start();
    TEditors *editors = m_window->manager().stack();
    TEditor *later = nullptr;
    // Picks the first panel that has no control yet; the test stops if every control was made at
    // start.
    for (int i = 0; i < editors->Count() && !later; ++i) {
        if (editors->Items(i) && !editors->Items(i)->hasEdit())
            later = editors->Items(i);
    }
    ASSERT_NE(later, nullptr) << "every panel's control was made at once";
    ASSERT_TRUE(trigger("aBlueTheme"));
    // Before its control exists, the panel widget already has the Blue theme's panel colour.
    EXPECT_EQ(role(later, QPalette::Window), QColor(0x3D3D5B));
    // Making the control now must apply the Blue text, caret-line and column-line colours, the
    // same values as the Blue row of the theme table.
    later->ensureEdit();
    EXPECT_EQ(sciColor(send(later, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)), QColor(0x40405E));
    EXPECT_EQ(sciColor(send(later, Sci::SCI_GETCARETLINEBACK)), QColor(0x545472));
    EXPECT_EQ(later->caretColumnLine()->color(), QColor(0x4C4C6A));
}

TEST_F(ViewCommandsTest, WordWrapRemovesAndReturnsTheHorizontalScrollBarOfEveryPanel)
{
    start();
    TEditor *boot = editor(0);
    // One 400-character line is wider than the view, so without wrap a horizontal bar must appear.
    boot->ensureEdit()->insertAt(QString(400, QLatin1Char('x')), 0, 0);
    // The control learns the longest line's width when it draws it.
    const auto barShown = [boot] { return boot->ensureEdit()->horizontalScrollBar()->isVisible(); };
    EXPECT_TRUE(QTest::qWaitFor(barShown, 2000));
    // Wrap starts off. The first trigger turns it on and the second turns it off, which the option
    // check confirms.
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrap on" : "wrap off");
        ASSERT_TRUE(trigger("aWordWrap"));
        EXPECT_EQ(options().wordWrap, wrap);
        EXPECT_EQ(m_window->actions()->action(QStringLiteral("aWordWrap"))->isChecked(), wrap);
        // Pending events are handled so the controls apply the new wrap mode before they are read.
        QCoreApplication::processEvents();
        for (TEditor *panel : madePanels(m_window->manager().stack())) {
            SCOPED_TRACE(panel->objectName().toStdString());
            EXPECT_EQ(panel->ensureEdit()->wrapMode(), wrap ? Sci::WrapWord : Sci::WrapNone);
            // SCI_GETHSCROLLBAR tells whether the control allows a horizontal bar at all, while
            // the wait below checks whether the bar is actually shown.
            EXPECT_EQ(send(panel, Sci::SCI_GETHSCROLLBAR) != 0, !wrap);
            // The vertical bar stays always on in both wrap modes.
            EXPECT_EQ(panel->ensureEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
        // Waits up to 2000 ms, because visibility changes only after the control redraws.
        EXPECT_EQ(QTest::qWaitFor([&] { return barShown() == !wrap; }, 2000), true);
    }
}

// Each switch flips its option, mirrors it in the check mark and changes every made panel.
TEST_F(ViewCommandsTest, EditorSwitchesReachEveryPanel)
{
    struct RCase
    {
        const char *command;
        // Reads one Scintilla or widget value from a panel. whenOn and whenOff are the values it
        // must return with the switch on or off.
        std::function<long(TEditor *)> probe;
        long whenOn;
        long whenOff;
    };
    // marginWidth(n) builds a probe for the width of margin n; the gutter-number row uses margin 0
    // for the line numbers.
    const auto marginWidth = [](int margin) {
        return [margin](TEditor *e) { return send(e, Sci::SCI_GETMARGINWIDTHN, ulong(margin)); };
    };
    // Only a width above zero counts as a shown margin, so the exact width does not matter.
    const auto shows = [](long width) { return width > 0; };
    // aGutterVisible appears twice because hiding the gutter must hide both the number margin and
    // the modified-line margin. The tabs-to-spaces row is inverted: with the switch on,
    // SCI_GETUSETABS returns 0.
    const RCase cases[] = {
        {"aGutterVisible", [&](TEditor *e) { return long(shows(marginWidth(0)(e))); }, 1, 0},
        {"aGutterVisible",
         [&](TEditor *e) { return long(shows(marginWidth(TEditor::ModifiedLineMargin)(e))); }, 1,
         0},
        {"aGutterNumber", [&](TEditor *e) { return long(shows(marginWidth(0)(e))); }, 1, 0},
        {"aLineModVisible",
         [&](TEditor *e) { return long(shows(marginWidth(TEditor::ModifiedLineMargin)(e))); }, 1,
         0},
        {"aGutterWWGlyph", [](TEditor *e) { return send(e, Sci::SCI_GETWRAPVISUALFLAGS); },
         Sci::SC_WRAPVISUALFLAG_MARGIN, Sci::SC_WRAPVISUALFLAG_NONE},
        {"aFreeCaretMovement", [](TEditor *e) { return send(e, Sci::SCI_GETVIRTUALSPACEOPTIONS); },
         Sci::SCVS_USERACCESSIBLE, Sci::SCVS_NONE},
        {"aTabToSpaces", [](TEditor *e) { return send(e, Sci::SCI_GETUSETABS); }, 0, 1},
        {"aCaretVerticalLine", [](TEditor *e) { return long(e->caretColumnLine()->isOn()); }, 1, 0},
    };
    start();
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.command);
        QAction *action = m_window->actions()->action(QString::fromLatin1(c.command));
        // Two rounds flip each switch and back, so both states are checked and each command ends
        // as it began.
        for (int round = 0; round < 2; ++round) {
            // A disabled command counts as off. After its trigger the command must be enabled and
            // its check mark flipped.
            const bool wasOn = enabled(c.command) && action->isChecked();
            ASSERT_TRUE(trigger(c.command));
            ASSERT_TRUE(enabled(c.command));
            EXPECT_EQ(action->isChecked(), !wasOn);
            for (TEditor *panel : madePanels(m_window->manager().stack()))
                EXPECT_EQ(c.probe(panel), wasOn ? c.whenOff : c.whenOn) << panel->Index();
        }
    }
}

TEST_F(ViewCommandsTest, GutterHoldsThreeDigitsAtLeastAndTakesItsOwnFont)
{
    // Options are set before start, so the first panel is built with them.
    optionsSet().update([](TOptions &o) {
        o.gutterFont = {QStringLiteral("Monospace"), QStringLiteral("13")};
        o.gutterFontStyle.italic = true;
    });
    start();
    TEditor *boot = editor(0);
    const int width = int(send(boot, Sci::SCI_GETMARGINWIDTHN, 0));
    // SCI_TEXTWIDTH measures "999" in the line-number style, so the gutter must be wider than
    // three digits in its own font even for a short file.
    const int threeDigits =
        int(send(boot, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, reinterpret_cast<long>("999")));
    EXPECT_GT(width, threeDigits);
    const QFont gutter = boot->gutterFont();
    EXPECT_EQ(gutter.family(), QStringLiteral("Monospace"));
    EXPECT_EQ(gutter.pointSize(), 13);
    EXPECT_TRUE(gutter.italic());
    // The text font is kept apart from the gutter font.
    EXPECT_EQ(boot->textFont().family(), QStringLiteral("Courier New"));
}

TEST_F(ViewCommandsTest, APanelMadeAfterOptionsChangedShowsThem)
{
    start();
    optionsSet().update([](TOptions &o) {
        o.gutterVisible = false;
        o.wordWrap = true;
        o.tabToSpaces = false;
        o.caretVerticalLine = false;
        o.editorsFont.size = QStringLiteral("14");
        o.theme = thBlack;
    });
    // Closing and reloading the configuration builds every panel anew after the options changed,
    // so this checks construction rather than live updates.
    ASSERT_TRUE(m_window->CloseConfig());
    m_window->LoadConfigFile(m_boot, true);
    for (TEditor *panel : madePanels(m_window->manager().stack())) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // Margin 0 is gone with the gutter, and SCI_GETUSETABS returning 1 means tabs stay tabs.
        // The text background is the Black theme's.
        EXPECT_EQ(send(panel, Sci::SCI_GETMARGINWIDTHN, 0), 0);
        EXPECT_EQ(panel->ensureEdit()->wrapMode(), Sci::WrapWord);
        EXPECT_EQ(send(panel, Sci::SCI_GETUSETABS), 1);
        EXPECT_FALSE(panel->caretColumnLine()->isOn());
        EXPECT_EQ(panel->textFont().pointSize(), 14);
        EXPECT_EQ(sciColor(send(panel, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)),
                  QColor(0x404040));
    }
}

TEST_F(ViewCommandsTest, ClickPastTheLineEndPutsTheCaretAtTheEndUnlessTheCaretMovesFreely)
{
    start();
    TEditor *boot = editor(0);
    TXCSynEditor *edit = boot->ensureEdit();
    QCoreApplication::processEvents();
    // Line 0 is "{"; click far to its right.
    const int y = int(send(boot, Sci::SCI_POINTYFROMPOSITION, 0, 0)) + 2;
    const QPoint farRight(edit->viewport()->width() - 40, y);
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free" : "bound");
        optionsSet().set(&TOptions::freeCaretMovement, free);
        edit->setCursorPosition(3, 0);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, farRight);
        int line = -1;
        int column = -1;
        edit->getCursorPosition(&line, &column);
        EXPECT_EQ(line, 0);
        EXPECT_EQ(column, 1);
        // In both modes the caret column is 1, just past the '{'; only free caret movement adds
        // virtual space beyond the line end.
        const long virtualSpace = send(boot, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
        if (free)
            EXPECT_GT(virtualSpace, 0);
        else
            EXPECT_EQ(virtualSpace, 0);
    }
}

TEST_F(ViewCommandsTest, CaretColumnLineStandsAtTheCaret)
{
    start();
    TEditor *boot = editor(0);
    TXCSynEditor *edit = boot->ensureEdit();
    for (const auto &[line, column] : {std::pair{1, 4}, std::pair{2, 9}}) {
        edit->setCursorPosition(line, column);
        // Pending events are handled so the column line follows the moved caret before its
        // geometry is read.
        QCoreApplication::processEvents();
        const long caret = send(boot, Sci::SCI_GETCURRENTPOS);
        TCaretColumnLine *mark = boot->caretColumnLine();
        EXPECT_TRUE(mark->isVisible());
        // The mark is one pixel wide, stands at the caret's x position and spans the viewport's
        // height.
        EXPECT_EQ(mark->x(), send(boot, Sci::SCI_POINTXFROMPOSITION, 0, caret));
        EXPECT_EQ(mark->width(), 1);
        EXPECT_EQ(mark->height(), edit->viewport()->height());
    }
    // Assumes the mark is on at start, so one trigger switches it off and hides it.
    ASSERT_TRUE(trigger("aCaretVerticalLine"));
    EXPECT_FALSE(boot->caretColumnLine()->isVisible());
}

} // namespace

namespace {

TEST_F(ViewCommandsTest, RightClickMovesTheCaretUnlessItIsOnTheSelection)
{
    start();
    TEditor *boot = editor(0);
    TXCSynEditor *edit = boot->ensureEdit();
    QWidget *view = edit->viewport();
    // Returns a point one pixel right of and two pixels below the character's top-left corner, so
    // the click hits that character and not the boundary before it.
    const auto pointOf = [&](int line, int column) {
        const long position = long(edit->positionFromLineIndex(line, column));
        return QPoint(int(send(boot, Sci::SCI_POINTXFROMPOSITION, 0, position)) + 1,
                      int(send(boot, Sci::SCI_POINTYFROMPOSITION, 0, position)) + 2);
    };
    // The context-menu event is sent directly, and any popup it opened is closed at once so the
    // test does not wait on a menu.
    const auto rightClick = [&](const QPoint &at) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &menu);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    };
    int line = -1;
    int column = -1;

    edit->setCursorPosition(0, 0);
    // A right-click away from any selection moves the caret to the clicked character.
    rightClick(pointOf(2, 3));
    edit->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 3);

    edit->setSelection(1, 2, 1, 8);
    // (1,5) lies inside the selection from 1:2 to 1:8, so the selection survives.
    rightClick(pointOf(1, 5));
    EXPECT_TRUE(edit->hasSelectedText()) << "the menu acts on the selection it opened on";
    rightClick(pointOf(3, 1));
    EXPECT_FALSE(edit->hasSelectedText());
    edit->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 3);
}

// The control's own Ctrl+wheel zoom would change one panel only; it never happens.
TEST_F(ViewCommandsTest, CtrlWheelThatDoesNotZoomLeavesTheControlsOwnZoomAlone)
{
    // Two hundred lines make the text scrollable. Ctrl is set as the key that scrolls the main
    // panels, so here Ctrl+wheel means scrolling.
    const QString single = writeFile(
        m_folder.path(), QStringLiteral("single/@xvm.xc"),
        QByteArray("{\r\n").append(QByteArray("  \"k\": 1,\r\n").repeated(200)).append("}\r\n"));
    optionsSet().set(&TOptions::mainScrollActivation, int(msaCtrl));
    start(single);
    TEditor *boot = editor(0);
    QWidget *view = boot->ensureEdit()->viewport();
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    // An angle delta of -120 is one downward notch of a standard wheel.
    QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
    // The control's zoom stays 0 and the editors' font size is unchanged, while the first visible
    // line moves down.
    EXPECT_EQ(send(boot, Sci::SCI_GETZOOM), 0);
    EXPECT_EQ(options().editorsFont.size, QStringLiteral("10"));
    EXPECT_GT(send(boot, Sci::SCI_GETFIRSTVISIBLELINE), 0) << "the text scrolls instead";
}

} // namespace
