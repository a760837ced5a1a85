#include "settings/OptionTable.h"

#include "RecordingTarget.h"
#include "SettingsFixtures.h"
#include "settings/Language.h"
#include "settings/Settings.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Gives the option a value unlike the one it holds, of the kind the settings file can carry: a
// choice takes the value of another of its commands.
void changeValue(const OptionDescriptor &option, TOptions &options)
{
    if (option.flag.at) {
        option.flag.at(options) = !option.flag.read(options);
    } else if (option.number.at) {
        int &value = option.number.at(options);
        const int before = value;
        for (const OptionAction &command : option.commands()) {
            if (*command.value != before)
                value = *command.value;
        }
        if (option.commands().empty())
            value += 7;
    } else if (option.kind == OptionKind::FontSize) {
        option.text.at(options) = QString::number(option.text.read(options).toInt() + 3);
    } else {
        option.text.at(options) += QStringLiteral(" \"/\\ Ünïcödé ✓");
    }
}

class OptionTable : public testing::Test
{
protected:
    void SetUp() override { m_savedLanguage = languageIndex(); }
    void TearDown() override { setLanguageIndex(m_savedLanguage); }

private:
    int m_savedLanguage = liRussian;
};

TEST_F(OptionTable, KeysAndCommandsAreUniqueAndEveryValueHasOneRow)
{
    QSet<QString> keys;
    QSet<QString> commands;
    for (const OptionDescriptor &option : optionTable()) {
        SCOPED_TRACE(option.path().toStdString());
        EXPECT_FALSE(keys.contains(option.path()));
        keys.insert(option.path());
        EXPECT_EQ(
            int(bool(option.flag.at)) + int(bool(option.number.at)) + int(bool(option.text.at)), 1);
        for (const OptionAction &command : option.commands()) {
            EXPECT_FALSE(commands.contains(QLatin1String(command.id))) << command.id;
            commands.insert(QLatin1String(command.id));
            EXPECT_TRUE(command.value || option.flag.at) << "only a flag can be turned over";
        }
        if (option.kind == OptionKind::Switch) {
            ASSERT_EQ(option.commands().size(), 1u);
            EXPECT_FALSE(option.commands().front().value);
        }
        if (option.kind == OptionKind::Choice) {
            for (const OptionAction &command : option.commands())
                EXPECT_TRUE(command.value) << command.id;
        }

        // A row reaches its own value and no other row's.
        TOptions changed;
        changeValue(option, changed);
        EXPECT_FALSE(option.sameIn(changed, TOptions{}));
        for (const OptionDescriptor &other : optionTable()) {
            if (&other != &option) {
                EXPECT_TRUE(other.sameIn(changed, TOptions{})) << other.path().toStdString();
            }
        }
    }

    // Together the rows reach every value: taken over row by row, a set that differs from a
    // fresh installation everywhere is copied whole.
    TOptions unlike = optionsUnlikeDefaults();
    unlike.language = liEnglish;
    TOptions copied;
    for (const OptionDescriptor &option : optionTable())
        option.copy(copied, unlike);
    EXPECT_EQ(copied, unlike);
}

// For each row: a first run gives it the value of a fresh installation, a value of its own
// survives saving and loading the file and changes nothing else, and a change made from code is
// announced with the row's group.
TEST_F(OptionTable, EveryRowIsStoredRestoredAndAnnouncedThroughItsKey)
{
    const IsolatedHome home;
    const QString file = TSettings::defaultSettingsFilePath();
    const TOptions fresh;
    setLanguageIndex(fresh.language);
    for (const OptionDescriptor &option : optionTable()) {
        SCOPED_TRACE(option.path().toStdString());
        TOptions changed = fresh;
        changeValue(option, changed);

        QFile::remove(file);
        {
            OptionsSet firstRun;
            TSettings settings(file, firstRun);
            firstRun.assign(changed);
            RecordingTarget target;
            settings.Load(target);
            EXPECT_TRUE(settings.NewSettings());
            EXPECT_TRUE(option.sameIn(firstRun.values(), fresh));
        }
        {
            OptionsSet written;
            written.assign(changed);
            TSettings settings(file, written);
            ASSERT_TRUE(settings.Save().ok());
        }
        {
            OptionsSet read;
            TSettings settings(file, read);
            RecordingTarget target;
            settings.Load(target);
            EXPECT_FALSE(settings.NewSettings());
            EXPECT_TRUE(target.errors.isEmpty());
            EXPECT_EQ(read.values(), changed);
        }

        OptionsSet fromCode;
        QSignalSpy announced(&fromCode, &OptionsSet::changed);
        fromCode.update([&option](TOptions &o) { changeValue(option, o); });
        ASSERT_EQ(announced.count(), 1);
        EXPECT_EQ(announced.front().at(0).value<OptionGroups>(), OptionGroups(option.group));
        setLanguageIndex(fresh.language);
    }
}

} // namespace
