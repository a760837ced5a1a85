#include "settings/FailureText.h"

#include "settings/Language.h"

QString failureText(const Failure &failure)
{
    return failureText(failure, languageIndex());
}

QString failureText(const Failure &failure, int language)
{
    // Some reasons say all there is without a detail.
    const QString text = localized(failure.text, language);
    return text.contains(QLatin1String("%1")) ? text.arg(failure.detail) : text;
}
