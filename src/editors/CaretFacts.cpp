/*
 * Reads the caret's line, column and character, the selection's size and the overtype mode from
 * the control through Scintilla messages. It returns them as one CaretFacts value, counting lines
 * and columns from 1.
 */
#include "editors/CaretFacts.h"

#include <Qsci/qsciscintillabase.h>

#include <QList>

CaretFacts caretFactsOf(QsciScintillaBase &edit)
{
    using Sci = QsciScintillaBase;
    // Positions are byte offsets, so character counts go through SCI_COUNTCHARACTERS rather than
    // through subtraction.
    const auto send = [&edit](unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return long(edit.SendScintilla(message, wParam, lParam));
    };
    CaretFacts facts;
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    facts.line = line + 1;
    // A caret moved freely past the line's end stands in virtual space, which counts too.
    const long virtualSpace = send(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                   static_cast<unsigned long>(send(Sci::SCI_GETMAINSELECTION)));
    // For example, a caret after 4 characters of its line with 2 columns of virtual space gives
    // column 4 + 1 + 2 = 7.
    facts.column =
        send(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), caret) + 1 + virtualSpace;

    const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    if (caret < lineEnd) {
        const long next = send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(caret));
        // The bytes from the caret to the next character position form one character, which is
        // decoded from UTF-8 to its code point.
        QByteArray bytes(qsizetype(next - caret), '\0');
        for (long i = caret; i < next; ++i)
            bytes[qsizetype(i - caret)] =
                char(send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(i)));
        const QList<uint> code = QString::fromUtf8(bytes).toUcs4();
        // The code point is written in uppercase hex and padded to two digits: 'A' gives \x41, and
        // a code point above FF keeps all its digits, as in \x20AC.
        if (!code.isEmpty())
            facts.character = QStringLiteral("\\x") +
                              QString::number(code.first(), 16).toUpper().rightJustified(2, u'0');
    }

    const long start = send(Sci::SCI_GETSELECTIONSTART);
    const long end = send(Sci::SCI_GETSELECTIONEND);
    // An empty selection leaves selectedLines at 0. Otherwise every line from start to end counts,
    // so a selection within one line gives 1.
    if (end > start)
        facts.selectedLines = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end)) -
                              send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)) +
                              1;
    facts.selectedCharacters =
        send(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
    facts.overwrite = send(Sci::SCI_GETOVERTYPE) != 0;
    return facts;
}
