#include "settings/ValidationText.h"

#include "settings/Language.h"
#include "json/JsonReader.h"

QString ValidationText(const RValidate &result, int languageIndex)
{
    const QString format = fileKindShortName(result.Kind);
    if (!result.Failed)
        return format + QStringLiteral(": ") + localized(TextId::StatusVerified, languageIndex);
    RSOError error;
    error.Failed = true;
    error.Line = result.Line;
    error.Column = result.Column;
    error.Offset = result.Offset;
    error.Str = result.Str;
    QString textTemplate = QStringLiteral("%Format: <%Str> (%Line:%Column)");
    textTemplate.replace(QStringLiteral("%Format"), format);
    return ErrorToText(error, textTemplate);
}

QString ValidationText(const RValidate &result)
{
    return ValidationText(result, languageIndex());
}
