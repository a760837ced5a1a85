#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the edit control marks in the text without changing it: the bracket pair at the caret,
// repeated words, colour codes and the five user styles. Positions and lengths count UTF-16
// units of the text they were given.
namespace TextMarks {

// How many characters the partner search examines while it marks the pair at the caret.
inline constexpr qsizetype BracketMarkLimit = 50000;
// The repeated-word key is used only within these lengths.
inline constexpr qsizetype MinKeyLength = 2;
inline constexpr qsizetype MaxKeyLength = 256;
inline constexpr int StyleSlotCount = 5;

// The bracket next to the caret, as the column of the caret minus `offset`: 1 when it is the
// character before the caret, 0 when it is the one at the caret.
struct RBracketAtCaret
{
    qsizetype column = 0;
    int offset = 0;

    friend bool operator==(const RBracketAtCaret &, const RBracketAtCaret &) = default;
};

// `caretColumn` is the 0-based column of the caret in `line`, which may lie beyond its end when
// the caret moves freely (`freeCaret`); then a caret beyond the last character sees no bracket.
[[nodiscard]] std::optional<RBracketAtCaret> bracketAtCaret(QStringView line, qsizetype caretColumn,
                                                            bool freeCaret);

// Tells whether the character at a position lies in a string or a comment.
using TIgnoredAt = std::function<bool(qsizetype position)>;

// The position of the partner of the bracket at `position` in `text`, searched forward from an
// opening bracket and backward from a closing one over the table "()[]{}<>". Characters of the
// same pair for which `ignored` holds do not count. The search gives up after examining `limit`
// characters when `limit` is above zero.
[[nodiscard]] std::optional<qsizetype> findPartnerBracket(QStringView text, qsizetype position,
                                                          const TIgnoredAt &ignored = {},
                                                          qsizetype limit = 0);

// `text` lower-cased unit by unit, so that positions in it are positions in `text`.
[[nodiscard]] QString lowered(QStringView text);

// The key whose occurrences are marked for a selection: empty when the selection is shorter
// than 2 or longer than 256 characters or holds a space, tab, carriage return or line feed.
[[nodiscard]] QString repeatedWordKey(QStringView selection, bool caseSensitive);

// Where `key` occurs in `text`, each search going on after the previous occurrence. `key` is
// already lower-cased unless `caseSensitive`.
[[nodiscard]] std::vector<qsizetype> occurrences(QStringView text, QStringView key,
                                                 bool caseSensitive);

// The number the status bar shows for a selection in `text`: the other occurrences of the
// selection, compared in lower case. Nothing when the selection has fewer than two characters
// or the text is less than twice as long.
[[nodiscard]] std::optional<qsizetype> repeatsCount(QStringView text, QStringView selection);

// A colour-code notation: the text written before the six digits, and whether the digits are
// blue-green-red.
struct RColorPattern
{
    QString prefix;
    bool blueFirst = false;
};

// "#RRGGBB", "0xRRGGBB", "$BBGGRR".
[[nodiscard]] const QStringList &defaultColorBarsList();
// The notations of a list of patterns; entries shorter than seven characters are left out.
[[nodiscard]] std::vector<RColorPattern> colorPatterns(const QStringList &list);

struct RColorCode
{
    // The column of the first of the six digits.
    qsizetype column = 0;
    // 0xRRGGBB.
    quint32 rgb = 0;

    friend bool operator==(const RColorCode &, const RColorCode &) = default;
};

// The colour codes in a line, notation by notation in the order of `patterns`.
[[nodiscard]] std::vector<RColorCode> colorCodes(QStringView line,
                                                 const std::vector<RColorPattern> &patterns);

// A run of characters [start, end) painted with style `slot` (0..4).
struct RStyleRange
{
    qsizetype start = 0;
    qsizetype end = 0;
    int slot = 0;

    friend bool operator==(const RStyleRange &, const RStyleRange &) = default;
};

using TStyleTexts = std::array<QString, StyleSlotCount>;

// The runs of `window` that get a style background: every occurrence of every slot's text,
// where a character covered by several gets the colour of the highest slot. Runs are in text
// order and do not overlap; they may cross line ends.
[[nodiscard]] std::vector<RStyleRange> styleRanges(QStringView window, const TStyleTexts &texts,
                                                   bool caseSensitive);

} // namespace TextMarks
