#pragma once

#include "settings/Options.h"
#include "settings/SettingsTarget.h"

#include <functional>

class EditorManager;
class QTreeView;
class QWidget;
class TFFont;
class TMainActions;

// The View menu's fonts; its switches and colour themes are option commands.
class TViewCommands
{
public:
    // Shows the font dialog and returns its result; tests answer in place of the user.
    using TFontDialogRun = std::function<int(TFFont &)>;

    // Fonts are chosen over `window`; the files tree's font is shown on `tree`.
    TViewCommands(TMainActions &actions, EditorManager &editors, QTreeView *tree, QWidget *window);

    // The font dialog for one target: previews while it is open, stores the choice on OK, and
    // then shows the stored option on every target, which also undoes a cancelled preview.
    void chooseFont(TFontTarget target, const TFontDialogRun &run = {});
    // Shows a font on the target's visible widgets only: the tree, or the panels in view.
    void previewFont(TFontTarget target, const TFontOption &font, const TFontStyle &style);
    // Shows the stored font option on all its targets.
    void applyFontOption(TFontTarget target);

private:
    void registerFonts(TMainActions &actions);

    EditorManager &m_editors;
    QTreeView *m_tree;
    QWidget *m_window;
};
