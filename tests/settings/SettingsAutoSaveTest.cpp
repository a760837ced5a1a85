/*
 * Tests SettingsAutoSave, which writes the settings file some time after the options change
 * instead of at the moment of the change. A change must reach the file on its own, and flush must
 * write at once but only when something is waiting. Steady changes must not postpone the write
 * forever, and a failed write must reach the callback with its code.
 */
#include "settings/SettingsAutoSave.h"

#include "RecordingTarget.h"
#include "settings/Settings.h"
#include "support/TestFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The theme a later run reads from the file, or -1 while there is no file.
int themeOnDisk(const QString &file)
{
    // -1 cannot be a theme, so it tells the waiting loop that the file does not exist yet.
    if (!QFile::exists(file))
        return -1;
    // A new OptionsSet and TSettings read the file the way a later start of the program would.
    OptionsSet options;
    RecordingTarget target;
    TSettings settings(file, options);
    settings.Load(target);
    return options.values().theme;
}

} // namespace

TEST(SettingsAutoSave, AChangeReachesTheFileWithoutAnExit)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("settings.tolvane"));
    OptionsSet options;
    TSettings settings(file, options);
    QStringList failures;
    SettingsAutoSave autoSave(settings, options,
                              [&failures](const Failure &f) { failures << f.detail; }, 50);

    options.set(&TOptions::theme, int(thBlack));
    EXPECT_TRUE(autoSave.pending());
    EXPECT_FALSE(QFile::exists(file)) << "not written on the keystroke path";
    // qWaitFor runs the event loop, which lets the save timer fire; it gives up after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return themeOnDisk(file) == thBlack; }, 5000));
    EXPECT_FALSE(autoSave.pending());

    // flush() writes a waiting change at once; with nothing waiting it writes nothing.
    options.set(&TOptions::theme, int(thBlue));
    autoSave.flush();
    EXPECT_EQ(themeOnDisk(file), thBlue);
    ASSERT_TRUE(QFile::remove(file));
    // The file was removed, so its absence after this flush shows nothing was waiting to be
    // written.
    autoSave.flush();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(failures.isEmpty());
}

// Changes that never pause still reach the file: the first one starts the wait and later ones
// do not start it again.
TEST(SettingsAutoSave, SteadyChangesAreWrittenWhileTheyGoOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("settings.tolvane"));
    OptionsSet options;
    TSettings settings(file, options);
    SettingsAutoSave autoSave(settings, options, {}, 100);

    QElapsedTimer clock;
    clock.start();
    bool writtenDuringChanges = false;
    // A change every 20 ms comes sooner than the 100 ms wait, so a timer restarted by each change
    // would never fire. The loop ends once the file appears or after 1500 ms, and i % 50 makes
    // each width differ from the one before.
    for (int i = 0; clock.elapsed() < 1500 && !writtenDuringChanges; ++i) {
        options.set(&TOptions::filesListWidth, 200 + i % 50);
        QTest::qWait(20);
        writtenDuringChanges = QFile::exists(file);
    }
    EXPECT_TRUE(writtenDuringChanges);
}

TEST(SettingsAutoSave, AFailedWriteIsReportedWithItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A plain file stands where the settings folder should be, so creating that folder fails.
    writeFile(folder.path(), QStringLiteral("plainfile"), "x");
    OptionsSet options;
    TSettings settings(folder.filePath(QStringLiteral("plainfile/settings.tolvane")), options);
    std::vector<Failure> failures;
    SettingsAutoSave autoSave(settings, options,
                              [&failures](const Failure &f) { failures.push_back(f); }, 10);
    options.set(&TOptions::theme, int(thBlack));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, 5000));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().code, FailureCode::CannotCreateFolder);
}
