#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Stands in a panel where the edit control would be when the document has a line too long to
// lay out quickly: it names the line's length and offers to make the control all the same.
class TLongLineNotice : public QWidget
{
    Q_OBJECT

public:
    explicit TLongLineNotice(QWidget *parent);

    // The length of the longest line, in characters; the texts are taken in the current
    // language.
    void setLineLength(qsizetype length);
    // The texts again, in the current language.
    void retranslate();
    void applyThemeColors(int theme);

    [[nodiscard]] QPushButton *showAnywayButton() const { return m_showAnyway; }

signals:
    void showAnywayClicked();

private:
    QLabel *m_text;
    QPushButton *m_showAnyway;
    qsizetype m_length = 0;
};
