/*
 * Tests the navigation helpers over a set of reference files: finding the reference written at an
 * offset, naming the key path at an offset, writing a path back as a reference, resolving a path
 * typed by hand and listing every reference that leads to a key. The helpers build each set under
 * /cfg/ with @xvm.xc added first, so that file is index 0, the file the tests pass as the starting
 * one. Several tests check a round trip through three calls: keyPathAt gives the segments at an
 * offset, keyPathReference writes them as text, and resolveTypedPath must land on the same file
 * and key offset. Most tests rebuild the files for each row, so no row sees what another changed.
 */
#include "references/ReferenceNavigation.h"

#include "config/XCConfig.h"
#include "references/ReferenceMessage.h"
#include "settings/Language.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A text with "|" where the offset under test is: the text without it, and the offset.
std::pair<QString, qsizetype> withCaret(const char16_t *marked)
{
    // The first "|" marks the caret and is removed, so the returned offset is the index of the
    // character that followed it; for {"|a": 1} the text is {"a": 1} and the offset is 2, the "a".
    QString text = QString::fromUtf16(marked);
    const qsizetype at = text.indexOf(u'|');
    text.remove(at, 1);
    return {text, at};
}

// One file alone in a set under /cfg/.
TReferenceFiles oneFile(const QString &text)
{
    // The only file is added as the boot file @xvm.xc, so it is index 0, the index the tests pass.
    TReferenceFiles files(u"/cfg/"_qs);
    files.addFile(u"/cfg/@xvm.xc"_qs, text);
    return files;
}

// A configuration whose references lead to b.xc's "x" and "x.y" in every way there is.
TReferenceFiles configuration()
{
    TReferenceFiles files(u"/cfg/"_qs);
    files.addFile(u"/cfg/@xvm.xc"_qs, uR"({"a": ${"b.xc":"x.y"},
 "b": {"$ref": {"file": "b.xc", "path": "x.y"}},
 "c": ${"b.xc":"x"},
 "d": ${"f.xc":"r.y"},
 "l": {"z": 1}})"_qs);
    // "w" refers to "x.y" in its own file, a reference that has no file part.
    files.addFile(u"/cfg/b.xc"_qs, uR"({"x": {"y": 5, "w": ${"x.y"}}})"_qs);
    files.addFile(u"/cfg/f.xc"_qs, uR"({"r": ${"b.xc":"x"}})"_qs);
    // "X.y" differs from "x.y" only in letter case, so it is a near miss, which ReferencesTo lists
    // under "x" and not under "x.y".
    files.addFile(u"/cfg/e.xc"_qs, uR"({"t": ${"b.xc":"X.y"}})"_qs);
    // From sub/c.xc, "d.xc" finds sub/d.xc because it is in that folder, and "../b.xc" climbs back
    // to the boot folder.
    files.addFile(u"/cfg/sub/c.xc"_qs, uR"({"k": ${"d.xc":"m"},
 "j": ${"../b.xc":"x.y"}})"_qs);
    files.addFile(u"/cfg/sub/d.xc"_qs, uR"({"m": "in sub"})"_qs);
    // A second b.xc in the subfolder lets the rows tell which folder a bare "b.xc" picks when it
    // starts from sub/c.xc.
    files.addFile(u"/cfg/sub/b.xc"_qs, uR"({"only": "in sub"})"_qs);
    return files;
}

QString relative(const TReferenceFiles &files, int file)
{
    // mid(5) drops the five characters of "/cfg/", giving names like "sub/c.xc"; a negative index
    // gives an empty string, so a result with no file compares as empty.
    return file < 0 ? QString() : files.file(file).fileName.mid(5);
}

int fileIndex(const TReferenceFiles &files, const char16_t *name)
{
    // The name is taken relative to /cfg/, so "sub/c.xc" looks up /cfg/sub/c.xc.
    return files.indexOf(u"/cfg/"_qs + QString::fromUtf16(name));
}

} // namespace

// A caret counts when it is anywhere from the "$" of a substitution through the character just
// past its closing brace. It does not count on the blank before it or in a key. For a "$ref"
// object only the "$ref" key counts, not the strings inside it.
TEST(ReferenceAt, FindsTheReferenceWrittenAtTheOffset)
{
    struct Row
    {
        const char16_t *text;
        const char16_t *written; // the reference's written extent, or null for none
    };
    const Row rows[] = {
        {uR"({"a": |${"b.xc":"x.y"}})", uR"(${"b.xc":"x.y"})"},
        {uR"({"a": ${"b.xc":"x|.y"}})", uR"(${"b.xc":"x.y"})"},
        {uR"({"a": ${"b.xc":"x.y"}|})", uR"(${"b.xc":"x.y"})"},
        {uR"({"a":| ${"b.xc":"x.y"}})", nullptr},
        {uR"({"|a": ${"b.xc":"x.y"}})", nullptr},
        {uR"({"a": ${"l"}, "b": ${"|m"}, "l": 1, "m": 2})", uR"(${"m"})"},
        {uR"({"a": [1, ${"l|"}], "l": 1})", uR"(${"l"})"},
        {uR"({"a": {"$r|ef": {"path": "l"}}, "l": 1})", uR"("$ref")"},
        {uR"({"a": {"$ref": {"path": "|l"}}, "l": 1})", nullptr},
        // A file that does not parse has no references to stand on.
        {uR"({"a": |${"l"}, )", nullptr},
    };
    for (const Row &row : rows) {
        const auto [text, offset] = withCaret(row.text);
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        TReferenceFiles files = oneFile(text);
        const std::optional<RReference> found = referenceAt(files, 0, offset);
        if (!row.written) {
            // The streamed message is built only when the expectation fails, so found is
            // dereferenced only when it does hold a value, and it then shows the extent found by
            // mistake.
            EXPECT_FALSE(found.has_value()) << qPrintable(text.mid(found->offset, found->length));
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(text.mid(found->offset, found->length), QString::fromUtf16(row.written));
    }
}

// A member covers its key, its value and the caret just past the value's last character. One blank
// later it belongs to the enclosing object, so at top level the path is empty. Blanks inside an
// object's braces belong to the member that holds that object.
TEST(KeyPathAt, NamesTheInnermostMemberHoldingTheOffset)
{
    struct Row
    {
        const char16_t *text;
        const char16_t *path; // joined by dots; null when the file does not parse
    };
    const Row rows[] = {
        {uR"({"|a": 1})", u"a"},
        {uR"({"a": |1})", u"a"},
        {uR"({"a": 1|, "b": 2})", u"a"},
        {uR"({"a": 1,| "b": 2})", u""},
        {uR"({"a": 1, |"b": 2})", u"b"},
        {uR"(|{"a": 1})", u""},
        {uR"({"a": 1|})", u"a"},
        {uR"({"a": 1 |})", u""},
        {uR"({"a": {"b": {"c": |1}}})", u"a.b.c"},
        {uR"({"a": {"b": {"|c": 1}}})", u"a.b.c"},
        {uR"({"a": {"|b": {"c": 1}}})", u"a.b"},
        {uR"({"a": |{"b": {"c": 1}}})", u"a"},
        {uR"({"a": {"b": 1  |}, "c": 2})", u"a"},
        {uR"({"a": {"b": 1}, "c": |2})", u"c"},
        {u"{\r\n  \"a\": {\r\n    \"b\": 1\r\n  }|\r\n}", u"a"},
        {u"{\r\n  \"a\": {\r\n    \"b\": 1\r\n |  }\r\n}", u"a"},
        // Paths do not go into arrays: an element belongs to the member holding the array.
        {uR"({"a": [1, |2]})", u"a"},
        {uR"({"a": [1, {"b": |2}]})", u"a"},
        // A reference's parts are not keys.
        {uR"({"a": ${"x.|y"}, "x": {"y": 1}})", u"a"},
        {uR"({"o": {"$ref": {"path": "|x"}}, "x": 1})", u"o.$ref.path"},
        // A key with a dot cannot be named by a path.
        {uR"({"a.b": {"c": |1}})", u""},
        {uR"({"x": {"a.b": |1}})", u"x"},
        // Comments and blanks between members belong to none, in whatever the values hold.
        {u"{\"a\": 1, // n|ote\n \"b\": 2}", u""},
        {u"{\"a\": {\"b\": 1} /* } | */, \"c\": 2}", u""},
        {u"{\"a\": {\"b\": \"}\", // }\n \"c\": |1}}", u"a.c"},
        {u"{\"a\": {\"b\": '}', \"c\": ${\"x}\"}, \"d\": |1}, \"x}\": 0}", u"a.d"},
        {u"{\"a\": {\"b\": 1}\n  // c|\n}", u""},
        {u"{a: {b: tr|ue}}", u"a.b"},
        {u"{a: {b: true  |}}", u"a"},
        {uR"({"a": |)", nullptr},
    };
    for (const Row &row : rows) {
        const auto [text, offset] = withCaret(row.text);
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        TReferenceFiles files = oneFile(text);
        const std::optional<RKeyPath> path = keyPathAt(files, 0, offset);
        if (!row.path) {
            EXPECT_FALSE(path.has_value());
            continue;
        }
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->segments.join(u'.'), QString::fromUtf16(row.path));
        // An empty path has no key, so keyOffset is -1.
        if (path->segments.isEmpty()) {
            EXPECT_EQ(path->keyOffset, -1);
        } else {
            const QString &key = path->segments.last();
            // keyOffset may point at an opening quote or, for an unquoted key such as {a: ...}, at
            // the key's first letter, so the quote is skipped only when it is there.
            const qsizetype quote = text[path->keyOffset] == u'"' ? 1 : 0;
            EXPECT_EQ(text.mid(path->keyOffset + quote, key.size()), key);
        }
    }
}

// The file is written relative to the boot folder even for a subfolder file, and an empty segment
// list gives the form that names only the file.
TEST(KeyPathReference, WritesTheFileFromTheBootFolder)
{
    struct Row
    {
        const char16_t *file;
        QStringList segments;
        const char16_t *reference;
    };
    const Row rows[] = {
        {u"b.xc", {u"x"_qs, u"y"_qs}, uR"(${"b.xc":"x.y"})"},
        {u"sub/c.xc", {u"k"_qs}, uR"(${"sub/c.xc":"k"})"},
        {u"b.xc", {}, uR"(${"b.xc"})"},
    };
    // Rows only read the files, so one const set serves them all.
    const TReferenceFiles files = configuration();
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.reference).toStdString());
        EXPECT_EQ(keyPathReference(files, fileIndex(files, row.file), row.segments),
                  QString::fromUtf16(row.reference));
    }
}

// What "Copy path" writes leads back to the member it was copied at, from any file.
TEST(KeyPathReference, LeadsBackToTheMemberItNames)
{
    TReferenceFiles files = configuration();
    // Resolving from the subfolder file as well checks that the written file name does not pick
    // /cfg/sub/b.xc in place of /cfg/b.xc.
    const int sub = fileIndex(files, u"sub/c.xc");
    for (int file = 0; file < files.count(); ++file) {
        const QString &text = files.file(file).text;
        // Every offset of every file is tried; each must give a path, which holds because every
        // file of configuration() parses.
        for (qsizetype offset = 0; offset < text.size(); ++offset) {
            const std::optional<RKeyPath> path = keyPathAt(files, file, offset);
            ASSERT_TRUE(path.has_value());
            if (path->segments.isEmpty())
                continue;
            const QString copied = keyPathReference(files, file, path->segments);
            SCOPED_TRACE(copied.toStdString());
            // A copied path must lead to the same key whether it starts from the boot file or from
            // sub/c.xc.
            for (const int from : {0, sub}) {
                const std::optional<RReferenceResult> result =
                    resolveTypedPath(files, from, copied);
                ASSERT_TRUE(result.has_value());
                // "$ref" objects and "${...}" values lead on; the others end where copied.
                if (referenceOf(*files.parsed(file)->find(path->segments.join(u'.')), text))
                    continue;
                ASSERT_TRUE(result->found());
                EXPECT_EQ(result->file, file);
                EXPECT_EQ(result->keyOffset, path->keyOffset);
            }
        }
    }
}

// A typed path may be a bare path within the starting file, file:path with or without quotes and
// blanks, or a full substitution. A file alone, or one with an empty path, lands on the start of
// its value, the "{" before "x". References met along the path are followed, but a reference at
// the final key is not, so "f.xc:r.w" lands on b.xc's "w".
TEST(ResolveTypedPath, AcceptsTheFormsAUserTypes)
{
    struct Row
    {
        const char16_t *from;
        const char16_t *typed;
        const char16_t *file;    // where it lands
        const char16_t *landing; // the text there
    };
    const Row rows[] = {
        {u"@xvm.xc", u"l.z", u"@xvm.xc", u"\"z\""},
        {u"@xvm.xc", u"  l.z ", u"@xvm.xc", u"\"z\""},
        {u"@xvm.xc", u"b.xc:x.y", u"b.xc", u"\"y\""},
        {u"@xvm.xc", u"b.xc : x.y", u"b.xc", u"\"y\""},
        {u"@xvm.xc", uR"("b.xc":"x.y")", u"b.xc", u"\"y\""},
        {u"@xvm.xc", uR"(${"b.xc":"x.y"})", u"b.xc", u"\"y\""},
        {u"@xvm.xc", uR"(${ 'b.xc' : 'x.y' })", u"b.xc", u"\"y\""},
        {u"@xvm.xc", u"b.xc", u"b.xc", u"{\"x\""},
        {u"@xvm.xc", u"b.xc:", u"b.xc", u"{\"x\""},
        {u"@xvm.xc", u"sub\\c.xc:k", u"sub/c.xc", u"\"k\""},
        // Through a reference on the way.
        {u"@xvm.xc", u"c.y", u"b.xc", u"\"y\""},
        {u"@xvm.xc", u"f.xc:r.w", u"b.xc", u"\"w\""},
        // From a subfolder: the boot folder's file first, then the subfolder's.
        {u"sub/c.xc", u"b.xc:x.y", u"b.xc", u"\"y\""},
        {u"sub/c.xc", u"d.xc:m", u"sub/d.xc", u"\"m\""},
        {u"sub/c.xc", u"./sub/b.xc:only", u"sub/b.xc", u"\"only\""},
        {u"sub/c.xc", u"k", u"sub/c.xc", u"\"k\""},
        // Separators as a reference's path takes them.
        {u"@xvm.xc", u"b.xc:x/y", u"b.xc", u"\"y\""},
        {u"@xvm.xc", u"b.xc:.x.y.", u"b.xc", u"\"y\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.typed).toStdString());
        TReferenceFiles files = configuration();
        const std::optional<RReferenceResult> result =
            resolveTypedPath(files, fileIndex(files, row.from), QString::fromUtf16(row.typed));
        ASSERT_TRUE(result.has_value());
        // On failure, the message gives the reason in the same words a reference check uses.
        ASSERT_TRUE(result->found()) << qPrintable(referenceProblemText(files, *result, liEnglish));
        EXPECT_EQ(relative(files, result->file), QString::fromUtf16(row.file));
        // landingOffset gives where the result lands in the text; only a prefix of the row's
        // landing text is compared.
        EXPECT_TRUE(files.file(result->file)
                        .text.mid(landingOffset(*result))
                        .startsWith(QString::fromUtf16(row.landing)))
            << qPrintable(files.file(result->file).text.mid(landingOffset(*result), 12));
    }
}

// A null message marks text that is not a path: an unclosed substitution, two colons, or blanks
// alone. For those, status and segment are not read. segment is the index of the failing key and
// -1 when the file itself fails; "c.q" fails at index 1 in b.xc, because "c" leads there first.
TEST(ResolveTypedPath, NamesWhereAPathFails)
{
    struct Row
    {
        const char16_t *typed;
        ReferenceStatus status;
        int segment;
        const char16_t *message; // null: the text is no path at all
    };
    const Row rows[] = {
        {u"b.xc:x.q", ReferenceStatus::KeyNotFound, 1, uR"(key "q" not found in b.xc)"},
        {u"q", ReferenceStatus::KeyNotFound, 0, uR"(key "q" not found in @xvm.xc)"},
        {u"l.z.q", ReferenceStatus::NotAnObject, 2,
         uR"(key "q" not found in @xvm.xc: "l.z" has no keys)"},
        {u"c.q", ReferenceStatus::KeyNotFound, 1, uR"(key "q" not found in b.xc)"},
        {u"nope.xc:a", ReferenceStatus::FileMissing, -1, uR"(file nope.xc not found)"},
        // Another letter case does not find the key, as it would not for a reference.
        {u"b.xc:X.y", ReferenceStatus::NearMiss, 0,
         uR"(key "X" not found in b.xc; did you mean "x"?)"},
        {uR"(${"b.xc")", ReferenceStatus::Resolved, -1, nullptr},
        {u"b.xc:x:y", ReferenceStatus::Resolved, -1, nullptr},
        {u"   ", ReferenceStatus::Resolved, -1, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.typed).toStdString());
        TReferenceFiles files = configuration();
        const std::optional<RReferenceResult> result =
            resolveTypedPath(files, 0, QString::fromUtf16(row.typed));
        if (!row.message) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, row.status);
        EXPECT_EQ(result->segment, row.segment);
        EXPECT_EQ(referenceProblemText(files, *result, liEnglish), QString::fromUtf16(row.message));
    }
}

// The found places follow the order the files were added and then their order within each file.
// Column and line start at 1, and the line text loses its leading blank. A reference is listed
// when its chain ends at the key, as "d" does through f.xc, but not when it only passes through:
// "d" is not listed for "x".
TEST(ReferencesTo, ListsEveryReferenceThatLeadsToTheKey)
{
    struct Row
    {
        const char16_t *file;
        const char16_t *path;
        std::vector<const char16_t *> places; // file:line:column the line's text
    };
    const Row rows[] = {
        {u"b.xc",
         u"x.y",
         {uR"(@xvm.xc:1:7 {"a": ${"b.xc":"x.y"},)",
          uR"(@xvm.xc:2:8 "b": {"$ref": {"file": "b.xc", "path": "x.y"}},)",
          uR"(@xvm.xc:4:7 "d": ${"f.xc":"r.y"},)", uR"(b.xc:1:21 {"x": {"y": 5, "w": ${"x.y"}}})",
          uR"(sub/c.xc:2:7 "j": ${"../b.xc":"x.y"}})"}},
        // A near miss fails at the key it nearly names, and is listed there, marked.
        {u"b.xc",
         u"x",
         {uR"(@xvm.xc:3:7 "c": ${"b.xc":"x"},)", uR"(f.xc:1:7 {"r": ${"b.xc":"x"}})",
          uR"(e.xc:1:7 {"t": ${"b.xc":"X.y"}} (near miss))"}},
        {u"sub/d.xc", u"m", {uR"(sub/c.xc:1:7 {"k": ${"d.xc":"m"},)"}},
        {u"@xvm.xc", u"l.z", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.path).toStdString());
        TReferenceFiles files = configuration();
        const int file = fileIndex(files, row.file);
        const std::optional<RReferenceResult> key =
            resolveTypedPath(files, file, QString::fromUtf16(row.path));
        ASSERT_TRUE(key.has_value() && key->found());
        QStringList places;
        for (const RReferenceRow &found : referencesTo(files, file, key->keyOffset)) {
            places << QStringLiteral("%1:%2:%3 %4")
                              .arg(relative(files, found.file))
                              .arg(found.line)
                              .arg(found.column)
                              .arg(found.lineText) +
                          (found.nearMiss ? u" (near miss)"_qs : QString());
            // The written extent is either the "$ref" key with its quotes, six characters, or a
            // substitution starting with "${".
            EXPECT_TRUE(files.file(found.file)
                            .text.mid(found.offset, found.length)
                            .startsWith(found.length == 6 ? u"\"$ref\""_qs : u"${"_qs));
        }
        QStringList expected;
        for (const char16_t *place : row.places)
            expected << QString::fromUtf16(place);
        EXPECT_EQ(places, expected);
    }
}

namespace {

// Calls `visit(file, keyOffset)` for every member of an object and its inner objects, as far
// as paths reach: not into arrays, nor into the parts of a "${...}".
template <typename Visit> void eachMember(const TSuperObject &object, const Visit &visit)
{
    // Members without a key position are skipped, and so are keys holding a dot, since no path can
    // name them.
    for (qsizetype i = 0; i < object.count(); ++i) {
        if (object.keyOffset(i) < 0 || object.keys()[i].contains(u'.'))
            continue;
        visit(object.keyOffset(i));
        const TSuperObject &value = object.at(i);
        // A member whose value is a reference is still visited, but its parts are not walked as
        // members.
        if (value.isObject() && !value.isReference())
            eachMember(value, visit);
    }
}

} // namespace

// Every key of the default configuration, copied as a path from its key, leads back to it.
TEST(KeyPathReference, LeadsBackToEveryKeyOfTheRealDefaultConfiguration)
{
    REQUIRE_TEST_DATA("xvm-default/@xvm.xc");
    TXCConfig config;
    ConfigLoadOptions load;
    // The default configuration is read as UTF-8.
    load.read.defaultEncoding = xeUTF8;
    config.LoadConfig(testDataPath("xvm-default/@xvm.xc"), 0, true, load);
    TReferenceFiles files = TReferenceFiles::fromConfig(config);
    // More than one file is needed, so that paths crossing into included files are tested too.
    ASSERT_GT(files.count(), 1);
    int keys = 0;
    for (int file = 0; file < files.count(); ++file) {
        const TSuperObject *root = files.parsed(file);
        if (!root)
            continue;
        eachMember(*root, [&](qsizetype keyOffset) {
            ++keys;
            const std::optional<RKeyPath> path = keyPathAt(files, file, keyOffset);
            ASSERT_TRUE(path.has_value());
            const QString copied = keyPathReference(files, file, path->segments);
            SCOPED_TRACE(copied.toStdString());
            // keyPathAt at a key's own offset must report that same offset, so the final
            // comparison checks the resolver rather than the path reader.
            ASSERT_EQ(path->keyOffset, keyOffset);
            // Every path starts from the boot file here, unlike the test above, which also starts
            // from a subfolder file.
            const std::optional<RReferenceResult> result = resolveTypedPath(files, 0, copied);
            ASSERT_TRUE(result.has_value());
            // Only a full resolution passes; on failure the message gives the reason.
            ASSERT_EQ(result->status, ReferenceStatus::Resolved)
                << qPrintable(referenceProblemText(files, *result, liEnglish));
            EXPECT_EQ(result->file, file);
            EXPECT_EQ(result->keyOffset, keyOffset);
        });
    }
    // Thousands of keys, so that a reader that lost the key positions would not pass unnoticed.
    EXPECT_GT(keys, 1000);
}
