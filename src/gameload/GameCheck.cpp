/*
 * Loads a configuration and, when a default configuration is named, compares the loaded tree with
 * the defaults' tree to add warnings. The load of the defaults is kept between calls. It is loaded
 * again only when the boot name differs or when the loader gives a new record for any of its
 * files.
 */
#include "gameload/GameCheck.h"

#include "gameload/GameDefaults.h"

#include <algorithm>

int GameVerdict::errorCount() const
{
    return int(std::count_if(load.findings.begin(), load.findings.end(), [](const auto &finding) {
        return finding.severity == GameSeverity::Error;
    }));
}

int GameVerdict::warningCount() const
{
    // Every finding that is not an error is counted as a warning.
    return int(load.findings.size()) - errorCount();
}

bool GameChecker::defaultsCurrent(const QString &defaultBoot)
{
    if (!m_defaults || m_defaults->bootFile.compare(defaultBoot, Qt::CaseInsensitive) != 0)
        return false;
    // Each file read again only if its revision moved; the same record means the same text.
    return std::all_of(m_defaults->files.begin(), m_defaults->files.end(),
                       [this](const std::shared_ptr<const GameFile> &file) {
                           // The loader gives back the same shared record only while the file's
                           // revision is unchanged, so comparing pointers tells whether the text
                           // moved.
                           return m_loader.file(file->fileName) == file;
                       });
}

GameVerdict GameChecker::check(const QString &bootFile, const QString &defaultBoot)
{
    GameVerdict verdict;
    verdict.load = m_loader.load(bootFile);
    if (defaultBoot.isEmpty())
        return verdict;
    if (!defaultsCurrent(defaultBoot))
        m_defaults = m_loader.load(defaultBoot);
    verdict.defaultBoot = m_defaults->bootFile;
    // An empty tree means the defaults' boot file gave nothing to walk, so no comparison is made.
    verdict.defaultsLoad = m_defaults->loads() && !m_defaults->tree.empty();
    if (verdict.defaultsLoad && verdict.load.loads()) {
        std::vector<GameFinding> &findings = verdict.load.findings;
        compareWithDefaults(verdict.load.tree, m_defaults->tree, findings);
        // The comparison's warnings are appended after the load's own findings. Sorting again puts
        // them in file and offset order, and the stable sort keeps findings at the same place in
        // the order they were made.
        std::stable_sort(findings.begin(), findings.end(), [](const auto &a, const auto &b) {
            return std::tie(a.fileName, a.offset) < std::tie(b.fileName, b.offset);
        });
    }
    return verdict;
}
