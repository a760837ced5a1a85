/*
 * Walks every .xc file below the xvm-default test data and drops a leading UTF-8 byte-order mark.
 * For the whole file and for its first half, in both notations, it compares the check of the bytes
 * in place with the check of the decoded text, field by field. The test fails if it found no file
 * at all.
 */
#include "document/TextCodec.h"
#include "support/TestFolders.h"
#include "json/JsonReader.h"

#include <QDirIterator>

#include <gtest/gtest.h>

// Every real file, whole and cut off in its middle (often inside a Cyrillic character), gives
// the same result when its bytes are checked in place as when its decoded text is checked.
TEST(ValidateJSON, RealFilesGiveTheSameResultAsBytes)
{
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default"));
    QDirIterator files(testDataPath(QStringLiteral("xvm-default")), {QStringLiteral("*.xc")},
                       QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString name = files.next();
        const Result<QByteArray> bytes = readFileBytes(name);
        ASSERT_TRUE(bytes) << name.toStdString();
        const QByteArray whole =
            bytes.value().startsWith("\xEF\xBB\xBF") ? bytes.value().sliced(3) : bytes.value();
        // The half is cut by byte count and rounds down, so a one-byte file yields an empty half,
        // which is checked too.
        for (const QByteArray &text : {whole, whole.first(whole.size() / 2)}) {
            const QString decoded = decodeText(text, xeUTF8).text;
            for (const bool canonical : {true, false}) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " size " << text.size()
                                                << (canonical ? " canonical" : " extended"));
                const RSOError fromBytes = ValidateJSON(QByteArrayView(text), canonical);
                const RSOError fromText = ValidateJSON(decoded, canonical);
                EXPECT_EQ(fromBytes.Failed, fromText.Failed);
                EXPECT_EQ(fromBytes.Offset, fromText.Offset);
                EXPECT_EQ(fromBytes.Line, fromText.Line);
                EXPECT_EQ(fromBytes.Column, fromText.Column);
                EXPECT_EQ(fromBytes.Str, fromText.Str);
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no .xc file in the test data";
}
