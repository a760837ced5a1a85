#pragma once

#include "config/FileKind.h"

#include <QObject>

class TEditor;
class TMain;
class TMainActions;
class TXCConfig;

// The format checks as the user sees them: the Analysis menu's switches for each kind of file
// and the JSON notation, the check result of a panel in the status bar, and the jump to the
// error when that status panel is clicked. The checks themselves run in the panels.
class TValidationCommands : public QObject
{
    Q_OBJECT

public:
    TValidationCommands(TMain &window, TMainActions &actions);

    // Shows the panel's result and remembers its index for a click; clears the status panel
    // when there is no panel or its checking is off or has not run.
    void ShowValidation(const TEditor *Editor);
    // Scrolls to the panel the status shows and puts its caret before the wrong character.
    void GoToError();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerAll(TMainActions &actions);
    void switchKind(TXCFileKind Kind, bool On);
    void chooseNotation(bool Extended);
    void configLoaded();
    void resultChanged(TEditor *Editor);
    void showActiveAndRepaint();
    void followLanguage();
    [[nodiscard]] TXCConfig *config() const;

    TMain &m_window;
    int m_shownLanguage = -1;
};
