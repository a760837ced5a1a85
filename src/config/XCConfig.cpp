#include "config/XCConfig.h"

#include "config/BackupFile.h"
#include "config/BackupSave.h"
#include "config/ConfigInformation.h"
#include "config/OutsideFolder.h"
#include "document/FileDocument.h"
#include "platform/AtomicWrite.h"
#include "platform/SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

TXCConfig::TXCConfig(QObject *parent) : QObject(parent) {}

TXCConfig::~TXCConfig() = default;

FileDocument *TXCConfig::documentAt(int Index) const
{
    return Index >= 0 && Index < count() ? m_documents[size_t(Index)] : nullptr;
}

int TXCConfig::indexOf(const FileDocument *document) const
{
    const auto found = std::find(m_documents.begin(), m_documents.end(), document);
    return found == m_documents.end() ? -1 : int(found - m_documents.begin());
}

FileDocument *TXCConfig::document(const QString &fileName) const
{
    return m_byName.value(fileName.toCaseFolded(), nullptr);
}

bool TXCConfig::anyModified() const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [](const FileDocument *document) { return document->isModified(); });
}

void TXCConfig::LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                           const ConfigLoadOptions &options)
{
    m_validation = options.validation;
    m_maxFileSize = options.read.maxFileSize;
    m_bootFileName = BootFileName;
    m_followReferences = FollowReferences;
    TXCConfigInformation walk(BootFileName, FollowReferences);
    walk.setReadOptions(options.read);
    QHash<QString, DecodedText> texts;
    // Taken as each file is read, so that a change after the read shows in its times.
    QHash<QString, DiskStamp> stamps;
    walk.setTextVisitor(
        [&texts, &stamps](const TXCFileInformation &entry, const DecodedText &decoded) {
            texts.insert(entry.FileName, decoded);
            stamps.insert(entry.FileName,
                          DiskStamp::ofRead(entry.FileName, decoded.facts, decoded.bytes));
        });
    walk.BuildFileList(normalizedSortType(SortType));
    m_bootFolder = walk.bootFolder();
    m_singleView = walk.ExistingCount() < 2;

    OutsideFolderCache outside(m_bootFolder);
    m_documents.reserve(size_t(walk.Count()));
    for (TXCFileInformation &entry : walk.Items) {
        auto *document = new FileDocument(entry.FileName, this);
        m_documents.push_back(document);
        m_byName.insert(entry.FileName.toCaseFolded(), document);
        document->setPlace(entry.RelativeName, outside.liesOutside(entry.FileName));
        document->setReferences(std::move(entry.References));
        document->setCheckKind(m_validation.checkKind(entry.Kind));
        if (entry.Missing) {
            // Finds the file missing, and decides the encoding it would be created in.
            (void)document->load(options.read);
        } else if (entry.Unreadable) {
            document->setEncoding(encodingByName(entry.FileName, options.read));
            document->setUnreadable(entry.ReadError);
        } else if (const auto text = texts.constFind(entry.FileName); text != texts.cend()) {
            // Switched on before the text arrives, so that taking it gives the first result.
            if (m_validation.optionOf(entry.Kind))
                document->enableCheckOnLoad();
            document->setDiskStamp(stamps.value(entry.FileName));
            document->setRead(*text);
        }
        connect(document, &FileDocument::stateChanged, this,
                [this, document] { followState(document); });
    }
}

// A file can come and go behind the configuration's back (another program creates, deletes
// or replaces it); a file that is read at last is checked as the files read by the walk are.
void TXCConfig::followState(FileDocument *document)
{
    if (document->state() == FileDocument::State::Read && m_validation.optionOf(document->kind()) &&
        !document->validInfo().Enabled)
        document->setCheckEnabled(true);
}

bool TXCConfig::rename(FileDocument *document, const QString &newFileName)
{
    const QString folded = newFileName.toCaseFolded();
    if (FileDocument *holder = m_byName.value(folded, nullptr); holder && holder != document)
        return false;
    m_byName.remove(document->fileName().toCaseFolded());
    m_byName.insert(folded, document);
    document->setFileName(newFileName);
    // The boot file's relative name is its short name wherever it goes; the others stay
    // relative to the folder the configuration was loaded from.
    if (document == bootDocument()) {
        m_bootFileName = newFileName;
        document->setPlace(document->shortName(), liesOutsideFolder(m_bootFolder, newFileName));
    } else {
        document->setPlace(GetRelativeName(m_bootFolder, newFileName),
                           liesOutsideFolder(m_bootFolder, newFileName));
    }
    return true;
}

bool TXCConfig::BackupFile(const FileDocument *document, bool ByCopy)
{
    return document && ::BackupFile(document->fileName(), ByCopy);
}

Result<void> TXCConfig::ReloadFile(FileDocument *document, bool FromBackup)
{
    if (indexOf(document) < 0)
        return Failure{FailureCode::NoSuchEntry, {}};
    const QString backup = backupFileName(document->fileName());
    if (FromBackup && QFileInfo::exists(backup))
        return document->loadFrom(backup);
    return document->load({document->encoding(), false, m_maxFileSize});
}

Result<void> TXCConfig::reloadFileAs(FileDocument *document, TXCEncoding Encoding)
{
    if (indexOf(document) < 0)
        return Failure{FailureCode::NoSuchEntry, {}};
    const Result<void> loaded = document->load({Encoding, false, m_maxFileSize});
    // The encoding chosen holds even when the file could not be read: it is the one the next
    // save writes.
    document->setEncoding(Encoding);
    return loaded;
}

Result<void> TXCConfig::saveWithBackup(FileDocument *document)
{
    // Through a symbolic link the file it leads to is saved and backed up; the link stays.
    const QFileInfo named(document->fileName());
    const QString fileName =
        named.isSymLink() && named.exists() ? named.canonicalFilePath() : document->fileName();
    const Result<QByteArray> bytes = document->bytesToSave();
    if (!bytes)
        return bytes.failure();
    // A write-protected file is refused here as a plain save refuses it: the new file would
    // otherwise simply take its name.
    if (const Result<void> replaceable = checkReplaceable(fileName); !replaceable)
        return replaceable;
    // The file's other names would stay with the backup: the backup is a copy instead, and
    // the file is written where it is.
    if (hasOtherLinks(fileName)) {
        if (const Result<void> copied = copyFileChecked(fileName, backupFileName(fileName));
            !copied)
            return copied;
        return document->save(document->fileName(), false);
    }
    // The text is written beside the file first; only once it is wholly on disk does the old
    // file become the backup and the new one take its name. A failure at any step leaves the
    // file, its backup and the document as they were. The new file's name is short, so that
    // a file whose own name is near the system's limit can be saved too.
    const QString fresh = freshSiblingName(
        QFileInfo(fileName).absolutePath() + QStringLiteral("/.tolvane-saving"), QString());
    if (fresh.isEmpty())
        return Failure{FailureCode::SystemReason, fileName};
    if (const Result<void> written = writeFileAtomically(fresh, bytes.value()); !written) {
        QFile::remove(fresh);
        return written;
    }
    // The new file takes the old one's place, so it takes its owner and permissions too.
    takeOwnership(fileName, fresh);
    if (const Result<void> moved = replaceKeepingBackup(fileName, fresh); !moved)
        return moved;
    document->markSaved(bytes.value());
    return {};
}

Result<void> TXCConfig::SaveFile(FileDocument *document, const QString &NewName, bool AsCopy,
                                 bool WithBackup)
{
    if (indexOf(document) < 0)
        return Failure{FailureCode::NoSuchEntry, {}};
    UpdateDateInConfig(document, WithBackup, AsCopy);
    const QString fileName = document->fileName();
    Result<void> written;
    if (!NewName.isEmpty() && !isSameFile(NewName, fileName)) {
        // The file itself is not written here, so its backup is a copy and it stays whole.
        if (WithBackup)
            BackupFile(document, true);
        written = document->save(NewName, AsCopy);
        if (written && !AsCopy && rename(document, NewName)) {
            // Checked by its new kind from the next change on; a save itself checks nothing.
            document->setCheckKind(m_validation.checkKind(document->kind()));
            emit documentRenamed(document);
        }
    } else if (backupDue(document, WithBackup) && QFileInfo(fileName).isFile()) {
        written = saveWithBackup(document);
        if (written)
            noteBackedUp(document);
    } else {
        written = document->save(fileName, AsCopy);
    }
    return written;
}

std::vector<RSaveFailure> TXCConfig::SaveAllFiles(bool WithBackup)
{
    // Without anyone to ask, a file another program changed is left alone and reported.
    std::vector<RSaveFailure> changed;
    std::vector<RSaveFailure> failures =
        SaveAllFiles(WithBackup, [this, &changed](FileDocument *document) {
            if (!document->fileChangedSinceRead(m_maxFileSize))
                return TSaveAllChoice::Write;
            changed.push_back(
                {document, document->fileName(), Failure{FailureCode::ChangedOnDisk, {}}});
            return TSaveAllChoice::Skip;
        });
    failures.insert(failures.begin(), changed.begin(), changed.end());
    return failures;
}

std::vector<RSaveFailure>
TXCConfig::SaveAllFiles(bool WithBackup,
                        const std::function<TSaveAllChoice(FileDocument *)> &choose)
{
    std::vector<RSaveFailure> failures;
    m_savingAll = true;
    m_backedUpInRun.clear();
    for (FileDocument *document : m_documents) {
        // Only what was changed here is written: a file nobody changed would undo another
        // program's changes to it, one nobody asked for stays missing, one that went from disk
        // unchanged stays gone, and one that could not be read is never written over.
        if (!document->isModified() || document->isGoneUnedited() ||
            document->state() == FileDocument::State::Unreadable)
            continue;
        const TSaveAllChoice choice = choose(document);
        if (choice == TSaveAllChoice::Stop)
            break;
        if (choice == TSaveAllChoice::Skip)
            continue;
        const Result<void> written = SaveFile(document, {}, false, WithBackup);
        for (RSaveFailure &failure : takeDateFailures())
            failures.push_back(std::move(failure));
        if (!written)
            failures.push_back({document, document->fileName(), written.failure()});
    }
    m_savingAll = false;
    m_backedUpInRun.clear();
    return failures;
}

std::optional<RSaveFailure> TXCConfig::BackupAllFiles()
{
    for (const FileDocument *document : m_documents) {
        if (document->state() == FileDocument::State::Missing)
            continue;
        if (const Result<void> kept = backupFileChecked(document->fileName(), true); !kept)
            return RSaveFailure{const_cast<FileDocument *>(document), document->fileName(),
                                kept.failure()};
    }
    return std::nullopt;
}

void TXCConfig::createMissingFile(FileDocument *document)
{
    if (indexOf(document) < 0)
        return;
    document->setModified(true);
    if (m_validation.optionOf(document->kind()))
        document->enableCheckOnLoad();
}

void TXCConfig::switchKind(TXCFileKind Kind, bool On)
{
    for (FileDocument *document : m_documents) {
        // A missing file nobody has typed into has no text to check yet.
        if (document->kind() != Kind || document->isMissingAndUntouched())
            continue;
        document->setCheckEnabled(On);
    }
}

void TXCConfig::setValidationOptions(const RValidationOptions &options)
{
    const RValidationOptions old = std::exchange(m_validation, options);
    for (TXCFileKind kind : {fkConfig, fkXML, fkINI}) {
        if (old.optionOf(kind) != options.optionOf(kind))
            switchKind(kind, options.optionOf(kind));
    }
    if (old.ExtendedJSON == options.ExtendedJSON)
        return;
    for (FileDocument *document : m_documents) {
        if (document->kind() != fkConfig)
            continue;
        document->setCheckKind(options.checkKind(fkConfig));
        document->recheck();
    }
}

bool TXCConfig::backupDue(const FileDocument *document, bool WithBackup) const
{
    return WithBackup && std::find(m_backedUpInRun.begin(), m_backedUpInRun.end(), document) ==
                             m_backedUpInRun.end();
}

void TXCConfig::noteBackedUp(const FileDocument *document)
{
    if (m_savingAll)
        m_backedUpInRun.push_back(document);
}
