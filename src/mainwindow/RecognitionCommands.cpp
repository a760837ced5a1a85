/*
 * Connects the style, bracket and recognition commands to the active editor panel, and shows a
 * repeat count for a selection. Every handler and enabled test goes through `activeEdit` or
 * `activeMarks`. These return null when no panel is active, when the panel is not shown, or when
 * it has no control, so the command then does nothing and shows as disabled.
 * `m_selectionConnection` holds the one selection connection, and `followActivePanel` moves it
 * each time a panel is opened or becomes active, so only the active panel's selection reaches
 * `showRepeats`.
 */
#include "mainwindow/RecognitionCommands.h"

#include "editors/Editor.h"
#include "editors/EditorMarks.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"
#include "textmarks/TextMarks.h"

#include <QAction>
#include <QMenu>

TRecognitionCommands::TRecognitionCommands(TMainActions &actions, EditorManager &editors,
                                           QMenu *panelMenu)
    : QObject(&editors), m_editors(editors), m_panelMenu(panelMenu)
{
    registerAll(actions);
    connect(&editors, &EditorManager::opened, this, &TRecognitionCommands::followActivePanel);
    connect(&editors, &EditorManager::activeChanged, this,
            &TRecognitionCommands::followActivePanel);
}

void TRecognitionCommands::registerAll(TMainActions &actions)
{
    actions.setHandlers(QStringLiteral("aXCRecognition"), {});
    registerStyles(actions);
    registerPairedBracket(actions);
}

void TRecognitionCommands::registerStyles(TMainActions &actions)
{
    actions.setHandlers(QStringLiteral("aStyles"), {});
    // Slots count from 0 while the command names count from 1, so slot 0 is "aSetStyle1" and
    // "aRemoveStyle1".
    for (int slot = 0; slot < TextMarks::StyleSlotCount; ++slot) {
        actions.setHandlers(
            QStringLiteral("aSetStyle%1").arg(slot + 1),
            [this, slot] {
                // The slot's style takes the selected text. The enabled test below checks the same
                // condition.
                if (TXCSynEditor *edit = activeEdit(); edit && edit->hasSelectedText())
                    edit->marks()->setStyle(slot, edit->selectedText());
            },
            [this](QAction *) {
                const TXCSynEditor *edit = activeEdit();
                return edit && edit->hasSelectedText();
            });
        actions.setHandlers(
            QStringLiteral("aRemoveStyle%1").arg(slot + 1),
            [this, slot] {
                if (TEditorMarks *marks = activeMarks())
                    marks->removeStyle(slot);
            },
            [this, slot](QAction *) {
                const TEditorMarks *marks = activeMarks();
                // A slot can be removed only while it holds text.
                return marks && !marks->styleText(slot).isEmpty();
            });
    }
    actions.setHandlers(
        QStringLiteral("aRemoveAllStyles"),
        [this] {
            if (TEditorMarks *marks = activeMarks())
                marks->removeAllStyles();
        },
        [this](QAction *) {
            const TEditorMarks *marks = activeMarks();
            return marks && marks->styleCount() > 0;
        });
}

// The context menu offers the jump only while a bracket stands at the caret. A hidden action
// takes no shortcut either, so it is shown again when the menu closes and Ctrl+B keeps working.
void TRecognitionCommands::registerPairedBracket(TMainActions &actions)
{
    const QString id = QStringLiteral("aFindPairedBracket");
    // The action is fetched first so that the menu lambdas can hide and show it. Both connections
    // use `jump` as their context, so they end together with the action.
    QAction *jump = actions.action(id);
    actions.setHandlers(
        id,
        [this] {
            if (TEditorMarks *marks = activeMarks())
                marks->goToPairedBracket();
        },
        [this](QAction *) { return activeEdit() != nullptr; });
    if (QMenu *menu = m_panelMenu) {
        connect(menu, &QMenu::aboutToShow, jump, [this, jump] {
            const TEditorMarks *marks = activeMarks();
            // Visibility is decided afresh each time the menu opens, from the caret's current
            // place.
            jump->setVisible(marks && marks->bracketAtCaret().has_value());
        });
        connect(menu, &QMenu::aboutToHide, jump, [jump] { jump->setVisible(true); });
    }
}

TXCSynEditor *TRecognitionCommands::activeEdit() const
{
    const TEditor *editor = m_editors.activePanel();
    // Unlike `followActivePanel`, which calls `ensureEdit`, this takes the panel's existing
    // control only.
    return editor && editor->Shown() ? editor->edit() : nullptr;
}

TEditorMarks *TRecognitionCommands::activeMarks() const
{
    TXCSynEditor *edit = activeEdit();
    return edit ? edit->marks() : nullptr;
}

// The count follows the selection of the active panel only.
void TRecognitionCommands::followActivePanel()
{
    // The old connection is cut first, so a panel left behind stops counting. Cutting a connection
    // that was never made does nothing.
    disconnect(m_selectionConnection);
    TEditor *editor = m_editors.activePanel();
    // `ensureEdit` gives a shown panel a control, so there is always something to connect to.
    TXCSynEditor *edit = editor && editor->Shown() ? editor->ensureEdit() : nullptr;
    if (!edit)
        return;
    m_selectionConnection =
        connect(edit, &QsciScintilla::selectionChanged, this, &TRecognitionCommands::showRepeats);
}

void TRecognitionCommands::showRepeats()
{
    TXCSynEditor *edit = activeEdit();
    if (!edit)
        return;
    const QString selection = edit->selectedText();
    // Checked before the whole text is taken, which a caret move without a selection never needs.
    if (selection.size() <= 1)
        return;
    // The count is optional. When there is none, no message is shown.
    if (const auto count = TextMarks::repeatsCount(edit->documentText(), selection))
        m_editors.showMessage(localized(TextId::StatusRepeats) + QString::number(*count));
}
