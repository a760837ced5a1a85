/*
 * Words a failure in one of the two interface languages. The failure code is mapped to a row of
 * the language table, and that row's %1 is filled with the detail, or with the text of the
 * failure's cause worded the same way.
 */
#include "settings/FailureText.h"

#include "settings/Language.h"

QString failureText(const Failure &failure)
{
    return failureText(failure, languageIndex());
}

TextId failureTextId(FailureCode code)
{
    switch (code) {
    case FailureCode::SystemReason:
        return TextId::MsgSystemReason;
    case FailureCode::NoSuchEntry:
        return TextId::MsgNoSuchEntry;
    case FailureCode::NotRegularFile:
        return TextId::MsgNotRegularFile;
    case FailureCode::SymlinkLoop:
        return TextId::MsgSymlinkLoop;
    case FailureCode::PermissionDenied:
        return TextId::MsgPermissionDenied;
    case FailureCode::FileTooLarge:
        return TextId::MsgFileTooLarge;
    case FailureCode::CannotCreateFolder:
        return TextId::MsgCannotCreateFolder;
    case FailureCode::CannotMove:
        return TextId::MsgCannotMove;
    case FailureCode::BackupIsFolder:
        return TextId::MsgBackupIsFolder;
    case FailureCode::NotRead:
        return TextId::MsgNotRead;
    case FailureCode::UndecodableBytes:
        return TextId::MsgUndecodableBytes;
    case FailureCode::AnsiCannotHold:
        return TextId::MsgAnsiCannotHold;
    case FailureCode::ChangedOnDisk:
        return TextId::MsgDiskChangeNotWritten;
    }
    // A code outside the cases above falls back to MsgSystemReason, whose text is only %1, so the
    // detail is shown unchanged.
    return TextId::MsgSystemReason;
}

QString failureText(const Failure &failure, int language)
{
    // Some reasons say all there is without a detail.
    const QString text = localized(failureTextId(failure.code), language);
    if (!text.contains(QLatin1String("%1")))
        return text;
    // The cause is worded with the same detail and put in place of %1. Example: NotRead with cause
    // PermissionDenied, in English, gives "the file could not be read (permission denied); it is
    // not written until it has been read".
    if (failure.cause)
        return text.arg(failureText(Failure{*failure.cause, failure.detail}, language));
    return text.arg(failure.detail);
}
