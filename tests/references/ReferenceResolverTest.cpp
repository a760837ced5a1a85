#include "config/XCConfig.h"
#include "references/ReferenceCheck.h"
#include "references/ReferenceMessage.h"
#include "settings/Language.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using FileTexts = std::vector<std::pair<QString, QString>>;

// The files that the rows below refer to, besides the boot file of each row.
const FileTexts targets = {
    {u"b.xc"_qs, uR"({"x": {"y": 5, "z": {"w": 1}},
 "r": ${"e.xc":"t"},
 "br": ${"e.xc":"gone"},
 "o": {"$ref": {"path": "x"}, "w": 3},
 "list": [1, 2]})"_qs},
    {u"e.xc"_qs, uR"({"t": {"q": 2}})"_qs},
    {u"sub/c.xc"_qs, uR"({"k": ${"d.xc":"m"}})"_qs},
    {u"sub/d.xc"_qs, uR"({"m": "in sub"})"_qs},
    {u"bad.xc"_qs, uR"({"a": })"_qs},
};

// A set under /cfg/ of the boot file with `boot` as its text and the target files.
TReferenceFiles makeFiles(const QString &boot)
{
    TReferenceFiles files(u"/cfg/"_qs);
    files.addFile(u"/cfg/@xvm.xc"_qs, boot);
    for (const auto &[name, text] : targets)
        files.addFile(u"/cfg/"_qs + name, text);
    files.addMissingFile(u"/cfg/gone.xc"_qs);
    files.addMissingFile(u"/cfg/dir.xc"_qs, Failure{FailureCode::NotRegularFile, {}});
    return files;
}

QString shortName(const TReferenceFiles &files, int file)
{
    return file < 0 ? QString() : files.file(file).fileName.mid(5);
}

} // namespace

TEST(ResolveReference, EachFormLandsOnTheNamedKey)
{
    struct Row
    {
        const char16_t *boot;    // its member "a" holds the reference resolved
        const char16_t *file;    // where the path ends
        const char16_t *landing; // the text at the key (or the value, for a whole file)
        const char16_t *value;   // the value at the end of the chain, on one line
    };
    const Row rows[] = {
        {uR"({"a": ${"b.xc":"x.y"}})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${ 'b.xc' : 'x.y' }})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${"B.XC":"x.y"}})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${"b.xc"}})", u"b.xc", u"{\"x\"", nullptr},
        {uR"({"a": ${"b.xc":"."}})", u"b.xc", u"{\"x\"", nullptr},
        {uR"({"a": ${"l.z"}, "l": {"z": "here"}})", u"@xvm.xc", u"\"z\"", u"\"here\""},
        {uR"({"a": {"$ref": {"file": "b.xc", "path": "x.z"}}})", u"b.xc", u"\"z\"", u"{\"w\":1}"},
        {uR"({"a": {"$ref": {"path": "l"}}, "l": 7})", u"@xvm.xc", u"\"l\": 7", u"7"},
        // Through a reference inside the target, and a reference as the value at the end.
        {uR"({"a": ${"b.xc":"r.q"}})", u"e.xc", u"\"q\"", u"2"},
        {uR"({"a": ${"b.xc":"r"}})", u"b.xc", u"\"r\"", u"{\"q\":2}"},
        // Behind a "$ref" object, whose own members win.
        {uR"({"a": ${"b.xc":"o.y"}})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${"b.xc":"o.w"}})", u"b.xc", u"\"w\": 3", u"3"},
        // A reference in a file of a subfolder is relative to that folder, "./" to the boot's.
        {uR"({"a": ${"sub/c.xc":"k"}})", u"sub/c.xc", u"\"k\"", u"\"in sub\""},
        {uR"({"a": ${"./sub/c.xc":"k"}})", u"sub/c.xc", u"\"k\"", u"\"in sub\""},
        // Paths as XVM reads them: "/" separates keys as "." does, and blanks, dots and
        // slashes at either end are dropped.
        {uR"({"a": ${"b.xc":"x/y"}})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${"b.xc":"./x.y."}})", u"b.xc", u"\"y\"", u"5"},
        {uR"({"a": ${"b.xc":" x.z/w "}})", u"b.xc", u"\"w\"", u"1"},
        {uR"({"a": ${"b.xc":" ./ "}})", u"b.xc", u"{\"x\"", nullptr},
        {uR"({"a": {"$ref": {"file": "b.xc", "path": "/x/z."}}})", u"b.xc", u"\"z\"", u"{\"w\":1}"},
        // A key with inner blanks is named as written.
        {uR"({"a": ${"l.s t"}, "l": {"s t": 3}})", u"@xvm.xc", u"\"s t\"", u"3"},
    };
    for (const Row &row : rows) {
        const QString boot = QString::fromUtf16(row.boot);
        SCOPED_TRACE(boot.toStdString());
        TReferenceFiles files = makeFiles(boot);
        const TSuperObject *root = files.parsed(0);
        ASSERT_NE(root, nullptr);
        const std::optional<RReference> reference =
            referenceOf(*root->member(u"a"_qs), files.file(0).text);
        ASSERT_TRUE(reference.has_value());
        // The written extent: a substitution up to its closing brace, or the "$ref" key.
        const QString written = files.file(0).text.mid(reference->offset, reference->length);
        if (reference->form == RReference::Form::RefObject)
            EXPECT_EQ(written, u"\"$ref\""_qs);
        else
            EXPECT_TRUE(written.startsWith(u"${"_qs) && written.endsWith(u'}') &&
                        written.count(u'}') == 1)
                << qPrintable(written);
        TReferenceResolver resolver(files);
        const RReferenceResult result = resolver.resolve(0, *reference);
        ASSERT_EQ(result.status, ReferenceStatus::Resolved)
            << qPrintable(referenceStatusName(result.status));
        EXPECT_EQ(shortName(files, result.file), QString::fromUtf16(row.file));
        const qsizetype at = result.keyOffset >= 0 ? result.keyOffset : result.valueOffset;
        EXPECT_TRUE(
            files.file(result.file).text.mid(at).startsWith(QString::fromUtf16(row.landing)))
            << qPrintable(files.file(result.file).text.mid(at, 20));
        ASSERT_NE(result.value, nullptr);
        if (row.value) {
            EXPECT_EQ(result.value->toJson(0), QString::fromUtf16(row.value));
        }
    }
}

// Every failure of the references written in the boot file, with its position
// and its message as `tolvane check` writes it.
TEST(CheckReferences, FailuresAreNamed)
{
    struct Row
    {
        const char16_t *boot;
        ReferenceStatus status;
        const char16_t *message; // of the first finding in the boot file
        int line;
        int column;
    };
    const Row rows[] = {
        {uR"({"a": ${"nope.xc":"a"}})", ReferenceStatus::FileMissing,
         uR"(reference ${"nope.xc":"a"}: file nope.xc not found)", 1, 7},
        {uR"({"a": ${"gone.xc"}})", ReferenceStatus::FileMissing,
         uR"(reference ${"gone.xc"}: file gone.xc not found)", 1, 7},
        // There, but not readable: the reason, not "not found".
        {uR"({"a": ${"dir.xc":"a"}})", ReferenceStatus::FileUnreadable,
         uR"(reference ${"dir.xc":"a"}: file dir.xc cannot be read: not a regular file)", 1, 7},
        {uR"({"a": ${"bad.xc":"a"}})", ReferenceStatus::FileUnparsable,
         uR"(reference ${"bad.xc":"a"}: file bad.xc does not parse: <}> (1:7))", 1, 7},
        // A missing key at each depth, and a step onto a value without keys.
        {uR"({"a": ${"b.xc":"q"}})", ReferenceStatus::KeyNotFound,
         uR"(reference ${"b.xc":"q"}: key "q" not found in b.xc)", 1, 7},
        {u"{\n  \"a\":\n    ${\"b.xc\":\"x.q\"}}", ReferenceStatus::KeyNotFound,
         uR"(reference ${"b.xc":"x.q"}: key "q" not found in b.xc)", 3, 5},
        {uR"({"a": [0, ${"b.xc":"x.z.q"}]})", ReferenceStatus::KeyNotFound,
         uR"(reference ${"b.xc":"x.z.q"}: key "q" not found in b.xc)", 1, 11},
        {uR"({"a": ${"b.xc":"x.y.q"}})", ReferenceStatus::NotAnObject,
         uR"(reference ${"b.xc":"x.y.q"}: key "q" not found in b.xc: "x.y" has no keys)", 1, 7},
        // Array elements are not reached by a path: no real configuration writes one.
        {uR"({"a": ${"b.xc":"list.0"}})", ReferenceStatus::NotAnObject,
         uR"(reference ${"b.xc":"list.0"}: key "0" not found in b.xc: "list" has no keys)", 1, 7},
        {uR"({"a": ${"l.q"}, "l": {}})", ReferenceStatus::KeyNotFound,
         uR"(reference ${"l.q"}: key "q" not found in @xvm.xc)", 1, 7},
        {uR"({"a": {"$ref": {"file": "b.xc", "path": "nope"}}})", ReferenceStatus::KeyNotFound,
         uR"(reference $ref {"file": "b.xc", "path": "nope"}: key "nope" not found in b.xc)", 1, 8},
        // Failures further down: a missing key behind a reference is named where it is
        // missing; a reference in the target that fails itself is named too.
        {uR"({"a": ${"b.xc":"r.nope"}})", ReferenceStatus::KeyNotFound,
         uR"(reference ${"b.xc":"r.nope"}: key "nope" not found in e.xc)", 1, 7},
        {uR"({"a": ${"b.xc":"br"}})", ReferenceStatus::KeyNotFound,
         uR"(reference ${"b.xc":"br"}: key "gone" not found in e.xc (through ${"e.xc":"gone"} at b.xc:3:8))",
         1, 7},
        {uR"({"a": ${"b"}, "b": ${"a"}})", ReferenceStatus::Cycle,
         uR"(reference ${"b"}: the references run in a circle at @xvm.xc:1:7)", 1, 7},
        {uR"({"a": {"$ref": {"path": "a.x"}}})", ReferenceStatus::Cycle,
         uR"(reference $ref {"path": "a.x"}: the references run in a circle at @xvm.xc:1:8)", 1, 8},
        // Near misses fail as XVM fails them, naming the key meant: another letter case,
        // a blank inside the path, other inner blanks. Blanks at the path's ends are not one.
        {uR"({"a": ${"b.xc":"x. y"}})", ReferenceStatus::NearMiss,
         uR"(reference ${"b.xc":"x. y"}: key " y" not found in b.xc; did you mean "y"?)", 1, 7},
        {uR"({"a": ${"b.xc":"X.y"}})", ReferenceStatus::NearMiss,
         uR"(reference ${"b.xc":"X.y"}: key "X" not found in b.xc; did you mean "x"?)", 1, 7},
        {uR"({"a": ${"l.Z "}, "l": {"z": 1}})", ReferenceStatus::NearMiss,
         uR"(reference ${"l.Z "}: key "Z" not found in @xvm.xc; did you mean "z"?)", 1, 7},
        {uR"({"a": ${"l.s  t"}, "l": {"s t": 1}})", ReferenceStatus::NearMiss,
         uR"(reference ${"l.s  t"}: key "s  t" not found in @xvm.xc; did you mean "s t"?)", 1, 7},
        {uR"({"a": ${"l/st"}, "l": {"S t": 1}})", ReferenceStatus::NearMiss,
         uR"(reference ${"l/st"}: key "st" not found in @xvm.xc; did you mean "S t"?)", 1, 7},
        // A near miss behind a reference in the target is named where it is.
        {uR"({"a": ${"b.xc":"r.Q"}})", ReferenceStatus::NearMiss,
         uR"(reference ${"b.xc":"r.Q"}: key "Q" not found in e.xc; did you mean "q"?)", 1, 7},
        // A near miss stops the path: nothing after it is looked at.
        {uR"({"a": ${"b.xc":"X.q"}})", ReferenceStatus::NearMiss,
         uR"(reference ${"b.xc":"X.q"}: key "X" not found in b.xc; did you mean "x"?)", 1, 7},
        // A path through a value without keys, with "/" as separator.
        {uR"({"a": ${"b.xc":"x/y/q"}})", ReferenceStatus::NotAnObject,
         uR"(reference ${"b.xc":"x/y/q"}: key "q" not found in b.xc: "x.y" has no keys)", 1, 7},
    };
    for (const Row &row : rows) {
        const QString boot = QString::fromUtf16(row.boot);
        SCOPED_TRACE(boot.toStdString());
        TReferenceFiles files = makeFiles(boot);
        const std::vector<RReferenceFinding> findings = checkReferences(files);
        ASSERT_FALSE(findings.empty());
        const RReferenceFinding &first = findings.front();
        ASSERT_EQ(first.file, 0) << qPrintable(referenceFindingText(files, first, liEnglish));
        EXPECT_EQ(referenceStatusName(first.result.status), referenceStatusName(row.status));
        EXPECT_EQ(referenceFindingText(files, first, liEnglish), QString::fromUtf16(row.message));
        EXPECT_EQ(first.line, row.line);
        EXPECT_EQ(first.column, row.column);
    }
}

TEST(CheckReferences, TheTargetFilesThemselvesReportOnlyTheirBrokenReference)
{
    TReferenceFiles files = makeFiles(u"{}"_qs);
    const std::vector<RReferenceFinding> findings = checkReferences(files);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(shortName(files, findings[0].file), u"b.xc"_qs);
    EXPECT_EQ(findings[0].reference.path, u"gone"_qs);
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].column, 8);
}

TEST(CheckReferences, ChainsEndAtTheDepthLimit)
{
    // k0 -> k1 -> ... -> k39 -> 1: the first references have more than the limit to follow.
    QString boot = u"{"_qs;
    const int chain = 40;
    for (int i = 0; i < chain; ++i)
        boot += QStringLiteral("\"k%1\": ${\"k%2\"},\n").arg(i).arg(i + 1);
    boot += QStringLiteral("\"k%1\": 1}").arg(chain);
    TReferenceFiles files = makeFiles(boot);
    const std::vector<RReferenceFinding> findings = checkReferences(files);
    const int tooDeep = chain - MaxReferenceDepth;
    ASSERT_EQ(findings.size(), size_t(tooDeep + 1)); // and b.xc's own broken one
    for (int i = 0; i < tooDeep; ++i) {
        EXPECT_EQ(findings[size_t(i)].result.status, ReferenceStatus::TooDeep);
        EXPECT_EQ(findings[size_t(i)].line, i + 1);
    }
    EXPECT_EQ(referenceFindingText(files, findings[0], liEnglish),
              uR"(reference ${"k1"}: more than 32 references in a row)"_qs);
}

// Every reference of the default configuration leads to a value, as the game finds them.
TEST(CheckReferences, RealDefaultConfigurationHasNoBrokenReference)
{
    REQUIRE_TEST_DATA("xvm-default/@xvm.xc");
    TXCConfig config;
    ConfigLoadOptions load;
    load.read.defaultEncoding = xeUTF8;
    config.LoadConfig(testDataPath("xvm-default/@xvm.xc"), 0, true, load);
    TReferenceFiles files = TReferenceFiles::fromConfig(config);
    size_t references = 0;
    for (int i = 0; i < files.count(); ++i)
        references += referencesIn(files, i).size();
    // Hundreds of references, so that a reader that lost them would not pass unnoticed.
    EXPECT_GT(references, 400u);
    for (const RReferenceFinding &finding : checkReferences(files))
        ADD_FAILURE() << qPrintable(files.file(finding.file).shortName) << ':' << finding.line
                      << ':' << finding.column << ": "
                      << qPrintable(referenceFindingText(files, finding, liEnglish));
}
