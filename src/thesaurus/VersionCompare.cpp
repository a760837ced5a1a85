/*
 * Splits dotted version texts into unsigned components and compares or filters them. A part that
 * is not a base-10 number, or does not fit 32 bits, becomes 0. compareVersions ranks by component
 * count before values, and versionComponents rejects any component above 65535.
 */
#include "thesaurus/VersionCompare.h"

#include <QStringList>

namespace {

QList<quint32> splitVersion(const QString &version)
{
    QList<quint32> parts;
    const QStringList texts = version.trimmed().split(u'.');
    parts.reserve(texts.size());
    for (const QString &text : texts) {
        bool ok = false;
        const qulonglong value = text.toULongLong(&ok, 10);
        // A part such as "x" or "4294967296" becomes 0, so "1.x" gives {1, 0}; an empty text gives
        // the single empty part and so {0}.
        parts.append(ok && value <= 0xFFFFFFFFull ? quint32(value) : 0u);
    }
    return parts;
}

} // namespace

int compareVersions(const QString &left, const QString &right)
{
    const QList<quint32> a = splitVersion(left);
    const QList<quint32> b = splitVersion(right);
    // The count decides before any value: "1.2.3" ranks above "9.9" because it has three
    // components to two.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

std::optional<QList<quint32>> versionComponents(const QString &version)
{
    QList<quint32> parts = splitVersion(version);
    for (quint32 part : parts) {
        if (part > 65535)
            return std::nullopt;
    }
    return parts;
}
