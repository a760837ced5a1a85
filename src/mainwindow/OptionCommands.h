#pragma once

#include "settings/Options.h"

#include <initializer_list>
#include <utility>

class TMainActions;

// A switch of the menus: executing it turns its option over; its check mark mirrors the option.
// The change reaches the window and the panels through the options set.
void registerOptionSwitch(TMainActions &actions, const char *id, bool TOptions::*option);

// A radio group of the menus: each command sets the option to its value and is checked while
// the option holds it. The group belongs to the action named `owner` (its submenu).
void registerOptionChoice(TMainActions &actions, const char *owner, int TOptions::*option,
                          std::initializer_list<std::pair<const char *, int>> choices);
