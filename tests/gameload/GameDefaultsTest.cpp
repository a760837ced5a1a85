/*
 * Tests how GameChecker compares a configuration with the XVM defaults: each value whose kind
 * differs from the default, and each key that is a near miss of a default key, becomes a warning
 * at the key's line and column. The defaults text below holds an object, a list, a boolean, a
 * string and a reference into templates.xc, so rows reach every kind and a block the defaults pull
 * in by reference. isNearMissKey and findDefaultBoot are tested on their own, and a last test
 * checks the real default configuration against itself.
 */
#include "gameload/GameDefaults.h"
#include "gameload/GameCheck.h"
#include "gameload/MemorySource.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {

// The templates member takes the whole templates.xc, so keys under templates are checked against
// {"color": "red"}.
const QString defaults = uR"({
  "panel": {"enabled": true, "width": 10, "format": "{{nick}}"},
  "list": [1, 2],
  "flag": false,
  "text": "t",
  "templates": ${"templates.xc":""}
})"_qs;

} // namespace

TEST(GameDefaults, WarnsWhereXvmReplacesOrIgnoresAValue)
{
    struct Row
    {
        const char *name;
        const char16_t *config;
        QStringList warnings; // "line:column message"
    };
    // Column 2 is the opening quote of the first key after "{". Booleans written as strings "true"
    // or "false" in any case pass, other strings warn. Keys one slip from a default key get a
    // suggestion, while keys farther away, like "pnl" or "wdth2x", say nothing.
    const Row rows[] = {
        {"same kinds", uR"({"panel": {"enabled": false}, "list": [], "flag": true})", {}},
        {"boolean as a string in any case",
         uR"({"flag": "TRUE", "panel": {"enabled": "false"}})",
         {}},
        {"unknown keys say nothing", uR"({"myBlocks": {"a": 1}, "panel": {"myKey": 1}})", {}},
        {"a value where an object is expected",
         uR"({"panel": 5})",
         {u"1:2 XVM expects an object here and keeps its default instead of this value"_qs}},
        {"a value where a list is expected",
         uR"({"list": {"a": 1}})",
         {u"1:2 XVM expects a list here and keeps its default instead of this value"_qs}},
        {"another string where a boolean is expected",
         uR"({"flag": "yes"})",
         {u"1:2 XVM expects true or false here, not the string \"yes\""_qs}},
        {"a key in another case",
         uR"({"panel": {"Enabled": true}})",
         {u"1:12 XVM ignores this key; did you mean \"enabled\"?"_qs}},
        {"two letters swapped",
         uR"({"panel": {"enabeld": true}})",
         {u"1:12 XVM ignores this key; did you mean \"enabled\"?"_qs}},
        {"one letter left out",
         uR"({"panl": {}})",
         {u"1:2 XVM ignores this key; did you mean \"panel\"?"_qs}},
        {"too far from any key", uR"({"pnl": {}, "panel": {"wdth2x": 1}})", {}},
        {"through a reference in the configuration",
         uR"({"panel": ${"own.xc":"p"}})",
         {u"own.xc 1:8 XVM ignores this key; did you mean \"width\"?"_qs}},
        {"into a block the defaults refer to",
         uR"({"templates": {"colr": 1}})",
         {u"1:16 XVM ignores this key; did you mean \"color\"?"_qs}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemorySource source;
        source.set(u"/default/@xvm.xc"_qs, defaults);
        source.set(u"/default/templates.xc"_qs, uR"({"color": "red"})"_qs);
        source.set(u"/cfg/@xvm.xc"_qs, QString::fromUtf16(row.config));
        // Target of the reference row: its "widht" is reported in own.xc at column 8, the quote
        // that opens that key.
        source.set(u"/cfg/own.xc"_qs, uR"({"p": {"widht": 3}})"_qs);
        GameChecker checker(source);
        const GameVerdict verdict = checker.check(u"/cfg/@xvm.xc"_qs, u"/default/@xvm.xc"_qs);
        ASSERT_TRUE(verdict.loads());
        ASSERT_TRUE(verdict.defaultsLoad);
        QStringList found;
        for (const GameFinding &finding : verdict.load.findings) {
            EXPECT_EQ(finding.severity, GameSeverity::Warning);
            // Only findings in own.xc get a file prefix; all the others are in @xvm.xc.
            const QString file = finding.fileName.endsWith(u"own.xc") ? u"own.xc "_qs : QString();
            found << file + QStringLiteral("%1:%2 %3")
                                .arg(finding.line)
                                .arg(finding.column)
                                .arg(finding.message);
        }
        EXPECT_EQ(found, row.warnings);
    }
}

// A near miss is one swapped pair, one letter added or removed, a different case, or one changed
// letter in a longer key (sizeX and sizeY); the single letters x and y, an equal key, or two
// letters short do not count.
TEST(GameDefaults, TellsSlipsFromOtherKeys)
{
    struct Row
    {
        const char16_t *key;
        const char16_t *known;
        bool nearMiss;
    };
    const Row rows[] = {
        {u"enabeld", u"enabled", true},
        {u"ENABLED", u"enabled", true},
        {u"enable", u"enabled", true},
        {u"enabledd", u"enabled", true},
        {u"enbld", u"enabled", false},
        {u"enabled", u"enabled", false},
        {u"alpah", u"alpha", true},
        {u"alp", u"alpha", false},
        {u"x", u"y", false},
        {u"sizeX", u"sizeY", true},
        {u"enemyColor", u"allyColor", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.key).toStdString());
        EXPECT_EQ(isNearMissKey(QString::fromUtf16(row.key), QString::fromUtf16(row.known)),
                  row.nearMiss);
    }
}

// The Default folder is found from a configuration in a sibling folder or from one directly in
// configs/xvm, with @XVM.xc matched regardless of case; a configuration outside configs/xvm finds
// none.
TEST(GameDefaults, FindsTheDefaultFolderBesideOrAboveTheConfiguration)
{
    QTemporaryDir temporary;
    const QString root = temporary.path();
    writeFile(root, u"res_mods/configs/xvm/Default/@XVM.xc"_qs, "{}");
    writeFile(root, u"res_mods/configs/xvm/mine/@xvm.xc"_qs, "{}");
    writeFile(root, u"res_mods/configs/xvm/xvm.xc"_qs, "{}");
    DiskGameSource source(1024);
    const QString expected = root + u"/res_mods/configs/xvm/Default/@XVM.xc"_qs;
    EXPECT_EQ(findDefaultBoot(root + u"/res_mods/configs/xvm/mine/@xvm.xc"_qs, source), expected);
    EXPECT_EQ(findDefaultBoot(root + u"/res_mods/configs/xvm/xvm.xc"_qs, source), expected);
    EXPECT_EQ(findDefaultBoot(root + u"/elsewhere/@xvm.xc"_qs, source), QString());
}

// Checking the real defaults against themselves must give no finding; any that appear are printed
// as file:line:column message.
TEST(GameDefaults, TheRealDefaultConfigurationAgreesWithItself)
{
    REQUIRE_TEST_DATA(u"xvm-default/@xvm.xc"_qs);
    const QString boot = testDataPath(u"xvm-default/@xvm.xc"_qs);
    DiskGameSource source(64 * 1024 * 1024);
    GameChecker checker(source);
    const GameVerdict verdict = checker.check(boot, boot);
    EXPECT_TRUE(verdict.loads());
    EXPECT_TRUE(verdict.defaultsLoad);
    QStringList found;
    for (const GameFinding &finding : verdict.load.findings)
        found << QStringLiteral("%1:%2:%3 %4")
                     .arg(finding.fileName)
                     .arg(finding.line)
                     .arg(finding.column)
                     .arg(finding.message);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
