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
    QStringList calls;
    QStringList errors;
    QStringList logLines;

    void runCommand(const OptionDescriptor &option, const OptionAction &command,
                    TOptions &options) override;
    void valueSet(QStringView path) override { calls << QStringLiteral("set ") + path.toString(); }
    void applyFont(TFontTarget target) override;
    void setFilesTreeWidth(int width) override { calls << QStringLiteral("width %1").arg(width); }
    void showError(const QString &text) override { errors << text; }
    void writeLog(const QString &line) override { logLines << line; }

    // The calls that ran commands, without the values set and fonts applied.
    [[nodiscard]] QStringList commands() const { return calls.filter(QStringLiteral("run ")); }
};
