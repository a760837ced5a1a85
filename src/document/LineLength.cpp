/*
 * Finds the longest line in one pass, measuring each stretch that ends at a CR or LF.
 */
#include "document/LineLength.h"

#include <algorithm>

qsizetype longestLineLength(QStringView text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    const QChar *data = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = data[i].unicode();
        if (unit == u'\n' || unit == u'\r') {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    // The last line counts too, even without a break after it.
    return std::max(longest, size - start);
}
