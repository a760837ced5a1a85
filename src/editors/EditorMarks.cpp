/*
 * Draws marks in a QScintilla edit control: the bracket pair at the caret, occurrences of the
 * selected word, and user-defined texts in up to StyleSlotCount coloured slots, all as indicators,
 * plus colour bands under colour codes painted by paintColorBars. The TextMarks functions analyse
 * UTF-16 QStrings taken from the visible lines, and TUnitCursor maps their offsets back to the
 * byte positions that indicators need. refresh runs on each UI update and, once a setter has
 * marked the marks stale, on the next paint. It returns early while the view state (visible lines,
 * caret, anchor, virtual space, text version) is unchanged; otherwise it clears every mark
 * indicator and fills them again.
 */
#include "editors/EditorMarks.h"

#include "editors/ThemeColors.h"
#include "editors/XCSynEditor.h"
#include "settings/Options.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <utility>

using namespace TextMarks;

namespace {

using Sci = QsciScintillaBase;

// Lines longer than this (in bytes) get no repeated words or colour bands, and a view showing
// more gets no styles: each mark converts and scans its text on every repaint, which for a line
// of many megabytes costs far more than one screen can show.
constexpr long MarkedLineLimit = 1L << 20;

// Scintilla packs colours with red in the low byte: red 0x12, green 0x34 and blue 0x56 give
// 0x563412.
long scintillaColor(const QColor &color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// Turns positions of a text that was taken from the control starting at a byte position into
// byte positions. The partner search asks about positions in one direction only, so each step
// goes on from the position asked before.
class TUnitCursor
{
public:
    // Unit 0 of the text lies at byte `start`.
    TUnitCursor(const TXCSynEditor *edit, long start) : m_edit(edit), m_byte(start) {}

    long byteAt(qsizetype unit)
    {
        // Moves by the difference from the last unit asked, so ascending calls cost only the
        // distance between them, and asking the same unit again sends nothing.
        if (unit != m_unit) {
            m_byte = long(const_cast<TXCSynEditor *>(m_edit)->SendScintilla(
                Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(m_byte),
                long(unit - m_unit)));
            m_unit = unit;
        }
        return m_byte;
    }

private:
    const TXCSynEditor *m_edit;
    long m_byte;
    qsizetype m_unit = 0;
};

} // namespace

RMarkColors RMarkColors::fromTheme(int theme)
{
    RMarkColors colors;
    colors.brackets = themeQColor(u"seHighlightBracketsBColor", theme);
    colors.repeatedWords = themeQColor(u"seHighlightRepeatedWordsBColor", theme);
    // Slot keys count from 1, so slot 0 reads seStyleColor1.
    for (int slot = 0; slot < StyleSlotCount; ++slot)
        colors.styles[size_t(slot)] =
            themeQColor(QStringLiteral("seStyleColor%1").arg(slot + 1), theme);
    return colors;
}

// Both text colours start as the palette's window text. The colour patterns are built from the
// current list, and the indicators are defined once here with the starting colours.
TEditorMarks::TEditorMarks(TXCSynEditor *edit)
    : QObject(edit), m_edit(edit), m_bracketsFColor(edit->palette().color(QPalette::WindowText)),
      m_repeatedWordsTColor(m_bracketsFColor), m_colorPatterns(colorPatterns(m_colorBarsList))
{
    defineIndicators();
    // Caret moves, selections and scrolls all arrive here; refresh itself skips the work when the
    // view state is unchanged.
    connect(edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { refresh(); });
    // A change of a property waits for the next paint, so that panels off screen do nothing.
    connect(edit, &QsciScintillaBase::SCN_PAINTED, this, [this] {
        if (m_stale)
            refresh();
    });
    connect(edit, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type) {
        // Only insertions and deletions raise the text version, which makes the view state differ,
        // so an edit is re-marked even when the caret and visible lines stay the same.
        if (type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)) {
            ++m_textVersion;
            repaintBandBelow(position);
        }
    });
}

long TEditorMarks::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return long(m_edit->SendScintilla(message, wParam, lParam));
}

// Straight-box indicators are drawn under the text with opaque fill and outline, so they act as a
// background; text-fore indicators change only the text colour.
void TEditorMarks::defineIndicator(int indicator, int style, const QColor &color)
{
    const auto number = static_cast<unsigned long>(indicator);
    send(Sci::SCI_INDICSETSTYLE, number, style);
    send(Sci::SCI_INDICSETFORE, number, scintillaColor(color));
    if (style == Sci::INDIC_STRAIGHTBOX) {
        send(Sci::SCI_INDICSETUNDER, number, 1);
        send(Sci::SCI_INDICSETALPHA, number, 255);
        send(Sci::SCI_INDICSETOUTLINEALPHA, number, 255);
    }
}

void TEditorMarks::defineIndicators()
{
    // Style slot indicators take consecutive numbers from StyleIndicator.
    for (int slot = 0; slot < StyleSlotCount; ++slot)
        defineIndicator(StyleIndicator + slot, Sci::INDIC_STRAIGHTBOX, m_styleColors[size_t(slot)]);
    defineIndicator(RepeatedWordsIndicator, Sci::INDIC_STRAIGHTBOX, m_repeatedWordsBColor);
    defineIndicator(RepeatedWordsTextIndicator, Sci::INDIC_TEXTFORE, m_repeatedWordsTColor);
    defineIndicator(BracketsIndicator, Sci::INDIC_STRAIGHTBOX, m_bracketsBColor);
    defineIndicator(BracketsTextIndicator, Sci::INDIC_TEXTFORE, m_bracketsFColor);
}

void TEditorMarks::changed()
{
    // Only marks the state as stale and asks for a repaint; the SCN_PAINTED handler does the
    // refresh, and a hidden control stays stale until it is painted.
    m_stale = true;
    m_edit->viewport()->update();
}

void TEditorMarks::setHighlightBrackets(bool value)
{
    // std::exchange returns the old value, so only a real change triggers a refresh.
    if (std::exchange(m_highlightBrackets, value) != value)
        changed();
}

void TEditorMarks::setHighlightBracketsBColor(const QColor &color)
{
    // Colour setters always redefine the indicator and mark the state stale, even when the colour
    // is the same.
    m_bracketsBColor = color;
    defineIndicator(BracketsIndicator, Sci::INDIC_STRAIGHTBOX, color);
    changed();
}

void TEditorMarks::setHighlightBracketsFColor(const QColor &color)
{
    m_bracketsFColor = color;
    defineIndicator(BracketsTextIndicator, Sci::INDIC_TEXTFORE, color);
    changed();
}

void TEditorMarks::setHighlightRepeatedWords(bool value)
{
    if (std::exchange(m_highlightRepeatedWords, value) != value)
        changed();
}

void TEditorMarks::setHighlightRepeatedWordsBColor(const QColor &color)
{
    m_repeatedWordsBColor = color;
    defineIndicator(RepeatedWordsIndicator, Sci::INDIC_STRAIGHTBOX, color);
    changed();
}

void TEditorMarks::setHighlightRepeatedWordsTColor(const QColor &color)
{
    m_repeatedWordsTColor = color;
    defineIndicator(RepeatedWordsTextIndicator, Sci::INDIC_TEXTFORE, color);
    changed();
}

void TEditorMarks::setHighlightRepeatedWordsCaseSensitivity(bool value)
{
    m_repeatedWordsCaseSensitive = value;
    changed();
}

void TEditorMarks::setColorBars(bool value)
{
    if (std::exchange(m_colorBars, value) != value)
        changed();
}

void TEditorMarks::setColorBarsList(const QStringList &list)
{
    m_colorBarsList = list;
    m_colorPatterns = colorPatterns(list);
    changed();
}

void TEditorMarks::setColorBarsWidth(int width)
{
    // A negative width becomes 0, which switches the bands off in paintColorBars and
    // repaintBandBelow.
    m_colorBarsWidth = std::max(width, 0);
    changed();
}

void TEditorMarks::setStyles(bool value)
{
    if (std::exchange(m_styles, value) != value)
        changed();
}

void TEditorMarks::setStyleColor(int slot, const QColor &color)
{
    // at() throws std::out_of_range for a slot outside the array.
    m_styleColors.at(size_t(slot)) = color;
    defineIndicator(StyleIndicator + slot, Sci::INDIC_STRAIGHTBOX, color);
    changed();
}

void TEditorMarks::setStylesCaseSensitivity(bool value)
{
    m_stylesCaseSensitive = value;
    changed();
}

void TEditorMarks::setStyle(int slot, const QString &text)
{
    QString &slotText = m_styleTexts.at(size_t(slot));
    // An empty text is ignored, not treated as a removal. m_styleCount counts the non-empty slots,
    // so replacing a slot's text leaves the count as it is.
    if (text.isEmpty())
        return;
    if (slotText.isEmpty())
        ++m_styleCount;
    slotText = text;
    changed();
}

void TEditorMarks::removeStyle(int slot)
{
    QString &slotText = m_styleTexts.at(size_t(slot));
    if (slotText.isEmpty())
        return;
    slotText.clear();
    --m_styleCount;
    changed();
}

void TEditorMarks::removeAllStyles()
{
    if (m_styleCount == 0)
        return;
    // Empties every slot at once.
    m_styleTexts = {};
    m_styleCount = 0;
    changed();
}

void TEditorMarks::applyOptions(const TOptions &options)
{
    // Only the three switches come from the options; colours arrive through setColors.
    setHighlightBrackets(options.pairedBrackets);
    setHighlightRepeatedWords(options.repeatedWords);
    setColorBars(options.colorCodes);
}

void TEditorMarks::setColors(const RMarkColors &colors)
{
    setHighlightBracketsBColor(colors.brackets);
    setHighlightRepeatedWordsBColor(colors.repeatedWords);
    for (int slot = 0; slot < StyleSlotCount; ++slot)
        setStyleColor(slot, colors.styles[size_t(slot)]);
}

QString TEditorMarks::textOf(long start, long end) const
{
    if (end <= start)
        return {};
    // The control hands out a pointer into its own buffer for the range, which is decoded as
    // UTF-8; a null pointer gives an empty text.
    const auto *bytes = reinterpret_cast<const char *>(m_edit->SendScintilla(
        Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return bytes ? QString::fromUtf8(bytes, end - start) : QString();
}

long TEditorMarks::bytePosition(long start, qsizetype units) const
{
    // Counts `units` UTF-16 code units on from byte `start`.
    return send(Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(start), long(units));
}

// Only the characters either side of the caret are looked at: the caret's line may be many
// megabytes long.
std::optional<long> TEditorMarks::bracketAtCaret() const
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // Whether the caret may stand in virtual space past the line end.
    const bool freeCaret = send(Sci::SCI_GETVIRTUALSPACEOPTIONS) != Sci::SCVS_NONE;
    const long virtualSpace = send(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                   static_cast<unsigned long>(send(Sci::SCI_GETMAINSELECTION)));
    // At the line start there is no character before, and at the line end none after, so the
    // window shrinks to the caret.
    const long before = caret > lineStart
                            ? send(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(caret))
                            : caret;
    const long after =
        caret < lineEnd ? send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(caret)) : caret;
    // The caret's column in that window, in UTF-16 units, plus any virtual space. For "a(" with
    // the caret between the two characters it is 1; with the caret 3 places of virtual space past
    // the end it grows by 3.
    const qsizetype column =
        send(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(before), caret) + virtualSpace;
    const auto bracket = TextMarks::bracketAtCaret(textOf(before, after), column, freeCaret);
    if (!bracket)
        return std::nullopt;
    // The bracket's column in the window is turned back into bytes from `before`.
    return bytePosition(before, bracket->column);
}

// The partner of the bracket at a byte position. The text handed to the search is cut where the
// limit would stop it anyway, so marking never converts the whole file.
std::optional<long> TEditorMarks::partnerOf(long bracket, qsizetype limit) const
{
    const long length = send(Sci::SCI_GETLENGTH);
    // Reads one byte; only an opening bracket from "([{<" searches forward, and any other
    // character searches backward.
    const QString bracketText = textOf(bracket, bracket + 1);
    if (bracketText.size() != 1)
        return std::nullopt;
    const bool forward = QStringView(u"([{<").contains(bracketText[0]);
    long start = 0;
    long end = length;
    // A limit of 0 searches to the document's start or end.
    if (limit > 0) {
        // Characters, not units: the window holds at least `limit` units past the bracket.
        const long reach = long(limit) + 1;
        if (forward) {
            const long relative =
                send(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(bracket), reach);
            // A step past the document end does not give a position after the bracket, so the
            // window then runs to the end.
            end = relative > bracket ? relative : length;
        } else {
            start = send(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(bracket), -reach);
        }
    }
    // The bracket is the first character of a forward window and the last of a backward one, which
    // is where the search starts.
    if (forward)
        start = bracket;
    else
        end = bracket + 1;
    const QString text = textOf(start, end);
    const qsizetype position = forward ? 0 : text.size() - 1;
    TUnitCursor cursor(m_edit, start);
    // Units whose byte is not of token class Code are skipped by the search.
    const auto ignored = [this, &cursor](qsizetype unit) {
        return m_edit->tokenClassAt(cursor.byteAt(unit)) != TokenClass::Code;
    };
    const auto partner = findPartnerBracket(text, position, ignored, limit);
    if (!partner)
        return std::nullopt;
    return bytePosition(start, *partner);
}

// Searches with no limit, then moves the caret to the partner and scrolls it into view.
bool TEditorMarks::goToPairedBracket()
{
    const auto bracket = bracketAtCaret();
    if (!bracket)
        return false;
    const auto partner = partnerOf(*bracket, 0);
    if (!partner)
        return false;
    send(Sci::SCI_GOTOPOS, static_cast<unsigned long>(*partner));
    send(Sci::SCI_SCROLLCARET);
    return true;
}

TEditorMarks::RViewState TEditorMarks::viewState() const
{
    RViewState state;
    const long firstVisible = send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long lastLine = send(Sci::SCI_GETLINECOUNT) - 1;
    // Display lines are mapped to document lines, so folded blocks are accounted for.
    state.firstLine = send(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstVisible));
    // The line partly shown under the last whole one counts too.
    state.lastLine = std::min(
        lastLine, send(Sci::SCI_DOCLINEFROMVISIBLE,
                       static_cast<unsigned long>(firstVisible + send(Sci::SCI_LINESONSCREEN))));
    state.caret = send(Sci::SCI_GETCURRENTPOS);
    state.anchor = send(Sci::SCI_GETANCHOR);
    state.virtualSpace = send(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                              static_cast<unsigned long>(send(Sci::SCI_GETMAINSELECTION)));
    state.textVersion = m_textVersion;
    return state;
}

void TEditorMarks::fill(int indicator, long start, long end)
{
    if (end <= start)
        return;
    send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
}

void TEditorMarks::refresh()
{
    // Guards against the control's notifications during filling.
    if (m_marking)
        return;
    if (!m_edit->isVisible()) {
        m_stale = true;
        return;
    }
    const RViewState state = viewState();
    if (!m_stale && state == m_markedState)
        return;
    // Filling indicators notifies the control, which must not bring us back here.
    m_marking = true;
    m_stale = false;
    // The state is recorded before filling, so the notifications the filling causes find it
    // unchanged.
    m_markedState = state;
    const long length = send(Sci::SCI_GETLENGTH);
    // Clears the whole document for every indicator from StyleIndicator to BracketsTextIndicator,
    // which assumes the mark indicators are numbered in one run.
    for (int indicator = StyleIndicator; indicator <= BracketsTextIndicator; ++indicator) {
        send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
        send(Sci::SCI_INDICATORCLEARRANGE, 0, length);
    }
    // Styles are filled first, then repeated words, then brackets.
    if (m_styles && m_styleCount > 0)
        markStyles(state.firstLine, state.lastLine);
    if (m_highlightRepeatedWords)
        markRepeatedWords(state.firstLine, state.lastLine);
    if (m_highlightBrackets)
        markBrackets();
    m_marking = false;
}

void TEditorMarks::markBrackets()
{
    const auto bracket = bracketAtCaret();
    if (!bracket)
        return;
    const long position = *bracket;
    // The search is bounded here, unlike goToPairedBracket's, so it stays cheap on every UI
    // update.
    const auto partner = partnerOf(position, BracketMarkLimit);
    if (!partner)
        return;
    // The bracket and its partner each get both the background and the text colour.
    for (const long at : {position, *partner}) {
        fill(BracketsIndicator, at, at + 1);
        fill(BracketsTextIndicator, at, at + 1);
    }
}

void TEditorMarks::markRepeatedWords(long firstLine, long lastLine)
{
    // A UTF-8 character takes at most 4 bytes, so more than 4 × MaxKeyLength bytes means more than
    // MaxKeyLength characters.
    const long selectionStart = send(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = send(Sci::SCI_GETSELECTIONEND);
    // A longer selection cannot give a key; it is not even converted.
    if (selectionEnd - selectionStart > 4 * MaxKeyLength)
        return;
    const QString key =
        repeatedWordKey(textOf(selectionStart, selectionEnd), m_repeatedWordsCaseSensitive);
    if (key.isEmpty())
        return;
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        if (lineEnd - lineStart > MarkedLineLimit)
            continue;
        TUnitCursor cursor(m_edit, lineStart);
        for (const qsizetype at :
             occurrences(textOf(lineStart, lineEnd), key, m_repeatedWordsCaseSensitive)) {
            const long start = cursor.byteAt(at);
            // The end lies key.size() UTF-16 units after the start.
            const long end = cursor.byteAt(at + key.size());
            fill(RepeatedWordsIndicator, start, end);
            fill(RepeatedWordsTextIndicator, start, end);
        }
    }
}

void TEditorMarks::markStyles(long firstLine, long lastLine)
{
    // The longest style text, in UTF-16 units, sets how far the window reaches past the visible
    // lines.
    qsizetype longest = 0;
    for (const QString &text : m_styleTexts)
        longest = std::max(longest, text.size());
    const long length = send(Sci::SCI_GETLENGTH);
    const long visibleStart =
        send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const long visibleEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine));
    // An occurrence that begins or ends off screen is still painted on its visible part.
    const long start =
        send(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(visibleStart), -long(longest));
    const long relativeEnd =
        send(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(visibleEnd), long(longest));
    // A step past the document end does not move forward, so the window then runs to the document
    // length.
    const long end = relativeEnd > visibleEnd ? relativeEnd : length;
    // When the whole window is over the limit, no style is marked at all.
    if (end - start > MarkedLineLimit)
        return;
    TUnitCursor cursor(m_edit, start);
    for (const RStyleRange &range :
         styleRanges(textOf(start, end), m_styleTexts, m_stylesCaseSensitive))
        fill(StyleIndicator + range.slot, cursor.byteAt(range.start), cursor.byteAt(range.end));
}

void TEditorMarks::repaintBandBelow(long position)
{
    if (!m_colorBars || m_colorBarsWidth <= 0)
        return;
    // The control repaints only the changed line, but a band of that line reaches into the
    // top of the line below, which would keep the band as it was.
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The strip is centred on the changed line's bottom edge. A width of 5 gives half 2, a strip
    // from 2 pixels above the boundary, 4 pixels high.
    const int half = m_colorBarsWidth / 2;
    const int boundary = int(send(Sci::SCI_POINTYFROMPOSITION, 0, lineStart)) +
                         int(send(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    m_edit->viewport()->update(QRect(0, boundary - half, m_edit->viewport()->width(), 2 * half));
}

void TEditorMarks::paintColorBars(QPainter &painter)
{
    if (!m_colorBars || m_colorBarsWidth <= 0 || m_colorPatterns.empty())
        return;
    const RViewState state = viewState();
    const int lineHeight = int(send(Sci::SCI_TEXTHEIGHT, 0));
    const int half = m_colorBarsWidth / 2;
    // The line above the first one shown reaches into it with its bands.
    for (long line = std::max(0L, state.firstLine - 1); line <= state.lastLine; ++line) {
        // A line inside a folded block has no place on screen; the control gives it the
        // place of the next line shown.
        if (!send(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
            continue;
        const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        if (lineEnd - lineStart > MarkedLineLimit)
            continue;
        TUnitCursor cursor(m_edit, lineStart);
        for (const RColorCode &code : colorCodes(textOf(lineStart, lineEnd), m_colorPatterns)) {
            const long first = cursor.byteAt(code.column);
            // Each colour code spans 6 UTF-16 units from its column.
            const long last = cursor.byteAt(code.column + 6);
            const int left = int(send(Sci::SCI_POINTXFROMPOSITION, 0, first));
            const int right = int(send(Sci::SCI_POINTXFROMPOSITION, 0, last));
            // The band is centred on the line's bottom edge, 2 × half pixels high, so an odd width
            // loses one pixel.
            const int bottom = int(send(Sci::SCI_POINTYFROMPOSITION, 0, first)) + lineHeight;
            // A zero-width or reversed span draws nothing.
            if (right <= left)
                continue;
            painter.fillRect(QRect(left, bottom - half, right - left, 2 * half),
                             QColor::fromRgb(QRgb(code.rgb)));
        }
    }
}
