#pragma once

#include <QObject>

class EditorManager;
class TMainActions;
class TMainStatusBar;

// The format checks as the user sees them: the Analysis menu's switches for each kind of file
// and the JSON notation, and the jump to the error when the status bar's check result is
// clicked. The checks themselves run in the documents.
class TValidationCommands : public QObject
{
    Q_OBJECT

public:
    TValidationCommands(TMainActions &actions, EditorManager &editors, TMainStatusBar &statusBar);

    // Scrolls to the panel whose result the status bar shows and puts its caret before the
    // wrong character.
    void goToError();

private:
    void registerAll(TMainActions &actions);

    EditorManager &m_editors;
    TMainStatusBar &m_statusBar;
};
