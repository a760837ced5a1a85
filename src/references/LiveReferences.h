#pragma once

#include "references/ReferenceCheck.h"

#include <QList>
#include <QObject>

#include <optional>
#include <vector>

// The reference check of a loaded configuration kept current while its files change. A change
// re-checks only the changed file and the files whose references lead into it, or pass through
// it on the way to their value; the others keep their findings.
class TLiveReferences : public QObject
{
    Q_OBJECT

public:
    // Checks every reference of `files` at once.
    explicit TLiveReferences(TReferenceFiles files, QObject *parent = nullptr);

    // The files with the texts of the last recheck(); resolving against them agrees with the
    // findings.
    [[nodiscard]] TReferenceFiles &files() { return m_files; }
    // Takes a new set of files (files came or went) and checks everything again.
    void reset(TReferenceFiles files);

    // File `index` holds `text` now (none when it is missing, or unreadable for the reason
    // given); nothing is checked until recheck().
    void setText(int index, const QString &text, bool missing = false,
                 std::optional<Failure> unreadable = std::nullopt);
    [[nodiscard]] bool pending() const { return !m_changed.empty(); }
    // Re-checks what the texts given since the last call affect. Returns the files re-checked,
    // in file order.
    std::vector<int> recheck();

    // The failures of the references written in a file, in the order written.
    [[nodiscard]] const std::vector<RReferenceFinding> &findings(int file) const;
    // Over all files: the references that lead nowhere (near misses included), and of those
    // the near misses. A reference into a file over the tree limit is neither: whether it
    // leads somewhere is not known.
    [[nodiscard]] int brokenCount() const;
    [[nodiscard]] int nearMissCount() const;

    // The reference whose written extent holds `offset` (its first character up to its last)
    // in a file, as of the last recheck().
    [[nodiscard]] std::optional<RReference> referenceAt(int file, qsizetype offset) const;

signals:
    // The findings of these files differ from what they were.
    void findingsChanged(const QList<int> &files);

private:
    struct FileState
    {
        std::vector<RReference> references;
        std::vector<RReferenceFinding> findings;
        // The files whose text the references of this file depended on, itself included.
        std::vector<int> dependsOn;
    };

    void checkAll();
    // Checks one file's references anew; true when its findings changed.
    bool checkFile(int file);

    TReferenceFiles m_files;
    std::vector<FileState> m_state;
    // For each file, the files whose references depend on it; sorted.
    std::vector<std::vector<int>> m_referrers;
    // Files given a new text since the last recheck(); sorted.
    std::vector<int> m_changed;
};
