#include "mainwindow/EditorEntry.h"

#include "mainwindow/ErrorQuestions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/TolvaneApplication.h"
#include "mainwindow/WindowDialogs.h"
#include "platform/DataFolder.h"
#include "settings/Language.h"
#include "system/ErrorHandler.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// A picture is taken without anyone at the screen: a message box would wait for ever, so its
// text goes to standard error and every question is answered No.
class UnattendedMessageBoxes : public TMessageBoxes
{
public:
    TAnswer Ask(QWidget *, const QString &text, bool) override
    {
        std::fprintf(stderr, "tolvane: question answered No: %s\n", qPrintable(text));
        return mbNo;
    }
    void ShowError(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "tolvane: error: %s\n", qPrintable(text));
    }
    void ShowInformation(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "tolvane: %s\n", qPrintable(text));
    }
    void ShowAbout(QWidget *, const QString &text, const QUrl &site) override
    {
        std::fprintf(stderr, "tolvane: %s\n%s\n", qPrintable(text), qPrintable(site.toString()));
    }
};

} // namespace

// tolvane [--screenshot FILE.png] [BOOTFILE]
int tolvaneRunEditor(int argc, char **argv)
{
    // Made first and destroyed last: it outlives the window, whose destruction it reports on.
    TErrorHandler handler(dataFilePath(QStringLiteral("tolvane_debug.log")));
    handler.setLanguage(systemLanguageIndex());
    TolvaneApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString screenshot;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--screenshot")) {
        screenshot = arguments.at(1);
        arguments.remove(0, 2);
    }
    // A picture is taken without anyone at the screen: a message box would wait for ever.
    UnattendedMessageBoxes unattended;
    const WindowDialogs desktop = desktopDialogs();
    TMessageBoxes &boxes = screenshot.isEmpty() ? desktop.boxes : unattended;
    TWindowErrorQuestions errorQuestions(boxes);
    handler.setQuestions(&errorQuestions);
    handler.Activate(true);
    int status = 0;
    {
        TMain window(arguments.value(0), {boxes, desktop.files, desktop.search, desktop.clients,
                                          desktop.path, desktop.browser});
        if (!screenshot.isEmpty()) {
            QObject::connect(&window, &TMain::startupFinished, &window, [&window, screenshot] {
                // One more turn of the loop, so that the loaded panels are laid out and painted.
                QTimer::singleShot(0, &window, [&window, screenshot] {
                    const bool saved = window.grab().save(screenshot);
                    if (!saved)
                        std::fprintf(stderr, "tolvane: cannot write %s\n", qPrintable(screenshot));
                    QCoreApplication::exit(saved ? 0 : 1);
                });
            });
        }
        window.show();
        status = application.exec();
    }
    // The log is written while the application can still show why it could not be.
    handler.Activate(false);
    return status;
}
