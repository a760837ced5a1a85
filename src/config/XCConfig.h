#pragma once

#include "config/ConfigInformation.h"
#include "document/TextCodec.h"
#include "system/Result.h"
#include "validation/Validation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class FileDocument;

// How the files of a configuration are read and which of them are checked.
struct ConfigLoadOptions
{
    TextReadOptions read;
    RValidationOptions validation;
};

// What saving all does with one file, decided just before it would be written.
enum class TSaveAllChoice
{
    Write,
    Skip, // the file stays as it is, modified if it was
    Stop  // neither this file nor any after it is written
};

// A file that could not be written, and why.
struct RSaveFailure
{
    int Index = -1;
    QString FileName;
    Failure Reason;
};

// A loaded configuration: the set of files and one document per file, at the same index. The
// editor panels that show the documents belong to the window.
class TXCConfig : public QObject
{
    Q_OBJECT

public:
    explicit TXCConfig(QObject *parent = nullptr);
    ~TXCConfig() override;

    // Walks the configuration from its boot file; every file's document takes the text the
    // walk read, so each file is read once.
    void LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                    const ConfigLoadOptions &options);

    [[nodiscard]] TXCConfigInformation *Information() const { return m_information.get(); }
    [[nodiscard]] int count() const { return int(m_documents.size()); }
    [[nodiscard]] FileDocument *documentAt(int Index) const;
    [[nodiscard]] const TXCFileInformation *entryAt(int Index) const;
    // Fewer than two of the files exist: the boot file is shown alone.
    [[nodiscard]] bool singleView() const;
    [[nodiscard]] bool anyModified() const;

    bool BackupFile(int Index, bool ByCopy);
    // Reads the file again, or its backup when asked and there is one; the backup's text is
    // then modified.
    Result<void> ReloadFile(int Index, bool FromBackup);
    // Reads the file again in the given encoding, without detection.
    Result<void> reloadFileAs(int Index, TXCEncoding Encoding);
    Result<void> SaveFile(int Index, const QString &NewName, bool AsCopy, bool WithBackup);
    // Saves every file that exists or was typed into; the failures, in list order.
    [[nodiscard]] std::vector<RSaveFailure> SaveAllFiles(bool WithBackup);
    // The same, with `choose` asked for each file that would be written.
    [[nodiscard]] std::vector<RSaveFailure>
    SaveAllFiles(bool WithBackup, const std::function<TSaveAllChoice(int Index)> &choose);
    bool BackupAllFiles();
    // Makes a missing file ready to be created by the next save: modified, and checked from
    // its first edit on when its kind's checking is on.
    void createMissingFile(int Index);

    [[nodiscard]] const RValidationOptions &validationOptions() const { return m_validation; }
    // Switches the checking of each kind whose option changed on or off in every file of that
    // kind that exists or was typed into (switching on checks at once), and checks the .xc
    // files again in a new notation.
    void setValidationOptions(const RValidationOptions &options);

    void setDateUpdate(bool on) { m_dateUpdate = on; }
    // Writes today's date into the mod's boot file when the date update is on, and saves the
    // boot file unless it is the file being saved (Skip for a copy).
    void UpdateDateInConfig(int Index, bool WithBackup, bool Skip);
    // The boot file that the date update could not write since the last call, if any.
    [[nodiscard]] std::vector<RSaveFailure> takeDateFailures();

    // The node text of an entry in the open-files tree.
    [[nodiscard]] static QString treeNodeText(const TXCFileInformation &entry);
    // The header of an entry's panel in the stacked view.
    [[nodiscard]] static QString headerText(const TXCFileInformation &entry);

signals:
    // An entry took a new name (a save under another name).
    void fileRenamed(int Index);

private:
    [[nodiscard]] bool validIndex(int Index) const;
    void followState(int Index);
    Result<void> saveWithBackup(int Index);
    void switchKind(TXCFileKind Kind, bool On);
    [[nodiscard]] bool backupDue(int Index, bool WithBackup) const;
    void noteBackedUp(int Index);

    std::unique_ptr<TXCConfigInformation> m_information;
    // Children of this object, at the index of their entries.
    std::vector<FileDocument *> m_documents;
    RValidationOptions m_validation;
    // Reloads read with the size limit the configuration was loaded with.
    qint64 m_maxFileSize = defaultMaxFileSize;
    bool m_dateUpdate = false;
    std::vector<RSaveFailure> m_dateFailures;
    // During a save of all files each file is backed up once: the boot file, written again
    // for every file's date, would otherwise end up with a backup of its own new text.
    bool m_savingAll = false;
    std::vector<int> m_backedUpInRun;
};
