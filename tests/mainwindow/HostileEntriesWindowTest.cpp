#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "mainwindow/OpenFilesTree.h"
#include "mainwindow/ReferenceLiveCheck.h"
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
    TReferenceLiveCheck *check = m_window->manager().referenceCheck();
    ASSERT_NE(check, nullptr);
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
        // The tree marks it as it marks a missing file, and says why when asked.
        const TOpenFilesTree *tree = openFilesOf(*m_window);
        EXPECT_TRUE(tree->nodeState(index).missing);
        const QString tip = tree->nodeOf(index).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(tip.contains(localized(TextId::TreeFileUnreadable).arg(reason)))
            << qPrintable(tip);
        // A reference into it names the same reason, not a missing file.
        const QString reference = u"${\""_qs + row.relativeName + u"\":\"a\"}"_qs;
        EXPECT_EQ(check->hoverText(0, documentAt(0)->text().indexOf(reference) + 2),
                  localized(TextId::MsgReference)
                      .arg(reference,
                           localized(TextId::MsgRefFileUnreadable).arg(row.relativeName, reason)));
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
