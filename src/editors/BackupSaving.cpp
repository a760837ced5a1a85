/*
 * Saves an editor's text into a fresh sibling file, gives it the old file's permissions, and lets
 * replaceKeepingBackup swap it in for the original. It also maps a failure offset to a line
 * number.
 */
#include "editors/BackupSaving.h"

#include "config/BackupSave.h"
#include "editors/Editor.h"

#include <QFile>
#include <QFileInfo>

Result<void> SaveWithBackup(TEditor &editor, const QString &fileName)
{
    // An empty name means no free sibling name was found; this is reported as a system failure on
    // the file.
    const QString fresh = freshSiblingName(fileName, QStringLiteral(".saving"));
    if (fresh.isEmpty())
        return Failure{TextId::MsgSystemReason, fileName};
    if (const Result<void> written = editor.SaveToFile(fresh, true); !written) {
        QFile::remove(fresh);
        return written;
    }
    // The new file takes the old one's place, so it takes its permissions too.
    if (QFileInfo(fileName).isFile())
        QFile::setPermissions(fresh, QFile::permissions(fileName));
    if (const Result<void> moved = replaceKeepingBackup(fileName, fresh); !moved)
        return moved;
    // The modified mark is cleared only after the swap has succeeded.
    editor.SetModified(false);
    return {};
}

int lineOfPosition(const QString &text, qint64 position)
{
    const QStringView before = QStringView(text).left(qBound<qint64>(0, position, text.size()));
    const QChar lineBreak = text.contains(u'\n') ? u'\n' : u'\r';
    return int(before.count(lineBreak)) + 1;
}
