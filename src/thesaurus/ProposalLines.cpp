/*
 * Parses completion-list display lines into column texts and colours, and picks the rows that fit
 * the text before the caret: matchProposals tries each token from completionTokens, longest first,
 * through filterProposals.
 */
#include "thesaurus/ProposalLines.h"

RProposalLine parseProposalLine(const QString &line)
{
    static const QString colorMark = QStringLiteral("\\color{");
    static const QString columnMark = QStringLiteral("\\column{}");
    RProposalLine result;
    int column = 0;
    qsizetype at = 0;
    // Column marks past the fourth column leave the following text in the last one.
    while (at < line.size()) {
        if (QStringView(line).mid(at).startsWith(columnMark)) {
            if (column + 1 < RProposalLine::ColumnCount)
                ++column;
            at += columnMark.size();
            continue;
        }
        if (QStringView(line).mid(at).startsWith(colorMark)) {
            const qsizetype end = line.indexOf(u'}', at + colorMark.size());
            // Without a closing brace the mark is not read, and its characters become text.
            if (end >= 0) {
                result.colors[std::size_t(column)] =
                    line.mid(at + colorMark.size(), end - at - colorMark.size());
                at = end + 1;
                continue;
            }
        }
        result.texts[std::size_t(column)] += line.at(at);
        ++at;
    }
    return result;
}

QStringList completionTokens(const QString &textBeforeCaret)
{
    qsizetype start = textBeforeCaret.size();
    // A text ending in a space or colon gives an empty token, which fits every row.
    while (start > 0) {
        const QChar c = textBeforeCaret.at(start - 1);
        if (c.isSpace() || c == u':')
            break;
        --start;
    }
    const QString token = textBeforeCaret.mid(start);
    QStringList tokens{token};
    // A macro may start inside a text value: "Hello, {{nick}}" is typed as one token.
    for (qsizetype i = 1; i < token.size(); ++i) {
        if (token.at(i) == u'{' && token.at(i - 1) != u'{')
            tokens.append(token.mid(i));
    }
    return tokens;
}

std::vector<int> filterProposals(const QStringList &insertList, const QString &token)
{
    std::vector<int> starting;
    std::vector<int> holding;
    for (int i = 0; i < insertList.size(); ++i) {
        // indexOf finds an empty token at 0.
        const qsizetype at = insertList[i].indexOf(token, 0, Qt::CaseInsensitive);
        if (at == 0)
            starting.push_back(i);
        else if (at > 0)
            holding.push_back(i);
    }
    starting.insert(starting.end(), holding.begin(), holding.end());
    return starting;
}

RProposalMatch matchProposals(const QStringList &insertList, const QString &textBeforeCaret)
{
    const QStringList tokens = completionTokens(textBeforeCaret);
    for (const QString &token : tokens) {
        std::vector<int> rows = filterProposals(insertList, token);
        if (!rows.empty())
            return {token, std::move(rows)};
    }
    // The list always holds the whole token, so last() exists and is the shortest one.
    return {tokens.last(), {}};
}
