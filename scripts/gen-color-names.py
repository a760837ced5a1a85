#!/usr/bin/env python3
"""Writes src/color/ColorNamesTable.cpp, the Russian and English named-colour arrays.

Input: data/colornames/yandex-colors.tsv (paired Russian and English names),
data/colornames/wikipedia-color-names.colors.csv (English names only) and
data/colornames/russian-names.tsv (Russian names for English-only colours, translated by meaning).
An English-only colour takes its name from that table, or else word by word from the glossary of
colour words below; a name neither covers stops the script, so no name is ever spelt out in
Cyrillic letters.
Each colour appears once: a colour already named by the paired file keeps that pair, a later
name of a colour already taken is dropped. Both arrays are sorted by colorNameLess's rule
(case-insensitive code-point order, "ё" next to "е"), and each entry holds the index of the same
colour in the other array.

Usage: scripts/gen-color-names.py  (run from anywhere; rewrites the file in place)
"""
import csv
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data" / "colornames"
OUT = ROOT / "src" / "color" / "ColorNamesTable.cpp"

# Adjectives that can take a modifier prefix ("Темно-синий").
COLOUR_WORDS = {
    "blue": "синий", "green": "зеленый", "pink": "розовый", "red": "красный",
    "yellow": "желтый", "purple": "пурпурный", "orange": "оранжевый", "brown": "коричневый",
    "violet": "фиолетовый", "gray": "серый", "grey": "серый", "black": "черный",
    "white": "белый", "magenta": "пурпурный", "cyan": "голубой", "olive": "оливковый",
    "lavender": "лавандовый", "turquoise": "бирюзовый", "crimson": "малиновый",
    "scarlet": "алый", "beige": "бежевый", "lilac": "сиреневый", "teal": "сине-зеленый",
    "azure": "лазурный", "indigo": "индиго", "mauve": "розовато-лиловый", "taupe": "серо-коричневый",
    "khaki": "хаки", "tan": "рыжевато-коричневый", "maroon": "темно-бордовый",
    "coral": "коралловый", "salmon": "лососевый", "gold": "золотой", "golden": "золотистый",
    "silver": "серебряный", "bronze": "бронзовый", "copper": "медный", "lime": "лаймовый",
    "chartreuse": "шартрез", "cerulean": "лазурный", "aquamarine": "аквамариновый",
    "aqua": "цвет морской волны", "fuchsia": "фуксия", "ruby": "рубиновый", "navy": "темно-синий",
    "burgundy": "бордовый", "orchid": "орхидейный", "plum": "сливовый", "peach": "персиковый",
    "rose": "розовый", "sapphire": "сапфировый", "emerald": "изумрудный", "amber": "янтарный",
    "ivory": "слоновой кости", "cream": "кремовый", "lemon": "лимонный", "mint": "мятный",
    "sand": "песочный", "sky": "небесный", "raspberry": "малиновый", "cherry": "вишневый",
    "carmine": "карминовый", "vermilion": "киноварный", "vermillion": "киноварный",
    "ochre": "охристый", "ocher": "охристый", "umber": "умбра", "sienna": "сиена",
    "slate": "аспидный", "steel": "стальной", "charcoal": "угольный", "ash": "пепельный",
    "cobalt": "кобальтовый", "ultramarine": "ультрамариновый", "sepia": "сепия",
    "chestnut": "каштановый", "chocolate": "шоколадный", "coffee": "кофейный", "wine": "винный",
    "amethyst": "аметистовый", "jade": "нефритовый", "pearl": "жемчужный", "apricot": "абрикосовый",
    "tangerine": "мандариновый", "mango": "манговый", "banana": "банановый", "vanilla": "ванильный",
    "almond": "миндальный", "cinnamon": "коричный", "honey": "медовый", "mustard": "горчичный",
    "saffron": "шафрановый", "lapis": "лазуритовый", "cinnabar": "киноварный",
    "heliotrope": "гелиотроповый", "periwinkle": "барвинковый", "cornflower": "васильковый",
    "denim": "джинсовый", "champagne": "шампань", "strawberry": "клубничный",
    "grape": "виноградный", "melon": "дынный", "pumpkin": "тыквенный", "carrot": "морковный",
    "tomato": "томатный", "cranberry": "клюквенный", "blueberry": "черничный",
    "eggplant": "баклажановый", "avocado": "авокадо", "pistachio": "фисташковый",
    "moss": "моховой", "fern": "папоротниковый", "pine": "сосновый", "forest": "лесной",
    "jungle": "джунглей", "sea": "морской", "ocean": "океанский", "lake": "озерный",
    "spring": "весенний", "summer": "летний", "autumn": "осенний", "winter": "зимний",
    "midnight": "полуночный", "night": "ночной", "fire": "огненный", "flame": "пламенный",
    "lava": "лавовый", "sunset": "закатный", "sun": "солнечный", "snow": "снежный",
    "ice": "ледяной", "frost": "морозный", "smoke": "дымчатый", "smoky": "дымчатый",
    "stone": "каменный", "brick": "кирпичный", "clay": "глиняный", "mud": "грязевой",
    "rust": "ржавый", "blood": "кровавый", "wood": "древесный", "bone": "костяной",
    "tea": "чайный", "sugar": "сахарный", "candy": "конфетный", "cotton": "хлопковый",
    "silk": "шелковый", "satin": "атласный", "linen": "льняной", "powder": "пудровый",
    "metallic": "металлик", "neon": "неоновый", "electric": "электрик", "fluorescent": "флуоресцентный",
    "mahogany": "красного дерева", "ebony": "эбеновый", "cedar": "кедровый",
    "walnut": "ореховый", "hazel": "ореховый", "nut": "ореховый", "cocoa": "какао",
    "caramel": "карамельный", "butter": "масляный", "milk": "молочный", "cherry blossom": "вишневый",
    "blush": "румяный", "flamingo": "фламинго", "canary": "канареечный", "peacock": "павлиний",
    "dove": "голубиный", "mouse": "мышиный", "camel": "верблюжий", "fawn": "олений",
    "lion": "львиный", "tiger": "тигровый", "wolf": "волчий", "shadow": "теневой",
    "granite": "гранитный", "marble": "мраморный", "iron": "железный", "platinum": "платиновый",
    "gunmetal": "оружейный металл", "brass": "латунный", "tin": "оловянный", "lead": "свинцовый",
    "rosewood": "палисандровый", "sandy": "песочный", "dusty": "пыльный", "muted": "приглушенный",
    "mellow": "мягкий", "soft": "мягкий", "warm": "теплый", "cool": "холодный", "cold": "холодный",
    "hot": "горячий", "wild": "дикий", "royal": "королевский", "imperial": "имперский",
    "old": "старый", "antique": "античный", "new": "новый", "baby": "детский",
    "french": "французский", "spanish": "испанский", "persian": "персидский",
    "english": "английский", "chinese": "китайский", "japanese": "японский",
    "indian": "индийский", "russian": "русский", "italian": "итальянский",
    "mexican": "мексиканский", "tuscan": "тосканский", "egyptian": "египетский",
    "prussian": "прусский", "byzantine": "византийский", "african": "африканский",
    "american": "американский", "british": "британский", "dutch": "голландский",
    "irish": "ирландский", "international": "международный", "space": "космический",
    "cosmic": "космический", "atomic": "атомный", "cyber": "кибер", "magic": "волшебный",
    "mystic": "мистический", "burnt": "жженый", "raw": "натуральный", "burnished": "полированный",
    "glossy": "глянцевый", "shiny": "блестящий", "sheen": "с отливом", "opal": "опаловый",
    "maximum": "предельный", "ultra": "ультра", "super": "супер", "safety": "сигнальный",
    "racing": "гоночный", "mountain": "горный", "desert": "пустынный", "field": "полевой",
    "lawn": "газонный", "meadow": "луговой", "garden": "садовый", "tropical": "тропический",
    "arctic": "арктический", "polar": "полярный", "storm": "грозовой", "thunder": "грозовой",
    "misty": "туманный", "cloud": "облачный", "rain": "дождевой", "water": "водный",
    "apple": "яблочный", "cadet": "кадетский", "queen": "королевы", "little": "маленький",
    "big": "большой", "true": "истинный", "generic": "обычный", "fresh": "свежий",
    "dark": "темный", "light": "светлый", "pale": "бледный", "deep": "глубокий",
    "bright": "яркий", "vivid": "яркий", "medium": "средний", "middle": "средний", "dim": "тусклый",
    "dull": "тусклый", "rich": "насыщенный", "mellow yellow": "мягкий желтый",
    "violet-blue": "фиолетово-синий", "blue-green": "сине-зеленый", "yellow-green": "желто-зеленый",
    "red-violet": "красно-фиолетовый", "red-orange": "красно-оранжевый",
    "orange-red": "оранжево-красный", "blue-violet": "сине-фиолетовый",
    "green-yellow": "зелено-желтый", "yellow-orange": "желто-оранжевый",
    "green-blue": "зелено-синий", "purple-blue": "пурпурно-синий", "pink-orange": "розово-оранжевый",
    "and": "и", "of": "", "de": "", "the": "", "la": "", "le": "",
}

# Modifiers that join the next colour adjective into one word: dark blue -> "Темно-синий".
PREFIXES = {
    "dark": "темно-", "light": "светло-", "pale": "бледно-", "deep": "глубоко-",
    "bright": "ярко-", "vivid": "ярко-", "medium": "средне-", "middle": "средне-",
    "dim": "тускло-", "dull": "тускло-",
}

TRANSLATED = {}


def read_translations():
    with open(DATA / "russian-names.tsv", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            TRANSLATED[row["en"]] = row["ru"]


def russian_name(english):
    if english in TRANSLATED:
        return TRANSLATED[english]
    words = re.findall(r"[^\s()]+", english.replace("(", " ").replace(")", " "))
    out, i = [], 0
    while i < len(words):
        word = words[i].lower().strip(",.")
        following = words[i + 1].lower() if i + 1 < len(words) else None
        if word in PREFIXES and following in COLOUR_WORDS and " " not in COLOUR_WORDS[following]:
            out.append(PREFIXES[word] + COLOUR_WORDS[following])
            i += 2
            continue
        translated = COLOUR_WORDS.get(word)
        if translated is None:
            raise SystemExit(f"no Russian name for {english!r}: add it to russian-names.tsv")
        if translated:
            out.append(translated)
        i += 1
    name = " ".join(out)
    return name[:1].upper() + name[1:]


def fix_latin_c(name):
    # Two names of the paired file start with a Latin "C", which sorts them out of the alphabet.
    return "С" + name[1:] if name.startswith("C") and re.match(r"C[а-яё]", name) else name


def sort_key(name):
    folded = name.lower().replace("ё", "е\uffff")
    return (folded, name)


def unique(names):
    seen, result = {}, []
    for name in names:
        count = seen.get(name.lower(), 0) + 1
        seen[name.lower()] = count
        result.append(name if count == 1 else f"{name} {count}")
    return result


def read_colours():
    colours = {}  # RRGGBB -> (russian, english), first name of a colour wins
    with open(DATA / "yandex-colors.tsv", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            colours.setdefault(row["hex"].upper().lstrip("#"), (fix_latin_c(row["ru"]), row["en"]))
    with open(DATA / "wikipedia-color-names.colors.csv", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            english = row["name"].strip()
            hexcode = row["hex"].upper().lstrip("#")
            if hexcode not in colours:
                colours[hexcode] = (russian_name(english), english)
    return colours


def main():
    read_translations()
    colours = read_colours()
    hexes = list(colours)
    russian = unique([colours[h][0] for h in hexes])
    english = unique([colours[h][1] for h in hexes])
    ru_order = sorted(range(len(hexes)), key=lambda k: sort_key(russian[k]))
    en_order = sorted(range(len(hexes)), key=lambda k: sort_key(english[k]))
    ru_pos = {k: p for p, k in enumerate(ru_order)}
    en_pos = {k: p for p, k in enumerate(en_order)}

    def bgr(hexcode):
        r, g, b = hexcode[0:2], hexcode[2:4], hexcode[4:6]
        return f"0x00{b}{g}{r}"

    def quote(text):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

    lines = ["// Generated by scripts/gen-color-names.py from data/colornames/; do not edit.",
             "// Sources and licences: data/colornames/NOTICE.md.", "",
             '#include "color/ColorNames.h"', "", "namespace {", "",
             f"constexpr RNamedColor russianTable[{len(hexes)}] = {{"]
    for k in ru_order:
        lines.append(f"    {{u{quote(russian[k])}, {bgr(hexes[k])}, {en_pos[k]}}},")
    lines += ["};", "", f"constexpr RNamedColor englishTable[{len(hexes)}] = {{"]
    for k in en_order:
        lines.append(f"    {{u{quote(english[k])}, {bgr(hexes[k])}, {ru_pos[k]}}},")
    lines += ["};", "", "} // namespace", "",
              "std::span<const RNamedColor> namedColors(TColorNamesLanguage language)", "{",
              "    if (language == TColorNamesLanguage::Russian)",
              "        return russianTable;", "    return englishTable;", "}", ""]
    OUT.write_text("\n".join(lines), encoding="utf-8")
    print(f"{len(hexes)} colours written to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
