#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// One comparison printed after the usual report: the time of one benchmark over another's,
// their difference in milliseconds, or without a yardstick the time itself.
struct RComparison
{
    std::string label;
    std::string measured;  // full benchmark name, e.g. "processTolvaneCheck"
    std::string yardstick; // the same for what it is compared with
    bool difference = false;
    std::string goal; // what the figure should be, said in words
};

// The console report, followed by the comparisons side by side. Times are real time per
// iteration, in milliseconds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::vector<RComparison> comparisons)
        : m_comparisons(std::move(comparisons))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            m_milliseconds[run.benchmark_name()] = seconds * 1e3;
            onRun(run);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %11s %11s %9s  %s\n", "comparison", "ms", "yardstick", "figure",
                    "goal");
        for (const RComparison &c : m_comparisons) {
            const auto measured = m_milliseconds.find(c.measured);
            const auto yardstick = m_milliseconds.find(c.yardstick);
            if (measured != m_milliseconds.end() && c.yardstick.empty()) {
                std::printf("%-44s %11.4f %11s %8.4fms  %s\n", c.label.c_str(), measured->second,
                            "-", measured->second, c.goal.c_str());
                continue;
            }
            if (measured == m_milliseconds.end() || yardstick == m_milliseconds.end()) {
                std::printf("%-44s not measured\n", c.label.c_str());
                continue;
            }
            const double figure = c.difference ? measured->second - yardstick->second
                                               : measured->second / yardstick->second;
            std::printf("%-44s %11.3f %11.3f %8.2f%s  %s\n", c.label.c_str(), measured->second,
                        yardstick->second, figure, c.difference ? "ms" : "x", c.goal.c_str());
        }
        printExtra();
    }

protected:
    virtual void onRun(const Run &) {}
    virtual void printExtra() {}
    [[nodiscard]] double milliseconds(const std::string &name) const
    {
        const auto found = m_milliseconds.find(name);
        return found == m_milliseconds.end() ? -1 : found->second;
    }

private:
    std::vector<RComparison> m_comparisons;
    std::map<std::string, double> m_milliseconds;
};
