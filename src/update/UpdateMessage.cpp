/*
 * Builds the text and kind of each message an update check can end with, from localized strings. A
 * non-interactive check gets an empty message of kind None for the two no-news outcomes. A newer
 * version is reported in both cases.
 */
#include "update/UpdateMessage.h"

#include "settings/Language.h"

namespace {

// A CR LF pair twice, giving one blank line between parts.
const QString BlankLine = QStringLiteral("\r\n\r\n");

QString changeListPart(const QString &changeList)
{
    // An empty change list adds nothing, so no second blank line appears.
    return changeList.isEmpty() ? QString() : changeList + BlankLine;
}

} // namespace

RUpdateMessage serverNotReachableMessage(bool interactive, int language)
{
    if (!interactive)
        return {};
    return {RUpdateMessage::Information, localized(TextId::MsgUpdateServerNotFound, language)};
}

RUpdateMessage noUpdateMessage(bool interactive, int language)
{
    if (!interactive)
        return {};
    return {RUpdateMessage::Information, localized(TextId::MsgUpdateNotRequired, language)};
}

RUpdateMessage newVersionMessage(const QString &name, const QString &changeList, bool hasDownload,
                                 int language)
{
    const auto text = [language](TextId id) { return localized(id, language); };
    if (name.isEmpty())
        return {RUpdateMessage::Information, text(TextId::MsgUpdateNewVersion)};
    if (!hasDownload)
        return {RUpdateMessage::Information,
                text(TextId::MsgUpdateFoundHead) + name + QLatin1Char('.') + BlankLine +
                    changeListPart(changeList) + text(TextId::MsgUpdateFoundTail)};
    // With a download the result is a question: head, name, middle text, blank line, change list,
    // then the question's tail.
    return {RUpdateMessage::Question,
            text(TextId::MsgUpdateFoundHead) + name + text(TextId::MsgUpdateDownloadMiddle) +
                BlankLine + changeListPart(changeList) + text(TextId::MsgUpdateDownloadTail)};
}
