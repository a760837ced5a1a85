#pragma once

#include "base/Result.h"

#include <QObject>
#include <QTimer>

#include <functional>

class OptionsSet;
class TSettings;

// Writes the settings file soon after the options change, so that a crash or a kill loses at
// most the last moment of changes instead of the whole run. Changes that come quickly one after
// another are written together: the file is written at most `delay` after the first unsaved
// change, however long changes go on.
class SettingsAutoSave : public QObject
{
    Q_OBJECT

public:
    using FailureReport = std::function<void(const Failure &)>;

    // Writes through `settings` when `options` changes; `report` hears of every failed write.
    SettingsAutoSave(TSettings &settings, OptionsSet &options, FailureReport report,
                     int delayMs = 1000, QObject *parent = nullptr);

    // True while a change waits to be written.
    [[nodiscard]] bool pending() const { return m_timer.isActive(); }

    // Writes a waiting change now (before the program ends, or to write the first settings
    // at once).
    void flush();
    // Plans a write as a change does.
    void schedule();

private:
    void write();

    TSettings &m_settings;
    FailureReport m_report;
    QTimer m_timer;
};
