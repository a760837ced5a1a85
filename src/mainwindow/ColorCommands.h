#pragma once

#include <utility>

#include "dialogs/ColorDialog.h"

#include <QObject>

class EditorManager;
class TMainActions;
class TXCSynEditor;

// The editors' context-menu commands that open the colour dialog on the colour code at the
// caret or on the selection, and write the chosen colour back as one undo step.
class TColorCommands : public QObject
{
    Q_OBJECT

public:
    TColorCommands(TMainActions &actions, EditorManager &editors);

    // Replaces how the dialog is shown; tests answer in place of the user.
    void setDialogRun(TColorPickDialog::TRun run) { m_run = std::move(run); }

    // aPmChangeColor: without a selection, selects the colour code at the caret first.
    void changeColor();
    // aPmChooseColor: the dialog on the selection, or on white written as 0x... without one.
    void chooseColor();

    // Selects the colour code around the caret: the run of code characters when it is a code
    // ("255,0,128" included), else the word, with a "#" or "$" just before it.
    static void selectColorCodeAtCaret(TXCSynEditor &edit);
    // The byte range of the run of code characters around the caret when it is a colour code;
    // an empty range at the caret otherwise.
    [[nodiscard]] static std::pair<long, long> colorCodeRangeAtCaret(TXCSynEditor &edit);

private:
    [[nodiscard]] TXCSynEditor *activeEdit() const;

    EditorManager &m_editors;
    TColorPickDialog::TRun m_run;
};
