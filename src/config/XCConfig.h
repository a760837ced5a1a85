#pragma once

#include "base/Result.h"
#include "document/TextCodec.h"
#include "validation/Validation.h"

#include <QHash>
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
    FileDocument *Document = nullptr;
    QString FileName;
    Failure Reason;
};

// A loaded configuration: one document per file, the boot file first, then every file reached
// from it through references. Everything known about a file lives on its document; the
// editor panels that show the documents belong to the window.
class TXCConfig : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("document/FileDocument.h")

public:
    explicit TXCConfig(QObject *parent = nullptr);
    ~TXCConfig() override;

    // Walks the configuration from its boot file; every file's document takes the text the
    // walk read, so each file is read once.
    void LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                    const ConfigLoadOptions &options);

    // The boot file's full name, under its latest name.
    [[nodiscard]] const QString &bootFileName() const { return m_bootFileName; }
    // The folder the configuration was loaded from, with its trailing "/"; a later new name of
    // the boot file does not move it.
    [[nodiscard]] const QString &bootFolder() const { return m_bootFolder; }
    [[nodiscard]] bool followsReferences() const { return m_followReferences; }

    [[nodiscard]] int count() const { return int(m_documents.size()); }
    [[nodiscard]] const std::vector<FileDocument *> &documents() const { return m_documents; }
    // The document at a position of the set (0 is the boot file); null outside it.
    [[nodiscard]] FileDocument *documentAt(int Index) const;
    [[nodiscard]] FileDocument *bootDocument() const { return documentAt(0); }
    // The position of a document in the set; -1 for one of another set.
    [[nodiscard]] int indexOf(const FileDocument *document) const;
    // The document whose full name is `fileName` without regard to case; null when none.
    [[nodiscard]] FileDocument *document(const QString &fileName) const;
    // Fewer than two of the files existed when the configuration was loaded: the boot file is
    // shown alone.
    [[nodiscard]] bool singleView() const { return m_singleView; }
    [[nodiscard]] bool anyModified() const;

    bool BackupFile(const FileDocument *document, bool ByCopy);
    // Reads the file again, or its backup when asked and there is one; the backup's text is
    // then modified.
    Result<void> ReloadFile(FileDocument *document, bool FromBackup);
    // Reads the file again in the given encoding, without detection.
    Result<void> reloadFileAs(FileDocument *document, TXCEncoding Encoding);
    Result<void> SaveFile(FileDocument *document, const QString &NewName, bool AsCopy,
                          bool WithBackup);
    // Saves every modified file, except one that went from disk without a change of its text;
    // the failures, in list order. A file another program changed since it was read is not
    // written and is reported (ChangedOnDisk) first.
    [[nodiscard]] std::vector<RSaveFailure> SaveAllFiles(bool WithBackup);
    // The same, with `choose` asked for each file that would be written, which decides about
    // other programs' changes too.
    [[nodiscard]] std::vector<RSaveFailure>
    SaveAllFiles(bool WithBackup, const std::function<TSaveAllChoice(FileDocument *)> &choose);
    // Copies every file that exists to its backup name; stops at the first that fails, which it
    // returns with the reason.
    [[nodiscard]] std::optional<RSaveFailure> BackupAllFiles();
    // Makes a missing file ready to be created by the next save: modified, and checked from
    // its first edit on when its kind's checking is on.
    void createMissingFile(FileDocument *document);

    [[nodiscard]] const RValidationOptions &validationOptions() const { return m_validation; }
    // Switches the checking of each kind whose option changed on or off in every file of that
    // kind that exists or was typed into (switching on checks at once), and checks the .xc
    // files again in a new notation.
    void setValidationOptions(const RValidationOptions &options);

    void setDateUpdate(bool on) { m_dateUpdate = on; }
    // Writes today's date into the mod's boot file when the date update is on, and saves the
    // boot file unless it is the file being saved (Skip for a copy).
    void UpdateDateInConfig(const FileDocument *saved, bool WithBackup, bool Skip);
    // The boot file that the date update could not write since the last call, if any.
    [[nodiscard]] std::vector<RSaveFailure> takeDateFailures();

signals:
    // A document took a new name (a save under another name).
    void documentRenamed(FileDocument *document);

private:
    void followState(FileDocument *document);
    Result<void> saveWithBackup(FileDocument *document);
    void switchKind(TXCFileKind Kind, bool On);
    [[nodiscard]] bool backupDue(const FileDocument *document, bool WithBackup) const;
    void noteBackedUp(const FileDocument *document);
    // Gives a document a new full name; false when another document has that name.
    bool rename(FileDocument *document, const QString &newFileName);
    // The document the date update writes: the mod's boot file among the files.
    [[nodiscard]] FileDocument *modBootDocument() const;

    QString m_bootFileName;
    QString m_bootFolder;
    bool m_followReferences = true;
    bool m_singleView = false;
    // Children of this object, in the order of the set.
    std::vector<FileDocument *> m_documents;
    QHash<QString, FileDocument *> m_byName; // case-folded full name -> document
    RValidationOptions m_validation;
    // Reloads read with the size limit the configuration was loaded with.
    qint64 m_maxFileSize = defaultMaxFileSize;
    bool m_dateUpdate = false;
    std::vector<RSaveFailure> m_dateFailures;
    // During a save of all files each file is backed up once: the boot file, written again
    // for every file's date, would otherwise end up with a backup of its own new text.
    bool m_savingAll = false;
    std::vector<const FileDocument *> m_backedUpInRun;
};
