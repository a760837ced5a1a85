#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The keys a reference's path names, read as XVM reads it: blanks, dots and slashes at either
// end are dropped, then both "." and "/" separate keys. Keys keep their inner blanks and their
// letter case, and an empty key between two separators stays a key. An empty path (or one of
// separators only) names the whole file and gives no key.
[[nodiscard]] QStringList splitReferencePath(QStringView path);

// A key with its letter case folded and every blank taken out: two keys that differ only in
// these ways fold alike, which is how a near miss is found.
[[nodiscard]] QString foldedReferenceKey(QStringView key);
