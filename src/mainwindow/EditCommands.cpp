#include "mainwindow/EditCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "settings/Options.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

struct REditCommand
{
    const char *id;
    void (QsciScintilla::*run)();
    // What the control must offer for the command to be enabled.
    enum
    {
        Nothing,
        Undo,
        Redo,
        Selection,
        ClipboardText
    } needs;
};

void deleteSelection(QsciScintilla &edit)
{
    edit.removeSelectedText();
}

// Without a selection the step goes in (or out) before the line's first character that is not
// blank, wherever the caret stood in the line; with one, every line the selection touches moves,
// a single line too, as one undo step.
void indent(QsciScintilla &edit, bool increase)
{
    using Sci = QsciScintillaBase;
    if (!edit.hasSelectedText()) {
        const long line = edit.SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                             edit.SendScintilla(Sci::SCI_GETCURRENTPOS));
        edit.SendScintilla(Sci::SCI_GOTOPOS, edit.SendScintilla(Sci::SCI_GETLINEINDENTPOSITION,
                                                                static_cast<unsigned long>(line)));
        edit.SendScintilla(increase ? Sci::SCI_TAB : Sci::SCI_BACKTAB);
        return;
    }
    int fromLine = 0;
    int fromIndex = 0;
    int toLine = 0;
    int toIndex = 0;
    edit.getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    // A selection that ends at the start of a line does not take that line with it.
    const int lastLine = toIndex == 0 && toLine > fromLine ? toLine - 1 : toLine;
    edit.beginUndoAction();
    for (int line = fromLine; line <= lastLine; ++line) {
        if (increase)
            edit.indent(line);
        else
            edit.unindent(line);
    }
    edit.endUndoAction();
}

} // namespace

EditCommands::EditCommands(TMainActions &actions, EditorManager &editors) : m_editors(editors)
{
    registerAll(actions);
}

void EditCommands::registerAll(TMainActions &actions)
{
    static const REditCommand commands[] = {
        {"aUndo", &QsciScintilla::undo, REditCommand::Undo},
        {"aRedo", &QsciScintilla::redo, REditCommand::Redo},
        {"aCut", &QsciScintilla::cut, REditCommand::Selection},
        {"aCopy", &QsciScintilla::copy, REditCommand::Selection},
        {"aPaste", &QsciScintilla::paste, REditCommand::ClipboardText},
        {"aDelete", nullptr, REditCommand::Selection},
        {"aSelectAll", nullptr, REditCommand::Nothing},
    };
    // The active panel's control; a panel that never had one has nothing to work on.
    const auto activeEdit = [this]() -> TXCSynEditor * {
        const TEditor *editor = m_editors.activePanel();
        return editor && editor->Shown() ? editor->edit() : nullptr;
    };
    for (const REditCommand &command : commands) {
        const QString id = QString::fromLatin1(command.id);
        actions.setHandlers(
            id,
            [activeEdit, &command] {
                TXCSynEditor *edit = activeEdit();
                if (!edit)
                    return;
                if (command.run)
                    (edit->*command.run)();
                else if (command.needs == REditCommand::Selection)
                    deleteSelection(*edit);
                else
                    edit->selectAll(true);
            },
            [activeEdit, &command](QAction *) {
                const TXCSynEditor *edit = activeEdit();
                if (!edit)
                    return false;
                switch (command.needs) {
                case REditCommand::Undo:
                    return edit->isUndoAvailable();
                case REditCommand::Redo:
                    return edit->isRedoAvailable();
                case REditCommand::Selection:
                    return edit->hasSelectedText();
                case REditCommand::ClipboardText: {
                    const QMimeData *data = QApplication::clipboard()->mimeData();
                    return data && data->hasText() && !edit->isReadOnly();
                }
                case REditCommand::Nothing:
                    return true;
                }
                return false;
            });
    }
    for (const bool increase : {true, false}) {
        actions.setHandlers(
            QString::fromLatin1(increase ? "aIncreaseIndent" : "aDecreaseIndent"),
            [activeEdit, increase] {
                if (TXCSynEditor *edit = activeEdit(); edit && !edit->isReadOnly())
                    indent(*edit, increase);
            },
            [activeEdit](QAction *) { return activeEdit() != nullptr; });
    }
}
