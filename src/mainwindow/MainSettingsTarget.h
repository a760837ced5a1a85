#pragma once

#include "editors/EditorOptions.h"
#include "settings/SettingsTarget.h"
#include "validation/Validation.h"

#include <functional>

struct TOptions;

// Applies a settings document to the running window. Commands that the main window does not
// offer yet write their option here directly, with the effect their command will have: a
// switch flips its option, a choice sets its value. The window reads the options afterwards.
class TMainSettingsTarget final : public TSettingsTarget
{
public:
    using TTreeWidth = std::function<void(int)>;

    TMainSettingsTarget(TOptions &options, TTreeWidth setTreeWidth);

    void runCommand(TSettingsCommand command) override;
    void valueSet(QStringView path) override;
    void applyFont(TFontTarget target) override;
    void setFilesTreeWidth(int width) override;
    void showError(const QString &text) override;
    void writeLog(const QString &line) override;

private:
    TOptions &m_options;
    TTreeWidth m_setTreeWidth;
};

// The option values the panels and the stack read, taken from the options set.
[[nodiscard]] REditorOptions editorOptionsFrom(const TOptions &options);

// Which files the panels check, and the notation of .xc files, from the options set.
[[nodiscard]] RValidationOptions validationOptionsFrom(const TOptions &options);
