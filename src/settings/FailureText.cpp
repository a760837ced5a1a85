#include "settings/FailureText.h"

#include "settings/Language.h"

QString failureText(const Failure &failure)
{
    return localized(failure.text).arg(failure.detail);
}

QString failureText(const Failure &failure, int language)
{
    return localized(failure.text, language).arg(failure.detail);
}
