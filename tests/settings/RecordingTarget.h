#pragma once

#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/SettingsTarget.h"

#include <QStringList>

// Stands in for the main window: records every call as one line, and runs each command the
// way the main window's action does, by writing its option.
class RecordingTarget : public TSettingsTarget
{
public:
    explicit RecordingTarget(TOptions &options) : m_options(options) {}

    QStringList calls;
    QStringList errors;
    QStringList logLines;

    void runCommand(TSettingsCommand command) override;
    void valueSet(QStringView path) override { calls << QStringLiteral("set ") + path.toString(); }
    void applyFont(TFontTarget target) override;
    void setFilesTreeWidth(int width) override { calls << QStringLiteral("width %1").arg(width); }
    void showError(const QString &text) override { errors << text; }
    void writeLog(const QString &line) override { logLines << line; }

    // The calls that ran commands, without the values set and fonts applied.
    [[nodiscard]] QStringList commands() const { return calls.filter(QStringLiteral("run ")); }

private:
    TOptions &m_options;
};

[[nodiscard]] QString commandName(TSettingsCommand command);
