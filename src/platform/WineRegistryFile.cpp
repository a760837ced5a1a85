/*
 * Reads Wine's text registry files in two stages: parse() turns the bytes into UTF-8, checks the
 * header and records only where each section's value lines lie, and value() later reads just those
 * lines of one key. Key paths are normalised by pathParts and lower-casing into the m_keys hash,
 * and ensureKey() fills in subkey lists so that every parent of a section exists. A value line is
 * read by joining continued lines in forEachLogicalLine, splitting off the name in splitValueLine
 * and decoding the data in parseValueData, which uses parseEscaped, parseHexBytes and utf16Text.
 */
#include "platform/WineRegistryFile.h"

#include <QStringView>

namespace {

// After any blank lines, a file must start with a line beginning with this, or parse() returns a
// file with no keys.
const QLatin1StringView wineHeader("WINE REGISTRY Version ");

// Splits on backslashes and drops empty parts, so doubled, leading and trailing separators vanish:
// "\\Software\\\\Wine\\" gives Software and Wine.
QStringList pathParts(QStringView path)
{
    QStringList parts;
    for (QStringView part : path.tokenize(u'\\', Qt::SkipEmptyParts))
        parts.append(part.toString());
    return parts;
}

// The hash key for a path: "\\Software\\\\Wine\\" becomes "software\\wine", so lookups ignore case
// and stray separators.
QString lookupPath(const QString &path)
{
    return pathParts(path).join(u'\\').toLower();
}

// The value of a hex digit of either case, or -1 for any other character; callers use -1 to stop
// reading or to reject the input.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// Reads an escaped text up to the unescaped character `end`; `pos` starts after the opening
// character and ends after `end`. Nothing when the line ends first.
std::optional<QString> parseEscaped(QStringView line, qsizetype &pos, QChar end)
{
    QString text;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == end)
            return text;
        if (c != u'\\') {
            text.append(c);
            continue;
        }
        // A backslash as the line's last character leaves the escape unfinished, so the whole text
        // is rejected.
        if (pos >= line.size())
            return std::nullopt;
        const QChar e = line[pos++];
        switch (e.unicode()) {
        case 'a':
            text.append(QChar(7));
            break;
        case 'b':
            text.append(QChar(8));
            break;
        case 'e':
            text.append(QChar(27));
            break;
        case 'f':
            text.append(QChar(12));
            break;
        case 'n':
            text.append(QChar(10));
            break;
        case 'r':
            text.append(QChar(13));
            break;
        case 't':
            text.append(QChar(9));
            break;
        case 'v':
            text.append(QChar(11));
            break;
        case 'x': {
            // Up to four hex digits: one UTF-16 code unit.
            char16_t unit = 0;
            int digits = 0;
            while (digits < 4 && pos < line.size() && hexDigit(line[pos]) >= 0) {
                unit = char16_t(unit * 16 + hexDigit(line[pos++]));
                ++digits;
            }
            // A "\x" with no digit after it keeps the letter x; "\x41" gives the single unit 0x41,
            // and a fifth hex digit stays as plain text.
            text.append(digits ? QChar(unit) : QChar(u'x'));
            break;
        }
        default:
            // One to three octal digits: for "\101" the unit goes 1, then 1*8+0 = 8, then 8*8+1 =
            // 65.
            if (e >= u'0' && e <= u'7') {
                char16_t unit = char16_t(e.unicode() - '0');
                for (int digits = 1;
                     digits < 3 && pos < line.size() && line[pos] >= u'0' && line[pos] <= u'7';
                     ++digits)
                    unit = char16_t(unit * 8 + (line[pos++].unicode() - '0'));
                text.append(QChar(unit));
            } else {
                text.append(e); // \\ and \" and anything else stand for themselves
            }
        }
    }
    // The line ended before the closing character, so the text is rejected rather than cut short.
    return std::nullopt;
}

// Comma-separated bytes of one or two hex digits each, with spaces allowed: "41, 0,ff" gives 0x41
// 0x00 0xff. Empty items, such as the one a trailing comma leaves, are skipped; a longer item or a
// non-hex character rejects the whole list.
std::optional<QByteArray> parseHexBytes(QStringView data)
{
    QByteArray bytes;
    for (QStringView item : data.tokenize(u',')) {
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        if (item.size() > 2)
            return std::nullopt;
        int byte = 0;
        for (QChar c : item) {
            const int digit = hexDigit(c);
            if (digit < 0)
                return std::nullopt;
            byte = byte * 16 + digit;
        }
        bytes.append(char(byte));
    }
    return bytes;
}

// Reads the bytes as little-endian UTF-16 pairs: 41 00 42 00 gives "AB". An odd last byte is
// dropped.
QString utf16Text(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    return text;
}

// Each item of a multi-string ends with a NUL, and the list ends with one more. Trailing empty
// items are dropped before joining, so "a\0b\0\0" gives "a\nb", while an empty item in the middle
// stays.
QString joinMultiString(const QString &raw)
{
    QStringList items = raw.split(QChar(0));
    while (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items.join(u'\n');
}

// The n of str(n) or hex(n), numbered as the Windows registry numbers its types: 1, 2 and 7 are
// the string types, and any other number, 4 included, is read as Binary, so it yields no text and
// no dword.
WineRegistryFile::ValueType typeOfNumber(int number)
{
    switch (number) {
    case 1:
        return WineRegistryFile::ValueType::String;
    case 2:
        return WineRegistryFile::ValueType::ExpandString;
    case 7:
        return WineRegistryFile::ValueType::MultiString;
    default:
        return WineRegistryFile::ValueType::Binary;
    }
}

// The data after "name=". Nothing when it is malformed.
std::optional<WineRegistryFile::Value> parseValueData(QStringView data)
{
    using ValueType = WineRegistryFile::ValueType;
    WineRegistryFile::Value value;
    // A plain quoted value has no type in front of it and stays type 1, a String.
    int typeNumber = 1;
    if (data.startsWith(u"str(") || data.startsWith(u"hex(")) {
        // The type number lies between "(" and "):" and is read as hex: "hex(2):" gives 2 and
        // "hex(b):" gives 11. With no "):", or nothing between the parentheses as in "str():", ok
        // stays false and the value is rejected.
        const qsizetype close = data.indexOf(u"):");
        bool ok = false;
        if (close > 4)
            typeNumber = data.mid(4, close - 4).toInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        const bool isHex = data.startsWith(u"hex");
        data = data.mid(close + 2);
        value.type = typeOfNumber(typeNumber);
        if (isHex) {
            const std::optional<QByteArray> bytes = parseHexBytes(data);
            if (!bytes)
                return std::nullopt;
            // String types written as hex are UTF-16 bytes. A single string ends at its first NUL,
            // so "41,00,00,00" gives "A".
            if (value.type != ValueType::Binary) {
                const QString text = utf16Text(*bytes);
                value.text = value.type == ValueType::MultiString ? joinMultiString(text)
                                                                  : text.section(QChar(0), 0, 0);
            }
            return value;
        }
        // str(n): must be followed by quoted text, which the next branch reads with the type
        // already set.
        if (!data.startsWith(u'"'))
            return std::nullopt;
    }
    if (data.startsWith(u'"')) {
        qsizetype pos = 1;
        std::optional<QString> text = parseEscaped(data, pos, u'"');
        if (!text)
            return std::nullopt;
        value.text = value.type == ValueType::MultiString ? joinMultiString(*text) : *text;
        return value;
    }
    if (data.startsWith(u"dword:")) {
        bool ok = false;
        const QStringView digits = data.mid(6).trimmed();
        // At most eight hex digits fit in 32 bits: "dword:0000002a" gives 42, and a longer number
        // rejects the value.
        value.dword = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        value.type = ValueType::DWord;
        return value;
    }
    if (data.startsWith(u"hex:")) {
        const std::optional<QByteArray> bytes = parseHexBytes(data.mid(4));
        if (!bytes)
            return std::nullopt;
        value.type = ValueType::Binary;
        return value;
    }
    return std::nullopt;
}

// Calls `handle` with each logical line of a part of the text: a line ending in "\" continues
// on the next one, as Wine writes long hex data. Lines come trimmed, decoded from UTF-8.
template <typename Handler> void forEachLogicalLine(QByteArrayView text, Handler handle)
{
    QString pending;
    bool continuing = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        const QString line = QString::fromUtf8(text.sliced(pos, end - pos)).trimmed();
        pos = end + 1;
        // Appending in place keeps a long run of continued lines linear; building a new text
        // from the joined part for every line copied the whole value each time.
        if (continuing)
            pending.append(line);
        else
            pending = line;
        // A line whose trimmed end is a backslash continues: the backslash is chopped and the next
        // trimmed line is appended, so "41,00,\" followed by "42,00" becomes "41,00,42,00".
        continuing = pending.endsWith(u'\\');
        if (continuing) {
            pending.chop(1);
            continue;
        }
        handle(pending);
    }
    // Text that ends on a continued line still yields what was gathered.
    if (continuing)
        handle(pending);
}

// A value line's name and the rest after it; nothing when the line is not a value line.
std::optional<std::pair<QString, QStringView>> splitValueLine(QStringView line)
{
    QString name;
    // pos starts past the first character: past the opening quote, for parseEscaped, or past "@",
    // the default value, whose name stays empty.
    qsizetype pos = 1;
    if (line.startsWith(u'"')) {
        std::optional<QString> quoted = parseEscaped(line, pos, u'"');
        if (!quoted)
            return std::nullopt;
        name = std::move(*quoted);
    } else if (!line.startsWith(u'@')) {
        return std::nullopt;
    }
    // Spaces around "=" are allowed: @ = "x" gives an empty name and the quoted "x".
    const QStringView rest = line.mid(pos).trimmed();
    if (!rest.startsWith(u'='))
        return std::nullopt;
    return std::pair<QString, QStringView>(std::move(name), rest.mid(1).trimmed());
}

} // namespace

WineRegistryFile WineRegistryFile::parse(QByteArrayView bytes)
{
    WineRegistryFile file;
    // A UTF-16 little-endian byte-order mark means the whole file is UTF-16, which is converted to
    // UTF-8; a UTF-8 byte-order mark is dropped. m_text is kept because the key bodies are offsets
    // into it.
    if (bytes.startsWith("\xFF\xFE"))
        file.m_text = utf16Text(bytes.sliced(2).toByteArray()).toUtf8();
    else
        file.m_text = (bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes).toByteArray();

    const QByteArrayView text = file.m_text;
    qsizetype pos = 0;
    bool headerSeen = false;
    std::optional<QString> current; // lookup path of the key being read
    qsizetype bodyStart = 0;
    // A key written in several sections gets one body per section; an empty body is not recorded.
    const auto closeBody = [&](qsizetype end) {
        if (current && end > bodyStart)
            file.m_keys[*current].bodies.append({bodyStart, end - bodyStart});
    };
    while (pos < text.size()) {
        const qsizetype lineStart = pos;
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        pos = end + 1;
        const QByteArrayView line = text.sliced(lineStart, end - lineStart).trimmed();
        // Leading blank lines are skipped; the first other line must be Wine's header.
        if (!headerSeen) {
            if (line.isEmpty())
                continue;
            if (!line.startsWith(wineHeader))
                return WineRegistryFile();
            headerSeen = true;
            continue;
        }
        // Only sections are read now; value lines wait until they are asked for.
        if (!line.startsWith('['))
            continue;
        // A section line ends the previous key's body just before the section line itself.
        closeBody(lineStart);
        const QString decoded = QString::fromUtf8(line);
        qsizetype namePos = 1;
        const std::optional<QString> name = parseEscaped(decoded, namePos, u']');
        // A section name without its closing "]" leaves no current key, so the lines up to the
        // next section belong to no key.
        current = name ? std::optional<QString>(file.ensureKey(*name)) : std::nullopt;
        // The body starts on the next line. On a last line with no newline, pos is one past the
        // end, hence the clamp.
        bodyStart = qMin(pos, text.size());
    }
    closeBody(text.size());
    return file;
}

// Example: with only "software" present, "Software\\Wine\\Drives" walks up past "software\\wine",
// which is absent, to "software", which exists. It then creates "software\\wine" and
// "software\\wine\\drives", appending Wine and Drives to their parents' subkey lists. Each subkey
// name keeps the case of its first spelling.
QString WineRegistryFile::ensureKey(const QString &path)
{
    const QStringList parts = pathParts(path);
    const QString lookup = parts.join(u'\\').toLower();
    if (m_keys.contains(lookup))
        return lookup;
    // An empty path is the file's root key.
    if (parts.isEmpty()) {
        m_keys.insert(lookup, Key());
        return lookup;
    }
    // Wine writes keys sorted, so the parent is usually there already: walk up to the first
    // key that exists, then create the missing ones downwards.
    qsizetype existing = parts.size() - 1;
    QString parentLookup = lookup;
    while (existing > 0) {
        parentLookup.truncate(parentLookup.lastIndexOf(u'\\'));
        if (m_keys.contains(parentLookup))
            break;
        --existing;
    }
    // When no ancestor exists, the root key, under the empty lookup path, becomes the parent of
    // the first part.
    if (existing == 0)
        parentLookup.clear();
    if (!m_keys.contains(parentLookup))
        m_keys.insert(parentLookup, Key());
    for (qsizetype i = existing; i < parts.size(); ++i) {
        const QString child =
            parentLookup.isEmpty() ? parts[i].toLower() : parentLookup + u'\\' + parts[i].toLower();
        m_keys.insert(child, Key());
        m_keys[parentLookup].subkeys.append(parts[i]);
        parentLookup = child;
    }
    return lookup;
}

bool WineRegistryFile::hasKey(const QString &key) const
{
    return m_keys.contains(lookupPath(key));
}

std::optional<WineRegistryFile::Value> WineRegistryFile::value(const QString &key,
                                                               const QString &name) const
{
    const auto found = m_keys.constFind(lookupPath(key));
    if (found == m_keys.cend())
        return std::nullopt;
    std::optional<Value> result;
    // Every body of the key is read, and a later valid line with the same name replaces an earlier
    // one, so the last definition wins. Names are compared without regard to case, and lines with
    // malformed data are ignored.
    for (const auto &[offset, size] : found->bodies) {
        forEachLogicalLine(QByteArrayView(m_text).sliced(offset, size), [&](const QString &line) {
            const auto valueLine = splitValueLine(line);
            if (!valueLine || valueLine->first.compare(name, Qt::CaseInsensitive) != 0)
                return;
            if (std::optional<Value> parsed = parseValueData(valueLine->second))
                result = std::move(parsed);
        });
    }
    return result;
}
std::optional<QString> WineRegistryFile::stringValue(const QString &key, const QString &name) const
{
    const std::optional<Value> found = value(key, name);
    // A value of any other type counts as absent here, even when its key and name exist.
    if (!found || (found->type != ValueType::String && found->type != ValueType::ExpandString))
        return std::nullopt;
    return found->text;
}

std::optional<QStringList> WineRegistryFile::subkeyNames(const QString &key) const
{
    const auto found = m_keys.constFind(lookupPath(key));
    if (found == m_keys.cend())
        return std::nullopt;
    // Names come in the order first met. A key with no children gives an empty list, while an
    // unknown key gives nothing.
    return found->subkeys;
}
