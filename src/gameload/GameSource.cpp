/*
 * Reads loader files from disk: a file that is absent, one that fails to read under the size
 * limit, or one that is read and decoded each becomes an Entry.
 */
#include "gameload/GameSource.h"

#include "platform/RegularFile.h"

QString DiskGameSource::locate(const QString &fileName)
{
    return m_resolver.resolve(fileName);
}

GameTextSource::Entry DiskGameSource::read(const QString &fileName)
{
    Entry entry;
    // An absent file sets only missing; its failure and text stay empty.
    if (isFileAbsent(fileName)) {
        entry.missing = true;
        return entry;
    }
    Result<QByteArray> bytes = readRegularFile(fileName, m_maxFileSize);
    if (!bytes) {
        entry.failure = bytes.failure();
        return entry;
    }
    entry.text = gameTextOfBytes(bytes.value());
    return entry;
}
