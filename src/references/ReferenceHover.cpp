/*
 * Builds the hover text for a reference. A failed reference gets the same message the check
 * reports. A found one gets the reference, a short copy of its value as written in the file that
 * holds it, and the chain of files it passed through. valueSourceText cuts the value's source out
 * of the text with valueEnd, and shortened trims that to a few display lines.
 */
#include "references/ReferenceHover.h"

#include "config/ConfigInformation.h"
#include "references/ReferenceMessage.h"
#include "references/ValueText.h"
#include "settings/Language.h"

#include <QStringList>

namespace {

// A value is shown in at most this many lines of at most this many characters.
constexpr int maxValueLines = 4;
constexpr qsizetype maxLineLength = 80;
// U+2026, the single "…" character appended wherever text is cut.
const QChar ellipsis(0x2026);

QString nameOf(const TReferenceFiles &files, int file)
{
    return GetRelativeName(files.bootFolder(), files.file(file).fileName);
}

// The value's lines without the indentation of the line it starts on, each cut at the
// length limit, and no more lines than the limit.
QStringList shortened(QStringView text, qsizetype offset, QStringView value)
{
    // Walks back to the start of the line the value begins on, to measure that line's leading
    // blanks.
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
        // The first line starts at the value itself. Later lines lose up to indent leading blanks,
        // so with a value on a line indented by 4, a next line indented by 8 shows indented by 4.
        if (i > 0) {
            qsizetype cut = 0;
            while (cut < indent && cut < line.size() && line[cut].isSpace())
                ++cut;
            line = line.mid(cut);
        }
        // On reaching a fifth line, the fourth line gets "…" and the rest is dropped; a value of
        // exactly four lines gets none.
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
    // An out-of-range offset gives an empty view without calling valueEnd.
    if (offset < 0 || offset >= text.size())
        return {};
    return text.mid(offset, valueEnd(text, offset) - offset);
}

QString referenceHoverText(TReferenceFiles &files, int from, const RReference &reference,
                           const RReferenceResult &result, int language)
{
    RReferenceFinding finding{from, 0, 0, reference, result};
    if (!result.found())
        return referenceFindingText(files, finding, language);
    QStringList lines;
    lines << referenceDisplay(reference);
    // The value text is added only when the result holds both a value node and the index of the
    // file it lies in.
    if (result.value && result.valueFile >= 0) {
        const QString &text = files.file(result.valueFile).text;
        const qsizetype offset = result.value->sourceOffset();
        lines << shortened(text, offset, valueSourceText(text, offset));
    }
    QStringList chain;
    // Only consecutive repeats collapse: a chain of files a, a, b reads "a → b", while a, b, a
    // stays three names.
    for (const int file : result.chain)
        if (chain.isEmpty() || chain.back() != nameOf(files, file))
            chain << nameOf(files, file);
    if (!chain.isEmpty())
        lines << localized(TextId::RefHoverThrough, language).arg(chain.join(u" \u2192 "));
    return lines.join(u'\n');
}
