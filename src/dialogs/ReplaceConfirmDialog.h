#pragma once

#include "search/SearchRun.h"
#include "settings/TextId.h"

#include <QDialog>

class QPushButton;

// The question asked at every match of a replace run: Yes, No, Yes to all or Cancel (also
// Esc and closing the window).
class TConfirmReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TConfirmReplaceDialog(QWidget *parent = nullptr);

    [[nodiscard]] TReplaceAnswer answer() const { return m_answer; }
    [[nodiscard]] QPushButton *button(TReplaceAnswer answer) const;

private:
    QPushButton *addAnswer(const char *objectName, TextId caption, TReplaceAnswer answer);

    TReplaceAnswer m_answer = raCancel;
    QPushButton *m_buttons[4] = {};
};
