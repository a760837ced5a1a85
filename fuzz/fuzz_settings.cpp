#include "FuzzFile.h"
#include "FuzzInput.h"

#include "settings/OptionTable.h"
#include "settings/Settings.h"

namespace {

// Applying a settings file runs the main window's commands; here they only run the same
// changes of the options that the commands' own effect makes.
class QuietTarget final : public TSettingsTarget
{
public:
    void runCommand(const OptionDescriptor &option, const OptionAction &command,
                    TOptions &options) override
    {
        applyOptionCommand(option, command, options);
    }
    void valueSet(QStringView) override {}
    void applyFont(TFontTarget) override {}
    void setFilesTreeWidth(int) override {}
    void showError(const QString &) override {}
    void writeLog(const QString &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fileName =
        writeFuzzFile(QStringLiteral("settings.tolvane"), fuzzBytes(data, size));
    OptionsSet options;
    TSettings settings(fileName, options);
    QuietTarget target;
    settings.Load(target);
    return 0;
}
