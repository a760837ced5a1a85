#include "WindowFixture.h"
#include "WindowParts.h"
#include "dialogs/FontDialog.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/ViewCommands.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <QWheelEvent>

namespace {

// Two screen fonts other than the stored ones, so that a choice is seen to change something.
QStringList otherFonts()
{
    QStringList fonts;
    for (const QString &family : QFontDatabase::families()) {
        if (family.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) != 0)
            fonts << family;
    }
    return fonts.mid(0, 2);
}

void choose(TFFont &dialog, const QString &family, const QString &size)
{
    const auto found = dialog.fontList()->findItems(family, Qt::MatchFixedString);
    ASSERT_FALSE(found.isEmpty()) << family.toStdString();
    dialog.fontList()->setCurrentItem(found.first());
    dialog.sizeList()->setCurrentIndex(dialog.sizeList()->findText(size));
}

std::vector<TEditor *> madePanels(const TEditors *editors)
{
    std::vector<TEditor *> panels;
    for (int i = 0; i < editors->Count(); ++i) {
        if (TEditor *editor = editors->Items(i); editor && editor->hasEdit())
            panels.push_back(editor);
    }
    return panels;
}

class FontCommandsTest : public WindowTest
{
protected:
    QString message() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel);
    }
};

TEST_F(FontCommandsTest, CancelUndoesThePreviewOnEveryPanelAndOkStoresTheChoice)
{
    const QStringList fonts = otherFonts();
    ASSERT_EQ(fonts.size(), 2) << "the system has too few fonts";
    optionsSet().set(&TOptions::editorsFont, TFontOption{fonts[0], QStringLiteral("10")});
    start();
    const std::vector<TEditor *> panels = madePanels(m_window->manager().stack());
    ASSERT_FALSE(panels.empty());

    m_window->viewCommands()->chooseFont(TFontTarget::Editors, [&](TFFont &dialog) {
        choose(dialog, fonts[1], QStringLiteral("16"));
        const QFont previewed = m_window->manager().stack()->Items(0)->textFont();
        EXPECT_EQ(previewed.family(), fonts[1]);
        EXPECT_EQ(previewed.pointSize(), 16);
        EXPECT_EQ(message(), localized(TextId::StatusCompleted));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(options().editorsFont, (TFontOption{fonts[0], QStringLiteral("10")}));
    for (TEditor *panel : panels) {
        EXPECT_EQ(panel->textFont().family(), fonts[0]) << panel->Index();
        EXPECT_EQ(panel->textFont().pointSize(), 10) << panel->Index();
    }

    m_window->viewCommands()->chooseFont(TFontTarget::Editors, [&](TFFont &dialog) {
        choose(dialog, fonts[1], QStringLiteral("14"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(options().editorsFont, (TFontOption{fonts[1], QStringLiteral("14")}));
    for (TEditor *panel : madePanels(m_window->manager().stack())) {
        EXPECT_EQ(panel->textFont().family(), fonts[1]) << panel->Index();
        EXPECT_EQ(panel->textFont().pointSize(), 14) << panel->Index();
    }
    EXPECT_EQ(message(), localized(TextId::StatusCompleted));
}

TEST_F(FontCommandsTest, GutterHeaderAndTreeFontsReachTheirTargets)
{
    const QStringList fonts = otherFonts();
    ASSERT_EQ(fonts.size(), 2) << "the system has too few fonts";
    start();
    TEditor *boot = editor(0);

    m_window->viewCommands()->chooseFont(TFontTarget::Gutter, [&](TFFont &dialog) {
        EXPECT_TRUE(dialog.boldBox()->isEnabled());
        choose(dialog, fonts[0], QStringLiteral("12"));
        dialog.boldBox()->setChecked(true);
        EXPECT_TRUE(boot->gutterFont().bold());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(options().gutterFont, (TFontOption{fonts[0], QStringLiteral("12")}));
    EXPECT_TRUE(options().gutterFontStyle.bold);
    EXPECT_EQ(boot->gutterFont().family(), fonts[0]);
    EXPECT_TRUE(boot->gutterFont().bold());

    // The boot panel fills the view; the last one stands below it, out of view.
    TEditor *below = editor(m_window->manager().stack()->LastShown());
    ASSERT_FALSE(below->geometry().intersects(m_window->manager().stack()->rect()));
    const QFont belowBefore = below->Header()->font();
    m_window->viewCommands()->chooseFont(TFontTarget::Headers, [&](TFFont &dialog) {
        EXPECT_FALSE(dialog.boldBox()->isEnabled());
        choose(dialog, fonts[1], QStringLiteral("18"));
        EXPECT_EQ(boot->Header()->font().pointSize(), 18);
        EXPECT_EQ(below->Header()->font(), belowBefore) << "previewed out of view";
        return int(QDialog::Accepted);
    });
    for (TEditor *panel : {boot, below}) {
        EXPECT_EQ(panel->Header()->font().family(), fonts[1]);
        EXPECT_EQ(panel->Header()->font().pointSize(), 18);
    }

    m_window->viewCommands()->chooseFont(TFontTarget::FilesTree, [&](TFFont &dialog) {
        choose(dialog, fonts[1], QStringLiteral("13"));
        EXPECT_EQ(filesTreeOf(*m_window)->font().pointSize(), 13);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(filesTreeOf(*m_window)->font().pointSize(), 9);
}

// The wheel with the zoom key steps the text size; the other key scrolls the stack.
TEST_F(FontCommandsTest, WheelZoomStepsTheTextSize)
{
    struct RCase
    {
        const char *name;
        int activation;
        Qt::KeyboardModifiers keys;
        const char *size;
        int delta;
        const char *expected;
    };
    const RCase cases[] = {
        {"Ctrl away at the largest size", msaShift, Qt::ControlModifier, "36", 120, "36"},
        {"Ctrl towards the user at the smallest", msaShift, Qt::ControlModifier, "6", -120, "6"},
        {"Ctrl towards the user at 10", msaShift, Qt::ControlModifier, "10", -120, "9"},
        {"Ctrl away at 10", msaShift, Qt::ControlModifier, "10", 120, "11"},
        {"size not in the list", msaShift, Qt::ControlModifier, "15", 120, "15"},
        {"Shift scrolls the stack", msaShift, Qt::ShiftModifier, "10", -120, "10"},
        {"activation by Ctrl: Ctrl scrolls", msaCtrl, Qt::ControlModifier, "10", -120, "10"},
        {"activation by Ctrl: Shift zooms", msaCtrl, Qt::ShiftModifier, "10", -120, "9"},
        {"no key", msaShift, Qt::NoModifier, "10", -120, "10"},
    };
    start();
    TEditor *boot = editor(0);
    QWidget *view = boot->ensureEdit()->viewport();
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        optionsSet().update([&](TOptions &o) {
            o.mainScrollActivation = c.activation;
            o.editorsFont.size = QString::fromLatin1(c.size);
        });
        statusPanels(*m_window)->showMessage({});
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, c.delta), Qt::NoButton, c.keys,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        EXPECT_EQ(options().editorsFont.size, QString::fromLatin1(c.expected));
        EXPECT_EQ(boot->textFont().pointSize(), QString::fromLatin1(c.expected).toInt());
        if (QLatin1String(c.size) != QLatin1String(c.expected))
            EXPECT_EQ(message(), localized(TextId::StatusFontSize) + QLatin1String(c.expected));
        else
            EXPECT_EQ(message(), QString());
    }
}

} // namespace
