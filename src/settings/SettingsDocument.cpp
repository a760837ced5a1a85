/*
 * Reads typed values out of a flat map keyed by dotted paths, and writes such a map as nested JSON
 * text. valueOf answers a path only when its stored variant holds the requested type, so a value
 * of the wrong type reads as missing. Serialisation splits each path on dots into a tree of Nodes,
 * whose std::map keeps members in key order. writeObject then prints that tree with CRLF line ends
 * and one space of indent per level, and the result is prefixed by a UTF-8 byte-order mark.
 */
#include "settings/SettingsDocument.h"

#include <QStringList>

#include <map>

namespace {

template <typename T>
std::optional<T> valueOf(const QMap<QString, TSettingValue> &values, const QString &path)
{
    const auto found = values.constFind(path);
    if (found == values.cend())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&*found))
        return *value;
    return std::nullopt;
}

// The nested form of a flat document, so that objects can be written member by member.
struct Node
{
    std::optional<TSettingValue> value;
    std::map<QString, Node> members;
};

QString scalarText(const TSettingValue &value)
{
    if (const bool *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const qint64 *number = std::get_if<qint64>(&value))
        return QString::number(*number);
    return quoteSettingsString(std::get<QString>(value));
}

void writeObject(const Node &node, int level, QString &out)
{
    if (node.members.empty()) {
        out += QStringLiteral("{}");
        return;
    }
    out += QStringLiteral("{\r\n");
    // Members sit one space deeper than their braces: at level 0 the keys get one space and the
    // closing brace none.
    const QString indent(level + 1, u' ');
    bool first = true;
    for (const auto &[key, member] : node.members) {
        if (!first)
            out += QStringLiteral(",\r\n");
        first = false;
        out += indent + quoteSettingsString(key) + QStringLiteral(": ");
        if (member.value && member.members.empty())
            out += scalarText(*member.value);
        else
            writeObject(member, level + 1, out);
    }
    out += QStringLiteral("\r\n") + QString(level, u' ') + u'}';
}

} // namespace

std::optional<bool> TSettingsDocument::boolean(const QString &path) const
{
    return valueOf<bool>(m_values, path);
}

std::optional<qint64> TSettingsDocument::integer(const QString &path) const
{
    return valueOf<qint64>(m_values, path);
}

std::optional<QString> TSettingsDocument::text(const QString &path) const
{
    return valueOf<QString>(m_values, path);
}

QString quoteSettingsString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        // The slash is escaped as well, which JSON allows but does not require.
        case u'/':
            out += QStringLiteral("\\/");
            break;
        case u'\b':
            out += QStringLiteral("\\b");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\f':
            out += QStringLiteral("\\f");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            if (unit < 32 || unit >= 128)
                out += QStringLiteral("\\u%1").arg(unit, 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QByteArray serializeSettingsDocument(const TSettingsDocument &document)
{
    Node root;
    for (auto it = document.values().cbegin(); it != document.values().cend(); ++it) {
        Node *node = &root;
        // Each dotted part becomes one nesting level, so "a.b" and "a.c" share the node for "a".
        for (const QString &part : it.key().split(u'.'))
            node = &node->members[part];
        // A path that is also the prefix of another cannot be both a value and an object in
        // the file; the object is written.
        node->value = it.value();
    }
    QString text;
    writeObject(root, 0, text);
    // The mark at the front is what decodeSettingsFile looks for when the file is read back.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
