#include "mainwindow/UiTexts.h"

#include "editors/XCConfig.h"
#include "settings/Language.h"
#include "system/Result.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Failures carry the name of their text; these are the names in use.
struct RUiTextKey
{
    const char16_t *key;
    TextId id;
};

constexpr RUiTextKey textKeys[] = {
    {u"msgAnsiCannotHold", TextId::MsgAnsiCannotHold},
    {u"msgAtLine", TextId::MsgAtLine},
    {u"msgBackupIsFolder", TextId::MsgBackupIsFolder},
    {u"msgFileNotSaved", TextId::MsgFileNotSaved},
    {u"msgNameInConfig", TextId::MsgNameInConfig},
    {u"msgCannotCreateFolder", TextId::MsgCannotCreateFolder},
    {u"msgFilesNotSaved", TextId::MsgFilesNotSaved},
    {u"msgUndecodableBytes", TextId::MsgUndecodableBytes},
    {u"msgUnexpectedError", TextId::MsgUnexpectedError},
};

} // namespace

QString uiText(QStringView key)
{
    const auto found = std::find_if(std::begin(textKeys), std::end(textKeys),
                                    [key](const RUiTextKey &text) { return text.key == key; });
    // A failure whose text is its system reason alone ("%1") has no entry of its own.
    if (found == std::end(textKeys))
        return QStringLiteral("%1");
    return localized(found->id);
}

QString failureText(const Failure &failure)
{
    if (failure.textKey.isEmpty())
        return failure.detail;
    return uiText(failure.textKey).arg(failure.detail);
}

QString saveFailuresMessage(const std::vector<RSaveFailure> &failures)
{
    QStringList lines;
    for (const RSaveFailure &failure : failures)
        lines << failure.FileName + QStringLiteral(": ") + failureText(failure.Reason);
    return localized(TextId::MsgFilesNotSaved).arg(lines.join(QStringLiteral("\r\n")));
}
