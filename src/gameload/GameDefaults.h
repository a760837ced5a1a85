#pragma once

#include "gameload/GameLoader.h"

#include <QString>

#include <vector>

// The boot file of XVM's default configuration for a configuration: "default/@xvm.xc" in the
// boot file's folder or in one of the folders above it, as XVM installs it beside the user's
// configurations; names matched without regard to case. Empty when there is none.
[[nodiscard]] QString findDefaultBoot(const QString &bootFile, GameTextSource &source);

// The boot file of the default configuration in a folder given by the user.
[[nodiscard]] QString defaultBootIn(const QString &folder, GameTextSource &source);

// What XVM does when it lays the loaded configuration over its defaults, where that is not
// what the configuration says: values of another kind where the default is an object or a
// list (XVM keeps the default), strings other than "true" and "false" where it is a boolean,
// and keys it does not know that are a slip of a key it knows. Appended to `findings` as
// warnings.
void compareWithDefaults(const LoadedTree &config, const LoadedTree &defaults,
                         std::vector<GameFinding> &findings);

// Whether an unknown key is a slip of a known one: the same but for letter case, or one letter
// (two for longer keys) added, left out or changed.
[[nodiscard]] bool isNearMissKey(const QString &key, const QString &known);
