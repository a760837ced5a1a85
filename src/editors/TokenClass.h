#pragma once

// The classes live with the colouring engine in the core library.
#include "syntax/TokenClass.h"
