#pragma once

#include "search/SearchDialogModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The find dialog. It shows a prepared state and gives back what the user made of it; the
// caller stores that into the options.
class TTextSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TTextSearchDialog(const TSearchDialogState &state, QWidget *parent = nullptr);

    // The state as the dialog shows it now.
    [[nodiscard]] virtual TSearchDialogState dialogState() const;

    [[nodiscard]] QComboBox *searchText() const { return m_searchText; }
    [[nodiscard]] QCheckBox *wholeWords() const { return m_wholeWords; }
    [[nodiscard]] QCheckBox *caseSensitive() const { return m_caseSensitive; }
    [[nodiscard]] QCheckBox *fromCaret() const { return m_fromCaret; }
    [[nodiscard]] QCheckBox *selectedOnly() const { return m_selectedOnly; }
    [[nodiscard]] QCheckBox *regularExpression() const { return m_regex; }
    [[nodiscard]] QCheckBox *inAllConfig() const { return m_inAllConfig; }
    [[nodiscard]] QCheckBox *inHiddenFiles() const { return m_inHiddenFiles; }
    [[nodiscard]] QCheckBox *inFoldingBlocks() const { return m_inFoldingBlocks; }
    [[nodiscard]] QRadioButton *directionDown() const { return m_down; }
    [[nodiscard]] QRadioButton *directionUp() const { return m_up; }
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }

protected:
    // The rows of labelled drop-downs above the boxes.
    [[nodiscard]] QGridLayout *textRows() const { return m_textRows; }
    // Makes a drop-down that opens its list with the Down-arrow key.
    QComboBox *addTextRow(const QString &objectName, QLabel *label, const QString &text,
                          const QStringList &history);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    TSearchDialogState m_state;
    QGridLayout *m_textRows;
    QLabel *m_searchLabel;
    QComboBox *m_searchText;
    QCheckBox *m_wholeWords;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_fromCaret;
    QCheckBox *m_selectedOnly;
    QCheckBox *m_regex;
    QCheckBox *m_inAllConfig;
    QCheckBox *m_inHiddenFiles;
    QCheckBox *m_inFoldingBlocks;
    QGroupBox *m_direction;
    QRadioButton *m_down;
    QRadioButton *m_up;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
