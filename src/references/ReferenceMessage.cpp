/*
 * Turns reference results into localized messages. problemText picks one template per status and
 * fills it with file names relative to the boot folder and with places written as
 * name:line:column. referenceFindingText puts that text into a message naming the reference,
 * adding the failing reference further down a chain when there is one. referenceStatusName gives
 * fixed, untranslated names for output that programs read.
 */
#include "references/ReferenceMessage.h"

#include "config/ConfigInformation.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

namespace {

QString nameOf(const TReferenceFiles &files, int file)
{
    return GetRelativeName(files.bootFolder(), files.file(file).fileName);
}

QString placeOf(TReferenceFiles &files, int file, qsizetype offset)
{
    const TReferenceFiles::Position at = files.position(file, offset);
    return nameOf(files, file) + u':' + QString::number(at.line) + u':' +
           QString::number(at.column);
}

QString problemText(TReferenceFiles &files, const RReferenceResult &result, int language)
{
    switch (result.status) {
    case ReferenceStatus::Resolved:
        // A resolved result has no problem, so the text is empty.
        return {};
    case ReferenceStatus::NearMiss:
        // Fills the template in order with the key written, the file searched and the similar key
        // found there.
        return localized(TextId::MsgRefNearMiss, language)
            .arg(result.key, nameOf(files, result.file), result.nearKey);
    case ReferenceStatus::FileMissing:
        // Uses the name held in the result, not an index into the set.
        return localized(TextId::MsgRefFileMissing, language).arg(result.missingFile);
    case ReferenceStatus::FileUnreadable:
        return localized(TextId::MsgRefFileUnreadable, language)
            .arg(nameOf(files, result.file), failureText(result.unreadable, language));
    case ReferenceStatus::FileUnparsable:
        return localized(TextId::MsgRefFileUnparsable, language)
            .arg(nameOf(files, result.file),
                 ErrorToText(result.parseError, QStringLiteral("<%Str> (%Line:%Column)")));
    case ReferenceStatus::FileTooLarge:
        // Two chained arg calls fill the file name, then the text length in UTF-16 units.
        return localized(TextId::MsgRefFileTooLarge, language)
            .arg(nameOf(files, result.file))
            .arg(files.file(result.file).text.size());
    case ReferenceStatus::KeyNotFound:
        return localized(TextId::MsgRefKeyNotFound, language)
            .arg(result.key, nameOf(files, result.file));
    case ReferenceStatus::NotAnObject:
        return localized(TextId::MsgRefNotObject, language)
            .arg(result.key, nameOf(files, result.file),
                 result.parentPath.isEmpty() ? QStringLiteral(".") : result.parentPath);
    case ReferenceStatus::Cycle:
        // A cycle names the place where the reference that closes it is written.
        return localized(TextId::MsgRefCycle, language)
            .arg(placeOf(files, result.failedIn, result.failedReference.offset));
    case ReferenceStatus::TooDeep:
        // The message gives the depth limit, MaxReferenceDepth.
        return localized(TextId::MsgRefTooDeep, language).arg(MaxReferenceDepth);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace

QString referenceStatusName(ReferenceStatus status)
{
    switch (status) {
    case ReferenceStatus::Resolved:
        return QStringLiteral("resolved");
    case ReferenceStatus::NearMiss:
        return QStringLiteral("near-miss");
    case ReferenceStatus::FileMissing:
        return QStringLiteral("file-missing");
    case ReferenceStatus::FileUnreadable:
        return QStringLiteral("file-unreadable");
    case ReferenceStatus::FileUnparsable:
        return QStringLiteral("file-unparsable");
    case ReferenceStatus::FileTooLarge:
        return QStringLiteral("file-too-large");
    case ReferenceStatus::KeyNotFound:
        return QStringLiteral("key-not-found");
    case ReferenceStatus::NotAnObject:
        return QStringLiteral("not-an-object");
    case ReferenceStatus::Cycle:
        return QStringLiteral("cycle");
    case ReferenceStatus::TooDeep:
        return QStringLiteral("too-deep");
    }
    return {};
}

QString referenceFindingText(TReferenceFiles &files, const RReferenceFinding &finding, int language)
{
    const RReferenceResult &result = finding.result;
    QString problem = problemText(files, result, language);
    // A failure further down the chain names the reference that failed there; a cycle already
    // names where it closes, and a chain too long has no one place to blame.
    const bool elsewhere =
        result.failedIn >= 0 && (result.failedIn != finding.file ||
                                 result.failedReference.offset != finding.reference.offset);
    // The wrapped text takes the plain problem, the failing reference as displayed, and its
    // name:line:column place.
    if (elsewhere && result.status != ReferenceStatus::Cycle &&
        result.status != ReferenceStatus::TooDeep)
        problem = localized(TextId::MsgRefThrough, language)
                      .arg(problem, referenceDisplay(result.failedReference),
                           placeOf(files, result.failedIn, result.failedReference.offset));
    // The outer message takes the finding's own reference and the problem text, wrapped or not.
    return localized(TextId::MsgReference, language)
        .arg(referenceDisplay(finding.reference), problem);
}

QString referenceProblemText(TReferenceFiles &files, const RReferenceResult &result, int language)
{
    // The same text as problemText, without the reference or where the chain failed.
    return problemText(files, result, language);
}
