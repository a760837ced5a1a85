/*
 * Turns option changes into delayed saves. The changed signal starts a single-shot timer, and its
 * timeout or flush() calls write(). write() saves through TSettings and hands a failed result to
 * the report when one was given.
 */
#include "settings/SettingsAutoSave.h"

#include "settings/Options.h"
#include "settings/Settings.h"

SettingsAutoSave::SettingsAutoSave(TSettings &settings, OptionsSet &options,
                                   FailureReport report, int delayMs, QObject *parent)
    : QObject(parent), m_settings(settings), m_report(std::move(report))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, &SettingsAutoSave::write);
    connect(&options, &OptionsSet::changed, this, &SettingsAutoSave::schedule);
}

void SettingsAutoSave::schedule()
{
    // Not restarted by later changes: a steady stream of them is still written in time.
    if (!m_timer.isActive())
        m_timer.start();
}

void SettingsAutoSave::flush()
{
    if (!m_timer.isActive())
        return;
    // Stopped first so that the pending timeout cannot write a second time.
    m_timer.stop();
    write();
}

void SettingsAutoSave::write()
{
    if (const Result<void> saved = m_settings.Save(); !saved && m_report)
        m_report(saved.failure());
}
