// A program for the recovery test: it opens the configuration named on its command line in
// the data folder $TOLVANE_HOME, types into its second file, waits until the recovery copy is
// written, says "READY" on standard output and then runs until it is killed.
#include "TestDialogs.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "document/RecoveryStore.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/TolvaneApplication.h"

#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

// Nobody answers: No to every question.
class NoMessageBoxes final : public TMessageBoxes
{
public:
    TAnswer Ask(QWidget *, const QString &, bool) override { return mbNo; }
    void ShowError(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "recovery_child: %s\n", qPrintable(text));
    }
    void ShowInformation(QWidget *, const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TolvaneApplication application(argc, argv);
    NoMessageBoxes boxes;
    if (argc < 3)
        return 2;
    const QString text = QString::fromUtf8(argv[2]);
    TMain window(QString::fromLocal8Bit(argv[1]), testDialogs(boxes));
    QTimer poll;
    QObject::connect(&window, &TMain::startupFinished, &window, [&] {
        if (!window.manager().config() || window.manager().config()->count() < 2) {
            std::fprintf(stderr, "recovery_child: the configuration did not load\n");
            QCoreApplication::exit(2);
            return;
        }
        window.recovery()->setDelay(100);
        window.manager().config()->documentAt(1)->replace(0, 0, text);
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            if (QDir(window.recovery()->folder())
                    .entryList({QStringLiteral("*.recovery")}, QDir::Files)
                    .isEmpty())
                return;
            poll.stop();
            std::printf("READY\n");
            std::fflush(stdout);
        });
        poll.start(20);
    });
    window.show();
    return application.exec();
}
