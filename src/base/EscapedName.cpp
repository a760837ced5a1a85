/*
 * Rewrites each control character in a name as a backslash escape, and copies the name only when
 * it holds one.
 */
#include "base/EscapedName.h"

namespace {

bool isControl(char16_t c)
{
    // The C0 controls, DEL and the C1 range, plus the Unicode line and paragraph separators, which
    // also break lines.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

QString escapedName(const QString &name)
{
    // Finds the first control character; a name with none is returned as it is.
    qsizetype first = 0;
    while (first < name.size() && !isControl(name[first].unicode()))
        ++first;
    if (first == name.size())
        return name;
    QString escaped = name.first(first);
    for (qsizetype i = first; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!isControl(c)) {
            escaped += QChar(c);
        } else if (c == u'\n') {
            escaped += QLatin1String("\\n");
        } else if (c == u'\r') {
            escaped += QLatin1String("\\r");
        } else if (c == u'\t') {
            escaped += QLatin1String("\\t");
        } else if (c <= 0xFF) {
            // Worked example: 0x1B gives "1b", which is upper-cased to "\X1B" before the x is
            // restored, giving "\x1B".
            escaped += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
        } else {
            escaped += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}
