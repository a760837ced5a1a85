#include "mainwindow/UiTexts.h"

#include "editors/XCConfig.h"
#include "settings/Language.h"
#include "system/Result.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct RUiText
{
    const char16_t *key;
    const char16_t *russian;
    const char16_t *english;
};

constexpr RUiText texts[] = {
    {u"msgAnsiCannotHold", u"кодовая страница ANSI не может сохранить символ %1",
     u"the ANSI code page cannot hold the character %1"},
    {u"msgAtLine", u", строка %1", u", line %1"},
    {u"msgBackupIsFolder", u"на месте бэкапа стоит папка %1",
     u"a folder stands in place of the backup %1"},
    {u"msgCannotMove", u"%1", u"%1"},
    {u"msgFileNotSaved", u"Не удалось записать файл \"%1\": %2",
     u"The file \"%1\" could not be written: %2"},
    {u"msgNameInConfig",
     u"Файл \"%1\" уже открыт в этом конфиге, выберите другое имя.",
     u"The file \"%1\" is already open in this config, please select a different name."},
    {u"msgCannotCreateFolder", u"не удалось создать папку %1", u"cannot create the folder %1"},
    {u"msgCannotWrite", u"%1", u"%1"},
    {u"msgFilesNotSaved",
     u"Не удалось записать следующие файлы, конфиг остаётся открытым:\r\n\r\n%1",
     u"The following files could not be written, the config stays open:\r\n\r\n%1"},
    {u"msgUndecodableBytes",
     u"файл содержит байты, которые нельзя прочитать как %1; загрузите его в его кодировке",
     u"the file holds bytes that cannot be read as %1; load it in its own encoding"},
    {u"msgUnexpectedError", u"Непредвиденная ошибка: %1", u"Unexpected error: %1"},
};

} // namespace

QString uiText(QStringView key)
{
    const auto found = std::find_if(std::begin(texts), std::end(texts), [key](const RUiText &text) {
        return QStringView(text.key) == key;
    });
    if (found == std::end(texts))
        return key.toString();
    return QString::fromUtf16(languageIndex() == liRussian ? found->russian : found->english);
}

QString failureText(const Failure &failure)
{
    if (failure.textKey.isEmpty() || failure.textKey == QLatin1String("msgCannotWrite"))
        return failure.detail;
    return uiText(failure.textKey).arg(failure.detail);
}

QString saveFailuresMessage(const std::vector<RSaveFailure> &failures)
{
    QStringList lines;
    for (const RSaveFailure &failure : failures)
        lines << failure.FileName + QStringLiteral(": ") + failureText(failure.Reason);
    return uiText(u"msgFilesNotSaved").arg(lines.join(QStringLiteral("\r\n")));
}
