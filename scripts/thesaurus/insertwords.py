"""Groups of interchangeable values offered by the insert menus."""


def group(ru, en, words, fast=False):
    return {'name': [ru, en], 'words': words, 'fastreplace': fast}


# Colours of the default configuration: team colours and the rating scale.
PALETTE = ['FFFFFF', '000000', '96FF00', 'FFB964', '00EAFF', 'F50800', 'FFDD33', 'FE0E00',
           'FE7903', 'F8F400', '60FF00', '02C9B3', 'D042F3', 'C8C8C8', '808080']

GROUPS = [
    group('Логические', 'Booleans', ['true', 'True', 'false', 'False'], fast=True),
    group('Цвета #RRGGBB', 'Colours #RRGGBB', ['#' + c for c in PALETTE]),
    group('Цвета 0xRRGGBB', 'Colours 0xRRGGBB', ['0x' + c for c in PALETTE]),
    group('Цвета $RRGGBB', 'Colours $RRGGBB', ['$' + c for c in PALETTE]),
    group('Прозрачность', 'Opacity', [str(n) for n in range(0, 101, 10)]),
    group('Размер шрифта', 'Font size', [str(n) for n in (8, 9, 10, 11, 12, 13, 14, 15, 16, 18,
                                                          20, 24)]),
    group('Углы', 'Angles', [str(n) for n in range(0, 360, 45)]),
    group('Прочие числа', 'Other numbers', ['-1', '0', '1', '2', '3', '5', '10', '100',
                                            '1000']),
]
