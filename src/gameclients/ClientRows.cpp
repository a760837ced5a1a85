/*
 * Builds the rows of a client list from client records and picks the row to select first.
 */
#include "gameclients/ClientRows.h"

RClientRow clientRow(const QString &folder, const RWOTInfo &info)
{
    RClientRow row;
    row.folder = folder;
    row.intact = info.PackagesFound;
    // A record that failed part-way may hold a publisher it never read.
    if (row.intact || !info.HasError)
        row.publisher = info.IsLesta       ? QStringLiteral("Lesta")
                        : info.IsWargaming ? QStringLiteral("Wargaming")
                                           : QString();
    if (row.intact) {
        row.test = info.IsTest ? QStringLiteral("CT") : QString();
        // For example, version "1.2" and build "345" show as "1.2 #345".
        row.version = info.Version + QStringLiteral(" #") + info.Build;
    }
    return row;
}

int preselectedRow(const QList<RClientRow> &rows, const QString &currentPath)
{
    if (rows.isEmpty())
        return -1;
    if (!currentPath.isEmpty()) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // This is a case-sensitive substring test, so the first listed row whose folder occurs
            // anywhere in the path wins.
            if (currentPath.contains(rows[i].folder, Qt::CaseSensitive))
                return int(i);
        }
    }
    // Without a match, a first row that is not intact yields to the first intact one; if none is
    // intact, row 0 stays selected.
    if (!rows.first().intact) {
        for (qsizetype i = 1; i < rows.size(); ++i) {
            if (rows[i].intact)
                return int(i);
        }
    }
    return 0;
}
