/*
 * Tests building a settings document from options and applying one back. buildSettingsDocument
 * turns a TOptions into a document of key paths. applySettingsDocument reads a document into
 * options, takes any missing or unusable value from a second document of defaults, and tells the
 * target of each value set, command run, font applied and tree width. The fixture builds the
 * English defaults document used as that fallback everywhere, and the cases check which calls are
 * made and what values result. A last test covers the date text written into the file.
 */
#include "settings/SettingsSchema.h"

#include "RecordingTarget.h"
#include "SettingsFixtures.h"
#include "settings/Language.h"
#include "settings/SettingsText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsSchema : public testing::Test
{
protected:
    // The cases run language commands, so the process-wide index is saved and restored around each
    // test so that none leaks into the next.
    void SetUp() override { m_savedLanguage = languageIndex(); }
    void TearDown() override { setLanguageIndex(m_savedLanguage); }

    // Built once per test from English defaults and passed as the fallback document to every
    // apply.
    const TSettingsDocument defaults = buildSettingsDocument(defaultsIn(liEnglish));

private:
    int m_savedLanguage = liRussian;
};

} // namespace

TEST_F(SettingsSchema, DocumentHoldsExactlyTheKeysOfTheFile)
{
    QStringList paths = defaults.values().keys();
    QStringList expected = expectedSettingsKeys();
    paths.sort();
    expected.sort();
    EXPECT_EQ(paths, expected);

    // The file format version is text while the build is an integer, and the program version has
    // three points, so four parts.
    EXPECT_EQ(defaults.text(QStringLiteral("system.settingsfile.version")), u"1.9");
    EXPECT_EQ(defaults.integer(QStringLiteral("system.tolvane.build")), 614);
    EXPECT_EQ(defaults.text(QStringLiteral("system.tolvane.version"))->count(u'.'), 3);
    // Free texts are Base64 in the document, and the empty text is the empty string.
    EXPECT_EQ(defaults.text(QStringLiteral("interface.view.fileslist.font.name")), u"U2Vnb2UgVUk=");
    EXPECT_EQ(defaults.text(QStringLiteral("search.find.text")), u"");
    // Font sizes are text in TOptions but integers in the document, 9 here for the gutter.
    EXPECT_EQ(defaults.integer(QStringLiteral("interface.view.editors.gutter.font.size")), 9);
}

TEST_F(SettingsSchema, DefaultsApplyInTheirOrder)
{
    // Plain defaults, so the switches already agree with the document and none of their commands
    // appears below.
    TOptions options;
    RecordingTarget target;
    applySettingsDocument(defaults, defaults, options, target);

    // Switches that agree make no call. The remaining calls come in the applier's fixed order,
    // which this list pins. Each font is applied once after its name and size, and the tree width
    // is passed on because the tree is visible by default.
    const QStringList expected = {
        "set system.options.possautoupdateshowmessage",
        "set system.options.needadminshowmessage",
        "set system.options.possregistershowmessage",
        "set system.options.userwotpath",
        "set system.options.xvmdefaultsfolder",
        "run aANSICodePage",
        "set encoding.maxfilesizemb",
        "font Headers",
        "run aENGLang",
        "font Editors",
        "font Gutter",
        "run aFilesListLeft",
        "set interface.view.fileslist.width",
        "width 240",
        "font FilesTree",
        "run aSortOpenFilesByName",
        "run aMainScrollActivationShift",
        "run aWhiteTheme",
        "run aSyntaxTolvane",
        "run aJSONExtendedFormat",
        "set interface.editorspopupmenu.codeslist.sortbyname",
        "set interface.editorspopupmenu.codeslist.showall",
        "set interface.editorspopupmenu.macroslist.sortbyname",
        "set interface.editorspopupmenu.macroslist.showall",
        "set search.options.backwards",
        "set search.options.casesensitive",
        "set search.options.fromcaret",
        "set search.options.selectiononly",
        "set search.options.wholewords",
        "set search.options.regex",
        "set search.options.inallconfig",
        "set search.options.infoldingblocks",
        "set search.options.inhiddenfiles",
        "set search.find.text",
        "set search.find.history",
        "set search.replace.text",
        "set search.replace.history",
        "set dropdownlists.autocompletionwords.listwidth",
        "set dropdownlists.autocompletionwords.linesinwindow",
        "set dropdownlists.autocompletionwords.sortbyname",
        "set dropdownlists.autocompletionwords.showall",
        "set dropdownlists.autosubstitutioncodes.listwidth",
        "set dropdownlists.autosubstitutioncodes.linesinwindow",
        "set dropdownlists.autosubstitutioncodes.sortbyname",
        "set dropdownlists.autosubstitutioncodes.showall",
        "font DropDownLists",
    };
    EXPECT_EQ(target.calls, expected);
    // The result equals the English defaults, language included, since aENGLang was run.
    EXPECT_EQ(options, defaultsIn(liEnglish));
}

TEST_F(SettingsSchema, EveryOptionSurvivesBuildAndApply)
{
    TOptions changed = optionsUnlikeDefaults();
    // Russian differs from the English start, so the language command must run as well.
    changed.language = liRussian;
    // Guards the fixture: if it equalled the defaults, the checks below would prove nothing.
    ASSERT_NE(changed, TOptions{});
    const TSettingsDocument document = buildSettingsDocument(changed);

    TOptions options = defaultsIn(liEnglish);
    RecordingTarget target;
    applySettingsDocument(document, defaults, options, target);
    EXPECT_EQ(options, changed);
    EXPECT_EQ(target.commands().count(QStringLiteral("run aRUSLang")), 1);
    // Switches that differed ran their command once, and only those.
    EXPECT_EQ(target.commands().count(QStringLiteral("run aWordWrap")), 1);
    EXPECT_EQ(target.commands().count(QStringLiteral("run aDebugMod")), 1);

    // Applying the same document again runs no switch: every check mark already agrees.
    RecordingTarget again;
    // options already equals changed, so this run starts where the first one ended.
    applySettingsDocument(document, defaults, options, again);
    EXPECT_EQ(options, changed);
    EXPECT_FALSE(again.commands().contains(QStringLiteral("run aWordWrap")));
    EXPECT_FALSE(again.commands().contains(QStringLiteral("run aDebugMod")));
}

TEST_F(SettingsSchema, RulesOfSwitchesChoicesAndDependentKeys)
{
    using Setup = std::function<void(TSettingsDocument &, TOptions &)>;
    // Each case edits an empty document and the starting options; every key the setup leaves out
    // falls back to the English defaults document.
    const struct
    {
        const char *name;
        Setup setup;
        QStringList mustRun;
        QStringList mustNotRun;
        std::function<bool(const TOptions &)> check;
    } cases[] = {
        {"black theme",
         [](TSettingsDocument &d, TOptions &) { d.set("interface.view.theme.scheme", qint64(2)); },
         {"run aBlackTheme"},
         {"run aWhiteTheme", "run aBlueTheme"},
         [](const TOptions &o) { return o.theme == thBlack; }},
        {"unknown theme falls to white",
         [](TSettingsDocument &d, TOptions &o) {
             // Blue at the start and an unknown 7 in the file give white, not the blue already
             // held.
             o.theme = thBlue;
             d.set("interface.view.theme.scheme", qint64(7));
         },
         {"run aWhiteTheme"},
         {},
         [](const TOptions &o) { return o.theme == thWhite; }},
        {"unknown syntax scheme is the program's own",
         [](TSettingsDocument &d, TOptions &o) {
             o.syntaxScheme = ssPython;
             // An unknown scheme selects scheme 0 and runs its command.
             d.set("interface.view.syntax.scheme", qint64(7));
         },
         {"run aSyntaxTolvane"},
         {},
         [](const TOptions &o) { return o.syntaxScheme == 0; }},
        {"unknown code page keeps the choice",
         [](TSettingsDocument &d, TOptions &o) {
             o.codePageDefault = cpdUTF8;
             // Unlike theme and syntax, an unknown code page runs no command and keeps the current
             // choice.
             d.set("encoding.codepagedefault", qint64(7));
         },
         {},
         {"run aANSICodePage", "run aUnicodeCodePage", "run aUTF8CodePage"},
         [](const TOptions &o) { return o.codePageDefault == cpdUTF8; }},
        {"huge code page keeps the choice",
         [](TSettingsDocument &d, TOptions &o) {
             o.codePageDefault = cpdUnicode;
             // A value too large for int is treated as unknown too, so the Unicode choice already
             // held stays.
             d.set("encoding.codepagedefault", qint64(1) << 40);
         },
         {},
         {"run aANSICodePage", "run aUnicodeCodePage", "run aUTF8CodePage"},
         [](const TOptions &o) { return o.codePageDefault == cpdUnicode; }},
        {"unknown language runs no language command",
         [](TSettingsDocument &d, TOptions &) { d.set("interface.view.language", qint64(5)); },
         {},
         {"run aRUSLang", "run aENGLang"},
         nullptr},
        {"any JSON format but 0 is the extended one",
         [](TSettingsDocument &d, TOptions &o) {
             o.jsonFormat = jfCanonical;
             // Only a stored 0 selects canonical; -3, like any other value, selects extended.
             d.set("analysis.validation.jsonformat", qint64(-3));
         },
         {"run aJSONExtendedFormat"},
         {"run aJSONCanonicalFormat"},
         [](const TOptions &o) { return o.jsonFormat == jfExtended; }},
        {"sorting by path runs when not checked",
         [](TSettingsDocument &d, TOptions &) {
             // The default sorting differs, so the path-name command runs.
             d.set("interface.view.fileslist.sorted", qint64(2));
         },
         {"run aSortOpenFilesByPathName"},
         {},
         [](const TOptions &o) { return o.filesListSorted == flsByPathName; }},
        {"sorting by path does not run when checked",
         [](TSettingsDocument &d, TOptions &o) {
             // Already checked, so the command is not run again.
             o.filesListSorted = flsByPathName;
             d.set("interface.view.fileslist.sorted", qint64(2));
         },
         {},
         {"run aSortOpenFilesByPathName"},
         [](const TOptions &o) { return o.filesListSorted == flsByPathName; }},
        {"switch equal to its option runs nothing",
         [](TSettingsDocument &d, TOptions &o) {
             o.wordWrap = true;
             // The stored true matches the option, so the switch is left alone.
             d.set("interface.view.editors.wordwrap", true);
         },
         {},
         {"run aWordWrap"},
         [](const TOptions &o) { return o.wordWrap; }},
        {"switch of the wrong type takes the default",
         [](TSettingsDocument &d, TOptions &o) {
             o.wordWrap = true;
             // A text where a flag belongs is replaced by the default false, which differs from
             // the held true and so runs the switch.
             d.set("interface.view.editors.wordwrap", QStringLiteral("yes"));
         },
         {"run aWordWrap"},
         {},
         [](const TOptions &o) { return !o.wordWrap; }},
        {"hidden tree keeps its width for later",
         [](TSettingsDocument &d, TOptions &) {
             d.set("interface.view.fileslist.visible", false);
             // The width is stored in the options but not passed to the hidden tree, neither the
             // stored 300 nor the default 240.
             d.set("interface.view.fileslist.width", qint64(300));
         },
         {"run aFilesListVisible"},
         {"width 300", "width 240"},
         [](const TOptions &o) { return !o.filesListVisible && o.filesListWidth == 300; }},
        {"visible tree takes its width",
         [](TSettingsDocument &d, TOptions &) {
             // Visibility comes from the defaults, so the tree shows and gets the stored width.
             d.set("interface.view.fileslist.width", qint64(300));
         },
         {"width 300"},
         {},
         [](const TOptions &o) { return o.filesListWidth == 300; }},
        {"width beyond 32 bits takes the default",
         [](TSettingsDocument &d, TOptions &o) {
             o.filesListWidth = 500;
             // 2^33 does not fit in 32 bits, so the default 240 replaces it and is passed on, not
             // the 500 held before.
             d.set("interface.view.fileslist.width", qint64(1) << 33);
         },
         {"width 240"},
         {},
         [](const TOptions &o) { return o.filesListWidth == 240; }},
        {"negative list size takes the default",
         [](TSettingsDocument &d, TOptions &) {
             d.set("dropdownlists.autocompletionwords.linesinwindow", qint64(-4));
             // Zero counts as unusable too: the defaults of 12 lines and 600 width replace -4 and
             // 0.
             d.set("dropdownlists.autosubstitutioncodes.listwidth", qint64(0));
         },
         {},
         {},
         [](const TOptions &o) {
             return o.completionList.linesInWindow == 12 && o.substitutionList.listWidth == 600;
         }},
        {"font size of the wrong type takes the default",
         [](TSettingsDocument &d, TOptions &) {
             d.set("interface.view.editors.font.size", QStringLiteral("huge"));
             // A text size falls back to the default 10, while an integer size of 14 becomes the
             // text 14.
             d.set("interface.view.headers.font.size", qint64(14));
         },
         {},
         {},
         [](const TOptions &o) {
             return o.editorsFont.size == u"10" && o.headersFont.size == u"14";
         }},
        {"text that is not Base64 takes the default",
         [](TSettingsDocument &d, TOptions &o) {
             o.findText = QStringLiteral("old");
             // An undecodable text falls back to the default, which is empty, while the valid
             // Base64 name is decoded.
             d.set("search.find.text", QStringLiteral("not base64!"));
             d.set("interface.view.editors.font.name", QStringLiteral("Q29uc29sYXM="));
         },
         {},
         {},
         [](const TOptions &o) {
             return o.findText.isEmpty() && o.editorsFont.name == u"Consolas";
         }},
        {"search options stay when not remembered",
         [](TSettingsDocument &d, TOptions &o) {
             o.search.regex = true;
             d.set("system.options.searchoptionsremember", false);
             d.set("search.options.regex", false);
             d.set("search.options.wholewords", true);
             // With remembering off, the search flags keep their held values while the find text
             // is still read. The remember switch runs because the stored false differs from the
             // option held.
             d.set("search.find.text", encodeSettingsText(u"kept"));
         },
         {"run aSearchOptionsRemember"},
         {},
         [](const TOptions &o) {
             return o.search.regex && !o.search.wholeWords && o.findText == u"kept";
         }},
        {"search options apply when remembered",
         [](TSettingsDocument &d, TOptions &o) {
             // The remember key is absent, so its default applies and the stored flags replace the
             // held ones.
             o.search.regex = true;
             d.set("search.options.regex", false);
             d.set("search.options.wholewords", true);
         },
         {},
         {},
         [](const TOptions &o) { return !o.search.regex && o.search.wholeWords; }},
        {"gutter style flags",
         [](TSettingsDocument &d, TOptions &) {
             // Only italic is stored; bold and underline come from the defaults.
             d.set("interface.view.editors.gutter.font.style.italic", true);
         },
         {},
         {},
         [](const TOptions &o) {
             return o.gutterFontStyle == TFontStyle{false, true, false};
         }},
    };

    // Each case builds its own document, options and target, so cases cannot affect each other.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSettingsDocument document;
        TOptions options;
        c.setup(document, options);
        RecordingTarget target;
        applySettingsDocument(document, defaults, options, target);
        for (const QString &call : c.mustRun)
            EXPECT_TRUE(target.calls.contains(call)) << call.toStdString();
        for (const QString &call : c.mustNotRun)
            EXPECT_FALSE(target.calls.contains(call)) << call.toStdString();
        // A case with no check tests only the calls.
        if (c.check) {
            EXPECT_TRUE(c.check(options));
        }
    }
}

TEST(SettingsFileDate, ShortDateWithPointsInLowerCase)
{
    const QDate date(2026, 12, 5);
    const struct
    {
        const char *name;
        QLocale locale;
    } cases[] = {
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"ru_RU", QLocale(QLocale::Russian, QLocale::Russia)},
        {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
        {"ja_JP", QLocale(QLocale::Japanese, QLocale::Japan)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = settingsFileDate(date, c.locale);
        // No slash may remain, and letters such as month names must be lower case.
        EXPECT_FALSE(text.contains(u'/'));
        EXPECT_EQ(text, text.toLower());
        // The text is the locale's own short format with each slash replaced by a point.
        EXPECT_EQ(text, c.locale.toString(date, QLocale::ShortFormat).replace(u'/', u'.'));
    }
    // Pins the exact US text, so the points and the lack of zero padding are checked directly.
    EXPECT_EQ(settingsFileDate(date, QLocale(QLocale::English, QLocale::UnitedStates)), u"12.5.26");
}
