#include "mainwindow/MainStatusBar.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// A panel asks for its width but gives way when the window is narrower than all panels.
class TStatusPanel final : public QLabel
{
public:
    TStatusPanel(int width, QWidget *parent) : QLabel(parent), m_width(width) {}

    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {8, QLabel::minimumSizeHint().height()}; }

private:
    int m_width;
};

} // namespace

TMainStatusBar::TMainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("SBar"));
    setSizeGripEnabled(true);
    static constexpr int widths[PanelCount] = {100, 60, 100, 100, 140, 100, 160, 50};
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[size_t(i)] = new TStatusPanel(widths[i], this);
        m_panels[size_t(i)]->setObjectName(QStringLiteral("SBarPanel%1").arg(i));
        m_panels[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_tags[size_t(i)] = -1;
        addWidget(m_panels[size_t(i)], i == MessagePanel ? 1 : 0);
    }
    m_panels[ValidationPanel]->setAlignment(Qt::AlignCenter);
}

QLabel *TMainStatusBar::panel(int index) const
{
    return index >= 0 && index < PanelCount ? m_panels[size_t(index)] : nullptr;
}

void TMainStatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *label = panel(index))
        label->setText(text);
}

void TMainStatusBar::setPanelTag(int index, int tag)
{
    if (panel(index))
        m_tags[size_t(index)] = tag;
}

int TMainStatusBar::panelTag(int index) const
{
    return panel(index) ? m_tags[size_t(index)] : -1;
}

QString TMainStatusBar::panelText(int index) const
{
    const QLabel *label = panel(index);
    return label ? label->text() : QString();
}

void TMainStatusBar::showProgress(const QString &text)
{
    setPanelText(MessagePanel, text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainStatusBar::clearPanels()
{
    for (QLabel *label : m_panels)
        label->clear();
    m_tags.fill(-1);
}
