/*
 * Drives the commands that collapse, expand, hide or show the stack's panels from a table. Each
 * entry names an action, an operation, a range relative to the active panel, and where the stack
 * scrolls afterwards. `registerAll` gives each entry a handler that calls `run` and a check that
 * enables it. Two more commands set the height of the shown panels.
 */
#include "mainwindow/StackCommands.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"

#include <QFileInfo>

namespace {

// The panels a command covers: all, or those before or after the active one.
enum TRange
{
    rgAll,
    rgAbove,
    rgBelow
};

enum TOperation
{
    opCollapse,
    opExpand,
    opHide,
    opShow,
};

// Where the stack scrolls once the command is done.
enum TAfterwards
{
    toFirstShown,
    toLastShown,
    toActive,
    // Shows the active panel if it was hidden, then scrolls to it.
    toActiveShown,
};

struct RStackCommand
{
    const char *id;
    TOperation operation;
    TRange range;
    TAfterwards afterwards;
};

// The handlers keep references to entries of this table, which lives for the whole program.
constexpr RStackCommand stackCommands[] = {
    {"aCollapseAllEditor", opCollapse, rgAll, toFirstShown},
    {"aCollapseAboveActiveEditor", opCollapse, rgAbove, toFirstShown},
    {"aCollapseBelowActiveEditor", opCollapse, rgBelow, toLastShown},
    {"aExpandAllEditors", opExpand, rgAll, toFirstShown},
    {"aExpandAboveActiveEditor", opExpand, rgAbove, toActive},
    {"aExpandBelowActiveEditor", opExpand, rgBelow, toActive},
    {"aHideAllEditor", opHide, rgAll, toFirstShown},
    {"aHideAboveActiveEditor", opHide, rgAbove, toActiveShown},
    {"aHideBelowActiveEditor", opHide, rgBelow, toActiveShown},
    {"aShowAllEditors", opShow, rgAll, toFirstShown},
    {"aShowAboveActiveEditor", opShow, rgAbove, toActiveShown},
    {"aShowBelowActiveEditor", opShow, rgBelow, toActiveShown},
};

// The range is measured against the active index. With panel 2 active, "above" covers panels 0 and
// 1 and "below" covers every panel from 3 on.
bool inRange(const TEditors &editors, int index, TRange range)
{
    switch (range) {
    case rgAll:
        return true;
    case rgAbove:
        return index < editors.ActiveIndex();
    case rgBelow:
        return index > editors.ActiveIndex();
    }
    return false;
}

void run(TEditors &stack, const RStackCommand &command)
{
    // The boot file's panel is never hidden or shown by these commands.
    const int first = command.operation == opHide || command.operation == opShow ? 1 : 0;
    for (int i = first; i < stack.Count(); ++i) {
        TEditor *editor = stack.Items(i);
        if (!editor || !inRange(stack, i, command.range))
            continue;
        switch (command.operation) {
        case opCollapse:
        case opExpand: {
            const bool collapse = command.operation == opCollapse;
            // Only shown panels are collapsed or expanded, and only those not already in the
            // wanted state.
            if (editor->Shown() && editor->Collapsed() != collapse)
                stack.SetCollapsed(editor, collapse);
            break;
        }
        case opHide:
            if (editor->Shown())
                stack.SetShown(editor, false);
            break;
        case opShow:
            // A missing file nobody asked for has nothing to show.
            if (!editor->Shown() && (editor->document()->isModified() ||
                                     QFileInfo::exists(editor->document()->fileName())))
                stack.SetShown(editor, true);
            break;
        }
    }
    switch (command.afterwards) {
    case toFirstShown:
        stack.scrollToFirstShown();
        break;
    case toLastShown:
        stack.scrollToLastShown();
        break;
    case toActiveShown:
        // The active panel is shown if it is hidden, and the case then falls through to scroll to
        // it.
        if (TEditor *active = stack.activeEditor(); active && !active->Shown())
            stack.SetShown(active, true);
        [[fallthrough]];
    case toActive:
        stack.scrollToActive();
        break;
    }
}

} // namespace

TStackCommands::TStackCommands(TMainActions &actions, EditorManager &editors) : m_editors(editors)
{
    registerAll(actions);
}

void TStackCommands::registerAll(TMainActions &actions)
{
    for (const RStackCommand &command : stackCommands) {
        actions.setHandlers(
            QString::fromLatin1(command.id),
            [this, &command] {
                if (TEditors *stack = m_editors.stack())
                    run(*stack, command);
            },
            [this, &command](QAction *) {
                const TEditors *stack = m_editors.stack();
                if (!stack)
                    return false;
                // Showing works on hidden panels, the others on shown ones.
                const bool many =
                    command.operation == opShow ? stack->Count() > 1 : stack->ShownCount() > 1;
                return many && (command.range == rgAll || stack->ActiveIndex() >= 0);
            });
    }

    const auto manyShownAndActive = [this](QAction *) {
        const TEditors *stack = m_editors.stack();
        return stack && stack->ShownCount() > 1 && stack->ActiveIndex() >= 0;
    };
    actions.setHandlers(
        QStringLiteral("aSetHeightAsActiveEditor"),
        [this] {
            TEditors *stack = m_editors.stack();
            // Every other shown panel takes the active panel's height.
            const int height = stack->activeEditor()->height();
            for (int i = 0; i < stack->Count(); ++i) {
                TEditor *editor = stack->Items(i);
                if (editor && editor->Shown() && i != stack->ActiveIndex())
                    stack->SetEditorHeight(editor, height);
            }
            stack->scrollToActive();
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aSetHeightAsMain"),
        [this] {
            TEditors *stack = m_editors.stack();
            // Every shown panel, the active one included, takes the height of the editor area.
            const int height = m_editors.editorAreaHeight();
            for (int i = 0; i < stack->Count(); ++i) {
                TEditor *editor = stack->Items(i);
                if (editor && editor->Shown())
                    stack->SetEditorHeight(editor, height);
            }
            // Scrolls to the active panel when there is one, otherwise to the first shown panel.
            if (stack->ActiveIndex() >= 0)
                stack->scrollToActive();
            else
                stack->scrollToFirstShown();
        },
        [this](QAction *) { return m_editors.stack() && m_editors.stack()->ShownCount() > 1; });
}
