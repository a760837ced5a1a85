/*
 * Puts the error handler's two questions through the window's message boxes. After an error, the
 * close question is shown over whichever window is active, and then the main window is brought
 * back to the front. A log that could not be saved is reported with no parent window.
 */
#include "mainwindow/ErrorQuestions.h"

#include "mainwindow/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

namespace {

// The program's main window: the top-level window that is not a dialog.
QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Main"))
            return widget;
    }
    return nullptr;
}

} // namespace

bool TWindowErrorQuestions::askCloseAfterError(const QString &text)
{
    const bool close =
        m_boxes.AskAfterError(QApplication::activeWindow(), text) == TMessageBoxes::mbYes;
    // The window is found by the object name "Main". If no top-level widget has that name, it is
    // left where it is and the answer is still returned.
    if (QWidget *window = mainWindow()) {
        window->raise();
        window->activateWindow();
    }
    return close;
}

void TWindowErrorQuestions::showLogNotSaved(const QString &text)
{
    m_boxes.ShowError(nullptr, text);
}
