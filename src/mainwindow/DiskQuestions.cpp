/*
 * Guards a save against a file changed on disk, asking the user only when the document reports a
 * change.
 */
#include "mainwindow/DiskQuestions.h"

#include "document/FileDocument.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QDir>

bool mayOverwriteDiskChange(TMessageBoxes &boxes, QWidget *parent, const FileDocument &document)
{
    // The limit in megabytes becomes bytes in 64-bit arithmetic, so large settings do not overflow
    // int.
    if (!document.fileChangedSinceRead(qint64(options().maxFileSizeMB) * 1024 * 1024))
        return true;
    const QString question = localized(TextId::MsgOverwriteDiskChange)
                                 .arg(QDir::toNativeSeparators(document.fileName()));
    return boxes.Ask(parent, question, false) == TMessageBoxes::mbYes;
}
