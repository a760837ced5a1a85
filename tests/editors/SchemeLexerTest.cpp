/*
 * Tests the scheme lexer that styles and folds text in the program's edit control. The first
 * fixture gives a bare TXCSynEditor a lexer loaded directly; the second builds a TEditors stack
 * over a file document, as the program does. The bare tests set text through Scintilla messages
 * and force styling with SCI_COLOURISE over the whole text. They then read back fold levels, the
 * styled end and the class that tokenClassAt gives each position. The panel tests apply TOptions
 * through the editor and check that scheme, caret, undo and folding follow while the text stays
 * the same.
 */
#include "editors/SchemeLexer.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fold levels are checked as offsets from Scintilla's base level, so each expected level reads as
// the brace depth.
constexpr int base = QsciScintilla::SC_FOLDLEVELBASE;

// Wraps SendScintilla with zero defaults and narrows its result to long, so fold levels, styled
// ends and colours compare directly with int constants.
long send(TXCSynEditor *edit, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(edit->SendScintilla(message, wParam, lParam));
}

// A bare edit control coloured with the program's white scheme.
class SchemeLexerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_edit = std::make_unique<TXCSynEditor>(nullptr, nullptr);
        m_edit->setUtf8(true);
        // The fixture owns the lexer, not the edit; ASSERT_TRUE ends SetUp if load gives no lexer,
        // before a null one could be attached.
        m_lexer = TSchemeLexer::load(0, 0, QFont(u"Courier New"_qs, 10));
        ASSERT_TRUE(m_lexer);
        m_edit->setLexer(m_lexer.get());
        m_edit->setStyleClasses(m_lexer->styleClasses());
    }
    void TearDown() override
    {
        // The edit was given only a raw pointer to the lexer, so the lexer is detached before the
        // edit goes; m_lexer itself is freed later with the fixture.
        m_edit->setLexer(nullptr);
        m_edit.reset();
    }

    void setText(const QByteArray &text)
    {
        // SCI_SETTEXT reads a null-terminated string, which constData supplies, and replaces the
        // whole document.
        m_edit->SendScintilla(QsciScintilla::SCI_SETTEXT, text.constData());
    }
    // An end of -1 makes Scintilla style to the end of the document, so every later lookup sees
    // finished styles.
    void colourAll() { send(m_edit.get(), QsciScintilla::SCI_COLOURISE, 0, -1); }

    std::unique_ptr<TXCSynEditor> m_edit;
    std::unique_ptr<TSchemeLexer> m_lexer;
};

TEST_F(SchemeLexerTest, FoldsBracesOfCodeOnly)
{
    setText("{\r\n"                           // 0
            "  \"a\": \"{ not a brace\",\r\n" // 1
            "  /* { nor this */\r\n"          // 2
            "  \"b\": {\r\n"                  // 3
            "    \"c\": 1 // }\r\n"           // 4
            "  },\r\n"                        // 5
            "  \"d\": [ {\r\n"                // 6
            "    \"e\": \"}\"\r\n"            // 7
            "  }, {\r\n"                      // 8
            "    \"f\": 3\r\n"                // 9
            "  } ]\r\n"                       // 10
            "}\r\n");                         // 11
    colourAll();
    struct Expected
    {
        int line;
        int level;
        bool header;
    };
    const Expected expected[] = {
        {0, base, true},      {1, base + 1, false}, {2, base + 1, false},  {3, base + 1, true},
        {4, base + 2, false}, {5, base + 2, false}, {6, base + 1, true},   {7, base + 2, false},
        {8, base + 1, true},  {9, base + 2, false}, {10, base + 2, false}, {11, base + 1, false},
        {12, base, false},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.line);
        const long level = send(m_edit.get(), QsciScintilla::SCI_GETFOLDLEVEL, e.line);
        // The number mask drops the flag bits so the depth compares alone; the header flag is
        // tested on the next line.
        EXPECT_EQ(level & QsciScintilla::SC_FOLDLEVELNUMBERMASK, e.level);
        EXPECT_EQ((level & QsciScintilla::SC_FOLDLEVELHEADERFLAG) != 0, e.header);
    }
}

TEST_F(SchemeLexerTest, TellsTheClassOfEachCharacter)
{
    // Position 0 is the outer brace, 3 the brace inside the string and 9 the brace inside the
    // block comment. The line comment ends at the CRLF, so the final brace is code again.
    const QByteArray text = "{ \"{\" /* { */ // {\r\n}";
    // No colourAll call comes before these lookups; the test expects tokenClassAt to answer for
    // text that was only set.
    setText(text);
    struct Case
    {
        int position;
        TokenClass expected;
    };
    const Case cases[] = {
        {0, TokenClass::Code},
        {3, TokenClass::String},
        {9, TokenClass::Comment},
        {int(text.indexOf("// {")) + 3, TokenClass::Comment},
        {int(text.size()) - 1, TokenClass::Code},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(m_edit->tokenClassAt(c.position), c.expected);
    }
}

// A line longer than the lexer's buffer is coloured piece by piece: the styles on both sides of
// each piece boundary are those of the tokens there.
TEST_F(SchemeLexerTest, ALineLongerThanOnePieceIsColouredWhole)
{
    // The string holds 153,600 x's between quotes and starts at position 7, so it runs to 153,608
    // and crosses positions 65,536 and 131,072.
    const QByteArray string = "\"" + QByteArray(150 * 1024, 'x') + "\"";
    const QByteArray text = "{ \"a\": " + string + ", /* note */ \"b\": 1 }\r\n{}";
    setText(text);
    colourAll();
    // 65,535 and 65,536 sit on either side of a piece boundary. stringStart + string.size() is the
    // comma after the closing quote, and four past the quote of "b" is the space after its colon.
    const int stringStart = int(text.indexOf(string));
    const int comment = int(text.indexOf("/* note"));
    const struct
    {
        int position;
        TokenClass expected;
    } cases[] = {
        {0, TokenClass::Code},
        {stringStart + 1, TokenClass::String},
        {(1 << 16) - 1, TokenClass::String},
        {1 << 16, TokenClass::String},
        {2 << 16, TokenClass::String},
        {int(stringStart + string.size()) - 1, TokenClass::String},
        {int(stringStart + string.size()), TokenClass::Code},
        {comment + 3, TokenClass::Comment},
        {int(text.indexOf("\"b\"")) + 4, TokenClass::Code},
        {int(text.size()) - 1, TokenClass::Code},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(m_edit->tokenClassAt(c.position), c.expected);
    }
    // A styled end equal to the text length shows that colouring did not stop after the first
    // piece.
    EXPECT_EQ(send(m_edit.get(), QsciScintilla::SCI_GETENDSTYLED), long(text.size()));
}

// After a keystroke only the lines from the edited one to the end of the visible part are
// coloured again, and they take the changed state: a quote opened above colours what follows.
TEST_F(SchemeLexerTest, AnEditRecoloursOnlyFromItsLineToWhatIsShown)
{
    QByteArray text;
    // Each repeated line holds eight quotes; the loop stops once the text reaches 80 KiB, far more
    // than a 600 by 300 control shows.
    while (text.size() < 80 * 1024)
        text += "  \"key\": { \"text\": \"<b>value</b>\", \"n\": 12 }, // note\r\n";
    setText(text);
    m_edit->resize(600, 300);
    m_edit->show();
    colourAll();
    const long length = send(m_edit.get(), QsciScintilla::SCI_GETLENGTH);
    ASSERT_EQ(send(m_edit.get(), QsciScintilla::SCI_GETENDSTYLED), length);

    const int middleLine = int(m_edit->lines() / 2);
    // Scrolling so that the edited line is the third visible one puts it inside the shown part.
    m_edit->setFirstVisibleLine(middleLine - 2);
    const long position = send(m_edit.get(), QsciScintilla::SCI_POSITIONFROMLINE, middleLine);
    // The inserted quote makes nine quotes on that line, so the last one stays open across the
    // line break.
    m_edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, position, "\"");
    // The insert must pull the styled end back to the edited position or before it, so the earlier
    // full colouring no longer counts from there.
    EXPECT_LE(send(m_edit.get(), QsciScintilla::SCI_GETENDSTYLED), position);
    // Painting makes the control style what it shows, and processEvents lets pending events run
    // before the styled end is read.
    m_edit->repaint();
    QApplication::processEvents();

    const long styledEnd = send(m_edit.get(), QsciScintilla::SCI_GETENDSTYLED);
    // 200 bytes is a few lines past the edit, and 8 KiB lies well beyond what 300 pixels of height
    // can show.
    EXPECT_GT(styledEnd, position + 200) << "the visible lines are coloured";
    EXPECT_LT(styledEnd, position + 8 * 1024) << "the lines below the visible part are not";
    const long nextLine = send(m_edit.get(), QsciScintilla::SCI_POSITIONFROMLINE, middleLine + 1);
    EXPECT_EQ(m_edit->tokenClassAt(nextLine), TokenClass::String)
        << "the opened quote carries into the next line";
}

// One panel in a stack over a document, as the program shows it.
class SchemePanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_stack = std::make_unique<TEditors>(nullptr, nullptr, TOptions{}, nullptr);
        m_stack->resize(600, 600);
        m_stack->show();
        const QString fileName = writeFile(m_folder.path(), u"a.xc"_qs,
                                           "{\r\n  \"a\": {\r\n    \"b\": \"{\"\r\n  }\r\n}\r\n");
        m_document = std::make_unique<FileDocument>(fileName);
        ASSERT_TRUE(m_document->load({}).ok());
        m_editor = m_stack->AddSingleEditor(0, m_document.get(), u"a.xc"_qs);
        m_stack->ShowStack();
        m_edit = m_editor->ensureEdit();
    }

    // qobject_cast gives null when the edit's lexer is not a TSchemeLexer, and the ASSERT_TRUE
    // calls catch that.
    TSchemeLexer *lexer() const { return qobject_cast<TSchemeLexer *>(m_edit->lexer()); }

    QTemporaryDir m_folder;
    std::unique_ptr<FileDocument> m_document;
    std::unique_ptr<TEditors> m_stack;
    TEditor *m_editor = nullptr;
    TXCSynEditor *m_edit = nullptr;
};

TEST_F(SchemePanelTest, SwitchingTheSchemeKeepsTextCaretAndUndo)
{
    ASSERT_TRUE(lexer());
    EXPECT_EQ(lexer()->schemeIndex(), 0);
    m_edit->setFocus();
    m_edit->setCursorPosition(2, 4);
    QTest::keyClicks(m_edit, u"x"_qs);
    const QString text = m_edit->documentText();

    TOptions options;
    options.theme = 2;
    options.syntaxScheme = 2;
    // Theme and scheme 2 restyle the control; the checks below show that the text, the caret, the
    // modified flag and the undo history are kept.
    m_editor->applyOptions(options);

    ASSERT_TRUE(lexer());
    EXPECT_EQ(lexer()->theme(), 2);
    EXPECT_EQ(lexer()->schemeIndex(), 2);
    EXPECT_EQ(m_edit->documentText(), text);
    int line = 0;
    int column = 0;
    m_edit->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 5);
    EXPECT_TRUE(m_document->isModified());
    EXPECT_TRUE(m_edit->isUndoAvailable());
    // The black Python strings are green; the control holds colours as 0xBBGGRR.
    const int stringStyle = lexer()->scheme().ruleIndex(u"Strings \"..\""_qs);
    EXPECT_EQ(send(m_edit, QsciScintilla::SCI_STYLEGETFORE, stringStyle), 0x6BC56B);
    EXPECT_EQ(send(m_edit, QsciScintilla::SCI_STYLEGETBACK, stringStyle), 0x404040);
    const long quote = long(m_edit->positionFromLineIndex(2, 10));
    EXPECT_EQ(m_edit->tokenClassAt(quote), TokenClass::String);
}

TEST_F(SchemePanelTest, FoldingFollowsItsOption)
{
    TOptions options;
    options.codeFolding = true;
    m_editor->applyOptions(options);
    EXPECT_EQ(m_edit->folding(), QsciScintilla::BoxedTreeFoldStyle);
    EXPECT_EQ(send(m_edit, QsciScintilla::SCI_STYLEGETFORE, QsciScintilla::STYLE_DEFAULT), 0xFACE87)
        << "a collapsed region is marked in light sky blue";
    send(m_edit, QsciScintilla::SCI_COLOURISE, 0, -1);
    m_edit->foldLine(1);
    EXPECT_FALSE(send(m_edit, QsciScintilla::SCI_GETLINEVISIBLE, 2));
    EXPECT_FALSE(send(m_edit, QsciScintilla::SCI_GETLINEVISIBLE, 3)) << "the closing line folds";
    EXPECT_TRUE(send(m_edit, QsciScintilla::SCI_GETLINEVISIBLE, 4));

    options.codeFolding = false;
    m_editor->applyOptions(options);
    EXPECT_EQ(m_edit->folding(), QsciScintilla::NoFoldStyle);
    for (int line = 0; line < m_edit->lines(); ++line)
        EXPECT_TRUE(send(m_edit, QsciScintilla::SCI_GETLINEVISIBLE, line)) << line;
}

} // namespace
