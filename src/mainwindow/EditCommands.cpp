#include "mainwindow/EditCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"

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

} // namespace

EditCommands::EditCommands(TMain &window, TMainActions &actions) : m_window(window)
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
        TEditors *editors = m_window.editors();
        TEditor *editor = editors ? editors->activeEditor() : nullptr;
        return editor && editor->Shown() && editor->hasEdit() ? editor->Edit() : nullptr;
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
}
