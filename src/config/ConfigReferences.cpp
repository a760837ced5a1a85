#include "config/ConfigReferences.h"

#include "base/FileKind.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

bool isReferenceExtension(QStringView extension)
{
    return extension.compare(u".xc", Qt::CaseInsensitive) == 0 ||
           extension.compare(u".json", Qt::CaseInsensitive) == 0 ||
           extension.compare(u".ptc", Qt::CaseInsensitive) == 0;
}

// The folder above one given without its trailing separator; the root stays itself, and a
// name without any separator has none.
QStringView parentFolder(QStringView folder)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return folder.first(1);
#ifdef Q_OS_WIN
    if (slash == 2 && folder.at(1) == u':')
        return folder.first(3);
#endif
    return folder.first(slash);
}

thread_local qsizetype scannedCharacters = 0;

// The scans read a text as UTF-16 or as its UTF-8 bytes. Every marker is ASCII, so both find
// the same markers and cut the same pieces out of the text.
template <typename View> using UnitOf = std::remove_cvref_t<decltype(std::declval<View>().front())>;

template <typename View> UnitOf<View> unit(char16_t c)
{
    return UnitOf<View>(c);
}

// One ASCII marker in both forms.
struct Marker
{
    QStringView wide;
    QByteArrayView narrow;

    template <typename View> [[nodiscard]] View as() const
    {
        if constexpr (std::is_same_v<View, QStringView>)
            return wide;
        else
            return narrow;
    }
};

constexpr Marker blockOpen{u"/*", "/*"};
constexpr Marker blockClose{u"*/", "*/"};
constexpr Marker lineOpen{u"//", "//"};
// Line comments end at the line feed: in a CR LF text that is the last character of "\r\n",
// so spans agree with Windows line ends, and files saved with bare LF work as well.
constexpr Marker lineClose{u"\n", "\n"};
constexpr Marker substitution{u"${", "${"};
constexpr Marker referenceObject{u"$ref", "$ref"};
constexpr Marker closingBrace{u"}", "}"};
constexpr Marker fileKey{u"\"file\"", "\"file\""};
constexpr Marker pathKey{u"\"path\"", "\"path\""};

QString toText(QStringView piece)
{
    return piece.toString();
}

QString toText(QByteArrayView piece)
{
    return QString::fromUtf8(piece);
}

// The first `c` in text from `from` on, by the vectorised single-unit searches (Qt's own for
// UTF-16; memchr for bytes, which Qt's byte view would run through its general substring search).
qsizetype indexOfUnit(QStringView text, QChar c, qsizetype from)
{
    return text.indexOf(c, from);
}

qsizetype indexOfUnit(QByteArrayView text, char c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    const void *found = std::memchr(text.data() + from, c, size_t(text.size() - from));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

// Markers are two to four characters long; finding their first character with the vectorised
// single-character search is several times faster than a general substring search.
template <typename View> qsizetype findMarker(View text, View marker, qsizetype from = 0)
{
    const auto first = marker.front();
    const View rest = marker.sliced(1);
    for (qsizetype at = indexOfUnit(text, first, from); at >= 0;
         at = indexOfUnit(text, first, at + 1)) {
        if (text.size() - (at + 1) >= rest.size() &&
            std::equal(rest.begin(), rest.end(), text.begin() + at + 1)) {
            scannedCharacters += at + 1 - from;
            return at;
        }
    }
    scannedCharacters += std::max<qsizetype>(text.size() - from, 0);
    return -1;
}

// The first `c` in text[from, to); -1 when there is none.
template <typename View> qsizetype findChar(View text, UnitOf<View> c, qsizetype from, qsizetype to)
{
    if (from >= to)
        return -1;
    const qsizetype found = indexOfUnit(text.first(to), c, from);
    scannedCharacters += found < 0 ? to - from : found - from + 1;
    return found;
}

template <typename View> qsizetype findChar(View text, UnitOf<View> c, qsizetype from)
{
    return findChar(text, c, from, text.size());
}

// The next occurrence of a marker at or after a position that only grows, found by searches
// that resume where the last one stopped: over a whole scan it looks at each character once.
template <typename View> class ForwardSearch
{
public:
    ForwardSearch(View text, View marker) : m_text(text), m_marker(marker) {}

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
    View m_text;
    View m_marker;
    bool m_searched = false;
    qsizetype m_found = -1;
};

template <typename View, typename Owner>
void deleteSpans(Owner &Text, View OpenMarker, View CloseMarker)
{
    if (Text.isEmpty() || OpenMarker.isEmpty() || CloseMarker.isEmpty())
        return;
    // One pass that copies what survives. The text as it would stand after each removal is
    // `kept` followed by Text from `from` on; a removal can join the end of `kept` and the
    // rest into a new opening marker, which must then be removed as well.
    const View text(Text);
    // What survives is never longer than the text: written into one buffer of its length,
    // made at the first removal.
    Owner kept;
    qsizetype keptSize = 0;
    const auto keep = [&](View piece) {
        if (kept.isNull())
            kept = Owner(text.size(), Qt::Uninitialized);
        std::copy(piece.begin(), piece.end(), kept.data() + keptSize);
        keptSize += piece.size();
    };
    qsizetype from = 0;
    for (;;) {
        qsizetype joined = 0; // characters of an opening marker at the end of `kept`
        const View keptText = View(kept).first(keptSize);
        for (qsizetype k = std::min(OpenMarker.size() - 1, keptSize); k > 0 && !joined; --k)
            if (keptText.endsWith(OpenMarker.first(k)) &&
                text.sliced(from).startsWith(OpenMarker.sliced(k)))
                joined = k;

        qsizetype searchFrom;
        if (joined) {
            keptSize -= joined;
            searchFrom = from + OpenMarker.size() - joined;
        } else {
            const qsizetype start = findMarker(text, OpenMarker, from);
            if (start < 0)
                break;
            keep(text.sliced(from, start - from));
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
    if (keptSize == 0 && from == 0)
        return; // nothing removed
    keep(text.sliced(from));
    kept.truncate(keptSize);
    Text = std::move(kept);
}

template <typename View, typename Owner> void removeCommentsOf(Owner &text)
{
    deleteSpans(text, blockOpen.as<View>(), blockClose.as<View>());
    deleteSpans(text, lineOpen.as<View>(), lineClose.as<View>());
}

template <typename View, typename Owner> QStringList fileReferences(Owner copy)
{
    QStringList references;
    // Both kinds of reference start with "$", and removing comments only takes characters
    // away: a text without one has none, and its comments need not be looked for.
    if (copy.isEmpty() || findChar(View(copy), unit<View>(u'$'), 0) < 0)
        return references;
    removeCommentsOf<View>(copy);
    const View text(copy);

    // Every search below either resumes where the last one of its kind stopped, or stays
    // inside a body that no later marker shares, so the scan is linear in the text's length.
    ForwardSearch<View> substitutions(text, substitution.as<View>());
    ForwardSearch<View> referenceObjects(text, referenceObject.as<View>());
    ForwardSearch<View> closingBraces(text, closingBrace.as<View>());
    ForwardSearch<View> fileKeys(text, fileKey.as<View>());
    ForwardSearch<View> pathKeys(text, pathKey.as<View>());
    const auto quote = unit<View>(u'"');
    const auto openingBrace = unit<View>(u'{');
    // Reference objects that share one "file" key share its value.
    qsizetype nameKey = -1;
    View nameOfKey;

    // `start` is where the not yet scanned rest of the text begins; 0-based.
    qsizetype start = 0;
    for (;;) {
        const qsizetype a = substitutions.from(start);
        const qsizetype b = referenceObjects.from(start);
        if (a < 0 && b < 0)
            break;
        QString name;
        if (a >= 0 && (b < 0 || a < b)) {
            const qsizetype open = findChar(text, quote, a + 2);
            if (open < 0)
                break; // no quote anywhere further: no reference can follow
            start = open + 1;
            const qsizetype close = closingBraces.from(start);
            // A body without "{" holds no later marker, so these searches never repeat.
            if (close >= 0 && findChar(text, openingBrace, start, close) < 0) {
                const qsizetype nameEnd = findChar(text, quote, start, close);
                const QString candidate =
                    nameEnd < 0 ? QString() : toText(text.sliced(start, nameEnd - start));
                if (findChar(text, unit<View>(u':'), start, close) >= 0 ||
                    isOnePartFileName(candidate))
                    name = candidate;
            }
        } else {
            const qsizetype brace = findChar(text, openingBrace, b + 4);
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
                    nameOfKey = View();
                    const qsizetype open = findChar(text, quote, file + 6, close);
                    const qsizetype end = open < 0 ? -1 : findChar(text, quote, open + 1, close);
                    if (end >= 0)
                        nameOfKey = text.sliced(open + 1, end - open - 1);
                }
                name = toText(nameOfKey);
            }
        }
        if (!name.isEmpty()) {
            name.replace(u'\\', u'/');
            references.append(name);
        }
    }
    return references;
}

// A folder given with its trailing separator, without it; the root stays itself.
QStringView withoutTrailingSeparator(QStringView folder)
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
    // Each opening marker is searched for again only once a comment has passed over the one
    // found before, so a long run of one kind does not search the rest of the text for the
    // other kind after every comment.
    ForwardSearch<QStringView> blocks(Text, u"/*");
    ForwardSearch<QStringView> lines(Text, u"//");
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
            const qsizetype closing = findMarker(Text, QStringView(u"*/"), block + 2);
            span.EndPos = closing >= 0 ? closing + 2 : length;
        } else {
            span.StartPos = line + 1;
            const qsizetype closing = findChar(Text, QChar(u'\n'), line + 1);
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
    deleteSpans(Text, OpenMarker, CloseMarker);
}

void removeComments(QString &text)
{
    removeCommentsOf<QStringView>(text);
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
    return fileReferences<QStringView>(Text);
}

QStringList GetFileReferences(QByteArrayView Utf8)
{
    // Removing comments builds a new text instead of changing this one, so the bytes are read
    // where they lie.
    return fileReferences<QByteArrayView>(QByteArray::fromRawData(Utf8.data(), Utf8.size()));
}

QString ResolveReference(const QString &BootFolder, const QString &ReferringFolder,
                         const QString &Reference)
{
    if (BootFolder.isEmpty() || ReferringFolder.isEmpty() || Reference.isEmpty())
        return QString();
    // Views until the end, so that the walk pays one allocation per reference.
    QStringView rest = Reference;
    QStringView base;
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
    const bool separator = !base.endsWith(u'/');
    QString name;
    name.reserve(base.size() + (separator ? 1 : 0) + rest.size());
    name.append(base);
    if (separator)
        name.append(u'/');
    name.append(rest);
    return name;
}
