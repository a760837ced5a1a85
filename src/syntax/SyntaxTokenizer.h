#pragma once

#include "syntax/SyntaxScheme.h"

#include <QByteArrayView>

#include <array>
#include <string>
#include <vector>

// A stretch of a line in one style; the style is the index of the rule that coloured it.
struct SyntaxRun
{
    int start = 0;
    int length = 0;
    int style = 0;

    friend bool operator==(const SyntaxRun &, const SyntaxRun &) = default;
};

// Colours text line by line with the rules of a scheme. The state between lines is the stack of
// open ranges packed into an int (the edit control keeps it as the line's state); 0 is the
// state at the start of the text.
//
// At each position the longest token wins; of equal ones the closing token of the innermost
// range, then the rules in the scheme's order. Inside a range only its own rules and the closing
// tokens of the ranges around it apply. A closing token of an enclosing range also closes every
// range inside it: a `"` inside a tag inside a string ends both, so an unbalanced `<` in a
// string such as "{{hp<50?a:b}}" cannot colour the rest of the file as a tag. A key of an
// enclosing range that holds that range's closing token (the escaped quote `\"`) is matched as
// well, so it does not end the string from inside a tag either.
class SyntaxTokenizer
{
public:
    explicit SyntaxTokenizer(const SyntaxScheme &scheme);

    // Colours one line, given with its line end (LF, CR LF or CR), into `runs` (cleared first;
    // adjacent characters of one style form one run), and returns the state at its end.
    int tokenizeLine(int state, QByteArrayView line, std::vector<SyntaxRun> &runs) const;

    // The innermost open range of a state (0, the main rule, when none is open).
    [[nodiscard]] static int innermostRule(int state);

private:
    enum class Action : quint8
    {
        Key,
        Open,
    };
    struct Candidate
    {
        int rule = 0;
        Action action = Action::Key;
        quint32 token = 0; // offset in m_tokens
        quint16 length = 0;
        bool checkLeft = false;
        bool checkRight = false;
    };
    // What can match inside the main rule or one range, indexed by a token's first byte.
    struct Scope
    {
        std::vector<Candidate> candidates;    // ordered by first byte
        std::array<quint16, 257> firstByte{}; // candidates[firstByte[b] .. firstByte[b+1])
        std::vector<int> sets;                // character-set rules
        std::vector<Candidate> shields;       // keys holding this range's closing token
        std::bitset<256> starts;              // first bytes of candidates and sets
        std::bitset<256> shieldStarts;
        quint32 close = 0;
        quint16 closeLength = 0;
    };

    Candidate candidate(int rule, Action action, const QByteArray &token, bool partOfTermLeft,
                        bool partOfTermRight);
    // The bytes at which anything can happen with these ranges open; the rest is plain text.
    [[nodiscard]] std::bitset<256> interestingBytes(const int *rules, int depth) const;
    [[nodiscard]] bool matches(const Candidate &c, const char *text, int at, int end) const;
    [[nodiscard]] bool isDelimiter(char c) const
    {
        return m_delimiters[static_cast<unsigned char>(c)];
    }

    std::vector<Scope> m_scopes; // by rule index; only the main rule's and ranges' are filled
    std::vector<std::bitset<256>> m_sets;
    std::vector<bool> m_closesAtLineEnd;
    std::vector<bool> m_isRange;
    std::bitset<256> m_delimiters;
    std::string m_tokens;
};
