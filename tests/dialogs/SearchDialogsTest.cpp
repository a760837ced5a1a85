/*
 * Checks the find, replace and replace-confirmation dialogs. Find and replace are built from a
 * TSearchDialogState, and dialogState reads the widgets back into one, so the tests compare what
 * goes in with what comes out and press keys in the drop-downs. The confirmation dialog ties each
 * button to a TReplaceAnswer and closes with it.
 */
#include "dialogs/FindDialog.h"
#include "dialogs/ReplaceConfirmDialog.h"
#include "dialogs/ReplaceDialog.h"
#include "settings/Language.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A state where each widget has a non-default value: text, a two-entry history, whole words,
// backwards, entire config off with hidden files on, and selected-only disabled.
TSearchDialogState sampleState()
{
    TSearchDialogState state;
    state.searchText = QStringLiteral("key");
    state.searchHistory = {QStringLiteral("key"), QStringLiteral("older")};
    state.options.wholeWords = true;
    state.options.backwards = true;
    state.options.inAllConfig = false;
    state.options.inHiddenFiles = true;
    state.selectedOnlyEnabled = false;
    return state;
}

TEST(SearchDialogs, FindDialogShowsTheStateAndGivesBackTheChanges)
{
    // Backwards shows as the Up direction. Hidden files is checked but disabled because entire
    // config is off, and toggling entire config enables and disables it again.
    TTextSearchDialog dialog(sampleState());
    EXPECT_EQ(dialog.windowTitle(), localized(TextId::FindCaption));
    EXPECT_EQ(dialog.searchText()->currentText(), QStringLiteral("key"));
    EXPECT_EQ(dialog.searchText()->count(), 2);
    EXPECT_TRUE(dialog.wholeWords()->isChecked());
    EXPECT_TRUE(dialog.directionUp()->isChecked());
    EXPECT_FALSE(dialog.selectedOnly()->isEnabled());
    EXPECT_TRUE(dialog.inHiddenFiles()->isChecked());
    EXPECT_FALSE(dialog.inHiddenFiles()->isEnabled()) << "entire config is off";
    EXPECT_EQ(dialog.findChild<QCheckBox *>(QStringLiteral("cbSearchCaseSensitive")),
              dialog.caseSensitive());
    // The find dialog has no replace label. Its presence marks the replace layout.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lToReplace")), nullptr);

    dialog.inAllConfig()->setChecked(true);
    EXPECT_TRUE(dialog.inHiddenFiles()->isEnabled());
    dialog.inAllConfig()->setChecked(false);
    EXPECT_FALSE(dialog.inHiddenFiles()->isEnabled());

    dialog.searchText()->setEditText(QStringLiteral("other"));
    dialog.regularExpression()->setChecked(true);
    dialog.directionDown()->setChecked(true);
    // dialogState reflects the edited text, regex and direction. It leaves whole words and the
    // history lists as given.
    const TSearchDialogState result = dialog.dialogState();
    EXPECT_EQ(result.searchText, QStringLiteral("other"));
    EXPECT_TRUE(result.options.regex);
    EXPECT_FALSE(result.options.backwards);
    EXPECT_TRUE(result.options.wholeWords);
    EXPECT_EQ(result.searchHistory, sampleState().searchHistory) << "lists change only on OK";
}

TEST(SearchDialogs, KeysOfTheDropDowns)
{
    struct RCase
    {
        const char *name;
        Qt::Key key;
        int expectedResult;
    };
    const RCase cases[] = {
        {"Enter is OK", Qt::Key_Return, QDialog::Accepted},
        {"keypad Enter is OK", Qt::Key_Enter, QDialog::Accepted},
        {"Esc is Cancel", Qt::Key_Escape, QDialog::Rejected},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Enter, keypad Enter and Escape typed into the replacement field's editor close the
        // dialog as accepted or rejected.
        TTextReplaceDialog dialog(sampleState());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(dialog.replaceText()->lineEdit(), c.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.expectedResult);
    }
    TTextSearchDialog dialog(sampleState());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // In the search field, Down opens the history popup instead of closing the dialog. The popup
    // is hidden again afterwards.
    QTest::keyClick(dialog.searchText()->lineEdit(), Qt::Key_Down);
    EXPECT_TRUE(dialog.searchText()->view()->isVisible()) << "Down opens the list";
    dialog.searchText()->hidePopup();
}

TEST(SearchDialogs, TypedTextIsKeptAsTypedWhateverTheHistoryHolds)
{
    // Each history entry begins with what is typed, in another case or longer: an inline
    // completion would take it over.
    struct RCase
    {
        const char *name;
        bool replaceField;
        const char *typed;
        Qt::Key closingKey;
    };
    const RCase cases[] = {
        {"search text in another case, then Tab", false, "dogtag", Qt::Key_Tab},
        {"prefix of a longer entry, then Enter", false, "def.hp", Qt::Key_Return},
        {"replacement in another case, then Enter", true, "DEF.CLANICONX", Qt::Key_Return},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each history entry starts with the typed text, differing only in case or length. Whether
        // the field is left by Tab or Enter, dialogState must return exactly what was typed.
        TSearchDialogState state = sampleState();
        state.replaceMode = true;
        state.searchText.clear();
        state.searchHistory = {QStringLiteral("DogTag"), QStringLiteral("def.hpBarBg")};
        state.replaceHistory = {QStringLiteral("def.clanIconX")};
        TTextReplaceDialog dialog(state);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QComboBox *field = c.replaceField ? dialog.replaceText() : dialog.searchText();
        field->setFocus();
        // The field is cleared first, so no earlier text precedes the typed keys.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(field->lineEdit(), c.closingKey);
        const TSearchDialogState result = dialog.dialogState();
        EXPECT_EQ(c.replaceField ? result.replaceText : result.searchText,
                  QString::fromLatin1(c.typed));
    }
}

TEST(SearchDialogs, ReplaceDialogAddsTheReplacement)
{
    TSearchDialogState state = sampleState();
    state.replaceMode = true;
    state.replaceText = QStringLiteral("new");
    state.replaceHistory = {QStringLiteral("new"), QStringLiteral("old"), QStringLiteral("x")};
    // Replace dialog with a three-entry replacement history. The replacement label exists, and a
    // backreference such as \1 comes back unchanged alongside the untouched search text.
    TTextReplaceDialog dialog(state);
    EXPECT_EQ(dialog.windowTitle(), localized(TextId::ReplaceCaption));
    EXPECT_EQ(dialog.replaceText()->currentText(), QStringLiteral("new"));
    EXPECT_EQ(dialog.replaceText()->count(), 3);
    ASSERT_NE(dialog.findChild<QLabel *>(QStringLiteral("lToReplace")), nullptr);
    dialog.replaceText()->setEditText(QStringLiteral("\\1"));
    const TSearchDialogState result = dialog.dialogState();
    EXPECT_TRUE(result.replaceMode);
    EXPECT_EQ(result.replaceText, QStringLiteral("\\1"));
    EXPECT_EQ(result.searchText, QStringLiteral("key"));
}

TEST(SearchDialogs, ConfirmationAnswers)
{
    struct RCase
    {
        const char *button;
        TReplaceAnswer answer;
    };
    // bReplace answers raAsk. Each button closes the dialog with its answer, and button() returns
    // the same widget for that answer.
    const RCase cases[] = {
        {"bReplace", raAsk},
        {"bSkip", raSkip},
        {"bReplaceAll", raReplaceAll},
        {"bCancel", raCancel},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.button);
        TConfirmReplaceDialog dialog;
        // The title is a fixed string, not a localized one.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tolvane"));
        dialog.show();
        auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, dialog.button(c.answer));
        button->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.answer(), c.answer);
    }
    TConfirmReplaceDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Escape closes with raCancel, the same answer as the Cancel button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), raCancel);
    // The question label shows the localized string for the current language.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lConfirm"))->text(),
              localized(TextId::ConfirmReplaceQuestion));
}

} // namespace
