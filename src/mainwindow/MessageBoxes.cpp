/*
 * Carries out the main window's message boxes behind TMessageBoxes. A private subclass provides
 * the desktop's Ask, ShowError and ShowInformation, and the base class's warning, after-error and
 * About methods show real dialogs as their defaults. Every box except About goes through one
 * helper that makes a modal QMessageBox with the application title and plain-text formatting. The
 * buttons pressed are mapped to the three TAnswer values. desktopMessageBoxes hands out one shared
 * instance, made on first use.
 */
#include "mainwindow/MessageBoxes.h"

#include "mainwindow/UiTexts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Messages carry texts from outside (file names, a server's version names and notes): a text
// that looks like markup is shown as it is, never rendered, so no link or image comes of it.
QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the box is closed and returns the button as an int, which is cast back to
    // the standard button here.
    return QMessageBox::StandardButton(box.exec());
}

class TDialogMessageBoxes final : public TMessageBoxes
{
public:
    TAnswer Ask(QWidget *parent, const QString &text, bool withCancel) override
    {
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel)
            buttons |= QMessageBox::Cancel;
        // Any other result, Cancel or a box closed without a choice, becomes Cancel when Cancel
        // was offered and No otherwise.
        switch (showBox(parent, QMessageBox::Question, text, buttons)) {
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
        showBox(parent, QMessageBox::Critical, text, QMessageBox::Ok);
    }

    void ShowInformation(QWidget *parent, const QString &text) override
    {
        showBox(parent, QMessageBox::Information, text, QMessageBox::Ok);
    }
};

} // namespace

void TMessageBoxes::ShowWarning(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

TMessageBoxes::TAnswer TMessageBoxes::AskWarning(QWidget *parent, const QString &text)
{
    // Anything but Yes, closing the box included, counts as No.
    return showBox(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? mbYes
               : mbNo;
}

TMessageBoxes::TAnswer TMessageBoxes::AskAfterError(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::Critical, text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? mbYes
               : mbNo;
}

void TMessageBoxes::ShowAbout(QWidget *parent, const QString &text, const QUrl &site)
{
    QDialog box(parent);
    box.setWindowTitle(applicationTitle());
    auto *layout = new QVBoxLayout(&box);
    auto *message = new QLabel(text, &box);
    message->setObjectName(QStringLiteral("lAboutText"));
    // The text is plain and selectable only, so a site's or file's text in it cannot turn into a
    // link.
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
    // The one piece of markup: the address itself, escaped, as the link's target and its text.
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(site.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                     site.toDisplayString().toHtmlEscaped()),
                            &box);
    link->setObjectName(QStringLiteral("lAboutSite"));
    link->setTextFormat(Qt::RichText);
    // Clicking the link opens the address through Qt's handling of external links.
    link->setOpenExternalLinks(true);
    layout->addWidget(link);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    // Blocks until OK is pressed or the dialog is closed.
    box.exec();
}

TMessageBoxes &desktopMessageBoxes()
{
    // Made on the first call and kept until the program ends; every caller gets the same object.
    static TDialogMessageBoxes dialogs;
    return dialogs;
}
