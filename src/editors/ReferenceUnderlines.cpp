/*
 * Draws squiggly underlines under references that lead nowhere. Each call first clears this
 * indicator over the whole text, then fills one range per underline, converting UTF-16 offsets
 * into the control's byte positions.
 */
#include "editors/ReferenceUnderlines.h"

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

void ReferenceUnderlines::show(TXCSynEditor *edit,
                               const std::vector<RReferenceUnderline> &underlines)
{
    defineIndicator(edit, BrokenIndicator, Sci::INDIC_SQUIGGLE, QColor(0xE0, 0x10, 0x10));
    const long length = send(edit, Sci::SCI_GETLENGTH);
    send(edit, Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(BrokenIndicator));
    // Clearing the full length makes each call a replacement, so underlines from an earlier call
    // never linger.
    send(edit, Sci::SCI_INDICATORCLEARRANGE, 0, length);
    for (const RReferenceUnderline &underline : underlines) {
        const long start = indicatorBytePosition(edit, underline.offset);
        const long end = indicatorBytePosition(edit, underline.offset + underline.length);
        // An extent that is empty or reversed after conversion is skipped.
        if (end <= start)
            continue;
        send(edit, Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    }
}
