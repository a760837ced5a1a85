// A file reached under a second name (a symbolic link, a hard link, a linked folder) is the
// same file: one entry of the walk, one document, one panel.
#include "config/ConfigInformation.h"
#include "config/XCConfig.h"

#include "document/FileDocument.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>

// How alias.xc, or the folder name again, is made before the walk; None makes a byte-for-byte copy
// instead of a link.
TEST(LinkedFiles, AFileReachedUnderTwoNamesIsOneEntry)
{
    enum class Link
    {
        Symbolic,
        Hard,
        Folder,
        None, // a copy: another file with the same bytes
    };
    struct Row
    {
        const char *name;
        Link link;
        const char *secondName; // as the boot file refers to it
        // Entries expected both in the walk and in the loaded configuration: the boot file plus
        // one per distinct file, so 2 when the second name leads to a.xc itself and 3 for the
        // copy.
        int entries;
    };
    const Row rows[] = {
        {"symbolic link", Link::Symbolic, "alias.xc", 2},
        {"hard link", Link::Hard, "alias.xc", 2},
        {"symbolic link to the folder", Link::Folder, "again/a.xc", 2},
        {"a copy is another file", Link::None, "alias.xc", 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString a = writeFile(folder.path(), QStringLiteral("a.xc"), "{ \"a\": 1 }\r\n");
        const QByteArray second(row.secondName);
        const QString boot =
            writeFile(folder.path(), QStringLiteral("@xvm.xc"),
                      "{ \"one\": ${\"a.xc\":\"a\"}, \"two\": ${\"" + second + "\":\"a\"} }\r\n");
        const QByteArray target = QFile::encodeName(a);
        const QByteArray alias = QFile::encodeName(folder.filePath(QStringLiteral("alias.xc")));
        switch (row.link) {
        case Link::Symbolic:
            // The target is relative, so it is resolved from the folder holding alias.xc, which is
            // where a.xc lies.
            ASSERT_EQ(::symlink("a.xc", alias.constData()), 0);
            break;
        case Link::Hard:
            ASSERT_EQ(::link(target.constData(), alias.constData()), 0);
            break;
        case Link::Folder:
            // again points at its own folder, so again/a.xc reaches a.xc through a linked folder.
            ASSERT_EQ(
                ::symlink(".",
                          QFile::encodeName(folder.filePath(QStringLiteral("again"))).constData()),
                0);
            break;
        case Link::None:
            ASSERT_TRUE(QFile::copy(a, folder.filePath(QStringLiteral("alias.xc"))));
            break;
        }

        TXCConfigInformation walk(boot, true);
        walk.BuildFileList(0);
        ASSERT_EQ(walk.Count(), row.entries);
        // Entry 0 is the boot file; a.xc is referred to first, so entry 1 keeps that plain name
        // rather than the second one.
        EXPECT_EQ(walk.Items[1].FileName, a) << "the name reached first stands";
        if (row.entries == 2) {
            // With no copy, the boot entry lists a.xc once although its text names it twice.
            EXPECT_EQ(walk.Items[0].References, QStringList{a})
                << "both references lead to the one entry";
        }

        TXCConfig config;
        config.LoadConfig(boot, 0, true, {});
        ASSERT_EQ(config.count(), row.entries) << "one document per file";
    }
}

#endif
