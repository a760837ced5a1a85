#include "config/ConfigReferences.h"

#include "config/FileKind.h"

#include <algorithm>

namespace {

// Line comments end at the line feed: in a CR LF text that is the last character of "\r\n",
// so spans agree with Windows line ends, and files saved with bare LF work as well.
constexpr QStringView lineCommentEnd = u"\n";

bool isReferenceExtension(QStringView extension)
{
    return extension.compare(u".xc", Qt::CaseInsensitive) == 0 ||
           extension.compare(u".json", Qt::CaseInsensitive) == 0 ||
           extension.compare(u".ptc", Qt::CaseInsensitive) == 0;
}

// A one-part substitution names a file only when it reads like exactly one file name with a
// configuration extension; anything else is a path inside the same file.
bool isOnePartFileName(QStringView name)
{
    const QStringView extension = fileExtension(name);
    return !extension.isEmpty() && extension.size() > 1 &&
           name.indexOf(u'.') == name.size() - extension.size() && isReferenceExtension(extension);
}

QString parentFolder(const QString &folder)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
#ifdef Q_OS_WIN
    if (slash == 2 && folder.at(1) == u':')
        return folder.left(3);
#endif
    return folder.left(slash);
}

thread_local qsizetype scannedCharacters = 0;

// Markers are two to four characters long; finding their first character with the vectorised
// single-character search is several times faster than a general substring search.
qsizetype findMarker(QStringView text, QStringView marker, qsizetype from = 0)
{
    const QChar first = marker.front();
    const QStringView rest = marker.sliced(1);
    for (qsizetype at = text.indexOf(first, from); at >= 0; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at + 1).startsWith(rest)) {
            scannedCharacters += at + 1 - from;
            return at;
        }
    }
    scannedCharacters += std::max<qsizetype>(text.size() - from, 0);
    return -1;
}

// The first `c` in text[from, to); -1 when there is none.
qsizetype findChar(QStringView text, QChar c, qsizetype from, qsizetype to)
{
    if (from >= to)
        return -1;
    const qsizetype at = text.sliced(from, to - from).indexOf(c);
    scannedCharacters += at < 0 ? to - from : at + 1;
    return at < 0 ? -1 : from + at;
}

qsizetype findChar(QStringView text, QChar c, qsizetype from)
{
    return findChar(text, c, from, text.size());
}

// The next occurrence of a marker at or after a position that only grows, found by searches
// that resume where the last one stopped: over a whole scan it looks at each character once.
class ForwardSearch
{
public:
    ForwardSearch(QStringView text, QStringView marker) : m_text(text), m_marker(marker) {}

    // The first occurrence at or after `position`, which is never less than in the last call;
    // -1 when there is none.
    qsizetype from(qsizetype position)
    {
        if (!m_searched || (m_found >= 0 && m_found < position)) {
            m_searched = true;
            m_found = m_marker.size() == 1 ? findChar(m_text, m_marker.front(), position)
                                           : findMarker(m_text, m_marker, position);
        }
        return m_found;
    }

private:
    QStringView m_text;
    QStringView m_marker;
    bool m_searched = false;
    qsizetype m_found = -1;
};

// A folder given with its trailing separator, without it; the root stays itself.
QString withoutTrailingSeparator(const QString &folder)
{
    return folder == u"/" ? folder : folder.chopped(1);
}

} // namespace

TCommentPosition::TCommentPosition(QStringView Text)
{
    // Each opening marker is searched for again only once a comment has passed over the one
    // found before, so a long run of one kind does not search the rest of the text for the
    // other kind after every comment.
    ForwardSearch blocks(Text, u"/*");
    ForwardSearch lines(Text, u"//");
    const qsizetype length = Text.size();
    qsizetype from = 0; // 0-based; spans are 1-based
    for (;;) {
        const qsizetype block = blocks.from(from);
        const qsizetype line = lines.from(from);
        if (block < 0 && line < 0)
            break;
        RPosition span;
        if (block >= 0 && (line < 0 || block < line)) {
            span.StartPos = block + 1;
            const qsizetype closing = findMarker(Text, u"*/", block + 2);
            span.EndPos = closing >= 0 ? closing + 2 : length;
        } else {
            span.StartPos = line + 1;
            const qsizetype closing = findChar(Text, lineCommentEnd.front(), line + 1);
            span.EndPos = closing >= 0 ? closing + 1 : length;
        }
        FPositions.push_back(span);
        from = span.EndPos;
    }
}

qsizetype scanWork()
{
    return scannedCharacters;
}

void resetScanWork()
{
    scannedCharacters = 0;
}

bool TCommentPosition::IsInComment(qsizetype Position) const
{
    if (Position <= 0)
        return false;
    // Spans are sorted and disjoint: only the last one starting at or before the position can
    // hold it.
    auto after = std::upper_bound(FPositions.begin(), FPositions.end(), Position,
                                  [](qsizetype p, const RPosition &s) { return p < s.StartPos; });
    if (after == FPositions.begin())
        return false;
    return Position <= std::prev(after)->EndPos;
}

void DeleteSpans(QString &Text, QStringView OpenMarker, QStringView CloseMarker)
{
    if (Text.isEmpty() || OpenMarker.isEmpty() || CloseMarker.isEmpty())
        return;
    // One pass that copies what survives. The text as it would stand after each removal is
    // `kept` followed by Text from `from` on; a removal can join the end of `kept` and the
    // rest into a new opening marker, which must then be removed as well.
    const QStringView text(Text);
    QString kept;
    qsizetype from = 0;
    for (;;) {
        qsizetype joined = 0; // characters of an opening marker at the end of `kept`
        for (qsizetype k = std::min(OpenMarker.size() - 1, kept.size()); k > 0 && !joined; --k)
            if (QStringView(kept).endsWith(OpenMarker.left(k)) &&
                text.sliced(from).startsWith(OpenMarker.sliced(k)))
                joined = k;

        qsizetype searchFrom;
        if (joined) {
            kept.chop(joined);
            searchFrom = from + OpenMarker.size() - joined;
        } else {
            const qsizetype start = findMarker(text, OpenMarker, from);
            if (start < 0)
                break;
            kept += text.sliced(from, start - from);
            from = start;
            searchFrom = start + OpenMarker.size();
        }
        const qsizetype close = findMarker(text, CloseMarker, searchFrom);
        if (close < 0) {
            from = text.size();
            break;
        }
        from = close + CloseMarker.size();
    }
    if (kept.isEmpty() && from == 0)
        return; // nothing removed
    kept += text.sliced(from);
    Text = std::move(kept);
}

void removeComments(QString &text)
{
    DeleteSpans(text, u"/*", u"*/");
    DeleteSpans(text, u"//", lineCommentEnd);
}

bool SetKeyValue(QString &Text, const QString &Key, const QString &Value)
{
    if (Text.isEmpty() || Key.isEmpty())
        return false;
    // Lower one code unit at a time so positions in the copy and in the text stay the same.
    QString lowered = Text;
    for (QChar &c : lowered)
        c = c.toLower();
    QString quotedKey = u'"' + Key + u'"';
    for (QChar &c : quotedKey)
        c = c.toLower();

    const TCommentPosition comments(lowered);
    qsizetype p = lowered.indexOf(quotedKey);
    while (p >= 0) {
        if (!comments.IsInComment(p + 1)) {
            const qsizetype q = lowered.indexOf(u'"', p + quotedKey.size());
            if (q >= 0 && !comments.IsInComment(q + 1)) {
                const qsizetype e = lowered.indexOf(u'"', q + 1);
                if (e >= 0) {
                    Text.replace(q + 1, e - q - 1, Value);
                    return true;
                }
            }
        }
        p = lowered.indexOf(quotedKey, p + quotedKey.size());
    }
    return false;
}

QStringList GetFileReferences(const QString &Text)
{
    QStringList references;
    if (Text.isEmpty())
        return references;
    QString copy = Text;
    removeComments(copy);
    const QStringView text(copy);

    // Every search below either resumes where the last one of its kind stopped, or stays
    // inside a body that no later marker shares, so the scan is linear in the text's length.
    ForwardSearch substitutions(text, u"${");
    ForwardSearch referenceObjects(text, u"$ref");
    ForwardSearch closingBraces(text, u"}");
    ForwardSearch fileKeys(text, u"\"file\"");
    ForwardSearch pathKeys(text, u"\"path\"");
    // Reference objects that share one "file" key share its value.
    qsizetype nameKey = -1;
    QStringView nameOfKey;

    // `start` is where the not yet scanned rest of the text begins; 0-based.
    qsizetype start = 0;
    for (;;) {
        const qsizetype a = substitutions.from(start);
        const qsizetype b = referenceObjects.from(start);
        if (a < 0 && b < 0)
            break;
        QStringView name;
        if (a >= 0 && (b < 0 || a < b)) {
            const qsizetype quote = findChar(text, u'"', a + 2);
            if (quote < 0)
                break; // no quote anywhere further: no reference can follow
            start = quote + 1;
            const qsizetype close = closingBraces.from(start);
            // A body without "{" holds no later marker, so these searches never repeat.
            if (close >= 0 && findChar(text, u'{', start, close) < 0) {
                const qsizetype nameEnd = findChar(text, u'"', start, close);
                const QStringView candidate =
                    nameEnd < 0 ? QStringView() : text.sliced(start, nameEnd - start);
                if (findChar(text, u':', start, close) >= 0 || isOnePartFileName(candidate))
                    name = candidate;
            }
        } else {
            const qsizetype brace = findChar(text, u'{', b + 4);
            if (brace < 0)
                break;
            start = brace + 1;
            const qsizetype close = closingBraces.from(start);
            const qsizetype file = close < 0 ? -1 : fileKeys.from(start);
            const qsizetype path = close < 0 ? -1 : pathKeys.from(start);
            // Both keys wholly inside the body, "path" after "file".
            if (file >= 0 && path > file && path + 6 <= close) {
                if (file != nameKey) {
                    nameKey = file;
                    nameOfKey = QStringView();
                    const qsizetype open = findChar(text, u'"', file + 6, close);
                    const qsizetype end = open < 0 ? -1 : findChar(text, u'"', open + 1, close);
                    if (end >= 0)
                        nameOfKey = text.sliced(open + 1, end - open - 1);
                }
                name = nameOfKey;
            }
        }
        if (!name.isEmpty()) {
            QString reference = name.toString();
            reference.replace(u'\\', u'/');
            references.append(reference);
        }
    }
    return references;
}

QString ResolveReference(const QString &BootFolder, const QString &ReferringFolder,
                         const QString &Reference)
{
    if (BootFolder.isEmpty() || ReferringFolder.isEmpty() || Reference.isEmpty())
        return QString();
    QStringView rest = Reference;
    QString base;
    if (rest.startsWith(u"./")) {
        rest = rest.mid(2);
        base = withoutTrailingSeparator(BootFolder);
    } else {
        base = withoutTrailingSeparator(ReferringFolder);
    }
    while (rest.startsWith(u"../")) {
        base = parentFolder(base);
        rest = rest.mid(3);
    }
    if (base.isEmpty())
        return QString();
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + rest.toString();
}
