/*
 * Computes how one line moves the depth of fold regions, given the line's bytes and the coloured
 * runs the tokenizer found in it. Runs whose style class is not code are skipped entirely. Within
 * code runs, the scheme's skip pairs take priority over the region tokens, and a skip that has
 * opened is carried across later runs of the same line until its close token appears.
 */
#include "syntax/SyntaxFolding.h"

#include <algorithm>
#include <cstring>

namespace {

// Most characters start no token; the first byte tells them apart before any comparison.
bool startsAt(QByteArrayView line, qsizetype at, const QByteArray &token)
{
    // Precondition: at < line.size(), since line[at] is read before the length check. An empty
    // token never matches, so a scheme without region tokens produces no step.
    return !token.isEmpty() && line[at] == token.front() && at + token.size() <= line.size() &&
           std::memcmp(line.data() + at, token.constData(), size_t(token.size())) == 0;
}

} // namespace

SyntaxFoldStep foldStep(const SyntaxFolding &folding, QByteArrayView line,
                        const std::vector<SyntaxRun> &runs,
                        const std::vector<TokenClass> &styleClasses)
{
    SyntaxFoldStep step;
    const SyntaxFoldSkip *skipping = nullptr;
    for (const SyntaxRun &run : runs) {
        // A style number beyond the class list counts as code.
        const bool code = size_t(run.style) >= styleClasses.size() ||
                          styleClasses[size_t(run.style)] == TokenClass::Code;
        if (!code)
            continue;
        // The run's end is clamped to the line, so a run reaching past the bytes is never read out
        // of range.
        const qsizetype end = std::min<qsizetype>(run.start + run.length, line.size());
        for (qsizetype at = run.start; at < end; ++at) {
            if (skipping) {
                if (startsAt(line, at, skipping->close)) {
                    // Each match advances past its token; the minus one offsets the loop's own
                    // ++at.
                    at += skipping->close.size() - 1;
                    skipping = nullptr;
                }
                continue;
            }
            // Skip openers are tried before the region tokens, so a skip opener that is also a
            // region token opens a skip.
            const auto skip =
                std::find_if(folding.skips.begin(), folding.skips.end(),
                             [&](const SyntaxFoldSkip &s) { return startsAt(line, at, s.open); });
            if (skip != folding.skips.end()) {
                skipping = &*skip;
                at += skip->open.size() - 1;
            } else if (startsAt(line, at, folding.regionOpen)) {
                ++step.net;
                at += folding.regionOpen.size() - 1;
            } else if (startsAt(line, at, folding.regionClose)) {
                --step.net;
                // With region "{" "}", the line "} else {" first reaches net -1 (lowest -1), then
                // returns to net 0. The step is lowest -1, net 0.
                step.lowest = std::min(step.lowest, step.net);
                at += folding.regionClose.size() - 1;
            }
        }
    }
    return step;
}

std::vector<TokenClass> styleClassesOf(const SyntaxScheme &scheme)
{
    std::vector<TokenClass> classes;
    classes.reserve(scheme.rules.size());
    // The style number of a run is the index of its rule, so class i is rule i's class.
    for (const SyntaxRule &rule : scheme.rules)
        classes.push_back(rule.tokenClass);
    return classes;
}
