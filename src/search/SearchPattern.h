#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// One match in a text, in UTF-16 units.
struct TTextMatch
{
    qsizetype start = 0;
    qsizetype length = 0;
    // The regular expression's match, for the captures of a replacement.
    QRegularExpressionMatch captures;

    [[nodiscard]] qsizetype end() const { return start + length; }
};

// What a search looks for, made once per run and used on every panel's text. Plain texts are
// matched through an escaped regular expression, so both kinds share one definition of a word
// and of case.
class TSearchPattern
{
public:
    TSearchPattern(const QString &text, bool caseSensitive, bool wholeWords, bool regex);

    [[nodiscard]] bool isValid() const;
    // Why a regular expression is not valid, with the position of the fault (1-based).
    [[nodiscard]] QString errorText() const;

    // The first match that starts at or after `from` and ends by `scopeEnd`. Empty matches
    // are passed over: they could neither be selected nor replaced in a useful way.
    [[nodiscard]] std::optional<TTextMatch> next(const QString &text, qsizetype from,
                                                 qsizetype scopeEnd) const;
    // The last match that starts at or after `scopeStart` and ends by `before`.
    [[nodiscard]] std::optional<TTextMatch> previous(const QString &text, qsizetype before,
                                                     qsizetype scopeStart) const;
    // The text that takes the match's place: for a regular expression with \0..\9 and $0..$9
    // replaced by the captures, \n, \r, \t by their characters and \\ by one backslash; for a
    // plain search the replacement as it is.
    [[nodiscard]] QString replacementFor(const TTextMatch &match, const QString &replacement) const;

private:
    QRegularExpression m_expression;
    bool m_regex;
};
