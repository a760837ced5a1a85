#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One display line of a completion list, split at its column marks. Colours are the names the
// line gives them ("clBlue", "clRed", ...), empty where it gives none.
struct RProposalLine
{
    static constexpr int ColumnCount = 4; // kind, text, block, description
    std::array<QString, ColumnCount> texts;
    std::array<QString, ColumnCount> colors;
};

// Reads the "\color{name}" and "\column{}" marks of a display line.
[[nodiscard]] RProposalLine parseProposalLine(const QString &line);

// The token a completion list completes: the text before the caret back to a space, a tab or
// ":"; of a token that holds a "{" after its start (a macro typed inside a text), also the
// part from that "{" on. Longest first.
[[nodiscard]] QStringList completionTokens(const QString &textBeforeCaret);

// The rows of a list that fit a token, without regard to case: first those whose text starts
// with it, then those that hold it elsewhere, each in list order. An empty token fits all.
[[nodiscard]] std::vector<int> filterProposals(const QStringList &insertList, const QString &token);

// The token to replace and the rows that fit it: the longest token that some row fits; when
// none fits, the shortest token and no rows.
struct RProposalMatch
{
    QString token;
    std::vector<int> rows;
};
[[nodiscard]] RProposalMatch matchProposals(const QStringList &insertList,
                                            const QString &textBeforeCaret);
