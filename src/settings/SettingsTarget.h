#pragma once

#include <QString>
#include <QStringView>

struct OptionAction;
struct OptionDescriptor;
struct TOptions;

// The five font options and what each is applied to.
enum class TFontTarget
{
    Headers,       // the header label of every panel
    Editors,       // every panel's text
    Gutter,        // every panel's gutter, with the style flags
    FilesTree,     // the open-files tree
    DropDownLists, // both completion lists of every panel
};

// What applying the settings needs from the running program. An option with a menu command is
// applied by running that command on the values, so that it is set exactly as a click sets it.
class TSettingsTarget
{
public:
    virtual ~TSettingsTarget() = default;

    // Runs an option's command once on the values being applied, exactly as a click on it does.
    virtual void runCommand(const OptionDescriptor &option, const OptionAction &command,
                            TOptions &options) = 0;

    // A value that the file writes without running a command has just been written into the
    // options set.
    virtual void valueSet(QStringView path) = 0;

    // Applies a font option (already in the options set) to its targets.
    virtual void applyFont(TFontTarget target) = 0;

    // Sets the open-files tree's width; called only while the tree is visible.
    virtual void setFilesTreeWidth(int width) = 0;

    // Shows an error message box with the application title.
    virtual void showError(const QString &text) = 0;

    // Writes a line into the debug log.
    virtual void writeLog(const QString &line) = 0;
};
