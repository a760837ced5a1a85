/*
 * Orders colour names for the tables and finds the named colour nearest to a given one by squared
 * RGB distance.
 */
#include "color/ColorNames.h"

#include <QString>

namespace {

QString sortKey(QStringView name)
{
    QString key = name.toString().toLower();
    // U+FFFF is above every other character, so each word with "ё" sorts after all words with "е"
    // in the same place.
    key.replace(QChar(u'ё'), QStringLiteral(u"е\uFFFF"));
    return key;
}

int squaredDistance(TColor left, TColor right)
{
    const int red = colorRed(left) - colorRed(right);
    const int green = colorGreen(left) - colorGreen(right);
    const int blue = colorBlue(left) - colorBlue(right);
    return red * red + green * green + blue * blue;
}

} // namespace

bool colorNameLess(QStringView left, QStringView right)
{
    const int byKey = QString::compare(sortKey(left), sortKey(right), Qt::CaseSensitive);
    if (byKey != 0)
        return byKey < 0;
    // Names whose keys are equal differ only in case, and exact code order settles them, so no two
    // different names compare equal.
    return left.compare(right) < 0;
}

int nearestNamedColor(std::span<const RNamedColor> names, TColor color)
{
    int best = -1;
    int bestDistance = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int distance = squaredDistance(names[i].color, color);
        // Strict less keeps the first of equally near entries; a distance of 0 ends the search.
        if (best < 0 || distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}
