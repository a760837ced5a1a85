#pragma once

#include "references/ReferenceCheck.h"

#include <QString>

// A stable name of a status for machine-readable output: "near-miss", "key-not-found", ...
[[nodiscard]] QString referenceStatusName(ReferenceStatus status);

// Why a reference fails, and for a near miss which key it may have meant, in the given language:
// "reference ${"x.xc":"a.b"}: key "b" not found in x.xc". File names are relative to the
// boot folder.
[[nodiscard]] QString referenceFindingText(TReferenceFiles &files, const RReferenceFinding &finding,
                                           int language);

// Why a result leads to no value, without the reference:
// "key "b" not found in x.xc".
[[nodiscard]] QString referenceProblemText(TReferenceFiles &files, const RReferenceResult &result,
                                           int language);
