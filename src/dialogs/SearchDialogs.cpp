/*
 * Supplies the real, modal implementation of the search dialogs interface. Execute builds a find
 * or replace dialog from the state, runs it and copies its state back only on OK. ConfirmReplace
 * sizes the question dialog, places it by the match and returns the user's answer.
 * desktopSearchDialogs hands out one shared instance.
 */
#include "dialogs/SearchDialogs.h"

#include "dialogs/FindDialog.h"
#include "dialogs/ReplaceConfirmDialog.h"
#include "dialogs/ReplaceDialog.h"
#include "search/ConfirmPlacement.h"

#include <memory>

namespace {

class TModalSearchDialogs final : public TSearchDialogs
{
public:
    bool Execute(QWidget *parent, TSearchDialogState &state) override
    {
        std::unique_ptr<TTextSearchDialog> dialog;
        if (state.replaceMode)
            dialog = std::make_unique<TTextReplaceDialog>(state, parent);
        else
            dialog = std::make_unique<TTextSearchDialog>(state, parent);
        // On Cancel the caller's state is left untouched.
        if (dialog->exec() != QDialog::Accepted)
            return false;
        state = dialog->dialogState();
        return true;
    }

    TReplaceAnswer ConfirmReplace(QWidget *parent, const QRect &matchLine,
                                  const QRect &clientArea) override
    {
        TConfirmReplaceDialog dialog(parent);
        // adjustSize runs first so the frame size used for placement is the final one.
        dialog.adjustSize();
        dialog.move(confirmDialogPosition(matchLine, clientArea, dialog.frameGeometry().size()));
        dialog.exec();
        return dialog.answer();
    }
};

} // namespace

TSearchDialogs &desktopSearchDialogs()
{
    // A function-local static, built on the first call and shared by every caller.
    static TModalSearchDialogs dialogs;
    return dialogs;
}
