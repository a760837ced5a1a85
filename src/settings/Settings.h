#pragma once

#include "base/Result.h"
#include "settings/Options.h"
#include "settings/SettingsDocument.h"
#include "settings/SettingsTarget.h"

#include <QString>

#include <optional>

// The largest settings file read: a full one is about 20 KB.
inline constexpr qint64 maxSettingsFileSize = 4LL * 1024 * 1024;

// The settings file "settings.tolvane" in the data folder: read once at start-up, applied to
// the running program, written soon after the options change (SettingsAutoSave) and when the
// main window closes.
class TSettings
{
public:
    // Builds the default document from the option values as they are now, which start-up
    // guarantees to be the built-in defaults in the system's language.
    explicit TSettings(QString filePath = defaultSettingsFilePath(),
                       OptionsSet &options = optionsSet());

    // Reads the file and applies it; a missing, unreadable or foreign file applies the
    // defaults. Never fails: a file that cannot be used is kept beside it as
    // "settings.tolvane.broken" (".broken.2" and on when earlier copies hold other bytes)
    // before a later Save writes over it, and the message names the copy.
    void Load(TSettingsTarget &target);

    // Applies the default document. The file is not touched until the next Save.
    void RestoreDefaults(TSettingsTarget &target);

    // Rebuilds the current document from the option values and writes the whole file.
    [[nodiscard]] Result<void> Save();

    // Applies every key of the document, each missing one taken from the defaults. The options
    // set takes the result at once, so each changed group is announced once.
    void Apply(const TSettingsDocument &document, TSettingsTarget &target);

    // After Load: true when there was no usable settings file of this version. Read by start-up
    // and by the thesaurus loader.
    [[nodiscard]] bool NewSettings() const { return m_newSettings; }

    [[nodiscard]] const QString &filePath() const { return m_filePath; }
    [[nodiscard]] QString brokenFilePath() const { return m_filePath + QStringLiteral(".broken"); }
    [[nodiscard]] const TSettingsDocument &defaultDocument() const { return m_defaults; }
    [[nodiscard]] const TSettingsDocument &currentDocument() const { return m_current; }

    [[nodiscard]] static QString defaultSettingsFilePath();

private:
    // The copy's name, or nothing when it could not be written; the log says which.
    [[nodiscard]] std::optional<QString>
    keepUnusableFile(const QByteArray &bytes, const QString &reason,
                     TSettingsTarget &target) const;
    [[nodiscard]] QString keptCopyPath(const QByteArray &bytes) const;

    static constexpr int maxKeptCopies = 100;

    QString m_filePath;
    OptionsSet &m_options;
    TSettingsDocument m_defaults;
    TSettingsDocument m_current;
    bool m_newSettings = true;
};

// The values of a parsed settings file by their dotted paths. Only booleans, integers and
// strings are taken; values of other kinds count as missing.
class TSuperObject;
[[nodiscard]] TSettingsDocument settingsDocumentFrom(const TSuperObject &root);
// The same limited to the key paths of `layout`; other members are neither stored nor walked.
[[nodiscard]] TSettingsDocument settingsDocumentFrom(const TSuperObject &root,
                                                     const TSettingsDocument &layout);
