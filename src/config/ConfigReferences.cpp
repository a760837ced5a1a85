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

// Markers are two to four characters long; finding their first character with the vectorised
// single-character search is several times faster than a general substring search.
qsizetype findMarker(QStringView text, QStringView marker, qsizetype from = 0)
{
    const QChar first = marker.front();
    const QStringView rest = marker.sliced(1);
    for (qsizetype at = text.indexOf(first, from); at >= 0; at = text.indexOf(first, at + 1))
        if (text.sliced(at + 1).startsWith(rest))
            return at;
    return -1;
}

// A folder given with its trailing separator, without it; the root stays itself.
QString withoutTrailingSeparator(const QString &folder)
{
    return folder == u"/" ? folder : folder.chopped(1);
}

} // namespace

// A one-part substitution names a file only when it reads like exactly one file name with a
// configuration extension; anything else is a path inside the same file.
bool isOnePartFileName(QStringView name)
{
    const QStringView extension = fileExtension(name);
    return !extension.isEmpty() && extension.size() > 1 &&
           name.indexOf(u'.') == name.size() - extension.size() && isReferenceExtension(extension);
}

TCommentPosition::TCommentPosition(QStringView Text)
{
    if (Text.isEmpty())
        return;
    const qsizetype length = Text.size();
    // Positions here are 1-based; 0 means "absent".
    qsizetype a = findMarker(Text, u"/*") + 1;
    qsizetype b = findMarker(Text, u"//") + 1;
    while (a > 0 || b > 0) {
        RPosition span;
        qsizetype closing;
        qsizetype closingLength;
        if (a > 0 && (b == 0 || a < b)) {
            span.StartPos = a;
            closing = findMarker(Text, u"*/", a + 1);
            closingLength = 2;
        } else {
            span.StartPos = b;
            closing = Text.indexOf(lineCommentEnd, b + 1);
            closingLength = lineCommentEnd.size();
        }
        span.EndPos = closing >= 0 ? closing + closingLength : length;
        FPositions.push_back(span);
        if (a > 0)
            a = findMarker(Text, u"/*", span.EndPos) + 1;
        if (b > 0)
            b = findMarker(Text, u"//", span.EndPos) + 1;
    }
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
    QString text = Text;
    removeComments(text);

    // `start` is where the not yet scanned rest of the text begins; 0-based, -1 when absent.
    qsizetype start = 0;
    qsizetype a = findMarker(text, u"${", start);
    qsizetype b = findMarker(text, u"$ref", start);
    while (a >= 0 || b >= 0) {
        QStringView name;
        if (a >= 0 && (b < 0 || a < b)) {
            const qsizetype quote = text.indexOf(u'"', a + 2);
            if (quote < 0)
                break; // no quote anywhere further: no reference can follow
            start = quote + 1;
            const qsizetype close = text.indexOf(u'}', start);
            const QStringView body =
                close < 0 ? QStringView() : QStringView(text).mid(start, close - start);
            if (!body.contains(u'{')) {
                const qsizetype nameEnd = body.indexOf(u'"');
                const QStringView candidate = nameEnd < 0 ? QStringView() : body.left(nameEnd);
                if (body.contains(u':') || isOnePartFileName(candidate))
                    name = candidate;
            }
        } else {
            const qsizetype brace = text.indexOf(u'{', b + 4);
            if (brace < 0)
                break;
            start = brace + 1;
            const qsizetype close = text.indexOf(u'}', start);
            const QStringView body =
                close < 0 ? QStringView() : QStringView(text).mid(start, close - start);
            const qsizetype file = body.indexOf(u"\"file\"");
            const qsizetype path = body.indexOf(u"\"path\"");
            if (file >= 0 && path > file) {
                const qsizetype open = body.indexOf(u'"', file + 6);
                const qsizetype end = open < 0 ? -1 : body.indexOf(u'"', open + 1);
                if (end >= 0)
                    name = body.mid(open + 1, end - open - 1);
            }
        }
        if (!name.isEmpty()) {
            QString reference = name.toString();
            reference.replace(u'\\', u'/');
            references.append(reference);
        }
        // A marker found earlier that still lies ahead is still the first one ahead.
        if (a >= 0 && a < start)
            a = findMarker(text, u"${", start);
        if (b >= 0 && b < start)
            b = findMarker(text, u"$ref", start);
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
