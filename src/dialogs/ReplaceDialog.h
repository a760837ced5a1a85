#pragma once

#include "dialogs/FindDialog.h"

// The replace dialog: the find dialog with a second drop-down for the replacement.
class TTextReplaceDialog : public TTextSearchDialog
{
    Q_OBJECT

public:
    explicit TTextReplaceDialog(const TSearchDialogState &state, QWidget *parent = nullptr);

    [[nodiscard]] TSearchDialogState dialogState() const override;
    [[nodiscard]] QComboBox *replaceText() const { return m_replaceText; }

private:
    QComboBox *m_replaceText;
};
