/*
 * Adds a replacement drop-down to the find dialog and reports replace mode, with the replacement
 * text, in the state it returns.
 */
#include "dialogs/ReplaceDialog.h"

#include "settings/Language.h"

#include <QComboBox>
#include <QLabel>

TTextReplaceDialog::TTextReplaceDialog(const TSearchDialogState &state, QWidget *parent)
    : TTextSearchDialog(state, parent)
{
    auto *label = new QLabel(localized(TextId::ReplaceWith), this);
    label->setObjectName(QStringLiteral("lToReplace"));
    // The inherited addTextRow gets the saved replacement text and its history for the new row.
    m_replaceText = addTextRow(QStringLiteral("cbxReplaceText"), label, state.replaceText,
                               state.replaceHistory);
}

TSearchDialogState TTextReplaceDialog::dialogState() const
{
    // The base state comes first so the find fields are kept; replace mode is then set whatever
    // the incoming state said.
    TSearchDialogState state = TTextSearchDialog::dialogState();
    state.replaceMode = true;
    state.replaceText = m_replaceText->currentText();
    return state;
}
