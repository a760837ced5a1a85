#pragma once

#include "base/Result.h"
#include "references/ReferenceFiles.h"
#include "references/ReferenceFindings.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <optional>

// The live reference check of a configuration, run on a thread of its own so that no text,
// however crafted, keeps the window waiting. Changes are collected here and handed over with a
// revision; the thread takes in every change handed over since it last looked, re-checks what
// they affect, and reports the findings with the latest revision it took in. Whoever hands the
// changes over knows whether that revision is still the current one.
class BackgroundReferenceCheck : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundReferenceCheck(QObject *parent = nullptr);
    // Waits for a check under way to end.
    ~BackgroundReferenceCheck() override;

    // A new set of files (files came or went), checked from scratch; changes given before it
    // and not yet submitted are dropped.
    void reset(TReferenceFiles files);
    // File `index` of the set holds `text` now; none when it is missing or unreadable.
    void setText(int index, const QString &text, bool missing = false,
                 std::optional<Failure> unreadable = std::nullopt);
    // Hands what was given since the last call over to the thread, as of `revision`.
    void submit(quint64 revision);

signals:
    // A check ended; `findings` hold for the files as of `revision`.
    void checked(quint64 revision, const ReferenceFindings &findings);

private:
    struct Shared;
    class Worker;

    std::shared_ptr<Shared> m_shared;
    QThread m_thread;
    std::unique_ptr<Worker> m_worker;
};
