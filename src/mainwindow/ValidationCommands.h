#pragma once

#include <QObject>

class TMain;
class TMainActions;

// The format checks as the user sees them: the Analysis menu's switches for each kind of file
// and the JSON notation, and the jump to the error when the status bar's check result is
// clicked. The checks themselves run in the documents.
class TValidationCommands : public QObject
{
    Q_OBJECT

public:
    TValidationCommands(TMain &window, TMainActions &actions);

    // Scrolls to the panel whose result the status bar shows and puts its caret before the
    // wrong character.
    void goToError();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerAll(TMainActions &actions);

    TMain &m_window;
};
