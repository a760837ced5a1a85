/*
 * Writes today's date into the configuration's boot file when the option is on. It edits the boot
 * file's panel in place and saves that panel unless it is the one at Index. Save failures are kept
 * until TakeDateFailures collects them, and during a save-all run each file is backed up only
 * once.
 */
#include "editors/XCConfig.h"

#include "config/DateUpdate.h"
#include "editors/BackupSaving.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "settings/Options.h"

#include <QDate>

#include <algorithm>

namespace {

// Replaces only the part of the control's text that differs, so that the caret, the scroll
// position and the undo history of the rest stay as they were.
void replaceChangedPart(QsciScintilla &edit, const QString &oldText, const QString &newText)
{
    // head is the common prefix and tail the common suffix. For example, old "abcXdef" and new
    // "abcYZdef" give head 3 and tail 3, so only "X" is replaced by "YZ".
    qsizetype head = 0;
    const qsizetype shorter = std::min(oldText.size(), newText.size());
    while (head < shorter && oldText[head] == newText[head])
        ++head;
    qsizetype tail = 0;
    // tail stops at shorter - head so that prefix and suffix never overlap. For example, old "aa"
    // and new "aaa" give head 2 and tail 0, which inserts one "a" at 2.
    while (tail < shorter - head &&
           oldText[oldText.size() - 1 - tail] == newText[newText.size() - 1 - tail])
        ++tail;
    // The control counts UTF-8 bytes.
    const qsizetype start = oldText.left(head).toUtf8().size();
    // Character counts become UTF-8 byte counts, so an "é" in the prefix moves start by 2.
    const qsizetype end = start + oldText.mid(head, oldText.size() - head - tail).toUtf8().size();
    const QByteArray inserted = newText.mid(head, newText.size() - head - tail).toUtf8();
    // The target is replaced in one step, so only the changed part enters the undo history.
    edit.SendScintilla(QsciScintilla::SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    edit.SendScintilla(QsciScintilla::SCI_SETTARGETEND, static_cast<unsigned long>(end));
    edit.SendScintilla(QsciScintilla::SCI_REPLACETARGET,
                       static_cast<unsigned long>(inserted.size()), inserted.constData());
}

} // namespace

void TXCConfig::UpdateDateInConfig(int Index, bool WithBackup, bool Skip)
{
    if (!options().updateDateInConfig || Skip || !m_information || !m_editors)
        return;
    const int boot = findModBootFile(*m_information);
    TEditor *editor = m_editors->Items(boot);
    if (boot < 0 || !editor)
        return;
    const QString oldText = editor->text();
    // The text is put back as it stands, its last line break included.
    QString text = oldText;
    // When setDateInText returns false, nothing is changed or saved.
    if (!setDateInText(text, shortDateText(QDate::currentDate())))
        return;
    // Unchanged text leaves the control untouched, though the file is still saved below.
    if (text != oldText)
        replaceChangedPart(*editor->Edit(), oldText, text);
    // The panel at Index is not saved here; the boot file's panel is written now only when it is a
    // different one.
    if (boot == Index)
        return;
    const QString fileName = m_information->Items[size_t(boot)].FileName;
    const bool backup = backupDue(boot, WithBackup);
    const Result<void> written =
        backup ? SaveWithBackup(*editor, fileName) : editor->SaveToFile(fileName, false);
    // A backup made during a save-all run is noted, so later saves in the same run skip it.
    if (written && backup)
        noteBackedUp(boot);
    // A successful save marks the file as present; a failure is queued with its index, name and
    // reason.
    if (written)
        m_information->Items[size_t(boot)].Missing = false;
    else
        m_dateFailures.push_back({boot, fileName, written.failure()});
}

std::vector<RSaveFailure> TXCConfig::TakeDateFailures()
{
    // Hands over the queued failures and leaves the list empty.
    return std::exchange(m_dateFailures, {});
}

bool TXCConfig::backupDue(int Index, bool WithBackup) const
{
    // True only when a backup is wanted and this index has not yet been backed up in the current
    // run.
    return WithBackup && std::find(m_backedUpInRun.begin(), m_backedUpInRun.end(), Index) ==
                             m_backedUpInRun.end();
}

void TXCConfig::noteBackedUp(int Index)
{
    // Outside a save-all run nothing is recorded, so each save may back up again.
    if (m_savingAll)
        m_backedUpInRun.push_back(Index);
}
