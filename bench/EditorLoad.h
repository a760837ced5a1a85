/*
 * Loads configurations into an offscreen editor stack for the load and keystroke benchmarks.
 * generatedConfiguration writes a temporary tree on its first call and returns the same boot file
 * afterwards. loadStack loads the configuration, then builds the panels and shows them in a given
 * window. loadIntoWindow repeats that load under the timer and reads resident memory around it.
 * TDefaultConfigurationStack keeps the real default configuration shown for its whole life and
 * finds its largest document.
 */
#pragma once

// Loading a configuration into the editor stack, offscreen, until the visible panels are
// painted; shared by the benchmarks that measure a load.
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editors.h"
#include "settings/Options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

// Reads the VmRSS line, given in kB, and divides it by 1024. For example, "VmRSS:   204800 kB"
// gives 200 MB. It returns 0 when the status file cannot be opened or has no such line.
inline double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// 600 files whose texts are those of the real configuration in turn, so that sizes and line
// lengths are real ones.
inline QString generatedConfiguration(int files)
{
    // Static, so the tree is written once per process and removed only when the program exits.
    static std::unique_ptr<QTemporaryDir> folder;
    if (folder)
        return folder->filePath(QStringLiteral("@xvm.xc"));
    folder = std::make_unique<QTemporaryDir>();
    const QDir real(QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default"));
    QList<QByteArray> bodies;
    for (const QString &name : real.entryList({QStringLiteral("*.xc")}, QDir::Files)) {
        QFile file(real.filePath(name));
        // The boot file is skipped, so only the texts of ordinary files are copied round.
        if (name != QLatin1String("@xvm.xc") && file.open(QIODevice::ReadOnly))
            bodies << file.readAll();
    }
    QByteArray boot = "{\r\n";
    // The loop starts at 1, so files - 1 files are written and the boot file makes up the count.
    // With 501, f1 to f500 are spread over d0 to d19 by i % 20.
    for (int i = 1; i < files; ++i) {
        const QString relative = QStringLiteral("d%1/f%2.xc").arg(i % 20).arg(i);
        boot += "  \"f" + QByteArray::number(i) + "\": ${\"" + relative.toUtf8() + "\":\"x\"},\r\n";
        QDir().mkpath(folder->filePath(QStringLiteral("d%1").arg(i % 20)));
        QFile file(folder->filePath(relative));
        if (file.open(QIODevice::WriteOnly))
            file.write(bodies.isEmpty() ? QByteArray("{}") : bodies[i % bodies.size()]);
    }
    // A last entry without a comma, so that every reference line above it can end with one.
    boot += "  \"end\": 1\r\n}\r\n";
    QFile file(folder->filePath(QStringLiteral("@xvm.xc")));
    if (file.open(QIODevice::WriteOnly))
        file.write(boot);
    return file.fileName();
}

// The configuration's documents and their panels in a window of the editor's size.
struct RLoadedStack
{
    std::unique_ptr<TXCConfig> config;
    std::unique_ptr<TEditors> stack;
};

inline RLoadedStack loadStack(const QString &boot, QWidget &window, QScrollBar *bar)
{
    RLoadedStack loaded{std::make_unique<TXCConfig>(), nullptr};
    loaded.config->LoadConfig(boot, 0, true, {});
    loaded.stack = std::make_unique<TEditors>(nullptr, bar, TOptions{}, &window);
    loaded.stack->setGeometry(244, 0, 865, 675);
    loaded.stack->showConfig(*loaded.config);
    loaded.stack->ShowStack();
    return loaded;
}

// The real default configuration shown in a stack of its own, and the index of its largest
// file; the keystroke benchmarks type into that file.
class TDefaultConfigurationStack
{
public:
    explicit TDefaultConfigurationStack(bool checkJSON)
    {
        m_window.resize(1130, 675);
        auto *bar = new QScrollBar(Qt::Vertical, &m_window);
        m_window.show();
        ConfigLoadOptions load;
        load.validation.JSON = checkJSON;
        m_config.LoadConfig(QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"), 0, true,
                            load);
        m_stack = std::make_unique<TEditors>(nullptr, bar, TOptions{}, &m_window);
        m_stack->setGeometry(0, 0, 1109, 675);
        m_stack->showConfig(m_config);
        m_stack->ShowStack();
        // m_largest starts at 0, so the search starts at 1. The strict comparison keeps the first
        // of two equally large documents.
        for (int i = 1; i < m_config.count(); ++i) {
            if (m_config.documentAt(i)->text().size() >
                m_config.documentAt(m_largest)->text().size())
                m_largest = i;
        }
    }

    [[nodiscard]] TXCConfig &config() { return m_config; }
    [[nodiscard]] TEditors &stack() { return *m_stack; }
    [[nodiscard]] int largest() const { return m_largest; }

private:
    // Declared before m_stack, so the window and the configuration are destroyed after the panels
    // that use them.
    QWidget m_window;
    TXCConfig m_config;
    std::unique_ptr<TEditors> m_stack;
    int m_largest = 0;
};

inline void loadIntoWindow(benchmark::State &state, const QString &boot)
{
    QWidget window;
    window.resize(1130, 675);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(1109, 0, 21, 675);
    window.show();
    // The window's first show is settled before the baseline memory reading.
    QCoreApplication::processEvents();
    const double before = residentMegabytes();
    double loaded = before;
    int files = 0;
    for (auto _ : state) {
        RLoadedStack stack = loadStack(boot, window, bar);
        stack.stack->repaint();
        QCoreApplication::processEvents();
        // The memory reading and the teardown stay out of the timed load.
        state.PauseTiming();
        loaded = residentMegabytes();
        files = stack.stack->Count();
        // Destroys the stack and the configuration. The events that follow are handled before the
        // next load begins.
        stack = {};
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // The counters hold the figures of the last iteration only.
    state.counters["files"] = files;
    state.counters["rss_MB"] = loaded;
    state.counters["rss_growth_MB"] = loaded - before;
}
