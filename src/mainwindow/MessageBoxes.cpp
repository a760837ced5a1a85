#include "mainwindow/MessageBoxes.h"

#include "mainwindow/UiTexts.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class TDialogMessageBoxes final : public TMessageBoxes
{
public:
    TAnswer Ask(QWidget *parent, const QString &text, bool withCancel) override
    {
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel)
            buttons |= QMessageBox::Cancel;
        switch (QMessageBox::question(parent, applicationTitle(), text, buttons)) {
        case QMessageBox::Yes:
            return mbYes;
        case QMessageBox::No:
            return mbNo;
        default:
            return withCancel ? mbCancel : mbNo;
        }
    }

    void ShowError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, applicationTitle(), text);
    }

    void ShowInformation(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, applicationTitle(), text);
    }
};

} // namespace

void TMessageBoxes::ShowWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, applicationTitle(), text);
}

TMessageBoxes::TAnswer TMessageBoxes::AskWarning(QWidget *parent, const QString &text)
{
    return QMessageBox::warning(parent, applicationTitle(), text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
               ? mbYes
               : mbNo;
}

TMessageBoxes::TAnswer TMessageBoxes::AskAfterError(QWidget *parent, const QString &text)
{
    return QMessageBox::critical(parent, applicationTitle(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
               ? mbYes
               : mbNo;
}

TMessageBoxes &desktopMessageBoxes()
{
    static TDialogMessageBoxes dialogs;
    return dialogs;
}
