#pragma once

#include "base/Result.h"
#include "references/ReferenceFiles.h"
#include "references/ReferenceSyntax.h"
#include "json/JsonReader.h"

#include <QHash>

#include <QString>

#include <vector>

// How a reference fared. Only Resolved found a value.
enum class ReferenceStatus : quint8
{
    Resolved,
    // A key exists only in another letter case or with other blanks in it. XVM compares keys
    // exactly, so this fails as a missing key does; it is told apart to name the key meant.
    NearMiss,
    FileMissing,    // the named file is not in the configuration or does not exist
    FileUnreadable, // the named file exists but cannot be read (a folder, a device, ...)
    FileUnparsable, // the named file does not parse
    FileTooLarge,   // the named file is longer than the set builds value trees for
    KeyNotFound,
    NotAnObject, // a segment of the path stands on a value without members
    Cycle,       // following references leads back to one being followed
    TooDeep,     // more references in a row than MaxReferenceDepth
};

// References inside a target are followed this many in a row at most.
constexpr int MaxReferenceDepth = 32;

// Where a reference leads, or why it leads nowhere.
struct RReferenceResult
{
    ReferenceStatus status = ReferenceStatus::Resolved;

    // Resolved: the file and member that the path names (the key's offset; the value's
    // offset for a path naming a whole file). NearMiss: the file and key it nearly names.
    int file = -1;
    qsizetype keyOffset = -1;
    qsizetype valueOffset = -1;
    // The value at the end, after any references it is itself, and the files passed through
    // on the way there, the named file first.
    const TSuperObject *value = nullptr;
    int valueFile = -1; // the file that holds `value`
    std::vector<int> chain;

    // Failures: the file where the path failed, the 0-based segment, the key as written and,
    // for a near miss, the key that exists; the parse error of FileUnparsable; the written
    // file name of FileMissing and FileUnreadable, and the reason of FileUnreadable.
    // `failedReference` is the reference (written in `failedIn`) whose own lookup failed, when it
    // is not the one resolved but one it led to.
    int segment = -1;
    QString key;
    QString nearKey;
    QString parentPath; // NotAnObject: the path of the value without members
    QString missingFile;
    Failure unreadable;
    RSOError parseError;
    int failedIn = -1;
    RReference failedReference;

    [[nodiscard]] bool found() const { return status == ReferenceStatus::Resolved; }
};

// Resolves references against a set of files, following references found in the targets. One
// resolver serves many references of files that do not change meanwhile: it keeps, for each
// object a near miss was looked for in, its keys by their folded form.
class TReferenceResolver
{
public:
    explicit TReferenceResolver(TReferenceFiles &files) : m_files(files) {}

    // The reference written in file `from`.
    [[nodiscard]] RReferenceResult resolve(int from, const RReference &reference);

private:
    struct Step
    {
        int file = -1;
        const TSuperObject *value = nullptr;
    };

    // Resolves with the references being followed on the stack; `end` is the value reached.
    // Only the outermost call records where its path ended. A "$ref" object is followed at the
    // end only when asked: on the way, member() looks behind it, so its own members still win.
    bool resolveInto(int from, const RReference &reference, RReferenceResult &result, Step &end,
                     bool outermost, bool throughRefObjects);
    // The value behind `step` when it is itself a reference: followed, repeatedly.
    bool followValue(Step &step, RReferenceResult &result, bool throughRefObjects);
    // A member of the object at `step`, looking behind a "$ref" for members the object does
    // not override. Without one, a key that nearly matches makes the failure a NearMiss.
    bool member(Step &step, const QString &key, int segment, RReferenceResult &result,
                qsizetype &keyOffset);
    // The index of a member whose key folds as `key` does, or -1.
    [[nodiscard]] qsizetype nearMember(const TSuperObject &object, const QString &key);

    TReferenceFiles &m_files;
    struct Frame
    {
        int file;
        qsizetype offset;
    };
    std::vector<Frame> m_stack;
    QHash<const TSuperObject *, QHash<QString, qsizetype>> m_foldedKeys;
};
