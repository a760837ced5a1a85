#include "thesaurus/CodeInsertion.h"

#include <QRegularExpression>
#include <QStringList>

std::optional<RCodeInsertion> prepareCodeInsertion(const QString &code, int column,
                                                   const QString &cursorSymbol)
{
    if (column < 1)
        return std::nullopt;
    const QString lineBreak = QStringLiteral("\r\n");
    // A final line break goes, and with it the indentation it would otherwise carry.
    QString text = code;
    if (text.endsWith(lineBreak))
        text.chop(lineBreak.size());
    if (column >= 2)
        text.replace(lineBreak, lineBreak + QString(column - 1, u' '));
    QStringList lines = text.split(lineBreak);
    RCodeInsertion result;
    // Only the marker's first character is looked for, as the templates always wrote it.
    if (!cursorSymbol.isEmpty()) {
        const QChar marker = cursorSymbol.front();
        for (int i = 0; i < lines.size(); ++i) {
            const qsizetype at = lines[i].indexOf(marker);
            if (at < 0)
                continue;
            lines[i].remove(at, 1);
            result.markerFound = true;
            result.caretLineOffset = i;
            result.caretColumn = i == 0 ? column + int(at) : int(at) + 1;
            break;
        }
    }
    result.text = lines.join(lineBreak);
    return result;
}

std::vector<RCodeTemplate> parseCodeTemplates(const QString &templates)
{
    static const QRegularExpression header(QStringLiteral("\\[([^\\r\\n]*) \\| TOLVANE\\]\\r\\n"));
    std::vector<RCodeTemplate> result;
    QRegularExpressionMatchIterator it = header.globalMatch(templates);
    qsizetype previousEnd = -1;
    QString previousKey;
    const auto close = [&](qsizetype end) {
        if (previousEnd < 0)
            return;
        QString text = templates.mid(previousEnd, end - previousEnd);
        if (text.endsWith(QStringLiteral("\r\n\r\n")))
            text.chop(4);
        result.push_back({previousKey, text});
    };
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A header counts only at the start or after the blank line between two templates.
        const qsizetype start = match.capturedStart();
        if (start != 0 && templates.mid(start - 4, 4) != QStringLiteral("\r\n\r\n"))
            continue;
        close(start);
        previousKey = match.captured(1);
        previousEnd = match.capturedEnd();
    }
    close(templates.size());
    return result;
}

int findTemplateForKey(const std::vector<RCodeTemplate> &templates, const QString &textBeforeCaret)
{
    int best = -1;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const QString &key = templates[i].key;
        if (key.isEmpty() || !textBeforeCaret.endsWith(key, Qt::CaseInsensitive))
            continue;
        // A key counts only as a whole word: nothing but a space or a bracket may precede it.
        const qsizetype before = textBeforeCaret.size() - key.size() - 1;
        if (before >= 0) {
            const QChar c = textBeforeCaret.at(before);
            if (!c.isSpace() && !QStringLiteral("{[(,:").contains(c))
                continue;
        }
        if (best < 0 || key.size() > templates[std::size_t(best)].key.size())
            best = int(i);
    }
    return best;
}
