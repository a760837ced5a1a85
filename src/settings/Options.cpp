#include "settings/Options.h"

TOptions &options()
{
    static TOptions instance;
    return instance;
}
