/*
 * Asks, for each replace match, which of four answers to take. Each button is made by addAnswer,
 * which stores it in m_buttons under its answer and, on click, records the answer and closes the
 * dialog. Cancel closes as a rejection and the others as acceptance. The caller reads answer()
 * after the dialog returns.
 */
#include "dialogs/ReplaceConfirmDialog.h"

#include "settings/Language.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Tolvane"));
    auto *layout = new QVBoxLayout(this);
    // Zero outer margins let the white question band reach the window's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *upper = new QWidget(this);
    // Without auto-fill the widget would not paint its palette's Window colour, and the band would
    // not be white.
    upper->setAutoFillBackground(true);
    QPalette white = upper->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    upper->setPalette(white);
    auto *question = new QLabel(localized(TextId::ConfirmReplaceQuestion), upper);
    question->setObjectName(QStringLiteral("lConfirm"));
    question->setAlignment(Qt::AlignCenter);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(24, 16, 24, 16);
    upperLayout->addWidget(question);
    layout->addWidget(upper);

    auto *lower = new QHBoxLayout;
    lower->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(lower);
    const auto add = [&](const char *name, TextId caption, TReplaceAnswer answer) {
        lower->addWidget(addAnswer(name, caption, answer));
    };
    add("bReplace", TextId::ConfirmYes, raAsk);
    add("bSkip", TextId::ConfirmNo, raSkip);
    add("bReplaceAll", TextId::ConfirmYesToAll, raReplaceAll);
    add("bCancel", TextId::ConfirmCancel, raCancel);
    // Enter triggers the button stored under raAsk.
    button(raAsk)->setDefault(true);
}

QPushButton *TConfirmReplaceDialog::addAnswer(const char *objectName, TextId caption,
                                              TReplaceAnswer answer)
{
    auto *button = new QPushButton(localized(caption), this);
    button->setObjectName(QString::fromLatin1(objectName));
    // m_buttons has four slots indexed by the answer value, so every answer passed in must fall
    // within 0 to 3.
    m_buttons[answer] = button;
    connect(button, &QPushButton::clicked, this, [this, answer] {
        // The answer is stored before done so it is readable once exec returns. Esc and closing
        // the window never set it, so it keeps its earlier value, raCancel on a new dialog.
        m_answer = answer;
        // Cancel is a rejection, like Esc; the others close the question with their answer.
        done(answer == raCancel ? QDialog::Rejected : QDialog::Accepted);
    });
    return button;
}

QPushButton *TConfirmReplaceDialog::button(TReplaceAnswer answer) const
{
    return m_buttons[answer];
}
