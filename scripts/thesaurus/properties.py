"""Descriptions (Russian, English) of property names, written for this thesaurus.

One line per name: name | Russian | English. Families of names built from parts (damage colour
keys, damaged modules) are described from their parts below.
"""

TABLE = r'''
$ref | ссылка на значение из другого файла или раздела | reference to a value in another file or section
file | имя файла, на который указывает ссылка | file that the reference points to
path | путь к значению внутри файла ссылки, через точку | dotted path of the value inside the referenced file
enabled | включить или выключить элемент (true/false) | switches the element on or off (true/false)
x | положение по горизонтали, в пикселях | horizontal position in pixels
y | положение по вертикали, в пикселях | vertical position in pixels
alpha | прозрачность, 0-100 (100 - непрозрачно) | opacity, 0-100 (100 is fully opaque)
color | цвет в виде 0xRRGGBB или макрос цвета | colour as 0xRRGGBB or a colour macro
format | текст поля: строка с HTML-разметкой и макросами | field text: a string with HTML markup and macros
width | ширина, в пикселях | width in pixels
height | высота, в пикселях | height in pixels
valign | выравнивание по вертикали: top, center, bottom | vertical alignment: top, center, bottom
align | выравнивание по горизонтали: left, center, right | horizontal alignment: left, center, right
layer | слой отрисовки поля: substrate, bottom, normal, top | drawing layer of the field: substrate, bottom, normal, top
textFormat | оформление текста: шрифт, размер, цвет, выравнивание | text style: font, size, colour, alignment
shadow | параметры тени текста или поля | shadow settings of the text or field
src | путь к картинке или макрос с путем | image path, or a macro giving one
bgColor | цвет фона поля | background colour of the field
borderColor | цвет рамки поля | border colour of the field
scaleX | масштаб по горизонтали (1 - без изменения) | horizontal scale (1 keeps the size)
scaleY | масштаб по вертикали (1 - без изменения) | vertical scale (1 keeps the size)
rotation | поворот в градусах | rotation in degrees
antiAliasType | сглаживание текста: normal или advanced | text anti-aliasing: normal or advanced
updateEvent | события, по которым поле перерисовывается | events that make the field redraw
screenHAlign | к какому краю экрана привязано поле по горизонтали | screen edge the field sticks to horizontally
screenVAlign | к какому краю экрана привязано поле по вертикали | screen edge the field sticks to vertically
font | имя шрифта | font name
size | размер шрифта | font size
bold | полужирный шрифт | bold font
italic | курсив | italic font
distance | смещение тени, в пикселях | shadow offset in pixels
angle | направление тени, в градусах | shadow direction in degrees
blur | размытие тени | shadow blur
strength | насыщенность тени | shadow strength
name | новое полное название (null - стандартное) | replacement full name (null keeps the standard one)
short | новое короткое название (null - стандартное) | replacement short name (null keeps the standard one)
pingServers | блок пинга серверов | server ping block
onlineServers | блок числа игроков на серверах | server population block
updateInterval | период обновления, в миллисекундах | refresh period in milliseconds
hAlign | выравнивание блока по горизонтали | horizontal alignment of the block
vAlign | выравнивание блока по вертикали | vertical alignment of the block
bgImage | фоновая картинка блока | background image of the block
delimiter | разделитель между именем и значением | separator between name and value
maxRows | наибольшее число строк в колонке | largest number of rows per column
columnGap | промежуток между колонками, в пикселях | gap between columns in pixels
leading | межстрочный интервал | line spacing
showTitle | показывать заголовок блока | shows the block title
showServerName | показывать имя сервера | shows the server name
minimalNameLength | наименьшая длина имени (дополняется пробелами) | shortest name length (padded with spaces)
minimalValueLength | наименьшая длина значения (дополняется пробелами) | shortest value length (padded with spaces)
errorString | текст вместо значения при ошибке | text shown instead of a value on error
ignoredServers | серверы, которые не показываются | servers left out of the list
fontStyle | оформление шрифта блока | font style of the block
serverColor | цвет имени текущего сервера | colour of the current server name
great | цвет отличного значения | colour of an excellent value
good | цвет хорошего значения | colour of a good value
poor | цвет плохого значения | colour of a poor value
bad | цвет очень плохого значения | colour of a bad value
threshold | пороги значений для цветов | value thresholds for the colours
removeSquadIcon | убрать значок взвода | removes the squad icon
removeRankBadgeIcon | убрать значок ранга | removes the rank badge
removeTesterIcon | убрать значок тестировщика | removes the tester icon
removePrestigeLevel | убрать уровень элитности | removes the elite level mark
vehicleIconAlpha | прозрачность иконок техники | opacity of the vehicle icons
removeVehicleLevel | убрать уровень техники | removes the vehicle tier
removeVehicleTypeIcon | убрать значок типа техники | removes the vehicle class icon
nameFieldShowBorder | рамка вокруг поля ника (для настройки) | border around the nick field (for layout work)
vehicleFieldShowBorder | рамка вокруг поля техники (для настройки) | border around the vehicle field (for layout work)
squadIconOffsetXLeft | сдвиг значка взвода, левая команда | squad icon shift, left team
squadIconOffsetXRight | сдвиг значка взвода, правая команда | squad icon shift, right team
nameFieldOffsetXLeft | сдвиг поля ника, левая команда | nick field shift, left team
nameFieldOffsetXRight | сдвиг поля ника, правая команда | nick field shift, right team
vehicleFieldOffsetXLeft | сдвиг поля техники, левая команда | vehicle field shift, left team
vehicleFieldOffsetXRight | сдвиг поля техники, правая команда | vehicle field shift, right team
vehicleIconOffsetXLeft | сдвиг иконки техники, левая команда | vehicle icon shift, left team
vehicleIconOffsetXRight | сдвиг иконки техники, правая команда | vehicle icon shift, right team
formatLeftNick | формат ника, левая команда | nick format, left team
formatRightNick | формат ника, правая команда | nick format, right team
formatLeftVehicle | формат техники, левая команда | vehicle format, left team
formatRightVehicle | формат техники, правая команда | vehicle format, right team
extraFieldsLeft | дополнительные поля, левая команда | extra fields, left team
extraFieldsRight | дополнительные поля, правая команда | extra fields, right team
clanIcon | иконка клана | clan emblem
templates | шаблоны, на которые ссылаются другие разделы | templates that other sections refer to
bindToIcon | отсчитывать положение от иконки техники | positions the field relative to the vehicle icon
def | определения, на которые ссылаются разделы файла | definitions that the file's sections refer to
ally | настройки для союзников | settings for allies
enemy | настройки для противников | settings for enemies
damageText | всплывающий текст полученного урона | floating text of damage taken
damageTextPlayer | текст урона, нанесенного вами | damage text for damage you dealt
damageTextSquadman | текст урона, нанесенного взводным | damage text for damage your platoon mate dealt
vehicleIcon | иконка типа техники | vehicle class icon
healthBar | полоса прочности | health bar
contourIcon | контурная иконка техники | vehicle contour icon
levelIcon | значок уровня техники | vehicle tier icon
actionMarker | маркер команд (помогите, атакую) | marker of chat commands (help, attacking)
hoverMarker | маркер при наведении прицела | marker shown under the aim
vehicleStatusMarker | маркер состояния (оглушение, ремонт) | status marker (stun, repair)
damageIndicator | индикатор попадания | hit indicator
textFields | текстовые поля маркера | text fields of the marker
maxRange | расстояние, на которое всплывает урон | distance the damage text rises
damageMessage | текст при уроне | text shown on damage
blowupMessage | текст при взрыве боеукладки | text shown on ammo rack explosion
speed | скорость всплытия текста урона | rising speed of the damage text
lcolor | второй цвет градиента полосы | second colour of the bar gradient
border | рамка полосы | bar border
fill | заливка полосы | bar fill
damage | часть полосы, показывающая урон | part of the bar showing damage
fade | время исчезновения урона на полосе, в секундах | fade time of the damage part, in seconds
showSpeaker | показывать значок говорящего | shows the speaking icon
maxScale | наибольший масштаб, в процентах | largest scale in percent
offsetX | сдвиг по горизонтали | horizontal shift
offsetY | сдвиг по вертикали | vertical shift
amount | интенсивность цвета, 0-100 (0 - выключено) | colour intensity, 0-100 (0 switches it off)
glow | свечение | glow
showText | показывать текст | shows the text
dmg-kind | тексты вида урона | texts for the kind of damage
c:dmg-kind | цвета вида урона | colours for the kind of damage
type-shell | тексты типа снаряда | texts for the shell type
c:type-shell | цвета типа снаряда | colours for the shell type
vtype | тексты или значки типов техники | vehicle class texts or icons
c:vtype | цвета типов техники | vehicle class colours
comp-name | названия частей техники | names of vehicle parts
team-dmg | тексты урона по команде | texts by team of the damaged vehicle
c:team-dmg | цвета урона по команде | colours by team of the damaged vehicle
costShell | тексты стоимости снаряда | texts for the shell cost
c:costShell | цвета стоимости снаряда | colours for the shell cost
shot | выстрел | shot
fire | пожар | fire
ramming | таран | ramming
world_collision | столкновение с объектом, падение | collision with the world, fall
drowning | утопление | drowning
overturn | опрокидывание | overturning
death_zone | зона смерти | death zone
gas_attack | газовая атака | gas attack
art_attack | артудар | artillery strike
air_strike | авиаудар | air strike
minefield | минное поле | minefield
armor_piercing | бронебойный | armour-piercing
high_explosive | осколочно-фугасный | high-explosive
high_explosive_stun | фугасный с оглушением | stunning high-explosive
armor_piercing_cr | подкалиберный | armour-piercing composite rigid
armor_piercing_he | бронебойно-фугасный | high-explosive squash head
hollow_charge | кумулятивный | high-explosive anti-tank
flame | огнеметная смесь | flame
armor_piercing_fsds | оперенный подкалиберный | fin-stabilised discarding sabot
not_shell | урон не от снаряда | damage not from a shell
not_vehicle | источник урона не техника | damage source is not a vehicle
turret | башня | turret
hull | корпус | hull
chassis | ходовая часть | running gear
wheel | колесо | wheel
gun | орудие | gun
unknown | неизвестное значение | unknown value
ally-dmg | урон союзнику | damage to an ally
enemy-dmg | урон противнику | damage to an enemy
player | урон себе или от себя | damage to or from yourself
gold-shell | снаряд за золото | premium shell
silver-shell | снаряд за серебро | standard shell
formatHistory | формат одной строки лога | format of one log line
log | основной лог | main log
logAlt | альтернативный лог (по клавише) | alternative log (on a key)
logBackground | подложка основного лога | background of the main log
logAltBackground | подложка альтернативного лога | background of the alternative log
moveInBattle | разрешить перетаскивать лог в бою | lets the log be dragged in battle
LT | легкий танк | light tank
MT | средний танк | medium tank
HT | тяжелый танк | heavy tank
TD | истребитель танков | tank destroyer
SPG | САУ | self-propelled gun
textFieldShadow | тень текстовых полей ячейки | shadow of the cell text fields
gap | промежуток между ячейками | gap between cells
fields | стандартные поля ячейки | standard fields of the cell
flag | флаг нации | nation flag
dx | сдвиг по горизонтали | horizontal shift
dy | сдвиг по вертикали | vertical shift
scale | масштаб | scale
tankIcon | изображение техники | vehicle image
tankType | значок типа техники | vehicle class icon
level | уровень техники | vehicle tier
xp | опыт на технике | vehicle experience
tankName | название техники | vehicle name
info | текст состояния (в ремонте, в бою) | status text (repairing, in battle)
infoImg | значок состояния | status icon
infoBuy | текст покупки | purchase text
clanLock | таймер клановой блокировки техники | clan lock timer of the vehicle
price | цена | price
actionPrice | цена со скидкой | discounted price
favorite | отметка основной техники | favourite vehicle mark
crystalsBorder | рамка доступных бон | border of available bonds
crystalsIcon | значок доступных бон | icon of available bonds
coreBorder | отметка основной техники боевого пропуска | Battle Pass core vehicle mark
stats | отметка техники, на которой можно получить боны | mark of a vehicle that can earn bonds
progressionPoints | очки прогресса боевого пропуска | Battle Pass progression points
extraFields | дополнительные поля | extra fields
very_bad | очень плохое значение шкалы | very bad value of the scale
normal | среднее значение шкалы | average value of the scale
very_good | очень хорошее значение шкалы | very good value of the scale
unique | уникальное значение шкалы | unique value of the scale
very_low | очень мало прочности | very low health
low | мало прочности | low health
average | средний запас прочности | average health
above_average | прочности больше среднего | health above average
spotted | техника засвечена | vehicle is spotted
neverSeen | техника ни разу не была видна | vehicle was never seen
lost | техника пропала из засвета | vehicle was lost from sight
dead | техника уничтожена | vehicle is destroyed
neverSeen_arty | САУ ни разу не была видна | artillery was never seen
lost_arty | САУ пропала из засвета | artillery was lost from sight
spotted_arty | САУ засвечена | artillery is spotted
dead_arty | САУ уничтожена | artillery is destroyed
hp | шкала по очкам прочности | scale by health points
value | граница диапазона шкалы | upper bound of a scale step
hp_ratio | шкала по доле прочности, % | scale by health ratio, %
winrate | шкала по проценту побед | scale by win rate
kb | шкала по тысячам боев | scale by thousands of battles
avglvl | шкала по среднему уровню техники | scale by average vehicle tier
t_battles | шкала по боям на технике | scale by battles on the vehicle
tdb | шкала по среднему урону на технике | scale by average damage on the vehicle
tdv | шкала по эффективности урона на технике | scale by damage efficiency on the vehicle
tfb | шкала по фрагам за бой на технике | scale by frags per battle on the vehicle
tsb | шкала по засвету за бой на технике | scale by spots per battle on the vehicle
keyCode | код клавиши | key code
onHold | действует, пока клавиша нажата | active only while the key is held
configVersion | версия формата конфига | version of the config format
autoReloadConfig | перечитывать конфиг при изменении файлов | reloads the config when its files change
language | язык XVM (auto - язык клиента) | XVM language (auto follows the client)
userLanguageFolder | папка с файлами перевода пользователя | folder of the user's translation files
region | регион игры (auto - определить) | game region (auto detects it)
definition | сведения о конфиге | information about the config
author | автор конфига | author of the config
description | описание конфига | description of the config
url | адрес страницы конфига | web address of the config
login | раздел экрана входа | login screen section
hangar | раздел ангара | hangar section
userInfo | раздел окна достижений | service record section
battle | общие настройки боя | general battle settings
fragCorrelation | панель счета фрагов | frag correlation bar
battleLabels | текстовые поля боевого интерфейса | battle interface text fields
damageLog | лог полученного урона | log of damage received
hotkeys | горячие клавиши | hot keys
battleLoading | экран загрузки боя | battle loading screen
battleLoadingTips | экран загрузки боя с подсказками | battle loading screen with tips
statisticForm | окно статистики (Tab) | statistics window (Tab)
playersPanel | панели игроков по краям экрана | players panels at the screen sides
battleResults | окно результатов боя | battle results window
hitLog | лог нанесенного урона | log of damage dealt
captureBar | полоса захвата базы | base capture bar
minimap | миникарта | minimap
minimapAlt | миникарта в альтернативном режиме | minimap in alternative mode
markers | маркеры над техникой | vehicle markers
colors | цвета | colours
texts | тексты подстановок | substitution texts
iconset | атласы иконок | icon atlases
vehicleNames | замена названий техники | vehicle name replacements
tooltips | всплывающие подсказки | tooltips
sounds | звуки | sounds
xmqp | сервисы обмена данными между игроками XVM | data services between XVM players
tweaks | особые настройки | special tweaks
alphaRating | прозрачность по рейтингу | opacity by rating
alphaHP | прозрачность по прочности | opacity by health
mirroredVehicleIcons | зеркальные иконки техники противника | mirrored enemy vehicle icons
showPostmortemTips | подсказки после уничтожения | tips after your vehicle is destroyed
showPrebattleDogTags | жетоны перед боем | dog tags before the battle
showPostmortemDogTag | жетон после уничтожения | dog tag after destruction
showBattleHint | подсказки в бою | hints in battle
highlightVehicleIcon | подсвечивать иконку выбранной техники | highlights the selected vehicle icon
clockFormat | формат часов | clock format
clanIconsFolder | папка иконок кланов | folder of clan emblems
sixthSense | лампа засвета | sixth sense indicator
useOldInitialPosition | прежнее место лампы над прицелом (Lesta) | old place of the indicator above the sight (Lesta)
permanentScale | масштаб своей картинки лампы в постоянном режиме, 0..1 (Lesta) | scale of the custom indicator image when permanent, 0..1 (Lesta)
icon | путь к картинке лампы ("" - стандартная) | path of the indicator image ("" for the original)
duration | время до постоянного режима лампы (Lesta) | time before the indicator turns permanent (Lesta)
elements | настройки графических элементов | settings of interface elements
camera | камера | camera
minimapDeadSwitch | переключение между игроками по миникарте после смерти | switching between players on the minimap after death
showAliveNotFrags | показывать живых вместо фрагов | shows survivors instead of frags
hitLogHeader | заголовок лога нанесенного урона | header of the damage-dealt log
hitLogBody | строки лога нанесенного урона | lines of the damage-dealt log
hitLogBackground | подложка лога нанесенного урона | background of the damage-dealt log
totalEfficiency | поле общей эффективности | total efficiency field
totalHP | поле суммарной прочности команд | total team health field
avgDamage | поле среднего урона | average damage field
mainGun | поле медали Основной калибр | High Caliber medal field
damageLogBackground | подложка лога урона | background of the damage log
hideObject | скрыть объект, оставив тень | hides the object and keeps the shadow
inner | внутренняя тень | inner shadow
knockout | выбить объект тенью | knocks the object out with the shadow
quality | качество тени | shadow quality
lastHit | последнее попадание | last hit
tweens | анимация поля | field animation
lastHitBackground | подложка последнего попадания | background of the last hit
darkenNotReadyIcon | затемнять иконки не загрузившихся | darkens icons of players not loaded yet
nameFieldWidthDeltaLeft | изменение ширины поля ника, левая команда | nick field width change, left team
nameFieldWidthDeltaRight | изменение ширины поля ника, правая команда | nick field width change, right team
vehicleFieldWidthDeltaLeft | изменение ширины поля техники, левая команда | vehicle field width change, left team
vehicleFieldWidthDeltaRight | изменение ширины поля техники, правая команда | vehicle field width change, right team
startPage | начальная страница (1, 2, 3) | initial page (1, 2, 3)
showTotalExperience | показывать общий опыт | shows total experience
showCrewExperience | показывать опыт экипажа | shows crew experience
showNetIncome | показывать чистый доход | shows net income
showExtendedInfo | точность и урон на первой странице | accuracy and damage on the first page
showStandardFrontLineInterface | стандартный вид для Линии фронта | standard look for Frontline
showPlayerSatisfactionWidget | виджет оценки боя | battle rating widget
bonusState | панель управляемого бонуса к опыту | manageable experience bonus panel
backgroundAlpha | прозрачность фона | background opacity
noFlashBang | убрать вспышку при попадании | removes the flash on being hit
arcade | аркадный режим | arcade mode
distRange | диапазон отдаления камеры | camera distance range
startDist | начальное отдаление | starting distance
scrollSensitivity | чувствительность колеса | scroll sensitivity
shotRecoilEffect | тряска при выстреле | recoil shake on firing
postmortem | режим после уничтожения | post-mortem mode
strategic | режим САУ | artillery mode
sniper | снайперский режим | sniper mode
zooms | кратности увеличения | zoom steps
startZoom | начальное увеличение | starting zoom
zoomIndicator | индикатор увеличения | zoom indicator
distanceOffset | расстояние между полосами захвата | spacing between the capture bars
hideProgressBar | скрыть полосу прогресса | hides the progress bar
title | поле заголовка (в центре) | title field (centre)
done | формат текста полного захвата | text format of a full capture
players | поле числа захватчиков (слева) | capturer count field (left)
timer | поле таймера (справа) | timer field (right)
background | фон | background
block | блокировка захвата | capture blocking
cellType | размер ячеек: normal или small | cell size: normal or small
small | маленькие ячейки | small cells
rows | число рядов | number of rows
slotBackgroundAlpha | прозрачность фона ячейки | cell background opacity
slotBorderAlpha | прозрачность рамки ячейки | cell border opacity
slotSelectedBorderAlpha | прозрачность рамки выбранной ячейки | selected cell border opacity
edgeFadeAlpha | прозрачность затухания по краям | opacity of the edge fade
scrollingSpeed | скорость прокрутки | scrolling speed
hideBuyTank | скрыть ячейку покупки техники | hides the buy-vehicle cell
hideBuySlot | скрыть ячейку покупки слота | hides the buy-slot cell
hideRestoreTank | скрыть ячейку восстановления | hides the restore cell
showTotalSlots | показывать всего слотов | shows the total slot count
showUsedSlots | показывать занятые слоты | shows used slots
enableLockBackground | фон заблокированной техники | background of locked vehicles
filters | фильтры | filters
params | параметры фильтра | filter parameters
bonus | фильтр бонуса | bonus filter
elite | элитная техника | elite vehicles
premium | премиум техника | premium vehicles
al | союзник | ally
sq | взводный | platoon mate
tk | тимкиллер | team killer
en | противник | enemy
pl | вы сами | yourself
self | вы сами | yourself
colorRating | цвета по рейтингу | colours by rating
colorHP | цвета по прочности | colours by health
system | системные цвета | system colours
ally_alive | союзник жив | ally alive
ally_dead | союзник уничтожен | ally destroyed
ally_blowedup | у союзника взрыв БК | ally ammo rack exploded
squadman_alive | взводный жив | platoon mate alive
squadman_dead | взводный уничтожен | platoon mate destroyed
squadman_blowedup | у взводного взрыв БК | platoon mate ammo rack exploded
teamKiller_alive | тимкиллер жив | team killer alive
teamKiller_dead | тимкиллер уничтожен | team killer destroyed
teamKiller_blowedup | у тимкиллера взрыв БК | team killer ammo rack exploded
enemy_alive | противник жив | enemy alive
enemy_dead | противник уничтожен | enemy destroyed
enemy_blowedup | у противника взрыв БК | enemy ammo rack exploded
player_alive | вы живы | you are alive
player_dead | вы уничтожены | you are destroyed
player_blowedup | ваш взрыв БК | your ammo rack exploded
dmg_kind | цвета вида урона | colours for the kind of damage
other | прочее | other
usePremiumColor | отдельный цвет для премиум техники | separate colour for premium vehicles
neutral | нейтральный цвет | neutral colour
wn8effd | шкала по эффективности урона WN8 | scale by WN8 damage efficiency
damageRating | шкала по отметкам на стволе | scale by marks-of-excellence rating
hitsRatio | шкала по точности | scale by hit ratio
dmg_ratio_player | шкала по доле нанесенного урона | scale by dealt damage ratio
disabledDetailStats | отключить подробную статистику урона | disables detailed damage statistics
disabledSummaryStats | отключить общую статистику урона | disables summary damage statistics
showHitNoDamage | показывать попадания без урона | shows hits without damage
groupDamagesFromFire | сложить урон от пожара | adds up fire damage
groupDamagesFromRamming_WorldCollision | сложить урон от тарана и падения | adds up ramming and fall damage
groupDamageFromShots | сложить урон от выстрелов | adds up shot damage
groupDamageFromArtAndAirstrike | сложить урон от артудара и авиаудара | adds up artillery and air strike damage
recovery | ремонт, восстановление | repair, recovery
splash-hit | тексты попадания осколками | texts for splash hits
splash | попадание осколками | splash hit
no-splash | прямое попадание | direct hit
hit-effects | тексты результата попадания | texts for the hit result
armor_pierced | броня пробита | armour penetrated
intermediate_ricochet | рикошет | ricochet
final_ricochet | рикошет без урона | ricochet without damage
armor_not_pierced | броня не пробита | armour not penetrated
armor_pierced_no_damage | пробитие без урона | penetration without damage
armor_not_hit | промах | no hit
c:hit-effects | цвета результата попадания | colours for the hit result
critical-hit | тексты критического попадания | texts for critical hits
critical | критическое попадание | critical hit
no-critical | некритическое попадание | non-critical hit
crit-device | названия поврежденных модулей | names of damaged modules
commander | командир контужен | commander injured
driver | механик контужен | driver injured
radioman | радист контужен | radio operator injured
gunner | наводчик контужен | gunner injured
loader | заряжающий контужен | loader injured
showSelfDamage | показывать урон по себе | shows damage to yourself
showAllyDamage | показывать урон союзникам | shows damage to allies
scrollLog | прокрутка лога колесом | scrolling the log with the wheel
groupHitsByPlayer | группировать попадания по игроку | groups hits by player
addToEnd | новые строки в конец | new lines at the end
dmg-kind-player | вид урона в строке игрока | damage kind in the player's line
showBuyPremiumButton | кнопка Купить премиум | Buy premium button
showPremiumShopButton | кнопка Премиум магазин | Premium shop button
showWotPlusButton | кнопка подписки WoT Plus | WoT Plus button
showCreateSquadButtonText | надпись на кнопке создания взвода | text on the create-platoon button
showBattleTypeSelectorText | название режима на кнопке выбора | mode name on the mode selector
showReferralButton | кнопка реферальной программы | referral programme button
showGeneralChatButton | кнопка общего чата | general chat button
showPromoPremVehicle | реклама премиум техники в ангаре | premium vehicle promotion in the hangar
showRankedBattleResults | окно итогов ранговых боев | ranked battle results window
showProgressiveDecalsWindow | окно этапных декалей | progressive decal window
showBattlePassWidget | виджет боевого пропуска | battle pass widget
showDailyQuestWidget | виджет ежедневных задач | daily missions widget
showEventBanner | баннер событий | event banner
showLootboxesWidget | виджет коробок | loot box widget
showEventTournamentWidget | виджет турниров | tournament widget
showHangarPrestigeWidget | виджет элитности в ангаре | elite level widget in the hangar
showProfilePrestigeWidget | виджет элитности в профиле | elite level widget in the profile
showAchievementRewardWindow | окно награды за достижение | achievement reward window
showAchievementPopups | всплывающие окна достижений | achievement pop-ups
combatIntelligence | окно Боевой разведки | Combat Intelligence window
showPopUpMessages | всплывающие сообщения | pop-up messages
showUnreadCounter | счетчик непрочитанных | unread counter
sessionStatsButton | кнопка статистики сессии | session statistics button
showButton | показывать кнопку | shows the button
showBattleCount | показывать число боев | shows the battle count
enableGoldLocker | защита от траты золота | guard against spending gold
enableFreeXpLocker | защита от траты свободного опыта | guard against spending free experience
enableCrystalLocker | защита от траты бон | guard against spending bonds
lockerIconsFolder | папка иконок защиты | folder of the guard icons
serverInfo | сведения о сервере | server information
enableCrewAutoReturn | автовозврат экипажа | crew auto-return
crewReturnByDefault | возврат экипажа по умолчанию | crew return by default
commonQuests | обычные задачи | common missions
personalQuests | личные задачи | personal missions
vehicleName | название техники | vehicle name
blockVehicleIfLowAmmo | не пускать в бой при малом БК | blocks battle with low ammunition
lowAmmoPercentage | порог малого БК, в процентах | low ammunition threshold in percent
hidePricesInTechTree | скрыть цены в дереве | hides prices in the tech tree
masteryMarkInTechTree | знаки классности в дереве | mastery badges in the tech tree
allowExchangeXPInTechTree | перевод опыта в дереве | experience conversion in the tech tree
restoreBattleType | запоминать режим боя | remembers the battle mode
autologin | автоматический вход | automatic login
confirmOldReplays | подтверждать старые реплеи | confirms old replays
disabledServers | отключенные серверы | disabled servers
widgets | виджеты | widgets
turretMarkers | маркеры башни | turret markers
highVulnerability | стоковая башня, уязвима | stock turret, vulnerable
lowVulnerability | стоковая башня, не уязвима | stock turret, not vulnerable
alive | живая техника | living vehicles
extended | расширенный режим (Alt) | extended mode (Alt)
playerName | ник игрока | player nick
hpPercent | прочность в процентах | health in percent
rating | рейтинг | rating
vehicleDist | расстояние до техники | distance to the vehicle
tankHp | прочность техники | vehicle health
xmqpEvent | событие XMQP | XMQP event
position | положение | position
mapBackgroundImageAlpha | прозрачность карты | map image opacity
selfIconColor | цвет своей иконки | colour of your own icon
selfIconAlpha | прозрачность своей иконки | opacity of your own icon
selfIconScale | масштаб своей иконки | scale of your own icon
iconAlpha | прозрачность иконок | icon opacity
deadAnimationAlpha | прозрачность анимации уничтожения | opacity of the destruction animation
iconScale | масштаб иконок | icon scale
directionTriangleAlpha | прозрачность треугольника направления | opacity of the direction triangle
directionLineAlpha | прозрачность линии направления | opacity of the direction line
showDirectionLineAfterDeath | линия направления после уничтожения | direction line after destruction
showCellClickAnimation | анимация клика по квадрату | animation on clicking a square
minimapAimIcon | значок прицела на миникарте | aim icon on the minimap
minimapAimIconScale | масштаб значка прицела | scale of the aim icon
zoom | увеличение миникарты | minimap zoom
index | шаг увеличения по клавише (0..5) | zoom step used by the zoom key (0..5)
centered | центрировать на игроке | centres on the player
mapSize | надпись размера карты | map size label
circlesEnabled | круги на миникарте | circles on the minimap
labelsEnabled | надписи на миникарте | labels on the minimap
linesEnabled | линии на миникарте | lines on the minimap
healthPointsEnabled | прочность на миникарте | health on the minimap
labels | надписи | labels
labelsData | данные надписей | label data
circles | круги | circles
lines | линии | lines
defaultItem | поле по умолчанию | default item
flags | флаги видимости поля | visibility flags of the field
vtypeSpotted | тип засвеченной техники | class of a spotted vehicle
vehicleSpotted | название засвеченной техники | name of a spotted vehicle
vehicleSpottedAlt | название засвеченной техники, Alt | name of a spotted vehicle, Alt
nickSpotted | ник засвеченного | nick of a spotted player
nickSpottedAlt | ник засвеченного, Alt | nick of a spotted player, Alt
vtypeLost | тип пропавшей техники | class of a lost vehicle
vehicleLost | название пропавшей техники | name of a lost vehicle
nickLost | ник пропавшего | nick of a lost player
vtypeDead | тип уничтоженной техники | class of a destroyed vehicle
vehicleDead | название уничтоженной техники | name of a destroyed vehicle
nickDead | ник уничтоженного | nick of a destroyed player
enemySpottedMarker | значок засвета противника | enemy spotted mark
xmqpServiceMarker | значки сервисов XMQP | XMQP service marks
xvmUserMarker | значок игрока с XVM | mark of an XVM user
hpBarBg | фон полосы прочности | health bar background
hotKeyCode | клавиша показа | key that shows it
visibleOnHotKey | показывать по клавише | shown on the key
hpBar | полоса прочности | health bar
iconAlpha | прозрачность иконок | icon opacity
removeSelectedBackground | убрать подсветку выбранного | removes the selection highlight
removePanelsModeSwitcher | убрать переключатель режимов | removes the mode switcher
removeHealthPoints | убрать прочность | removes health points
startMode | начальный режим панелей | starting panel mode
altMode | режим по клавише Alt | mode on the Alt key
none | режим без панелей | mode without panels
expandAreaWidth | ширина области раскрытия панели в режим large | width of the area that expands the panel to large
layout | расположение: vertical или horizontal | layout: vertical or horizontal
fixedPosition | не менять порядок игроков при уничтожении | keeps the player order when vehicles are destroyed
inviteIndicatorAlpha | прозрачность значка приглашения | opacity of the invite mark
inviteIndicatorX | положение значка приглашения по X | invite mark position X
inviteIndicatorY | положение значка приглашения по Y | invite mark position Y
leftPanel | левая панель | left panel
formats | форматы | formats
rightPanel | правая панель | right panel
standardFields | стандартные поля | standard fields
squadIconAlpha | прозрачность значка взвода | opacity of the squad icon
vehicleLevelOffsetXLeft | сдвиг уровня, левая команда | tier shift, left team
vehicleLevelOffsetXRight | сдвиг уровня, правая команда | tier shift, right team
vehicleLevelAlpha | прозрачность уровня | tier opacity
fragsOffsetXLeft | сдвиг фрагов, левая команда | frags shift, left team
fragsOffsetXRight | сдвиг фрагов, правая команда | frags shift, right team
fragsWidth | ширина поля фрагов | frags field width
fragsFormatLeft | формат фрагов, левая команда | frags format, left team
fragsFormatRight | формат фрагов, правая команда | frags format, right team
rankBadgeOffsetXLeft | сдвиг значка ранга, левая команда | rank badge shift, left team
rankBadgeOffsetXRight | сдвиг значка ранга, правая команда | rank badge shift, right team
rankBadgeWidth | ширина значка ранга | rank badge width
rankBadgeAlpha | прозрачность значка ранга | rank badge opacity
nickOffsetXLeft | сдвиг ника, левая команда | nick shift, left team
nickOffsetXRight | сдвиг ника, правая команда | nick shift, right team
nickMinWidth | наименьшая ширина ника | smallest nick width
nickMaxWidth | наибольшая ширина ника | largest nick width
nickFormatLeft | формат ника, левая команда | nick format, left team
nickFormatRight | формат ника, правая команда | nick format, right team
prestigeOffsetXLeft | сдвиг элитности, левая команда | elite level shift, left team
prestigeOffsetXRight | сдвиг элитности, правая команда | elite level shift, right team
vehicleOffsetXLeft | сдвиг техники, левая команда | vehicle shift, left team
vehicleOffsetXRight | сдвиг техники, правая команда | vehicle shift, right team
vehicleFormatLeft | формат техники, левая команда | vehicle format, left team
vehicleFormatRight | формат техники, правая команда | vehicle format, right team
remote_communication | связь клиента с WWISE Authoring Tools | link between the client and WWISE Authoring Tools
soundBanks | звуковые банки | sound banks
logSoundEvents | записывать звуковые события в лог | writes sound events to the log
soundMapping | замена звуков | sound replacement
xvm_sixthSense | звук лампы засвета | sixth sense sound
xvm_sixthSenseRudy | звук лампы (Руди) | sixth sense sound (Rudy)
xvm_enemySighted | звук обнаружения противника | enemy sighted sound
xvm_fireAlert | звук пожара | fire alert sound
xvm_ammoBay | звук повреждения БК | ammo rack damage sound
xvm_gunReloaded | звук перезарядки | reload sound
xvm_battleEnd_5_min | 5 минут до конца боя | 5 minutes left
xvm_battleEnd_3_min | 3 минуты до конца боя | 3 minutes left
xvm_battleEnd_2_min | 2 минуты до конца боя | 2 minutes left
xvm_battleEnd_1_min | 1 минута до конца боя | 1 minute left
xvm_battleEnd_30_sec | 30 секунд до конца боя | 30 seconds left
xvm_battleEnd_5_sec | 5 секунд до конца боя | 5 seconds left
rankBadgeIcon | значок ранга | rank badge
bpStage | этап боевого пропуска | battle pass stage
removePlayerStatusIcon | убрать значок статуса игрока | removes the player status icon
fragsFieldShowBorder | рамка поля фрагов (для настройки) | border of the frags field (for layout work)
nameFieldWidthLeft | ширина поля ника, левая команда | nick field width, left team
nameFieldWidthRight | ширина поля ника, правая команда | nick field width, right team
vehicleFieldWidthLeft | ширина поля техники, левая команда | vehicle field width, left team
vehicleFieldWidthRight | ширина поля техники, правая команда | vehicle field width, right team
fragsFieldOffsetXLeft | сдвиг поля фрагов, левая команда | frags field shift, left team
fragsFieldOffsetXRight | сдвиг поля фрагов, правая команда | frags field shift, right team
fragsFieldWidthLeft | ширина поля фрагов, левая команда | frags field width, left team
fragsFieldWidthRight | ширина поля фрагов, правая команда | frags field width, right team
formatLeftFrags | формат фрагов, левая команда | frags format, left team
formatRightFrags | формат фрагов, правая команда | frags format, right team
combineIcons | оборудование и модули одной строкой | equipment and devices in one row
hideSimplifiedVehParams | скрыть упрощенные параметры | hides simplified parameters
hideCrystalBlock | скрыть блок бон | hides the bonds block
hideBottomText | скрыть нижний текст | hides the bottom text
showXpToUnlockVeh | опыт до исследования | experience needed to research
tooltipsDelay | задержка подсказок, мс | tooltip delay, ms
fontSize | размер шрифта | font size
fontName | имя шрифта | font name
goldColor | цвет золота | gold colour
lightTank | легкий танк | light tank
mediumTank | средний танк | medium tank
heavyTank | тяжелый танк | heavy tank
hideTooltips | скрыть подсказки | hides tooltips
logLocalization | записывать ключи перевода в лог | writes translation keys to the log
minimapZoom | увеличение миникарты по клавише | minimap zoom on a key
minimapAltMode | альтернативный режим миникарты | alternative minimap mode
playersPanelAltMode | альтернативный режим панелей | alternative panel mode
markersAltMode | альтернативный режим маркеров | alternative marker mode
hitLogAltMode | альтернативный лог нанесенного урона | alternative damage-dealt log
damageLogAltMode | альтернативный лог полученного урона | alternative damage-received log
carousel | карусель техники | vehicle carousel
filtersPadding | отступы кнопок фильтров | spacing of the filter buttons
horizontal | по горизонтали | horizontally
rentInfo | сведения об аренде | rental information
medium | режим панелей Средний 1 | panel mode Medium 1
medium2 | режим панелей Средний 2 | panel mode Medium 2
large | режим панелей Большой | panel mode Large
'''

DESCRIPTIONS = {}
for line in TABLE.strip().splitlines():
    key, ru, en = (part.strip() for part in line.split('|'))
    DESCRIPTIONS.setdefault(key, (ru, en))

DEVICES = {
    'engine': ('двигатель', 'engine'), 'ammo_bay': ('боеукладка', 'ammo rack'),
    'fuel_tank': ('топливный бак', 'fuel tank'), 'radio': ('радиостанция', 'radio'),
    'left_track': ('левая гусеница', 'left track'), 'right_track': ('правая гусеница', 'right track'),
    'gun': ('орудие', 'gun'), 'turret_rotator': ('поворотный механизм', 'turret ring'),
    'surveying_device': ('приборы наблюдения', 'vision devices'),
}
for device, (ru, en) in DEVICES.items():
    DESCRIPTIONS[device + '_crit'] = (ru + ' поврежден(а)', en + ' damaged')
    DESCRIPTIONS[device + '_destr'] = (ru + ' уничтожен(а)', en + ' destroyed')

SOURCES = {'ally': ('союзник', 'an ally'), 'squadman': ('взводный', 'a platoon mate'),
           'enemy': ('противник', 'an enemy'), 'unknown': ('неизвестный', 'someone unknown'),
           'player': ('вы', 'you')}
TARGETS = {'ally': ('союзнику', 'an ally'), 'squadman': ('взводному', 'a platoon mate'),
           'enemy': ('противнику', 'an enemy'), 'allytk': ('союзнику-тимкиллеру', 'an ally team killer'),
           'enemytk': ('противнику-тимкиллеру', 'an enemy team killer'), 'self': ('вам', 'you')}
ACTIONS = {'hit': ('урон', 'damages'), 'kill': ('уничтожение', 'destroys'),
           'blowup': ('взрыв БК', 'blows up')}
for s, (sru, sen) in SOURCES.items():
    for t, (tru, ten) in TARGETS.items():
        for a, (aru, aen) in ACTIONS.items():
            DESCRIPTIONS[f'{s}_{t}_{a}'] = (f'цвет: {sru}, {aru} {tru}', f'colour: {sen} {aen} {ten}')

BY_BLOCK = {
    ('colors.xc', 'damage'): ('цвета урона по источнику и цели', 'damage colours by source and target'),
    ('colors.xc', 'spotted'): ('цвета состояния засвета', 'colours of the spotted state'),
    ('colors.xc', 'premium'): ('цвет премиум техники', 'colour of premium vehicles'),
    ('colors.xc', 'vtype'): ('цвета типов техники', 'vehicle class colours'),
    ('alpha.xc', 'spotted'): ('прозрачность состояния засвета', 'opacity of the spotted state'),
    ('texts.xc', 'vtype'): ('тексты типов техники', 'vehicle class texts'),
    ('battlelabelstemplates.xc', 'fire'): ('поле индикатора пожара', 'fire indicator field'),
    ('battlelabelstemplates.xc', 'damageLog'): ('поле лога полученного урона', 'damage log field'),
    ('capturebar.xc', 'ally'): ('захват вашей базы', 'capture of your base'),
    ('capturebar.xc', 'enemy'): ('захват базы противника', 'capture of the enemy base'),
    ('carousel.xc', 'normal'): ('обычные ячейки', 'normal cells'),
    ('playerspanel.xc', 'medium'): ('режим панелей Средний 1', 'panel mode Medium 1'),
    ('sounds.xc', 'battle'): ('звуки боя', 'battle sounds'),
    ('sounds.xc', 'hangar'): ('звуки ангара', 'hangar sounds'),
    ('playerspanel.xc', 'hp'): ('поле прочности', 'health field'),
    ('hangar.xc', 'name'): ('имя шрифта', 'font name'),
    ('login.xc', 'name'): ('имя шрифта', 'font name'),
    ('markersaliveextended.xc', 'name'): ('имя текстового поля', 'name of the text field'),
    ('markersalivenormal.xc', 'name'): ('имя текстового поля', 'name of the text field'),
    ('markersdeadextended.xc', 'name'): ('имя текстового поля', 'name of the text field'),
    ('carouselnormal.xc', 'normal'): ('обычные ячейки', 'normal cells'),
    ('markers.xc', 'normal'): ('обычный режим маркеров', 'normal marker mode'),
    ('markers.xc', 'dead'): ('маркеры уничтоженной техники', 'markers of destroyed vehicles'),
    ('markers.xc', 'alive'): ('маркеры живой техники', 'markers of living vehicles'),
    ('hitlog.xc', 'lines'): ('число строк лога', 'number of log lines'),
    ('colors.xc', 'totalHP'): ('цвета поля суммарной прочности', 'colours of the total health field'),
    ('sounds.xc', 'sixthSense'): ('звук лампы засвета', 'sixth sense sound'),
    ('#color_scale', 'good'): ('хорошее значение шкалы', 'good value of the scale'),
    ('#color_scale', 'bad'): ('плохое значение шкалы', 'bad value of the scale'),
    ('playerspanel.xc', 'short'): ('режим панелей Короткий', 'panel mode Short'),
    ('camera.xc', 'alpha'): ('прозрачность индикатора', 'indicator opacity'),
}


def has(key):
    return key in DESCRIPTIONS


def describe(key, block):
    return BY_BLOCK.get((block, key), DESCRIPTIONS[key])
