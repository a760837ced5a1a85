#include "config/OutsideFolder.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The cache of a listing must judge every kind of name as the single judgement does: names
// that climb out, links to files and folders in and out, missing files and folders, and a boot
// folder that is itself reached through a link.
TEST(OutsideFolderCache, JudgesAsTheSingleJudgement)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString root = folder.path();
    writeFile(root, u"config/@xvm.xc"_qs, "{}");
    writeFile(root, u"config/sub/inside.xc"_qs, "{}");
    writeFile(root, u"above.xc"_qs, "{}");
    writeFile(root, u"elsewhere/far.xc"_qs, "{}");
    ASSERT_TRUE(QFile::link(root + u"/above.xc"_qs, root + u"/config/out-link.xc"_qs));
    ASSERT_TRUE(QFile::link(root + u"/config/sub/inside.xc"_qs, root + u"/config/in-link.xc"_qs));
    ASSERT_TRUE(QFile::link(root + u"/elsewhere"_qs, root + u"/config/far-folder"_qs));
    ASSERT_TRUE(QFile::link(root + u"/config"_qs, root + u"/config-link"_qs));

    const struct
    {
        const char *bootFolder;
        const char *fileName;
        bool outside;
    } cases[] = {
        {"config/", "config/@xvm.xc", false},
        {"config/", "config/sub/inside.xc", false},
        {"config/", "above.xc", true},
        {"config/", "config/../above.xc", true},
        {"config/", "config/sub/../sub/inside.xc", false},
        {"config/", "config/out-link.xc", true},
        {"config/", "config/in-link.xc", false},
        {"config/", "config/far-folder/far.xc", true},
        {"config/", "config/far-folder/missing.xc", false},
        {"config/", "config/missing/missing.xc", false},
        {"config/", "CONFIG/sub/inside.xc", false},
        {"config-link/", "config-link/sub/inside.xc", false},
        {"config-link/", "config/sub/inside.xc", true},
        {"config-link/", "config-link/far-folder/far.xc", true},
    };
    QString lastFolder;
    std::unique_ptr<OutsideFolderCache> cache;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString bootFolder = root + u'/' + QString::fromLatin1(c.bootFolder);
        const QString fileName = root + u'/' + QString::fromLatin1(c.fileName);
        if (bootFolder != lastFolder) {
            cache = std::make_unique<OutsideFolderCache>(bootFolder);
            lastFolder = bootFolder;
        }
        EXPECT_EQ(liesOutsideFolder(bootFolder, fileName), c.outside);
        EXPECT_EQ(cache->liesOutside(fileName), c.outside);
        // Asked again, from what it keeps.
        EXPECT_EQ(cache->liesOutside(fileName), c.outside);
    }
    EXPECT_FALSE(OutsideFolderCache(QString()).liesOutside(root + u"/above.xc"_qs));
}

} // namespace
