/*
 * Checks the font dialog: which stored font and size it preselects, when OK is enabled, and how
 * Enter and Escape answer. It also checks that only a real selection counts as a choice and emits
 * a preview, which targets allow style and preview, and that texts follow the language at each
 * showing. Every test uses the first installed family and stops if there is none.
 */
#include "dialogs/FontDialog.h"

#include "settings/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// First family known to the font database, or an empty string when none is listed, which the tests
// treat as a setup failure.
QString someFont()
{
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.first();
}

TEST(FontDialogTest, PreselectsTheStoredFontAndSizeOnlyWhenListed)
{
    const QString font = someFont();
    ASSERT_FALSE(font.isEmpty()) << "the system has no fonts";
    struct RCase
    {
        const char *name;
        TFontOption stored;
        bool fontSelected;
        bool sizeSelected;
    };
    // The family is matched regardless of case. A size counts only if the size list offers it, so
    // 15 and "big" stay unselected while 10 and 36 are taken. An unknown family leaves the name
    // empty but still selects the size, and OK needs both.
    const RCase cases[] = {
        {"both listed", {font, QStringLiteral("10")}, true, true},
        {"name in another case", {font.toUpper(), QStringLiteral("36")}, true, true},
        {"size 15 is not offered", {font, QStringLiteral("15")}, true, false},
        {"size is no number", {font, QStringLiteral("big")}, true, false},
        {"font not installed",
         {QStringLiteral("No Such Font 7"), QStringLiteral("9")},
         false,
         true},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        TFFont dialog(TFontTarget::Editors, c.stored, {});
        EXPECT_EQ(dialog.chosenFont().name.isEmpty(), !c.fontSelected);
        EXPECT_EQ(dialog.chosenFont().size, c.sizeSelected ? c.stored.size : QString());
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.fontSelected && c.sizeSelected);
    }
}

TEST(FontDialogTest, OkWaitsForASizeAndEnterAndEscapeAnswer)
{
    const QString font = someFont();
    ASSERT_FALSE(font.isEmpty()) << "the system has no fonts";
    // Size 15 is not offered, so the dialog opens with no size and Enter must not accept. Picking
    // 14 enables OK and lets Enter accept.
    TFFont dialog(TFontTarget::Editors, {font, QStringLiteral("15")}, {});
    dialog.show();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter accepted without a size";
    dialog.sizeList()->setCurrentIndex(dialog.sizeList()->findText(QStringLiteral("14")));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.chosenFont(), (TFontOption{font, QStringLiteral("14")}));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Escape hides the dialog and leaves the result rejected.
    TFFont cancelled(TFontTarget::Editors, {font, QStringLiteral("10")}, {});
    cancelled.show();
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_FALSE(cancelled.isVisible());
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

// A list that takes the focus makes its first row current by itself; that is no choice of the
// user's and must neither preview that font nor allow OK.
TEST(FontDialogTest, AFontIsChosenOnlyBySelectingIt)
{
    const QString font = someFont();
    ASSERT_FALSE(font.isEmpty()) << "the system has no fonts";
    // An unknown stored family, so no row starts selected.
    TFFont dialog(TFontTarget::Editors, {QStringLiteral("No Such Font 7"), QStringLiteral("10")},
                  {});
    QSignalSpy previews(&dialog, &TFFont::previewRequested);
    dialog.show();
    dialog.activateWindow();
    // The focus-in event is also sent directly, so the list receives it even if the window does
    // not gain focus.
    dialog.fontList()->setFocus(Qt::TabFocusReason);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(dialog.fontList(), &focusIn);
    EXPECT_TRUE(dialog.chosenFont().name.isEmpty());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(previews.count(), 0);

    // Setting a row explicitly is a choice. It yields the first family with the stored size 10,
    // enables OK and emits one preview.
    dialog.fontList()->setCurrentRow(0);
    EXPECT_EQ(dialog.chosenFont(), (TFontOption{font, QStringLiteral("10")}));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_EQ(previews.count(), 1);
}

// Only the gutter has a style; the drop-down lists get no preview.
TEST(FontDialogTest, StyleAndPreviewFollowTheTarget)
{
    const QString font = someFont();
    ASSERT_FALSE(font.isEmpty()) << "the system has no fonts";
    // The stored style is bold and underline without italic. Only a target that allows style keeps
    // it, and the others report a default style with the boxes disabled.
    const TFontStyle stored{true, false, true};
    struct RCase
    {
        const char *name;
        TFontTarget target;
        bool styled;
        bool previews;
    };
    const RCase cases[] = {
        {"gutter", TFontTarget::Gutter, true, true},
        {"text", TFontTarget::Editors, false, true},
        {"headers", TFontTarget::Headers, false, true},
        {"tree", TFontTarget::FilesTree, false, true},
        {"drop-down lists", TFontTarget::DropDownLists, false, false},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        TFFont dialog(c.target, {font, QStringLiteral("10")}, stored);
        QSignalSpy previews(&dialog, &TFFont::previewRequested);
        EXPECT_EQ(previews.count(), 0) << "the stored choice is not a preview";
        for (QCheckBox *box : {dialog.boldBox(), dialog.italicBox(), dialog.underlineBox()})
            EXPECT_EQ(box->isEnabled(), c.styled);
        EXPECT_EQ(dialog.chosenStyle(), c.styled ? stored : TFontStyle{});
        // Choosing size 20 emits one preview carrying the family with size 20. Drop-down lists
        // emit none.
        dialog.sizeList()->setCurrentIndex(dialog.sizeList()->findText(QStringLiteral("20")));
        ASSERT_EQ(previews.count(), c.previews ? 1 : 0);
        if (c.previews) {
            EXPECT_EQ(previews.first().at(0).value<TFontOption>(),
                      (TFontOption{font, QStringLiteral("20")}));
        }
    }
}

TEST(FontDialogTest, TextsFollowTheLanguageEachTimeItIsShown)
{
    // One dialog is shown twice, with the global language index switched before each show. Texts
    // are compared with localized strings for the current language.
    TFFont dialog(TFontTarget::Editors, {someFont(), QStringLiteral("10")}, {});
    for (const int language : {int(liEnglish), int(liRussian)}) {
        setLanguageIndex(language);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), localized(TextId::FontCaption));
        EXPECT_EQ(dialog.okButton()->text(), localized(TextId::FontOk));
        EXPECT_EQ(dialog.cancelButton()->text(), localized(TextId::FontCancel));
        EXPECT_EQ(dialog.boldBox()->text(), localized(TextId::FontBold));
        dialog.hide();
    }
    // The loop ends on Russian, and the title stays Russian after hiding.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Шрифт"));
}

} // namespace
