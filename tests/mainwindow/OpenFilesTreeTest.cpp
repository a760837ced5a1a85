/*
 * Drives the open-files tree of a started main window and checks what it shows and what its
 * clicks, keys, menu and commands do. The `nodeLook` table test checks, with no window, which
 * theme colour key and boldness each combination of file state flags gets. The `OpenFilesTreeTest`
 * fixture reaches the tree view and the `TOpenFilesTree` behaviour through `WindowParts` helpers.
 * It turns file indexes into model nodes, finds where the style draws a node's check box so a real
 * mouse click lands on it, and looks for theme colours in the rendered pixels of a row. Each test
 * first calls `start()` so that a configuration is loaded before the tree is used.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/OpenFilesModel.h"
#include "mainwindow/OpenFilesTree.h"
#include "settings/Options.h"
#include "settings/Themes.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

namespace {

TEST(NodeLook, ColoursAndBoldFollowTheFileState)
{
    // One expected look per state: the four state flags are, going by the row names, missing,
    // modified, invalid and active, in that order.
    struct Row
    {
        const char *name;
        RNodeState state;
        const char *colorKey;
        bool bold;
    };
    // Bold follows "modified" alone. A missing file that has been typed into looks like a plain
    // modified file. Active takes its own colour unless the file is invalid, and "active missing"
    // keeps the active colour but is not bold.
    const Row rows[] = {
        {"plain", {}, "tvOpenFilesFont", false},
        {"modified", {false, true, false, false}, "tvOpenFilesFont", true},
        {"missing", {true, false, false, false}, "tvOpenFilesFontFileNotFound", false},
        {"missing but typed into", {true, true, false, false}, "tvOpenFilesFont", true},
        {"invalid", {false, false, true, false}, "tvOpenFilesFontFileNotFound", false},
        {"active", {false, true, false, true}, "tvOpenFilesFontActiveFile", true},
        {"active and invalid", {false, false, true, true}, "tvOpenFilesFontFileNotValide", false},
        {"active missing", {true, false, false, true}, "tvOpenFilesFontActiveFile", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RNodeLook look = nodeLook(row.state);
        EXPECT_EQ(look.colorKey, QString::fromLatin1(row.colorKey));
        EXPECT_EQ(look.bold, row.bold);
    }
}

class OpenFilesTreeTest : public WindowTest
{
protected:
    // The helpers read the tree through the window each time, so they stay valid after a test
    // reloads the configuration.
    QTreeView *tree() const { return filesTreeOf(*m_window); }
    TOpenFilesTree *behaviour() const { return openFilesOf(*m_window); }
    // File index 0 is the boot file at the root node, and indexes 1 and up are its children in
    // list order.
    QModelIndex node(int index) const { return behaviour()->nodeOf(index); }
    static Qt::CheckState checkState(const QModelIndex &node)
    {
        return Qt::CheckState(node.data(Qt::CheckStateRole).toInt());
    }

    // Builds the option the way an item delegate would for a checkable text item, then asks the
    // style for the check indicator's rectangle. If the features, text or font differed from what
    // the view uses, the rectangle could shift and the click would miss the box.
    QPoint checkBoxCentre(const QModelIndex &node) const
    {
        QStyleOptionViewItem option;
        option.initFrom(tree()->viewport());
        option.rect = tree()->visualRect(node);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = node.data().toString();
        option.font = tree()->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.checkState = checkState(node);
        return tree()
            ->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree())
            .center();
    }

    void clickCheckBox(const QModelIndex &node)
    {
        // A real click on the viewport, so it goes through the view's own mouse handling rather
        // than setting the check state on the model.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, checkBoxCentre(node));
    }

    // Whether some pixel of the node's row has exactly the theme colour of `key`.
    bool rowShowsColour(const QModelIndex &node, QStringView key) const
    {
        // Grabs what the viewport last painted, so callers must let pending paint events run
        // first, as the tests do with `processEvents`.
        const QImage image = tree()->viewport()->grab().toImage();
        const QRect row = tree()->visualRect(node);
        // Compares exact RGB values: any pixel of the row that has exactly the theme colour
        // counts, for example glyph pixels in the text colour.
        const QRgb wanted = QColor::fromRgb(ThemeColor(key, options().theme).rgb).rgb();
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (image.pixel(x, y) == wanted)
                    return true;
        return false;
    }
};

TEST_F(OpenFilesTreeTest, NodesShowTheFilesInListOrderWithTheirState)
{
    // `start()` loads `@xvm.xc`, which refers to `a.xc`, `sub/b.xc` and the absent `missing.xc`.
    // That gives one root and three children.
    start();
    const QAbstractItemModel *model = tree()->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(root, node(0)) << "one lookup of the nodes";
    EXPECT_EQ(root.data().toString(), QStringLiteral("@xvm.xc"));
    EXPECT_FALSE(root.data(Qt::CheckStateRole).isValid()) << "the root has no check box";
    ASSERT_EQ(model->rowCount(root), 3);
    EXPECT_EQ(model->index(0, 0, root).data().toString(), QStringLiteral("a.xc"));
    // A file in a subfolder shows its short name with its path relative to the boot folder in
    // brackets.
    EXPECT_EQ(model->index(1, 0, root).data().toString(), QStringLiteral("b.xc [sub/b.xc]"));
    EXPECT_EQ(model->index(2, 0, root).data().toString(), QStringLiteral("missing.xc"));
    // The third child is file index 3. The file index is counted from the root as 0, so it is one
    // more than the child row.
    EXPECT_EQ(model->index(2, 0, root), node(3));
    EXPECT_EQ(model->index(2, 0, root).data(OpenFilesModel::FileIndexRole).toInt(), 3);
    // A missing file starts unticked, while a file that exists is ticked, meaning its panel is
    // shown.
    EXPECT_EQ(checkState(node(3)), Qt::Unchecked);
    EXPECT_EQ(checkState(node(1)), Qt::Checked);

    EXPECT_TRUE(behaviour()->nodeState(3).missing);
    EXPECT_TRUE(behaviour()->nodeState(0).active);
    typeInto(2);
    EXPECT_TRUE(behaviour()->nodeState(2).modified);
    // Lets the tree repaint with the new states before pixels are read.
    QApplication::processEvents();
    EXPECT_TRUE(rowShowsColour(node(3), u"tvOpenFilesFontFileNotFound"));
    EXPECT_TRUE(rowShowsColour(node(0), u"tvOpenFilesFontActiveFile"));
    EXPECT_FALSE(rowShowsColour(node(1), u"tvOpenFilesFontFileNotFound"));
    // Switching the active panel repaints the nodes: the active colour moves from the root to node
    // 1.
    activate(1);
    QApplication::processEvents();
    EXPECT_TRUE(rowShowsColour(node(1), u"tvOpenFilesFontActiveFile"))
        << "follows the active panel";
    EXPECT_FALSE(rowShowsColour(node(0), u"tvOpenFilesFontActiveFile"));
}

TEST_F(OpenFilesTreeTest, TicksShowAndHidePanelsButNotAMissingFilesUntilCreated)
{
    start();
    TEditors *editors = m_window->manager().stack();
    activate(1);
    // Unticking the active panel hides it, leaves no panel active (-1) and clears the encoding
    // panel of the status bar. Focus stays on the tree.
    clickCheckBox(node(1));
    EXPECT_EQ(checkState(node(1)), Qt::Unchecked);
    EXPECT_FALSE(editor(1)->Shown());
    EXPECT_EQ(editors->ActiveIndex(), -1) << "the hidden panel was active";
    EXPECT_TRUE(statusPanels(*m_window)->panelText(TMainStatusBar::EncodingPanel).isEmpty());
    EXPECT_TRUE(tree()->hasFocus());

    clickCheckBox(node(1));
    EXPECT_TRUE(editor(1)->Shown());
    EXPECT_EQ(checkState(node(1)), Qt::Checked);

    // Neither a click nor Space on the current node ticks a missing file.
    clickCheckBox(node(3));
    EXPECT_EQ(checkState(node(3)), Qt::Unchecked) << "a missing file cannot be ticked";
    EXPECT_FALSE(editor(3)->Shown());

    tree()->setCurrentIndex(node(3));
    QTest::keyClick(tree(), Qt::Key_Space);
    EXPECT_EQ(checkState(node(3)), Qt::Unchecked) << "nor by the keyboard";

    // A double-click is the way to show a missing file's panel. It marks the document modified, so
    // a later save creates the file, and from then on the tick toggles it like any other.
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {},
                       tree()->visualRect(node(3)).center());
    EXPECT_EQ(checkState(node(3)), Qt::Checked);
    EXPECT_TRUE(editor(3)->Shown());
    EXPECT_TRUE(documentAt(3)->isModified()) << "so that saving creates it";
    clickCheckBox(node(3));
    EXPECT_FALSE(editor(3)->Shown()) << "once typed into, its tick works";
}

TEST_F(OpenFilesTreeTest, AClickShowsTheFilesFactsInTheStatusBar)
{
    start();
    // Typing into file 2 is what makes the second row expect "Modified".
    typeInto(2);
    struct Row
    {
        int index;
        QString message;
        const char *state;
    };
    const Row rows[] = {
        {1, path("a.xc"), ""},
        {2, path("sub/b.xc"), "Modified"},
        {3, path("missing.xc"), "File not found"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.index);
        // Each click shows that file's full path, its state text (empty for a saved file, "File
        // not found" for an absent one) and its encoding.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualRect(node(row.index)).center());
        const TMainStatusBar *bar = statusPanels(*m_window);
        EXPECT_EQ(bar->panelText(TMainStatusBar::MessagePanel), row.message);
        EXPECT_EQ(bar->panelText(TMainStatusBar::ModifiedPanel), QString::fromLatin1(row.state));
        EXPECT_EQ(bar->panelText(TMainStatusBar::EncodingPanel),
                  encodingName(documentAt(row.index)->encoding()));
        EXPECT_TRUE(tree()->hasFocus());
    }
    // Clicks went to 1, 2 and then 3, so the file selected before the last click is 2.
    EXPECT_EQ(behaviour()->previousIndex(), 2) << "the file selected before, its panel shown";
}

TEST_F(OpenFilesTreeTest, ARightClickSelectsTheNodeShowsItsFactsAndOpensTheMenu)
{
    start();
    auto *menu = tree()->findChild<QMenu *>(QStringLiteral("pmOpenFiles"));
    ASSERT_NE(menu, nullptr);
    // Emits the signal directly instead of sending a right-button event, so the test does not
    // depend on how the platform raises context menus.
    emit tree()->customContextMenuRequested(tree()->visualRect(node(2)).center());
    EXPECT_EQ(tree()->currentIndex(), node(2));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel), path("sub/b.xc"));
    EXPECT_TRUE(menu->isVisible());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text();
    // The empty caption is the separator between "Sorting" and the editor commands.
    EXPECT_EQ(captions, (QStringList{"Copy name", "Copy full file name",
                                     "Set height as main window", "Sorting", "", "Collapse editors",
                                     "Expand editors", "Hide editors", "Show editors"}));
    menu->hide();
}

TEST_F(OpenFilesTreeTest, CopyCommandsPutTheSelectedNamesOnTheClipboard)
{
    start();
    // The copy commands stay disabled until a node is current.
    EXPECT_FALSE(enabled("aGetItemName")) << "nothing selected";
    tree()->setCurrentIndex(node(2));
    ASSERT_TRUE(trigger("aGetItemName"));
    // "Copy name" gives the short name without the bracketed subpath, and "Copy full file name"
    // gives the whole path.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b.xc"));
    ASSERT_TRUE(trigger("aGetFileName"));
    EXPECT_EQ(QApplication::clipboard()->text(), path("sub/b.xc"));
}

TEST_F(OpenFilesTreeTest, ChangingTheOrderReloadsAConfigurationOfMoreThanTwoFiles)
{
    // Three files besides the boot file. With names that differ in case, byte order decides: `B`
    // sorts before `a`.
    writeFile(m_folder.path(), "c.xc", "{}");
    writeFile(m_folder.path(), "B.xc", "{}");
    writeFile(m_folder.path(), "sub/a.xc", "{}");
    const QString boot = writeFile(
        m_folder.path(), "order/../xvm.xc",
        "{ \"c\": ${\"c.xc\":\"c\"}, \"b\": ${\"B.xc\":\"b\"}, \"a\": ${\"sub/a.xc\":\"a\"} }");
    // Reads the children afresh each time, because a sort that reloads the configuration builds a
    // new model.
    const auto childTexts = [this] {
        QStringList texts;
        const QModelIndex root = tree()->model()->index(0, 0);
        for (int i = 0; i < tree()->model()->rowCount(root); ++i)
            texts << tree()->model()->index(i, 0, root).data().toString();
        return texts;
    };
    start(path("xvm.xc"));
    // Closing and reloading with the default order makes the list start in reference order: c, B,
    // a.
    optionsSet().set(&TOptions::filesListSorted, flsDefault);
    m_window->CloseConfig();
    m_window->LoadConfigFile(path("xvm.xc"), true);
    EXPECT_EQ(childTexts(), (QStringList{"c.xc", "B.xc", "a.xc [sub/a.xc]"}));

    ASSERT_TRUE(trigger("aSortOpenFilesByName"));
    EXPECT_EQ(options().filesListSorted, flsByName);
    // By name, byte order on short names gives B, a, c. By path below, the full paths `B.xc`,
    // `c.xc`, `sub/a.xc` give B, c, a.
    EXPECT_EQ(childTexts(), (QStringList{"B.xc", "a.xc [sub/a.xc]", "c.xc"}));
    // The panels of the closed configuration go once the loop turns; the scroll bar they
    // shared with the new ones stays the new ones'.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the deferred deletes run, only the new configuration's editor stack is left.
    EXPECT_EQ(editorAreaOf(*m_window)->findChildren<TEditors *>().size(), 1);
    EXPECT_TRUE(m_window->findChild<QScrollBar *>(QStringLiteral("VSBMain"))->isVisible());
    EXPECT_EQ(m_window->manager().config()->bootDocument()->shortName(), QStringLiteral("xvm.xc"));

    ASSERT_TRUE(trigger("aSortOpenFilesByPathName"));
    EXPECT_EQ(childTexts(), (QStringList{"B.xc", "c.xc", "a.xc [sub/a.xc]"}));

    const TXCConfig *before = m_window->manager().config();
    ASSERT_TRUE(trigger("aSortOpenFilesByPathName"));
    // Choosing the order already in effect keeps the same configuration object, so nothing was
    // reloaded.
    EXPECT_EQ(m_window->manager().config(), before) << "the same order does not reload";

    typeInto(1);
    // With a modified file, the reload first asks about the changes, and Cancel there leaves the
    // configuration object as it was.
    m_boxes.answer = TMessageBoxes::mbCancel;
    ASSERT_TRUE(trigger("aSortOpenFilesByDefault"));
    EXPECT_EQ(m_window->manager().config(), before) << "Cancel keeps the configuration";
    EXPECT_EQ(options().filesListSorted, flsDefault);
    Q_UNUSED(boot)
}

TEST_F(OpenFilesTreeTest, TheOrderOfTwoFilesChangesOnlyTheOption)
{
    // Boot file plus one child is two files. Sorting needs no reload then: the option changes and
    // the configuration object stays.
    const QString boot = writeFile(m_folder.path(), "two/xvm.xc", "{ \"a\": ${\"a.xc\":\"a\"} }");
    writeFile(m_folder.path(), "two/a.xc", "{}");
    start(boot);
    const TXCConfig *before = m_window->manager().config();
    ASSERT_TRUE(trigger("aSortOpenFilesByName"));
    EXPECT_EQ(options().filesListSorted, flsByName);
    EXPECT_EQ(m_window->manager().config(), before);
}

TEST_F(OpenFilesTreeTest, TheTreeCanBeHiddenMovedAndKeepsItsWidth)
{
    start();
    auto *splitter = m_window->findChild<QSplitter *>(QStringLiteral("VMainSplitter"));
    ASSERT_NE(splitter, nullptr);
    // The stored width reaches the tree only once `applyLayout` runs.
    optionsSet().set(&TOptions::filesListWidth, 180);
    behaviour()->applyLayout();
    EXPECT_EQ(tree()->width(), 180);

    ASSERT_TRUE(trigger("aFilesListVisible"));
    EXPECT_FALSE(options().filesListVisible);
    EXPECT_FALSE(tree()->isVisible());
    ASSERT_TRUE(trigger("aFilesListVisible"));
    EXPECT_TRUE(tree()->isVisible());
    // Hiding and showing the tree again restores the width it had rather than letting the splitter
    // share space anew.
    EXPECT_EQ(tree()->width(), 180) << "the width it had";

    // A drag that leaves the tree narrower than 50 pixels or the editors narrower than 500 is
    // refused; an accepted one becomes the stored width.
    const int total = splitter->width() - splitter->handleWidth();
    // `setSizes` does not emit `splitterMoved`, so the test emits it to run the handler. A
    // 30-pixel tree is refused and the tree goes back to 180.
    splitter->setSizes({30, total - 30});
    emit splitter->splitterMoved(30, 1);
    EXPECT_EQ(tree()->width(), 180);
    // Editors 400 pixels wide are refused too.
    splitter->setSizes({total - 400, 400});
    emit splitter->splitterMoved(total - 400, 1);
    EXPECT_EQ(tree()->width(), 180);
    splitter->setSizes({200, total - 200});
    // 200 and the rest are both within limits, so 200 becomes the stored width.
    emit splitter->splitterMoved(200, 1);
    EXPECT_EQ(options().filesListWidth, 200);
    ASSERT_TRUE(trigger("aFilesListVisible"));
    ASSERT_TRUE(trigger("aFilesListVisible"));
    EXPECT_EQ(tree()->width(), 200) << "including a width set with the splitter";

    ASSERT_TRUE(trigger("aFilesListRight"));
    EXPECT_EQ(options().filesListPosition, flpRight);
    EXPECT_EQ(splitter->indexOf(tree()), 1);
    ASSERT_TRUE(trigger("aFilesListLeft"));
    EXPECT_EQ(splitter->indexOf(tree()), 0);
}

TEST_F(OpenFilesTreeTest, TheActivePanelsNodeIsScrolledIntoView)
{
    QByteArray boot = "{";
    for (int i = 0; i < 60; ++i) {
        // Zero-padded names, f00 to f59, so the list order matches the numbers whatever the
        // sorting. With the boot file that makes 61 nodes.
        const QString name = QStringLiteral("f%1.xc").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(m_folder.path(), QStringLiteral("many/") + name, "{}");
        boot += QStringLiteral(" \"k%1\": ${\"%2\":\"k\"},").arg(i).arg(name).toUtf8();
    }
    boot += " \"end\": 1 }";
    start(writeFile(m_folder.path(), "many/xvm.xc", boot));
    m_window->showNormal();
    m_window->resize(900, 400);
    QApplication::processEvents();
    // `rows` is the number of nodes the test takes to fit in the tree's height.
    const int rows = qRound(tree()->height() / 30.0);
    ASSERT_LT(rows, 40) << "the tree must be lower than its nodes for this test";
    activate(45);
    QApplication::processEvents();
    // The active node is scrolled to the bottom row. For example, with rows = 10 the top row shows
    // node 36, and nodes 36 to 45 fill the ten rows.
    EXPECT_EQ(tree()->indexAt(QPoint(30, 2)), node(46 - rows)) << "N - 1 rows above it";
    activate(3);
    QApplication::processEvents();
    // Node 3 cannot have rows - 1 nodes above it, so the view stops at the root.
    EXPECT_EQ(tree()->indexAt(QPoint(30, 2)), node(0)) << "as far as the nodes above allow";
}

TEST_F(OpenFilesTreeTest, SetHeightAsMainWindowFitsTheSelectedPanel)
{
    start();
    EXPECT_FALSE(enabled("aSetHeightAsMainWindow")) << "nothing selected";
    tree()->setCurrentIndex(node(2));
    ASSERT_TRUE(trigger("aSetHeightAsMainWindow"));
    // The selected panel gets the editor area's full height.
    EXPECT_EQ(editor(2)->height(), editorAreaOf(*m_window)->height());
    tree()->setCurrentIndex(node(3));
    // Node 3 is the missing file, whose panel is hidden, so the command is disabled.
    EXPECT_FALSE(enabled("aSetHeightAsMainWindow")) << "its panel is hidden";
}

TEST_F(OpenFilesTreeTest, TheTreeHandsItsWheelToTheStackWhileFocused)
{
    start();
    tree()->setFocus();
    ASSERT_TRUE(tree()->hasFocus());
    const QPointF at(10, 10);
    // An angle delta of -120 is one downward notch. It is sent to the tree's viewport, where a
    // wheel event would normally scroll the tree.
    QWheelEvent turn(at, tree()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tree()->viewport(), &turn);
    // The stack scrolled instead of the tree.
    EXPECT_EQ(m_window->manager().stack()->position(), 25);
}

} // namespace
