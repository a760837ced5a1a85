"""Code snippets. A key names the construct it expands to:

P  a property with an empty value; Pt, Pf, Pn, Ps, Po, Pa, Pr one whose value is true, false,
   a number, a string, an object, an array or a reference;
R  a "$ref" link;
a trailing "/" adds a comment after the construct, a leading "/" a comment line before it, and
a leading 2 or 3 repeats the property. "|" marks where the caret goes.
"""

NL = '\r\n'

KINDS = [
    # key, value text, Russian, English
    ('P', '', 'свойство с пустым значением', 'property with an empty value'),
    ('Pt', 'true', 'свойство со значением true', 'property set to true'),
    ('Pf', 'false', 'свойство со значением false', 'property set to false'),
    ('Pn', '0', 'свойство с числом', 'property with a number'),
    ('Ps', '""', 'свойство со строкой', 'property with a string'),
    ('Po', '{' + NL + '}', 'свойство-объект', 'property holding an object'),
    ('Pa', '[' + NL + ']', 'свойство-массив', 'property holding an array'),
    ('Pr', '${"":""}', 'свойство со ссылкой', 'property with a reference'),
]

REPEATS = {1: ('', ''), 2: (', два раза', ', twice'), 3: (', три раза', ', three times')}
COMMENTS = {
    (False, False): ('', ''),
    (False, True): (', комментарий после', ', comment after'),
    (True, False): (', комментарий перед', ', comment line before'),
    (True, True): (', комментарии перед и после', ', comments before and after'),
}

EXTRAS = [
    # key, text, shown, Russian, English
    ('C', '// |', True, 'комментарий до конца строки', 'comment to the end of the line'),
    ('Cb', '/* | */', True, 'блочный комментарий', 'block comment'),
    ('Ch', '/**' + NL + ' * |' + NL + ' */', False, 'заголовок файла', 'file header comment'),
    ('Rv', '${"|":""}', False, 'ссылка на значение: файл и путь', 'reference value: file and path'),
    ('Ef', '{ "enabled": true, "x": |, "y": 0, "format": "" }', False,
     'дополнительное текстовое поле', 'extra text field'),
    ('Psh', '"shadow": { "distance": 1, "angle": 90, "color": "0x000000", "alpha": |80, '
     '"blur": 2, "strength": 1 }', True, 'свойство тени', 'shadow property'),
    ('Ptf', '"textFormat": { "font": "$FieldFont", "size": |12, "color": "0xFFFFFF", '
     '"align": "left" }', True, 'свойство оформления текста', 'text format property'),
    ('Phk', '{ "enabled": true, "keyCode": |, "onHold": false }', False,
     'горячая клавиша', 'hot key'),
    ('Pcs', '{ "value": |, "color": "0x" }', False, 'шаг цветовой шкалы', 'colour scale step'),
    ('Pcol', '"color": "0x|"', False, 'свойство цвета', 'colour property'),
    ('Palpha', '"alpha": |', False, 'свойство прозрачности', 'opacity property'),
    ('Pxy', '"x": |, "y": 0', False, 'положение x и y', 'x and y position'),
    ('Pen', '"enabled": |true', False, 'включатель', 'enabled switch'),
    ('Pfmt', '"format": "|"', False, 'свойство формата', 'format property'),
    ('Mf', '{{|}}', True, 'макрос', 'macro'),
    ('Mc', '{{c:|}}', True, 'макрос цвета', 'colour macro'),
    ('Ma', '{{a:|}}', False, 'макрос прозрачности', 'opacity macro'),
    ('Hf', "<font color='#|'></font>", True, 'HTML: цвет текста', 'HTML: text colour'),
    ('Hfs', "<font size='|'></font>", False, 'HTML: размер текста', 'HTML: text size'),
    ('Hfa', "<font face='|'></font>", False, 'HTML: шрифт', 'HTML: font face'),
    ('Hb', '<b>|</b>', False, 'HTML: полужирный', 'HTML: bold'),
    ('Hi', '<i>|</i>', False, 'HTML: курсив', 'HTML: italic'),
    ('Himg', "<img src='|'>", False, 'HTML: картинка', 'HTML: image'),
]


def property_code(value, repeat, before, after):
    lines = []
    for i in range(repeat):
        name = '"|"' if i == 0 else '""'
        line = name + ': ' + value if value else name + ': '
        if i < repeat - 1:
            line += ','
        if after:
            line += ' // '
        if before:
            lines.append('// ')
        lines.append(line)
    return NL.join(lines)


def ref_code(before, after):
    text = '"$ref": { "file": "|", "path": "" }'
    if after:
        text += ' // '
    return ('// ' + NL if before else '') + text


def key_of(base, repeat, before, after):
    return ('/' if before else '') + (str(repeat) if repeat > 1 else '') + base + \
        ('/' if after else '')


def build():
    result = []
    for base, value, ru, en in KINDS:
        for repeat, (rru, ren) in REPEATS.items():
            for (before, after), (cru, cen) in COMMENTS.items():
                shown = repeat == 1 and not (before and after)
                result.append((key_of(base, 1 if repeat == 1 else repeat, before, after),
                               property_code(value, repeat, before, after), shown,
                               ru + rru + cru, en + ren + cen))
    for (before, after), (cru, cen) in COMMENTS.items():
        result.append((key_of('R', 1, before, after), ref_code(before, after),
                       not before, 'ссылка $ref' + cru, '$ref link' + cen))
    result.extend(EXTRAS)
    keys = [r[0] for r in result]
    assert len(keys) == len(set(keys)), 'repeated code key'
    return result
