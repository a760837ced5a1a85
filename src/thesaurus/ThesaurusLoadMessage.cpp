/*
 * Picks the start-up message for a load result. The order of the checks sets the precedence: an
 * unreadable file, then text the reader rejected, then any other incompleteness.
 */
#include "thesaurus/ThesaurusLoadMessage.h"

#include "settings/FailureText.h"

QString thesaurusLoadMessage(const ThLoadResult &result, int language)
{
    if (result.Complete)
        return {};
    if (!result.FileRead) {
        QString text = localized(TextId::MsgThesaurusUnreadable, language);
        // A file that is missing because it could not be written is not damaged: say why.
        if (result.WriteFailure)
            text += QStringLiteral("\r\n\r\n") + failureText(*result.WriteFailure, language);
        else if (result.ReadFailure)
            text += QStringLiteral("\r\n\r\n") + failureText(*result.ReadFailure, language);
        return text;
    }
    if (result.Error.Failed) {
        // The reader's message goes in angle brackets, followed by line:column.
        return localized(TextId::MsgThesaurusUnparsable, language) +
               ErrorToText(result.Error, QStringLiteral("<%Str> (%Line:%Column)"));
    }
    return localized(TextId::MsgThesaurusOutdated, language);
}
