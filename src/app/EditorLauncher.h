#pragma once

// Loads the editor module, beside the executable or in the installed private library folder,
// and hands it the command line.
[[nodiscard]] int launchEditor(int argc, char **argv);
