#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/LongLineNotice.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/OpenFilesTree.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Panels hold back their control for lines over 64 characters here, so that the files stay
// small.
class LongLineTest : public WindowTest
{
protected:
    static constexpr qsizetype Limit = 64;

    void SetUp() override
    {
        WindowTest::SetUp();
        TEditor::setLongLineLimit(Limit);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        TEditor::setLongLineLimit(TEditor::DefaultLongLineLimit);
    }

    // long.xc is one line of `length` characters whose object is not closed, so that its
    // check fails; short.xc is well under the limit.
    void startWithLongLine(qsizetype length = 100)
    {
        m_longText = "{\"x\":\"" + QByteArray(length - 7, 'y') + '"';
        writeFile(m_folder.path(), "long/@xvm.xc",
                  "{\r\n  \"a\": ${\"long.xc\":\"x\"},\r\n  \"b\": ${\"short.xc\":\"b\"}\r\n}\r\n");
        writeFile(m_folder.path(), "long/long.xc", m_longText);
        writeFile(m_folder.path(), "long/short.xc", "{ \"b\": 1 }\r\n");
        start(m_folder.path() + "/long/@xvm.xc");
        optionsSet().set(&TOptions::language, liEnglish);
        const TXCConfig *config = m_window->manager().config();
        m_long = config->indexOf(config->document(m_folder.path() + "/long/long.xc"));
        m_short = config->indexOf(config->document(m_folder.path() + "/long/short.xc"));
        ASSERT_GE(m_long, 0);
        ASSERT_GE(m_short, 0);
    }

    // The panel as the user reaches it: scrolled to and active.
    void reach(int index)
    {
        m_window->manager().stack()->ScrollToEditor(index);
        activate(index);
        editor(index)->ensureEdit();
    }

    [[nodiscard]] QString noticeText(int index) const
    {
        TLongLineNotice *notice = editor(index)->longLineNotice();
        const QLabel *label =
            notice ? notice->findChild<QLabel *>(QStringLiteral("lLongLineText")) : nullptr;
        return label ? label->text() : QString();
    }

    QByteArray m_longText;
    int m_long = -1;
    int m_short = -1;
};

// Which texts a panel shows at once and which behind the notice: a line over the limit holds
// the control back wherever it stands in the file and whatever ends it.
TEST_F(LongLineTest, ALineOverTheLimitShowsTheNoticeInsteadOfTheControl)
{
    const struct
    {
        const char *name;
        QByteArray text;
        bool withheld;
    } cases[] = {
        {"one long line", "{\"x\":\"" + QByteArray(90, 'y') + "\"}", true},
        {"a long line after short ones", "{\r\n\"x\":\r\n\"" + QByteArray(70, 'y') + "\"\r\n}",
         true},
        {"a long line ended by LF", "{\n\"" + QByteArray(65, 'y') + "\"\n}", true},
        {"lines at the limit", "{\r\n\"" + QByteArray(Limit - 2, 'y') + "\"\r\n}\r\n", false},
        {"many short lines", QByteArray("{ \"a\": 1 }\r\n").repeated(40), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(m_folder.path(), "table/@xvm.xc", "{ \"a\": ${\"one.xc\":\"x\"} }");
        writeFile(m_folder.path(), "table/one.xc", c.text);
        start(m_folder.path() + "/table/@xvm.xc");
        ASSERT_EQ(m_window->manager().config()->count(), 2);
        reach(1);
        EXPECT_EQ(editor(1)->hasEdit(), !c.withheld);
        EXPECT_EQ(editor(1)->ensureEdit() == nullptr, c.withheld);
        TLongLineNotice *notice = editor(1)->longLineNotice();
        ASSERT_EQ(notice != nullptr, c.withheld);
        if (notice) {
            EXPECT_TRUE(notice->isVisible());
            EXPECT_GT(notice->height(), 0);
        }
        EXPECT_EQ(documentAt(1)->text(), QString::fromUtf8(c.text)) << "the document keeps all";
        m_window.reset();
    }
}

TEST_F(LongLineTest, TheNoticeNamesTheLengthAndFollowsTheLanguage)
{
    startWithLongLine(1234);
    reach(m_long);
    EXPECT_EQ(noticeText(m_long), localized(TextId::MsgLongLine).arg(QStringLiteral("1,234")));
    TLongLineNotice *notice = editor(m_long)->longLineNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->showAnywayButton()->text(), QStringLiteral("Show anyway"));
    optionsSet().set(&TOptions::language, liRussian);
    EXPECT_TRUE(noticeText(m_long).startsWith(QStringLiteral("В файле есть строка")));
    EXPECT_EQ(notice->showAnywayButton()->text(), localized(TextId::LongLineShowAnyway));
}

// The check runs on the document: its error shows in the tree and, for the active panel, in
// the status bar, without the control.
TEST_F(LongLineTest, TheCheckResultIsShownWithoutTheControl)
{
    startWithLongLine();
    reach(m_long);
    ASSERT_FALSE(editor(m_long)->hasEdit());
    EXPECT_TRUE(documentAt(m_long)->validationFailed());
    EXPECT_TRUE(openFilesOf(*m_window)->nodeState(m_long).invalid);
    EXPECT_FALSE(openFilesOf(*m_window)->nodeState(m_short).invalid);
    EXPECT_EQ(statusPanels(*m_window)->checkShown(), documentAt(m_long));
    const QString shown = statusPanels(*m_window)->panelText(TMainStatusBar::ValidationPanel);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("JSON: "))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(localized(TextId::StatusVerified))) << shown.toStdString();
    // A click on the result leads to the panel, which has no caret to place.
    QTest::mouseClick(statusPanels(*m_window)->panel(TMainStatusBar::ValidationPanel),
                      Qt::LeftButton);
    EXPECT_FALSE(editor(m_long)->hasEdit());
    EXPECT_TRUE(editor(m_long)->Active());
}

// Save and Save all write what the document holds, byte for byte, and make no control.
TEST_F(LongLineTest, SavingWritesTheDocumentAsItIs)
{
    for (const char *command : {"aSave", "aSaveAll"}) {
        SCOPED_TRACE(command);
        startWithLongLine();
        reach(m_long);
        const QString file = documentAt(m_long)->fileName();
        const QString changed = QStringLiteral("// changed\r\n") + documentAt(m_long)->text();
        documentAt(m_long)->replaceAll(changed);
        ASSERT_TRUE(documentAt(m_long)->isModified());
        ASSERT_TRUE(trigger(command));
        QByteArray written = readAll(file);
        if (written.startsWith("\xEF\xBB\xBF"))
            written.remove(0, 3);
        EXPECT_EQ(written, changed.toUtf8());
        EXPECT_FALSE(documentAt(m_long)->isModified());
        EXPECT_FALSE(editor(m_long)->hasEdit());
        EXPECT_TRUE(m_boxes.errors.isEmpty()) << m_boxes.errors.join(u'\n').toStdString();
        m_window.reset();
    }
}

TEST_F(LongLineTest, ShowAnywayMakesTheControlWithTheWholeText)
{
    startWithLongLine(300);
    reach(m_long);
    TLongLineNotice *notice = editor(m_long)->longLineNotice();
    ASSERT_NE(notice, nullptr);
    QTest::mouseClick(notice->showAnywayButton(), Qt::LeftButton);
    ASSERT_TRUE(editor(m_long)->hasEdit());
    EXPECT_EQ(editor(m_long)->longLineNotice(), nullptr);
    EXPECT_EQ(editor(m_long)->ensureEdit()->text(), QString::fromUtf8(m_longText));
    EXPECT_FALSE(documentAt(m_long)->isModified());
    EXPECT_TRUE(editor(m_long)->Active());
    EXPECT_FALSE(statusPanels(*m_window)->panelText(TMainStatusBar::CaretPanel).isEmpty())
        << "the status bar follows the new control";
    // From now on the panel is an ordinary one: typing reaches the document.
    typeInto(m_long, QStringLiteral("// typed\r\n"));
    EXPECT_TRUE(documentAt(m_long)->text().startsWith(QStringLiteral("// typed\r\n{\"x\"")));
}

// A text that changes while the notice stands (a replace in all files, a reload) is measured
// again: the notice names the new length, or gives way to the control.
TEST_F(LongLineTest, TheNoticeFollowsChangesOfTheDocument)
{
    startWithLongLine(100);
    reach(m_long);
    documentAt(m_long)->replaceAll(QString::fromUtf8(m_longText) + QString(50, u'z'));
    EXPECT_TRUE(noticeText(m_long).contains(QStringLiteral("150")))
        << noticeText(m_long).toStdString();
    EXPECT_FALSE(editor(m_long)->hasEdit());
    documentAt(m_long)->replaceAll(QStringLiteral("{\r\n\"x\": 1\r\n}\r\n"));
    ASSERT_TRUE(editor(m_long)->hasEdit());
    EXPECT_EQ(editor(m_long)->longLineNotice(), nullptr);
    EXPECT_EQ(editor(m_long)->ensureEdit()->text(), QStringLiteral("{\r\n\"x\": 1\r\n}\r\n"));
}

// Commands that work in the control find none on such a panel: they are off and do nothing
// when run all the same; the commands on files still work.
TEST_F(LongLineTest, CommandsThatNeedTheControlAreOffOnThePanel)
{
    startWithLongLine();
    reach(m_long);
    documentAt(m_long)->replaceAll(QStringLiteral("// changed\r\n") + documentAt(m_long)->text());
    const struct
    {
        const char *id;
        bool enabled;
    } cases[] = {
        {"aUndo", false},           {"aCopy", false},          {"aSelectAll", false},
        {"aIncreaseIndent", false}, {"aPmChooseColor", false}, {"aSave", true},
        {"aSaveAll", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(enabled(c.id), c.enabled);
    }
    for (const char *id : {"aUndo", "aSelectAll", "aIncreaseIndent", "aGoToReferenceTarget",
                           "aFindReferences", "aCopyKeyPath", "aPairedBrackets"}) {
        SCOPED_TRACE(id);
        trigger(id);
        EXPECT_FALSE(editor(m_long)->hasEdit());
        EXPECT_NE(editor(m_long)->longLineNotice(), nullptr);
    }
    EXPECT_TRUE(documentAt(m_long)->text().startsWith(QStringLiteral("// changed\r\n{")));
}

} // namespace
