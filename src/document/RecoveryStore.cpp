#include "document/RecoveryStore.h"

#include "document/FileDocument.h"
#include "platform/AtomicWrite.h"
#include "system/FatalSignals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <optional>
#include <utility>

namespace {

// The first form has no owner: its copies are offered whoever wrote them.
constexpr char OwnerlessHeader[] = "Tolvane recovery 1";
constexpr char CopyHeader[] = "Tolvane recovery 2";
constexpr char CopySuffix[] = ".recovery";

} // namespace

// Writes and removes copies for the store and its thread. Each write and removal carries a
// number taken when it was asked for; one that arrives after a later one for the same copy is
// dropped, so that a copy never goes back to an older text or comes back after it was removed.
class TRecoveryStore::Writer
{
public:
    [[nodiscard]] quint64 next() { return ++m_counter; }

    bool write(const QString &copyFile, quint64 number, const QByteArray &bytes)
    {
        QMutexLocker lock(&m_mutex);
        quint64 &latest = m_latest[copyFile];
        if (number <= latest)
            return false;
        latest = number;
        return writeFileAtomically(copyFile, bytes).ok();
    }

    void remove(const QString &copyFile, quint64 number)
    {
        QMutexLocker lock(&m_mutex);
        m_latest[copyFile] = number;
        QFile::remove(copyFile);
    }

private:
    std::atomic<quint64> m_counter = 0;
    QMutex m_mutex;
    QHash<QString, quint64> m_latest;
};

struct TRecoveryStore::Entry
{
    FileDocument *document = nullptr;
    QString bootFile;
    QString copyFile;
    QTimer timer;
    bool pending = false;
    // A copy of an earlier run whose text the document took; it goes once the document's own
    // copy is written or the text is saved or given up.
    QString adoptedCopy;
};

TRecoveryStore::TRecoveryStore(const QString &folder, int delayMs, QObject *parent)
    : QObject(parent), m_folder(folder), m_delay(delayMs), m_fatalHook(0), m_owners(folder),
      m_tag(RecoveryOwners::newTag()), m_writer(std::make_shared<Writer>()),
      m_pool(std::make_unique<QThreadPool>())
{
    // One thread, so that the copies are written in the order they were asked for.
    m_pool->setMaxThreadCount(1);
    m_fatalHook = addFatalSignalHook([this] {
        for (auto &[document, entry] : m_entries)
            if (entry->pending)
                write(*entry, true);
    });
}

TRecoveryStore::~TRecoveryStore()
{
    removeFatalSignalHook(m_fatalHook);
    m_pool->waitForDone();
    if (m_claimed)
        m_owners.removeRecord(m_tag);
}

void TRecoveryStore::claimFolder()
{
    if (!m_claimed)
        m_claimed = m_owners.writeRecord(m_tag, m_openBootFile);
}

void TRecoveryStore::setOpenConfiguration(const QString &bootFile)
{
    m_openBootFile = bootFile;
    if (bootFile.isEmpty() && !m_claimed)
        return;
    m_claimed = m_owners.writeRecord(m_tag, m_openBootFile) || m_claimed;
}

QList<RecoveryOwners::Instance> TRecoveryStore::otherInstancesWith(const QString &bootFile) const
{
    return m_owners.othersWith(bootFile, m_tag);
}

void TRecoveryStore::watch(FileDocument *document, const QString &bootFile)
{
    auto entry = std::make_unique<Entry>();
    entry->document = document;
    entry->bootFile = bootFile;
    const QByteArray key =
        QCryptographicHash::hash(document->fileName().toUtf8(), QCryptographicHash::Sha1).toHex();
    entry->copyFile = m_folder + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1Char('-') +
                      m_tag + QLatin1String(CopySuffix);
    entry->timer.setSingleShot(true);
    Entry *raw = entry.get();
    connect(&entry->timer, &QTimer::timeout, this, [this, raw] { write(*raw, false); });
    connect(document, &FileDocument::contentsChanged, this,
            [this, document] { changed(document); });
    connect(document, &FileDocument::textReset, this, [this, document] { changed(document); });
    connect(document, &FileDocument::modifiedChanged, this, [this, document](bool modified) {
        if (modified)
            changed(document);
        else if (const auto found = m_entries.find(document); found != m_entries.end())
            remove(*found->second);
    });
    // A document that goes without a decision (the program is closing after an error) keeps
    // its copy for the next start.
    connect(document, &QObject::destroyed, this, [this, document] { m_entries.erase(document); });
    m_entries[document] = std::move(entry);
    if (document->isModified())
        changed(document);
}

void TRecoveryStore::changed(FileDocument *document)
{
    const auto found = m_entries.find(document);
    if (found == m_entries.end())
        return;
    Entry &entry = *found->second;
    if (!document->isModified()) {
        remove(entry);
        return;
    }
    entry.pending = true;
    // Not restarted by later changes: steady typing would put the copy off for as long as it
    // goes on.
    if (!entry.timer.isActive())
        entry.timer.start(m_delay);
}

void TRecoveryStore::write(Entry &entry, bool now)
{
    entry.timer.stop();
    entry.pending = false;
    if (!entry.document->isModified())
        return;
    claimFolder();
    QByteArray head = QByteArray(CopyHeader) + '\n' + m_tag.toLatin1() + '\n' +
                      QUrl::toPercentEncoding(entry.document->fileName()) + '\n' +
                      QUrl::toPercentEncoding(entry.bootFile) + '\n';
    // The text is shared, not copied, until the change after this one.
    const QString text = entry.document->text();
    const quint64 number = m_writer->next();
    const auto job = [writer = m_writer, copyFile = entry.copyFile, number, head, text] {
        // A copy that cannot be written now is tried again at the next change.
        return writer->write(copyFile, number, head + text.toUtf8());
    };
    if (now) {
        if (job() && !entry.adoptedCopy.isEmpty())
            QFile::remove(std::exchange(entry.adoptedCopy, QString()));
        return;
    }
    m_pool->start([job] { (void)job(); });
}

void TRecoveryStore::remove(Entry &entry)
{
    entry.timer.stop();
    entry.pending = false;
    m_writer->remove(entry.copyFile, m_writer->next());
    if (!entry.adoptedCopy.isEmpty())
        QFile::remove(std::exchange(entry.adoptedCopy, QString()));
}

void TRecoveryStore::adopt(FileDocument *document, const RRecoveredText &copy)
{
    const auto found = m_entries.find(document);
    if (found == m_entries.end())
        return;
    Entry &entry = *found->second;
    entry.adoptedCopy = copy.copyFile;
    write(entry, true);
}

void TRecoveryStore::forgetAll()
{
    for (auto &[document, entry] : m_entries) {
        remove(*entry);
        document->disconnect(this);
    }
    m_entries.clear();
}

void TRecoveryStore::flush()
{
    for (auto &[document, entry] : m_entries) {
        if (entry->pending)
            write(*entry, true);
    }
    m_pool->waitForDone();
}

std::vector<RRecoveredText> TRecoveryStore::recovered(const QString &folder)
{
    const RecoveryOwners owners(folder);
    QHash<QString, bool> alive;
    std::vector<RRecoveredText> copies;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + QLatin1String(CopySuffix)}, QDir::Files,
                                   QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const auto lineAt = [&bytes](qsizetype &start) {
            const qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                return std::optional<QByteArray>();
            const QByteArray line = bytes.mid(start, end - start);
            start = end + 1;
            return std::optional<QByteArray>(line);
        };
        // The head: the mark, the owner's tag (not in the first form), the file and the boot
        // file; the text follows.
        qsizetype start = 0;
        const std::optional<QByteArray> mark = lineAt(start);
        if (!mark || (*mark != CopyHeader && *mark != OwnerlessHeader))
            continue;
        std::optional<QByteArray> tag = QByteArray();
        if (*mark == CopyHeader)
            tag = lineAt(start);
        const std::optional<QByteArray> fileName = lineAt(start);
        const std::optional<QByteArray> bootFile = lineAt(start);
        if (!tag || !fileName || !bootFile)
            continue;
        const QString owner = QString::fromLatin1(*tag);
        if (!owner.isEmpty()) {
            const auto known = alive.constFind(owner);
            const bool running =
                known != alive.cend() ? *known : *alive.insert(owner, owners.isAlive(owner));
            if (running)
                continue;
        }
        copies.push_back({info.absoluteFilePath(), QUrl::fromPercentEncoding(*fileName),
                          QUrl::fromPercentEncoding(*bootFile), info.lastModified(),
                          QString::fromUtf8(bytes.mid(start))});
    }
    owners.removeEnded();
    return copies;
}

void TRecoveryStore::discard(const RRecoveredText &copy)
{
    QFile::remove(copy.copyFile);
}
