/*
 * Carries the effects of a settings document into the main window. Option commands are applied to
 * the options being built. The tree width goes to the callback given at construction, and errors
 * go to the message boxes. Log lines are written only in debug mode.
 */
#include "mainwindow/MainSettingsTarget.h"

#include "mainwindow/MessageBoxes.h"
#include "settings/OptionTable.h"
#include "system/ErrorHandler.h"

#include <cstdio>

TMainSettingsTarget::TMainSettingsTarget(TTreeWidth setTreeWidth, TMessageBoxes &boxes)
    : m_setTreeWidth(std::move(setTreeWidth)), m_boxes(boxes)
{
}

void TMainSettingsTarget::runCommand(const OptionDescriptor &option, const OptionAction &command,
                                     TOptions &options)
{
    applyOptionCommand(option, command, options);
}

void TMainSettingsTarget::valueSet(QStringView) {}

// Fonts reach the panels and the tree with the change of their options.
void TMainSettingsTarget::applyFont(TFontTarget) {}

void TMainSettingsTarget::setFilesTreeWidth(int width)
{
    // An empty callback leaves the tree width as it is.
    if (m_setTreeWidth)
        m_setTreeWidth(width);
}

void TMainSettingsTarget::showError(const QString &text)
{
    m_boxes.ShowError(nullptr, text);
}

void TMainSettingsTarget::writeLog(const QString &line)
{
    if (!options().debugMod)
        return;
    // Without an error handler the line still reaches standard error, with a fixed prefix.
    if (TErrorHandler *handler = errorHandler())
        handler->AddLogLine(line);
    else
        std::fprintf(stderr, "tolvane: %s\n", qPrintable(line));
}
