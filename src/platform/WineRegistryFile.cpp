#include "platform/WineRegistryFile.h"

#include <QStringView>

namespace {

const QLatin1StringView wineHeader("WINE REGISTRY Version ");

QStringList pathParts(QStringView path)
{
    QStringList parts;
    for (QStringView part : path.tokenize(u'\\', Qt::SkipEmptyParts))
        parts.append(part.toString());
    return parts;
}

QString lookupPath(const QString &path)
{
    return pathParts(path).join(u'\\').toLower();
}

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
            text.append(digits ? QChar(unit) : QChar(u'x'));
            break;
        }
        default:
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
    return std::nullopt;
}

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

QString utf16Text(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    return text;
}

QString joinMultiString(const QString &raw)
{
    QStringList items = raw.split(QChar(0));
    while (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items.join(u'\n');
}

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
    int typeNumber = 1;
    if (data.startsWith(u"str(") || data.startsWith(u"hex(")) {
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
            if (value.type != ValueType::Binary) {
                const QString text = utf16Text(*bytes);
                value.text = value.type == ValueType::MultiString ? joinMultiString(text)
                                                                  : text.section(QChar(0), 0, 0);
            }
            return value;
        }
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

// Splits a text into logical lines: a line ending in "\" continues on the next one, as Wine
// writes long hex data.
QStringList logicalLines(const QString &text)
{
    QStringList lines;
    QString pending;
    bool continuing = false;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (continuing)
            pending += line.trimmed();
        else
            pending = line.trimmed().toString();
        continuing = pending.endsWith(u'\\');
        if (continuing) {
            pending.chop(1);
            continue;
        }
        lines.append(pending);
    }
    if (continuing)
        lines.append(pending);
    return lines;
}

} // namespace

WineRegistryFile WineRegistryFile::parse(QByteArrayView bytes)
{
    WineRegistryFile file;
    QString text;
    if (bytes.startsWith("\xFF\xFE"))
        text = utf16Text(bytes.sliced(2).toByteArray());
    else
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);

    const QStringList lines = logicalLines(text);
    if (lines.isEmpty() || !lines.first().startsWith(wineHeader))
        return file;

    Key *current = nullptr;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            qsizetype pos = 1;
            const std::optional<QString> name = parseEscaped(line, pos, u']');
            current = name ? &file.ensureKey(*name) : nullptr;
            continue;
        }
        if (!current)
            continue;
        QString name;
        qsizetype pos = 1;
        if (line.startsWith(u'"')) {
            std::optional<QString> quoted = parseEscaped(line, pos, u'"');
            if (!quoted)
                continue;
            name = *quoted;
        } else if (!line.startsWith(u'@')) {
            continue;
        }
        const QStringView rest = QStringView(line).mid(pos).trimmed();
        if (!rest.startsWith(u'='))
            continue;
        if (std::optional<Value> value = parseValueData(rest.mid(1).trimmed()))
            current->values.insert(name.toLower(), std::move(*value));
    }
    return file;
}

WineRegistryFile::Key &WineRegistryFile::ensureKey(const QString &path)
{
    const QStringList parts = pathParts(path);
    QString parentLookup;
    if (!m_keys.contains(parentLookup))
        m_keys.insert(parentLookup, Key());
    for (const QString &part : parts) {
        const QString lookup =
            parentLookup.isEmpty() ? part.toLower() : parentLookup + u'\\' + part.toLower();
        if (!m_keys.contains(lookup)) {
            m_keys.insert(lookup, Key());
            m_keys[parentLookup].subkeys.append(part);
        }
        parentLookup = lookup;
    }
    return m_keys[parentLookup];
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
    const auto item = found->values.constFind(name.toLower());
    if (item == found->values.cend())
        return std::nullopt;
    return *item;
}

std::optional<QString> WineRegistryFile::stringValue(const QString &key, const QString &name) const
{
    const std::optional<Value> found = value(key, name);
    if (!found || (found->type != ValueType::String && found->type != ValueType::ExpandString))
        return std::nullopt;
    return found->text;
}

std::optional<QStringList> WineRegistryFile::subkeyNames(const QString &key) const
{
    const auto found = m_keys.constFind(lookupPath(key));
    if (found == m_keys.cend())
        return std::nullopt;
    return found->subkeys;
}
