#include "editors/GameUnderlines.h"

#include "editors/XCSynEditor.h"

#include <QColor>

namespace {

using Sci = QsciScintillaBase;

long send(TXCSynEditor *edit, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(edit->SendScintilla(message, wParam, lParam));
}

long bytePosition(TXCSynEditor *edit, qsizetype unit)
{
    const long line = send(edit, Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(unit),
                           Sci::SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = send(edit, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineUnits = send(edit, Sci::SCI_INDEXPOSITIONFROMLINE,
                                static_cast<unsigned long>(line), Sci::SC_LINECHARACTERINDEX_UTF16);
    return send(edit, Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart),
                long(unit - lineUnits));
}

void define(TXCSynEditor *edit, int indicator, int style, const QColor &color)
{
    const auto number = static_cast<unsigned long>(indicator);
    send(edit, Sci::SCI_INDICSETSTYLE, number, style);
    send(edit, Sci::SCI_INDICSETFORE, number,
         long(color.red() | color.green() << 8 | color.blue() << 16));
}

} // namespace

void GameUnderlines::show(TXCSynEditor *edit, const std::vector<RGameUnderline> &underlines)
{
    // A box around the place, so that it stays apart from the squiggles of the references.
    define(edit, ErrorIndicator, Sci::INDIC_BOX, QColor(0xC0, 0x00, 0x40));
    define(edit, WarningIndicator, Sci::INDIC_DASH, QColor(0xB0, 0x70, 0x00));
    const long length = send(edit, Sci::SCI_GETLENGTH);
    for (const int indicator : {ErrorIndicator, WarningIndicator}) {
        send(edit, Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
        send(edit, Sci::SCI_INDICATORCLEARRANGE, 0, length);
    }
    for (const RGameUnderline &underline : underlines) {
        const long start = bytePosition(edit, underline.offset);
        const long end = std::min(length, bytePosition(edit, underline.offset + underline.length));
        if (end <= start)
            continue;
        send(edit, Sci::SCI_SETINDICATORCURRENT,
             static_cast<unsigned long>(underline.warning ? WarningIndicator : ErrorIndicator));
        send(edit, Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    }
}
