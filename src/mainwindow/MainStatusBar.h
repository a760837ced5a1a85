#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// The status bar's eight panels with their fixed roles; panel 4 shows "Modified", panel 6
// the check result, panel 7 the messages.
class TMainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int PanelCount = 8;
    static constexpr int ModifiedPanel = 4;
    static constexpr int EncodingPanel = 5;
    static constexpr int ValidationPanel = 6;
    static constexpr int MessagePanel = 7;

    explicit TMainStatusBar(QWidget *parent);

    void setPanelText(int index, const QString &text);
    [[nodiscard]] QString panelText(int index) const;
    [[nodiscard]] QLabel *panel(int index) const;
    // A number a panel remembers with its text: the validation panel the index of the panel
    // whose result it shows. -1 when it remembers nothing.
    void setPanelTag(int index, int tag);
    [[nodiscard]] int panelTag(int index) const;
    // Writes a message and lets pending events run, so that it is drawn during long steps.
    void showProgress(const QString &text);
    void clearPanels();

private:
    std::array<QLabel *, PanelCount> m_panels{};
    std::array<int, PanelCount> m_tags{};
};
