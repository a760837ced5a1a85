#pragma once

#include <QByteArrayView>
#include <QString>

// The fixed file version of a Windows executable's version resource as four numbers joined by
// "." (major, minor, release, build). Empty for a file without one, a truncated or malformed
// file, or anything that is not a PE image. Reads the file itself, so it works on every system.
[[nodiscard]] QString GetFileVersionStr(const QString &fileName);

// The same, for an image already in memory. Never reads outside `image`.
[[nodiscard]] QString fileVersionFromImage(QByteArrayView image);

// The program's own version: its executable's version resource where it has one, otherwise
// the version of the build, in the same four-number form.
[[nodiscard]] QString programVersionStr();
