/*
 * Backs TClientDialogs with a modal TFWOTSelection built for each call, which gives the selected
 * path on OK and an empty string otherwise.
 */
#include "dialogs/ClientDialogs.h"

namespace {

class TRealClientDialogs final : public TClientDialogs
{
public:
    explicit TRealClientDialogs(TMessageBoxes &boxes) : m_boxes(boxes) {}

    QString SelectClient(QWidget *owner, int LangIndex, const QString &CurrentPath,
                         const RWOTSearchOptions &options) override
    {
        TFWOTSelection dialog(owner, LangIndex, CurrentPath, options, m_boxes);
        return dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
    }

private:
    TMessageBoxes &m_boxes;
};

} // namespace

TClientDialogs &desktopClientDialogs(TMessageBoxes &boxes)
{
    // Built on the first call only, so later calls get the same object and the boxes they pass are
    // ignored.
    static TRealClientDialogs dialogs(boxes);
    return dialogs;
}
