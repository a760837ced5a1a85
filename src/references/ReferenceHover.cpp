#include "references/ReferenceHover.h"

#include "config/ConfigInformation.h"
#include "references/ReferenceMessage.h"
#include "settings/Language.h"

#include <QStringList>

namespace {

// A value is shown in at most this many lines of at most this many characters.
constexpr int maxValueLines = 4;
constexpr qsizetype maxLineLength = 80;
const QChar ellipsis(0x2026);

// The offset after the comment that starts at `at`, or `at` when none starts there.
qsizetype skipComment(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size() || text[at] != u'/')
        return at;
    if (text[at + 1] == u'/') {
        const qsizetype end = text.indexOf(u'\n', at);
        return end < 0 ? text.size() : end;
    }
    if (text[at + 1] == u'*') {
        const qsizetype end = text.indexOf(u"*/", at + 2);
        return end < 0 ? text.size() : end + 2;
    }
    return at;
}

// The offset after the quoted string that starts at `at`.
qsizetype skipString(QStringView text, qsizetype at)
{
    const QChar quote = text[at];
    for (++at; at < text.size(); ++at) {
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == quote)
            return at + 1;
    }
    return text.size();
}

QString nameOf(const TReferenceFiles &files, int file)
{
    return GetRelativeName(files.bootFolder(), files.file(file).fileName);
}

// The value's lines without the indentation of the line it starts on, each cut at the
// length limit, and no more lines than the limit.
QStringList shortened(QStringView text, qsizetype offset, QStringView value)
{
    qsizetype lineStart = offset;
    while (lineStart > 0 && text[lineStart - 1] != u'\n')
        --lineStart;
    qsizetype indent = 0;
    while (lineStart + indent < offset && text[lineStart + indent].isSpace())
        ++indent;

    QStringList lines;
    const QList<QStringView> parts = value.split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QStringView line = parts[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (i > 0) {
            qsizetype cut = 0;
            while (cut < indent && cut < line.size() && line[cut].isSpace())
                ++cut;
            line = line.mid(cut);
        }
        if (lines.size() == maxValueLines) {
            lines.back() += ellipsis;
            break;
        }
        lines << (line.size() > maxLineLength ? line.left(maxLineLength).toString() + ellipsis
                                              : line.toString());
    }
    return lines;
}

} // namespace

QStringView valueSourceText(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return {};
    const QChar first = text[offset];
    if (first == u'"' || first == u'\'')
        return text.mid(offset, skipString(text, offset) - offset);
    if (first == u'{' || first == u'[') {
        int depth = 0;
        for (qsizetype at = offset; at < text.size();) {
            const QChar c = text[at];
            if (c == u'"' || c == u'\'') {
                at = skipString(text, at);
                continue;
            }
            if (const qsizetype after = skipComment(text, at); after != at) {
                at = after;
                continue;
            }
            if (c == u'{' || c == u'[')
                ++depth;
            else if ((c == u'}' || c == u']') && --depth == 0)
                return text.mid(offset, at + 1 - offset);
            ++at;
        }
        return text.mid(offset);
    }
    qsizetype end = offset;
    while (end < text.size() && text[end] != u',' && text[end] != u'}' && text[end] != u']' &&
           text[end] != u'\r' && text[end] != u'\n' && skipComment(text, end) == end)
        ++end;
    while (end > offset && text[end - 1].isSpace())
        --end;
    return text.mid(offset, end - offset);
}

QString referenceHoverText(TReferenceFiles &files, int from, const RReference &reference,
                           const RReferenceResult &result, int language)
{
    RReferenceFinding finding{from, 0, 0, reference, result};
    if (!result.found())
        return referenceFindingText(files, finding, language);
    QStringList lines;
    lines << (result.status == ReferenceStatus::NearMiss
                  ? referenceFindingText(files, finding, language)
                  : referenceDisplay(reference));
    if (result.value && result.valueFile >= 0) {
        const QString &text = files.file(result.valueFile).text;
        const qsizetype offset = result.value->sourceOffset();
        lines << shortened(text, offset, valueSourceText(text, offset));
    }
    QStringList chain;
    for (const int file : result.chain)
        if (chain.isEmpty() || chain.back() != nameOf(files, file))
            chain << nameOf(files, file);
    if (!chain.isEmpty())
        lines << localized(TextId::RefHoverThrough, language).arg(chain.join(u" \u2192 "));
    return lines.join(u'\n');
}
