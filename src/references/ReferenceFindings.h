#pragma once

#include "references/ReferenceCheck.h"

#include <memory>
#include <vector>

// What a reference check found in each file of a configuration at one moment. Copies share the
// findings of each file, so that a check in the background can hand over a new set that keeps
// the lists of the files it did not look at again.
class ReferenceFindings
{
public:
    using FileFindings = std::vector<RReferenceFinding>;

    ReferenceFindings() = default;
    explicit ReferenceFindings(std::vector<std::shared_ptr<const FileFindings>> files);

    [[nodiscard]] int fileCount() const { return int(m_files.size()); }
    // The failures of the references written in a file, in the order written.
    [[nodiscard]] const FileFindings &findings(int file) const;
    // Whether a file's list is the very one of `other` (handed over unchanged).
    [[nodiscard]] bool sharesFile(const ReferenceFindings &other, int file) const;

    // The references that lead nowhere, near misses included. A reference into a file over the
    // tree limit is not among them: whether it leads somewhere is not known.
    [[nodiscard]] int brokenCount() const { return m_broken; }
    // Of those, the ones that name a key that exists in another letter case or with other
    // blanks.
    [[nodiscard]] int nearMissCount() const { return m_nearMisses; }

private:
    std::vector<std::shared_ptr<const FileFindings>> m_files;
    int m_broken = 0;
    int m_nearMisses = 0;
};
