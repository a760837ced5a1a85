/*
 * Asks the user for a key path through a single line-input box. The abstract question can be
 * replaced in tests, and desktopPathQuestion gives the real one.
 */
#include "dialogs/PathQuestion.h"

#include "settings/Language.h"

#include <QInputDialog>

namespace {

class TInputPathQuestion final : public TPathQuestion
{
public:
    std::optional<QString> askPath(QWidget *parent, const QString &previous) override
    {
        bool accepted = false;
        const QString typed = QInputDialog::getText(parent, localized(TextId::GoToPathCaption),
                                                    localized(TextId::GoToPathPrompt),
                                                    QLineEdit::Normal, previous, &accepted);
        // Only a cancel gives no value. An accepted empty entry is returned as an empty string.
        if (!accepted)
            return std::nullopt;
        return typed;
    }
};

} // namespace

TPathQuestion &desktopPathQuestion()
{
    // A function-local static, so every caller shares one instance, made on first call.
    static TInputPathQuestion question;
    return question;
}
