/*
 * Tests TEditorMarks, the indicators that a TXCSynEditor draws on its Scintilla control: the
 * bracket pair at the caret, repeats of the selected word, user styles that match text, and a
 * colour band under colour codes. The fixture shows a TEditors stack, opens one file as an editor,
 * and reads indicators back through SendScintilla in byte positions. byteOf converts the UTF-16
 * offsets of the QString, so Cyrillic text maps to the right bytes. Marks appear when the control
 * paints, so markedOnScreen polls for them. The pixel tests grab the viewport, and TPaintRecorder
 * collects what a real paint covers.
 */
#include "editors/EditorMarks.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sci = QsciScintillaBase;
using TIndicators = std::vector<long>;

// Adds up the regions a widget paints.
class TPaintRecorder : public QObject
{
public:
    TPaintRecorder(QWidget *widget, QRegion &painted) : m_painted(painted)
    {
        // painted belongs to the caller and must outlive this recorder.
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent *>(event)->region();
        // The event is only watched, never consumed, so the paint still happens.
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion &m_painted;
};

// One panel filling a stack, with every recognition switch on.
class EditorMarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_stack = std::make_unique<TEditors>(nullptr, nullptr, m_options, nullptr);
        m_stack->resize(600, 400);
        m_stack->show();
    }

    TXCSynEditor *open(const QString &text)
    {
        const QString fileName = writeFile(m_folder.path(), u"m.xc"_qs, text.toUtf8());
        m_document = std::make_unique<FileDocument>(fileName);
        // EXPECT, because an ASSERT cannot return from a function that returns a value.
        EXPECT_TRUE(m_document->load({}).ok());
        m_editor = m_stack->AddSingleEditor(0, m_document.get(), u"m.xc"_qs);
        m_stack->ShowStack();
        m_edit = m_editor->ensureEdit();
        // Marks come from painting, so the control must be exposed on screen first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_edit));
        return m_edit;
    }

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0)
    {
        return long(m_edit->SendScintilla(message, wParam, lParam));
    }

    // Byte positions of the control that carry the indicator.
    TIndicators marked(int indicator)
    {
        TIndicators positions;
        const long length = send(Sci::SCI_GETLENGTH);
        // Asks about each byte position in turn; for a value of 0 the position is left out.
        for (long at = 0; at < length; ++at) {
            if (send(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), at))
                positions.push_back(at);
        }
        return positions;
    }

    // The marks as the control makes them by itself when it paints.
    TIndicators markedOnScreen(int indicator, const TIndicators &expected)
    {
        // The wait's result is dropped: on a timeout the caller sees the difference when it
        // compares what this returns with the expected positions.
        static_cast<void>(QTest::qWaitFor([&] { return marked(indicator) == expected; }, 2000));
        return marked(indicator);
    }

    // The byte position of a UTF-16 position of the text.
    long byteOf(qsizetype unit) { return send(Sci::SCI_POSITIONRELATIVECODEUNITS, 0, long(unit)); }

    TOptions m_options;
    QTemporaryDir m_folder;
    std::unique_ptr<FileDocument> m_document;
    std::unique_ptr<TEditors> m_stack;
    TEditor *m_editor = nullptr;
    TXCSynEditor *m_edit = nullptr;
};

TEST_F(EditorMarksTest, BracketPairFollowsTheCaretAndGoesWhenSwitchedOff)
{
    const QString text = u"{\r\n  \"имя\": [1, (2)]\r\n}\r\n"_qs;
    open(text);
    struct RCase
    {
        const char *name;
        qsizetype caret; // UTF-16 position
        std::vector<qsizetype> expected;
    };
    const qsizetype square = text.indexOf(u'[');
    const qsizetype round = text.indexOf(u'(');
    // The "]" closes "[1, (2)]" at square + 7, so a caret at square + 8 sits just after it and
    // pairs it with "[".
    const RCase cases[] = {
        {"after { at a line end", 1, {0, text.lastIndexOf(u'}')}},
        {"before } at a line start", text.lastIndexOf(u'}'), {0, text.lastIndexOf(u'}')}},
        {"between ( and 2 after Cyrillic", round + 1, {round, round + 2}},
        {"after ] the character before wins", square + 8, {square, square + 7}},
        {"no bracket near", 4, {}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        send(Sci::SCI_GOTOPOS, static_cast<unsigned long>(byteOf(c.caret)));
        TIndicators expected;
        for (const qsizetype unit : c.expected)
            expected.push_back(byteOf(unit));
        EXPECT_EQ(markedOnScreen(TEditorMarks::BracketsIndicator, expected), expected);
        // The text indicator is set together with the screen one, so it needs no wait of its own.
        EXPECT_EQ(marked(TEditorMarks::BracketsTextIndicator), expected);
    }

    send(Sci::SCI_GOTOPOS, 1);
    const TIndicators pair = {0, byteOf(text.lastIndexOf(u'}'))};
    ASSERT_EQ(markedOnScreen(TEditorMarks::BracketsIndicator, pair), pair);
    // Only the bracket switch changes; every other option stays as it was.
    TOptions off = m_options;
    off.pairedBrackets = false;
    m_editor->applyOptions(off);
    // The change waits for the next paint of the control, which comes by itself.
    EXPECT_TRUE(markedOnScreen(TEditorMarks::BracketsIndicator, {}).empty());
}

// The colouring tells which brackets stand in strings; here the styles are set by hand.
TEST_F(EditorMarksTest, BracketsInStringsDoNotPair)
{
    const QString text = u"{ \"}\" }"_qs;
    open(text);
    // Style 0 is code and style 1 a string.
    m_edit->setStyleClasses({TokenClass::Code, TokenClass::String});
    send(Sci::SCI_STARTSTYLING, 0);
    // Bytes 0–1 "{ " as code, 2–4 the quoted "}" as a string, 5–6 " }" as code; the string's brace
    // is skipped, so the caret after "{" pairs with byte 6.
    send(Sci::SCI_SETSTYLING, 2, 0);
    send(Sci::SCI_SETSTYLING, 3, 1);
    send(Sci::SCI_SETSTYLING, 2, 0);
    send(Sci::SCI_GOTOPOS, 1);
    EXPECT_EQ(markedOnScreen(TEditorMarks::BracketsIndicator, {0, 6}), (TIndicators{0, 6}));
}

TEST_F(EditorMarksTest, JumpReachesAPartnerBeyondTheMarkingLimit)
{
    QString text = u"{\r\n"_qs;
    // 3000 lines of 20 two-byte letters put the closing brace far beyond the range that is marked.
    for (int line = 0; line < 3000; ++line)
        text += QString(20, u'ж') + u"\r\n"_qs;
    text += u"}"_qs;
    open(text);
    send(Sci::SCI_GOTOPOS, 1);
    // Marks at once, with no paint to wait for.
    m_edit->marks()->refresh();
    EXPECT_TRUE(marked(TEditorMarks::BracketsIndicator).empty())
        << "the partner lies beyond the limit of marking";
    ASSERT_TRUE(m_edit->marks()->goToPairedBracket());
    // The jump lands on the last byte, the closing brace.
    EXPECT_EQ(send(Sci::SCI_GETCURRENTPOS), send(Sci::SCI_GETLENGTH) - 1);
    EXPECT_GT(send(Sci::SCI_GETFIRSTVISIBLELINE), 0) << "the caret is scrolled into view";
}

TEST_F(EditorMarksTest, RepeatedWordsAreMarkedOnTheLinesOnScreenOnly)
{
    // "ab" is selected: the test expects it at 0, inside "cabd" at 4, and as "AB" on the second
    // line, but not on the last line, far off screen.
    QString text = u"ab cabd\r\nЖ AB\r\n"_qs;
    for (int line = 0; line < 300; ++line)
        text += u"filler\r\n"_qs;
    text += u"ab\r\n"_qs;
    open(text);
    m_edit->setSelection(0, 0, 0, 2);
    const qsizetype second = text.indexOf(u"AB"_qs);
    TIndicators expected;
    for (const qsizetype start : {qsizetype(0), qsizetype(4), second})
        for (const qsizetype unit : {start, start + 1})
            expected.push_back(byteOf(unit));
    EXPECT_EQ(markedOnScreen(TEditorMarks::RepeatedWordsIndicator, expected), expected);
    EXPECT_EQ(marked(TEditorMarks::RepeatedWordsTextIndicator), expected);

    // A key with a space marks nothing.
    m_edit->setSelection(0, 0, 0, 4);
    EXPECT_TRUE(markedOnScreen(TEditorMarks::RepeatedWordsIndicator, {}).empty());
}

TEST_F(EditorMarksTest, LaterStylesPaintOverEarlierOnes)
{
    open(u"abc x\r\nтекст ТЕКСТ\r\n"_qs);
    TEditorMarks *marks = m_edit->marks();
    // Style 1 takes bytes 1–2 from style 0, so style 0 keeps only byte 0.
    marks->setStyle(0, u"abc"_qs);
    marks->setStyle(1, u"bc"_qs);
    marks->setStyle(2, u"Текст"_qs);
    EXPECT_EQ(markedOnScreen(TEditorMarks::StyleIndicator, {0}), (TIndicators{0}));
    EXPECT_EQ(marked(TEditorMarks::StyleIndicator + 1), (TIndicators{1, 2}));
    TIndicators cyrillic;
    // "Текст" matches both "текст" (units 7–11) and "ТЕКСТ" (units 13–17), after the 7 units of
    // "abc x" and its break.
    for (long at = byteOf(7); at < byteOf(12); ++at)
        cyrillic.push_back(at);
    for (long at = byteOf(13); at < byteOf(18); ++at)
        cyrillic.push_back(at);
    EXPECT_EQ(marked(TEditorMarks::StyleIndicator + 2), cyrillic);

    marks->removeAllStyles();
    EXPECT_EQ(marks->styleCount(), 0);
    EXPECT_TRUE(markedOnScreen(TEditorMarks::StyleIndicator, {}).empty());
}

// The band is drawn across the boundary under the six digits, in the colour they denote.
TEST_F(EditorMarksTest, ColorBandUnderTheDigits)
{
    open(u"\"цвет\": \"$0000FF\",\r\n\"x\": 1\r\n"_qs);
    // Unit 10 is the first digit, after the "$" at unit 9; x lies inside the third digit.
    const long firstDigit = byteOf(10);
    const int x = int(send(Sci::SCI_POINTXFROMPOSITION, 0, byteOf(12))) + 1;
    const int boundary =
        int(send(Sci::SCI_POINTYFROMPOSITION, 0, firstDigit)) + int(send(Sci::SCI_TEXTHEIGHT, 0));
    const int prefixX = int(send(Sci::SCI_POINTXFROMPOSITION, 0, byteOf(9)));
    const auto pixel = [&](int px, int py) {
        return m_edit->viewport()->grab().toImage().pixelColor(px, py);
    };
    for (const int y : {boundary - 2, boundary - 1, boundary, boundary + 1}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pixel(x, y), QColor(Qt::red));
    }
    EXPECT_NE(pixel(x, boundary - 3), QColor(Qt::red));
    EXPECT_NE(pixel(x, boundary + 2), QColor(Qt::red));
    EXPECT_NE(pixel(prefixX + 1, boundary), QColor(Qt::red)) << "the prefix has no band";

    m_edit->marks()->setColorBars(false);
    EXPECT_NE(pixel(x, boundary), QColor(Qt::red));
}

// A code inside a folded block is not on screen, and neither is its band.
TEST_F(EditorMarksTest, FoldedCodesHaveNoBand)
{
    // Folding is switched on before the file is opened.
    m_options.codeFolding = true;
    m_stack->applyOptions(m_options);
    open(u"{\r\n  \"a\": {\r\n    \"c\": \"0xFF0000\"\r\n  },\r\n  \"z\": 1\r\n}\r\n"_qs);
    const auto anyRed = [this] {
        const QImage image = m_edit->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    return true;
        return false;
    };
    // Styles the whole text, so the code is recognized and its band drawn before folding.
    send(Sci::SCI_COLOURISE, 0, -1);
    ASSERT_TRUE(anyRed());
    send(Sci::SCI_FOLDLINE, 1, Sci::SC_FOLDACTION_CONTRACT);
    ASSERT_FALSE(send(Sci::SCI_GETLINEVISIBLE, 2)) << "the block did not fold";
    EXPECT_FALSE(anyRed());
}

// The band of a line reaches into the line below, which the control does not repaint when only
// the line above changes; a grab would paint everything anew, so the repainted parts are
// looked at instead.
TEST_F(EditorMarksTest, ChangedCodeRepaintsItsWholeBand)
{
    open(u"\"c\": \"0xFF0000\",\r\n\"x\": 1\r\n"_qs);
    // The band spans half its width above the boundary and half below, reaching into the next
    // line.
    const int half = m_edit->marks()->ColorBarsWidth() / 2;
    const int boundary =
        int(send(Sci::SCI_POINTYFROMPOSITION, 0, 0)) + int(send(Sci::SCI_TEXTHEIGHT, 0));
    const int x = int(send(Sci::SCI_POINTXFROMPOSITION, 0, byteOf(9))) + 1;
    // Pending paints are drained first, so only paints caused by the change are recorded.
    QApplication::processEvents();
    QRegion painted;
    TPaintRecorder recorder(m_edit->viewport(), painted);
    // "FF" of the red digits becomes "00".
    send(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(byteOf(8)), byteOf(10));
    m_edit->SendScintilla(Sci::SCI_REPLACETARGET, 2UL, "00");
    QTRY_VERIFY(!painted.isEmpty());
    for (int y = boundary - half; y < boundary + half; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(painted.contains(QPoint(x, y)));
    }
}

} // namespace
