/*
 * Runs TLiveReferences on a thread of its own. reset(), setText() and submit() fill a
 * mutex-guarded Shared record on the caller's thread, and submit() queues at most one
 * Worker::run() at a time. run() takes everything handed over in a single locked step, applies it,
 * rechecks, and posts the findings back through the checked signal on the front object's thread.
 */
#include "references/BackgroundReferenceCheck.h"

#include "references/LiveReferences.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <map>

namespace {

// One file's latest text; a later setText() for the same index replaces it.
struct Change
{
    QString text;
    bool missing = false;
    std::optional<Failure> unreadable;
};

} // namespace

// What the two threads share: the changes handed over and not yet taken in.
struct BackgroundReferenceCheck::Shared
{
    QMutex mutex;
    std::optional<TReferenceFiles> reset;
    std::map<int, Change> changes;
    quint64 revision = 0;
    // A run is posted to the thread and has not yet taken the changes; later hand-overs join
    // it instead of posting another.
    bool posted = false;
};

class BackgroundReferenceCheck::Worker : public QObject
{
public:
    Worker(std::shared_ptr<Shared> shared, BackgroundReferenceCheck *front)
        : m_shared(std::move(shared)), m_front(front)
    {
    }

    void run()
    {
        std::optional<TReferenceFiles> newFiles;
        std::map<int, Change> changes;
        quint64 revision = 0;
        {
            // Everything is taken, and posted is cleared, under one lock. A submit() after this
            // point therefore posts a new run instead of joining one that has already read its
            // changes.
            const QMutexLocker lock(&m_shared->mutex);
            newFiles = std::move(m_shared->reset);
            m_shared->reset.reset();
            changes.swap(m_shared->changes);
            revision = m_shared->revision;
            m_shared->posted = false;
        }
        QList<int> changed;
        // The TLiveReferences constructor checks every file without emitting, so a new set of
        // files marks every file as changed here.
        if (newFiles) {
            m_live = std::make_unique<TLiveReferences>(std::move(*newFiles));
            m_files.assign(size_t(m_live->files().count()), nullptr);
            for (int i = 0; i < m_live->files().count(); ++i)
                changed << i;
        }
        // Before the first reset there is nothing to check, and no report is sent.
        if (!m_live)
            return;
        for (auto &[index, change] : changes)
            m_live->setText(index, change.text, change.missing, std::move(change.unreadable));
        // findingsChanged is emitted on this thread during recheck(), so the lambda collects the
        // changed file indexes directly.
        const QMetaObject::Connection connection =
            connect(m_live.get(), &TLiveReferences::findingsChanged, m_live.get(),
                    [&changed](const QList<int> &files) { changed << files; });
        m_live->recheck();
        disconnect(connection);
        // Only the lists that changed are new; the others stay shared with the last report.
        for (const int file : changed)
            m_files[size_t(file)] =
                std::make_shared<const ReferenceFindings::FileFindings>(m_live->findings(file));
        const ReferenceFindings findings(m_files);
        // The report is queued to the front object's thread with the revision this run took in,
        // which may be later than the one it was posted for.
        QMetaObject::invokeMethod(
            m_front,
            [front = m_front, revision, findings] { emit front->checked(revision, findings); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<Shared> m_shared;
    BackgroundReferenceCheck *m_front;
    std::unique_ptr<TLiveReferences> m_live;
    std::vector<std::shared_ptr<const ReferenceFindings::FileFindings>> m_files;
};

BackgroundReferenceCheck::BackgroundReferenceCheck(QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()),
      m_worker(std::make_unique<Worker>(m_shared, this))
{
    m_thread.setObjectName(QStringLiteral("References"));
    // The worker lives on the thread, so queued calls to it run there, one after another.
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

BackgroundReferenceCheck::~BackgroundReferenceCheck()
{
    m_thread.quit();
    m_thread.wait();
}

void BackgroundReferenceCheck::reset(TReferenceFiles files)
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->reset = std::move(files);
    m_shared->changes.clear();
}

void BackgroundReferenceCheck::setText(int index, const QString &text, bool missing,
                                       std::optional<Failure> unreadable)
{
    const QMutexLocker lock(&m_shared->mutex);
    // A missing file's text is stored empty.
    m_shared->changes[index] = Change{missing ? QString() : text, missing, std::move(unreadable)};
}

void BackgroundReferenceCheck::submit(quint64 revision)
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->revision = revision;
    // A run is already queued; it will read this newer revision together with the changes.
    if (m_shared->posted)
        return;
    m_shared->posted = true;
    QMetaObject::invokeMethod(
        m_worker.get(), [worker = m_worker.get()] { worker->run(); }, Qt::QueuedConnection);
}
