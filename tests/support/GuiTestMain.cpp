#include "support/TestFolders.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include "mainwindow/TolvaneApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No window a test opens may ask the program's own update server: a closed local port
    // stands in for it.
    if (qEnvironmentVariableIsEmpty("TOLVANE_UPDATE_URL"))
        qputenv("TOLVANE_UPDATE_URL", "http://127.0.0.1:9/pub/TVN/");
    testing::InitGoogleTest(&argc, argv);
    // The program's own application object, which hands escaped exceptions to the error handler.
    TolvaneApplication application(argc, argv);
    const IsolatedHome home;
    // A window that starts registers the program with the desktop when a test answers Yes;
    // never with that of the user who runs the tests.
    QTemporaryDir desktop;
    qputenv("XDG_DATA_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("config"))));
    return RUN_ALL_TESTS();
}
