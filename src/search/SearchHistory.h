#pragma once

#include <QString>
#include <QStringList>

// The lists of earlier search and replacement texts: newest first, each text once, stored in
// the settings as lines.
namespace SearchHistory {

inline constexpr int SearchLimit = 20;
inline constexpr int ReplaceLimit = 10;

// The lines of a stored list; empty lines are dropped.
[[nodiscard]] QStringList fromStored(const QString &stored);
// The first `limit` entries joined by line breaks.
[[nodiscard]] QString toStored(const QStringList &list, int limit);
// `list` with `text` at the top: moved there when it is already in, inserted otherwise. An
// empty text leaves the list as it is.
[[nodiscard]] QStringList withNewest(QStringList list, const QString &text);

} // namespace SearchHistory
