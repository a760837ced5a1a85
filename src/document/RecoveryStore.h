#pragma once

#include "document/RecoveryOwners.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class FileDocument;
class QThreadPool;

// A copy of a modified document's text found in the recovery folder.
struct RRecoveredText
{
    QString copyFile; // the copy itself
    QString fileName; // the document's file
    QString bootFile; // the boot file of the configuration it belonged to
    QDateTime written;
    QString text;
};

// Keeps a copy of every modified document in a recovery folder, so that no edit is lost to a
// crash or a kill. A copy is written at most a few seconds after the first change that it does
// not hold, and again at most as often while changes go on, so that steady typing is copied
// too; each copy is replaced atomically on a thread of its own, never while a key is handled.
// A copy goes when the document is saved or its changes are undone. A fatal signal writes the
// copies that are still waiting.
// The copies are this instance's own: its record in the folder (RecoveryOwners) says which
// process it is and which configuration it has open, so that another instance on the same
// folder neither offers nor deletes them while it runs.
class TRecoveryStore : public QObject
{
    Q_OBJECT

public:
    explicit TRecoveryStore(const QString &folder, int delayMs = 3000, QObject *parent = nullptr);
    // The copies still here (changes nobody decided about) belong to nobody from now on.
    ~TRecoveryStore() override;

    // Watches a document of the configuration whose boot file is bootFile.
    void watch(FileDocument *document, const QString &bootFile);
    // The configuration now open (empty: none), as other instances see it.
    void setOpenConfiguration(const QString &bootFile);
    // The other running instances that have the configuration of bootFile open.
    [[nodiscard]] QList<RecoveryOwners::Instance> otherInstancesWith(const QString &bootFile) const;
    // The user has decided about every change (saved or given up): the copies go and the
    // documents are no longer watched.
    void forgetAll();
    // Writes every copy that is waiting now, and waits until every copy is on disk.
    void flush();
    // A watched document has taken the text of `copy` (restored after a crash): its own copy is
    // written now, and only then does `copy` go, so that the text is on disk all along.
    void adopt(FileDocument *document, const RRecoveredText &copy);

    [[nodiscard]] const QString &folder() const { return m_folder; }
    // The longest wait between a change and a copy that holds it.
    void setDelay(int delayMs) { m_delay = delayMs; }
    // The copies in folder that belong to nobody (their instance has ended), oldest first;
    // unreadable ones are left out. The records of ended instances go.
    [[nodiscard]] static std::vector<RRecoveredText> recovered(const QString &folder);
    // Removes a copy whose text was restored or discarded.
    static void discard(const RRecoveredText &copy);

private:
    struct Entry;
    class Writer;
    void changed(FileDocument *document);
    void write(Entry &entry, bool now);
    void remove(Entry &entry);
    void claimFolder();

    QString m_folder;
    int m_delay;
    int m_fatalHook;
    RecoveryOwners m_owners;
    QString m_tag;
    QString m_openBootFile;
    bool m_claimed = false;
    std::shared_ptr<Writer> m_writer;
    std::unique_ptr<QThreadPool> m_pool;
    std::map<FileDocument *, std::unique_ptr<Entry>> m_entries;
};
