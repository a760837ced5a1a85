#include "thesaurus/ThesaurusLoadMessage.h"

QString thesaurusLoadMessage(const ThLoadResult &result, int language)
{
    if (result.Complete)
        return {};
    if (!result.FileRead)
        return localized(TextId::MsgThesaurusUnreadable, language);
    if (result.Error.Failed) {
        return localized(TextId::MsgThesaurusUnparsable, language) +
               ErrorToText(result.Error, QStringLiteral("<%Str> (%Line:%Column)"));
    }
    return localized(TextId::MsgThesaurusOutdated, language);
}
