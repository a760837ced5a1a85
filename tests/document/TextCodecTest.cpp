/*
 * Tests the text codec. decideEncoding picks an encoding from a byte order mark, then from the
 * file name, then from the default in the options. decodeText and encodeText convert between bytes
 * and QString, reporting undecodable bytes, the line break used, and the position ANSI cannot
 * hold. readTextFile and readFileBytes read from disk and return a Result, whose failure carries a
 * code and the system's detail. The marks and utf16 and writeFile helpers come from the included
 * headers.
 */
#include "document/TextCodec.h"

#include "support/TestFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, TheMarkDecidesFirstThenTheNameThenTheDefault)
{
    // Non-ASCII letters, so that UTF-8 bytes and ANSI bytes differ.
    const QString cyrillic = QStringLiteral("Привет");
    struct Row
    {
        const char *name;
        const char *fileName;
        QByteArray bytes;
        TextReadOptions options;
        TXCEncoding expected;
    };
    // The options hold a default encoding and a switch for detection; with the switch off, as in
    // the last row, the default stands even after a mark.
    const Row rows[] = {
        {"a UTF-16 mark wins over a JSON-like name",
         "battle.xc",
         utf16Mark + utf16(u"{}"_qs),
         {xeANSI, true},
         xeUnicode},
        {"a UTF-16 mark in any file",
         "readme.txt",
         utf16Mark + utf16(cyrillic),
         {xeANSI, true},
         xeUnicode},
        {"a UTF-8 mark", "mark.txt", utf8Mark + cyrillic.toUtf8(), {xeANSI, true}, xeUTF8},
        {"big-endian UTF-16 is not ours and reads as ANSI",
         "be.xc",
         QByteArray("\xFE\xFF\0a", 4),
         {xeUTF8, true},
         xeANSI},
        {"a JSON-like name without mark is UTF-8",
         "plain.xc",
         cyrillic.toUtf8(),
         {xeANSI, true},
         xeUTF8},
        {"an empty JSON-like file is UTF-8", "empty.xc", {}, {xeANSI, true}, xeUTF8},
        {"an empty other file is ANSI", "empty.txt", {}, {xeUTF8, true}, xeANSI},
        {"no mark takes the default", "plain.txt", cyrillic.toUtf8(), {xeUnicode, true}, xeUnicode},
        {"without detection the default holds",
         "off.xc",
         utf16Mark + utf16(cyrillic),
         {xeUTF8, false},
         xeUTF8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decideEncoding(row.bytes, QString::fromLatin1(row.fileName), row.options),
                  row.expected);
    }
}

TEST(TextCodec, EncodeThenDecodeGivesTheTextBack)
{
    // CR LF breaks, Cyrillic letters, and a character outside the basic plane that takes a
    // surrogate pair.
    const QString text = QStringLiteral("// Привет\r\n{ \"a\": \"\U0001F600\" }\r\n");
    for (TXCEncoding encoding : {xeUTF8, xeUnicode}) {
        SCOPED_TRACE(int(encoding));
        const Result<QByteArray> bytes = encodeText(text, encoding);
        ASSERT_TRUE(bytes.ok());
        const DecodedText decoded = decodeText(bytes.value(), encoding);
        EXPECT_EQ(decoded.text, text);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_FALSE(decoded.undecodable);
        EXPECT_EQ(decoded.lineBreak, u"\r\n"_qs);
    }
    // In ANSI the byte E9 decodes to U+00E9 here and encodes back to the same byte.
    const DecodedText ansi = decodeText(QByteArray("caf\xE9\nx"), xeANSI);
    EXPECT_EQ(ansi.text, u"caf\u00E9\nx"_qs);
    EXPECT_EQ(ansi.lineBreak, u"\n"_qs);
    ASSERT_TRUE(encodeText(ansi.text, xeANSI).ok());
    EXPECT_EQ(encodeText(ansi.text, xeANSI).value(), QByteArray("caf\xE9\nx"));
}

TEST(TextCodec, BytesThatDoNotDecodeAreNamedEvenAtTheVeryEnd)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
        TXCEncoding encoding;
        bool undecodable;
    };
    // Bytes cut off at the very end must be flagged too, not quietly dropped as an unfinished
    // character.
    const Row rows[] = {
        {"UTF-8 cut off inside its last character", QByteArray("{\"a\": \"\xE2\x82"), xeUTF8, true},
        {"UTF-8 with an invalid byte inside", QByteArray("a\xFFz"), xeUTF8, true},
        {"UTF-16 with an odd last byte", utf16Mark + utf16(u"ab"_qs) + 'c', xeUnicode, true},
        {"a whole UTF-8 character at the end", QByteArray("\xE2\x82\xAC"), xeUTF8, false},
        {"a second mark is text, not an error", utf8Mark + utf8Mark + "a", xeUTF8, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DecodedText decoded = decodeText(row.bytes, row.encoding);
        EXPECT_EQ(decoded.undecodable, row.undecodable);
        if (row.undecodable) {
            EXPECT_TRUE(decoded.text.contains(QChar::ReplacementCharacter))
                << "the bytes show, so that they are not lost unseen";
        }
    }
    EXPECT_EQ(decodeText(utf8Mark + utf8Mark + "a", xeUTF8).text, u"\uFEFFa"_qs);
}

TEST(TextCodec, AnsiRefusesWhatItCannotHoldAndNamesWhere)
{
    // U+4E2D sits at UTF-16 index 2, after "ab", and ANSI cannot hold it.
    const Result<QByteArray> bytes = encodeText(u"ab\u4E2Dc"_qs, xeANSI);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.failure().code, FailureCode::AnsiCannotHold);
    EXPECT_EQ(bytes.failure().position, 2);
}

TEST(TextCodec, ReadingAFileGivesItsTextOrTheSystemsReason)
{
    QTemporaryDir folder;
    const QString saved =
        writeFile(folder.path(), u"unicode.xc"_qs, utf16Mark + utf16(u"{ \"Ж\": 1 }\r\n"_qs));
    const Result<DecodedText> read = readTextFile(saved, {});
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().encoding, xeUnicode);
    EXPECT_EQ(read.value().text, u"{ \"Ж\": 1 }\r\n"_qs);

    // Reading a folder fails with NotRegularFile.
    const Result<DecodedText> folderRead = readTextFile(folder.path(), {});
    ASSERT_FALSE(folderRead.ok());
    EXPECT_EQ(folderRead.failure().code, FailureCode::NotRegularFile);
    // A missing file fails with SystemReason and carries the system's message as detail.
    const Result<DecodedText> goneRead = readTextFile(folder.filePath(u"gone.xc"_qs), {});
    ASSERT_FALSE(goneRead.ok());
    EXPECT_EQ(goneRead.failure().code, FailureCode::SystemReason);
    EXPECT_FALSE(goneRead.failure().detail.isEmpty());
}

// A file is read in one read when it is as long as it said; the bytes must still all arrive,
// whatever the length, and a file that tells no length (as those of /proc do, handing out a
// page per read) must still be read to its end.
TEST(TextCodec, EveryByteIsReadWhateverTheLength)
{
    QTemporaryDir folder;
    // Lengths just around 4096 and 65536, and one ending past several 64 KiB blocks.
    for (const qsizetype length : {qsizetype(1), qsizetype(4095), qsizetype(4096), qsizetype(65537),
                                   qsizetype(3 * 65536 + 5)}) {
        SCOPED_TRACE(length);
        QByteArray bytes(length, 'a');
        // Every seventh byte is a digit, so a block read twice or out of place would not match.
        for (qsizetype i = 0; i < length; i += 7)
            bytes[i] = char('0' + i % 10);
        const QString name = writeFile(folder.path(), u"sized.bin"_qs, bytes);
        const Result<QByteArray> read = readFileBytes(name);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value(), bytes);
    }
#ifdef Q_OS_LINUX
    // Several reads long, with a size of 0 on record; the mapping of the vDSO comes near its
    // end.
    const Result<QByteArray> maps = readFileBytes(u"/proc/self/smaps"_qs);
    ASSERT_TRUE(maps.ok());
    EXPECT_TRUE(maps.value().contains("[vdso]"));
#endif
}

// Readers that look only at the bytes get a UTF-8 file undecoded: the bytes after the file's
// own mark, no text. Other encodings are decoded as always.
TEST(TextCodec, UndecodedUtf8KeepsTheBytesAfterTheMarkAndNoText)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QByteArray utf8; // what utf8() gives; null for a decoded file
        QString text;
    };
    const Case cases[] = {
        {"marked.xc", "\xEF\xBB\xBF{\"\xD0\x96\": 1}", "{\"\xD0\x96\": 1}", {}},
        {"twice.xc", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "\xEF\xBB\xBF{}", {}},
        {"by-name.xc", "{\"a\": 1}", "{\"a\": 1}", {}},
        {"unicode.xc", utf16Mark + utf16(u"{}"_qs), {}, u"{}"_qs},
        {"plain.txt", "abc", {}, u"abc"_qs},
    };
    // With decodeUtf8 off, UTF-8 files keep their bytes after the first mark and give a null text,
    // while other encodings decode to text and give a null utf8().
    TextReadOptions options;
    options.decodeUtf8 = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = writeFile(folder.path(), QString::fromLatin1(c.name), c.bytes);
        const Result<DecodedText> read = readTextFile(name, options);
        ASSERT_TRUE(read.ok());
        // Null is checked separately, because Qt compares a null array as equal to an empty one.
        EXPECT_EQ(read.value().utf8().isNull(), c.utf8.isNull());
        EXPECT_EQ(read.value().utf8().toByteArray(), c.utf8);
        EXPECT_EQ(read.value().text, c.text);
        EXPECT_EQ(read.value().text.isNull(), c.text.isNull());
    }
}

} // namespace
