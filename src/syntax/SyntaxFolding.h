#pragma once

#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTokenizer.h"

#include <vector>

// How one line moves the depth of fold regions: `lowest` is the least depth reached inside the
// line and `net` the depth at its end, both relative to its start. Only characters coloured as
// code count, so a brace inside a string or a comment opens nothing; the scheme's skipped
// regions are honoured within the line.
struct SyntaxFoldStep
{
    int lowest = 0;
    int net = 0;

    friend bool operator==(const SyntaxFoldStep &, const SyntaxFoldStep &) = default;
};

[[nodiscard]] SyntaxFoldStep foldStep(const SyntaxFolding &folding, QByteArrayView line,
                                      const std::vector<SyntaxRun> &runs,
                                      const std::vector<TokenClass> &styleClasses);

// The classes of the styles of a scheme, by style number.
[[nodiscard]] std::vector<TokenClass> styleClassesOf(const SyntaxScheme &scheme);
