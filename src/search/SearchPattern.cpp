#include "search/SearchPattern.h"

TSearchPattern::TSearchPattern(const QString &text, bool caseSensitive, bool wholeWords, bool regex)
    : m_regex(regex)
{
    QString body = regex ? text : QRegularExpression::escape(text);
    if (wholeWords)
        body = QStringLiteral("(?<![\\w])(?:%1)(?![\\w])").arg(body);
    // Files keep their own line breaks (CR LF mostly): ^, $ and . treat any of them as one.
    body.prepend(QStringLiteral("(*ANYCRLF)"));
    QRegularExpression::PatternOptions options =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    m_expression.setPattern(body);
    m_expression.setPatternOptions(options);
    if (m_expression.isValid())
        m_expression.optimize();
}

bool TSearchPattern::isValid() const
{
    return m_expression.isValid();
}

QString TSearchPattern::errorText() const
{
    if (m_expression.isValid())
        return {};
    // The offset counts in the pattern as compiled, which starts with the line-break verb
    // that the user did not type.
    const qsizetype prefix = QStringLiteral("(*ANYCRLF)").size();
    const qsizetype offset = std::max<qsizetype>(m_expression.patternErrorOffset() - prefix, 0);
    return QStringLiteral("%1 (%2)").arg(m_expression.errorString()).arg(offset + 1);
}

std::optional<TTextMatch> TSearchPattern::next(const QString &text, qsizetype from,
                                               qsizetype scopeEnd) const
{
    if (!isValid())
        return std::nullopt;
    qsizetype at = from;
    while (at <= scopeEnd && at <= text.size()) {
        const QRegularExpressionMatch found = m_expression.match(text, at);
        if (!found.hasMatch() || found.capturedEnd() > scopeEnd)
            return std::nullopt;
        if (found.capturedLength() > 0)
            return TTextMatch{found.capturedStart(), found.capturedLength(), found};
        at = found.capturedStart() + 1;
    }
    return std::nullopt;
}

std::optional<TTextMatch> TSearchPattern::previous(const QString &text, qsizetype before,
                                                   qsizetype scopeStart) const
{
    if (!isValid())
        return std::nullopt;
    // Matches are found left to right; the last one that fits is the one before the caret.
    // Each try starts one unit after the previous match's start, so overlapping candidates
    // nearer to the caret are not lost.
    std::optional<TTextMatch> last;
    qsizetype at = scopeStart;
    while (at < before) {
        const QRegularExpressionMatch found = m_expression.match(text, at);
        if (!found.hasMatch() || found.capturedStart() >= before)
            break;
        if (found.capturedLength() > 0 && found.capturedEnd() <= before)
            last = TTextMatch{found.capturedStart(), found.capturedLength(), found};
        at = found.capturedStart() + 1;
    }
    return last;
}

QString TSearchPattern::replacementFor(const TTextMatch &match, const QString &replacement) const
{
    if (!m_regex)
        return replacement;
    QString result;
    result.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const bool hasNext = i + 1 < replacement.size();
        if ((c == u'\\' || c == u'$') && hasNext && replacement.at(i + 1).isDigit()) {
            result += match.captures.captured(replacement.at(i + 1).digitValue());
            ++i;
        } else if (c == u'\\' && hasNext) {
            const QChar escaped = replacement.at(++i);
            switch (escaped.unicode()) {
            case u'n':
                result += u'\n';
                break;
            case u'r':
                result += u'\r';
                break;
            case u't':
                result += u'\t';
                break;
            default:
                result += escaped;
            }
        } else {
            result += c;
        }
    }
    return result;
}
