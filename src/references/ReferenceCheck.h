#pragma once

#include "references/ReferenceFiles.h"
#include "references/ReferenceResolver.h"
#include "references/ReferenceSyntax.h"

#include <vector>

// One reference of a configuration that does not lead to a value.
struct RReferenceFinding
{
    int file = -1; // where the reference is written
    int line = 0;  // 1-based, of the reference's first character
    int column = 0;
    RReference reference;
    RReferenceResult result;
};

// Every reference written in the files of the set: "${...}" values and "$ref" objects of each
// file that parses (a file that does not parse is reported by its own check). Member-position
// "${...}", which the reader drops, are not among them.
[[nodiscard]] std::vector<RReference> referencesIn(TReferenceFiles &files, int file);

// Resolves every reference of every file; the ones that fail, in file order and then in the
// order written. `referenceCount`, when given, takes how many references were resolved.
[[nodiscard]] std::vector<RReferenceFinding> checkReferences(TReferenceFiles &files,
                                                             qsizetype *referenceCount = nullptr);
