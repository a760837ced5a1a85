#include "editors/ReferenceUnderlines.h"

#include "editors/XCSynEditor.h"

#include <QColor>

namespace {

using Sci = QsciScintillaBase;

long send(TXCSynEditor *edit, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(edit->SendScintilla(message, wParam, lParam));
}

// The byte position of a UTF-16 offset, through the line index the panel keeps.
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

void ReferenceUnderlines::show(TXCSynEditor *edit,
                               const std::vector<RReferenceUnderline> &underlines)
{
    define(edit, BrokenIndicator, Sci::INDIC_SQUIGGLE, QColor(0xE0, 0x10, 0x10));
    const long length = send(edit, Sci::SCI_GETLENGTH);
    send(edit, Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(BrokenIndicator));
    send(edit, Sci::SCI_INDICATORCLEARRANGE, 0, length);
    for (const RReferenceUnderline &underline : underlines) {
        const long start = bytePosition(edit, underline.offset);
        const long end = bytePosition(edit, underline.offset + underline.length);
        if (end <= start)
            continue;
        send(edit, Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    }
}
