/*
 * Replaces an edit control's game-check underlines. Both indicators get their style and colour,
 * then both are cleared over the whole text. Each underline's UTF-16 extent is then turned into
 * byte positions and filled with the warning or the error indicator.
 */
#include "editors/GameUnderlines.h"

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

void GameUnderlines::show(TXCSynEditor *edit, const std::vector<RGameUnderline> &underlines)
{
    // A box around the place, so that it stays apart from the squiggles of the references.
    defineIndicator(edit, ErrorIndicator, Sci::INDIC_BOX, QColor(0xC0, 0x00, 0x40));
    defineIndicator(edit, WarningIndicator, Sci::INDIC_DASH, QColor(0xB0, 0x70, 0x00));
    // SCI_GETLENGTH gives the length in bytes, the unit the indicator calls use.
    const long length = send(edit, Sci::SCI_GETLENGTH);
    for (const int indicator : {ErrorIndicator, WarningIndicator}) {
        send(edit, Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
        send(edit, Sci::SCI_INDICATORCLEARRANGE, 0, length);
    }
    for (const RGameUnderline &underline : underlines) {
        const long start = indicatorBytePosition(edit, underline.offset);
        // The end is capped at the text's length, and an empty or reversed extent is skipped, for
        // example one with length 0.
        const long end = std::min(length, indicatorBytePosition(edit, underline.offset + underline.length));
        if (end <= start)
            continue;
        send(edit, Sci::SCI_SETINDICATORCURRENT,
             static_cast<unsigned long>(underline.warning ? WarningIndicator : ErrorIndicator));
        send(edit, Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    }
}
