/*
 * Tests the reference navigation commands of the main window: go to a reference's target and back,
 * Ctrl+click on a reference, the hover that shows the target, find references to a key, copy the
 * key path at the caret, go to a typed path, and when these commands are enabled. The fixture
 * writes b.xc and a boot file refs.xc that refers to b.xc's x.y in both the ${...} and the
 * {"$ref": ...} notation, and once to a missing key. TScriptedPathQuestion stands in for the path
 * dialog with queued answers. Offsets are positions in the document's QString text and are
 * converted to and from the control's byte positions through TStackSearchPanels, so offsets found
 * with indexOf can place and read the caret.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "dialogs/PathQuestion.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/SearchPanels.h"
#include "mainwindow/SearchResults.h"
#include "settings/Language.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <deque>
#include <functional>

namespace {

// Answers "Go to path..." from a list; none left is a cancel.
class TScriptedPathQuestion final : public TPathQuestion
{
public:
    // Records the offered previous path before answering, so a cancelled question is recorded too.
    std::optional<QString> askPath(QWidget *, const QString &previous) override
    {
        offered << previous;
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QString> answers;
    QStringList offered;
};

// The boot file (panel 0) refers to b.xc (panel 1) in both notations, once to a key that is
// not there.
class ReferenceCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_usePath = &m_question;
        writeFile(m_folder.path(), QStringLiteral("b.xc"),
                  "{\r\n  \"x\": {\r\n    \"y\": 5\r\n  }\r\n}\r\n");
        m_refBoot = writeFile(m_folder.path(), QStringLiteral("refs.xc"),
                              "{\r\n  \"to\": ${\"b.xc\":\"x.y\"},\r\n"
                              "  \"also\": {\"$ref\": {\"file\": \"b.xc\", \"path\": \"x.y\"}},\r\n"
                              "  \"bad\": ${\"b.xc\":\"x.q\"}\r\n}\r\n");
    }
    void TearDown() override { WindowTest::TearDown(); }

    // The boot file and b.xc make two panels. Panel 0 is activated and the window made active, so
    // keys and clicks reach its control.
    void startRefs()
    {
        start(m_refBoot);
        ASSERT_EQ(m_window->manager().stack()->Count(), 2);
        activate(0);
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    // The offset of `needle` in a panel's text, plus `delta`.
    [[nodiscard]] qsizetype offsetOf(int panel, const char *needle, qsizetype delta = 0) const
    {
        // A needle that is not found fails the expectation and yields -1 + delta.
        const qsizetype at = documentAt(panel)->text().indexOf(QString::fromUtf8(needle));
        EXPECT_GE(at, 0) << needle;
        return at + delta;
    }
    void placeCaret(int panel, qsizetype offset)
    {
        activate(panel);
        TXCSynEditor *edit = editor(panel)->ensureEdit();
        edit->setFocus();
        // SCI_GOTOPOS takes a byte position, so the text offset is converted first.
        edit->SendScintilla(
            QsciScintilla::SCI_GOTOPOS,
            static_cast<unsigned long>(TStackSearchPanels::bytePosition(edit, offset)));
    }
    [[nodiscard]] qsizetype caret(int panel) const
    {
        TXCSynEditor *edit = editor(panel)->ensureEdit();
        // The byte position from SCI_GETCURRENTPOS is turned back into a text offset, matching
        // what offsetOf returns.
        return TStackSearchPanels::unitPosition(
            edit, long(edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
    }
    [[nodiscard]] int activeIndex() const { return m_window->manager().stack()->ActiveIndex(); }
    [[nodiscard]] QString message() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel);
    }
    // Presses the keys the command is declared with, in the active panel's control.
    void press(const char *id)
    {
        // Uses the action's own shortcut, so the test follows whatever key the command is declared
        // with; a command without a shortcut fails here.
        const QKeySequence keys = m_window->actions()->action(QString::fromLatin1(id))->shortcut();
        ASSERT_FALSE(keys.isEmpty()) << id;
        // The loop goes idle between two keys of a user, and the commands' states follow.
        m_window->actions()->updateAll();
        // The keys go to the active panel's control, which after a jump is the target's panel.
        QTest::keySequence(editor(activeIndex())->ensureEdit(), keys);
    }

    TScriptedPathQuestion m_question;
    QString m_refBoot;
};

TEST_F(ReferenceCommandsTest, TheKeysGoToTheTargetAndBack)
{
    startRefs();
    EXPECT_FALSE(enabled("aGoBack"));
    struct RCase
    {
        const char *name;
        const char *at; // the caret is placed at this text of the boot file
        qsizetype delta;
    };
    // Offsets into ${"b.xc":"x.y"}, which is 15 characters long: 0 is the dollar, 12 is the y, and
    // 15 is just past the closing brace. Offset 2 into "$ref" is on the r.
    const RCase cases[] = {
        {"on the dollar", "${\"b.xc\":\"x.y\"}", 0},
        {"inside the path", "${\"b.xc\":\"x.y\"}", 12},
        {"after the closing brace", "${\"b.xc\":\"x.y\"}", 15},
        {"on a \"$ref\" key", "\"$ref\"", 2},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype from = offsetOf(0, c.at, c.delta);
        placeCaret(0, from);
        press("aGoToReferenceTarget");
        ASSERT_EQ(activeIndex(), 1);
        // The caret lands at the start of the "y" key in b.xc, and the target's control takes the
        // focus.
        EXPECT_EQ(caret(1), offsetOf(1, "\"y\""));
        EXPECT_TRUE(editor(1)->ensureEdit()->hasFocus());
        press("aGoBack");
        ASSERT_EQ(activeIndex(), 0);
        // Back restores the exact offset the jump started from, and once that place is taken back
        // Back is disabled again.
        EXPECT_EQ(caret(0), from);
        EXPECT_FALSE(enabled("aGoBack"));
    }
}

TEST_F(ReferenceCommandsTest, WhatCannotBeFollowedIsSaidInTheStatusBar)
{
    startRefs();
    // Offset 3 is on the b of b.xc, inside the broken reference to x.q.
    placeCaret(0, offsetOf(0, "${\"b.xc\":\"x.q\"}", 3));
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    // The reason names the reference, the first key segment not found (q), and the file.
    EXPECT_EQ(message(), uR"(reference ${"b.xc":"x.q"}: key "q" not found in b.xc)"_qs);
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_FALSE(enabled("aGoBack"));

    // The "to" key itself is not a reference, so the command says there is none at the caret.
    placeCaret(0, offsetOf(0, "\"to\""));
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    EXPECT_EQ(message(), localized(TextId::MsgNoReferenceAtCaret));
    EXPECT_EQ(activeIndex(), 0);
}

TEST_F(ReferenceCommandsTest, CtrlClickOnAReferenceFollowsIt)
{
    startRefs();
    const qsizetype origin = offsetOf(0, "\"to\"");
    placeCaret(0, origin);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    // Maps a text offset to viewport pixels through its byte position, nudged off the character's
    // top-left corner.
    auto pointAt = [edit](qsizetype offset) {
        const long byte = TStackSearchPanels::bytePosition(edit, offset);
        const int x = int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, byte));
        const int y = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, byte));
        return QPoint(x + 1, y + 2);
    };
    // A Ctrl+click beside a reference is an ordinary click.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      pointAt(offsetOf(0, "\"to\"", 1)));
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_FALSE(enabled("aGoBack"));

    // Offset 4 is inside the file name b.xc of the reference.
    const qsizetype reference = offsetOf(0, "${\"b.xc\":\"x.y\"}", 4);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, pointAt(reference));
    ASSERT_EQ(activeIndex(), 1);
    EXPECT_EQ(caret(1), offsetOf(1, "\"y\""));
    // Back leads to the reference clicked.
    ASSERT_TRUE(trigger("aGoBack"));
    EXPECT_EQ(activeIndex(), 0);
    // Back returns to the clicked offset, not to the caret's place before the click.
    EXPECT_EQ(caret(0), reference);
}

// The hover over a reference shows its target; once a Ctrl+click has jumped there, other text
// lies under the resting mouse, and nothing shows until the mouse moves.
TEST_F(ReferenceCommandsTest, TheHoverGoesWithACtrlClickJump)
{
    startRefs();
    TXCSynEditor *edit = editor(0)->ensureEdit();
    const long byte =
        TStackSearchPanels::bytePosition(edit, offsetOf(0, "${\"b.xc\":\"x.y\"}", 4));
    const QPoint at(int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, byte)) + 1,
                    int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, byte)) + 2);
    // What the control reports when the mouse has rested a while.
    const auto rest = [&] {
        // Emits the dwell signal the control sends once the mouse has rested, at the reference's
        // byte and point, then reports whether a tooltip shows.
        emit edit->SCN_DWELLSTART(int(byte), at.x(), at.y());
        return QToolTip::isVisible();
    };
    // Repeats the rest until the tooltip appears.
    QTRY_VERIFY(rest());
    ASSERT_TRUE(QToolTip::isVisible()) << "the reference shows its target";
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(activeIndex(), 1);
    EXPECT_FALSE(QToolTip::isVisible());
    QTRY_VERIFY(!rest());
    EXPECT_FALSE(rest());
    const QPoint away = at + QPoint(30, 0);
    // A real mouse move 30 px to the right, sent to the viewport, lets the hover show again.
    QMouseEvent move(QEvent::MouseMove, away, edit->viewport()->mapToGlobal(away), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &move);
    EXPECT_TRUE(rest()) << "a moved mouse shows the hover again";
    // Hidden so the tooltip does not stay up into later tests.
    QToolTip::hideText();
}

// Controls are made as panels come into view; one made after loading is watched as well.
TEST_F(ReferenceCommandsTest, CtrlClickWorksInAControlMadeLater)
{
    // far.xc refers to c1, c2 and c3, and c3 refers to b.xc, giving five panels in that order with
    // b.xc at index 4.
    for (const char *name : {"c1.xc", "c2.xc"})
        writeFile(m_folder.path(), QString::fromLatin1(name), "{ \"k\": 1 }\r\n");
    writeFile(m_folder.path(), QStringLiteral("c3.xc"),
              "{ \"k\": 1,\r\n  \"r\": ${\"b.xc\":\"x.y\"} }\r\n");
    start(writeFile(m_folder.path(), QStringLiteral("far.xc"),
                    "{ \"1\": ${\"c1.xc\"}, \"2\": ${\"c2.xc\"}, \"3\": ${\"c3.xc\"} }\r\n"));
    ASSERT_EQ(m_window->manager().stack()->Count(), 5);
    ASSERT_FALSE(editor(3)->hasEdit()) << "the panel is expected out of view at first";
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // Placing the caret makes panel 3's control through ensureEdit, after loading has finished.
    placeCaret(3, 0);
    TXCSynEditor *edit = editor(3)->ensureEdit();
    // Offset 3 past c3.xc's first "${" is on the b of b.xc.
    const long byte = TStackSearchPanels::bytePosition(edit, offsetOf(3, "${", 3));
    const QPoint at(int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, byte)) + 1,
                    int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, byte)) + 2);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(activeIndex(), 4);
    EXPECT_EQ(caret(4), offsetOf(4, "\"y\""));
}

TEST_F(ReferenceCommandsTest, FindReferencesListsTheReferringPlaces)
{
    startRefs();
    // The caret on y's value 5 looks for the references to x.y.
    placeCaret(1, offsetOf(1, "5"));
    ASSERT_TRUE(trigger("aFindReferences"));
    auto *results = m_window->findChild<TSearchResults *>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // The list says what its rows are, not "find results".
    EXPECT_TRUE(results->windowTitle().startsWith(localized(TextId::ReferencesResultsCaption)))
        << qPrintable(results->windowTitle());
    QTreeWidget *list = results->list();
    // Only the two references to x.y are listed; the one to x.q is not.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Columns are the file, the line number counted from 1, and the line's text without its
    // leading spaces.
    const QStringList expected[] = {
        {u"refs.xc"_qs, u"2"_qs, uR"("to": ${"b.xc":"x.y"},)"_qs},
        {u"refs.xc"_qs, u"3"_qs, uR"("also": {"$ref": {"file": "b.xc", "path": "x.y"}},)"_qs},
    };
    for (int row = 0; row < 2; ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        EXPECT_EQ((QStringList{item->text(0), item->text(1), item->text(2)}), expected[row]);
    }
    // A row leads to its reference.
    results->openRow(1);
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_EQ(editor(0)->ensureEdit()->selectedText(), u"\"$ref\""_qs);

    // A key nothing refers to empties the list and says so.
    placeCaret(1, offsetOf(1, "\"x\""));
    ASSERT_TRUE(trigger("aFindReferences"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(message(), localized(TextId::MsgNoReferencesTo).arg(uR"(${"b.xc":"x"})"_qs));
}

TEST_F(ReferenceCommandsTest, CopyPathWritesTheKeyAtTheCaretAsAReference)
{
    startRefs();
    struct RCase
    {
        int panel;
        const char *at;
        const char16_t *copied;
    };
    // On 5 the path is x.y, and on "x" it is x. In refs.xc, on "file" it is also.$ref.file, with
    // $ref as an ordinary segment. On b.xc's first opening brace, the root, only the file is
    // named.
    const RCase cases[] = {
        {1, "5", uR"(${"b.xc":"x.y"})"},
        {1, "\"x\"", uR"(${"b.xc":"x"})"},
        {0, "\"file\"", uR"(${"refs.xc":"also.$ref.file"})"},
        {1, "{", uR"(${"b.xc"})"},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.at);
        // Cleared first, so text left by an earlier case cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        placeCaret(c.panel, offsetOf(c.panel, c.at));
        ASSERT_TRUE(trigger("aCopyKeyPath"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf16(c.copied));
    }
}

// A reference that names a key in another letter case fails; going to it says why in full,
// and the references of the key list it, marked.
TEST_F(ReferenceCommandsTest, ANearMissIsBrokenAndMarkedAsOne)
{
    // n refers to X, which differs from b.xc's x only in case; ok refers to x exactly.
    const QString boot = writeFile(m_folder.path(), QStringLiteral("near.xc"),
                                   "{\r\n  \"n\": ${\"b.xc\":\"X\"},\r\n"
                                   "  \"ok\": ${\"b.xc\":\"x\"}\r\n}\r\n");
    start(boot);
    ASSERT_EQ(m_window->manager().stack()->Count(), 2);
    // Offset 3 is on the b of b.xc inside the near miss.
    placeCaret(0, offsetOf(0, "${\"b.xc\":\"X\"}", 3));
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    const QString reason =
        uR"(reference ${"b.xc":"X"}: key "X" not found in b.xc; did you mean "x"?)"_qs;
    EXPECT_EQ(message(), reason);
    // However narrow the panel, the whole reason is there to read.
    EXPECT_EQ(statusPanels(*m_window)->panel(TMainStatusBar::MessagePanel)->toolTip(), reason);
    EXPECT_EQ(activeIndex(), 0);

    placeCaret(1, offsetOf(1, "\"x\""));
    ASSERT_TRUE(trigger("aFindReferences"));
    QTreeWidget *list = m_window->findChild<TSearchResults *>()->list();
    // Both references to x are listed. The near miss comes first, with the localized mark and a
    // space in front of its text.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(2),
              localized(TextId::RefNearMissMark) + uR"( "n": ${"b.xc":"X"},)"_qs);
    EXPECT_EQ(list->topLevelItem(1)->text(2), uR"("ok": ${"b.xc":"x"})"_qs);
}

TEST_F(ReferenceCommandsTest, GoToPathJumpsOrNamesWhatIsMissing)
{
    startRefs();
    struct RCase
    {
        const char *typed; // null: the question is cancelled
        int panel;         // where the caret ends
        const char *landing;
        const char16_t *message; // of the status bar afterwards, or null for none
    };
    // "b.xc:x.y" is file:path, the bare "to" is found in panel 0's file, and a whole reference is
    // taken too. A missing segment names the first one not found (q). A malformed reference or a
    // cancel leaves the caret on "to" in panel 0; the cancel writes no message.
    const RCase cases[] = {
        {"b.xc:x.y", 1, "\"y\"", nullptr},
        {"to", 0, "\"to\"", nullptr},
        {"${\"b.xc\":\"x\"}", 1, "\"x\"", nullptr},
        {"b.xc:x.q.z", 0, "\"to\"", uR"(key "q" not found in b.xc)"},
        {"${\"b.xc\"", 0, "\"to\"", uR"("${"b.xc"" is not a key path)"},
        {nullptr, 0, "\"to\"", nullptr},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancelled");
        // Each case starts with the caret on "to" and a blank status message, so a case that
        // neither moves nor reports shows as such.
        placeCaret(0, offsetOf(0, "\"to\""));
        statusPanels(*m_window)->showMessage({});
        // Emptied so a leftover answer cannot answer the cancelled case.
        m_question.answers.clear();
        if (c.typed)
            m_question.answers.push_back(QString::fromUtf8(c.typed));
        ASSERT_TRUE(trigger("aGoToPath"));
        EXPECT_EQ(activeIndex(), c.panel);
        EXPECT_EQ(caret(c.panel), offsetOf(c.panel, c.landing));
        EXPECT_EQ(message(), c.message ? QString::fromUtf16(c.message) : QString());
    }
    // The last path typed is offered again.
    EXPECT_EQ(m_question.offered.last(), u"${\"b.xc\""_qs);
}

// With a configuration open, the four commands are enabled and Back waits for a jump. After
// CloseConfig all five are disabled.
TEST_F(ReferenceCommandsTest, CommandsNeedAPanelAndBackAPlace)
{
    startRefs();
    for (const char *id :
         {"aGoToReferenceTarget", "aFindReferences", "aCopyKeyPath", "aGoToPath"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(enabled(id));
    }
    EXPECT_FALSE(enabled("aGoBack"));
    ASSERT_TRUE(m_window->CloseConfig());
    for (const char *id :
         {"aGoToReferenceTarget", "aGoBack", "aFindReferences", "aCopyKeyPath", "aGoToPath"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
    }
}

// The texts are the panels' as they stand, saved or not.
TEST_F(ReferenceCommandsTest, UnsavedTextsAreFollowed)
{
    startRefs();
    editor(1)->ensureEdit()->insertAt(u"\"fresh\": {\"k\": 1}, "_qs, 0, 1);
    ASSERT_TRUE(documentAt(1)->text().startsWith(u"{\"fresh\": {\"k\": 1}, \r\n"_qs))
        << qPrintable(documentAt(1)->text().left(30));
    // A comment line at the very start of refs.xc, holding text shaped like a reference.
    editor(0)->ensureEdit()->insertAt(u"// ${\"b.xc\":\"fresh.k\"}\r\n"_qs, 0, 0);
    const QString text = documentAt(0)->text();
    ASSERT_TRUE(text.startsWith(u"// ${"_qs));
    // A reference in a comment is no reference.
    placeCaret(0, 4);
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_EQ(message(), localized(TextId::MsgNoReferenceAtCaret));

    editor(0)->ensureEdit()->insertAt(u"  \"new\": ${\"b.xc\":\"fresh.k\"},\r\n"_qs, 2, 0);
    // Offset 2 lies inside the new reference to fresh.k.
    placeCaret(0, offsetOf(0, "${\"b.xc\":\"fresh.k\"},", 2));
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    ASSERT_EQ(activeIndex(), 1);
    // It lands on the unsaved "k" key in panel 1.
    EXPECT_EQ(caret(1), offsetOf(1, "\"k\""));
}

TEST_F(ReferenceCommandsTest, LoadingAConfigurationForgetsThePlacesOfTheLast)
{
    startRefs();
    placeCaret(0, offsetOf(0, "${\"b.xc\":\"x.y\"}"));
    ASSERT_TRUE(trigger("aGoToReferenceTarget"));
    ASSERT_TRUE(enabled("aGoBack"));
    // Loading the same boot file again still drops the places recorded under the first load.
    m_window->LoadConfigFile(m_refBoot, true);
    ASSERT_NE(m_window->manager().stack(), nullptr);
    EXPECT_FALSE(enabled("aGoBack"));
}

// The panel of a long file reaches below the stack's lower edge; whatever moves its caret far
// down has to move the stack too, or the caret lands where nobody sees it.
TEST_F(ReferenceCommandsTest, JumpsAndMatchesLandInsideTheVisibleStack)
{
    QByteArray tall = "{\r\n";
    for (int line = 2; line < 60; ++line)
        tall += "  \"k" + QByteArray::number(line) + "\": 1,\r\n";
    tall += "  \"dead\": 0\r\n}\r\n";
    writeFile(m_folder.path(), QStringLiteral("tall.xc"), tall);
    const QString boot =
        writeFile(m_folder.path(), QStringLiteral("stack.xc"), "{ \"t\": ${\"tall.xc\":\"k2\"} }\r\n");
    struct RCase
    {
        const char *name;
        std::function<void()> run;
    };
    const RCase cases[] = {
        {"find in the active panel",
         [this] {
             // Searches only the active panel, forward from the caret at offset 0.
             optionsSet().update([](TOptions &o) {
                 o.findText = QStringLiteral("\"dead\":");
                 o.search.inAllConfig = false;
                 o.search.backwards = false;
             });
             ASSERT_TRUE(trigger("aFindDown"));
         }},
        {"go to path",
         [this] {
             m_question.answers = {QStringLiteral("tall.xc:dead")};
             ASSERT_TRUE(trigger("aGoToPath"));
         }},
    };
    start(boot);
    // The stack is waited on until it is under 600 px high, so the long panel reaches beyond its
    // lower edge.
    m_window->resize(900, 500);
    TEditors *stack = m_window->manager().stack();
    ASSERT_EQ(stack->Count(), 2);
    QTRY_VERIFY(stack->height() < 600);
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first lines of the long panel stand above the stack's lower edge.
        stack->ScrollToEditor(0);
        // Scrolls so the top of panel 1 sits 100 px above the stack's lower edge; the next line
        // asserts it.
        stack->scrollStackBy(editor(1)->y() - (stack->height() - 100));
        ASSERT_EQ(editor(1)->y(), stack->height() - 100);
        placeCaret(1, 0);
        c.run();
        ASSERT_EQ(activeIndex(), 1);
        // The caret's line is the number of newlines before it.
        const qsizetype line = documentAt(1)->text().left(caret(1)).count(u'\n');
        ASSERT_EQ(line, 59);
        TXCSynEditor *edit = editor(1)->ensureEdit();
        const long position = edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
        const int y = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position));
        // Maps the caret's line from viewport to stack coordinates; its top and bottom must lie
        // between 0 and the stack's height.
        const int top = edit->viewport()->mapTo(stack, QPoint(0, y)).y();
        const int bottom = top + edit->textHeight(int(line));
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, stack->height());
    }
}

} // namespace
