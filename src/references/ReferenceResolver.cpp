/*
 * Follows a reference to the value it names, recursing through any references met on the way.
 * resolve() starts with an empty frame stack and calls resolveInto(). That opens the target file,
 * walks the path's keys with member() and follows a value that is itself a reference with
 * followValue(), and both of these call resolveInto() again. m_stack holds the file and offset of
 * each reference being followed, so coming back to one fails as Cycle and too long a chain fails
 * as TooDeep. All calls share one RReferenceResult, and nearMember() keeps each object's folded
 * keys in m_foldedKeys.
 */
#include "references/ReferenceResolver.h"

#include "references/ReferencePath.h"

#include <QStringList>

RReferenceResult TReferenceResolver::resolve(int from, const RReference &reference)
{
    RReferenceResult result;
    // Each resolve starts with no reference being followed.
    m_stack.clear();
    Step end;
    // As the outermost call it records the file and offsets the path names, and it follows even a
    // "$ref" object found at the end.
    if (resolveInto(from, reference, result, end, true, true))
        result.status = ReferenceStatus::Resolved;
    return result;
}

bool TReferenceResolver::resolveInto(int from, const RReference &reference,
                                     RReferenceResult &result, Step &end, bool outermost,
                                     bool throughRefObjects)
{
    // `failedIn` and `failedReference` are set only once, by the innermost reference whose lookup
    // failed; outer calls that pass the failure up change only the status.
    auto fail = [&](ReferenceStatus status) {
        result.status = status;
        if (result.failedIn < 0) {
            result.failedIn = from;
            result.failedReference = reference;
        }
        return false;
    };
    // The same file and offset already on the stack means the chain has looped back to a reference
    // still being followed.
    for (const Frame &frame : m_stack)
        if (frame.file == from && frame.offset == reference.offset)
            return fail(ReferenceStatus::Cycle);
    if (m_stack.size() >= size_t(MaxReferenceDepth))
        return fail(ReferenceStatus::TooDeep);
    m_stack.push_back({from, reference.offset});
    // Pops this frame on every return, so references followed one after another, not inside each
    // other, are not taken for a cycle.
    struct Pop
    {
        std::vector<Frame> &stack;
        ~Pop() { stack.pop_back(); }
    } pop{m_stack};

    // An empty file name means the file that holds the reference; a negative target means the name
    // led to no file.
    const int target = reference.file.isEmpty() ? from : m_files.resolveFile(from, reference.file);
    if (target < 0 || m_files.file(target).missing) {
        result.missingFile = reference.file;
        if (target >= 0 && m_files.file(target).unreadable) {
            result.file = target;
            result.unreadable = *m_files.file(target).unreadable;
            return fail(ReferenceStatus::FileUnreadable);
        }
        return fail(ReferenceStatus::FileMissing);
    }
    const TSuperObject *root = m_files.parsed(target);
    // A missing tree with the tree limit passed is told apart from a parse error, which has a
    // parse result to report.
    if (!root && m_files.overTreeLimit(target)) {
        result.file = target;
        return fail(ReferenceStatus::FileTooLarge);
    }
    if (!root) {
        result.file = target;
        result.parseError = m_files.parseResult(target).Error;
        return fail(ReferenceStatus::FileUnparsable);
    }
    // Since `result` is shared, inner references append their targets after this one, so the named
    // file comes first.
    result.chain.push_back(target);

    Step step{target, root};
    const QStringList segments = splitReferencePath(reference.path);
    qsizetype keyOffset = -1;
    // A key is looked up only after any substitution the current value is has been followed;
    // "$ref" objects are not followed here, so that member() can let their own members win.
    for (int i = 0; i < segments.size(); ++i) {
        if (!followValue(step, result, false))
            return fail(result.status);
        if (!step.value->isObject()) {
            result.file = step.file;
            result.segment = i;
            result.key = segments[i];
            // For the path "a.b.c" failing at segment 2 the parent path is "a.b".
            result.parentPath = segments.mid(0, i).join(u'.');
            return fail(ReferenceStatus::NotAnObject);
        }
        if (!member(step, segments[i], i, result, keyOffset))
            return fail(result.status);
    }
    // Recorded before the last followValue(), so the offsets point at the member the path names,
    // not where following it leads; for a path naming the whole file keyOffset stays -1.
    if (outermost) {
        result.file = step.file;
        result.keyOffset = keyOffset;
        result.valueOffset = step.value->sourceOffset();
    }
    if (!followValue(step, result, throughRefObjects))
        return fail(result.status);
    end = step;
    if (outermost) {
        result.value = step.value;
        result.valueFile = step.file;
    }
    return true;
}

// Each inner reference is resolved inside the frame of the one that led to it, so a loop of
// references comes back to a frame on the stack and ends as Cycle instead of looping here.
bool TReferenceResolver::followValue(Step &step, RReferenceResult &result, bool throughRefObjects)
{
    for (;;) {
        const std::optional<RReference> reference =
            referenceOf(*step.value, m_files.file(step.file).text);
        if (!reference || (reference->form == RReference::Form::RefObject && !throughRefObjects))
            return true;
        Step inner;
        if (!resolveInto(step.file, *reference, result, inner, false, throughRefObjects))
            return false;
        step = inner;
    }
}

// The order of lookups: the object's own member, then a member behind its "$ref", then a near miss
// in the object, then a near miss behind it, else KeyNotFound.
bool TReferenceResolver::member(Step &step, const QString &key, int segment,
                                RReferenceResult &result, qsizetype &keyOffset)
{
    const TSuperObject &object = *step.value;
    if (const TSuperObject *found = object.member(key)) {
        step.value = found;
        keyOffset = found->keyOffset();
        return true;
    }
    const std::optional<RReference> behind = referenceOf(object, m_files.file(step.file).text);
    // A near miss behind the "$ref" is named only when the object has none of its own.
    std::optional<RReferenceResult> nearBehind;
    if (behind) {
        Step inner;
        // Resolves the "$ref" without following a "$ref" object at its end; the recursive member()
        // below looks behind that one in turn.
        if (!resolveInto(step.file, *behind, result, inner, false, false))
            return false;
        if (!followValue(inner, result, false))
            return false;
        if (inner.value->isObject()) {
            // `step` is put back when the lookup behind fails, so the failure names this object's
            // file.
            const Step saved = step;
            step = inner;
            if (member(step, key, segment, result, keyOffset))
                return true;
            // A near miss behind is kept for later; a missing key behind is no failure of its own,
            // but any other status, such as a missing file or a cycle, ends the lookup.
            if (result.status == ReferenceStatus::NearMiss)
                nearBehind = result;
            else if (result.status != ReferenceStatus::KeyNotFound)
                return false;
            step = saved;
        }
    }
    result.file = step.file;
    result.segment = segment;
    result.key = key;
    // A near miss in the object itself is named before one found behind its "$ref".
    if (const qsizetype near = nearMember(object, key); near >= 0) {
        result.status = ReferenceStatus::NearMiss;
        result.nearKey = object.keys()[near];
        result.keyOffset = object.keyOffset(near);
        return false;
    }
    if (nearBehind) {
        // Replaces the whole result with the one from behind, naming the file and key found there.
        result = std::move(*nearBehind);
        return false;
    }
    result.status = ReferenceStatus::KeyNotFound;
    return false;
}

qsizetype TReferenceResolver::nearMember(const TSuperObject &object, const QString &key)
{
    // Cached by the object's address, so it holds only while the files' trees stay as they are.
    auto keys = m_foldedKeys.find(&object);
    if (keys == m_foldedKeys.end()) {
        QHash<QString, qsizetype> folded;
        const QStringList &names = object.keys();
        folded.reserve(names.size());
        // Backwards, so that of several keys that fold alike the first one written is named.
        for (qsizetype i = names.size() - 1; i >= 0; --i)
            folded.insert(foldedReferenceKey(names[i]), i);
        keys = m_foldedKeys.insert(&object, std::move(folded));
    }
    // The key is folded the same way; member() calls this only after the exact key was not found,
    // so a hit is a key that differs only in what folding removes.
    return keys->value(foldedReferenceKey(key), -1);
}
