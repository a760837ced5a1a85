#include "settings/FailureText.h"

#include "settings/Language.h"

QString failureText(const Failure &failure)
{
    return localized(failure.text).arg(failure.detail);
}
