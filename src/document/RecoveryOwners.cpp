/*
 * Keeps one small record file per running instance in a folder, holding a header line, the process
 * identity and the percent-encoded boot file, each ended by a newline. Records are written
 * atomically after the folder is created. Reading one checks the header and a positive process id,
 * and isAlive, othersWith and removeEnded each read records back and ask whether their process
 * still runs.
 */
#include "document/RecoveryOwners.h"

#include "platform/AtomicWrite.h"
#include "platform/SameFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

namespace {

constexpr char RecordHeader[] = "Tolvane owner 1";
constexpr char RecordSuffix[] = ".owner";

} // namespace

QString RecoveryOwners::newTag()
{
    // A random 64-bit number in hexadecimal, which also names the record file.
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

QString RecoveryOwners::recordFile(const QString &tag) const
{
    return m_folder + QLatin1Char('/') + tag + QLatin1String(RecordSuffix);
}

bool RecoveryOwners::writeRecord(const QString &tag, const QString &bootFile) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    // Percent-encoding keeps a boot file name that holds a newline from breaking the line layout.
    const QByteArray bytes = QByteArray(RecordHeader) + '\n' +
                             currentProcess().toString().toLatin1() + '\n' +
                             QUrl::toPercentEncoding(bootFile) + '\n';
    return writeFileAtomically(recordFile(tag), bytes).ok();
}

void RecoveryOwners::removeRecord(const QString &tag) const
{
    QFile::remove(recordFile(tag));
}

bool RecoveryOwners::readRecord(const QString &fileName, Instance &instance) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads at most 64 KiB, since a record needs only its first three lines.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    if (lines.size() < 3 || lines.at(0) != RecordHeader)
        return false;
    instance.process = ProcessIdentity::fromString(QString::fromLatin1(lines.at(1)));
    instance.bootFile = QUrl::fromPercentEncoding(lines.at(2));
    // A record without a positive process id counts as unreadable.
    return instance.process.id > 0;
}

bool RecoveryOwners::isAlive(const QString &tag) const
{
    Instance instance;
    // An empty tag never names a live instance.
    return !tag.isEmpty() && readRecord(recordFile(tag), instance) && isRunning(instance.process);
}

QList<RecoveryOwners::Instance> RecoveryOwners::othersWith(const QString &bootFile,
                                                           const QString &ownTag) const
{
    QList<Instance> found;
    if (bootFile.isEmpty())
        return found;
    const QFileInfoList records = QDir(m_folder).entryInfoList(
        {QStringLiteral("*") + QLatin1String(RecordSuffix)}, QDir::Files);
    for (const QFileInfo &record : records) {
        Instance instance;
        instance.tag = record.completeBaseName();
        // Skips this instance's own record and any record that cannot be read.
        if (instance.tag == ownTag || !readRecord(record.absoluteFilePath(), instance))
            continue;
        // A record with no boot file belongs to an instance with nothing open, so it is skipped.
        if (!instance.bootFile.isEmpty() && isSameFile(instance.bootFile, bootFile) &&
            isRunning(instance.process))
            found << instance;
    }
    return found;
}

void RecoveryOwners::removeEnded() const
{
    const QFileInfoList records = QDir(m_folder).entryInfoList(
        {QStringLiteral("*") + QLatin1String(RecordSuffix)}, QDir::Files);
    for (const QFileInfo &record : records) {
        Instance instance;
        // A record that cannot be read may be one being written right now.
        if (readRecord(record.absoluteFilePath(), instance) && !isRunning(instance.process))
            QFile::remove(record.absoluteFilePath());
    }
}
