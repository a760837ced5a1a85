/*
 * Builds the find/replace dialog from a prepared TSearchDialogState and reads the user's edits
 * back out of it. The constructor lays out the search-text row, two columns of option boxes, the
 * direction group and OK/Cancel, then sets all captions through retranslate. addTextRow makes each
 * labelled drop-down and installs this dialog as its event filter, so eventFilter can turn Down
 * into opening the list and Enter into OK. After the dialog closes, dialogState copies the
 * widgets' values over the stored state for the caller to keep.
 */
#include "dialogs/FindDialog.h"

#include "settings/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a named check box with its starting state; its caption is set later by retranslate.
QCheckBox *makeBox(const char *objectName, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setChecked(checked);
    return box;
}

} // namespace

TTextSearchDialog::TTextSearchDialog(const TSearchDialogState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    // The object name depends on replaceMode, so the same class answers to either name.
    setObjectName(state.replaceMode ? QStringLiteral("TTextReplaceDialog")
                                    : QStringLiteral("TTextSearchDialog"));
    auto *layout = new QVBoxLayout(this);
    m_textRows = new QGridLayout;
    layout->addLayout(m_textRows);
    m_searchLabel = new QLabel(this);
    m_searchLabel->setObjectName(QStringLiteral("lWathSearch"));
    m_searchText = addTextRow(QStringLiteral("cbxSearchText"), m_searchLabel, state.searchText,
                              state.searchHistory);

    const TSearchOptions &o = state.options;
    m_wholeWords = makeBox("cbSearchWholeWords", o.wholeWords, this);
    m_caseSensitive = makeBox("cbSearchCaseSensitive", o.caseSensitive, this);
    m_fromCaret = makeBox("cbSearchFromCursor", o.fromCaret, this);
    m_selectedOnly = makeBox("cbSearchSelectedOnly", o.selectionOnly, this);
    // Each box's enabled state comes from the prepared state, not from the options.
    m_selectedOnly->setEnabled(state.selectedOnlyEnabled);
    m_regex = makeBox("cbRegularExpression", o.regex, this);
    m_inAllConfig = makeBox("cbSearchInAllConfig", o.inAllConfig, this);
    m_inAllConfig->setEnabled(state.entireConfigEnabled);
    m_inHiddenFiles = makeBox("cbSearchInHiddenFiles", o.inHiddenFiles, this);
    m_inHiddenFiles->setEnabled(state.inHiddenFilesEnabled());
    m_inFoldingBlocks = makeBox("cbSearchInFoldingBlocks", o.inFoldingBlocks, this);
    // After construction, the hidden-files box follows the entire-config box. Ticking it enables
    // the box and unticking disables it, whatever state.inHiddenFilesEnabled() said at first.
    connect(m_inAllConfig, &QCheckBox::toggled, m_inHiddenFiles, &QCheckBox::setEnabled);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    for (QCheckBox *box : {m_wholeWords, m_caseSensitive, m_fromCaret, m_selectedOnly, m_regex})
        left->addWidget(box);
    auto *right = new QVBoxLayout;
    for (QCheckBox *box : {m_inAllConfig, m_inHiddenFiles, m_inFoldingBlocks})
        right->addWidget(box);
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    m_direction = new QGroupBox(this);
    m_direction->setObjectName(QStringLiteral("rgSearchDirection"));
    auto *directions = new QHBoxLayout(m_direction);
    m_down = new QRadioButton(m_direction);
    m_up = new QRadioButton(m_direction);
    directions->addWidget(m_down);
    directions->addWidget(m_up);
    (o.backwards ? m_up : m_down)->setChecked(true);
    layout->addWidget(m_direction);

    auto *buttons = new QDialogButtonBox(this);
    // Buttons are made without text; retranslate supplies it.
    m_ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("bOK"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // retranslate writes to every caption widget, so it must run after all of them exist.
    retranslate();
    // The previous search text is selected so typing replaces it.
    m_searchText->setFocus();
    m_searchText->lineEdit()->selectAll();
}

QComboBox *TTextSearchDialog::addTextRow(const QString &objectName, QLabel *label,
                                         const QString &text, const QStringList &history)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    // The lists are kept by the dialog's caller; Enter is OK, not "add to the list".
    combo->setInsertPolicy(QComboBox::NoInsert);
    // An editable drop-down completes inline from its list without regard to case, so Tab or
    // OK would search an entry in place of what was typed; the list is offered by Down alone.
    combo->setCompleter(nullptr);
    combo->addItems(history);
    combo->setEditText(text);
    combo->setMinimumWidth(320);
    // The filter goes on both the combo and its line edit, because key presses reach the line edit
    // when it has focus.
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
    label->setBuddy(combo);
    const int row = m_textRows->rowCount();
    m_textRows->addWidget(label, row, 0);
    m_textRows->addWidget(combo, row, 1);
    return combo;
}

bool TTextSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *combo = qobject_cast<QComboBox *>(watched);
        // For the line edit, the owning combo is found through its parent.
        if (!combo && watched->parent())
            combo = qobject_cast<QComboBox *>(watched->parent());
        // Only an unmodified Down opens the list; the key is consumed so the line edit does not
        // also act on it.
        if (combo && key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            combo->showPopup();
            return true;
        }
        // Return or Enter with any modifier accepts the dialog. The key is consumed so the combo
        // does not handle it itself.
        if (combo && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TSearchDialogState TTextSearchDialog::dialogState() const
{
    // Starting from the stored state keeps the fields the dialog never edits, such as the history
    // lists and the enable flags. Only the text and the options are overwritten.
    TSearchDialogState state = m_state;
    state.searchText = m_searchText->currentText();
    TSearchOptions &o = state.options;
    o.wholeWords = m_wholeWords->isChecked();
    o.caseSensitive = m_caseSensitive->isChecked();
    o.fromCaret = m_fromCaret->isChecked();
    o.selectionOnly = m_selectedOnly->isChecked();
    o.regex = m_regex->isChecked();
    o.inAllConfig = m_inAllConfig->isChecked();
    o.inHiddenFiles = m_inHiddenFiles->isChecked();
    o.inFoldingBlocks = m_inFoldingBlocks->isChecked();
    // Backwards is read from Up alone; the radio group keeps Down as its opposite.
    o.backwards = m_up->isChecked();
    return state;
}

void TTextSearchDialog::retranslate()
{
    setWindowTitle(localized(m_state.replaceMode ? TextId::ReplaceCaption : TextId::FindCaption));
    m_searchLabel->setText(localized(TextId::FindSearchFor));
    m_wholeWords->setText(localized(TextId::FindWholeWords));
    m_caseSensitive->setText(localized(TextId::FindCaseSensitive));
    m_fromCaret->setText(localized(TextId::FindFromCaret));
    m_selectedOnly->setText(localized(TextId::FindSelectedOnly));
    m_regex->setText(localized(TextId::FindRegularExpression));
    m_inAllConfig->setText(localized(TextId::FindEntireConfig));
    m_inHiddenFiles->setText(localized(TextId::FindInHiddenFiles));
    m_inFoldingBlocks->setText(localized(TextId::FindInFoldingBlocks));
    m_direction->setTitle(localized(TextId::FindDirection));
    m_down->setText(localized(TextId::FindDown));
    m_up->setText(localized(TextId::FindUp));
    m_ok->setText(localized(TextId::FindOk));
    m_cancel->setText(localized(TextId::FindCancel));
}
