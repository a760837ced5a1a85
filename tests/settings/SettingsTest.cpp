/*
 * Runs TSettings end to end against a real settings file in a per-test temporary folder. Each
 * start builds fresh options, loads the file into a RecordingTarget, and the tests check the
 * options applied, the errors and log lines reported, and what is left on disk. The fixture pins
 * the global language to English and puts the earlier choice back afterwards, because loading a
 * file can switch that global choice. Broken or foreign files are expected to be kept beside the
 * original as numbered .broken copies. Failing writes are provoked with a file-size limit, and are
 * skipped where the system cannot set one.
 */
#include "settings/Settings.h"

#include "RecordingTarget.h"
#include "SettingsFixtures.h"
#include "settings/Language.h"
#include "settings/SettingsSchema.h"
#include "support/AllocatedBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"
#include "json/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Each test gets its own empty folder, so copies such as settings.tolvane.broken never carry over
// from one test to the next.
class SettingsFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every path used below lies in this folder, so a folder that could not be made stops the
        // test here.
        ASSERT_TRUE(m_folder.isValid());
        // Load can switch the process-wide language to the one stored in the file. The earlier
        // choice is saved so TearDown can restore it, and English keeps the localized messages the
        // tests compare against fixed.
        m_savedLanguage = languageIndex();
        setLanguageIndex(liEnglish);
    }
    void TearDown() override { setLanguageIndex(m_savedLanguage); }

    QString settingsPath() const { return m_folder.filePath(QStringLiteral("settings.tolvane")); }
    // Lists every name in the folder, hidden ones included, so a test can prove that no temporary
    // file or extra copy was left beside the settings file.
    QStringList entries() const
    {
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // One run of the program: fresh options, settings built, loaded; returns what it applied.
    struct Run
    {
        // Receives the values Load applies; tests compare these with the defaults or with what an
        // earlier run saved.
        OptionsSet options;
        // Collects the error messages and log lines that Load reports, so tests can check their
        // exact text and count.
        RecordingTarget target;
        // Declared last, so it is destroyed before the target and options declared above it.
        std::unique_ptr<TSettings> settings;
    };
    // Each call reads the file anew, as a new program start would. The run is returned by pointer
    // so its options, target and settings keep fixed addresses for as long as the test holds it.
    std::unique_ptr<Run> start() const
    {
        auto run = std::make_unique<Run>();
        // The system's language, as start-up chooses it before the file is read.
        run->options.set(&TOptions::language, languageIndex());
        // The settings are built only after the options hold the system language, because
        // RestoreDefaults later returns to the language in force when the settings were built.
        run->settings = std::make_unique<TSettings>(settingsPath(), run->options);
        run->settings->Load(run->target);
        return run;
    }

    QTemporaryDir m_folder;

private:
    // Only a placeholder: SetUp overwrites it with the language in force before each test.
    int m_savedLanguage = liRussian;
};

} // namespace

TEST_F(SettingsFile, FirstRunAppliesDefaultsAndWritesACompleteFile)
{
    // With no file present, Load reports new settings and applies the English defaults without
    // creating the file; only Save writes it.
    auto run = start();
    EXPECT_TRUE(run->settings->NewSettings());
    EXPECT_TRUE(run->target.errors.isEmpty());
    EXPECT_EQ(run->options.values(), defaultsIn(liEnglish));
    EXPECT_FALSE(QFile::exists(settingsPath()));

    ASSERT_TRUE(run->settings->Save().ok());
    const QByteArray bytes = readAll(settingsPath());
    // The file starts with the UTF-8 byte-order mark, then an opening brace and a CRLF.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF{\r\n"));
    // Equal counts mean that every line feed belongs to a CRLF pair, so there are no bare LF line
    // ends.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    // Past the three-byte mark every byte must lie between 1 and 127: ASCII with no NUL, so any
    // other text can only appear in escaped or encoded form.
    for (const char c : bytes.mid(3))
        ASSERT_GT(static_cast<unsigned char>(c), 0) << "pure ASCII expected";
    for (const char c : bytes.mid(3))
        ASSERT_LT(static_cast<unsigned char>(c), 128);

    const RSOResult parsed = ParseJSON(QString::fromUtf8(bytes.mid(3)));
    ASSERT_TRUE(parsed.Value.has_value());
    // Both key lists are sorted before comparing, so the check depends only on which dotted keys
    // are written, not on the order they appear in.
    QStringList keys = settingsDocumentFrom(*parsed.Value).values().keys();
    QStringList expected = expectedSettingsKeys();
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);
    // The version is written as the text 1.9; the load tests treat a numeric 1.9 or a text 1.8 as
    // a file of another version.
    EXPECT_EQ(parsed.Value->stringAt(u"system.settingsfile.version"), u"1.9");
    EXPECT_EQ(parsed.Value->integerAt(u"interface.view.language"), liEnglish);
}

TEST_F(SettingsFile, OptionsSurviveRepeatedCloseAndStart)
{
    // Non-default values with Russian as the language. Each of the three starts must read every
    // value back, switch the global language to Russian and save again, so a value that drifts a
    // little on each save and load shows up in a later cycle.
    TOptions changed = optionsUnlikeDefaults();
    changed.language = liRussian;
    {
        OptionsSet options;
        options.assign(changed);
        TSettings settings(settingsPath(), options);
        ASSERT_TRUE(settings.Save().ok());
    }
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        setLanguageIndex(liEnglish); // the system's choice, before the file is read
        auto run = start();
        EXPECT_FALSE(run->settings->NewSettings());
        EXPECT_TRUE(run->target.errors.isEmpty());
        EXPECT_EQ(run->options.values(), changed);
        EXPECT_EQ(run->options.values().findText, changed.findText);
        EXPECT_EQ(languageIndex(), liRussian);
        ASSERT_TRUE(run->settings->Save().ok());
    }
    // A file the program wrote itself must never be treated as broken and copied aside.
    EXPECT_FALSE(QFile::exists(settingsPath() + QStringLiteral(".broken")));
}

TEST_F(SettingsFile, BrokenAndForeignFilesNeverStopStartUpNorGetLost)
{
    const QString unreadable = localized(TextId::MsgSettingsUnreadable);
    const QString keptAs = localized(TextId::MsgSettingsKeptAs)
                               .arg(QDir::toNativeSeparators(settingsPath() + ".broken"));
    // Each case is the whole file. A file that parses but lacks the current version is kept
    // without a message and counts as new. Text the parser rejects, such as the lone bracket, is
    // kept with a message and does not count as new. Empty or blank files are neither kept nor
    // reported. Binary garbage is kept silently, like a file of another version. Scheme 2 in a
    // current file gives thBlack, scheme 1 gives thBlue, and thWhite appears whenever the file's
    // values are not used.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool newSettings;
        QString error; // the whole message shown, or empty for none
        bool kept;     // a copy of the file stands beside it
        int theme;
    } cases[] = {
        {"version and theme only",
         R"({"system": {"settingsfile": {"version": "1.9"}}, "interface": {"view": {"theme": {"scheme": 2}}}})",
         false,
         {},
         false,
         thBlack},
        {"theme without version",
         R"({"interface": {"view": {"theme": {"scheme": 2}}}})",
         true,
         {},
         true,
         thWhite},
        {"version 1.8",
         R"({"system": {"settingsfile": {"version": "1.8"}}, "interface": {"view": {"theme": {"scheme": 2}}}})",
         true,
         {},
         true,
         thWhite},
        {"version as a number",
         R"({"system": {"settingsfile": {"version": 1.9}}})",
         true,
         {},
         true,
         thWhite},
        {"empty file", "", true, {}, false, thWhite},
        {"only blanks", " \r\n ", true, {}, false, thWhite},
        {"a closing bracket", "]", false, unreadable + QStringLiteral("<]> (1:1)") + keptAs, true,
         thWhite},
        {"cut short", "{\r\n \"system\": {", false, unreadable + QStringLiteral("<{> (2:13)") + keptAs,
         true, thWhite},
        {"binary garbage",
         QByteArray("\x00\x01\xFF\xFE\x80garbage\x00", 13),
         true,
         {},
         true,
         thWhite},
        {"comments and unquoted keys",
         "// written by hand\r\n{system: {settingsfile: {version: '1.9'}},\r\n"
         " interface: {view: {theme: {scheme: 1}}}}",
         false,
         {},
         false,
         thBlue},
        {"UTF-16 with byte-order mark",
         utf16WithMark(u"{\"system\": {\"settingsfile\": {\"version\": \"1.9\"}}, "
                       u"\"interface\": {\"view\": {\"theme\": {\"scheme\": 1}}}}"),
         false,
         {},
         false,
         thBlue},
        {"wrong types and huge numbers",
         R"({"system": {"settingsfile": {"version": "1.9"}, "options": {"debugmod": 1}},
             "interface": {"view": {"fileslist": {"width": 99999999999999, "visible": "no"},
                                    "theme": {"scheme": "2"}, "language": 12345678901234}},
             "dropdownlists": {"font": {"size": -3, "name": 17}}})",
         false,
         {},
         false,
         thWhite},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the file and any copy left by the previous case are removed, so every case starts
        // without an older .broken copy.
        QFile::remove(settingsPath());
        QFile::remove(settingsPath() + QStringLiteral(".broken"));
        writeFile(m_folder.path(), QStringLiteral("settings.tolvane"), c.bytes);

        auto run = start();
        EXPECT_EQ(run->settings->NewSettings(), c.newSettings);
        EXPECT_EQ(run->options.values().theme, c.theme);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(run->target.errors.isEmpty());
        } else {
            ASSERT_EQ(run->target.errors.size(), 1);
            EXPECT_EQ(run->target.errors.front(), c.error);
        }
        const QString kept = settingsPath() + QStringLiteral(".broken");
        EXPECT_EQ(QFile::exists(kept), c.kept);
        // A kept copy must hold the exact original bytes, and the last log line must name it.
        if (c.kept) {
            EXPECT_EQ(readAll(kept), c.bytes);
            ASSERT_FALSE(run->target.logLines.isEmpty());
            EXPECT_TRUE(run->target.logLines.back().contains(kept));
        }
        // Whatever the file held, the run goes on with a full set of options and saves.
        EXPECT_EQ(run->options.values().filesListWidth, 240);
        EXPECT_TRUE(run->options.values().filesListVisible);
        EXPECT_FALSE(run->options.values().debugMod);
        EXPECT_EQ(run->options.values().dropDownListsFont, (TFontOption{"Courier New", "10"}));
        // The last case stores an out-of-range language number, which must leave the English
        // choice in place.
        EXPECT_EQ(languageIndex(), liEnglish);
        // After saving, the next start must see a current file, and the save must not touch the
        // kept copy.
        ASSERT_TRUE(run->settings->Save().ok());
        EXPECT_EQ(start()->settings->NewSettings(), false);
        if (c.kept) {
            EXPECT_EQ(readAll(kept), c.bytes);
        }
    }
}

// The settings version is the one the file's values would give at its dotted path: keys that
// hold dots count as nested ones, and of two values at the same path the later one counts.
TEST_F(SettingsFile, TheVersionIsTheLastValueAtItsDottedPath)
{
    // A later true value replaces 1.9 and makes the file foreign, while a later list does not
    // replace it. A key that only starts with version, or a path one level short, does not count
    // as the version at all.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool current; // read as a file of this settings version
    } cases[] = {
        {"a key with dots at the top", R"({"system.settingsfile.version": "1.9"})", true},
        {"a key with one dot", R"({"system.settingsfile": {"version": "1.9"}})", true},
        {"another version later",
         R"({"system": {"settingsfile": {"version": "1.9"}}, "system.settingsfile.version": "1.8"})",
         false},
        {"this version later",
         R"({"system.settingsfile.version": "1.8", "system": {"settingsfile": {"version": "1.9"}}})",
         true},
        {"a switch later",
         R"({"system": {"settingsfile": {"version": "1.9"}}, "system.settingsfile.version": true})",
         false},
        {"a list later, which holds no value",
         R"({"system": {"settingsfile": {"version": "1.9"}}, "system.settingsfile.version": [1]})",
         true},
        {"a longer key", R"({"system": {"settingsfile": {"version2": "1.9"}}})", false},
        {"a shorter path", R"({"system": {"settingsfile": "1.9"}})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.bytes;
        // Inserting after the opening brace puts the theme first in every case, so the theme shows
        // whether the file was used: thBlack if current, thWhite if not.
        bytes.insert(1, R"("interface": {"view": {"theme": {"scheme": 2}}}, )");
        writeFile(m_folder.path(), QStringLiteral("settings.tolvane"), bytes);
        auto run = start();
        EXPECT_EQ(run->settings->NewSettings(), !c.current);
        EXPECT_EQ(run->options.values().theme, c.current ? thBlack : thWhite);
    }
}

TEST_F(SettingsFile, RestoreDefaultsAppliesTheBuiltInValuesNotTheFile)
{
    // The file's language value switches the global choice to Russian, as the assertion below
    // checks, so RestoreDefaults must go back to the English chosen before the file was read.
    writeFile(m_folder.path(), QStringLiteral("settings.tolvane"),
              R"({"system": {"settingsfile": {"version": "1.9"}},
                  "interface": {"view": {"theme": {"scheme": 2}, "language": 0,
                                         "editors": {"wordwrap": true}}}})");
    const QByteArray before = readAll(settingsPath());
    auto run = start();
    ASSERT_EQ(run->options.values().theme, thBlack);
    ASSERT_TRUE(run->options.values().wordWrap);
    ASSERT_EQ(languageIndex(), liRussian);

    run->settings->RestoreDefaults(run->target);
    EXPECT_EQ(run->options.values(), defaultsIn(liEnglish));
    EXPECT_EQ(languageIndex(), liEnglish); // the system's choice when the settings were built
    // RestoreDefaults only applies values; the file changes only when Save is called.
    EXPECT_EQ(readAll(settingsPath()), before);
}

TEST_F(SettingsFile, SaveReportsAFolderThatCannotBeMade)
{
    // A plain file stands where a folder must be made, so Save cannot create the folder and must
    // fail without touching that file's single byte.
    writeFile(m_folder.path(), QStringLiteral("plainfile"), "x");
    OptionsSet options;
    TSettings settings(m_folder.filePath(QStringLiteral("plainfile/sub/settings.tolvane")),
                       options);
    EXPECT_FALSE(settings.Save().ok());
    EXPECT_EQ(readAll(m_folder.filePath(QStringLiteral("plainfile"))), QByteArray("x"));
}

TEST_F(SettingsFile, AFailedSaveGivesTheSystemReasonAndKeepsThePreviousFile)
{
    // A first start writes a complete file that the failed save is compared against.
    ASSERT_TRUE(start()->settings->Save().ok());
    const QByteArray previous = readAll(settingsPath());

    // A disk with room for half the file.
    const std::optional<Result<void>> saved = runWithFileSizeLimit(previous.size() / 2, [this] {
        auto run = start();
        // A changed theme makes the new content differ from the file already on disk.
        run->options.set(&TOptions::theme, int(thBlack));
        return run->settings->Save();
    });
    if (!saved)
        GTEST_SKIP() << "this system cannot limit the size of a file";
    ASSERT_FALSE(saved->ok());
    EXPECT_EQ(saved->failure().code, FailureCode::SystemReason);
    // EFBIG is the errno a write past the process file-size limit gets, and the failure carries
    // the system's text for it.
    EXPECT_EQ(saved->failure().detail, qt_error_string(EFBIG));
    // The old file keeps its bytes, and the folder holds only that file, so a failed save leaves
    // neither a half-written file nor a leftover temporary one.
    EXPECT_EQ(readAll(settingsPath()), previous);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("settings.tolvane")});
}

TEST_F(SettingsFile, AnUnusableFileThatCannotBeKeptIsLoggedAndAnOlderCopyStays)
{
    constexpr qint64 Limit = 1024;
    // The leading bracket makes the file unreadable, and 4096 blanks make it 4097 bytes against
    // the 1024-byte limit, so copying it aside fails with EFBIG.
    const QByteArray unusable = "]" + QByteArray(4 * Limit, ' ');
    const QString kept = settingsPath() + QStringLiteral(".broken");
    // Runs once with no earlier copy and once with an older copy in place, which sends the new
    // copy to .broken.2.
    for (const bool olderCopy : {false, true}) {
        SCOPED_TRACE(olderCopy ? "a copy from an earlier run" : "no copy yet");
        QFile::remove(kept);
        // An older copy of other bytes stays; the new one would go beside it.
        const QString attempted = olderCopy ? kept + QStringLiteral(".2") : kept;
        writeFile(m_folder.path(), QStringLiteral("settings.tolvane"), unusable);
        if (olderCopy)
            writeFile(m_folder.path(), QStringLiteral("settings.tolvane.broken"), "older copy");

        const std::optional<QString> log =
            runWithFileSizeLimit(Limit, [this] { return start()->target.logLines.join(u'\n'); });
        if (!log)
            GTEST_SKIP() << "this system cannot limit the size of a file";
        EXPECT_TRUE(log->contains(QStringLiteral("could not be kept as %1: %2")
                                      .arg(QDir::toNativeSeparators(attempted),
                                           qt_error_string(EFBIG))))
            << log->toStdString();
        EXPECT_EQ(readAll(settingsPath()), unusable);
        EXPECT_EQ(readAll(kept), olderCopy ? QByteArray("older copy") : QByteArray());
        EXPECT_EQ(QFile::exists(kept), olderCopy);
        // Besides the settings file the folder holds only the older copy, if there is one.
        EXPECT_EQ(entries().size(), olderCopy ? 2 : 1) << "no temporary file is left behind";
    }
}

// Each failed start keeps its own copy and says where; a file that stays broken start after
// start is kept once.
TEST_F(SettingsFile, EveryBrokenFileIsKeptAndTheMessageNamesTheCopy)
{
    const QString broken = settingsPath() + QStringLiteral(".broken");
    // The last two starts repeat bytes that are already kept, so they reuse the .broken and
    // .broken.2 copies instead of making .4 and .5.
    const struct
    {
        QByteArray bytes;
        QString keptAs;
    } starts[] = {
        {"] first", broken},
        {"] second", broken + QStringLiteral(".2")},
        {"] third", broken + QStringLiteral(".3")},
        {"] first", broken},
        {"] second", broken + QStringLiteral(".2")},
    };
    for (const auto &start_ : starts) {
        SCOPED_TRACE(start_.bytes.toStdString());
        writeFile(m_folder.path(), QStringLiteral("settings.tolvane"), start_.bytes);
        auto run = start();
        ASSERT_EQ(run->target.errors.size(), 1);
        EXPECT_TRUE(run->target.errors.front().endsWith(
            localized(TextId::MsgSettingsKeptAs).arg(QDir::toNativeSeparators(start_.keptAs))));
        EXPECT_EQ(readAll(start_.keptAs), start_.bytes);
        ASSERT_TRUE(run->settings->Save().ok());
    }
    EXPECT_EQ(readAll(broken), QByteArray("] first"));
    EXPECT_EQ(readAll(broken + QStringLiteral(".2")), QByteArray("] second"));
    EXPECT_EQ(readAll(broken + QStringLiteral(".3")), QByteArray("] third"));
    // Three copies and the settings file: the repeated contents added no further copies.
    EXPECT_EQ(entries().size(), 4);
}

// Values under long keys cost no more than the text: storing each value under its whole dotted
// path allocated the long key once per value, some two thousand times the text.
TEST_F(SettingsFile, ReadingAllocatesInProportionToTheText)
{
    if (!allocationCounting())
        GTEST_SKIP() << "allocations cannot be counted under AddressSanitizer";
    // The text is about 72 KB, which puts the limit near 7.2 MB, while 4001 copies of the 32 KiB
    // key would take over 130 MB.
    const QByteArray longKey(32 * 1024, 'k');
    QByteArray bytes = R"({"system": {"settingsfile": {"version": "1.9"}}, ")" + longKey + "\": {";
    for (int i = 0; i < 4000; ++i)
        bytes += "\"v" + QByteArray::number(i) + "\":1,";
    bytes += R"("last": 1}, "interface": {"view": {"theme": {"scheme": 2}}}})";
    writeFile(m_folder.path(), QStringLiteral("settings.tolvane"), bytes);

    // Only allocations made during the start are counted.
    const std::size_t before = allocatedBytes();
    auto run = start();
    const std::size_t allocated = allocatedBytes() - before;
    // The long key must not stop the version and theme that follow it from being read.
    EXPECT_FALSE(run->settings->NewSettings());
    EXPECT_EQ(run->options.values().theme, thBlack);
    EXPECT_LT(allocated, std::size_t(bytes.size()) * 100);
}

TEST_F(SettingsFile, LivesInTheDataFolder)
{
    // The test main points TOLVANE_HOME at a temporary folder.
    EXPECT_EQ(TSettings::defaultSettingsFilePath(),
              qEnvironmentVariable("TOLVANE_HOME") + QStringLiteral("/settings.tolvane"));
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedShowsTheMessageAndStartUpGoesOn)
{
    // A folder with the settings file's name exists, so the path is there but cannot be read as a
    // file.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("settings.tolvane")));
    auto run = start();
    // Something is present, so the settings do not count as new. The defaults are applied, one
    // message and a log line appear, and Save fails because the folder is in the way.
    EXPECT_FALSE(run->settings->NewSettings());
    ASSERT_EQ(run->target.errors.size(), 1);
    EXPECT_TRUE(run->target.errors.front().startsWith(localized(TextId::MsgSettingsUnreadable)));
    EXPECT_EQ(run->options.values(), defaultsIn(liEnglish));
    EXPECT_FALSE(run->target.logLines.isEmpty());
    EXPECT_FALSE(run->settings->Save().ok());
}
