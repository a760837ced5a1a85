#pragma once

#include "gameclients/WOTInfo.h"

#include <QList>
#include <QString>

// One row of the client list: a found folder and what the list shows of its client.
struct RClientRow
{
    QString folder;
    bool intact = false; // the client's packages were found
    QString publisher;   // "Lesta", "Wargaming" or empty
    QString test;        // "CT" for a test client, else empty
    QString version;     // version and build, for an intact client only
};

[[nodiscard]] RClientRow clientRow(const QString &folder, const RWOTInfo &info);

// The row to select when the list is shown: the first whose folder occurs in `currentPath`;
// otherwise the first row, or, when that one is damaged, the first intact row after it. -1
// for an empty list.
[[nodiscard]] int preselectedRow(const QList<RClientRow> &rows, const QString &currentPath);
