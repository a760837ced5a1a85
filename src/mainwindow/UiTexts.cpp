/*
 * Builds the message that lists each file that could not be saved, one "name: reason" line per
 * failure, joined with CRLF into the localized message template.
 */
#include "mainwindow/UiTexts.h"

#include "base/Result.h"
#include "config/XCConfig.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

#include <QStringList>

QString saveFailuresMessage(const std::vector<RSaveFailure> &failures)
{
    QStringList lines;
    for (const RSaveFailure &failure : failures)
        lines << failure.FileName + QStringLiteral(": ") + failureText(failure.Reason);
    return localized(TextId::MsgFilesNotSaved).arg(lines.join(QStringLiteral("\r\n")));
}
