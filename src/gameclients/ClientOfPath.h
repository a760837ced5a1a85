#pragma once

#include "gameclients/WOTInfo.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Makes the record of the client a chosen folder or executable belongs to on a worker thread:
// the environment it needs reads the registry files of every Wine prefix, which takes seconds
// when one of them is large. The record arrives on the thread of this object; a request that
// is replaced by a new one or outlived by this object reports nothing.
class TClientOfPath : public QObject
{
    Q_OBJECT

public:
    explicit TClientOfPath(QObject *parent = nullptr);
    ~TClientOfPath() override;

    void start(const QString &path);
    [[nodiscard]] bool isRunning() const;

signals:
    void found(const RWOTInfo &client);

private:
    void cancel();

    QFutureWatcher<RWOTInfo> m_watcher;
};
