/*
 * Lets the user pick a font family, one of the fixed sizes and, for the gutter only, a style. The
 * constructor fills the lists, selects the stored choice and connects the change signals only
 * afterwards. From then on, every change reaches choiceChanged, which re-enables OK from canAccept
 * and, for every target but the drop-down lists, emits previewRequested with the current choice.
 * The caller reads chosenFont and chosenStyle after the dialog closes.
 */
#include "dialogs/FontDialog.h"

#include "settings/Language.h"
#include "settings/Themes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFFont::TFFont(TFontTarget target, const TFontOption &font, const TFontStyle &style,
               QWidget *parent)
    : QDialog(parent), m_target(target), m_faceLabel(new QLabel(this)),
      m_fonts(new QListWidget(this)), m_sizeLabel(new QLabel(this)), m_sizes(new QComboBox(this)),
      m_styleGroup(new QGroupBox(this)), m_bold(new QCheckBox(m_styleGroup)),
      m_italic(new QCheckBox(m_styleGroup)), m_underline(new QCheckBox(m_styleGroup)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("FFont"));
    m_fonts->setObjectName(QStringLiteral("lbFonts"));
    m_sizes->setObjectName(QStringLiteral("cbSize"));
    m_ok->setObjectName(QStringLiteral("bOK"));
    m_cancel->setObjectName(QStringLiteral("bCancel"));
    m_faceLabel->setBuddy(m_fonts);
    m_sizeLabel->setBuddy(m_sizes);

    m_fonts->addItems(QFontDatabase::families());
    for (const int size : FontSizes)
        m_sizes->addItem(QString::number(size));
    // MatchFixedString compares the whole name without regard to case.
    const auto found = m_fonts->findItems(font.name, Qt::MatchFixedString);
    // When the stored name is not installed, no row is selected. chosenFont then has an empty name
    // and OK starts disabled.
    m_fonts->setCurrentRow(found.isEmpty() ? -1 : m_fonts->row(found.first()));
    if (!found.isEmpty())
        m_fonts->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
    else
        m_fonts->clearSelection();
    // The stored size is mapped to its position in FontSizes by fontSizeIndex.
    m_sizes->setCurrentIndex(fontSizeIndex(font.size));

    // Only the gutter takes a style. For other targets the boxes start unticked and the group is
    // disabled, so chosenStyle gives all false.
    const bool gutter = target == TFontTarget::Gutter;
    m_bold->setChecked(gutter && style.bold);
    m_italic->setChecked(gutter && style.italic);
    m_underline->setChecked(gutter && style.underline);
    m_styleGroup->setEnabled(gutter);

    auto *styleLayout = new QVBoxLayout(m_styleGroup);
    styleLayout->addWidget(m_bold);
    styleLayout->addWidget(m_italic);
    styleLayout->addWidget(m_underline);
    styleLayout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_faceLabel, 0, 0);
    layout->addWidget(m_sizeLabel, 0, 1);
    layout->addWidget(m_fonts, 1, 0, 2, 1);
    layout->addWidget(m_sizes, 1, 1);
    layout->addWidget(m_styleGroup, 2, 1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    resize(420, 320);

    m_ok->setDefault(true);
    // OK reflects the starting choice before any signal is connected.
    m_ok->setEnabled(canAccept());
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the stored choice is selected: only the user's choices are previewed.
    // The selection, not the current row: a list that takes the focus makes its first row
    // current without the user choosing anything.
    connect(m_fonts, &QListWidget::itemSelectionChanged, this, &TFFont::choiceChanged);
    connect(m_sizes, &QComboBox::currentIndexChanged, this, &TFFont::choiceChanged);
    for (QCheckBox *box : {m_bold, m_italic, m_underline})
        connect(box, &QCheckBox::toggled, this, &TFFont::choiceChanged);
    retranslate();
}

TFontOption TFFont::chosenFont() const
{
    const QList<QListWidgetItem *> selected = m_fonts->selectedItems();
    const QListWidgetItem *item = selected.isEmpty() ? nullptr : selected.first();
    // A size index of -1 yields an empty size, like an unselected font.
    return {item ? item->text() : QString(),
            m_sizes->currentIndex() >= 0 ? m_sizes->currentText() : QString()};
}

TFontStyle TFFont::chosenStyle() const
{
    return {m_bold->isChecked(), m_italic->isChecked(), m_underline->isChecked()};
}

bool TFFont::canAccept() const
{
    const TFontOption chosen = chosenFont();
    return !chosen.name.isEmpty() && !chosen.size.isEmpty();
}

void TFFont::choiceChanged()
{
    m_ok->setEnabled(canAccept());
    // Changes still update OK for the drop-down lists; only the preview is withheld for them.
    if (m_target != TFontTarget::DropDownLists)
        emit previewRequested(chosenFont(), chosenStyle());
}

void TFFont::showEvent(QShowEvent *event)
{
    // Captions are refreshed on each show, so a language change made after construction appears.
    retranslate();
    QDialog::showEvent(event);
}

void TFFont::retranslate()
{
    setWindowTitle(localized(TextId::FontCaption));
    m_faceLabel->setText(localized(TextId::FontFace));
    m_sizeLabel->setText(localized(TextId::FontSize));
    m_styleGroup->setTitle(localized(TextId::FontStyle));
    m_bold->setText(localized(TextId::FontBold));
    m_italic->setText(localized(TextId::FontItalic));
    m_underline->setText(localized(TextId::FontUnderline));
    m_ok->setText(localized(TextId::FontOk));
    m_cancel->setText(localized(TextId::FontCancel));
}
