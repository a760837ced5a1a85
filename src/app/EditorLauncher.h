#pragma once

// Loads the editor module that stands beside the executable and hands it the command line.
[[nodiscard]] int launchEditor(int argc, char **argv);
