/*
 * takeFontOption copies a font option's family and point size into a QFont only where they differ,
 * and reports whether anything changed; takeFontStyle always sets bold, italic and underline.
 */
#include "editors/FontOption.h"

bool takeFontOption(QFont &font, const TFontOption &option)
{
    bool changed = false;
    if (font.family().compare(option.name, Qt::CaseInsensitive) != 0) {
        font.setFamily(option.name);
        changed = true;
    }
    bool isNumber = false;
    // The size text is trimmed, so " 12 " gives 12. A size that is not a number, or is zero or
    // less, leaves the point size as it was.
    const int size = option.size.trimmed().toInt(&isNumber);
    if (isNumber && size > 0 && !qFuzzyCompare(qreal(size), font.pointSizeF())) {
        font.setPointSizeF(size);
        changed = true;
    }
    return changed;
}

void takeFontStyle(QFont &font, const TFontStyle &style)
{
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
}
