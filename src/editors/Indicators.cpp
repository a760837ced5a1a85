/*
 * Gives underline painters two helpers: turning a UTF-16 offset into a Scintilla byte position,
 * and setting an indicator's style and colour.
 */
#include "editors/Indicators.h"

#include "editors/XCSynEditor.h"

#include <QColor>

namespace {

using Sci = QsciScintillaBase;

long send(TXCSynEditor *edit, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(edit->SendScintilla(message, wParam, lParam));
}

} // namespace

// Through the line index the panel keeps, so that no offset costs a walk from the start.
long indicatorBytePosition(TXCSynEditor *edit, qsizetype unit)
{
    // The line that holds the offset is found, then that line's byte start and its start in UTF-16
    // units. The result is the line start moved on by the difference. For example, offset 105 on a
    // line that starts at unit 100 gives the line's byte start plus 5 code units.
    const long line = send(edit, Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(unit),
                           Sci::SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = send(edit, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineUnits = send(edit, Sci::SCI_INDEXPOSITIONFROMLINE,
                                static_cast<unsigned long>(line), Sci::SC_LINECHARACTERINDEX_UTF16);
    return send(edit, Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart),
                long(unit - lineUnits));
}

void defineIndicator(TXCSynEditor *edit, int indicator, int style, const QColor &color)
{
    const auto number = static_cast<unsigned long>(indicator);
    send(edit, Sci::SCI_INDICSETSTYLE, number, style);
    // Scintilla takes a colour with red in the low byte and blue in the third.
    send(edit, Sci::SCI_INDICSETFORE, number,
         long(color.red() | color.green() << 8 | color.blue() << 16));
}
