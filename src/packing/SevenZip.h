#pragma once

#include <QString>
#include <QStringList>

// The system's 7-Zip engine: "7zz" of the package 7zip, else "7z" of p7zip-full, looked for in
// `searchPath` (empty: the folders of PATH). Empty when neither is there.
[[nodiscard]] QString findSevenZip(const QStringList &searchPath = {});

// The engine's arguments that write `archive` from `files`, names relative to the folder the
// engine runs in: ZIP, Deflate64, level 9, names in UTF-8, progress on standard output. After
// "--" and with wildcards off, every name is taken as it is, even one starting with "-" or
// "@" or holding "*".
[[nodiscard]] QStringList sevenZipPackArguments(const QString &archive, const QStringList &files);
