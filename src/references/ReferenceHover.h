#pragma once

#include "references/ReferenceFiles.h"
#include "references/ReferenceResolver.h"
#include "references/ReferenceSyntax.h"

#include <QString>
#include <QStringView>

// The written text of the value that starts at `offset` of a text that parses: a quoted string
// with its quotes, an object or array up to its closing bracket, or a bare word or number.
[[nodiscard]] QStringView valueSourceText(QStringView text, qsizetype offset);

// What resting the mouse on a reference written in file `from` shows, in the given language.
// One that leads to a value: the reference, the value as written, cut to a few short lines with
// "…", and the files it came through. One that leads nowhere: why.
[[nodiscard]] QString referenceHoverText(TReferenceFiles &files, int from,
                                         const RReference &reference,
                                         const RReferenceResult &result, int language);
