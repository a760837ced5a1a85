#include "mainwindow/UiTexts.h"

#include <QLocale>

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
    {u"aAlignHeightEditors", u"Выровнять редакторы по высоте", u"Align editors height"},
    {u"aAnalysis", u"Анализ", u"Analysis"},
    {u"aCloseAll", u"Закрыть всё", u"Close all"},
    {u"aCollapseAboveActiveEditor", u"Выше активного", u"Above active editor"},
    {u"aCollapseAllEditor", u"Все", u"All"},
    {u"aCollapseBelowActiveEditor", u"Ниже активного", u"Below active editor"},
    {u"aCollapseEditors", u"Свернуть редакторы", u"Collapse editors"},
    {u"aDebugMod", u"Включить режим тестирования", u"Enable debug mode"},
    {u"aEdit", u"Правка", u"Edit"},
    {u"aExit", u"Выход", u"Exit"},
    {u"aExpandAboveActiveEditor", u"Выше активного", u"Above active editor"},
    {u"aExpandAllEditors", u"Все", u"All"},
    {u"aExpandBelowActiveEditor", u"Ниже активного", u"Below active editor"},
    {u"aExpandEditors", u"Развернуть редакторы", u"Expand editors"},
    {u"aFile", u"Файл", u"File"},
    {u"aHelp", u"Справка", u"Help"},
    {u"aHideAboveActiveEditor", u"Выше активного", u"Above active editor"},
    {u"aHideAllEditor", u"Все", u"All"},
    {u"aHideBelowActiveEditor", u"Ниже активного", u"Below active editor"},
    {u"aHideEditors", u"Скрыть редакторы", u"Hide editors"},
    {u"aOpen", u"Открыть...", u"Open..."},
    {u"aRedo", u"Повторить", u"Redo"},
    {u"aSave", u"Сохранить", u"Save"},
    {u"aSaveAll", u"Сохранить всё", u"Save all"},
    {u"aScripts", u"Скрипты", u"Scripts"},
    {u"aSearch", u"Поиск", u"Search"},
    {u"aSetHeightAsActiveEditor", u"Активного редактора", u"As active editor"},
    {u"aSetHeightAsMain", u"Главного окна", u"As main window"},
    {u"aSettings", u"Настройки", u"Settings"},
    {u"aShowAboveActiveEditor", u"Выше активного", u"Above active editor"},
    {u"aShowAllEditors", u"Все", u"All"},
    {u"aShowBelowActiveEditor", u"Ниже активного", u"Below active editor"},
    {u"aShowEditors", u"Показать редакторы", u"Show editors"},
    {u"aUndo", u"Отменить", u"Undo"},
    {u"aView", u"Вид", u"View"},
    {u"aWindow", u"Окно", u"Window"},
    {u"lMainHelp",
     u"Для загрузки конфига:\n\r• перетащите в окно файл \"@xvm.xc\" или \"xvm.xc\"\n\r• или "
     u"откройте его, выбрав в главном меню \"Файл - Открыть…\"\n\r\n\rДля быстрой загрузки "
     u"XVM-конфига из игры:\n\r• выберите в главном меню \"Файл - Загрузить текущий "
     u"XVM-конфиг\"\n\r• если опция недоступна, то задайте путь к клиенту игры или\n\r  "
     u"выберите клиент игры из списка, нажав соответствующий пункт в меню\n\r\n\rИзменить "
     u"настройки программы и задать опции, выполняющиеся\n\rпри ее запуске, можно через "
     u"главное меню в разделе \"Настройки\"",
     u"To load the config:\n\r• drag the file \"@xvm.xc\" or \"xvm.xc\" into the window\n\r• or "
     u"open it by selecting \"File - Open...\" from the main menu\n\r\n\rTo quickly load the "
     u"XVM-config from the game:\n\r• select \"File - Load the current XVM-config\" from the "
     u"main menu\n\r• if the option is not available, then set the path to the game client or "
     u"select\n\r  the game client from the list by clicking the corresponding item in the "
     u"menu\n\r\n\rYou can change the program settings and set options that are executed\n\rwhen "
     u"it starts, through the main menu in the \"Settings\" section"},
    {u"msgAnsiCannotHold", u"кодовая страница ANSI не может сохранить символ %1",
     u"the ANSI code page cannot hold the character %1"},
    {u"msgCannotCreateFolder", u"не удалось создать папку %1", u"cannot create the folder %1"},
    {u"msgCannotWrite", u"%1", u"%1"},
    {u"msgFilesNotSaved",
     u"Не удалось записать следующие файлы, конфиг остаётся открытым:\r\n\r\n%1",
     u"The following files could not be written, the config stays open:\r\n\r\n%1"},
    {u"msgSaveAllChanges", u"Сохранить все изменения в открытом конфиге?",
     u"Do you want to save all changes in the open config?"},
    {u"msgUnexpectedError", u"Непредвиденная ошибка: %1", u"Unexpected error: %1"},
    {u"stConfigLoading", u"Загрузка конфига...", u"Config loading..."},
    {u"stLoadingCompleted", u"Загрузка завершена", u"Loading completed"},
    {u"stModified", u"Изменён", u"Modified"},
    {u"stSettingsLoading", u"Загрузка настроек...", u"Settings loading..."},
};

int languageIndex = 0;

} // namespace

int uiLanguage()
{
    return languageIndex;
}

void setUiLanguage(int index)
{
    Q_ASSERT(index == 0 || index == 1);
    languageIndex = index == 0 ? 0 : 1;
}

int systemUiLanguage()
{
    return QLocale::system().language() == QLocale::Russian ? 0 : 1;
}

QString uiText(QStringView key)
{
    const auto found = std::find_if(std::begin(texts), std::end(texts), [key](const RUiText &text) {
        return QStringView(text.key) == key;
    });
    if (found == std::end(texts))
        return key.toString();
    return QString::fromUtf16(languageIndex == 0 ? found->russian : found->english);
}
