#pragma once

#include <QStringList>

#include <optional>

// Answers --help, -h and --version given to the program itself, without widgets: the exit
// status when one of them was answered, nothing when the command line is the editor's.
// Arguments include the program name.
[[nodiscard]] std::optional<int> answerProgramOptions(const QStringList &arguments);
