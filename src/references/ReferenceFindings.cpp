/*
 * Holds each file's list of failed references behind shared pointers. It also counts broken
 * references and near misses over all the lists once, at construction.
 */
#include "references/ReferenceFindings.h"

ReferenceFindings::ReferenceFindings(std::vector<std::shared_ptr<const FileFindings>> files)
    : m_files(std::move(files))
{
    for (const std::shared_ptr<const FileFindings> &file : m_files) {
        for (const RReferenceFinding &finding : *file) {
            // Every finding except a file-too-large one counts as broken, near misses included.
            m_broken += finding.result.status != ReferenceStatus::FileTooLarge;
            m_nearMisses += finding.result.status == ReferenceStatus::NearMiss;
        }
    }
}

const ReferenceFindings::FileFindings &ReferenceFindings::findings(int file) const
{
    static const FileFindings none;
    // An index out of range gets a static empty list.
    return file >= 0 && file < fileCount() ? *m_files[size_t(file)] : none;
}

bool ReferenceFindings::sharesFile(const ReferenceFindings &other, int file) const
{
    return file >= 0 && file < fileCount() && file < other.fileCount() &&
           m_files[size_t(file)] == other.m_files[size_t(file)];
}
