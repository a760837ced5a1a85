/*
 * Tests GameLoader, which reads an @xvm.xc boot file from a source, follows ${"file":"path"} and
 * $ref references across files, and reports each finding with file, line, column and severity.
 * Helpers put a fixed set of target files into a MemorySource under /cfg/, load a boot text
 * written there, and render findings relative to that folder, so rows can list the expected ones
 * as text. Further tests check how referring members lay over a target, the nesting depth that
 * draws a warning, that a second load reads only changed files, lookup and encoding on disk, and
 * loading the real default configuration.
 */
#include "gameload/GameLoader.h"
#include "gameload/MemorySource.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString folder = u"/cfg/"_qs;

// The files the boot texts below refer to.
void addTargets(MemorySource &source)
{
    // The key with an inner blank, the list and the number let rows test a path that meets each
    // kind of value.
    source.set(folder + u"c.xc"_qs,
               uR"({"colors": {"ally": "00FF00", "en emy": 1}, "list": [1], "n": 5})"_qs);
    // Its reference to e.xc resolves to sub/e.xc, relative to d.xc's own folder, not to the root
    // e.xc.
    source.set(folder + u"sub/d.xc"_qs, uR"({"m": ${"e.xc":"v"}, "own": 1})"_qs);
    source.set(folder + u"sub/e.xc"_qs, uR"({"v": "in sub"})"_qs);
    source.set(folder + u"e.xc"_qs, uR"({"v": "in root", "w": 2})"_qs);
    source.set(folder + u"bad.xc"_qs, uR"({"a": })"_qs);
    // x and y refer to each other, so following either never ends.
    source.set(folder + u"loop.xc"_qs, uR"({"x": ${"loop.xc":"y"}, "y": ${"loop.xc":"x"}})"_qs);
    // Only "used" is referred to, so the broken reference under "unused" can only give a warning.
    source.set(folder + u"part.xc"_qs, uR"({"used": 1, "unused": ${"c.xc":"nothing"}})"_qs);
}

// Each finding as "file:line:column E|W message", the file relative to the folder.
QStringList describe(const GameLoad &load)
{
    QStringList out;
    for (const GameFinding &finding : load.findings)
        out << QStringLiteral("%1:%2:%3 %4 %5")
                   .arg(finding.fileName.mid(folder.size()))
                   .arg(finding.line)
                   .arg(finding.column)
                   .arg(finding.severity == GameSeverity::Error ? u"E" : u"W")
                   .arg(finding.message);
    return out;
}

GameLoad loadBoot(MemorySource &source, const QString &boot)
{
    // A fresh loader each call, so no file read for an earlier row is reused.
    source.set(folder + u"@xvm.xc"_qs, boot);
    GameLoader loader(source);
    return loader.load(folder + u"@xvm.xc"_qs);
}

// The loaded member under `key` of a loaded object, or nullptr.
const LoadedMember *loadedMember(const LoadedTree &tree, int object, QStringView key)
{
    // The members of an object sit in tree.members as a run starting at firstMember; keys are
    // compared exactly and the first match wins.
    const LoadedValue &value = tree.values[size_t(object)];
    for (int i = value.firstMember; i < value.firstMember + value.memberCount; ++i)
        if (tree.members[size_t(i)].member->key == key)
            return &tree.members[size_t(i)];
    return nullptr;
}

} // namespace

TEST(GameLoader, ResolvesReferencesAsXvmDoes)
{
    struct Row
    {
        const char *name;
        const char16_t *boot;
        QStringList findings; // each the start of a line of describe()
    };
    // Each expected finding is the start of the matching describe() line, in order. Path keys
    // split on "." or "/", empty segments at the ends are dropped, file names match regardless of
    // case but keys do not, and a blank inside a path key is kept, so " ally" is looked for as
    // written.
    const Row rows[] = {
        {"slash separates keys", uR"({"a": ${"c.xc":"colors/ally"}})", {}},
        {"stray dots and slashes at the ends", uR"({"a": ${"c.xc":"./colors.ally."}})", {}},
        {"file name in another case", uR"({"a": ${"C.XC":"colors.ally"}})", {}},
        {"inner blank in a key that has it", uR"({"a": ${"c.xc":"colors.en emy"}})", {}},
        {"whole file", uR"({"a": ${"c.xc":""}})", {}},
        {"same file", uR"({"a": ${"b"}, "b": 1})", {}},
        {"file relative to the referring file's folder", uR"({"a": ${"sub/d.xc":"m"}})", {}},
        {"written out as $ref with other members",
         uR"({"a": {"$ref": {"file": "c.xc", "path": "colors"}, "extra": 1}})",
         {}},
        {"key in another case",
         uR"({"a": ${"c.xc":"Colors.ally"}})",
         {u"@xvm.xc:1:7 E Bad reference: no key \"Colors\" in \"c.xc\"; did you mean \"colors\"?"_qs}},
        {"blank inside a path",
         uR"({"a": ${"c.xc":"colors. ally"}})",
         {u"@xvm.xc:1:7 E Bad reference: no key \" ally\" in \"colors\""_qs}},
        {"a number along the path",
         uR"({"a": ${"c.xc":"n.x"}})",
         {u"@xvm.xc:1:7 E Bad reference: \"n\" is a number, not an object"_qs}},
        {"a list along the path",
         uR"({"a": ${"c.xc":"list.0"}})",
         {u"@xvm.xc:1:7 E Bad reference: \"list\" is a list, not an object"_qs}},
        {"missing file",
         uR"({"a": ${"gone.xc":"x"}})",
         {u"@xvm.xc:1:7 E Bad reference: file \"gone.xc\" not found"_qs}},
        {"file that does not parse",
         uR"({"a": ${"bad.xc":"a"}})",
         {u"@xvm.xc:1:7 E Bad reference: file \"bad.xc\" does not load"_qs,
          u"bad.xc:1:7 E a value is missing"_qs}},
        {"members laid over a target are resolved in the target's folder",
         uR"({"a": {"$ref": {"file": "sub/d.xc", "path": ""}, "z": ${"e.xc":"w"}}})",
         {u"@xvm.xc:1:55 E Bad reference: no key \"w\" in \"e.xc\""_qs}},
        {"cycle between files",
         uR"({"a": ${"loop.xc":"x"}})",
         {u"loop.xc:1:7 E XVM would not finish loading"_qs}},
        {"reference to its own parent",
         uR"({"a": {"b": ${"a"}}})",
         {u"@xvm.xc:1:13 E XVM would not finish loading"_qs}},
        {"broken reference under a key written again later",
         uR"({"a": ${"gone.xc":"x"}, "a": 1})",
         {u"@xvm.xc:1:7 W XVM does not use this value, and its reference is broken: file "
          u"\"gone.xc\" not found"_qs}},
        {"broken reference in a part of a file never referred to",
         uR"({"a": ${"part.xc":"used"}})",
         {u"part.xc:1:23 W XVM does not use this value, and its reference is broken: no key "
          u"\"nothing\""_qs}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemorySource source;
        addTargets(source);
        const GameLoad load = loadBoot(source, QString::fromUtf16(row.boot));
        const QStringList found = describe(load);
        ASSERT_EQ(found.size(), row.findings.size()) << found.join(u'\n').toStdString();
        for (qsizetype i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found[i].startsWith(row.findings[i])) << found[i].toStdString();
        // A row should load exactly when none of its findings has severity E; warnings alone do
        // not stop loading.
        const bool errors = std::any_of(row.findings.begin(), row.findings.end(),
                                        [](const QString &line) { return line.contains(u" E "); });
        EXPECT_EQ(load.loads(), !errors);
    }
}

// The $ref member is dropped, v comes from e.xc, and the referring w from @xvm.xc takes the place
// of e.xc's w.
TEST(GameLoader, LaysTheReferringMembersOverTheTarget)
{
    MemorySource source;
    addTargets(source);
    const GameLoad load =
        loadBoot(source, uR"({"a": {"$ref": {"file": "e.xc", "path": ""}, "w": 3}})"_qs);
    ASSERT_TRUE(load.loads()) << describe(load).join(u'\n').toStdString();
    const LoadedTree &tree = load.tree;
    const LoadedMember *a = loadedMember(tree, tree.root, u"a");
    ASSERT_NE(a, nullptr);
    const LoadedMember *v = loadedMember(tree, a->value, u"v");
    const LoadedMember *w = loadedMember(tree, a->value, u"w");
    ASSERT_NE(v, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(v->file->fileName.endsWith(u"/e.xc"));
    EXPECT_TRUE(w->file->fileName.endsWith(u"/@xvm.xc"));
    EXPECT_EQ(loadedMember(tree, a->value, u"$ref"), nullptr);
}

TEST(GameLoader, WarnsWhereXvmStopsFollowing)
{
    // Builds the given number of objects nested under key "k" with a reference at the bottom; 30
    // levels load quietly, while 40 give one warning naming 32 levels and still load.
    const auto nested = [](int levels) {
        QString text;
        for (int i = 0; i < levels; ++i)
            text += u"{\"k\": ";
        text += u"${\"c.xc\":\"n\"}";
        for (int i = 0; i < levels; ++i)
            text += u'}';
        return text;
    };
    MemorySource source;
    addTargets(source);
    EXPECT_TRUE(loadBoot(source, nested(30)).findings.empty());
    const GameLoad deep = loadBoot(source, nested(40));
    ASSERT_EQ(deep.findings.size(), 1u) << describe(deep).join(u'\n').toStdString();
    EXPECT_EQ(deep.findings[0].severity, GameSeverity::Warning);
    EXPECT_TRUE(deep.findings[0].message.contains(u"32 levels"));
    EXPECT_TRUE(deep.loads());
}

TEST(GameLoader, ReadsAgainOnlyTheFilesThatChanged)
{
    MemorySource source;
    addTargets(source);
    // Boot refers to c.xc and e.xc.
    source.set(folder + u"@xvm.xc"_qs, uR"({"a": ${"c.xc":"colors"}, "b": ${"e.xc":"v"}})"_qs);
    GameLoader loader(source);
    EXPECT_TRUE(loader.load(folder + u"@xvm.xc"_qs).loads());
    const int firstReads = source.reads();
    // Only e.xc changes, so the second load reads one file, and the new e.xc has no "v", so that
    // load fails.
    source.set(folder + u"e.xc"_qs, uR"({"x": 1})"_qs);
    const GameLoad changed = loader.load(folder + u"@xvm.xc"_qs);
    EXPECT_EQ(source.reads(), firstReads + 1);
    EXPECT_FALSE(changed.loads());
}

TEST(GameLoader, ReadsFilesOnDiskWithoutRegardToCase)
{
    QTemporaryDir temporary;
    const QString root = temporary.path();
    // The boot starts with a UTF-8 byte-order mark, and "sub/colors.xc" is stored on disk as
    // Sub/Colors.XC, so it is found regardless of case. Counting from "{" as column 1, the "$" of
    // the wide.xc reference is column 36, the position expected below.
    writeFile(
        root, u"cfg/@xvm.xc"_qs,
        QByteArray("\xEF\xBB\xBF{\"a\": ${\"sub/colors.xc\":\"x\"}, \"b\": ${\"wide.xc\":\"\"}}"));
    writeFile(root, u"cfg/Sub/Colors.XC"_qs, QByteArray("{\"x\": 1}"));
    // UTF-16 with a mark: it gives a finding in wide.xc mentioning UTF-16, plus a finding at the
    // reference to it.
    writeFile(root, u"cfg/wide.xc"_qs, utf16WithMark(u"{}"));
    DiskGameSource source(1024 * 1024);
    GameLoader loader(source);
    const GameLoad load = loader.load(root + u"/cfg/@xvm.xc"_qs);
    ASSERT_EQ(load.findings.size(), 2u);
    // The byte-order mark is not a column.
    EXPECT_EQ(load.findings[0].fileName, root + u"/cfg/@xvm.xc"_qs);
    EXPECT_EQ(load.findings[0].column, 36);
    EXPECT_TRUE(load.findings[0].message.contains(u"wide.xc"));
    EXPECT_EQ(load.findings[1].fileName, root + u"/cfg/wide.xc"_qs);
    EXPECT_TRUE(load.findings[1].message.contains(u"UTF-16"));
    EXPECT_FALSE(load.loads());

    // A boot file that does not exist gives exactly one finding and does not load.
    const GameLoad missing = loader.load(root + u"/cfg/none.xc"_qs);
    ASSERT_EQ(missing.findings.size(), 1u);
    EXPECT_FALSE(missing.loads());
}

TEST(GameLoader, LoadsTheRealDefaultConfiguration)
{
    REQUIRE_TEST_DATA(u"xvm-default/@xvm.xc"_qs);
    DiskGameSource source(64 * 1024 * 1024);
    GameLoader loader(source);
    // The real configuration spans more than 30 files and must load with no finding; any that
    // appear are printed.
    const GameLoad load = loader.load(testDataPath(u"xvm-default/@xvm.xc"_qs));
    QStringList found;
    for (const GameFinding &finding : load.findings)
        found << QStringLiteral("%1:%2:%3 %4")
                     .arg(finding.fileName)
                     .arg(finding.line)
                     .arg(finding.column)
                     .arg(finding.message);
    EXPECT_TRUE(load.findings.empty()) << found.join(u'\n').toStdString();
    EXPECT_TRUE(load.loads());
    EXPECT_GT(load.files.size(), 30u);
}
