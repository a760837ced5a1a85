#include "document/RecoveryStore.h"

#include "document/FileDocument.h"
#include "platform/AtomicWrite.h"
#include "system/FatalSignals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

constexpr char CopyHeader[] = "Tolvane recovery 1";
constexpr char CopySuffix[] = ".recovery";

} // namespace

struct TRecoveryStore::Entry
{
    FileDocument *document = nullptr;
    QString bootFile;
    QString copyFile;
    QTimer timer;
    bool pending = false;
    bool written = false;
};

TRecoveryStore::TRecoveryStore(const QString &folder, int delayMs, QObject *parent)
    : QObject(parent), m_folder(folder), m_delay(delayMs),
      m_fatalHook(addFatalSignalHook([this] { flush(); }))
{
}

TRecoveryStore::~TRecoveryStore()
{
    removeFatalSignalHook(m_fatalHook);
}

void TRecoveryStore::watch(FileDocument *document, const QString &bootFile)
{
    auto entry = std::make_unique<Entry>();
    entry->document = document;
    entry->bootFile = bootFile;
    const QByteArray key =
        QCryptographicHash::hash(document->fileName().toUtf8(), QCryptographicHash::Sha1).toHex();
    entry->copyFile =
        m_folder + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1String(CopySuffix);
    entry->timer.setSingleShot(true);
    Entry *raw = entry.get();
    connect(&entry->timer, &QTimer::timeout, this, [this, raw] { write(*raw); });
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
    entry.timer.start(m_delay);
}

void TRecoveryStore::write(Entry &entry)
{
    entry.timer.stop();
    entry.pending = false;
    if (!entry.document->isModified())
        return;
    QByteArray bytes =
        QByteArray(CopyHeader) + '\n' + QUrl::toPercentEncoding(entry.document->fileName()) + '\n' +
        QUrl::toPercentEncoding(entry.bootFile) + '\n' + entry.document->text().toUtf8();
    if (!QDir().mkpath(m_folder))
        return;
    // A copy that cannot be written now is tried again at the next change.
    entry.written = writeFileAtomically(entry.copyFile, bytes).ok();
}

void TRecoveryStore::remove(Entry &entry)
{
    entry.timer.stop();
    entry.pending = false;
    QFile::remove(entry.copyFile);
    entry.written = false;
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
            write(*entry);
    }
}

std::vector<RRecoveredText> TRecoveryStore::recovered(const QString &folder)
{
    std::vector<RRecoveredText> copies;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + QLatin1String(CopySuffix)}, QDir::Files,
                                   QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Three lines of head: the mark, the file and the boot file; the text follows.
        QByteArrayList head;
        qsizetype start = 0;
        while (head.size() < 3) {
            const qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                break;
            head << bytes.mid(start, end - start);
            start = end + 1;
        }
        if (head.size() < 3 || head.at(0) != CopyHeader)
            continue;
        copies.push_back({info.absoluteFilePath(), QUrl::fromPercentEncoding(head.at(1)),
                          QUrl::fromPercentEncoding(head.at(2)), info.lastModified(),
                          QString::fromUtf8(bytes.mid(start))});
    }
    return copies;
}

void TRecoveryStore::discard(const RRecoveredText &copy)
{
    QFile::remove(copy.copyFile);
}
