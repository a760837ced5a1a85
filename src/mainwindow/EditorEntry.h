#pragma once

// The one symbol that the executable looks up in the editor module.
extern "C" {
using TolvaneEditorEntry = int (*)(int argc, char **argv);
int tolvaneRunEditor(int argc, char **argv);
}

inline constexpr const char *tolvaneEditorEntryName = "tolvaneRunEditor";
