/*
 * Keeps reference findings current through a dependency index. checkFile() resolves each reference
 * of one file, records in the file's dependsOn list every file the resolver looked into, and
 * mirrors that list into m_referrers. setText() only marks files in m_changed; recheck() widens
 * that set by the referrers of each changed file, re-checks just those files and emits
 * findingsChanged for the ones whose findings differ. insertSorted and eraseSorted keep every
 * index list sorted and free of duplicates.
 */
#include "references/LiveReferences.h"

#include <algorithm>

namespace {

// Binary-search insert that keeps the list sorted and ignores a value already present.
void insertSorted(std::vector<int> &list, int value)
{
    const auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at == list.end() || *at != value)
        list.insert(at, value);
}

void eraseSorted(std::vector<int> &list, int value)
{
    const auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at != list.end() && *at == value)
        list.erase(at);
}

// Compares every reported field; the value pointer is left out, since checkFile() clears it.
bool sameFinding(const RReferenceFinding &a, const RReferenceFinding &b)
{
    const RReferenceResult &x = a.result;
    const RReferenceResult &y = b.result;
    return a.line == b.line && a.column == b.column && a.reference.offset == b.reference.offset &&
           a.reference.length == b.reference.length && a.reference.file == b.reference.file &&
           a.reference.path == b.reference.path && x.status == y.status && x.file == y.file &&
           x.segment == y.segment && x.key == y.key && x.nearKey == y.nearKey &&
           x.missingFile == y.missingFile && x.unreadable.code == y.unreadable.code &&
           x.unreadable.detail == y.unreadable.detail && x.failedIn == y.failedIn &&
           x.failedReference.offset == y.failedReference.offset &&
           x.parseError.Offset == y.parseError.Offset;
}

bool sameFindings(const std::vector<RReferenceFinding> &a, const std::vector<RReferenceFinding> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameFinding);
}

} // namespace

TLiveReferences::TLiveReferences(TReferenceFiles files, QObject *parent)
    : QObject(parent), m_files(std::move(files))
{
    checkAll();
}

// Unlike the constructor, this reports every file as changed, since any of them may now read
// differently.
void TLiveReferences::reset(TReferenceFiles files)
{
    m_files = std::move(files);
    checkAll();
    QList<int> all;
    for (int i = 0; i < m_files.count(); ++i)
        all << i;
    emit findingsChanged(all);
}

void TLiveReferences::checkAll()
{
    m_changed.clear();
    // The state and the index are sized to the new file count before any check writes into them.
    m_state.assign(size_t(m_files.count()), FileState());
    m_referrers.assign(size_t(m_files.count()), {});
    for (int file = 0; file < m_files.count(); ++file)
        checkFile(file);
}

void TLiveReferences::setText(int index, const QString &text, bool missing,
                              std::optional<Failure> unreadable)
{
    // An index outside the set is ignored.
    if (index < 0 || index >= m_files.count())
        return;
    m_files.setText(index, text, missing, std::move(unreadable));
    insertSorted(m_changed, index);
}

std::vector<int> TLiveReferences::recheck()
{
    // Who depends on a changed file is taken before any re-check rewrites the index.
    std::vector<int> affected = m_changed;
    // Example: a change to file 2, which files 0 and 5 reference, re-checks files 0, 2 and 5, in
    // that order.
    for (const int changed : m_changed)
        for (const int referrer : m_referrers[size_t(changed)])
            insertSorted(affected, referrer);
    m_changed.clear();
    QList<int> changedFindings;
    for (const int file : affected)
        if (checkFile(file))
            changedFindings << file;
    if (!changedFindings.isEmpty())
        emit findingsChanged(changedFindings);
    return affected;
}

bool TLiveReferences::checkFile(int file)
{
    FileState &state = m_state[size_t(file)];
    // The file's old edges are removed first, since its references may now lead elsewhere.
    for (const int target : state.dependsOn)
        eraseSorted(m_referrers[size_t(target)], file);
    state.dependsOn.clear();
    // A file always depends on itself, so it is listed among its own referrers.
    insertSorted(state.dependsOn, file);

    std::vector<RReferenceFinding> findings;
    state.references = referencesIn(m_files, file);
    TReferenceResolver resolver(m_files);
    for (const RReference &reference : state.references) {
        RReferenceResult result = resolver.resolve(file, reference);
        // Every file the resolver looked into, so that a change there re-checks this file: the
        // chain of files passed through, where the path failed, and a missing file that may
        // come to exist.
        for (const int through : result.chain)
            insertSorted(state.dependsOn, through);
        if (result.file >= 0)
            insertSorted(state.dependsOn, result.file);
        if (result.failedIn >= 0) {
            insertSorted(state.dependsOn, result.failedIn);
            // For a missing file, the file that the failed reference names is also watched, so
            // that its appearance re-checks this file.
            if (result.status == ReferenceStatus::FileMissing) {
                const int missing =
                    m_files.resolveFile(result.failedIn, result.failedReference.file);
                if (missing >= 0)
                    insertSorted(state.dependsOn, missing);
            }
        }
        // Only unresolved references become findings.
        if (result.status == ReferenceStatus::Resolved)
            continue;
        const TReferenceFiles::Position at = m_files.position(file, reference.offset);
        findings.push_back({file, at.line, at.column, reference, std::move(result)});
    }
    for (const int target : state.dependsOn)
        insertSorted(m_referrers[size_t(target)], file);
    // The value pointers of the results point into trees that a later change replaces; the
    // findings keep what they say, not where the value was.
    for (RReferenceFinding &finding : findings)
        finding.result.value = nullptr;
    // The file counts as changed only when some finding differs, so an edit that leaves the
    // results as they were emits nothing.
    const bool changed = !sameFindings(state.findings, findings);
    state.findings = std::move(findings);
    return changed;
}

const std::vector<RReferenceFinding> &TLiveReferences::findings(int file) const
{
    // An index outside the checked files gets a shared empty list.
    static const std::vector<RReferenceFinding> none;
    return file >= 0 && file < int(m_state.size()) ? m_state[size_t(file)].findings : none;
}

int TLiveReferences::brokenCount() const
{
    int count = 0;
    for (const FileState &state : m_state)
        for (const RReferenceFinding &finding : state.findings)
            count += finding.result.status != ReferenceStatus::FileTooLarge;
    return count;
}

int TLiveReferences::nearMissCount() const
{
    int count = 0;
    for (const FileState &state : m_state)
        for (const RReferenceFinding &finding : state.findings)
            count += finding.result.status == ReferenceStatus::NearMiss;
    return count;
}

// Example: with references at offset 10 (length 5) and offset 30 (length 4), offset 12 finds the
// first one, offsets 15 and 20 find none, and offset 5 lies before all of them.
std::optional<RReference> TLiveReferences::referenceAt(int file, qsizetype offset) const
{
    if (file < 0 || file >= int(m_state.size()))
        return std::nullopt;
    const std::vector<RReference> &references = m_state[size_t(file)].references;
    // The last reference that starts at or before the offset; references do not nest in the
    // text, so it is the only one that can hold it.
    auto after = std::upper_bound(
        references.begin(), references.end(), offset,
        [](qsizetype at, const RReference &reference) { return at < reference.offset; });
    if (after == references.begin())
        return std::nullopt;
    const RReference &candidate = *(after - 1);
    if (offset < candidate.offset + candidate.length)
        return candidate;
    return std::nullopt;
}
