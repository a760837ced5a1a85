/*
 * Checks that the settings file and the thesaurus refuse data files that are not regular files.
 * For each hostile entry from HostileConfiguration that is not marked to skip, the fixture puts a
 * symbolic link with the program's file name into a temporary data folder, pointing at that entry.
 * Loading must report the entry's failure reason and detail in English while the defaults stay in
 * effect. A save or load afterwards must leave the file type behind the link unchanged.
 */
#include "settings/Settings.h"
#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusLoadMessage.h"

#include "RecordingTarget.h"
#include "settings/FailureText.h"
#include "support/HostileEntries.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// stat follows the link, so this returns the file-type bits of what it points at, or 0 when stat
// fails, as for a dangling link or a loop.
mode_t typeBehind(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// Declines the thesaurus update offer that a load may ask for.
class NeverAgree : public TThesaurusQuestions
{
public:
    bool confirmThesaurusUpdate() override { return false; }
};

// The program's own files in the data folder, each a symbolic link to one hostile entry.
class HostileDataFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_entries.isValid());
        ASSERT_TRUE(m_data.isValid());
        // Messages are compared in English, so each test switches the language here and TearDown
        // restores it.
        m_savedLanguage = languageIndex();
        setLanguageIndex(liEnglish);
    }
    void TearDown() override { setLanguageIndex(m_savedLanguage); }

    QString linkTo(const HostileConfiguration::Entry &entry, const char *name) const
    {
        const QString link = m_data.filePath(QLatin1String(name));
        // The previous case's link goes first, since QFile::link will not replace an existing
        // file.
        QFile::remove(link);
        EXPECT_TRUE(QFile::link(m_entries.filePath(entry.relativeName), link));
        return link;
    }

    QTemporaryDir m_entries;
    QTemporaryDir m_data;

private:
    int m_savedLanguage = liRussian;
};

} // namespace

// A FIFO would hang the start for good, /dev/zero would fill the memory; each is refused with
// its reason, the defaults apply, and the save at the end leaves the entry as it was.
TEST_F(HostileDataFiles, SettingsAreReadOnlyFromARegularFileAndNeverRenamedOverAnotherKind)
{
    const HostileConfiguration hostile(m_entries.path());
    for (const HostileConfiguration::Entry &entry : hostile.entries()) {
        SCOPED_TRACE(entry.relativeName.toStdString());
        if (!entry.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(entry);
            continue;
        }
        const QString file = linkTo(entry, "settings.tolvane");
        OptionsSet options;
        RecordingTarget target;
        TSettings settings(file, options);
        settings.Load(target);
        // Exactly one error: the unreadable-settings message followed by the failure text of the
        // entry.
        ASSERT_EQ(target.errors.size(), 1);
        EXPECT_EQ(target.errors.front(),
                  localized(TextId::MsgSettingsUnreadable) +
                      failureText(Failure{entry.reason, entry.detail}));
        // The width staying at 240 shows that the defaults are in force.
        EXPECT_EQ(options.values().filesListWidth, 240);

        const mode_t before = typeBehind(file);
        // A link to the system's /dev/zero is not saved through even in a test: a fault here
        // would replace the device itself.
        if (entry.relativeName == u"zero.xc" || entry.reason == FailureCode::FileTooLarge)
            continue;
        const Result<void> saved = settings.Save();
        ASSERT_FALSE(saved.ok());
        // A loop and a permission error are reported as such; any other kind is refused as not a
        // regular file.
        EXPECT_EQ(saved.failure().code,
                  entry.reason == FailureCode::SymlinkLoop ? FailureCode::SymlinkLoop
                  : entry.reason == FailureCode::PermissionDenied
                      ? FailureCode::PermissionDenied
                      : FailureCode::NotRegularFile);
        EXPECT_EQ(typeBehind(file), before);
    }
}

TEST_F(HostileDataFiles, TheThesaurusIsReadOnlyFromARegularFileAndNeverWrittenOverAnother)
{
    const HostileConfiguration hostile(m_entries.path());
    NeverAgree questions;
    for (const HostileConfiguration::Entry &entry : hostile.entries()) {
        SCOPED_TRACE(entry.relativeName.toStdString());
        if (!entry.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(entry);
            continue;
        }
        const QString file = linkTo(entry, "thesaurus.tolvane");
        const mode_t before = typeBehind(file);
        TThesaurus thesaurus(file, true, &questions);
        const ThLoadResult result = thesaurus.Load(liEnglish);
        EXPECT_FALSE(result.FileRead);
        // Nothing was read or written; the read failure carries the entry's code, and the message
        // ends with its failure text.
        EXPECT_FALSE(result.WriteFailure.has_value());
        ASSERT_TRUE(result.ReadFailure.has_value());
        EXPECT_EQ(result.ReadFailure->code, entry.reason);
        EXPECT_TRUE(thesaurusLoadMessage(result, liEnglish)
                        .endsWith(failureText(Failure{entry.reason, entry.detail}, liEnglish)));
        EXPECT_EQ(typeBehind(file), before);
    }
}
