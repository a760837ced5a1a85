#include "base/FileKind.h"
#include "config/ConfigReferences.h"
#include "support/TestFolders.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

// The plain forms of the two scans, which search the rest of the text again for every comment
// and marker: too slow for crafted text, but obviously right, so they serve as the measure that
// the resumable searches must match on every real file.
qsizetype plainFind(QStringView text, QStringView marker, qsizetype from)
{
    return text.indexOf(marker, from);
}

std::vector<std::pair<qsizetype, qsizetype>> plainCommentSpans(QStringView text)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    qsizetype a = plainFind(text, u"/*", 0) + 1;
    qsizetype b = plainFind(text, u"//", 0) + 1;
    while (a > 0 || b > 0) {
        qsizetype start;
        qsizetype end;
        if (a > 0 && (b == 0 || a < b)) {
            start = a;
            const qsizetype closing = plainFind(text, u"*/", a + 1);
            end = closing >= 0 ? closing + 2 : text.size();
        } else {
            start = b;
            const qsizetype closing = plainFind(text, u"\n", b + 1);
            end = closing >= 0 ? closing + 1 : text.size();
        }
        spans.emplace_back(start, end);
        // Both markers are searched again from end, the 0-based index just past the comment, so
        // markers inside it are skipped; a marker already at 0 stays gone.
        if (a > 0)
            a = plainFind(text, u"/*", end) + 1;
        if (b > 0)
            b = plainFind(text, u"//", end) + 1;
    }
    return spans;
}

// Takes the text by value because removeComments changes it in place.
QStringList plainReferences(QString text)
{
    QStringList references;
    removeComments(text);
    qsizetype start = 0;
    qsizetype a = plainFind(text, u"${", start);
    qsizetype b = plainFind(text, u"$ref", start);
    while (a >= 0 || b >= 0) {
        QStringView name;
        // For ${, the name runs from the first quote to the next quote, but only while the text up
        // to the next } holds no {; with no } at all the body is empty and nothing is taken.
        if (a >= 0 && (b < 0 || a < b)) {
            const qsizetype quote = text.indexOf(u'"', a + 2);
            if (quote < 0)
                break;
            start = quote + 1;
            const qsizetype close = text.indexOf(u'}', start);
            const QStringView body =
                close < 0 ? QStringView() : QStringView(text).mid(start, close - start);
            if (!body.contains(u'{')) {
                const qsizetype nameEnd = body.indexOf(u'"');
                const QStringView candidate = nameEnd < 0 ? QStringView() : body.left(nameEnd);
                const QStringView extension = fileExtension(candidate);
                // A name without a colon counts only if its one dot opens an .xc, .json or .ptc
                // extension: a.xc qualifies, a.b.xc does not, since its first dot is not the
                // extension's.
                const bool onePart =
                    extension.size() > 1 &&
                    candidate.indexOf(u'.') == candidate.size() - extension.size() &&
                    (extension.compare(u".xc", Qt::CaseInsensitive) == 0 ||
                     extension.compare(u".json", Qt::CaseInsensitive) == 0 ||
                     extension.compare(u".ptc", Qt::CaseInsensitive) == 0);
                if (body.contains(u':') || onePart)
                    name = candidate;
            }
        } else {
            // For $ref, the name is the quoted value after "file", taken only when "path" also
            // follows it inside the same braces.
            const qsizetype brace = text.indexOf(u'{', b + 4);
            if (brace < 0)
                break;
            start = brace + 1;
            const qsizetype close = text.indexOf(u'}', start);
            const QStringView body =
                close < 0 ? QStringView() : QStringView(text).mid(start, close - start);
            const qsizetype file = body.indexOf(u"\"file\"");
            const qsizetype path = body.indexOf(u"\"path\"");
            if (file >= 0 && path > file) {
                const qsizetype open = body.indexOf(u'"', file + 6);
                const qsizetype end = open < 0 ? -1 : body.indexOf(u'"', open + 1);
                if (end >= 0)
                    name = body.mid(open + 1, end - open - 1);
            }
        }
        if (!name.isEmpty())
            references.append(name.toString().replace(u'\\', u'/'));
        // Only a marker that now lies before start, in text already consumed, is searched again;
        // one further on is kept for the next turn.
        if (a >= 0 && a < start)
            a = plainFind(text, u"${", start);
        if (b >= 0 && b < start)
            b = plainFind(text, u"$ref", start);
    }
    return references;
}

TEST(ReferenceScan, RealFilesGiveThePlainScansResults)
{
    REQUIRE_TEST_DATA(u"xvm-default"_qs);
    QDirIterator files(testDataPath(u"xvm-default"_qs), QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        const QString fileName = files.next();
        SCOPED_TRACE(fileName.toStdString());
        const QByteArray bytes = readAll(fileName);
        const QString text = QString::fromUtf8(bytes);
        ASSERT_FALSE(text.isEmpty());
        ++seen;

        std::vector<std::pair<qsizetype, qsizetype>> spans;
        const TCommentPosition comments(text);
        for (const RPosition &span : comments.positions())
            spans.emplace_back(span.StartPos, span.EndPos);
        EXPECT_EQ(spans, plainCommentSpans(text));
        EXPECT_EQ(GetFileReferences(text), plainReferences(text));
        EXPECT_EQ(GetFileReferences(QByteArrayView(bytes)), plainReferences(text));
    }
    // Guards against an empty data folder passing with nothing compared.
    EXPECT_GT(seen, 0);
}

} // namespace
