#pragma once

#include "gameclients/WOTInfo.h"

#include <QString>

#include <functional>

// The answer to the question whether the mod's boot file as shipped ("xvm.xc.sample") is to be
// renamed to the name the game reads.
enum class TRenameAnswer
{
    Yes,
    No,
    Cancel,
};
using TRenameQuestion = std::function<TRenameAnswer()>;

// Whether the client has the mod's boot file, or the boot file as shipped.
[[nodiscard]] bool hasBootConfigFile(const RWOTInfo &client);

// The boot file of the client's mod: "xvm.xc" when it exists, otherwise "xvm.xc.sample" after
// asking whether to rename it (Yes renames and gives "xvm.xc", No gives the sample file as it
// is). Empty when there is nothing to load: neither file, Cancel, or a rename that failed.
[[nodiscard]] QString bootConfigFile(const RWOTInfo &client, const TRenameQuestion &ask);

// The boot file of the configuration that the mod really uses: the first file that the boot
// file refers to and that exists, else the boot file itself. Empty when there is nothing to
// load, as for bootConfigFile.
[[nodiscard]] QString activeConfigFile(const RWOTInfo &client, const TRenameQuestion &ask);
