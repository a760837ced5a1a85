#pragma once

#include "settings/SettingsTarget.h"

#include <functional>

class TMessageBoxes;

// Applies a settings document to the running window. The commands write their options into
// the values being applied, as a click on them does; the window applies the options once the
// options set takes them.
class TMainSettingsTarget final : public TSettingsTarget
{
public:
    using TTreeWidth = std::function<void(int)>;

    // Errors in the file are shown through `boxes`.
    TMainSettingsTarget(TTreeWidth setTreeWidth, TMessageBoxes &boxes);

    void runCommand(const OptionDescriptor &option, const OptionAction &command,
                    TOptions &options) override;
    void valueSet(QStringView path) override;
    void applyFont(TFontTarget target) override;
    void setFilesTreeWidth(int width) override;
    void showError(const QString &text) override;
    void writeLog(const QString &line) override;

private:
    TTreeWidth m_setTreeWidth;
    TMessageBoxes &m_boxes;
};
