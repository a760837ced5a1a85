#include "settings/ValidationText.h"

#include "settings/Language.h"
#include "json/JsonReader.h"

QString ValidationText(const RValidate &result, int languageIndex)
{
    const QString format = fileKindShortName(result.Kind);
    if (!result.Failed)
        return format + QStringLiteral(": ") + localized(TextId::StatusVerified, languageIndex);
    QString textTemplate = QStringLiteral("%Format: <%Str> (%Line:%Column)");
    textTemplate.replace(QStringLiteral("%Format"), format);
    return ErrorToText(result, textTemplate);
}

QString ValidationText(const RValidate &result)
{
    return ValidationText(result, languageIndex());
}
