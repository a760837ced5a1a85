#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class FileDocument;
class QTimer;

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
// crash or a kill. A copy is written a few seconds after the document's last change (each change
// only restarts the wait) and replaced atomically; it goes when the document is saved or its
// changes are undone. A fatal signal writes the copies that are still waiting.
class TRecoveryStore : public QObject
{
    Q_OBJECT

public:
    explicit TRecoveryStore(const QString &folder, int delayMs = 3000, QObject *parent = nullptr);
    ~TRecoveryStore() override;

    // Watches a document of the configuration whose boot file is bootFile.
    void watch(FileDocument *document, const QString &bootFile);
    // The user has decided about every change (saved or given up): the copies go and the
    // documents are no longer watched.
    void forgetAll();
    // Writes every copy that is waiting now.
    void flush();

    [[nodiscard]] const QString &folder() const { return m_folder; }
    // The wait after the last change of a document before its copy is written.
    void setDelay(int delayMs) { m_delay = delayMs; }
    // The copies in folder, oldest first; unreadable ones are left out.
    [[nodiscard]] static std::vector<RRecoveredText> recovered(const QString &folder);
    // Removes a copy whose text was restored or discarded.
    static void discard(const RRecoveredText &copy);

private:
    struct Entry;
    void changed(FileDocument *document);
    void write(Entry &entry);
    void remove(Entry &entry);

    QString m_folder;
    int m_delay;
    int m_fatalHook;
    std::map<FileDocument *, std::unique_ptr<Entry>> m_entries;
};
