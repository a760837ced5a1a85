#include "document/DiskWatcher.h"

#include "document/DiskStamp.h"
#include "document/FileDocument.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr QByteArrayView utf16Mark("\xFF\xFE", 2);
constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);

// The folder to watch for a file: its own, or the nearest one above it that exists, whose
// notifications tell when the missing folders come.
QString nearestFolder(const QString &fileName)
{
    QString folder = QFileInfo(fileName).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

} // namespace

DiskWatcher::DiskWatcher(const QList<FileDocument *> &documents, const TextReadOptions &read,
                         QObject *parent)
    : QObject(parent), m_read(read)
{
    m_settle.setSingleShot(true);
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatcher::startPass);
    connect(&m_slice, &QTimer::timeout, this, &DiskWatcher::runSlice);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatcher::fileNotified);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatcher::folderNotified);
    m_entries.reserve(size_t(documents.size()));
    for (FileDocument *document : documents) {
        const int index = int(m_entries.size());
        m_entries.push_back({document, {}, {}, {}});
        m_pending.insert(index);
        // A text whose changes are all undone is the text the file held when it was read; a
        // conflict that waits is then a plain change of the file.
        connect(document, &FileDocument::modifiedChanged, this, [this, index](bool modified) {
            const FileDocument *changed = m_entries[size_t(index)].document;
            if (!modified && changed && changed->changedOnDisk()) {
                m_pending.insert(index);
                schedule();
            }
        });
    }
    watch(m_pending);
    m_settle.start(0);
}

// The watch of a file goes with the file: a file that is deleted, or replaced by another one
// renamed over it, is watched again under its name once it is there, before it is read. A
// write after that is told of; one before, the read sees.
void DiskWatcher::watch(const std::set<int> &indices)
{
    const QStringList watchedFiles = m_watcher.files();
    const QSet<QString> files(watchedFiles.begin(), watchedFiles.end());
    const QStringList watchedFolders = m_watcher.directories();
    QSet<QString> folders(watchedFolders.begin(), watchedFolders.end());
    QHash<QString, QString> nearest;
    QStringList added;
    for (const int index : indices) {
        Entry &entry = m_entries[size_t(index)];
        if (!entry.document)
            continue;
        const QString file = entry.document->fileName();
        if (file != entry.file) {
            if (!entry.file.isEmpty()) {
                QList<int> &sharing = m_byFile[entry.file];
                sharing.removeOne(index);
                if (sharing.isEmpty()) {
                    m_byFile.remove(entry.file);
                    m_watcher.removePath(entry.file);
                }
            }
            entry.file = file;
            m_byFile[file].append(index);
        }
        if (!files.contains(file) && QFileInfo::exists(file))
            added << file;
        const QString own = QFileInfo(file).absolutePath();
        auto found = nearest.constFind(own);
        if (found == nearest.cend())
            found = nearest.insert(own, nearestFolder(file));
        const QString &folder = *found;
        if (folder != entry.folder) {
            if (!entry.folder.isEmpty()) {
                QList<int> &before = m_byFolder[entry.folder];
                before.removeOne(index);
                if (before.isEmpty()) {
                    m_byFolder.remove(entry.folder);
                    m_watcher.removePath(entry.folder);
                    folders.remove(entry.folder);
                }
            }
            m_byFolder[folder].append(index);
            entry.folder = folder;
        }
        // A folder deleted and made again is a new folder, as a file is.
        if (!folders.contains(folder)) {
            folders.insert(folder);
            added << folder;
        }
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void DiskWatcher::watchAgain()
{
    std::set<int> all;
    for (int i = 0; i < int(m_entries.size()); ++i)
        all.insert(i);
    watch(all);
}

void DiskWatcher::fileNotified(const QString &path)
{
    for (const int index : m_byFile.value(path))
        m_pending.insert(index);
    schedule();
}

void DiskWatcher::folderNotified(const QString &path)
{
    for (const int index : m_byFolder.value(path))
        m_pending.insert(index);
    schedule();
}

void DiskWatcher::schedule()
{
    if (!m_burst.isValid())
        m_burst.start();
    const qint64 left = LongestDelay - m_burst.elapsed();
    m_settle.start(int(std::clamp<qint64>(left, 0, SettleDelay)));
}

void DiskWatcher::checkNow()
{
    for (int i = 0; i < int(m_entries.size()); ++i)
        m_pending.insert(i);
    m_settle.stop();
    startPass();
}

void DiskWatcher::startPass()
{
    // The pass under way starts the next one when it ends.
    if (m_passing || m_pending.empty())
        return;
    m_burst.invalidate();
    watch(m_pending);
    m_pass.assign(m_pending.begin(), m_pending.end());
    m_pending.clear();
    m_next = 0;
    m_passing = true;
    runSlice();
}

void DiskWatcher::runSlice()
{
    QElapsedTimer spent;
    spent.start();
    while (m_next < m_pass.size()) {
        handle(m_entries[size_t(m_pass[m_next++])]);
        if (m_next < m_pass.size() && spent.elapsed() >= SliceTime) {
            m_slice.start();
            return;
        }
    }
    m_passing = false;
    m_pass.clear();
    if (!m_pending.empty() && !m_settle.isActive())
        m_settle.start(0);
    emit passFinished(std::exchange(m_report, {}));
}

DecodedText DiskWatcher::decode(const FileDocument &document, const QByteArray &bytes) const
{
    if (document.state() != FileDocument::State::Read)
        return decodeText(bytes, decideEncoding(bytes, document.fileName(), m_read));
    // A byte-order mark tells how the other program wrote the file. Without one the document's
    // own encoding holds, which the user may have chosen; UTF-16 is not written without a mark.
    TXCEncoding encoding = document.encoding();
    if (bytes.startsWith(utf16Mark))
        encoding = xeUnicode;
    else if (bytes.startsWith(utf8Mark))
        encoding = xeUTF8;
    else if (encoding == xeUnicode)
        encoding = decideEncoding(bytes, document.fileName(), m_read);
    return decodeText(bytes, encoding);
}

void DiskWatcher::handle(Entry &entry)
{
    FileDocument *document = entry.document;
    if (!document)
        return;
    const DiskCheck check =
        checkDisk(document->fileName(), document->diskStamp(), m_read.maxFileSize);
    switch (check.change) {
    case DiskChange::None:
        // The same bytes under newer times, or the file went back to the text that was read.
        if (check.stamp.exists && document->diskStamp().exists)
            document->setDiskStamp(check.stamp);
        document->setChangedOnDisk(false);
        return;
    case DiskChange::Unreadable:
        return;
    case DiskChange::Gone:
        if (document->state() != FileDocument::State::Read)
            return;
        entry.goneText = document->text();
        document->setGoneFromDisk();
        m_report.deleted << document->fileName();
        return;
    case DiskChange::Changed:
        break;
    }
    const bool wasRead = document->state() == FileDocument::State::Read;
    const DecodedText decoded = decode(*document, check.bytes);
    // A document without a file is modified only by what it kept when the file went (a null
    // text when it never had one) unless someone typed into it since.
    const bool ownText = document->isModified() && (wasRead || document->text() != entry.goneText);
    if (ownText && document->text() != decoded.text) {
        if (!document->changedOnDisk()) {
            document->setChangedOnDisk(true);
            m_report.conflicts << document->fileName();
        }
        return;
    }
    entry.goneText = QString();
    if (!wasRead && document->text().isEmpty()) {
        // Nothing to keep of a text that never was: the view starts over with the file's.
        document->setDiskStamp(check.stamp);
        document->setChangedOnDisk(false);
        document->setRead(decoded);
    } else {
        document->reloadFromDisk(decoded, check.stamp);
    }
    (wasRead ? m_report.reloaded : m_report.created) << document->fileName();
}

Result<void> DiskWatcher::reload(FileDocument *document)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [document](const Entry &e) { return e.document == document; });
    if (!document || entry == m_entries.end())
        return Failure{FailureCode::NoSuchEntry, {}};
    DiskStamp stamp;
    const Result<QByteArray> bytes = readWithStamp(document->fileName(), m_read.maxFileSize, stamp);
    if (!bytes)
        return bytes.failure();
    entry->goneText = QString();
    document->reloadFromDisk(decode(*document, bytes.value()), stamp);
    return {};
}

void DiskWatcher::keepOwnText(FileDocument *document)
{
    if (!document)
        return;
    const DiskCheck check =
        checkDisk(document->fileName(), document->diskStamp(), m_read.maxFileSize);
    if (check.change == DiskChange::Changed)
        document->keepOwnText(check.stamp);
    else
        document->setChangedOnDisk(false);
}

Result<DecodedText> DiskWatcher::diskText(const FileDocument &document) const
{
    const Result<QByteArray> bytes = readFileBytes(document.fileName(), m_read.maxFileSize);
    if (!bytes)
        return bytes.failure();
    return decode(document, bytes.value());
}
