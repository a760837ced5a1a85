#include "dialogs/ClientDialogs.h"

namespace {

class TRealClientDialogs final : public TClientDialogs
{
public:
    QString SelectClient(QWidget *owner, int LangIndex, const QString &CurrentPath,
                         const RWOTSearchOptions &options) override
    {
        TFWOTSelection dialog(owner, LangIndex, CurrentPath, options);
        return dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
    }
};

TClientDialogs *current = nullptr;

} // namespace

TClientDialogs &clientDialogs()
{
    static TRealClientDialogs dialogs;
    return current ? *current : dialogs;
}

void setClientDialogs(TClientDialogs *dialogs)
{
    current = dialogs;
}
