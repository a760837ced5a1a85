#pragma once

#include <QString>

class QUrl;
class QWidget;

// Every message box of the main window goes through this, so that widget tests can answer.
class TMessageBoxes
{
public:
    enum TAnswer
    {
        mbYes,
        mbNo,
        mbCancel
    };

    virtual ~TMessageBoxes() = default;
    // A question with the question icon; Yes/No, or Yes/No/Cancel when `withCancel`.
    virtual TAnswer Ask(QWidget *parent, const QString &text, bool withCancel) = 0;
    virtual void ShowError(QWidget *parent, const QString &text) = 0;
    virtual void ShowInformation(QWidget *parent, const QString &text) = 0;
    // A warning; the real message box unless overridden.
    virtual void ShowWarning(QWidget *parent, const QString &text);
    // A Yes/No question with the warning icon; the real message box unless overridden.
    virtual TAnswer AskWarning(QWidget *parent, const QString &text);
    // The error handler's report: the error icon with Yes and No; the real message box unless
    // overridden.
    virtual TAnswer AskAfterError(QWidget *parent, const QString &text);
    // The About box: the text, and under it a link that opens `site` in the browser; the real
    // dialog unless overridden.
    virtual void ShowAbout(QWidget *parent, const QString &text, const QUrl &site);
};

// The desktop's message boxes.
[[nodiscard]] TMessageBoxes &desktopMessageBoxes();
