/*
 * Catches exceptions that escape Qt event delivery and reports them, either through the registered
 * error handler or, without one, on stderr and in a message box.
 */
#include "mainwindow/TolvaneApplication.h"

#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/Language.h"
#include "system/ErrorHandler.h"
#include "system/FaultLocation.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace {

// __cxa_demangle allocates with malloc and returns null on failure; the raw mangled name is then
// used, and free(nullptr) is harmless.
QString typeName(const std::type_info *type)
{
    if (!type)
        return QStringLiteral("n/a");
    int status = 0;
    char *readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    const QString name = QString::fromLocal8Bit(status == 0 && readable ? readable : type->name());
    std::free(readable);
    return name;
}

} // namespace

TolvaneApplication::TolvaneApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
}

bool TolvaneApplication::notify(QObject *receiver, QEvent *event)
{
    // An exception from any event handler stops here. false reports the event as not handled, and
    // the event loop keeps running.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnhandledException(QString::fromLocal8Bit(error.what()), typeName(&typeid(error)));
    } catch (...) {
        reportUnhandledException(QString(), typeName(abi::__cxa_current_exception_type()));
    }
    return false;
}

void reportUnhandledException(const QString &what, const QString &className)
{
    const RFaultLocation location = lastThrowLocation();
    // When a handler exists, its Report result decides whether the application exits with code 3.
    // Either way, the fallback output below is skipped.
    if (TErrorHandler *handler = errorHandler()) {
        if (handler->Report(what, className, location))
            QCoreApplication::exit(3);
        return;
    }
    std::fprintf(stderr, "tolvane: %s\n", qPrintable(what));
    desktopMessageBoxes().ShowError(QApplication::activeWindow(),
                                    localized(TextId::MsgUnexpectedError).arg(what));
}
