#include "editors/Editor.h"
#include "editors/XCSynEditor.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
const QByteArray utf16Mark("\xFF\xFE", 2);

QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

class EditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_box.resize(600, 600);
        m_editor = std::make_unique<TEditor>(nullptr, true, QStringLiteral("file.xc"), 0, nullptr,
                                             &m_box, REditorOptions{});
        m_editor->show();
        m_box.show();
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QWidget m_box;
    std::unique_ptr<TEditor> m_editor;
};

TEST_F(EditorTest, LoadFromFileDecidesTheEncodingByNameThenByMark)
{
    const QString cyrillic = QStringLiteral("Привет");
    struct Row
    {
        const char *name;
        QString fileName;
        QByteArray bytes;
        TXCEncoding defaultEncoding;
        bool autoDetect;
        TXCEncoding expected;
        QString expectedText;
    };
    const Row rows[] = {
        {"a JSON-like name fixes UTF-8 whatever the mark", QStringLiteral("battle.xc"),
         utf16Mark + utf16(QStringLiteral("{}")), xeANSI, true, xeUTF8, QString()},
        {"UTF-16 mark", QStringLiteral("readme.txt"), utf16Mark + utf16(cyrillic), xeANSI, true,
         xeUnicode, cyrillic},
        {"big-endian UTF-16 mark is ANSI", QStringLiteral("be.txt"), QByteArray("\xFE\xFF\0a", 4),
         xeUTF8, true, xeANSI, QString()},
        {"UTF-8 mark", QStringLiteral("mark.txt"), utf8Mark + cyrillic.toUtf8(), xeANSI, true,
         xeUTF8, cyrillic},
        {"no mark takes the default", QStringLiteral("plain.txt"), cyrillic.toUtf8(), xeUTF8, true,
         xeUTF8, cyrillic},
        {"empty file is ANSI", QStringLiteral("empty.txt"), QByteArray(), xeUTF8, true, xeANSI,
         QString()},
        {"detection off takes the default", QStringLiteral("off.txt"), utf16Mark + utf16(cyrillic),
         xeUTF8, false, xeUTF8, QString()},
        {"ANSI keeps a UTF-8 mark as characters", QStringLiteral("ansi.txt"), utf8Mark + "ab",
         xeANSI, false, xeANSI, QStringLiteral("\u00EF\u00BB\u00BFab")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = writeFile(m_folder.path(), row.fileName, row.bytes);
        EXPECT_TRUE(m_editor->LoadFromFile(fileName, row.defaultEncoding, row.autoDetect));
        EXPECT_EQ(m_editor->Encoding(), row.expected);
        if (!row.expectedText.isNull() || row.bytes.isEmpty()) {
            EXPECT_EQ(m_editor->text(), row.expectedText);
        }
        EXPECT_FALSE(m_editor->Modified());
        EXPECT_FALSE(m_editor->Edit()->isUndoAvailable());
    }
}

TEST_F(EditorTest, MissingFileFailsButKeepsTheDecidedEncodingAndText)
{
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("kept.txt"), "kept");
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, false));
    EXPECT_FALSE(m_editor->LoadFromFile(path(QStringLiteral("gone.xc")), xeANSI, true));
    EXPECT_EQ(m_editor->Encoding(), xeUTF8);
    EXPECT_EQ(m_editor->text(), QStringLiteral("kept"));
}

TEST_F(EditorTest, LoadAndSaveWithoutEditsKeepEveryByte)
{
    const QString cyrillic = QStringLiteral("// Привет, мир\r\n{ \"a\": 1 }\r\n\r\n");
    struct Row
    {
        const char *name;
        TXCEncoding encoding;
        QByteArray bytes;
        QByteArray expected; // empty: the same bytes
    };
    const Row rows[] = {
        {"UTF-8 with mark, CR LF, Cyrillic", xeUTF8, utf8Mark + cyrillic.toUtf8(), {}},
        {"UTF-8 with mark, LF", xeUTF8, utf8Mark + QByteArray("{\n  \"a\": 1\n}\n"), {}},
        {"UTF-8 without mark gains it", xeUTF8, cyrillic.toUtf8(), utf8Mark + cyrillic.toUtf8()},
        {"UTF-16 with mark, CR LF, Cyrillic", xeUnicode, utf16Mark + utf16(cyrillic), {}},
        {"UTF-16 without mark gains it", xeUnicode, utf16(QStringLiteral("a\nb")),
         utf16Mark + utf16(QStringLiteral("a\nb"))},
        {"ANSI, CR LF, no final break", xeANSI, QByteArray("caf\xE9\r\nline"), {}},
        {"ANSI, LF, two final breaks", xeANSI, QByteArray("x\n\n"), {}},
        {"ANSI, old Mac CR", xeANSI, QByteArray("a\rb\r"), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = writeFile(m_folder.path(), QStringLiteral("round.txt"), row.bytes);
        ASSERT_TRUE(m_editor->LoadFromFile(fileName, row.encoding, false));
        ASSERT_TRUE(m_editor->SaveToFile(fileName, false).ok());
        EXPECT_EQ(readAll(fileName), row.expected.isEmpty() ? row.bytes : row.expected);
    }
}

TEST_F(EditorTest, TypedLineBreaksUseTheFilesOwn)
{
    for (const QByteArray &lineBreak : {QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(lineBreak.size());
        const QString fileName =
            writeFile(m_folder.path(), QStringLiteral("breaks.txt"), "a" + lineBreak + "b");
        ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, false));
        m_editor->Edit()->setFocus();
        m_editor->Edit()->setCursorPosition(1, 1);
        QTest::keyClick(m_editor->Edit(), Qt::Key_Return);
        ASSERT_TRUE(m_editor->SaveToFile(fileName, false).ok());
        EXPECT_EQ(readAll(fileName), "a" + lineBreak + "b" + lineBreak);
    }
}

TEST_F(EditorTest, NulCharacterKeepsTheRestOfTheFile)
{
    const QByteArray bytes("{\"a\": 1}\0{\"b\": 2}", 18);
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("nul.xc"), bytes);
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeUTF8, true));
    EXPECT_EQ(m_editor->text().size(), 18) << "shown whole, past the NUL";
    m_editor->Edit()->setFocus();
    QTest::keyClicks(m_editor->Edit(), QStringLiteral(" "));
    ASSERT_TRUE(m_editor->SaveToFile(fileName, false).ok());
    EXPECT_EQ(readAll(fileName), utf8Mark + " " + bytes);
}

TEST_F(EditorTest, UndoingEveryChangeMakesThePanelUnmodifiedAgain)
{
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("m.xc"), "{}");
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeUTF8, true));
    m_editor->Edit()->setFocus();
    QTest::keyClicks(m_editor->Edit(), QStringLiteral("ab"));
    EXPECT_TRUE(m_editor->Modified());
    EXPECT_TRUE(m_editor->Header()->font().bold());

    m_editor->Edit()->undo();
    if (m_editor->Edit()->isUndoAvailable())
        m_editor->Edit()->undo();
    EXPECT_FALSE(m_editor->Modified());
    EXPECT_FALSE(m_editor->Header()->font().bold());

    QTest::keyClicks(m_editor->Edit(), QStringLiteral("x"));
    EXPECT_NE(m_editor->Edit()->markersAtLine(0), 0u) << "the line carries the modified mark";
    ASSERT_TRUE(m_editor->SaveToFile(fileName, false).ok());
    EXPECT_FALSE(m_editor->Modified());
    EXPECT_FALSE(m_editor->Edit()->isUndoAvailable());
    EXPECT_EQ(m_editor->Edit()->markersAtLine(0), 0u);

    QTest::keyClicks(m_editor->Edit(), QStringLiteral("c"));
    ASSERT_TRUE(m_editor->SaveToFile(path(QStringLiteral("copy.xc")), true).ok());
    EXPECT_TRUE(m_editor->Modified()) << "a copy leaves the panel modified";
}

TEST_F(EditorTest, FailedSaveLeavesTheFileWholeAndThePanelModified)
{
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("ansi.txt"), "old");
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, false));
    m_editor->Edit()->setText(QStringLiteral("Кириллица"));
    ASSERT_TRUE(m_editor->Modified());

    const Result<void> ansi = m_editor->SaveToFile(fileName, false);
    EXPECT_FALSE(ansi.ok()) << "the ANSI code page cannot hold Cyrillic here";
    EXPECT_EQ(readAll(fileName), "old");
    EXPECT_TRUE(m_editor->Modified());

    m_editor->setEncoding(xeUTF8);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder.xc")));
    const Result<void> blocked = m_editor->SaveToFile(path(QStringLiteral("folder.xc")), false);
    EXPECT_FALSE(blocked.ok());
    EXPECT_FALSE(blocked.failure().detail.isEmpty());
    EXPECT_TRUE(m_editor->Modified());

    writeFile(m_folder.path(), QStringLiteral("plain"), "x");
    EXPECT_FALSE(m_editor->SaveToFile(path(QStringLiteral("plain/sub/a.xc")), false).ok())
        << "a folder that cannot be created";
    EXPECT_TRUE(m_editor->Modified());

    const QString nested = path(QStringLiteral("new/deeper/a.xc"));
    ASSERT_TRUE(m_editor->SaveToFile(nested, false).ok()) << "missing folders are created";
    EXPECT_EQ(readAll(nested), utf8Mark + QStringLiteral("Кириллица").toUtf8());
    EXPECT_FALSE(m_editor->Modified());
}

TEST_F(EditorTest, BytesThatDidNotDecodeAreNeverWrittenOverSilently)
{
    // An ANSI (Windows-1251) file named .xc is read as UTF-8 by its name.
    const QByteArray ansi("{ \"name\": \"\xCF\xF0\xE8\xE2\xE5\xF2\" }");
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("ansi.xc"), ansi);
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, true));
    ASSERT_EQ(m_editor->Encoding(), xeUTF8);
    m_editor->Edit()->insertAt(QStringLiteral(" "), 0, 0);
    const Result<void> saved = m_editor->SaveToFile(fileName, false);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().detail, QStringLiteral("UTF-8"));
    EXPECT_EQ(readAll(fileName), ansi);
    EXPECT_TRUE(m_editor->Modified());

    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, false)) << "reloaded in its encoding";
    m_editor->Edit()->insertAt(QStringLiteral(" "), 0, 0);
    EXPECT_TRUE(m_editor->SaveToFile(fileName, false).ok());
    EXPECT_EQ(readAll(fileName), " " + ansi);
}

TEST_F(EditorTest, KeyTableHasNoKeysBeyondItsOwn)
{
    const QString fileName = writeFile(m_folder.path(), QStringLiteral("k.txt"), "abc");
    ASSERT_TRUE(m_editor->LoadFromFile(fileName, xeANSI, false));
    m_editor->Edit()->setFocus();
    m_editor->Edit()->setCursorPosition(0, 0);
    QTest::keyClick(m_editor->Edit(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m_editor->text(), QStringLiteral("abc\r\nabc")) << "Ctrl+D duplicates the line";
    QTest::keyClick(m_editor->Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor->text(), QStringLiteral("abc\r\nabc"))
        << "undo belongs to the main window's command, not to the control";
}

} // namespace
