/*
 * Runs the View menu's font commands. Each row of fontCommands binds one action to a chooseFont
 * call for its target, and fontOptionOf maps the target to the TOptions member that stores its
 * font. chooseFont opens TFFont and forwards the dialog's preview requests to previewFont, which
 * paints only widgets in view. On acceptance it stores the choice, and in every case it then calls
 * applyFontOption, which pushes the stored option to the files tree or to every editor panel. The
 * submenu actions get only an always-enabled test.
 */
#include "mainwindow/ViewCommands.h"

#include "dialogs/FontDialog.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/FontOption.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"

#include <QAction>
#include <QTreeView>

namespace {

struct RFontCommand
{
    const char *id;
    TFontTarget target;
};

// One row per font action; a new target needs a row here and a case in fontOptionOf.
constexpr RFontCommand fontCommands[] = {
    {"aHeaderFont", TFontTarget::Headers},      {"aEditorFont", TFontTarget::Editors},
    {"aGutterFont", TFontTarget::Gutter},       {"aDropDownListsFont", TFontTarget::DropDownLists},
    {"aOpenFilesFont", TFontTarget::FilesTree},
};

// DropDownLists, and any value not among the listed cases, resolve to dropDownListsFont.
TFontOption TOptions::*fontOptionOf(TFontTarget target)
{
    switch (target) {
    case TFontTarget::Headers:
        return &TOptions::headersFont;
    case TFontTarget::Editors:
        return &TOptions::editorsFont;
    case TFontTarget::Gutter:
        return &TOptions::gutterFont;
    case TFontTarget::FilesTree:
        return &TOptions::filesListFont;
    case TFontTarget::DropDownLists:
        break;
    }
    return &TOptions::dropDownListsFont;
}

// Enable test shared by every action registered here, so none of them is ever disabled.
bool always(QAction *)
{
    return true;
}

} // namespace

TViewCommands::TViewCommands(TMainActions &actions, EditorManager &editors, QTreeView *tree,
                             QWidget *window)
    : m_editors(editors), m_tree(tree), m_window(window)
{
    // The submenu entries get no handler and are only kept enabled.
    for (const char *submenu : {"aEditorSetting", "aGutter", "aGUITheme", "aFont"})
        actions.setHandlers(QString::fromLatin1(submenu), {}, always);
    registerFonts(actions);
}

void TViewCommands::registerFonts(TMainActions &actions)
{
    for (const RFontCommand &entry : fontCommands) {
        const TFontTarget target = entry.target;
        // The target is captured by value, so each action keeps its own row's target after the
        // loop.
        actions.setHandlers(
            QString::fromLatin1(entry.id), [this, target] { chooseFont(target); }, always);
    }
}

void TViewCommands::chooseFont(TFontTarget target, const TFontDialogRun &run)
{
    TFontOption TOptions::*option = fontOptionOf(target);
    // The stored gutter style is handed to the dialog for every target, but only the Gutter target
    // writes a style back.
    TFFont dialog(target, options().*option, options().gutterFontStyle, m_window);
    // The dialog is the connection's context, so previews stop as soon as the dialog is destroyed.
    QObject::connect(&dialog, &TFFont::previewRequested, &dialog,
                     [this, target](const TFontOption &font, const TFontStyle &style) {
                         previewFont(target, font, style);
                     });
    // A supplied run replaces the modal exec, which lets tests answer for the user.
    const int result = run ? run(dialog) : dialog.exec();
    // Both an accepted result and the dialog's own canAccept are needed before anything is stored.
    if (result == QDialog::Accepted && dialog.canAccept()) {
        const TFontOption chosen = dialog.chosenFont();
        const TFontStyle style = dialog.chosenStyle();
        // The font, and the style for the gutter, are written in one update.
        optionsSet().update([&](TOptions &o) {
            o.*option = chosen;
            if (target == TFontTarget::Gutter)
                o.gutterFontStyle = style;
        });
    }
    // This runs after a cancel as well, which puts the stored font back over any preview.
    applyFontOption(target);
}

void TViewCommands::previewFont(TFontTarget target, const TFontOption &font,
                                const TFontStyle &style)
{
    // Drop-down lists are left alone; they take their font when they are filled.
    if (target == TFontTarget::DropDownLists)
        return;
    m_editors.showProgress(localized(TextId::StatusFontChanging));
    if (target == TFontTarget::FilesTree) {
        QFont treeFont = m_tree->font();
        takeFontOption(treeFont, font);
        m_tree->setFont(treeFont);
    } else if (TEditors *editors = m_editors.stack()) {
        for (int i = 0; i < editors->Count(); ++i) {
            TEditor *editor = editors->Items(i);
            // Only panels that are shown, visible and inside the stack's area are previewed; the
            // others get the font when it is applied.
            if (editor && editor->Shown() && editor->isVisible() &&
                editor->geometry().intersects(editors->rect()))
                editor->previewFont(target, font, style);
        }
    }
    m_editors.showMessage(localized(TextId::StatusCompleted));
}

void TViewCommands::applyFontOption(TFontTarget target)
{
    m_editors.showProgress(localized(TextId::StatusFontChanging));
    if (target == TFontTarget::FilesTree) {
        QFont treeFont = m_tree->font();
        takeFontOption(treeFont, options().filesListFont);
        m_tree->setFont(treeFont);
    } else if (TEditors *editors = m_editors.stack()) {
        // The completion lists take their font when they are filled.
        for (int i = 0; i < editors->Count(); ++i) {
            // Unlike the preview, every panel in the stack receives the option, visible or not.
            if (TEditor *editor = editors->Items(i))
                editor->applyFontOption(target, options());
        }
    }
    m_editors.showMessage(localized(TextId::StatusCompleted));
}
