#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The error handler's start block: the system's and the program's description, each line
// " • Name: value", an empty line after each part.
[[nodiscard]] QStringList startBlock(const QDateTime &moment);

// The value of "key : value" lines as /proc/cpuinfo and /proc/meminfo write them; empty when
// the key is absent. The first line with the key wins.
[[nodiscard]] QString procFileValue(const QString &text, QStringView key);

// "%d Mb" of a /proc/meminfo value in kB ("16318816 kB"); "Unknown" when it is not one.
[[nodiscard]] QString megabytesOf(const QString &meminfoValue);
