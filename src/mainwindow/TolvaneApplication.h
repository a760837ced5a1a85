#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler ends here instead of
// ending the process: it is shown with the error icon and written to standard error. (The
// program's error handler with its debug log takes this place later.)
class TolvaneApplication : public QApplication
{
    Q_OBJECT

public:
    TolvaneApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

void reportUnhandledException(const QString &what);
