/*
 * Holds every interface text of the program in two languages and returns the one for the chosen
 * language index. Each table row sits at the position given by its TextId, which the static_assert
 * checks at build time, so localized reaches a text by direct indexing. The current language is an
 * atomic shared by all callers. It starts as Russian and changes only through setLanguageIndex;
 * the locale helpers only suggest a value for a caller to store.
 */
#include "settings/Language.h"

#include <QLocale>

#include <atomic>

namespace {

// Each row holds a TextId, the group of the text, the Russian wording and the English wording, in
// that order. Most rows with placeholders take %1..%5 for QString::arg. A few carry %s, which
// QString::arg does not fill, and several end in a label such as "Error: " for text appended after
// them. The MsgSystemReason row is just %1 in both languages, so a failure worded by it shows its
// detail unchanged. A new text needs its TextId and a row at the matching position.
constexpr TextPair Table[] = {
    {TextId::HelpText, TextGroup::Help,
     u"Для загрузки конфига:\n\r• перетащите в окно файл \"@xvm.xc\" или \"xvm.xc\"\n\r• или "
     u"откройте его, выбрав в главном меню \"Файл - Открыть…\"\n\r\n\rДля быстрой загрузки "
     u"XVM-конфига из игры:\n\r• выберите в главном меню \"Файл - Загрузить текущий "
     u"XVM-конфиг\"\n\r• если опция недоступна, то задайте путь к клиенту игры или\n\r  выберите "
     u"клиент игры из списка, нажав соответствующий пункт в меню\n\r\n\rИзменить настройки "
     u"программы и задать опции, выполняющиеся\n\rпри ее запуске, можно через главное меню в "
     u"разделе \"Настройки\"",
     u"To load the config:\n\r• drag the file \"@xvm.xc\" or \"xvm.xc\" into the window\n\r• or "
     u"open it by selecting \"File - Open...\" from the main menu\n\r\n\rTo quickly load the "
     u"XVM-config from the game:\n\r• select \"File - Load the current XVM-config\" from the main "
     u"menu\n\r• if the option is not available, then set the path to the game client or "
     u"select\n\r  the game client from the list by clicking the corresponding item in the "
     u"menu\n\r\n\rYou can change the program settings and set options that are executed\n\rwhen "
     u"it starts, through the main menu in the \"Settings\" section"},
    {TextId::EditModeInsert, TextGroup::EditMode, u"Вставка", u"Insert"},
    {TextId::EditModeOverwrite, TextGroup::EditMode, u"Замена", u"Overwrite"},
    {TextId::StatusModified, TextGroup::Status, u"Изменён", u"Modified"},
    {TextId::StatusVerified, TextGroup::Status, u"Проверен", u"Verified"},
    {TextId::StatusFileNotFound, TextGroup::Status, u"Файл не найден", u"File not found"},
    {TextId::StatusNotFound, TextGroup::Status, u"не найдено", u"not found"},
    {TextId::StatusSubsUsed, TextGroup::Status, u"Произведено замен:", u"Subs used:"},
    {TextId::StatusSettingsLoading, TextGroup::Status, u"Загрузка настроек...",
     u"Settings loading..."},
    {TextId::StatusConfigLoading, TextGroup::Status, u"Загрузка конфига...", u"Config loading..."},
    {TextId::StatusSearchingNewVersion, TextGroup::Status, u"Поиск новой версии...",
     u"Searching for a new version..."},
    {TextId::StatusLocalizing, TextGroup::Status, u"Локализация интерфейса...",
     u"Interface localization..."},
    {TextId::StatusLocalized, TextGroup::Status, u"Локализация завершена",
     u"Localization completed"},
    {TextId::StatusFontChanging, TextGroup::Status, u"Изменение шрифта...", u"Font changing..."},
    {TextId::StatusCompleted, TextGroup::Status, u"Выполнено", u"Completed"},
    {TextId::StatusFontSize, TextGroup::Status, u"Размер шрифта: ", u"Font size: "},
    {TextId::StatusLoadingCompleted, TextGroup::Status, u"Загрузка завершена",
     u"Loading completed"},
    {TextId::StatusRepeats, TextGroup::Status, u"Повторений: ", u"Repeats: "},
    {TextId::aFile, TextGroup::Menu, u"Файл", u"File"},
    {TextId::aOpen, TextGroup::Menu, u"Открыть...", u"Open..."},
    {TextId::aSave, TextGroup::Menu, u"Сохранить", u"Save"},
    {TextId::aSaveWithRecovery, TextGroup::Menu, u"Сохранить c бэкапом", u"Save with backup"},
    {TextId::aSaveAs, TextGroup::Menu, u"Сохранить как...", u"Save as..."},
    {TextId::aMakeCopy, TextGroup::Menu, u"Сделать копию...", u"Make a copy..."},
    {TextId::aReOpen, TextGroup::Menu, u"Переоткрыть файл", u"Reopen file"},
    {TextId::aRecovery, TextGroup::Menu, u"Восстановить из бэкапа", u"Recovery from backup"},
    {TextId::aBackupAll, TextGroup::Menu, u"Сделать бэкап всех файлов",
     u"Make a backup of all files"},
    {TextId::aPackAll, TextGroup::Menu, u"Упаковать все файлы в архив...",
     u"Pack all files into archive..."},
    {TextId::aSaveAll, TextGroup::Menu, u"Сохранить всё", u"Save all"},
    {TextId::aSaveAllWithRecovery, TextGroup::Menu, u"Сохранить всё c бэкапом",
     u"Save all with backup"},
    {TextId::aCloseAll, TextGroup::Menu, u"Закрыть всё", u"Close all"},
    {TextId::aOpenBootConfigsFile, TextGroup::Menu, u"Открыть загрузочный XVM-файл",
     u"Open boot XVM-file"},
    {TextId::aLoadActiveConfig, TextGroup::Menu, u"Загрузить текущий XVM-конфиг",
     u"Load current XVM-config"},
    {TextId::aSelectWOTPath, TextGroup::Menu, u"Найти и выбрать клиент из списка",
     u"Find and select a client from list"},
    {TextId::aSetWOTPath, TextGroup::Menu, u"Задать вручную путь к клиенту игры...",
     u"Manually set path to game client..."},
    {TextId::aWOTSearchOptions, TextGroup::Menu, u"Искать клиент игры", u"Search for game client"},
    {TextId::aWOTSearchLocal, TextGroup::Menu, u"В текущей папке", u"In current folder"},
    {TextId::aWOTSearchGameCenter, TextGroup::Menu, u"В профиле Game Center",
     u"In Game Center profile"},
    {TextId::aWOTSearchRegistry, TextGroup::Menu, u"В системном реестре", u"In system registry"},
    {TextId::aWOTSearchCommonTest, TextGroup::Menu, u"Искать тестовые клиенты",
     u"Search test clients"},
    {TextId::aExit, TextGroup::Menu, u"Выход", u"Exit"},
    {TextId::aEdit, TextGroup::Menu, u"Правка", u"Edit"},
    {TextId::aUndo, TextGroup::Menu, u"Отменить", u"Undo"},
    {TextId::aRedo, TextGroup::Menu, u"Повторить", u"Redo"},
    {TextId::aOperationGrouping, TextGroup::Menu, u"Группировать операции", u"Group operations"},
    {TextId::aCut, TextGroup::Menu, u"Вырезать", u"Cut"},
    {TextId::aCopy, TextGroup::Menu, u"Копировать", u"Copy"},
    {TextId::aPaste, TextGroup::Menu, u"Вставить", u"Paste"},
    {TextId::aDelete, TextGroup::Menu, u"Удалить", u"Delete"},
    {TextId::aSelectAll, TextGroup::Menu, u"Выделить всё", u"Select all"},
    {TextId::aIncreaseIndent, TextGroup::Menu, u"Увеличить отступ", u"Increase indent"},
    {TextId::aDecreaseIndent, TextGroup::Menu, u"Уменьшить отступ", u"Decrease indent"},
    {TextId::aFindPairedBracket, TextGroup::Menu, u"Перейти к парной скобке",
     u"Go to pairing bracket"},
    {TextId::aStyles, TextGroup::Menu, u"Подсветить стилем", u"Highlight with style"},
    {TextId::aSetStyle1, TextGroup::Menu, u"Задать стиль №1", u"Set Style #1"},
    {TextId::aSetStyle2, TextGroup::Menu, u"Задать стиль №2", u"Set Style #2"},
    {TextId::aSetStyle3, TextGroup::Menu, u"Задать стиль №3", u"Set Style #3"},
    {TextId::aSetStyle4, TextGroup::Menu, u"Задать стиль №4", u"Set Style #4"},
    {TextId::aSetStyle5, TextGroup::Menu, u"Задать стиль №5", u"Set Style #5"},
    {TextId::aRemoveStyle1, TextGroup::Menu, u"Убрать стиль №1", u"Remove Style #1"},
    {TextId::aRemoveStyle2, TextGroup::Menu, u"Убрать стиль №2", u"Remove Style #2"},
    {TextId::aRemoveStyle3, TextGroup::Menu, u"Убрать стиль №3", u"Remove Style #3"},
    {TextId::aRemoveStyle4, TextGroup::Menu, u"Убрать стиль №4", u"Remove Style #4"},
    {TextId::aRemoveStyle5, TextGroup::Menu, u"Убрать стиль №5", u"Remove Style #5"},
    {TextId::aRemoveAllStyles, TextGroup::Menu, u"Убрать все стили", u"Remove all Styles"},
    {TextId::aSearch, TextGroup::Menu, u"Поиск", u"Search"},
    {TextId::aFind, TextGroup::Menu, u"Найти...", u"Find..."},
    {TextId::aFindReplace, TextGroup::Menu, u"Заменить...", u"Replace..."},
    {TextId::aFindDown, TextGroup::Menu, u"Найти ниже", u"Find down"},
    {TextId::aFindUp, TextGroup::Menu, u"Найти выше", u"Find up"},
    {TextId::aFindInAllFiles, TextGroup::ProgramText, u"Найти во всех файлах...",
     u"Find in all files..."},
    {TextId::aView, TextGroup::Menu, u"Вид", u"View"},
    {TextId::aEditorSetting, TextGroup::Menu, u"Редактор", u"Editor"},
    {TextId::aGutter, TextGroup::Menu, u"Вертикальная полоса", u"Gutter"},
    {TextId::aGutterVisible, TextGroup::Menu, u"Включить", u"Visible"},
    {TextId::aGutterNumber, TextGroup::Menu, u"Нумерация строк", u"Line numbering"},
    {TextId::aGutterWWGlyph, TextGroup::Menu, u"Символ переноса", u"Word wrap glyph"},
    {TextId::aLineModVisible, TextGroup::Menu, u"Отмечать изменённые строки",
     u"Mark changed lines"},
    {TextId::aFont, TextGroup::Menu, u"Шрифт", u"Font"},
    {TextId::aHeaderFont, TextGroup::Menu, u"Заголовков...", u"Headlines..."},
    {TextId::aEditorFont, TextGroup::Menu, u"Tекста...", u"Text..."},
    {TextId::aGutterFont, TextGroup::Menu, u"Вертикальной полосы...", u"Gutter..."},
    {TextId::aDropDownListsFont, TextGroup::Menu, u"Выпадающих списков...", u"Drop-down lists..."},
    {TextId::aWordWrap, TextGroup::Menu, u"Перенос длинных строк", u"Word wrap"},
    {TextId::aFreeCaretMovement, TextGroup::Menu, u"Свободное перемещение каретки",
     u"Free caret movement"},
    {TextId::aCaretVerticalLine, TextGroup::Menu, u"Вертикальная линия каретки",
     u"Caret vertical line"},
    {TextId::aTabToSpaces, TextGroup::Menu, u"Заменять табуляцию на пробелы",
     u"Convert Tab to Spaces"},
    {TextId::aFilesTree, TextGroup::Menu, u"Дерево файлов", u"Files tree"},
    {TextId::aFilesListVisible, TextGroup::Menu, u"Включить", u"Visible"},
    {TextId::aFilesListPosition, TextGroup::Menu, u"Расположение панели", u"Panel location"},
    {TextId::aFilesListRight, TextGroup::Menu, u"Справа", u"Right"},
    {TextId::aFilesListLeft, TextGroup::Menu, u"Слева", u"Left"},
    {TextId::aOpenFilesFont, TextGroup::Menu, u"Шрифт...", u"Font..."},
    {TextId::aMainScroll, TextGroup::Menu, u"Основная прокрутка", u"Main scroll"},
    {TextId::aMainScrollBarVisible, TextGroup::Menu, u"Показать полосу", u"Show scrollbar"},
    {TextId::aMainScrollActivation, TextGroup::Menu, u"Способ активации", u"Activation method"},
    {TextId::aMainScrollActivationShift, TextGroup::Menu, u"Клавишей Shift", u"Shift"},
    {TextId::aMainScrollActivationCtrl, TextGroup::Menu, u"Клавишей Ctrl", u"Ctrl"},
    {TextId::aMainScrollActivationCursor, TextGroup::Menu, u"Курсором мыши", u"Cursor moving"},
    {TextId::aLang, TextGroup::Menu, u"Язык", u"Language"},
    {TextId::aENGLang, TextGroup::Menu, u"English", u"English"},
    {TextId::aRUSLang, TextGroup::Menu, u"Русский", u"Russian"},
    {TextId::aGUITheme, TextGroup::Menu, u"Цветовая тема", u"Color theme"},
    {TextId::aSyntaxHighlighting, TextGroup::Menu, u"Подсветка синтаксиса", u"Syntax highlighting"},
    {TextId::aSynScheme, TextGroup::Menu, u"Схема", u"Scheme"},
    {TextId::aDisplayLeftIndents, TextGroup::Menu, u"Подсвечивать отступы слева",
     u"Highlight left indents"},
    {TextId::aDisplaySpecChar, TextGroup::Menu, u"Показывать специальные символы",
     u"Display special characters"},
    {TextId::aCodeFolding, TextGroup::Menu, u"Сворачивание блоков", u"Code folding"},
    {TextId::aCodePage, TextGroup::Menu, u"Кодировки", u"Encoding"},
    {TextId::aLoadFileAsANSI, TextGroup::Menu, u"Открыть файл как ANSI", u"Open file in ANSI"},
    {TextId::aLoadFileAsUnicode, TextGroup::Menu, u"Открыть файл как Unicode",
     u"Open file in Unicode"},
    {TextId::aLoadFileAsUTF8, TextGroup::Menu, u"Открыть файл как UTF-8", u"Open file in UTF-8"},
    {TextId::aLoadAllFilesAsANSI, TextGroup::Menu, u"Открыть весь конфиг как ANSI",
     u"Open all config in ANSI"},
    {TextId::aLoadAllFilesAsUnicode, TextGroup::Menu, u"Открыть весь конфиг как Unicode",
     u"Open all config in Unicode"},
    {TextId::aLoadAllFilesAsUTF8, TextGroup::Menu, u"Открыть весь конфиг как UTF-8",
     u"Open all config in UTF-8"},
    {TextId::aCodePageDefault, TextGroup::Menu, u"Кодировка по умолчанию", u"Default encoding"},
    {TextId::aAutoDetectCodePage, TextGroup::Menu, u"Автоопределение кодировки",
     u"Auto-detect encoding"},
    {TextId::aChangeEncodingToANSI, TextGroup::Menu, u"Сменить на ANSI", u"Switch to ANSI"},
    {TextId::aChangeEncodingToUnicode, TextGroup::Menu, u"Сменить на Unicode",
     u"Switch to Unicode"},
    {TextId::aChangeEncodingToUTF8, TextGroup::Menu, u"Сменить на UTF-8", u"Switch to UTF-8"},
    {TextId::aThesaurus, TextGroup::Menu, u"Словарь", u"Thesaurus"},
    {TextId::aThesaurusEnable, TextGroup::Menu, u"Включить", u"Enable"},
    {TextId::aAutoComplationInput, TextGroup::Menu, u"Автозавершение ввода",
     u"Autocomplation input"},
    {TextId::aAutoSubstitutionCodes, TextGroup::Menu, u"Автоподстановка конструкций",
     u"Autosubstitution codes"},
    {TextId::aCollapseEditors, TextGroup::Menu, u"Свернуть редакторы", u"Collapse editors"},
    {TextId::aCollapseAllEditor, TextGroup::Menu, u"Все", u"All"},
    {TextId::aCollapseAboveActiveEditor, TextGroup::Menu, u"Выше активного",
     u"Above active editor"},
    {TextId::aCollapseBelowActiveEditor, TextGroup::Menu, u"Ниже активного",
     u"Below active editor"},
    {TextId::aExpandEditors, TextGroup::Menu, u"Развернуть редакторы", u"Expand editors"},
    {TextId::aExpandAllEditors, TextGroup::Menu, u"Все", u"All"},
    {TextId::aExpandAboveActiveEditor, TextGroup::Menu, u"Выше активного", u"Above active editor"},
    {TextId::aExpandBelowActiveEditor, TextGroup::Menu, u"Ниже активного", u"Below active editor"},
    {TextId::aHideEditors, TextGroup::Menu, u"Скрыть редакторы", u"Hide editors"},
    {TextId::aHideAllEditor, TextGroup::Menu, u"Все", u"All"},
    {TextId::aHideAboveActiveEditor, TextGroup::Menu, u"Выше активного", u"Above active editor"},
    {TextId::aHideBelowActiveEditor, TextGroup::Menu, u"Ниже активного", u"Below active editor"},
    {TextId::aShowEditors, TextGroup::Menu, u"Показать редакторы", u"Show editors"},
    {TextId::aShowAllEditors, TextGroup::Menu, u"Все", u"All"},
    {TextId::aShowAboveActiveEditor, TextGroup::Menu, u"Выше активного", u"Above active editor"},
    {TextId::aShowBelowActiveEditor, TextGroup::Menu, u"Ниже активного", u"Below active editor"},
    {TextId::aAlignHeightEditors, TextGroup::Menu, u"Выровнять редакторы по высоте",
     u"Align editors height"},
    {TextId::aSetHeightAsActive, TextGroup::Menu, u"Активного редактора", u"As active editor"},
    {TextId::aSetHeightAsMain, TextGroup::Menu, u"Главного окна", u"As main window"},
    {TextId::aAnalysis, TextGroup::Menu, u"Анализ", u"Analysis"},
    {TextId::aXCValidation, TextGroup::Menu, u"Проверять на ошибки", u"Check for format errors"},
    {TextId::aJSONValidate, TextGroup::Menu, u"Файлы JSON формата", u"Files with JSON format"},
    {TextId::aXMLValidate, TextGroup::Menu, u"Файлы XML формата", u"Files with XML format"},
    {TextId::aINIValidate, TextGroup::Menu, u"Файлы INI формата", u"Files with INI format"},
    {TextId::aJSONFormatUsed, TextGroup::Menu, u"Используемый JSON формат", u"Used JSON format"},
    {TextId::aJSONCanonicalFormat, TextGroup::Menu, u"Классическая нотация", u"Classical notation"},
    {TextId::aJSONExtendedFormat, TextGroup::Menu, u"Расширенная нотация", u"Extended notation"},
    {TextId::aXCRecognition, TextGroup::Menu, u"Распознавать в тексте", u"Recognize in text"},
    {TextId::aFileLinks, TextGroup::Menu, u"Ссылки на файлы", u"File links"},
    {TextId::aPairedBrackets, TextGroup::Menu, u"Парные скобки", u"Paired brackets"},
    {TextId::aRepeatedWords, TextGroup::Menu, u"Повторяющиеся слова", u"Repeated words"},
    {TextId::aColorCodes, TextGroup::Menu, u"Цветовые коды", u"Color codes"},
    {TextId::aScripts, TextGroup::Menu, u"Скрипты", u"Scripts"},
    {TextId::aUpdateDateInConfig, TextGroup::Menu, u"Обновлять дату в XVM-конфиге",
     u"Perform date updates in XVM-config"},
    {TextId::aSettings, TextGroup::Menu, u"Настройки", u"Settings"},
    {TextId::aDebugMod, TextGroup::Menu, u"Включить режим тестирования", u"Enable debug mode"},
    {TextId::aAutoCheckUpdate, TextGroup::Menu, u"Автоматически проверять обновления",
     u"Automatically check for updates"},
    {TextId::aCheckRegistration, TextGroup::Menu, u"Проверять регистрацию в реестре при запуске",
     u"Check registration in registry at startup"},
    {TextId::aAddToRegistry, TextGroup::Menu, u"Зарегистрировать приложение в системном реестре",
     u"Register application in system registry"},
    {TextId::aDelFromRegistry, TextGroup::Menu, u"Удалить регистрацию из системного реестра",
     u"Remove registration from system registry"},
    {TextId::aFullScreenDefault, TextGroup::Menu, u"Открывать окно во весь экран",
     u"Opening window to fullscreen"},
    {TextId::aAlignHeightAsMainDef, TextGroup::Menu,
     u"Высота активного редактора как у главного окна",
     u"Align height of selected editor as main window"},
    {TextId::aSearchOptionsRemember, TextGroup::Menu, u"Запоминать параметры поиска",
     u"Remember search options"},
    {TextId::aRestoreDefSettings, TextGroup::Menu, u"Восстановить настройки по умолчанию",
     u"Restore default settings"},
    {TextId::aWindow, TextGroup::Menu, u"Окно", u"Window"},
    {TextId::aWindowMax, TextGroup::Menu, u"Развернуть", u"Maximize"},
    {TextId::aWindowFullScreen, TextGroup::Menu, u"Развернуть на полный экран", u"Full screen"},
    {TextId::aHelp, TextGroup::Menu, u"Справка", u"Help"},
    {TextId::aWebSite, TextGroup::Menu, u"Cайт Tolvane...", u"Website of Tolvane..."},
    {TextId::aCheckUpdate, TextGroup::Menu, u"Проверить обновление...", u"Check of updates..."},
    {TextId::aXVMSite, TextGroup::Menu, u"Cайт XVM-мода...", u"Website of XVM-mode..."},
    {TextId::aXVMForum, TextGroup::Menu, u"Форум XVM-мода...", u"Forum for XVM-mode..."},
    {TextId::aDownloadXVM, TextGroup::Menu, u"Скачать последнюю версию XVM-мода...",
     u"Download latest version of XVM-mode..."},
    {TextId::aDownloadNightlyXVM, TextGroup::Menu, u"Скачать ночную сборку XVM-мода...",
     u"Download nightly build of XVM-mode..."},
    {TextId::aAbout, TextGroup::Menu, u"О программе", u"About"},
    {TextId::aGetItemName, TextGroup::Menu, u"Скопировать имя", u"Copy name"},
    {TextId::aGetFileName, TextGroup::Menu, u"Скопировать полное имя файла",
     u"Copy full file name"},
    {TextId::aSetHeightAsMainWindow, TextGroup::Menu, u"Высота как у главного окна",
     u"Set height as main window"},
    {TextId::aSortOpenFiles, TextGroup::Menu, u"Сортировка", u"Sorting"},
    {TextId::aSortOpenFilesByDefault, TextGroup::Menu, u"Без сортировки", u"No sorting"},
    {TextId::aSortOpenFilesByName, TextGroup::Menu, u"Только по имени файла", u"Only by file name"},
    {TextId::aSortOpenFilesByPathName, TextGroup::Menu, u"По пути и имени файла",
     u"By path and file name"},
    {TextId::aInsertValue, TextGroup::Menu, u"Вставить значение", u"Insert value"},
    {TextId::aPmInsertWordsNotLoaded, TextGroup::Menu, u"Список значений не загружен",
     u"Values list not loaded"},
    {TextId::aPmChangeColor, TextGroup::Menu, u"Изменить цвет...", u"Change color..."},
    {TextId::aPmChooseColor, TextGroup::Menu, u"Выбрать цвет...", u"Choose color..."},
    {TextId::aAutosubstitutionCode, TextGroup::Menu, u"Сделать подстановку", u"Do substitution"},
    {TextId::aExecuteCodesList, TextGroup::Menu, u"Список конструкций...", u"Codes list..."},
    {TextId::aCodes, TextGroup::Menu, u"Конструкции", u"Codes"},
    {TextId::aPmCodesList, TextGroup::Menu, u"Список конструкций", u"Codes list"},
    {TextId::aPmCodesNotLoaded, TextGroup::Menu, u"Список конструкций не загружен",
     u"Codes list not loaded"},
    {TextId::aPmCodeNotProvided, TextGroup::Menu, u"Список не предусмотрен",
     u"List is not provided"},
    {TextId::aMacros, TextGroup::Menu, u"Макросы", u"Macros"},
    {TextId::aPmMacrosList, TextGroup::Menu, u"Список макросов", u"Macros list"},
    {TextId::aPmMacrosNotLoaded, TextGroup::Menu, u"Список макросов не загружен",
     u"Macros list not loaded"},
    {TextId::aPmMacrosNotProvided, TextGroup::Menu, u"Список не предусмотрен",
     u"List is not provided"},
    {TextId::aExecuteThesaurus, TextGroup::Menu, u"Cловарь...", u"Thesaurus..."},
    {TextId::aPmDefSortItems, TextGroup::Menu, u"Без сортировки", u"No sorted"},
    {TextId::aPmSortByNameItems, TextGroup::Menu, u"Сортировка по имени", u"Sort by Name"},
    {TextId::aPmScpAllWordsShowAlltems, TextGroup::Menu, u"Весь словарь", u"Show all words"},
    {TextId::aPmMacrosShowAllItems, TextGroup::Menu, u"Все макросы", u"Show all macros"},
    {TextId::aPmShowAllCodesItems, TextGroup::Menu, u"Все конструкции", u"Show all codes"},
    {TextId::FindCaption, TextGroup::Dialog, u"Поиск", u"Search"},
    {TextId::FindSearchFor, TextGroup::Dialog, u"Что искать:", u"Search for:"},
    {TextId::FindOk, TextGroup::Dialog, u"ОК", u"OK"},
    {TextId::FindCancel, TextGroup::Dialog, u"Отмена", u"Cancel"},
    {TextId::FindDirection, TextGroup::Dialog, u" Направление: ", u" Direction: "},
    {TextId::FindDown, TextGroup::Dialog, u"Вниз", u"Down"},
    {TextId::FindUp, TextGroup::Dialog, u"Вверх", u"Up"},
    {TextId::FindCaseSensitive, TextGroup::Dialog, u"С учётом регистра", u"Case sensitivity"},
    {TextId::FindWholeWords, TextGroup::Dialog, u"Строку целиком", u"Whole words only"},
    {TextId::FindFromCaret, TextGroup::Dialog, u"От каретки", u"Search from caret"},
    {TextId::FindSelectedOnly, TextGroup::Dialog, u"В выделенном блоке", u"Selected text only"},
    {TextId::FindRegularExpression, TextGroup::Dialog, u"Регулярные выражения",
     u"Regular expression"},
    {TextId::FindEntireConfig, TextGroup::Dialog, u"По всему конфигу", u"Entire config"},
    {TextId::FindInFoldingBlocks, TextGroup::Dialog, u"В свёрнутых блоках", u"In folding blocks"},
    {TextId::FindInHiddenFiles, TextGroup::Dialog, u"В скрытых файлах", u"In hidden files"},
    {TextId::ReplaceCaption, TextGroup::Dialog, u"Замена", u"Replace"},
    {TextId::ReplaceWith, TextGroup::Dialog, u"Заменить на:", u"Replace with:"},
    {TextId::ConfirmReplaceQuestion, TextGroup::Dialog, u"Заменить?", u"Replace the text?"},
    {TextId::ConfirmYes, TextGroup::Dialog, u"Да", u"Yes"},
    {TextId::ConfirmNo, TextGroup::Dialog, u"Нет", u"No"},
    {TextId::ConfirmYesToAll, TextGroup::Dialog, u"Все", u"Yes to all"},
    {TextId::ConfirmCancel, TextGroup::Dialog, u"Отмена", u"Cancel"},
    {TextId::FindResultsCaption, TextGroup::ProgramText, u"Найдено во всех файлах",
     u"Found in all files"},
    {TextId::FindResultsFile, TextGroup::ProgramText, u"Файл", u"File"},
    {TextId::FindResultsLine, TextGroup::ProgramText, u"Строка", u"Line"},
    {TextId::FindResultsText, TextGroup::ProgramText, u"Текст", u"Text"},
    {TextId::FindInvalidExpression, TextGroup::ProgramMessage, u"Ошибка в регулярном выражении:",
     u"Invalid regular expression:"},
    {TextId::FontCaption, TextGroup::Dialog, u"Шрифт", u"Font"},
    {TextId::FontOk, TextGroup::Dialog, u"ОК", u"OK"},
    {TextId::FontCancel, TextGroup::Dialog, u"Отмена", u"Cancel"},
    {TextId::FontFace, TextGroup::Dialog, u"Шрифт:", u"Font face:"},
    {TextId::FontSize, TextGroup::Dialog, u"Размер:", u"Size:"},
    {TextId::FontStyle, TextGroup::Dialog, u" Стиль: ", u" Style: "},
    {TextId::FontBold, TextGroup::Dialog, u"Полужирный", u"Bold"},
    {TextId::FontItalic, TextGroup::Dialog, u"Курсив", u"Italic"},
    {TextId::FontUnderline, TextGroup::Dialog, u"Подчёркнутый", u"Underline"},
    {TextId::ColorCaption, TextGroup::ColorDialog, u"Цвет", u"Color"},
    {TextId::ColorOk, TextGroup::ColorDialog, u"ОК", u"OK"},
    {TextId::ColorCancel, TextGroup::ColorDialog, u"Отмена", u"Cancel"},
    {TextId::ColorNew, TextGroup::ColorDialog, u"Новый", u"New"},
    {TextId::ColorCurrent, TextGroup::ColorDialog, u"Текущий", u"Current"},
    {TextId::ColorResult, TextGroup::ColorDialog, u"Результат:", u"Result:"},
    {TextId::ColorHexaReset, TextGroup::ColorDialog, u"Сбросить Hexa-палитру",
     u"Reset Hexa-Palette"},
    {TextId::ColorLighter, TextGroup::ColorDialog, u"Светлее", u"Lighter"},
    {TextId::ColorDarker, TextGroup::ColorDialog, u"Темнее", u"Darker"},
    {TextId::ColorInvers, TextGroup::ColorDialog, u"Инвертировать", u"Invers"},
    {TextId::ColorGrayscale, TextGroup::ColorDialog, u"Оттенок серого", u"Grayscale"},
    {TextId::ColorPipette, TextGroup::ColorDialog, u"Пипетка", u"Pipette"},
    {TextId::ColorPipetteUnavailable, TextGroup::ColorDialog,
     u"Пипетка недоступна: система не даёт прочитать цвет экрана",
     u"Pipette not available: the system does not let the program read the screen"},
    {TextId::ColorUndoBegin, TextGroup::ColorDialog, u"Вернуться к началу",
     u"Undo to the beginning"},
    {TextId::ColorUndo, TextGroup::ColorDialog, u"Отменить", u"Undo"},
    {TextId::ColorRedo, TextGroup::ColorDialog, u"Повторить", u"Redo"},
    {TextId::ColorRedoEnd, TextGroup::ColorDialog, u"Повторять до конца", u"Redo until the end"},
    {TextId::ColorFindName, TextGroup::ColorDialog, u"Найти ближайший цвет к текущему",
     u"Search the closest color to the current one"},
    {TextId::ColorCopy, TextGroup::ColorDialog, u"Скопировать в буфер", u"Copy to clipboard"},
    {TextId::WOTSelectionCaption, TextGroup::ClientDialog, u"Поиск клиентов игры",
     u"Finding game clients"},
    {TextId::WOTSelectionRefresh, TextGroup::ClientDialog, u"Обновить", u"Refresh"},
    {TextId::WOTSelectionOk, TextGroup::ClientDialog, u"ОК", u"OK"},
    {TextId::WOTSelectionCancel, TextGroup::ClientDialog, u"Отмена", u"Cancel"},
    {TextId::WOTSelectionCopyPath, TextGroup::ClientDialog, u"Скопировать путь", u"Copy path"},
    {TextId::WOTSelectionOpenPath, TextGroup::ClientDialog, u"Открыть папку с игрой",
     u"Open game folder"},
    {TextId::WOTSelectionSearching, TextGroup::ClientDialog, u"Поиск клиентов игры...",
     u"Searching for game clients..."},
    {TextId::WOTSelectionNotFound, TextGroup::ClientDialog, u"Клиенты игры не найдены",
     u"Game clients not found"},
    {TextId::WOTSelectionDamaged, TextGroup::ClientDialog,
     u"Этот клиент игры повреждён или в папке с игрой отсутствуют некоторые ключевые файлы. "
     u"Выбрать этот клиент игры?",
     u"This game client is corrupted or there are some key files missing from the game folder. "
     u"Select this game client?"},
    {TextId::WOTSelectionPath, TextGroup::ClientDialog, u"Path", u"Path"},
    {TextId::WOTSelectionPublisher, TextGroup::ClientDialog, u"Publisher", u"Publisher"},
    {TextId::WOTSelectionTest, TextGroup::ClientDialog, u"CT", u"CT"},
    {TextId::WOTSelectionVersion, TextGroup::ClientDialog, u"Version", u"Version"},
    {TextId::MsgSettingsUnreadable, TextGroup::Message,
     u"Не удалось прочитать файл \"settings.tolvane\". Он либо поврежден, либо устарел или записан "
     u"с ошибкой. Будут загружены настройки по умолчанию.\r\n\r\nОшибка: ",
     u"Unable to read the entire file \"settings.tolvane\". This file is either damaged or "
     u"outdated and written with an error. Will be loaded default settings.\r\n\r\nError: "},
    {TextId::MsgSettingsKeptAs, TextGroup::ProgramMessage,
     u"\r\n\r\nКопия файла сохранена как \"%1\".",
     u"\r\n\r\nA copy of the file was kept as \"%1\"."},
    {TextId::MsgNestingLimit, TextGroup::ProgramMessage,
     u"превышена глубина вложенности (%1 уровня)", u"nesting limit of %1 levels reached"},
    {TextId::MsgRenameBootSample, TextGroup::Message,
     u"Переименовать загрузочный файл \"configs\\xvm\\xvm.xc.sample\" в "
     u"\"xvm.xc\"?\r\n\r\nПримечание: Если вы установили мод \"XVM\" и еще не запускали клиент "
     u"игры, то файл будет переименован модом \"XVM\" автоматически при первом запуске игры.",
     u"Rename the boot file \"configs\\xvm\\xvm.xc.sample\" to \"xvm.xc\"?\r\n\r\nNote: If you "
     u"installed the \"XVM\" mod and have not yet launched the game client, so the file will be "
     u"renamed by the \"XVM\" mod automatically the first time you start the game."},
    {TextId::MsgArchiverDownloadFailed, TextGroup::Message,
     u"Не удалось загрузить библиотеку \"7z.dll\" с сайта программы. Файл либо недоступен, либо "
     u"повержден. Операция упаковки файлов не может быть выполнена.",
     u"Failed to download library \"7z.dll\" from the program website. The file is either "
     u"inaccessible or corrupted. The file packing operation could not be completed."},
    {TextId::MsgRestoreDefaults, TextGroup::Message, u"Восстановить все настройки по умолчанию?",
     u"Do you want to restore all the default settings?"},
    {TextId::MsgSaveConfigChanges, TextGroup::Message,
     u"Сохранить все изменения в открытом конфиге?",
     u"Do you want to save all changes in the open config?"},
    {TextId::MsgChangesWillBeLost, TextGroup::Message,
     u"Текущие изменения будут потеряны. Продолжить?",
     u"The current changes will be lost. Continue?"},
    {TextId::MsgSaveBeforePacking, TextGroup::Message,
     u"Сохранить все изменения в конфиге перед упаковкой файлов?",
     u"Do you want to save all changes to the config before packing the files?"},
    {TextId::MsgCopyUnderOriginalName, TextGroup::Message,
     u"Вы не можете сохранить копию файла под именем оригинала, выберите другое имя.",
     u"You can not save a copy of the file under the original name, please select a different "
     u"name."},
    {TextId::MsgTextReloaded, TextGroup::Message,
     u"Текст из файла \"%s\" заново загружен в редактор.",
     u"The text from file \"%s\" has been reloaded into the editor."},
    {TextId::MsgTextReloadFailed, TextGroup::Message,
     u"Не удалось загрузить текст из файла \"%s\". Файл поврежден или недоступен.",
     u"Failed to load text from file \"%s\". The file is corrupted or inaccessible."},
    {TextId::MsgBackupAllQuestion, TextGroup::Message,
     u"Создать бэкап-копии для всех файлов конфига?",
     u"Create backup copies for all config files?"},
    {TextId::MsgBackupAllDone, TextGroup::Message, u"Создание бэкап-копий файлов завершено.",
     u"Creation of backup copies of files is completed."},
    {TextId::MsgBackupAllFailed, TextGroup::Message,
     u"Не удалось создать бэкапы для некоторых файлов, операция прервана. Возможно нет доступа к "
     u"файлам конфига или каталогу.",
     u"It was not possible to create backups for some files, the operation was interrupted. There "
     u"may be no access to the config files or directory."},
    {TextId::MsgPackFilesMissing, TextGroup::Message,
     u"Не удалось создать архив, так как один или несколько необходимых файлов отсутствуют на "
     u"диске. Возможно к ним нет доступа или к их каталогу.",
     u"The archive could not be created because one or more required files are missing on disk. "
     u"Perhaps there is no access to them or to their directory."},
    {TextId::MsgPackFileUnreadable, TextGroup::ProgramMessage,
     u"Не удалось создать архив: файл \"%1\" не прочитан: %2.",
     u"The archive was not made: the file \"%1\" cannot be read: %2."},
    {TextId::MsgPackNothing, TextGroup::Message,
     u"Отсутствуют файлы для упаковки, операция прервана.",
     u"There are no files to pack, the operation was aborted."},
    {TextId::MsgPackOutsideQuestion, TextGroup::ProgramMessage,
     u"Эти файлы конфигурации лежат вне папки загрузочного файла:\r\n\r\n%1\r\n\r\n"
     u"Упаковать и их? Тогда корнем архива станет папка выше.",
     u"These files of the configuration lie outside the boot file's folder:\r\n\r\n%1\r\n\r\n"
     u"Pack them as well? The archive's root then becomes a folder higher up."},
    {TextId::MsgPackArchiveIsConfigFile, TextGroup::ProgramMessage,
     u"Архив \"%1\" заменил бы файл конфигурации; выберите другое имя.",
     u"The archive \"%1\" would replace a file of the configuration; choose another name."},
    {TextId::MsgPackLeftOutside, TextGroup::ProgramMessage,
     u"вне папки загрузочного файла, не упакован",
     u"outside the boot file's folder, left out"},
    {TextId::MsgPackLeftUnreadable, TextGroup::ProgramMessage,
     u"не читается или слишком велик, не упакован",
     u"unreadable or too large, left out"},
    {TextId::MsgThesaurusNewer, TextGroup::Message,
     u"Доступна более новая версия словаря \"thesaurus.tolvane\", обновить файл в каталоге "
     u"программы?\r\n\r\nДля обновления вручную удалите старый файл самостоятельно и паразапустите "
     u"программу.",
     u"A newer version of the thesaurus \"thesaurus.tolvane\" is available, update the file in the "
     u"program directory?\r\n\r\nTo manually update, remove the old file yourself and restart the "
     u"program."},
    {TextId::MsgThesaurusUnreadable, TextGroup::Message,
     u"Не удалось прочитать файл \"thesaurus.tolvane\". Он поврежден или его формат не известен. "
     u"Функции словаря будут не доступны.\r\n\r\nДля восстановления первоначального словаря "
     u"удалите поврежденный файл. Для отключения вывода этого сообщения деактивируйте опцию "
     u"словаря в главном меню.",
     u"Unable to read the file \"thesaurus.tolvane\". This file is damaged or its format is not "
     u"known. The functions of Thesaurus becomes unavailable.\r\n\r\nTo restore the original "
     u"Thesaurus remove the corrupted file. To disable the output of this message, uncheck the "
     u"Thesaurus option in the main menu."},
    {TextId::MsgThesaurusUnparsable, TextGroup::Message,
     u"Не удалось проанализировать файл \"thesaurus.tolvane\". Он поврежден или записан с ошибкой. "
     u"Некоторые функции словаря будут не доступны.\r\n\r\nДля восстановления первоначального "
     u"словаря удалите поврежденный файл. Для отключения вывода этого сообщения деактивируйте "
     u"опцию словаря в главном меню.\r\n\r\nОшибка: ",
     u"Unable to parse the entire file \"thesaurus.tolvane\". This file is damaged or written with "
     u"an error. Some functions of Thesaurus becomes unavailable.\r\n\r\nTo restore the original "
     u"Thesaurus remove the corrupted file. To disable the output of this message, uncheck the "
     u"Thesaurus option in the main menu.\r\n\r\nError: "},
    {TextId::MsgThesaurusOutdated, TextGroup::Message,
     u"Не удалось полностью прочитать файл \"thesaurus.tolvane\". Он устарел или его формат не "
     u"известен. Некоторые функции словаря будут не доступны.\r\n\r\nДля восстановления "
     u"первоначального словаря удалите поврежденный файл. Для отключения вывода этого сообщения "
     u"деактивируйте опцию словаря в главном меню.",
     u"Unable to read the entire file \"thesaurus.tolvane\". This file is outdated or its format "
     u"is not known. Some functions of Thesaurus becomes unavailable.\r\n\r\nTo restore the "
     u"original Thesaurus remove the corrupted file. To disable the output of this message, "
     u"uncheck the Thesaurus option in the main menu."},
    {TextId::MsgAskAutoCheckUpdate, TextGroup::Message,
     u"Включить проверку обновлений на сервере при каждом запуске программы?\r\n\r\nПримечание: Вы "
     u"можете изменить эту опцию самостоятельно в разделе главного меню \"Настройки\".",
     u"Do you want to check for updates on the server each time you start the "
     u"program?\r\n\r\nNote: You can change this option yourself in the \"Settings\" section of "
     u"the main menu."},
    {TextId::MsgAskRegister, TextGroup::Message,
     u"Хотите зарегистрировать программу в системном реестре и задать файловые ассоциации для "
     u"*.xc, *.xvmconf, *.sample и *.tolvane файлов?\r\n\r\nПримечание: Вы можете зарегистрировать "
     u"программу или удалить регистрацию из системы самостоятельно через функции раздела "
     u"\"Настройки\" главного меню.",
     u"Do you want to register the program in the system registry and set the file associations "
     u"for *.xc, *.xvmconf, *.sample and *.tolvane files?\r\n\r\nNote: You can register the "
     u"program or remove registration from the system yourself through the functions of the "
     u"\"Settings\" section of the main menu."},
    {TextId::MsgRegisterQuestion, TextGroup::Message,
     u"Зарегистрировать программу в системном реестре и задать файловые ассоциации для *.xc, "
     u"*.xvmconf, *.sample и *.tolvane файлов?",
     u"Register a program in the system registry and set the file associations for *.xc, "
     u"*.xvmconf, *.sample and *.tolvane files?"},
    {TextId::MsgUnregisterQuestion, TextGroup::Message,
     u"Удалить регистрацию программы из системного реестра и связанные с ней файловые ассоциации?",
     u"Remove program registration from the system registry and associated file associations?"},
    {TextId::MsgNeedAdmin, TextGroup::Message,
     u"Чтобы зарегистрировать программу в системном реестре и внести изменения в систему вы должны "
     u"запустить приложение от имени Администратора!",
     u"To register program in the system registry and make changes to the system, you must run the "
     u"application as Administrator!"},
    {TextId::MsgUnknownSystem, TextGroup::Message,
     u"Программа не может определить тип и версию операционной системы. Регистрация программы в "
     u"системе будет недоступна!",
     u"The program is unable to determine the type and version of the operating system. "
     u"Registration of the program into the system will be unavailable!"},
    {TextId::MsgUnsupportedSystem, TextGroup::Message,
     u"Ваша операционная система не поддерживается. Регистрация программы в системе будет "
     u"недоступна!",
     u"Your operating system is not supported. Registration of the program into the system will be "
     u"unavailable!"},
    {TextId::MsgRegistryChanged, TextGroup::Message,
     u"Изменения успешно внесены в системный реестр!\r\n\r\nПримечание: Для того чтобы изменения "
     u"вступили в силу возможно потребуется перезагрузка операционной системы.",
     u"Changes successfully entered into the system registry!\r\n\r\nNote: In order for the "
     u"changes to take effect, you may need to restart the operating system."},
    {TextId::MsgUpdateServerNotFound, TextGroup::Message,
     u"Сервер не найден или недоступен, вы можете повторить попытку позже.\r\n\r\nПримечание: "
     u"Возможно версия программы сильно устарела или изменился адрес сервера обновлений. Вы "
     u"можете самостоятельно проверить наличие новой версии на сайте программы.",
     u"Server was not found or is not available, please try again later.\r\n\r\nNote: Probably "
     u"the version of the program is great outdated or the address of the update server has "
     u"changed. You can independently check for a new version on the program website."},
    {TextId::MsgUpdateNotRequired, TextGroup::Message,
     u"Вы уже используете последнюю версию программы. Обновление не требуется.",
     u"You are already using the latest version of the program. Update is not required."},
    {TextId::MsgUpdateNewVersion, TextGroup::Message,
     u"Найдена новая версия программы. Вы можете скачать её и ознакомится со списком изменений "
     u"на официальном сайте.",
     u"A new version of the program has been found. You can download it and see the list of "
     u"changes on the official website."},
    {TextId::MsgUpdateFoundHead, TextGroup::Message, u"Найдена новая версия программы: ",
     u"Found a new version of the program: "},
    {TextId::MsgUpdateFoundTail, TextGroup::Message,
     u"Вы можете скачать новую версию и ознакомится со списком изменений на официальном сайте.",
     u"You can download the new version and see the list of changes on the official website."},
    {TextId::MsgUpdateDownloadMiddle, TextGroup::Message, u", перейти к скачиванию?",
     u", start downloading?"},
    {TextId::MsgUpdateDownloadTail, TextGroup::Message,
     u"Вы также можете скачать новую версию программы самостоятельно и ознакомится со списком "
     u"изменений на официальном сайте.",
     u"You can also manually download the new version of the program and see the list of changes "
     u"on the official website."},
    {TextId::MsgErrorUnexpected, TextGroup::Message,
     u"Произошла непредвиденная ошибка, информация об ошибке приведена ниже.",
     u"An unexpected error has occurred, the error information is below."},
    {TextId::MsgErrorCloseQuestion, TextGroup::Message,
     u"Информация будет сохранена в файл \"%s\" после выхода из программы. Завершить работу "
     u"программы?",
     u"The information will be saved to the file \"%s\" after exiting the program. Do you want to "
     u"close the program?"},
    {TextId::MsgLogNotSaved, TextGroup::Message,
     u"Не удалось сохранить лог в файл, возможно недоступен целевой каталог или сам файл.",
     u"Failed to save the log to a file, the target directory or the file itself may not be "
     u"available."},
    {TextId::MsgAnsiCannotHold, TextGroup::ProgramMessage,
     u"кодовая страница ANSI не может сохранить символ %1",
     u"the ANSI code page cannot hold the character %1"},
    {TextId::MsgAtLine, TextGroup::ProgramMessage, u", строка %1", u", line %1"},
    {TextId::MsgBackupIsFolder, TextGroup::ProgramMessage, u"на месте бэкапа стоит папка %1",
     u"a folder stands in place of the backup %1"},
    {TextId::MsgFileNotSaved, TextGroup::ProgramMessage, u"Не удалось записать файл \"%1\": %2",
     u"The file \"%1\" could not be written: %2"},
    {TextId::MsgNameInConfig, TextGroup::ProgramMessage,
     u"Файл \"%1\" уже открыт в этом конфиге, выберите другое имя.",
     u"The file \"%1\" is already open in this config, please select a different name."},
    {TextId::MsgCannotCreateFolder, TextGroup::ProgramMessage, u"не удалось создать папку %1",
     u"cannot create the folder %1"},
    {TextId::MsgFilesNotSaved, TextGroup::ProgramMessage,
     u"Не удалось записать следующие файлы, конфиг остаётся открытым:\r\n\r\n%1",
     u"The following files could not be written, the config stays open:\r\n\r\n%1"},
    {TextId::MsgUndecodableBytes, TextGroup::ProgramMessage,
     u"файл содержит байты, которые нельзя прочитать как %1; загрузите его в его кодировке",
     u"the file holds bytes that cannot be read as %1; load it in its own encoding"},
    {TextId::MsgUnexpectedError, TextGroup::ProgramMessage, u"Непредвиденная ошибка: %1",
     u"Unexpected error: %1"},
    {TextId::MsgSystemReason, TextGroup::ProgramMessage, u"%1", u"%1"},
    {TextId::MsgCannotMove, TextGroup::ProgramMessage, u"не удалось переименовать %1",
     u"cannot rename %1"},
    {TextId::MsgNotRead, TextGroup::ProgramMessage,
     u"файл не удалось прочитать (%1); он не будет записан, пока не будет прочитан",
     u"the file could not be read (%1); it is not written until it has been read"},
    {TextId::MsgNoSuchEntry, TextGroup::ProgramMessage, u"в конфиге нет такого файла",
     u"the config has no such file"},
    {TextId::MsgAbout, TextGroup::ProgramMessage,
     u"Tolvane — редактор конфигов XVM\nВерсия %1, сборка %2\n\nИспользует Qt %3 (LGPL 3) и "
     u"QScintilla %4 (GPL 3). Названия цветов: списки Павла Гурова и Дэвида Эрне (MIT) и "
     u"Википедии (CC BY-SA 4.0), см. data/colornames.\n\nПапка данных: %5",
     u"Tolvane — editor of XVM configs\nVersion %1, build %2\n\nUses Qt %3 (LGPL 3) and "
     u"QScintilla %4 (GPL 3). Colour names: lists by Pavel Gurov and David Aerne (MIT) and "
     u"Wikipedia (CC BY-SA 4.0), see data/colornames.\n\nData folder: %5"},
    {TextId::MsgRecoveredText, TextGroup::ProgramMessage,
     u"После аварийного завершения программы найден несохранённый текст файла \"%1\" от %2.\r\n"
     u"\r\nВосстановить его в редакторе? (Нет — удалить сохранённую копию.)",
     u"Unsaved text of the file \"%1\" from %2 was found after the program ended abnormally."
     u"\r\n\r\nRestore it in the editor? (No discards the saved copy.)"},
    {TextId::MsgConfigOpenElsewhere, TextGroup::ProgramMessage,
     u"Конфигурация \"%1\" уже открыта в другом окне программы (процесс %2).\r\n\r\n"
     u"Несохранённые изменения того окна остаются за ним и здесь не предлагаются. Если "
     u"сохранять одни и те же файлы в обоих окнах, изменения одного окна затрут изменения "
     u"другого.",
     u"The configuration \"%1\" is already open in another window of the program (process "
     u"%2).\r\n\r\nThat window's unsaved changes stay with it and are not offered here. If the "
     u"same files are saved in both windows, one window's changes overwrite the other's."},
    {TextId::MsgNotRegularFile, TextGroup::ProgramMessage, u"не обычный файл",
     u"not a regular file"},
    {TextId::MsgSymlinkLoop, TextGroup::ProgramMessage,
     u"слишком много уровней символических ссылок", u"too many levels of symbolic links"},
    {TextId::MsgPermissionDenied, TextGroup::ProgramMessage, u"доступ запрещён",
     u"permission denied"},
    {TextId::MsgFileTooLarge, TextGroup::ProgramMessage, u"файл слишком велик (%1 байт)",
     u"the file is too large (%1 bytes)"},
    {TextId::MsgDesktopToolsMissing, TextGroup::ProgramMessage,
     u"Не найдены программы: %1. Файлы регистрации записаны, но рабочий стол может не увидеть их, "
     u"пока эти программы не будут запущены (пакеты xdg-utils, desktop-file-utils, "
     u"shared-mime-info).",
     u"These programs were not found: %1. The registration files are written, but the desktop "
     u"may not see them until these programs run (packages xdg-utils, desktop-file-utils, "
     u"shared-mime-info)."},
    {TextId::MsgPackProgress, TextGroup::ProgramMessage, u"Упаковка файлов в архив: %1%",
     u"Packing files into the archive: %1%"},
    {TextId::MsgPackCancelled, TextGroup::ProgramMessage, u"Упаковка файлов отменена.",
     u"Packing of the files was cancelled."},
    {TextId::MsgPackFailed, TextGroup::ProgramMessage, u"Не удалось создать архив: %1",
     u"The archive could not be created: %1"},
    {TextId::PackCancel, TextGroup::ProgramMessage, u"Отменить упаковку", u"Cancel packing"},
    {TextId::MsgOutsideConfigFolder, TextGroup::ProgramMessage, u"вне папки конфига",
     u"outside the config's folder"},
    {TextId::MsgSaveOutsideQuestion, TextGroup::ProgramMessage,
     u"Файл \"%1\" лежит вне папки конфига. Всё равно сохранить его?",
     u"The file \"%1\" lies outside the config's folder. Save it all the same?"},
    {TextId::MsgBootFileNotRead, TextGroup::ProgramMessage,
     u"Не удалось открыть загрузочный файл \"%1\": %2.",
     u"The boot file \"%1\" could not be opened: %2."},
    {TextId::MsgReference, TextGroup::ProgramMessage, u"ссылка %1: %2", u"reference %1: %2"},
    {TextId::MsgRefFileMissing, TextGroup::ProgramMessage, u"файл %1 не найден",
     u"file %1 not found"},
    {TextId::MsgRefFileUnreadable, TextGroup::ProgramMessage, u"файл %1 не прочитан: %2",
     u"file %1 cannot be read: %2"},
    {TextId::MsgRefFileUnparsable, TextGroup::ProgramMessage, u"файл %1 не читается: %2",
     u"file %1 does not parse: %2"},
    {TextId::MsgRefFileTooLarge, TextGroup::ProgramMessage,
     u"файл %1 слишком велик (%2 символов), ссылки в него не прослеживаются",
     u"file %1 is too large (%2 characters) to follow references into"},
    {TextId::MsgRefKeyNotFound, TextGroup::ProgramMessage, u"ключ \"%1\" не найден в %2",
     u"key \"%1\" not found in %2"},
    {TextId::MsgRefNearMiss, TextGroup::ProgramMessage,
     u"ключ \"%1\" не найден в %2; может быть, имелся в виду \"%3\"?",
     u"key \"%1\" not found in %2; did you mean \"%3\"?"},
    {TextId::MsgRefNotObject, TextGroup::ProgramMessage,
     u"ключ \"%1\" не найден в %2: у \"%3\" нет ключей",
     u"key \"%1\" not found in %2: \"%3\" has no keys"},
    {TextId::MsgRefCycle, TextGroup::ProgramMessage, u"ссылки замыкаются в круг в %1",
     u"the references run in a circle at %1"},
    {TextId::MsgRefTooDeep, TextGroup::ProgramMessage, u"больше %1 ссылок подряд",
     u"more than %1 references in a row"},
    {TextId::MsgRefThrough, TextGroup::ProgramMessage, u"%1 (по ссылке %2 в %3)",
     u"%1 (through %2 at %3)"},
    {TextId::MsgRefSummary, TextGroup::ProgramMessage, u"ссылок: %1, файлов: %2, битых: %3",
     u"%1 references in %2 files, %3 broken"},
    {TextId::TreeFileUnreadable, TextGroup::ProgramMessage, u"Файл не прочитан: %1",
     u"The file cannot be read: %1"},
    {TextId::RefHoverThrough, TextGroup::ProgramMessage, u"через: %1", u"through: %1"},
    {TextId::RefNearMissMark, TextGroup::ProgramMessage, u"[неточная, не работает]",
     u"[near miss, broken]"},
    {TextId::StatusBrokenReferences, TextGroup::ProgramMessage, u"Битых ссылок: %1",
     u"Broken references: %1"},
    {TextId::StatusNearMissReferences, TextGroup::ProgramMessage, u"из них неточных: %1",
     u"of them near misses: %1"},
    {TextId::StatusGameLoads, TextGroup::ProgramMessage, u"XVM загрузит конфиг",
     u"XVM loads this configuration"},
    {TextId::StatusGameDrops, TextGroup::ProgramMessage,
     u"XVM отбросит конфиг (ошибок: %1)", u"XVM drops this configuration (errors: %1)"},
    {TextId::StatusGameWarnings, TextGroup::ProgramMessage, u"предупреждений: %1",
     u"warnings: %1"},
    {TextId::aGoToReferenceTarget, TextGroup::ProgramText, u"Перейти к цели ссылки",
     u"Go to reference target"},
    {TextId::aGoBack, TextGroup::ProgramText, u"Вернуться назад", u"Go back"},
    {TextId::aFindReferences, TextGroup::ProgramText, u"Найти ссылки на ключ", u"Find references"},
    {TextId::aCopyKeyPath, TextGroup::ProgramText, u"Копировать путь к ключу", u"Copy path"},
    {TextId::aGoToPath, TextGroup::ProgramText, u"Перейти по пути...", u"Go to path..."},
    {TextId::GoToPathCaption, TextGroup::ProgramMessage, u"Перейти по пути", u"Go to path"},
    {TextId::GoToPathPrompt, TextGroup::ProgramMessage,
     u"Путь к ключу: a.b.c, file.xc:a.b.c или ${\"file.xc\":\"a.b.c\"}",
     u"Key path: a.b.c, file.xc:a.b.c or ${\"file.xc\":\"a.b.c\"}"},
    {TextId::MsgNotKeyPath, TextGroup::ProgramMessage, u"\"%1\" не является путём к ключу",
     u"\"%1\" is not a key path"},
    {TextId::MsgNoReferenceAtCaret, TextGroup::ProgramMessage, u"Под кареткой нет ссылки",
     u"There is no reference at the caret"},
    {TextId::MsgNoKeyAtCaret, TextGroup::ProgramMessage, u"Под кареткой нет ключа",
     u"There is no key at the caret"},
    {TextId::MsgNoReferencesTo, TextGroup::ProgramMessage, u"Ссылок на %1 нет",
     u"No reference leads to %1"},
    {TextId::ReferencesResultsCaption, TextGroup::ProgramMessage, u"Ссылки на ключ",
     u"References to the key"},
    {TextId::MsgLongLine, TextGroup::ProgramMessage,
     u"В файле есть строка длиной %1 символов; её показ займёт много времени и памяти. Файл "
     u"проверяется и сохраняется как обычно.",
     u"The file has a line of %1 characters, which would take long to show and much memory. "
     u"The file is checked and saved as usual."},
    {TextId::LongLineShowAnyway, TextGroup::ProgramText, u"Всё равно показать", u"Show anyway"},
    {TextId::StatusDiskReloaded, TextGroup::ProgramMessage, u"Загружены заново с диска: %1",
     u"Reloaded from disk: %1"},
    {TextId::StatusDiskCreated, TextGroup::ProgramMessage, u"Появились на диске: %1",
     u"Appeared on disk: %1"},
    {TextId::StatusDiskDeleted, TextGroup::ProgramMessage, u"Удалены с диска, текст сохранён: %1",
     u"Deleted from disk, text kept: %1"},
    {TextId::StatusDiskConflicts, TextGroup::ProgramMessage,
     u"Изменены на диске, ваш текст сохранён: %1", u"Changed on disk, your text kept: %1"},
    {TextId::StatusDiskMoreFiles, TextGroup::ProgramMessage, u"%1 и ещё %2", u"%1 and %2 more"},
    {TextId::MsgDiskChangeNotWritten, TextGroup::ProgramMessage,
     u"файл изменён другой программой и не перезаписан",
     u"the file was changed by another program and was not overwritten"},
    {TextId::DiskChangedBar, TextGroup::ProgramText, u"Файл изменён другой программой.",
     u"The file was changed by another program."},
    {TextId::DiskReload, TextGroup::ProgramText, u"Загрузить с диска", u"Reload"},
    {TextId::DiskKeepMine, TextGroup::ProgramText, u"Оставить мой текст", u"Keep mine"},
    {TextId::DiskCompare, TextGroup::ProgramText, u"Сравнить", u"Compare"},
    {TextId::DiskCompareCaption, TextGroup::ProgramText, u"Сравнение с диском: %1",
     u"Compare with disk: %1"},
    {TextId::DiskCompareLegend, TextGroup::ProgramText,
     u"- строки файла на диске, + строки текста в редакторе",
     u"- lines of the file on disk, + lines of the text in the editor"},
    {TextId::DiskCompareSame, TextGroup::ProgramText,
     u"Текст в редакторе совпадает с файлом на диске.",
     u"The text in the editor is the same as the file on disk."},
    {TextId::MsgOverwriteDiskChange, TextGroup::ProgramMessage,
     u"Файл \"%1\" изменён другой программой после того, как был прочитан. Записать поверх "
     u"него ваш текст?",
     u"The file \"%1\" was changed by another program after it was read. Overwrite it with "
     u"your text?"},
};

// Fails on the first row whose id differs from its position, and the final test also rejects a
// table with more or fewer rows than TextId::Count. Example: swapping two rows, or leaving one
// out, makes the static_assert below stop the build.
constexpr bool tableFollowsIds()
{
    int index = 0;
    for (const TextPair &pair : Table) {
        if (static_cast<int>(pair.id) != index++)
            return false;
    }
    return index == static_cast<int>(TextId::Count);
}
static_assert(tableFollowsIds(), "the table rows must follow the order of TextId");

// Relaxed order is used because the int is read and written on its own and no other data is
// ordered by it.
std::atomic<int> CurrentLanguage = liRussian;

} // namespace

std::span<const TextPair> allTextPairs()
{
    // The table has static storage, so the returned span lists its rows in TextId order for the
    // whole run of the program.
    return Table;
}

int languageIndex()
{
    return CurrentLanguage.load(std::memory_order_relaxed);
}

bool setLanguageIndex(int index)
{
    // Only the two known indices are accepted; any other value leaves the language unchanged and
    // returns false.
    if (index != liRussian && index != liEnglish)
        return false;
    CurrentLanguage.store(index, std::memory_order_relaxed);
    return true;
}

QString localized(TextId id, int index)
{
    const auto row = static_cast<std::size_t>(id);
    // An id at or past the table's end, such as TextId::Count itself, yields an empty string. The
    // cast to an unsigned size also sends any negative value into this branch.
    if (row >= std::size(Table))
        return {};
    const TextPair &pair = Table[row];
    // Every index other than liRussian, valid or not, selects the English text. The stored UTF-16
    // literal becomes a QString only here.
    return (index == liRussian ? pair.russian : pair.english).toString();
}

QString localized(TextId id)
{
    // The current language is read at each call. Texts fetched after setLanguageIndex come out in
    // the new language, while those fetched before keep the old one.
    return localized(id, languageIndex());
}

QString editModeName(int mode)
{
    // Mode 1 names overwrite; every other value, 0 included, names insert.
    return localized(mode == 1 ? TextId::EditModeOverwrite : TextId::EditModeInsert);
}

bool isRussianLocale(const QLocale &locale)
{
    // Only the locale's language is compared, so any Russian locale matches, whatever its country
    // or script.
    return locale.language() == QLocale::Russian;
}

bool IsSystemRussian()
{
    return isRussianLocale(QLocale::system());
}

int systemLanguageIndex()
{
    // Maps the system locale onto the two supported indices: Russian for a Russian locale, English
    // for any other.
    return IsSystemRussian() ? liRussian : liEnglish;
}
