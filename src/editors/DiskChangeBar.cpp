/*
 * A warning bar with a label and three buttons: reload, keep mine and compare. Each click emits
 * chosen with its DiskBarChoice. retranslate sets every text from the language table, and the
 * fixed palette keeps the bar's look the same in every theme.
 */
#include "editors/DiskChangeBar.h"

#include "settings/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TDiskChangeBar::TDiskChangeBar(QWidget *parent)
    : QFrame(parent), m_text(new QLabel(this)), m_reload(new QPushButton(this)),
      m_keepMine(new QPushButton(this)), m_compare(new QPushButton(this))
{
    setObjectName(QStringLiteral("wDiskChange"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The same warning colours in every theme: the bar has to stand out from any text.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(0xFF, 0xF0, 0xC0));
    colors.setColor(QPalette::WindowText, QColor(0x30, 0x20, 0x00));
    setPalette(colors);
    m_text->setObjectName(QStringLiteral("lDiskChange"));
    // Plain text, so the localized message is never read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_reload->setObjectName(QStringLiteral("bDiskReload"));
    m_keepMine->setObjectName(QStringLiteral("bDiskKeepMine"));
    m_compare->setObjectName(QStringLiteral("bDiskCompare"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_text, 1);
    for (QPushButton *button : {m_reload, m_keepMine, m_compare}) {
        // The buttons take no focus, so a click leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(m_reload, &QPushButton::clicked, this, [this] { emit chosen(DiskBarChoice::Reload); });
    connect(m_keepMine, &QPushButton::clicked, this,
            [this] { emit chosen(DiskBarChoice::KeepMine); });
    connect(m_compare, &QPushButton::clicked, this,
            [this] { emit chosen(DiskBarChoice::Compare); });
    // The texts are set once here, and retranslate can be called again to replace them.
    retranslate();
}

void TDiskChangeBar::retranslate()
{
    m_text->setText(localized(TextId::DiskChangedBar));
    m_reload->setText(localized(TextId::DiskReload));
    m_keepMine->setText(localized(TextId::DiskKeepMine));
    m_compare->setText(localized(TextId::DiskCompare));
}
