#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler ends here instead of
// ending the process: the error handler reports it and asks whether to close the program.
class TolvaneApplication : public QApplication
{
    Q_OBJECT

public:
    TolvaneApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Reports an exception caught by the caller (the one being handled) through the error handler;
// when the user chooses to close, the program quits: its main loop ends, the window goes without
// its questions and the log is written. Without an active handler the message goes to standard
// error and a plain error box.
void reportUnhandledException(const QString &what, const QString &className = {});
