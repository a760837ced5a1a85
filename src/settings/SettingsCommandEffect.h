#pragma once

#include "settings/SettingsTarget.h"

struct TOptions;

// What choosing a command does to the options set: a switch flips, a choice takes its value.
// The main window's commands and the settings file's apply step share it.
void applyCommandToOptions(TSettingsCommand command, TOptions &options);
