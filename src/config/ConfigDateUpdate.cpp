// The date that every save writes into the mod's boot file.
#include "config/DateUpdate.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"

#include <QDate>
#include <QFileInfo>

void TXCConfig::UpdateDateInConfig(int Index, bool WithBackup, bool Skip)
{
    if (!m_dateUpdate || Skip || !m_information)
        return;
    const int boot = findModBootFile(*m_information);
    FileDocument *document = documentAt(boot);
    // A file that is not on disk and was never typed into has nothing to carry a date.
    if (!document || document->state() == FileDocument::State::Unreadable ||
        (m_information->Items[size_t(boot)].Missing && !document->isModified()))
        return;
    // The text is put back as it stands, its last line break included.
    QString text = document->text();
    if (!setDateInText(text, shortDateText(QDate::currentDate())))
        return;
    // Written behind the user's back, the boot file must not replace what another program
    // wrote into it; the file being saved was asked about already.
    if (boot != Index && document->fileChangedSinceRead(m_maxFileSize)) {
        m_dateFailures.push_back({boot, m_information->Items[size_t(boot)].FileName,
                                  Failure{TextId::MsgDiskChangeNotWritten, {}}});
        return;
    }
    document->replaceAll(text);
    if (boot == Index)
        return;
    const QString fileName = m_information->Items[size_t(boot)].FileName;
    const bool backup = backupDue(boot, WithBackup) && QFileInfo(fileName).isFile();
    const Result<void> written = backup ? saveWithBackup(boot) : document->save(fileName, false);
    if (written && backup)
        noteBackedUp(boot);
    if (written)
        m_information->Items[size_t(boot)].Missing = false;
    else
        m_dateFailures.push_back({boot, fileName, written.failure()});
}

std::vector<RSaveFailure> TXCConfig::takeDateFailures()
{
    return std::exchange(m_dateFailures, {});
}
