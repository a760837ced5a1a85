#pragma once

#include "platform/ProcessIdentity.h"

#include <QList>
#include <QString>

// The records by which running instances of the program claim their recovery copies. Each
// instance that keeps copies in a recovery folder has a record there, named by a tag of its
// own, that says which process it is and which configuration it has open. A copy whose record
// is gone, or whose process has ended, belongs to nobody any more and may be offered; a copy of
// a running instance is that instance's own, however old it looks.
class RecoveryOwners
{
public:
    // Another instance found with a configuration open.
    struct Instance
    {
        QString tag;
        ProcessIdentity process;
        QString bootFile;
    };

    explicit RecoveryOwners(QString folder) : m_folder(std::move(folder)) {}

    // A new tag, unlikely to meet another instance's.
    [[nodiscard]] static QString newTag();
    // Writes or rewrites the record of `tag` for this process with `bootFile` (empty: none
    // open). False when it could not be written.
    bool writeRecord(const QString &tag, const QString &bootFile) const;
    void removeRecord(const QString &tag) const;
    // Whether the instance that wrote `tag`'s record still runs.
    [[nodiscard]] bool isAlive(const QString &tag) const;
    // The running instances other than `ownTag` whose record names `bootFile`.
    [[nodiscard]] QList<Instance> othersWith(const QString &bootFile, const QString &ownTag) const;
    // Removes the records of instances that have ended; their copies are nobody's now.
    void removeEnded() const;

private:
    [[nodiscard]] QString recordFile(const QString &tag) const;
    [[nodiscard]] bool readRecord(const QString &fileName, Instance &instance) const;

    QString m_folder;
};
