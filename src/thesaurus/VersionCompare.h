#pragma once

#include <QList>
#include <QString>

#include <optional>

// Compares two dotted version texts: more components wins, otherwise the components decide
// from the first on. An unreadable component counts as 0. Returns <0, 0 or >0.
[[nodiscard]] int compareVersions(const QString &left, const QString &right);

// Components of a dotted version, or nothing when a component exceeds 65535 (such a version
// cannot come from a file of ours and makes the newer-version question pointless).
[[nodiscard]] std::optional<QList<quint32>> versionComponents(const QString &version);
