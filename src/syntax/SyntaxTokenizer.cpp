/*
 * Builds, from a scheme, one lookup scope per main rule and range, then colours lines by walking
 * them byte by byte with a stack of open ranges. The constructor copies every token into one
 * shared byte string, sorts each scope's candidates by first byte and indexes them, so a position
 * tries only candidates that start with its byte. tokenizeLine decodes the incoming state into
 * that stack, sweeps past bytes that nothing can start, takes the longest match at the rest, and
 * pushes or pops ranges as opening and closing tokens match. encode packs the stack back into the
 * returned state.
 */
#include "syntax/SyntaxTokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

// A state holds the depth in its low three bits, then each open range's rule index in five bits
// per level, level 1 lowest; depth 5 needs 3 + 25 = 28 bits, so it fits in an int.
constexpr int depthBits = 3;
constexpr int ruleBits = 5;
constexpr int ruleMask = (1 << ruleBits) - 1;

struct Stack
{
    // Slot 0 is never written and stays 0, the main rule's index; slots 1..depth hold the open
    // ranges, so the innermost rule is always rules[depth].
    std::array<int, MaxSyntaxDepth + 1> rules{}; // rules[0] is the main rule
    int depth = 0;
};

// Example: depth 2 with rules 4 and 7 gives 2 | 4 << 3 | 7 << 8 = 1826. Slots above depth are left
// out, so entries of ranges already closed never reach the state.
int encode(const Stack &stack)
{
    int state = stack.depth;
    for (int level = 1; level <= stack.depth; ++level)
        state |= stack.rules[size_t(level)] << (depthBits + ruleBits * (level - 1));
    return state;
}

// Appends a stretch, joining it to the last run when that has the same style.
void appendRun(std::vector<SyntaxRun> &runs, int start, int length, int style)
{
    // Zero-length pieces, such as an absent line end, add nothing.
    if (length <= 0)
        return;
    // Only a contiguous piece of the same style is joined: run {0,3,1} followed by (3,2,1) becomes
    // {0,5,1}, while (3,2,2) starts a new run.
    if (!runs.empty() && runs.back().style == style &&
        runs.back().start + runs.back().length == start) {
        runs.back().length += length;
        return;
    }
    runs.push_back({start, length, style});
}

} // namespace

SyntaxTokenizer::SyntaxTokenizer(const SyntaxScheme &scheme)
    : m_scopes(scheme.rules.size()), m_closesAtLineEnd(scheme.rules.size()),
      m_isRange(scheme.rules.size())
{
    // Blanks are added after copying, so they end words whatever the scheme's delimiter set says.
    m_delimiters = scheme.delimiters;
    for (const char blank : {' ', '\t', '\r', '\n', '\f', '\v'})
        m_delimiters.set(static_cast<unsigned char>(blank));
    m_sets.resize(scheme.rules.size());
    for (size_t i = 0; i < scheme.rules.size(); ++i) {
        const SyntaxRule &rule = scheme.rules[i];
        const int index = int(i);
        m_isRange[i] = rule.kind == SyntaxRuleKind::Range;
        m_closesAtLineEnd[i] = rule.closeAtLineEnd;
        if (rule.kind == SyntaxRuleKind::Range) {
            // The closing token is stored with both sides allowed to touch terms, so it carries no
            // boundary checks; tokenizeLine compares it byte for byte itself.
            const Candidate close = candidate(index, Action::Key, rule.close, true, true);
            m_scopes[i].close = close.token;
            m_scopes[i].closeLength = close.length;
        }
        // The main rule has no parent and adds nothing to any scope.
        if (rule.parent < 0)
            continue;
        Scope &parent = m_scopes[size_t(rule.parent)];
        switch (rule.kind) {
        case SyntaxRuleKind::Main:
            break;
        case SyntaxRuleKind::Range:
            parent.candidates.push_back(candidate(
                index, Action::Open, rule.open, rule.openPartOfTermLeft, rule.openPartOfTermRight));
            break;
        case SyntaxRuleKind::Keys:
            for (const QByteArray &word : rule.words) {
                parent.candidates.push_back(candidate(index, Action::Key, word, false, false));
                // A key longer than the parent range's closing token and containing it, such as
                // `\"` for a closing quote, becomes a shield: tokenizeLine also tries it while
                // ranges inside the parent are open, where it wins as the longer token.
                const QByteArray &parentClose = scheme.rules[size_t(rule.parent)].close;
                if (!parentClose.isEmpty() && word.size() > parentClose.size() &&
                    word.contains(parentClose))
                    parent.shields.push_back(parent.candidates.back());
            }
            break;
        case SyntaxRuleKind::CharSet:
            parent.sets.push_back(index);
            m_sets[i] = rule.chars;
            break;
        }
    }
    for (Scope &scope : m_scopes) {
        const auto firstByte = [this](const Candidate &c) {
            return static_cast<unsigned char>(m_tokens[c.token]);
        };
        // Stable, so that rules of equal tokens keep the scheme's order.
        std::stable_sort(
            scope.candidates.begin(), scope.candidates.end(),
            [&](const Candidate &a, const Candidate &b) { return firstByte(a) < firstByte(b); });
        for (const Candidate &c : scope.candidates)
            scope.starts.set(firstByte(c));
        for (const Candidate &c : scope.shields)
            scope.shieldStarts.set(firstByte(c));
        for (const int set : scope.sets)
            scope.starts |= m_sets[size_t(set)];
        // firstByte[b] counts the candidates whose first byte is below b, so those starting with b
        // sit in [firstByte[b], firstByte[b+1]) and entry 256 is the count. Example: first bytes
        // 34, 47, 47 give firstByte[35..47] = 1 and firstByte[48..256] = 3, so byte 47 tries
        // candidates 1 and 2.
        size_t at = 0;
        for (int b = 0; b <= 256; ++b) {
            while (at < scope.candidates.size() && firstByte(scope.candidates[at]) < b)
                ++at;
            scope.firstByte[size_t(b)] = quint16(at);
        }
    }
}

SyntaxTokenizer::Candidate SyntaxTokenizer::candidate(int rule, Action action,
                                                      const QByteArray &token, bool partOfTermLeft,
                                                      bool partOfTermRight)
{
    Candidate c;
    c.rule = rule;
    c.action = action;
    // The offset is the string's length before this token is appended, so it stays valid as
    // m_tokens grows.
    c.token = quint32(m_tokens.size());
    c.length = quint16(token.size());
    m_tokens.append(token.constData(), size_t(token.size()));
    // An edge that is itself a delimiter needs no boundary; a letter must not be glued to a
    // term unless the rule allows it on that side.
    if (!token.isEmpty()) {
        c.checkLeft = !partOfTermLeft && !isDelimiter(token.front());
        c.checkRight = !partOfTermRight && !isDelimiter(token.back());
    }
    return c;
}

bool SyntaxTokenizer::matches(const Candidate &c, const char *text, int at, int end) const
{
    // An empty token never matches, and a token that would run past `end` is rejected before
    // memcmp reads it.
    if (c.length == 0 || at + c.length > end)
        return false;
    if (std::memcmp(text + at, m_tokens.data() + c.token, c.length) != 0)
        return false;
    // At the line's start or its end there is no neighbour, so that side's boundary check passes.
    if (c.checkLeft && at > 0 && !isDelimiter(text[at - 1]))
        return false;
    if (c.checkRight && at + c.length < end && !isDelimiter(text[at + c.length]))
        return false;
    return true;
}

std::bitset<256> SyntaxTokenizer::interestingBytes(const int *rules, int depth) const
{
    std::bitset<256> bytes = m_scopes[size_t(rules[depth])].starts;
    for (int level = 1; level <= depth; ++level) {
        const Scope &range = m_scopes[size_t(rules[level])];
        if (range.closeLength > 0)
            bytes.set(static_cast<unsigned char>(m_tokens[range.close]));
        // The innermost range's shields are already among its own scope's candidates, so only
        // enclosing levels add their shields' first bytes, matching the checks tokenizeLine makes.
        if (level < depth)
            bytes |= range.shieldStarts;
    }
    return bytes;
}

int SyntaxTokenizer::innermostRule(int state)
{
    const int depth = state & ((1 << depthBits) - 1);
    return depth == 0 ? 0 : (state >> (depthBits + ruleBits * (depth - 1))) & ruleMask;
}

int SyntaxTokenizer::tokenizeLine(int state, QByteArrayView line,
                                  std::vector<SyntaxRun> &runs) const
{
    runs.clear();
    Stack stack;
    // If any level fails the check the whole stack is dropped, not just that level; a depth of 6
    // or 7, which three bits allow, is caught at level 1 before any slot past the array is
    // written.
    stack.depth = state & ((1 << depthBits) - 1);
    for (int level = 1; level <= stack.depth; ++level) {
        const int rule = (state >> (depthBits + ruleBits * (level - 1))) & ruleMask;
        // A state from another scheme (the scheme was just switched) starts the line afresh.
        if (stack.depth > MaxSyntaxDepth || size_t(rule) >= m_isRange.size() ||
            !m_isRange[size_t(rule)]) {
            stack.depth = 0;
            break;
        }
        stack.rules[size_t(level)] = rule;
    }

    const char *text = line.data();
    const int size = int(line.size());
    int end = size;
    // The line end is cut off before matching, so tokens and boundaries see it as the line's end;
    // CR LF loses both bytes, a lone CR just one.
    if (end > 0 && text[end - 1] == '\n')
        --end;
    if (end > 0 && text[end - 1] == '\r')
        --end;

    std::bitset<256> interesting = interestingBytes(stack.rules.data(), stack.depth);
    int at = 0;
    // Example with only a string range, rule 1 with `"` as both tokens, on `a "b"` plus LF from
    // state 0: `a ` forms {0,2,0}; the opening quote gives {2,1,1} and depth 1; `b` and the
    // closing quote extend it to {2,3,1} and depth 0; the LF becomes {5,1,0}; the result is state
    // 0.
    while (at < end) {
        const int top = stack.rules[size_t(stack.depth)];
        const Scope &scope = m_scopes[size_t(top)];
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes that no rule can start here are taken in one sweep and coloured with the innermost
        // rule.
        if (!interesting[byte]) {
            const int from = at;
            do
                ++at;
            while (at < end && !interesting[static_cast<unsigned char>(text[at])]);
            appendRun(runs, from, at - from, top);
            continue;
        }
        int bestLength = 0;
        int bestRule = -1;
        int bestLevel = -1; // the level a closing token closes down to
        Action bestAction = Action::Key;

        // Closes are compared from the innermost range outward with a strict greater-than, so of
        // equal closes the innermost wins, and bestLevel records which one; no boundary check
        // applies to them.
        for (int level = stack.depth; level >= 1; --level) {
            const Scope &range = m_scopes[size_t(stack.rules[size_t(level)])];
            if (range.closeLength > bestLength && at + range.closeLength <= end &&
                std::memcmp(text + at, m_tokens.data() + range.close, range.closeLength) == 0) {
                bestLength = range.closeLength;
                bestRule = stack.rules[size_t(level)];
                bestLevel = level;
            }
            // The innermost range's shields are among its scope's candidates, tried below.
            if (level == stack.depth)
                continue;
            for (const Candidate &shield : range.shields) {
                if (shield.length > bestLength && matches(shield, text, at, end)) {
                    bestLength = shield.length;
                    bestRule = shield.rule;
                    bestLevel = -1;
                    bestAction = Action::Key;
                }
            }
        }
        // Only candidates beginning with this byte are tried; an opening token is skipped once
        // MaxSyntaxDepth ranges are open, so the stack never outgrows the state's bits.
        for (int i = scope.firstByte[byte]; i < scope.firstByte[byte + 1]; ++i) {
            const Candidate &c = scope.candidates[size_t(i)];
            if (c.length > bestLength && matches(c, text, at, end) &&
                (c.action == Action::Key || stack.depth < MaxSyntaxDepth)) {
                bestLength = c.length;
                bestRule = c.rule;
                bestLevel = -1;
                bestAction = c.action;
            }
        }
        for (const int set : scope.sets) {
            const std::bitset<256> &chars = m_sets[size_t(set)];
            // A set must start at the line start or after a delimiter and end at the line end or
            // before one; its style is the set rule's own index. Example with a digit set: `12 `
            // matches length 2, but `12a` does not when `a` is no delimiter.
            if (!chars[byte] || (at > 0 && !isDelimiter(text[at - 1])))
                continue;
            int length = 1;
            while (at + length < end && chars[static_cast<unsigned char>(text[at + length])])
                ++length;
            if (length > bestLength && (at + length == end || isDelimiter(text[at + length]))) {
                bestLength = length;
                bestRule = set;
                bestLevel = -1;
                bestAction = Action::Key;
            }
        }

        // Nothing matched at an interesting byte, such as the first byte of a close not followed
        // by the rest of it: that one byte takes the innermost rule's style.
        if (bestLength == 0) {
            appendRun(runs, at, 1, top);
            ++at;
            continue;
        }
        // A closing token is styled with its range's own rule, so the delimiters colour like the
        // range they bound.
        appendRun(runs, at, bestLength, bestRule);
        at += bestLength;
        // A close at level L drops the depth to L - 1, closing every range inside it as well.
        if (bestLevel > 0) {
            stack.depth = bestLevel - 1;
            interesting = interestingBytes(stack.rules.data(), stack.depth);
        } else if (bestAction == Action::Open) {
            ++stack.depth;
            stack.rules[size_t(stack.depth)] = bestRule;
            interesting = interestingBytes(stack.rules.data(), stack.depth);
        }
    }
    // The stripped line end takes the style of the range still open before line-end closing.
    appendRun(runs, end, size - end, stack.rules[size_t(stack.depth)]);
    // The outermost range that closes at line end decides: it and every range inside it close.
    // Example: a string at level 1 that closes at line end, holding a tag at level 2 that does
    // not, leaves depth 0.
    for (int level = 1; level <= stack.depth; ++level) {
        if (m_closesAtLineEnd[size_t(stack.rules[size_t(level)])]) {
            stack.depth = level - 1;
            break;
        }
    }
    return encode(stack);
}
