// The date that every save writes into the mod's boot file.
#include "config/DateUpdate.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"

#include <QDate>
#include <QFileInfo>

FileDocument *TXCConfig::modBootDocument() const
{
    QStringList fileNames;
    fileNames.reserve(count());
    for (const FileDocument *document : m_documents)
        fileNames.append(document->fileName());
    return documentAt(findModBootFile(fileNames));
}

void TXCConfig::UpdateDateInConfig(const FileDocument *saved, bool WithBackup, bool Skip)
{
    if (!m_dateUpdate || Skip)
        return;
    FileDocument *document = modBootDocument();
    // A file that is not on disk and was never typed into has nothing to carry a date.
    if (!document || document->state() == FileDocument::State::Unreadable ||
        document->isMissingAndUntouched())
        return;
    // The text is put back as it stands, its last line break included.
    QString text = document->text();
    if (!setDateInText(text, shortDateText(QDate::currentDate())))
        return;
    // Written behind the user's back, the boot file must not replace what another program
    // wrote into it; the file being saved was asked about already.
    if (document != saved && document->fileChangedSinceRead(m_maxFileSize)) {
        m_dateFailures.push_back(
            {document, document->fileName(), Failure{FailureCode::ChangedOnDisk, {}}});
        return;
    }
    document->replaceAll(text);
    if (document == saved)
        return;
    const QString fileName = document->fileName();
    const bool backup = backupDue(document, WithBackup) && QFileInfo(fileName).isFile();
    const Result<void> written =
        backup ? saveWithBackup(document) : document->save(fileName, false);
    if (written && backup)
        noteBackedUp(document);
    if (!written)
        m_dateFailures.push_back({document, fileName, written.failure()});
}

std::vector<RSaveFailure> TXCConfig::takeDateFailures()
{
    return std::exchange(m_dateFailures, {});
}
