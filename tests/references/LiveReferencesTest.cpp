/*
 * Tests the live reference check over a small set of configuration files. It covers which files
 * recheck visits after an edit, which ones findingsChanged names, the findings and counts that
 * result, files over the tree limit, and finding the reference under a text offset. Helpers build
 * a TReferenceFiles under /cfg/ from name and text pairs and render each finding as "file:line:col
 * message" in English, so that lists compare as text. After edits, the live findings are also
 * compared with freshFindings, a full checkReferences run on a copy of the same texts, which the
 * incremental check must always agree with.
 */
#include "references/LiveReferences.h"
#include "references/ReferenceMessage.h"
#include "settings/Language.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace {

struct FileText
{
    const char16_t *name; // under /cfg/
    const char16_t *text; // nullptr: the file is missing
};

// Files are added in the order given, and tests address them by that position, so setText(1, ...)
// edits the second entry.
TReferenceFiles makeFiles(const std::vector<FileText> &texts)
{
    TReferenceFiles files(u"/cfg/"_qs);
    for (const FileText &f : texts) {
        const QString name = u"/cfg/"_qs + QString::fromUtf16(f.name);
        // A null text adds the name as a missing file, so references into it can report that the
        // file is not found.
        if (f.text)
            files.addFile(name, QString::fromUtf16(f.text));
        else
            files.addMissingFile(name);
    }
    return files;
}

QString nameOf(const TReferenceFiles &files, int file)
{
    // mid(5) drops "/cfg/", which is five characters, so names read as they are written in the
    // expected rows.
    return files.file(file).fileName.mid(5);
}

QStringList namesOf(const TReferenceFiles &files, const std::vector<int> &indexes)
{
    QStringList names;
    for (const int i : indexes)
        names << nameOf(files, i);
    return names;
}

// Each finding as "file:line:col message".
QStringList describe(TReferenceFiles &files, const std::vector<RReferenceFinding> &findings)
{
    QStringList lines;
    for (const RReferenceFinding &f : findings)
        lines << QStringLiteral("%1:%2:%3 %4")
                     .arg(nameOf(files, f.file))
                     .arg(f.line)
                     .arg(f.column)
                     .arg(referenceFindingText(files, f, liEnglish));
    return lines;
}

// Gathers the findings of each file in file order into one list, so it can be compared line by
// line with freshFindings.
QStringList liveFindings(TLiveReferences &live)
{
    std::vector<RReferenceFinding> all;
    for (int i = 0; i < live.files().count(); ++i)
        all.insert(all.end(), live.findings(i).begin(), live.findings(i).end());
    return describe(live.files(), all);
}

// The same files checked from nothing: what the live check must agree with after any change.
QStringList freshFindings(TLiveReferences &live)
{
    // The copy keeps the boot folder, and below it keeps missing files missing, so a
    // file-not-found finding is reproduced as well.
    TReferenceFiles fresh(live.files().bootFolder());
    for (int i = 0; i < live.files().count(); ++i) {
        const TReferenceFiles::File &f = live.files().file(i);
        if (f.missing)
            fresh.addMissingFile(f.fileName);
        else
            fresh.addFile(f.fileName, f.text);
    }
    return describe(fresh, checkReferences(fresh));
}

// Lists compared as text, so that a failure shows them.
std::string joined(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

// In the direct layout t.xc has x.z but not x.y, so this is the finding the boot file starts with.
const char16_t *const brokenBootFinding =
    uR"(@xvm.xc:1:7 reference ${"t.xc":"x.y"}: key "y" not found in t.xc)";

} // namespace

// One edit in one file of a small configuration: which files are checked again, which report
// that their findings changed, and what is found then. After every edit the live findings are
// also those of a check from nothing.
TEST(LiveReferences, AnEditReChecksTheFilesThatLeadIntoIt)
{
    // before and after are the findings around the edit, and rechecked is what recheck returns.
    struct Row
    {
        const char *name;
        std::vector<FileText> files;
        FileText edit; // the file and its new text
        QStringList before;
        QStringList rechecked;
        QStringList changed; // by the signal
        QStringList after;
    };
    const std::vector<FileText> direct = {
        {u"@xvm.xc", uR"({"a": ${"t.xc":"x.y"}})"},
        {u"t.xc", uR"({"x": {"z": 1}})"},
        {u"u.xc", uR"({"q": 1})"},
    };
    // @xvm.xc reaches t.xc only through m.xc.
    const std::vector<FileText> chain = {
        {u"@xvm.xc", uR"({"a": ${"m.xc":"p.y"}})"},
        {u"m.xc", uR"({"p": ${"t.xc":"x"}})"},
        {u"t.xc", uR"({"x": {"y": 1}})"},
        {u"u.xc", uR"({"q": 1})"},
    };
    // Only files whose findings change are signalled. When t.xc stops parsing, both @xvm.xc and
    // m.xc report it. When y disappears, only @xvm.xc is signalled, because m.xc takes x as a
    // whole and x still exists. When x itself disappears, both report it, and the @xvm.xc finding
    // names the step it went through in m.xc.
    const Row rows[] = {
        {"a fix in the target clears the finding in the referring file",
         direct,
         {u"t.xc", uR"({"x": {"y": 1}})"},
         {QString::fromUtf16(brokenBootFinding)},
         {u"@xvm.xc"_qs, u"t.xc"_qs},
         {u"@xvm.xc"_qs},
         {}},
        {"a fix in the referring file itself",
         direct,
         {u"@xvm.xc", uR"({"a": ${"t.xc":"x.z"}})"},
         {QString::fromUtf16(brokenBootFinding)},
         {u"@xvm.xc"_qs},
         {u"@xvm.xc"_qs},
         {}},
        {"a change in an unrelated file re-checks nothing else",
         direct,
         {u"u.xc", uR"({"q": 2, "r": ${"gone"}})"},
         {QString::fromUtf16(brokenBootFinding)},
         {u"u.xc"_qs},
         {u"u.xc"_qs},
         {QString::fromUtf16(brokenBootFinding),
          uR"(u.xc:1:15 reference ${"gone"}: key "gone" not found in u.xc)"_qs}},
        {"a target that stops parsing",
         chain,
         {u"t.xc", uR"({"x": ]})"},
         {},
         {u"@xvm.xc"_qs, u"m.xc"_qs, u"t.xc"_qs},
         {u"@xvm.xc"_qs, u"m.xc"_qs},
         {uR"(@xvm.xc:1:7 reference ${"m.xc":"p.y"}: file t.xc does not parse: <]> (1:7) (through ${"t.xc":"x"} at m.xc:1:7))"_qs,
          uR"(m.xc:1:7 reference ${"t.xc":"x"}: file t.xc does not parse: <]> (1:7))"_qs}},
        {"breaking a key at the end of a chain through a middle file",
         chain,
         {u"t.xc", uR"({"x": {"w": 1}})"},
         {},
         {u"@xvm.xc"_qs, u"m.xc"_qs, u"t.xc"_qs},
         {u"@xvm.xc"_qs},
         {uR"(@xvm.xc:1:7 reference ${"m.xc":"p.y"}: key "y" not found in t.xc)"_qs}},
        {"a value taken through a middle file goes with its key in the last file",
         {{u"@xvm.xc", uR"({"a": ${"m.xc":"p"}})"},
          {u"m.xc", uR"({"p": ${"t.xc":"x"}})"},
          {u"t.xc", uR"({"x": 1})"}},
         {u"t.xc", uR"({"w": 1})"},
         {},
         {u"@xvm.xc"_qs, u"m.xc"_qs, u"t.xc"_qs},
         {u"@xvm.xc"_qs, u"m.xc"_qs},
         {uR"(@xvm.xc:1:7 reference ${"m.xc":"p"}: key "x" not found in t.xc (through ${"t.xc":"x"} at m.xc:1:7))"_qs,
          uR"(m.xc:1:7 reference ${"t.xc":"x"}: key "x" not found in t.xc)"_qs}},
        {"a near miss comes and is named",
         chain,
         {u"t.xc", uR"({"x": {" Y": 1}})"},
         {},
         {u"@xvm.xc"_qs, u"m.xc"_qs, u"t.xc"_qs},
         {u"@xvm.xc"_qs},
         {uR"(@xvm.xc:1:7 reference ${"m.xc":"p.y"}: key "y" not found in t.xc; did you mean " Y"?)"_qs}},
        {"a missing file that comes to exist",
         {{u"@xvm.xc", uR"({"a": ${"n.xc":"k"}})"}, {u"n.xc", nullptr}},
         {u"n.xc", uR"({"k": 0})"},
         {uR"(@xvm.xc:1:7 reference ${"n.xc":"k"}: file n.xc not found)"_qs},
         {u"@xvm.xc"_qs, u"n.xc"_qs},
         {u"@xvm.xc"_qs},
         {}},
        {"lines added above move the findings of the edited file",
         {{u"@xvm.xc", uR"({"a": ${"b"}})"}},
         {u"@xvm.xc", u"\n\n{\"a\": ${\"b\"}}"},
         {uR"(@xvm.xc:1:7 reference ${"b"}: key "b" not found in @xvm.xc)"_qs},
         {u"@xvm.xc"_qs},
         {u"@xvm.xc"_qs},
         {uR"(@xvm.xc:3:7 reference ${"b"}: key "b" not found in @xvm.xc)"_qs}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TLiveReferences live(makeFiles(row.files));
        EXPECT_EQ(joined(liveFindings(live)), joined(row.before));
        QStringList changed;
        // The context object ends the connection when it is destroyed at the end of each row.
        QObject context;
        // Connected only after construction, so changed collects just what the edit and its
        // recheck report.
        QObject::connect(&live, &TLiveReferences::findingsChanged, &context,
                         [&](const QList<int> &files) {
                             for (const int i : files)
                                 changed << nameOf(live.files(), i);
                         });
        // indexOf gives -1 when the file is not in the list, which the ASSERT stops before it can
        // be passed to setText.
        const int edited = live.files().indexOf(u"/cfg/"_qs + QString::fromUtf16(row.edit.name));
        ASSERT_GE(edited, 0);
        // setText only marks work. pending turns true and nothing is checked again until recheck,
        // which returns the files it visited and clears pending.
        live.setText(edited, QString::fromUtf16(row.edit.text));
        EXPECT_TRUE(live.pending());
        EXPECT_EQ(joined(namesOf(live.files(), live.recheck())), joined(row.rechecked));
        EXPECT_FALSE(live.pending());
        EXPECT_EQ(joined(changed), joined(row.changed));
        EXPECT_EQ(joined(liveFindings(live)), joined(row.after));
        EXPECT_EQ(joined(liveFindings(live)), joined(freshFindings(live)));
    }
}

// X misses x only by letter case, so it is a near miss and also counts as broken; q is simply
// missing. That gives broken 2 and near miss 1, and once t.xc gains q and y, only X stays broken.
TEST(LiveReferences, CountsBrokenReferencesAndTheNearMissesAmongThem)
{
    TLiveReferences live(makeFiles({
        {u"@xvm.xc", uR"({"a": ${"t.xc":"x"}, "b": ${"t.xc":"X"}, "c": ${"t.xc":"q"}})"},
        {u"t.xc", uR"({"x": 1})"},
    }));
    EXPECT_EQ(live.brokenCount(), 2);
    EXPECT_EQ(live.nearMissCount(), 1);
    live.setText(1, uR"({"x": 1, "q": 2, "y": 3})"_qs);
    live.recheck();
    EXPECT_EQ(live.brokenCount(), 1);
    EXPECT_EQ(live.nearMissCount(), 1);
    // Two edits before one re-check: both count.
    live.setText(0, uR"({"a": ${"t.xc":"z"}})"_qs);
    live.setText(1, uR"({"y": 3})"_qs);
    EXPECT_EQ(namesOf(live.files(), live.recheck()), QStringList({u"@xvm.xc"_qs, u"t.xc"_qs}));
    EXPECT_EQ(live.brokenCount(), 1);
    EXPECT_EQ(live.nearMissCount(), 0);
    EXPECT_EQ(joined(liveFindings(live)), joined(freshFindings(live)));
}

// A file over the tree limit is never parsed, so a hostile file cannot make the check keep a
// tree many times its size; references into it are named as such and counted as neither broken
// nor near misses, and one within the limit again resolves as usual.
TEST(LiveReferences, FilesOverTheTreeLimitAreNotFollowed)
{
    TReferenceFiles files = makeFiles({
        {u"@xvm.xc", uR"({"a": ${"big.xc":"x"}, "b": ${"t.xc":"q"}})"},
        {u"big.xc", uR"({"x": 1, "pad": "................................"})"},
        {u"t.xc", uR"({"x": 1})"},
    });
    // big.xc's text is 51 characters, as the message below reports, so it is over this limit,
    // while t.xc is under it.
    files.setTreeLimit(48);
    TLiveReferences live(std::move(files));
    // parseTried stays false, so the size check prevents any parse attempt at all.
    EXPECT_FALSE(live.files().file(1).parseTried);
    EXPECT_EQ(live.files().parsed(1), nullptr);
    ASSERT_EQ(live.findings(0).size(), 2U);
    EXPECT_EQ(live.findings(0)[0].result.status, ReferenceStatus::FileTooLarge);
    EXPECT_EQ(
        describe(live.files(), {live.findings(0)[0]}),
        QStringList(
            uR"(@xvm.xc:1:7 reference ${"big.xc":"x"}: file big.xc is too large (51 characters) to follow references into)"_qs));
    EXPECT_EQ(live.brokenCount(), 1); // the missing key "q" only
    EXPECT_EQ(live.nearMissCount(), 0);

    // Shrinking big.xc under the limit lets it be parsed. Its x exists, so only the q finding
    // remains and it is now the first finding.
    live.setText(1, uR"({"x": 1})"_qs);
    live.recheck();
    ASSERT_EQ(live.findings(0).size(), 1U);
    EXPECT_EQ(live.findings(0)[0].result.status, ReferenceStatus::KeyNotFound);
}

// The reference under a position: from its first character up to and with its last.
TEST(LiveReferences, FindsTheReferenceWrittenAtAnOffset)
{
    const char16_t *boot = uR"({"a": ${"t.xc":"x"}, "b": 1, "c": {"$ref": {"path": "b"}}})";
    const QString text = QString::fromUtf16(boot);
    TLiveReferences live(makeFiles({{u"@xvm.xc", boot}, {u"t.xc", uR"({"x": 1})"}}));
    struct Row
    {
        qsizetype offset;
        const char16_t *path; // of the reference found; nullptr for none
    };
    // A ${...} reference covers the offsets from first through firstEnd inclusive.
    const qsizetype first = text.indexOf(u"${");
    const qsizetype firstEnd = text.indexOf(u'}', first);
    // A $ref reference is found from the opening quote of "$ref" through ref + 5, its closing
    // quote; at ref + 6, the colon, nothing is found.
    const qsizetype ref = text.indexOf(u"\"$ref\"");
    const Row rows[] = {
        {0, nullptr},     {first - 1, nullptr},    {first, u"x"},
        {firstEnd, u"x"}, {firstEnd + 1, nullptr}, {ref, u"b"},
        {ref + 5, u"b"},  {ref + 6, nullptr},      {text.size(), nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.offset);
        // Offset text.size() is past the last character, so no reference is found there.
        const std::optional<RReference> found = live.referenceAt(0, row.offset);
        if (!row.path) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->path, QString::fromUtf16(row.path));
    }
}
