#pragma once

#include "references/ReferenceFiles.h"
#include "references/ReferenceResolver.h"
#include "references/ReferenceSyntax.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The reference written at an offset of a file: the one whose written extent holds it, its
// end included, so that a caret just after the closing brace still stands on it. None when
// the file does not parse or no reference is written there.
[[nodiscard]] std::optional<RReference> referenceAt(TReferenceFiles &files, int file,
                                                    qsizetype offset);

// The member of a file that an offset stands in.
struct RKeyPath
{
    // The keys from the root down. Paths do not go into arrays, as references cannot: an
    // offset inside an array, at any depth, belongs to the member that holds the array.
    QStringList segments;
    qsizetype keyOffset = -1; // of the innermost member's key
};

// The innermost member whose key or value holds the offset (from its key's first character
// to its value's last); empty segments when the offset lies in no member. A key with a dot
// or a slash cannot be named by a path, so the path ends at the member above it. None when the
// file does not parse.
[[nodiscard]] std::optional<RKeyPath> keyPathAt(TReferenceFiles &files, int file, qsizetype offset);

// The reference that names a key path of a file, as one written in the boot file would:
// ${"sub/b.xc":"x.y"}, or ${"b.xc"} for the whole file.
[[nodiscard]] QString keyPathReference(const TReferenceFiles &files, int file,
                                       const QStringList &segments);

// Where a typed key path leads, read as the inside of a reference: "a.b.c" in file `from`,
// "b.xc:a.b.c", "b.xc" for a whole file, the same with quoted parts, or a whole reference
// ${"b.xc":"a.b.c"}. A file name is taken from the boot folder first, as keyPathReference
// writes it, then from the folder of `from`. None when the text has none of these shapes.
[[nodiscard]] std::optional<RReferenceResult> resolveTypedPath(TReferenceFiles &files, int from,
                                                               const QString &typed);

// The place a found result names: its key, or the value when the path names a whole file.
[[nodiscard]] qsizetype landingOffset(const RReferenceResult &result);

// One reference that leads to a key.
struct RReferenceRow
{
    int file = -1;
    int line = 0; // 1-based
    int column = 0;
    qsizetype offset = -1;
    qsizetype length = 0;
    QString lineText; // the line it is written on, without the blanks around it
    // It names the key only in another letter case or with other blanks, and so fails.
    bool nearMiss = false;
};

// Every reference of the set, in file order and then in the order written, that resolves to
// the member whose key starts at `keyOffset` in `file`, or whose own path fails as a near miss
// of that key.
[[nodiscard]] std::vector<RReferenceRow> referencesTo(TReferenceFiles &files, int file,
                                                      qsizetype keyOffset);
