#include "config/XCConfig.h"

#include "config/BackupFile.h"
#include "config/BackupSave.h"
#include "document/FileDocument.h"
#include "platform/SameFile.h"
#include "system/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

TXCConfig::TXCConfig(QObject *parent) : QObject(parent) {}

TXCConfig::~TXCConfig() = default;

bool TXCConfig::validIndex(int Index) const
{
    return Index >= 0 && Index < count();
}

FileDocument *TXCConfig::documentAt(int Index) const
{
    return validIndex(Index) ? m_documents[size_t(Index)] : nullptr;
}

const TXCFileInformation *TXCConfig::entryAt(int Index) const
{
    return validIndex(Index) ? &m_information->Items[size_t(Index)] : nullptr;
}

bool TXCConfig::singleView() const
{
    return m_information && m_information->ExistingCount() < 2;
}

bool TXCConfig::anyModified() const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [](const FileDocument *document) { return document->isModified(); });
}

QString TXCConfig::treeNodeText(const TXCFileInformation &entry)
{
    if (entry.RelativeName.size() <= entry.ShortName.size())
        return entry.ShortName;
    return entry.ShortName + QStringLiteral(" [%1]").arg(
                                 ShortenPath(entry.RelativeName, 50, 3, QStringLiteral("...")));
}

QString TXCConfig::headerText(const TXCFileInformation &entry)
{
    return QString(entry.RelativeName).replace(u'\\', u'/');
}

void TXCConfig::LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                           const ConfigLoadOptions &options)
{
    m_validation = options.validation;
    m_maxFileSize = options.read.maxFileSize;
    m_information = std::make_unique<TXCConfigInformation>(BootFileName, FollowReferences);
    m_information->setReadOptions(options.read);
    QHash<QString, DecodedText> texts;
    // Taken as each file is read, so that a change after the read shows in its times.
    QHash<QString, DiskStamp> stamps;
    m_information->setTextVisitor(
        [&texts, &stamps](const TXCFileInformation &entry, const DecodedText &decoded) {
            texts.insert(entry.FileName, decoded);
            stamps.insert(entry.FileName, DiskStamp::ofBytes(entry.FileName, decoded.bytes));
        });
    m_information->BuildFileList(normalizedSortType(SortType));
    m_information->setTextVisitor({});

    m_documents.reserve(size_t(m_information->Count()));
    for (const TXCFileInformation &entry : m_information->Items) {
        auto *document = new FileDocument(entry.FileName, this);
        m_documents.push_back(document);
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
        const int index = count() - 1;
        connect(document, &FileDocument::stateChanged, this, [this, index] { followState(index); });
    }
}

// A file can come and go behind the configuration's back (another program creates, deletes
// or replaces it); its entry follows its document, and a file that is read at last is checked
// as the files read by the walk are.
void TXCConfig::followState(int Index)
{
    TXCFileInformation &entry = m_information->Items[size_t(Index)];
    FileDocument *document = m_documents[size_t(Index)];
    entry.Missing = document->state() == FileDocument::State::Missing;
    entry.Unreadable = document->state() == FileDocument::State::Unreadable;
    if (document->state() == FileDocument::State::Read && m_validation.optionOf(entry.Kind) &&
        !document->validInfo().Enabled)
        document->setCheckEnabled(true);
}

bool TXCConfig::BackupFile(int Index, bool ByCopy)
{
    return validIndex(Index) && ::BackupFile(m_information->Items[size_t(Index)].FileName, ByCopy);
}

Result<void> TXCConfig::ReloadFile(int Index, bool FromBackup)
{
    FileDocument *document = documentAt(Index);
    if (!document)
        return Failure{TextId::MsgNoSuchEntry, {}};
    const QString backup = backupFileName(document->fileName());
    if (FromBackup && QFileInfo::exists(backup))
        return document->loadFrom(backup);
    return document->load({document->encoding(), false, m_maxFileSize});
}

Result<void> TXCConfig::reloadFileAs(int Index, TXCEncoding Encoding)
{
    FileDocument *document = documentAt(Index);
    if (!document)
        return Failure{TextId::MsgNoSuchEntry, {}};
    const Result<void> loaded = document->load({Encoding, false, m_maxFileSize});
    // The encoding chosen holds even when the file could not be read: it is the one the next
    // save writes.
    document->setEncoding(Encoding);
    return loaded;
}

Result<void> TXCConfig::saveWithBackup(int Index)
{
    FileDocument *document = m_documents[size_t(Index)];
    const QString fileName = document->fileName();
    const Result<QByteArray> bytes = document->bytesToSave();
    if (!bytes)
        return bytes.failure();
    // The text is written beside the file first; only once it is wholly on disk does the old
    // file become the backup and the new one take its name. A failure at any step leaves the
    // file, its backup and the document as they were.
    const QString fresh = freshSiblingName(fileName, QStringLiteral(".saving"));
    if (fresh.isEmpty())
        return Failure{TextId::MsgSystemReason, fileName};
    if (const Result<void> written = writeFileAtomically(fresh, bytes.value()); !written) {
        QFile::remove(fresh);
        return written;
    }
    // The new file takes the old one's place, so it takes its permissions too.
    if (QFileInfo(fileName).isFile())
        QFile::setPermissions(fresh, QFile::permissions(fileName));
    if (const Result<void> moved = replaceKeepingBackup(fileName, fresh); !moved)
        return moved;
    document->markSaved(bytes.value());
    return {};
}

Result<void> TXCConfig::SaveFile(int Index, const QString &NewName, bool AsCopy, bool WithBackup)
{
    if (!validIndex(Index))
        return Failure{TextId::MsgNoSuchEntry, {}};
    FileDocument *document = m_documents[size_t(Index)];
    TXCFileInformation &entry = m_information->Items[size_t(Index)];
    UpdateDateInConfig(Index, WithBackup, AsCopy);
    Result<void> written;
    if (!NewName.isEmpty() && !isSameFile(NewName, entry.FileName)) {
        // The file itself is not written here, so its backup is a copy and it stays whole.
        if (WithBackup)
            BackupFile(Index, true);
        written = document->save(NewName, AsCopy);
        if (written && !AsCopy && m_information->renameFile(Index, NewName)) {
            // Checked by its new kind from the next change on; a save itself checks nothing.
            document->setFileName(NewName);
            document->setCheckKind(m_validation.checkKind(entry.Kind));
            emit fileRenamed(Index);
        }
    } else if (backupDue(Index, WithBackup) && QFileInfo(entry.FileName).isFile()) {
        written = saveWithBackup(Index);
        if (written)
            noteBackedUp(Index);
    } else {
        written = document->save(entry.FileName, AsCopy);
    }
    if (written && !AsCopy)
        entry.Missing = false;
    return written;
}

std::vector<RSaveFailure> TXCConfig::SaveAllFiles(bool WithBackup)
{
    return SaveAllFiles(WithBackup, [](int) { return TSaveAllChoice::Write; });
}

std::vector<RSaveFailure>
TXCConfig::SaveAllFiles(bool WithBackup, const std::function<TSaveAllChoice(int Index)> &choose)
{
    std::vector<RSaveFailure> failures;
    m_savingAll = true;
    m_backedUpInRun.clear();
    for (int i = 0; i < count(); ++i) {
        const FileDocument *document = m_documents[size_t(i)];
        // A file nobody asked for stays missing; one that could not be read is never written
        // over.
        if ((m_information->Items[size_t(i)].Missing && !document->isModified()) ||
            document->state() == FileDocument::State::Unreadable)
            continue;
        const TSaveAllChoice choice = choose(i);
        if (choice == TSaveAllChoice::Stop)
            break;
        if (choice == TSaveAllChoice::Skip)
            continue;
        const Result<void> written = SaveFile(i, {}, false, WithBackup);
        for (RSaveFailure &failure : takeDateFailures())
            failures.push_back(std::move(failure));
        if (!written)
            failures.push_back({i, m_information->Items[size_t(i)].FileName, written.failure()});
    }
    m_savingAll = false;
    m_backedUpInRun.clear();
    return failures;
}

bool TXCConfig::BackupAllFiles()
{
    for (int i = 0; i < count(); ++i) {
        if (!m_information->Items[size_t(i)].Missing && !BackupFile(i, true))
            return false;
    }
    return true;
}

void TXCConfig::createMissingFile(int Index)
{
    FileDocument *document = documentAt(Index);
    if (!document)
        return;
    document->setModified(true);
    if (m_validation.optionOf(m_information->Items[size_t(Index)].Kind))
        document->enableCheckOnLoad();
}

void TXCConfig::switchKind(TXCFileKind Kind, bool On)
{
    for (int i = 0; i < count(); ++i) {
        const TXCFileInformation &entry = m_information->Items[size_t(i)];
        FileDocument *document = m_documents[size_t(i)];
        // A missing file nobody has typed into has no text to check yet.
        if (entry.Kind != Kind || (entry.Missing && !document->isModified()))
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
    for (int i = 0; i < count(); ++i) {
        if (m_information->Items[size_t(i)].Kind != fkConfig)
            continue;
        m_documents[size_t(i)]->setCheckKind(options.checkKind(fkConfig));
        m_documents[size_t(i)]->recheck();
    }
}

bool TXCConfig::backupDue(int Index, bool WithBackup) const
{
    return WithBackup && std::find(m_backedUpInRun.begin(), m_backedUpInRun.end(), Index) ==
                             m_backedUpInRun.end();
}

void TXCConfig::noteBackedUp(int Index)
{
    if (m_savingAll)
        m_backedUpInRun.push_back(Index);
}
