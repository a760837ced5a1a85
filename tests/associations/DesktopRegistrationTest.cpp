/*
 * Tests TDesktopRegistration, which registers the program for its file types for one user. It
 * writes a desktop entry, a MIME package and icons under the data folder and records defaults in
 * mimeapps.list under the config folder. It also runs update-mime-database,
 * update-desktop-database and xdg-mime. The fixture points both folders into a temporary
 * directory. The tests cover Exec quoting, a full registration, removal that keeps the user's
 * other choices, registration and removal with no tools on the search path, and agreement with the
 * packaged files.
 */
#include "associations/DesktopRegistration.h"

#include "associations/FileTypes.h"
#include "support/TestFolders.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every file under `folder` whose name or text mentions the program or its types.
QStringList filesMentioningUs(const QString &folder)
{
    QStringList found;
    // QDir::Hidden includes dot files, so hidden files left behind are found too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QByteArray text = readAll(file);
        // A file counts if either its path or its contents mention the program or its MIME types.
        if (file.contains(QStringLiteral("tolvane")) || file.contains(QStringLiteral("xvm")) ||
            text.contains("tolvane") || text.contains("x-xvm"))
            found << file;
    }
    return found;
}

// The order matters: MissingTools is compared with this list element by element.
const QStringList tools = {QStringLiteral("update-mime-database"),
                           QStringLiteral("update-desktop-database"), QStringLiteral("xdg-mime")};

class DesktopRegistrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The first path becomes DataHome and the second ConfigHome.
        m_folders = {m_folder.filePath(QStringLiteral("data")),
                     m_folder.filePath(QStringLiteral("config"))};
    }

    [[nodiscard]] QString data(const QString &relative) const
    {
        return m_folders.DataHome + u'/' + relative;
    }

    QTemporaryDir m_folder;
    RDesktopFolders m_folders;
    // The path contains a space, so it has to be quoted in the Exec line.
    const QString m_executable = QStringLiteral("/opt/Tolvane Editor/bin/tolvane");
};

} // namespace

TEST(DesktopEntryTest, ExecArgumentsAreQuotedAsTheFormatAsks)
{
    // A plain path stays unquoted. A space forces double quotes. A quote, dollar, backquote or
    // backslash first gets a backslash, and then every backslash is doubled for the string escape.
    // So `"` becomes `\\"` and `\` becomes four backslashes. `%` is doubled so it is not read as a
    // field code.
    const struct
    {
        const char *name;
        QString argument;
        QString quoted;
    } cases[] = {
        {"plain", QStringLiteral("/usr/bin/tolvane"), QStringLiteral("/usr/bin/tolvane")},
        {"space", QStringLiteral("/opt/my apps/tolvane"),
         QStringLiteral("\"/opt/my apps/tolvane\"")},
        {"quote, dollar, backquote, backslash", QStringLiteral("/a\"b$c`d\\e"),
         QStringLiteral("\"/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"")},
        {"percent is doubled", QStringLiteral("/opt/100%/tolvane"),
         QStringLiteral("\"/opt/100%%/tolvane\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TDesktopRegistration::quoteExecArgument(c.argument), c.quoted);
    }
}

TEST_F(DesktopRegistrationTest, RegisteringWritesTheEntryTypesAndIconsAndMakesItTheDefault)
{
    // The test is skipped unless all three desktop tools are on PATH.
    for (const QString &tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool.toStdString()
                         << " is missing; scripts/install-deps installs the desktop tools";
    const TDesktopRegistration registration(m_folders, m_executable);
    const RRegistrationReport report = registration.Register();
    // complete() requires every file to be written and every tool to succeed. The failure message
    // names the file and tools that failed.
    EXPECT_TRUE(report.complete())
        << report.FailedFile.toStdString() << " " << report.FailedTools.join(u' ').toStdString();
    for (const QString &file : registration.ownFiles()) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_GT(QFileInfo(file).size(), 0);
    }

    const QByteArray entry = readAll(registration.desktopEntryFile());
    // The Exec line holds the quoted executable path followed by %f.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Tolvane Editor/bin/tolvane\" %f\n")) << entry.data();
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {registration.desktopEntryFile()});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();

    // The tools built the user's databases from our files.
    const QByteArray globs = readAll(data(QStringLiteral("mime/globs2")));
    const QByteArray defaults = readAll(m_folders.ConfigHome + QStringLiteral("/mimeapps.list"));
    const QByteArray desktopCache = readAll(data(QStringLiteral("applications/mimeinfo.cache")));
    for (const RFileType &type : associatedFileTypes()) {
        const QString mime = QString::fromUtf16(type.MimeType);
        SCOPED_TRACE(mime.toStdString());
        // Each type's glob appears in globs2 as "mime:*extension".
        EXPECT_TRUE(globs.contains(
            (mime + QStringLiteral(":*") + QString::fromUtf16(type.Extension)).toUtf8()));
        EXPECT_TRUE(QFileInfo::exists(data(QStringLiteral("mime/") + mime + ".xml")));
        EXPECT_TRUE(defaults.contains((mime + QStringLiteral("=tolvane.desktop")).toUtf8()));
        EXPECT_TRUE(desktopCache.contains((mime + QStringLiteral("=tolvane.desktop")).toUtf8()));
    }
}

TEST_F(DesktopRegistrationTest, RemovingLeavesNoFileOfOursAndKeepsTheUsersOtherChoices)
{
    const QString defaultsFile = m_folders.ConfigHome + QStringLiteral("/mimeapps.list");
    // mimeapps.list already holds other programs' choices, and tolvane.desktop appears in one list
    // both alone and beside other.desktop.
    writeFile(m_folders.ConfigHome, QStringLiteral("mimeapps.list"),
              "[Default Applications]\n"
              "text/plain=gedit.desktop;\n"
              "[Added Associations]\n"
              "application/x-xvm-config=other.desktop;tolvane.desktop;\n"
              "application/x-xvm-sample=tolvane.desktop;\n");
    const TDesktopRegistration registration(m_folders, m_executable);
    ASSERT_TRUE(registration.Register().FilesDone);

    const RRegistrationReport report = registration.Unregister();
    EXPECT_TRUE(report.FilesDone) << report.FailedFile.toStdString();
    EXPECT_EQ(filesMentioningUs(m_folders.DataHome), QStringList());
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("icons"))));
    // Only tolvane.desktop is removed. The line it had alone disappears, and other.desktop and the
    // text/plain default are kept.
    EXPECT_EQ(readAll(defaultsFile), QByteArray("[Default Applications]\n"
                                                "text/plain=gedit.desktop;\n"
                                                "[Added Associations]\n"
                                                "application/x-xvm-config=other.desktop;\n"));
}

TEST_F(DesktopRegistrationTest, MissingToolsAreNamedAndTheFilesAreWrittenAndRemovedAllTheSame)
{
    QTemporaryDir noTools;
    ASSERT_TRUE(noTools.isValid());
    // Registered with the tools first, so that the mime database holds files made from ours.
    const bool haveTools = !QStandardPaths::findExecutable(tools[0]).isEmpty();
    if (haveTools) {
        ASSERT_TRUE(TDesktopRegistration(m_folders, m_executable).Register().FilesDone);
    }

    // The third argument is the list of folders searched for tools. An empty folder means none of
    // the three is found.
    const TDesktopRegistration registration(m_folders, m_executable, {noTools.path()});
    const RRegistrationReport written = registration.Register();
    EXPECT_TRUE(written.FilesDone);
    // All three tools are reported missing, in the same order as the tools list.
    EXPECT_EQ(written.MissingTools, tools);
    for (const QString &file : registration.ownFiles())
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // Without xdg-mime the program is made the default all the same.
    const QByteArray defaults = readAll(m_folders.ConfigHome + QStringLiteral("/mimeapps.list"));
    // Each default appears exactly once, even after the earlier registration with the tools.
    for (const RFileType &type : associatedFileTypes())
        EXPECT_EQ(
            defaults.count((QString::fromUtf16(type.MimeType) + "=tolvane.desktop;").toUtf8()), 1);

    const RRegistrationReport removed = registration.Unregister();
    EXPECT_TRUE(removed.FilesDone);
    // Removal reports only the first two tools as missing, so it does not look for xdg-mime.
    EXPECT_EQ(removed.MissingTools, QStringList(tools.mid(0, 2)));
    // The MIME XML files are removed even though update-mime-database could not run.
    for (const RFileType &type : associatedFileTypes())
        EXPECT_FALSE(QFileInfo::exists(
            data(QStringLiteral("mime/") + QString::fromUtf16(type.MimeType) + ".xml")));
    EXPECT_FALSE(
        readAll(m_folders.ConfigHome + QStringLiteral("/mimeapps.list")).contains("tolvane"));
    EXPECT_FALSE(QFileInfo::exists(registration.desktopEntryFile()));
}

TEST(InstalledDesktopFilesTest, ThePackageInstallsWhatThePerUserRegistrationWrites)
{
    const QString folder = QStringLiteral(TOLVANE_SOURCE_DIR "/packaging/linux/");
    // The packaged MIME XML must match mimePackage() byte for byte.
    EXPECT_EQ(readAll(folder + QStringLiteral("tolvane.xml")), TDesktopRegistration::mimePackage());
    // Installed, the program is found on PATH.
    EXPECT_EQ(readAll(folder + QStringLiteral("tolvane.desktop")),
              TDesktopRegistration({}, QStringLiteral("tolvane")).desktopEntry());
}
