#pragma once

#include "gameclients/GameClientEnvironment.h"
#include "gameclients/WOTInfo.h"

#include <QList>

// Empties `list` and fills it with the client folders found by the sources in `sources` (a set
// of WOTSearchSource bits), in discovery order, each folder once (letter case ignored). Every
// installation of `environment` is searched in turn. Returns the number of folders. A source
// whose file exists but cannot be read yields nothing; the reason is added to `problems`.
int FindWOTClients(SArray &list, int sources, bool includeTests,
                   const GameClientEnvironment &environment,
                   QList<ClientSearchProblem> *problems = nullptr);
