#pragma once

#include <QString>

// A process as the system knows it: its id, and when it started, so that a later process that
// was given the same id is not taken for it.
struct ProcessIdentity
{
    qint64 id = 0;
    // In the system's own ticks since it booted; 0 where the system does not tell.
    quint64 started = 0;

    // "id started", as records on disk keep it.
    [[nodiscard]] QString toString() const;
    // An identity with id 0 when `text` holds none.
    [[nodiscard]] static ProcessIdentity fromString(QStringView text);
};

[[nodiscard]] ProcessIdentity currentProcess();
// Whether that process still runs: one with the id runs and, where the start is known, it
// started then.
[[nodiscard]] bool isRunning(const ProcessIdentity &process);
