/*
 * Builds the long-line notice: a centred, word-wrapped label and a button set between two
 * stretches, with the button's click passed on as showAnywayClicked. The texts are rebuilt by
 * retranslate whenever the length changes, and the colours come from the theme.
 */
#include "editors/LongLineNotice.h"

#include "editors/ThemeColors.h"
#include "settings/Language.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TLongLineNotice::TLongLineNotice(QWidget *parent)
    : QWidget(parent), m_text(new QLabel(this)), m_showAnyway(new QPushButton(this))
{
    m_text->setObjectName(QStringLiteral("lLongLineText"));
    // Plain text keeps the message from being read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    m_showAnyway->setObjectName(QStringLiteral("bShowAnyway"));
    auto *layout = new QVBoxLayout(this);
    // Stretches of 1 above and 2 below put the text and button above the middle.
    layout->addStretch(1);
    layout->addWidget(m_text);
    layout->addWidget(m_showAnyway, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    // Without this fill, the Window colour set in applyThemeColors would not paint the background.
    setAutoFillBackground(true);
    connect(m_showAnyway, &QPushButton::clicked, this, &TLongLineNotice::showAnywayClicked);
    retranslate();
}

void TLongLineNotice::setLineLength(qsizetype length)
{
    m_length = length;
    retranslate();
}

void TLongLineNotice::retranslate()
{
    // The locale only formats the length with that language's digit grouping.
    const QLocale locale(languageIndex() == liRussian ? QLocale::Russian : QLocale::English);
    m_text->setText(localized(TextId::MsgLongLine).arg(locale.toString(qlonglong(m_length))));
    m_showAnyway->setText(localized(TextId::LongLineShowAnyway));
}

void TLongLineNotice::applyThemeColors(int theme)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, themeQColor(u"seMainColor", theme));
    colors.setColor(QPalette::WindowText, themeQColor(u"seActiveLineForeground", theme));
    setPalette(colors);
}
