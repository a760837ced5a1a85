#pragma once

#include <QString>

// Folder of the running executable, without a trailing separator. Works before any
// QCoreApplication exists, so the launcher can find the editor module beside itself.
[[nodiscard]] QString executableFolder();
