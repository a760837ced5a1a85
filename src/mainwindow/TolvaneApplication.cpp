#include "mainwindow/TolvaneApplication.h"

#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/Language.h"

#include <cstdio>
#include <exception>

TolvaneApplication::TolvaneApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
}

bool TolvaneApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnhandledException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnhandledException(QStringLiteral("?"));
    }
    return false;
}

void reportUnhandledException(const QString &what)
{
    std::fprintf(stderr, "tolvane: %s\n", qPrintable(what));
    messageBoxes().ShowError(QApplication::activeWindow(),
                             localized(TextId::MsgUnexpectedError).arg(what));
}
