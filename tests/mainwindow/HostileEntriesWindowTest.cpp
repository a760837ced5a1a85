#include "WindowFixture.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "support/HostileEntries.h"

#include <QLabel>

namespace {

TEST_F(WindowTest, HostileEntriesShowTheirReasonAndTheFilesAfterThemLoad)
{
    const HostileConfiguration hostile(m_folder.path());
    start(hostile.bootFile());
    const TXCConfig &config = *m_window->manager().config();
    ASSERT_EQ(config.count(), hostile.walkOrder().size());
    for (const HostileConfiguration::Entry &row : hostile.entries()) {
        SCOPED_TRACE(row.relativeName.toStdString());
        if (!row.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(row);
            continue;
        }
        const int index =
            config.indexOf(config.document(m_folder.path() + u'/' + row.relativeName));
        ASSERT_GE(index, 0);
        const QString reason = failureText(Failure{row.reason, row.detail});
        const auto *banner =
            editor(index)->findChild<QLabel *>(QStringLiteral("lReadError%1").arg(index));
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->isVisibleTo(editor(index)));
        EXPECT_EQ(banner->text(), localized(TextId::MsgNotRead).arg(reason));
        EXPECT_FALSE(documentAt(index)->isEditable());
        // Reading it again, as the reopen command does, meets the same refusal at once.
        const Result<void> again =
            m_window->manager().config()->ReloadFile(documentAt(index), false);
        ASSERT_FALSE(again.ok());
        EXPECT_EQ(failureText(again.failure()), reason);
        EXPECT_EQ(documentAt(index)->state(), FileDocument::State::Unreadable);
    }
    for (const char *name : {"after.xc", "behind.xc"}) {
        SCOPED_TRACE(name);
        const int index =
            config.indexOf(config.document(m_folder.path() + u'/' + QLatin1String(name)));
        ASSERT_GE(index, 0);
        EXPECT_EQ(documentAt(index)->state(), FileDocument::State::Read);
        EXPECT_FALSE(documentAt(index)->text().isEmpty());
    }
}

} // namespace
