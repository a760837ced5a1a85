#pragma once

#include "base/Result.h"
#include "document/DiskPassReport.h"
#include "document/TextCodec.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <set>
#include <vector>

class FileDocument;

// Notices when another program changes, deletes, renames away or creates the files of a set of
// documents, and brings each document in line with its file:
// - unmodified, the file changed: the document takes the file's text as one change;
// - modified, the file changed: the document records the conflict and nothing is overwritten;
// - the file is gone: the document keeps its text, modified, so that a save writes it again;
// - a missing or unreadable file is there now: the document reads it.
// Every document is compared with its disk stamp, so our own saves, which stamp the document
// before any notification can arrive, change nothing.
//
// It watches each file and the folder it lies in (the nearest existing one for a file whose
// folder is missing): a file that is deleted and written anew, or renamed into place, as other
// editors save, is a new file that only its folder tells of. Notifications are collected until
// they pause, so that a game patch that rewrites hundreds of files is one pass; the pass works
// in short slices between which the window goes on.
class DiskWatcher : public QObject
{
    Q_OBJECT

public:
    // The pass starts this long after the last notification...
    static constexpr int SettleDelay = 150;
    // ...or this long after the first one, if they keep coming.
    static constexpr int LongestDelay = 1000;
    // A pass gives the event loop back after this much work, in milliseconds.
    static constexpr int SliceTime = 8;

    // `read`: how the documents' files are read (encoding detection, size limit), as the
    // configuration was loaded. A first pass, as soon as the event loop runs, compares every
    // document with its file, for changes made after it was read and before it was watched.
    DiskWatcher(const QList<FileDocument *> &documents, const TextReadOptions &read,
                QObject *parent = nullptr);

    // Compares every document with its file now, whatever was notified: the window was
    // activated again, and some file systems (network shares) do not notify.
    void checkNow();
    // The documents' names are read again (a document was saved under another name).
    void watchAgain();

    // Makes the document's text the file's, undoably, whatever it holds (the conflict bar's
    // Reload).
    Result<void> reload(FileDocument *document);
    // Keeps the document's own text over the file's change; its next save replaces the file
    // without asking (the conflict bar's Keep mine).
    void keepOwnText(FileDocument *document);
    // The file's text as a reload would take it.
    [[nodiscard]] Result<DecodedText> diskText(const FileDocument &document) const;

signals:
    // A pass over the documents whose files were notified (or all, after checkNow) has ended.
    void passFinished(const DiskPassReport &report);

private:
    struct Entry
    {
        QPointer<FileDocument> document;
        // The name watched, and the folder watched for it.
        QString file;
        QString folder;
        // The text the document kept when its file went; while it still holds just that, the
        // file coming back is no conflict.
        QString goneText;
    };

    void fileNotified(const QString &path);
    void folderNotified(const QString &path);
    void schedule();
    void startPass();
    void runSlice();
    void handle(Entry &entry);
    // Brings the watches of entries in line with their names and what exists.
    void watch(const std::set<int> &indices);
    [[nodiscard]] DecodedText decode(const FileDocument &document, const QByteArray &bytes) const;

    TextReadOptions m_read;
    std::vector<Entry> m_entries;
    QFileSystemWatcher m_watcher;
    QHash<QString, QList<int>> m_byFile;
    QHash<QString, QList<int>> m_byFolder;
    // Entries notified since the last pass began, and those of the pass under way.
    std::set<int> m_pending;
    std::vector<int> m_pass;
    size_t m_next = 0;
    bool m_passing = false;
    DiskPassReport m_report;
    QTimer m_settle;
    QTimer m_slice;
    // Since the first notification of the burst that waits.
    QElapsedTimer m_burst;
};
