#include "editors/Editor.h"

#include "document/FileDocument.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "settings/FailureText.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Types each character as a key press of its own, also characters no key of a test keyboard
// has.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

// One panel filling a stack, over a document of a file in a temporary folder.
class EditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_stack = std::make_unique<TEditors>(nullptr, nullptr, TOptions{}, nullptr);
        m_stack->resize(600, 600);
        m_stack->show();
    }

    // Loads the file into a document and shows it in the panel.
    TEditor *open(const QString &name, const QByteArray &bytes, TextReadOptions read = {})
    {
        const QString fileName = writeFile(m_folder.path(), name, bytes);
        m_document = std::make_unique<FileDocument>(fileName);
        EXPECT_TRUE(m_document->load(read).ok());
        m_editor = m_stack->AddSingleEditor(0, m_document.get(), name);
        m_stack->ShowStack();
        return m_editor;
    }

    QString controlText() { return m_editor->ensureEdit()->documentText(); }

    QTemporaryDir m_folder;
    std::unique_ptr<FileDocument> m_document;
    std::unique_ptr<TEditors> m_stack;
    TEditor *m_editor = nullptr;
};

TEST_F(EditorTest, TheControlAndTheDocumentStayInStep)
{
    open(u"sync.xc"_qs, "{\r\n  \"a\": 1\r\n}\r\n");
    TXCSynEditor *edit = m_editor->ensureEdit();
    edit->setFocus();
    struct Step
    {
        const char *name;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"typing Cyrillic",
         [&] {
             edit->setCursorPosition(1, 2);
             typeText(edit, u"Ж ж"_qs);
         }},
        {"a character outside the basic plane", [&] { edit->insertAt(u"\U0001F600"_qs, 2, 0); }},
        {"typing after it on the same line",
         [&] {
             edit->setCursorPosition(2, 2);
             QTest::keyClicks(edit, u"x"_qs);
         }},
        {"a line break", [&] { QTest::keyClick(edit, Qt::Key_Return); }},
        {"pasting several lines",
         [&] {
             QApplication::clipboard()->setText(u"// один\r\n// два\r\n"_qs);
             edit->paste();
         }},
        {"deleting across lines",
         [&] {
             edit->setSelection(0, 0, 3, 1);
             edit->removeSelectedText();
         }},
        {"undo", [&] { edit->undo(); }},
        {"redo", [&] { edit->redo(); }},
        {"backspace over the surrogate pair",
         [&] {
             edit->setCursorPosition(2, 2);
             QTest::keyClick(edit, Qt::Key_Backspace);
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        ASSERT_EQ(m_document->text(), controlText());
    }
    EXPECT_TRUE(m_document->isModified());
}

// The check after an edit reads the control's own UTF-8 bytes; its verdict and position, in
// UTF-16 units, must be those of the document's text, whichever side made the change.
TEST_F(EditorTest, TheCheckAfterAnEditGivesWhatTheTextGives)
{
    const QString fileName = writeFile(m_folder.path(), u"check.xc"_qs, "{\r\n  \"a\": 1\r\n}\r\n");
    m_document = std::make_unique<FileDocument>(fileName);
    m_document->setCheckKind(fkJSON);
    m_document->enableCheckOnLoad();
    ASSERT_TRUE(m_document->load({}).ok());
    m_editor = m_stack->AddSingleEditor(0, m_document.get(), u"check.xc"_qs);
    m_stack->ShowStack();
    TXCSynEditor *edit = m_editor->ensureEdit();
    struct Step
    {
        const char *name;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"a character outside the basic plane and an error after it",
         [&] { edit->insertAt(u"\"\U0001F600Ж\": x,"_qs, 1, 2); }},
        {"the error taken away", [&] { edit->undo(); }},
        {"an error typed by the document itself",
         [&] { m_document->replace(3, 0, u"\"ж\U0001F600\": ]"_qs); }},
        {"everything blank", [&] { edit->setText(u"  \r\n"_qs); }},
        {"an unclosed object", [&] { edit->setText(u"{ \"Ж\": 1"_qs); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        ASSERT_EQ(m_document->text(), controlText());
        const RValidate expected = ValidateText(m_document->text(), fkJSON);
        const RValidInfo &check = m_document->validInfo();
        ASSERT_TRUE(check.HasResult);
        EXPECT_EQ(check.Result.Kind, expected.Kind);
        EXPECT_EQ(check.Result.Failed, expected.Failed);
        EXPECT_EQ(check.Result.Line, expected.Line);
        EXPECT_EQ(check.Result.Column, expected.Column);
        EXPECT_EQ(check.Result.Offset, expected.Offset);
        EXPECT_EQ(check.Result.Str, expected.Str);
    }
}

TEST_F(EditorTest, ChangesOfTheDocumentReachTheControlAsEdits)
{
    open(u"d.xc"_qs, "{ \"date\": \"01.01.2020\",\r\n  \"Ж\": 1 }\r\n");
    TXCSynEditor *edit = m_editor->ensureEdit();
    edit->setCursorPosition(1, 5);
    m_document->replaceAll(u"{ \"date\": \"12.12.2026\",\r\n  \"Ж\": 1 }\r\n"_qs);
    EXPECT_EQ(controlText(), m_document->text());
    int line = 0;
    int column = 0;
    edit->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 1) << "the caret stays where it was";
    EXPECT_TRUE(edit->isUndoAvailable()) << "the change can be undone in the control";
    edit->undo();
    EXPECT_EQ(m_document->text(), u"{ \"date\": \"01.01.2020\",\r\n  \"Ж\": 1 }\r\n"_qs);
    EXPECT_FALSE(m_document->isModified());

    // A read replaces the whole text and starts the undo history anew.
    writeFile(m_folder.path(), u"d.xc"_qs, "[]");
    ASSERT_TRUE(m_document->load({}).ok());
    EXPECT_EQ(controlText(), u"[]"_qs);
    EXPECT_FALSE(edit->isUndoAvailable());
}

TEST_F(EditorTest, TypedLineBreaksUseTheFilesOwn)
{
    for (const QByteArray &lineBreak : {QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(lineBreak.size());
        open(u"breaks.txt"_qs, "a" + lineBreak + "b", {xeANSI, false});
        m_editor->ensureEdit()->setFocus();
        m_editor->ensureEdit()->setCursorPosition(1, 1);
        QTest::keyClick(m_editor->ensureEdit(), Qt::Key_Return);
        ASSERT_TRUE(m_document->save(m_document->fileName(), false).ok());
        EXPECT_EQ(readAll(m_document->fileName()), "a" + lineBreak + "b" + lineBreak);
        m_stack = std::make_unique<TEditors>(nullptr, nullptr, TOptions{}, nullptr);
    }
}

// A text of more than a megabyte reaches the control in pieces: none is lost or doubled at the
// joins, a character outside the basic plane across a join stays whole, and there is nothing
// to undo.
TEST_F(EditorTest, ALargeTextReachesTheControlWhole)
{
    const QString line = u"  \"ключ\": \"значение\",\r\n"_qs;
    QString text = u"{\r\n"_qs;
    while (text.size() < (1 << 20) - 2 * line.size())
        text += line;
    // the pair's first half is the last unit of the first megabyte of units
    text += QString((1 << 20) - 1 - text.size(), u' ');
    text += u"\U0001F600"_qs;
    while (text.size() < (5 << 19))
        text += line;
    text += u"}"_qs;
    open(u"large.xc"_qs, text.toUtf8());
    ASSERT_EQ(m_document->text(), text);
    EXPECT_EQ(controlText(), text);
    EXPECT_EQ(m_editor->ensureEdit()->SendScintilla(QsciScintilla::SCI_CANUNDO), 0);
}

TEST_F(EditorTest, NulCharacterKeepsTheRestOfTheFile)
{
    const QByteArray bytes("{\"a\": 1}\0{\"b\": 2}", 18);
    open(u"nul.xc"_qs, bytes);
    EXPECT_EQ(controlText().size(), 18) << "shown whole, past the NUL";
    m_editor->ensureEdit()->setFocus();
    QTest::keyClicks(m_editor->ensureEdit(), u" "_qs);
    EXPECT_EQ(m_document->text().size(), 19);
    ASSERT_TRUE(m_document->save(m_document->fileName(), false).ok());
    EXPECT_EQ(readAll(m_document->fileName()), utf8Mark + " " + bytes);
}

TEST_F(EditorTest, TheHeaderAndTheMarksFollowTheModifiedState)
{
    open(u"m.xc"_qs, "{}");
    TXCSynEditor *edit = m_editor->ensureEdit();
    edit->setFocus();
    QTest::keyClicks(edit, u"ab"_qs);
    EXPECT_TRUE(m_document->isModified());
    EXPECT_TRUE(m_editor->Header()->font().bold());

    edit->undo();
    if (edit->isUndoAvailable())
        edit->undo();
    EXPECT_FALSE(m_document->isModified());
    EXPECT_FALSE(m_editor->Header()->font().bold());

    QTest::keyClicks(edit, u"x"_qs);
    EXPECT_NE(edit->markersAtLine(0), 0u) << "the line carries the modified mark";
    ASSERT_TRUE(m_document->save(m_document->fileName(), false).ok());
    EXPECT_FALSE(m_editor->Header()->font().bold());
    EXPECT_FALSE(edit->isUndoAvailable()) << "a save starts the undo history anew";
    EXPECT_EQ(edit->markersAtLine(0), 0u);
}

TEST_F(EditorTest, HiddenChangeMarksPaintNothingInTheText)
{
    open(u"m.xc"_qs, "aaa\nbbb\nccc\n");
    TXCSynEditor *edit = m_editor->ensureEdit();
    edit->setFocus();
    edit->setCursorPosition(1, 0);
    QTest::keyClicks(edit, u"x"_qs);
    ASSERT_NE(edit->markersAtLine(1), 0u);
    // The caret line has a background of its own; the caret goes to a line not compared.
    edit->setCursorPosition(0, 0);
    // The far right of a changed line and of an unchanged one, where no text is drawn.
    const auto farRight = [edit](int line) {
        const QImage image = edit->viewport()->grab().toImage();
        const int y = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL,
                                              edit->positionFromLineIndex(line, 0))) +
                      edit->textHeight(line) / 2;
        return image.pixelColor(image.width() - 3, y);
    };
    for (const bool gutterVisible : {true, false}) {
        SCOPED_TRACE(gutterVisible ? "gutter shown, marks off" : "gutter hidden");
        TOptions options;
        options.gutterVisible = gutterVisible;
        options.gutterLineModified = false;
        m_stack->applyOptions(options);
        EXPECT_EQ(farRight(1), farRight(2));
    }
    TOptions options;
    m_stack->applyOptions(options);
    EXPECT_NE(edit->markersAtLine(1), 0u) << "the marks come back with their margin";
}

// Shown special characters mark each line end quietly: a little grey text, not a box filled
// with the colour of the line's last token.
TEST_F(EditorTest, LineEndsAreMarkedInQuietGrey)
{
    open(u"m.xc"_qs, "{ \"key\": \"value\" }\r\n{}\n");
    TXCSynEditor *edit = m_editor->ensureEdit();
    // The caret line has a background of its own; the caret stays off the lines looked at.
    edit->setCursorPosition(2, 0);
    TOptions options;
    options.specialCharacters = true;
    m_stack->applyOptions(options);
    const QImage image = edit->viewport()->grab().toImage();
    for (const int line : {0, 1}) {
        SCOPED_TRACE(line);
        const long end = long(edit->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION,
                                                  static_cast<unsigned long>(line)));
        const int left = int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, end));
        const int top = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, end));
        const int height = edit->textHeight(line);
        const QColor background = image.pixelColor(left + 80, top + height / 2);
        int inked = 0;
        int area = 0;
        for (int x = left; x < left + 30; ++x) {
            for (int y = top; y < top + height; ++y, ++area) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == background)
                    continue;
                ++inked;
                const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                   std::min({pixel.red(), pixel.green(), pixel.blue()});
                EXPECT_LE(spread, 24) << "a coloured pixel at " << x << "," << y;
            }
        }
        EXPECT_GT(inked, 0) << "no mark";
        EXPECT_LT(inked * 2, area) << "a filled box";
    }
}

TEST_F(EditorTest, TheHeaderHoldsTheDepthOfAnUnderscoreAtAnySize)
{
    open(u"@custom_texts.xc"_qs, "{}");
    for (const char *size : {"8", "10", "14", "20", "27"}) {
        SCOPED_TRACE(size);
        TOptions options;
        options.headersFont.size = QString::fromLatin1(size);
        m_stack->applyOptions(options);
        QLabel *header = m_editor->Header();
        const QFontMetrics metrics(header->font());
        ASSERT_EQ(header->font().pointSize(), QString::fromLatin1(size).toInt());
        // The text stands at the top of the label.
        const int underscoreBottom =
            metrics.ascent() + metrics.tightBoundingRect(QStringLiteral("_")).bottom();
        EXPECT_LT(underscoreBottom, header->height());
    }
}

// With free caret movement the caret goes where it is put, by the keyboard or the mouse, past
// a line's end too; the column counts the space it stands in.
TEST_F(EditorTest, FreeCaretMovementReachesPastTheLineEnd)
{
    open(u"m.xc"_qs, "ab\r\nlonger line\r\n");
    TOptions options;
    options.freeCaretMovement = true;
    m_stack->applyOptions(options);
    TXCSynEditor *edit = m_editor->ensureEdit();
    edit->setFocus();
    // Past a line's end the control counts in the width of a space of the text's font.
    const int space = int(edit->SendScintilla(QsciScintilla::SCI_TEXTWIDTH, 0UL, " "));
    // Column 8 of the first line, five places past its end.
    const int x = int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, 2L)) +
                  5 * space + space / 2;
    const int y = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, 0L)) +
                  edit->textHeight(0) / 2;
    struct RCase
    {
        const char *name;
        std::function<void()> place;
    };
    const RCase cases[] = {
        {"a click", [&] { QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(x, y)); }},
        {"the keyboard",
         [&] {
             edit->setCursorPosition(0, 2);
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(edit, Qt::Key_Right);
         }},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        edit->setCursorPosition(1, 0);
        c.place();
        const CaretFacts facts = m_editor->caretFacts();
        EXPECT_EQ(facts.line, 1);
        EXPECT_EQ(facts.column, 8);
    }
}

// A line break is one character in a file of LF breaks and two in one of CR LF breaks.
TEST_F(EditorTest, ASelectedLineBreakCountsAsTheCharactersOfTheFile)
{
    struct RCase
    {
        const char *name;
        QByteArray bytes;
        long characters;
    };
    const RCase cases[] = {
        {"LF", "ab\ncd\n", 1},
        {"CR LF", "ab\r\ncd\r\n", 2},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A stack of its own for each file.
        m_stack = std::make_unique<TEditors>(nullptr, nullptr, TOptions{}, nullptr);
        m_stack->resize(600, 600);
        m_stack->show();
        open(u"lb.xc"_qs, c.bytes);
        TXCSynEditor *edit = m_editor->ensureEdit();
        edit->setFocus();
        edit->setCursorPosition(0, 2);
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        const CaretFacts facts = m_editor->caretFacts();
        EXPECT_EQ(facts.selectedLines, 2);
        EXPECT_EQ(facts.selectedCharacters, c.characters);
        EXPECT_EQ(edit->selectedText().size(), c.characters);
    }
}

// A selection far along a long line below the view: the control scrolls down and sideways,
// and the horizontal scroll bar that then comes must not cover the selected line.
TEST_F(EditorTest, TheHorizontalScrollBarLeavesTheCaretLineInSight)
{
    QByteArray text;
    for (int line = 0; line < 80; ++line)
        text += line == 60 ? QByteArray(2900, 'y') + "MATCH" + QByteArray(100, 'y') + "\n"
                           : QByteArray("short\n");
    open(u"long.xc"_qs, text);
    TXCSynEditor *edit = m_editor->ensureEdit();
    QApplication::processEvents();
    ASSERT_FALSE(edit->horizontalScrollBar()->isVisible()) << "no long line is on screen yet";
    const long start = edit->positionFromLineIndex(60, 2900);
    edit->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(start), start + 5);
    QTRY_VERIFY(edit->horizontalScrollBar()->isVisible());
    QApplication::processEvents();
    const int top = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, start));
    EXPECT_GE(top, 0);
    EXPECT_LE(top + edit->textHeight(60), edit->viewport()->height());
}

TEST_F(EditorTest, AFileThatCouldNotBeReadShowsWhyAndTakesNoTyping)
{
    const QString fileName = m_folder.filePath(u"locked.xc"_qs);
    ASSERT_TRUE(QDir().mkdir(fileName));
    FileDocument document(fileName);
    EXPECT_FALSE(document.load({}).ok());
    m_editor = m_stack->AddSingleEditor(0, &document, u"locked.xc"_qs);
    m_stack->ShowStack();
    const auto *banner = m_editor->findChild<QLabel *>(u"lReadError0"_qs);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->text().contains(failureText(document.readFailure())));
    EXPECT_TRUE(m_editor->ensureEdit()->isReadOnly());
    m_editor->ensureEdit()->setFocus();
    QTest::keyClicks(m_editor->ensureEdit(), u"typed"_qs);
    EXPECT_TRUE(document.text().isEmpty());
    EXPECT_FALSE(document.isModified());

    // Once it can be read, it is an ordinary panel.
    ASSERT_TRUE(QDir().rmdir(fileName));
    writeFile(m_folder.path(), u"locked.xc"_qs, "{}");
    ASSERT_TRUE(document.load({}).ok());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(m_editor->ensureEdit()->isReadOnly());
    EXPECT_EQ(m_editor->ensureEdit()->documentText(), u"{}"_qs);
}

TEST_F(EditorTest, TheGutterGrowsWithTheLargestLineNumber)
{
    open(u"g.xc"_qs, "{}");
    TXCSynEditor *edit = m_editor->ensureEdit();
    const int small = edit->marginWidth(0);
    EXPECT_GT(small, 0);
    QString lines;
    for (int i = 0; i < 12000; ++i)
        lines += u"//\r\n"_qs;
    m_document->replaceAll(lines);
    const int wide = edit->marginWidth(0);
    EXPECT_GT(wide, small) << "five digits need more room than three";
    m_document->replaceAll(u"{}"_qs);
    EXPECT_EQ(edit->marginWidth(0), small);
}

TEST_F(EditorTest, KeyTableHasNoKeysBeyondItsOwn)
{
    open(u"k.txt"_qs, "abc", {xeANSI, false});
    m_editor->ensureEdit()->setFocus();
    m_editor->ensureEdit()->setCursorPosition(0, 0);
    QTest::keyClick(m_editor->ensureEdit(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m_document->text(), u"abc\r\nabc"_qs) << "Ctrl+D duplicates the line";
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_A}) {
        QTest::keyClick(m_editor->ensureEdit(), key, Qt::ControlModifier);
        EXPECT_EQ(m_document->text(), u"abc\r\nabc"_qs)
            << "Ctrl+letter belongs to the main window's commands, not to the control";
    }
    QTest::keyClick(m_editor->ensureEdit(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(m_editor->ensureEdit()->hasSelectedText()) << "Ctrl+Shift+Home does nothing";
}

} // namespace
