/*
 * Turns a check result into one status-bar line in a given interface language. A success gives the
 * kind's short name and the localized "verified" text. A failure fills a format-and-position
 * template through ErrorToText and flattens it with oneLineText. A nesting-limit failure also gets
 * the localized reason with the limit.
 */
#include "settings/ValidationText.h"

#include "settings/Language.h"
#include "json/JsonReader.h"

QString ValidationText(const RValidate &result, int languageIndex)
{
    const QString format = fileKindShortName(result.Kind);
    if (!result.Failed)
        return format + QStringLiteral(": ") + localized(TextId::StatusVerified, languageIndex);
    // %Format is filled here; the remaining placeholders are left for ErrorToText.
    QString textTemplate = QStringLiteral("%Format: <%Str> (%Line:%Column)");
    textTemplate.replace(QStringLiteral("%Format"), format);
    // Flattening keeps a line break or tab character at the error from splitting the status line.
    QString text = oneLineText(ErrorToText(result, textTemplate));
    // The character alone would not say why text that is well formed so far stops there.
    if (result.NestingLimit && !text.isEmpty())
        text += QStringLiteral(": ") +
                localized(TextId::MsgNestingLimit, languageIndex).arg(JsonMaxNesting);
    return text;
}

QString ValidationText(const RValidate &result)
{
    // Uses the current interface language.
    return ValidationText(result, languageIndex());
}

QString oneLineText(const QString &message)
{
    QString line;
    line.reserve(message.size());
    for (const QChar c : message) {
        switch (c.unicode()) {
        case u'\n':
            line += QStringLiteral("\\n");
            break;
        case u'\r':
            line += QStringLiteral("\\r");
            break;
        case u'\t':
            line += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                line += c;
        }
    }
    return line;
}
