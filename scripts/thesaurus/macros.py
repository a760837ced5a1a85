"""Macros of the mod, with descriptions (Russian, English) written for this thesaurus, and the
macro blocks: which macros each configuration file is offered."""

TABLE = r'''
{{nick}} | ник игрока вместе с кланом | player nick together with the clan tag
{{name}} | ник игрока без клана | player nick without the clan tag
{{clan}} | клан в квадратных скобках, пусто без клана | clan tag in brackets, empty without a clan
{{clannb}} | клан без скобок | clan tag without brackets
{{ally}} | 'ally' для союзников, пусто для противников | 'ally' for allies, empty for enemies
{{player}} | 'pl' для вас, пусто для остальных | 'pl' for you, empty for everyone else
{{squad}} | 'sq' для вашего взвода | 'sq' for your platoon
{{squad-num}} | номер взвода, пусто вне взвода | platoon number, empty outside a platoon
{{alive}} | 'alive' для живых, пусто для уничтоженных | 'alive' for living vehicles, empty for destroyed ones
{{tk}} | 'tk' для тимкиллера | 'tk' for a team killer
{{selected}} | 'sel' для выбранного игрока | 'sel' for the selected player
{{position}} | номер игрока в команде на старте (1-15) | player's place in the team at the start (1-15)
{{rank-level}} | уровень ранга, пусто без ранга | rank level, empty without a rank
{{xvm-user}} | статус XVM игрока (тексты из texts) | player's XVM status (texts from texts)
{{clanicon}} | путь к эмблеме клана | path of the clan emblem
{{topclan}} | отметка топ-клана (тексты из texts) | top clan mark (texts from texts)
{{marksOnGun}} | отметки на стволе | marks of excellence
{{frags}} | число фрагов в бою | frags in this battle
{{vehicle}} | название техники | vehicle name
{{vehiclename}} | системное имя техники (usa-M24_Chaffee) | system name of the vehicle (usa-M24_Chaffee)
{{vehicle-short}} | короткое название техники | short vehicle name
{{vtype}} | тип техники, текст из конфига | vehicle class, text from the config
{{vtype-l}} | тип техники на языке клиента | vehicle class in the client language
{{vtype-key}} | ключ типа: LT, MT, HT, TD, SPG | class key: LT, MT, HT, TD, SPG
{{c:vtype}} | цвет по типу техники | colour by vehicle class
{{nation}} | нация техники | vehicle nation
{{level}} | уровень техники арабскими цифрами | vehicle tier in Arabic numerals
{{rlevel}} | уровень техники римскими цифрами | vehicle tier in Roman numerals
{{premium}} | 'premium' для премиум техники | 'premium' for premium vehicles
{{special}} | 'special' для наградной техники | 'special' for reward vehicles
{{hp}} | текущая прочность | current health
{{hp-max}} | полная прочность | full health
{{hp-ratio}} | доля прочности в процентах, без знака % | health ratio in percent, without the % sign
{{c:hp}} | цвет по прочности | colour by health
{{c:hp-ratio}} | цвет по доле прочности | colour by health ratio
{{a:hp}} | прозрачность по прочности | opacity by health
{{a:hp-ratio}} | прозрачность по доле прочности | opacity by health ratio
{{spotted}} | состояние засвета (тексты из texts) | spotted state (texts from texts)
{{c:spotted}} | цвет по состоянию засвета | colour by spotted state
{{turret}} | отметка стоковой башни | stock turret mark
{{dmg}} | нанесенный урон, последнее попадание | damage dealt, the last hit
{{dmg-ratio}} | урон в процентах от прочности | damage as a percentage of health
{{dmg-kind}} | вид урона (выстрел, пожар, таран) | kind of damage (shot, fire, ramming)
{{c:dmg}} | цвет по источнику урона | colour by damage source
{{c:dmg-kind}} | цвет по виду урона | colour by damage kind
{{avglvl}} | средний уровень техники игрока | player's average vehicle tier
{{r}} | рейтинг игрока, выбранный в кабинете | player rating chosen in the personal cabinet
{{xr}} | рейтинг игрока по шкале XVM | player rating on the XVM scale
{{xte}} | эффективность на этой технике (00-99, XX) | efficiency on this vehicle (00-99, XX)
{{eff}} | рейтинг эффективности | efficiency rating
{{wtr}} | рейтинг WTR | WTR rating
{{wn8}} | рейтинг WN8 | WN8 rating
{{wgr}} | личный рейтинг WGR | personal rating WGR
{{xeff}} | эффективность по шкале XVM | efficiency on the XVM scale
{{xwtr}} | WTR по шкале XVM | WTR on the XVM scale
{{xwn8}} | WN8 по шкале XVM | WN8 on the XVM scale
{{xwgr}} | WGR по шкале XVM | WGR on the XVM scale
{{winrate}} | процент побед | win rate
{{xwr}} | процент побед по шкале XVM | win rate on the XVM scale
{{battles}} | число боев | number of battles
{{wins}} | число побед | number of wins
{{kb}} | тысячи боев | thousands of battles
{{t-winrate}} | процент побед на технике | win rate on the vehicle
{{t-battles}} | боев на технике | battles on the vehicle
{{tdb}} | средний урон на технике | average damage on the vehicle
{{xtdb}} | средний урон на технике по шкале XVM | average damage on the vehicle, XVM scale
{{tfb}} | фрагов за бой на технике | frags per battle on the vehicle
{{tsb}} | засвечено за бой на технике | spots per battle on the vehicle
{{c:r}} | цвет по рейтингу из кабинета | colour by the cabinet rating
{{c:xr}} | цвет по рейтингу XVM | colour by the XVM rating
{{c:xte}} | цвет по эффективности на технике | colour by efficiency on the vehicle
{{c:eff}} | цвет по эффективности | colour by efficiency
{{c:wn8}} | цвет по WN8 | colour by WN8
{{c:winrate}} | цвет по проценту побед | colour by win rate
{{c:tdb}} | цвет по среднему урону на технике | colour by average damage on the vehicle
{{x-enabled}} | сервисы XMQP работают | XMQP services are on
{{x-sense-on}} | у игрока изучен перк Шестое чувство | player has the sixth sense perk
{{x-spotted}} | игрок засвечен | player is spotted
{{x-fire}} | в технике пожар | the vehicle is on fire
{{x-overturned}} | техника опрокинута | the vehicle is overturned
{{x-drowning}} | техника тонет | the vehicle is drowning
{{battletier}} | уровень боя | battle tier
{{battletype}} | тип боя (тексты из texts) | battle type (texts from texts)
{{battletype-key}} | ключ типа боя | battle type key
{{region}} | регион игры | game region
{{my-alive}} | ваша техника жива | your vehicle is alive
{{my-frags}} | ваши фраги | your frags
{{my-vehicle}} | название вашей техники | name of your vehicle
{{cellsize}} | сторона квадрата миникарты | side of a minimap square
{{pp.mode}} | режим панелей игроков (0-4) | players panel mode (0-4)
{{xvm-stat}} | 'stat', когда статистика включена | 'stat' when statistics are on
{{cap.points}} | захвачено очков | capture points taken
{{cap.tanks}} | число захватчиков | number of capturers
{{cap.time}} | время до захвата, мин:сек | time to capture, min:sec
{{cap.time-sec}} | время до захвата в секундах | time to capture in seconds
{{zoom}} | текущее увеличение | current zoom
{{v.battles}} | боев на технике | battles on the vehicle
{{v.winrate}} | процент побед на технике | win rate on the vehicle
{{v.tdb}} | средний урон на технике | average damage on the vehicle
{{v.xtdb}} | средний урон по шкале XVM | average damage on the XVM scale
{{v.c_xtdb}} | цвет среднего урона | colour of the average damage
{{v.c_winrate}} | цвет процента побед | colour of the win rate
{{v.mastery}} | знак классности на технике | mastery badge of the vehicle
{{v.xte}} | эффективность на технике | efficiency on the vehicle
{{v.marksOnGun}} | отметки на стволе | marks of excellence
{{v.damageRating}} | процент к следующей отметке | progress towards the next mark
{{n-player}} | число попаданий по игроку | number of hits on the player
{{dmg-player}} | весь урон по игроку | total damage to the player
{{type-shell}} | тип снаряда | shell type
{{costShell}} | стоимость снаряда | shell cost
{{comp-name}} | часть техники, куда попали | part of the vehicle that was hit
{{team-dmg}} | чья техника получила урон | whose vehicle took the damage
{{hit-effects}} | результат попадания | result of the hit
{{critical-hit}} | критическое попадание | critical hit
{{crit-device}} | поврежденный модуль или член экипажа | damaged module or crew member
{{splash-hit}} | попадание осколками | splash hit
{{l10n:ID}} | перевод текста по ключу | translation of a text by its key
'''

ITEMS = []
for line in TABLE.strip().splitlines():
    name, ru, en = (part.strip() for part in line.split('|'))
    ITEMS.append((name, ru, en))


def names(*macros):
    return ['{{' + m + '}}' for m in macros]


PLAYER = names('nick', 'name', 'clan', 'clannb', 'ally', 'player', 'squad',
               'squad-num', 'alive', 'tk', 'selected', 'position', 'rank-level', 'xvm-user', 'clanicon', 'topclan', 'marksOnGun', 'frags')
VEHICLE = names('vehicle', 'vehiclename', 'vehicle-short', 'vtype', 'vtype-l',
                'vtype-key', 'c:vtype', 'nation', 'level',
                'rlevel', 'premium', 'special')
HEALTH = names('hp', 'hp-max', 'hp-ratio', 'c:hp', 'c:hp-ratio', 'a:hp', 'a:hp-ratio',
               'spotted', 'c:spotted')
DAMAGE = names('turret', 'dmg', 'dmg-ratio', 'dmg-kind', 'c:dmg', 'c:dmg-kind')
STAT = names('avglvl', 'r', 'xr', 'xte', 'eff', 'wtr', 'wn8', 'wgr', 'xeff', 'xwtr', 'xwn8',
             'xwgr', 'winrate', 'xwr', 'battles', 'wins', 'kb', 't-winrate', 't-battles',
             'tdb', 'xtdb', 'tfb', 'tsb')
COLORS = names('c:r', 'c:xr', 'c:xte', 'c:eff', 'c:wn8', 'c:winrate', 'c:tdb')
XMQP = names('x-enabled', 'x-sense-on', 'x-spotted', 'x-fire', 'x-overturned', 'x-drowning')
BATTLE = names('battletier', 'battletype', 'battletype-key', 'region', 'my-alive', 'my-frags',
               'my-vehicle', 'cellsize', 'pp.mode', 'xvm-stat')
HANGAR = names('v.battles', 'v.winrate', 'v.tdb', 'v.xtdb', 'v.c_xtdb', 'v.c_winrate',
               'v.mastery', 'v.xte', 'v.marksOnGun', 'v.damageRating')
LOG = names('n-player', 'dmg-player', 'type-shell', 'costShell', 'comp-name', 'team-dmg',
            'hit-effects', 'critical-hit', 'crit-device', 'splash-hit')
LOG_PLAYER = names('nick', 'name', 'clan', 'clannb', 'clanicon', 'squad-num', 'vehicle',
                   'vehiclename', 'vehicle-short', 'vtype', 'c:vtype', 'level', 'nation',
                   'dmg', 'dmg-ratio', 'dmg-kind', 'c:dmg-kind', 'alive')
LOG_STAT = names('r', 'xr', 'eff', 'xeff', 'wtr', 'xwtr', 'wn8', 'xwn8', 'wgr', 'xwgr', 'xte',
                 'c:r', 'c:xr', 'c:eff', 'c:wn8', 'c:xte')

# (block name, includes, macro names)
BLOCKS = [
    ('$for_all', [], names('l10n:ID', 'battletype-key', 'region', 'xvm-stat')),
    ('$for_other', ['#m_battle'], []),
    ('#m_player', [], PLAYER),
    ('#m_vehicle', [], VEHICLE),
    ('#m_stat', ['#m_colors'], STAT),
    ('#m_colors', [], COLORS),
    ('#m_health', [], HEALTH),
    ('#m_damage', [], DAMAGE),
    ('#m_xmqp', [], XMQP),
    ('#m_hangar', [], HANGAR),
    ('#m_battle', [], BATTLE),
    ('battleloading.xc', ['#m_player', '#m_vehicle', '#m_stat'],
     names('battletier', 'battletype', 'my-vehicle')),
    ('battleloadingtips.xc', ['#m_player', '#m_vehicle', '#m_stat'],
     names('battletier', 'battletype', 'my-vehicle')),
    ('statisticform.xc', ['#m_player', '#m_vehicle', '#m_stat'], names('battletier', 'battletype', 'my-alive', 'my-vehicle', 'my-frags')),
    ('playerspanel.xc', ['#m_player', '#m_vehicle', '#m_stat'],
     names('hp', 'hp-max', 'hp-ratio', 'c:hp-ratio', 'x-spotted', 'x-sense-on', 'pp.mode',
           'c:hp', 'x-fire', 'x-overturned', 'x-drowning', 'x-enabled', 'my-alive', 'my-frags')),
    ('markersalivenormal.xc', ['#m_player', '#m_vehicle', '#m_health', '#m_damage'],
     names('xr', 'c:xr', 'x-enabled', 'x-spotted', 'x-fire')),
    ('markersaliveextended.xc', ['#m_player', '#m_vehicle', '#m_health', '#m_damage'],
     names('xr', 'c:xr', 'winrate', 'c:winrate', 'battles', 'x-enabled', 'x-spotted',
           'x-fire', 'x-overturned', 'x-drowning')),
    ('markersdeadnormal.xc', [], names('vehicle', 'vtype', 'c:vtype', 'level', 'nick', 'name',
                                      'clan', 'squad', 'ally', 'player', 'nation', 'rlevel')),
    ('markersdeadextended.xc', [], names('vehicle', 'vtype', 'c:vtype', 'level', 'nick',
                                         'name', 'clan', 'squad', 'ally', 'player',
                                         'nation', 'rlevel', 'xr', 'c:xr', 'winrate')),
    ('minimaplabelstemplates.xc', ['#m_xmqp'],
     names('nick', 'name', 'vehicle', 'vehicle-short', 'vtype-key', 'c:vtype', 'alive',
           'ally', 'squad', 'spotted', 'hp-ratio', 'cellsize')),
    ('battlelabelstemplates.xc', ['#m_battle'], names('my-vehicle', 'pp.mode')),
    ('hitlog.xc', [], LOG + LOG_PLAYER + LOG_STAT),
    ('damagelog.xc', [], LOG + LOG_STAT + names('hp', 'my-alive', 'vehicle', 'name', 'clan',
                                                   'clannb', 'vtype', 'level', 'nation')),
    ('capturebar.xc', [], names('cap.points', 'cap.tanks', 'cap.time', 'cap.time-sec')),
    ('camera.xc', [], names('zoom')),
    ('carouselnormal.xc', ['#m_hangar'], []),
    ('carouselsmall.xc', ['#m_hangar'], []),
]

_described = {name for name, _, _ in ITEMS}
_unknown = {m for _, _, block in BLOCKS for m in block if m not in _described}
assert not _unknown, _unknown
