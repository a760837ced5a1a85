#pragma once

#include <QString>
#include <QStringList>

// What one pass over the files that another program touched did to their documents; each list
// holds file names in the order of the documents.
struct DiskPassReport
{
    // Unmodified, changed on disk: the document took the file's text.
    QStringList reloaded;
    // Missing or unreadable before, there now: the document read it.
    QStringList created;
    // Gone from disk: the document keeps its text, to be written by the next save.
    QStringList deleted;
    // Modified, changed on disk: nothing was overwritten; the document records the conflict.
    QStringList conflicts;

    [[nodiscard]] bool isEmpty() const
    {
        return reloaded.isEmpty() && created.isEmpty() && deleted.isEmpty() && conflicts.isEmpty();
    }
};
