/*
 * Writes through QSaveFile, which writes a temporary file and replaces the target only on commit;
 * a short write, or a failed flush or commit, returns the file's error text.
 */
#include "system/AtomicFile.h"

#include <QSaveFile>

Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{TextId::MsgSystemReason, file.errorString()};
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !file.commit())
        return Failure{TextId::MsgSystemReason, file.errorString()};
    return {};
}
