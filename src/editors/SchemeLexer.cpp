/*
 * Colours and folds an edit control line by line from a syntax scheme. The constructor maps each
 * scheme rule to the style number of its position and sets its colour, paper and font. styleText
 * widens the asked range to whole lines and tokenizes each line from the state the line before
 * stored. It writes the style bytes through setLineStyles, then stores the end state and fold
 * level back on the line. Each fold level also carries, in its upper bits, the level the next line
 * starts from, so a later call can resume at any line.
 */
#include "editors/SchemeLexer.h"

#include "syntax/SyntaxFolding.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads the colour from the low 24 bits, red highest; any higher bits are ignored.
QColor rgb(quint32 value)
{
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

constexpr int foldBase = QsciScintilla::SC_FOLDLEVELBASE;
constexpr int foldNumberMask = QsciScintilla::SC_FOLDLEVELNUMBERMASK;
// The level a line leaves to the next is kept in the upper half of its fold level, where the
// control does not look, so the next line can start from it.
constexpr int nextLevelShift = 16;

} // namespace

TSchemeLexer::TSchemeLexer(const SyntaxScheme &scheme, int theme, int schemeIndex,
                           const QFont &textFont, QObject *parent)
    : QsciLexerCustom(parent), m_scheme(scheme), m_tokenizer(m_scheme),
      m_classes(styleClassesOf(m_scheme)), m_theme(theme), m_schemeIndex(schemeIndex)
{
    // Style -1 sets every style, so the background and the first rule's colour become the defaults
    // before each rule's own colour overrides its index.
    const QColor background = rgb(m_scheme.background);
    setDefaultPaper(background);
    setPaper(background, -1);
    if (!m_scheme.rules.empty()) {
        setDefaultColor(rgb(m_scheme.rules.front().color));
        setColor(rgb(m_scheme.rules.front().color), -1);
    }
    for (size_t style = 0; style < m_scheme.rules.size(); ++style)
        setColor(rgb(m_scheme.rules[style].color), int(style));
    setTextFont(textFont);
}

std::unique_ptr<TSchemeLexer> TSchemeLexer::load(int theme, int schemeIndex, const QFont &textFont)
{
    const SchemeReadResult read = loadSyntaxScheme(theme, schemeIndex);
    if (!read.ok())
        return nullptr;
    return std::make_unique<TSchemeLexer>(*read.scheme, theme, schemeIndex, textFont, nullptr);
}

void TSchemeLexer::setTextFont(const QFont &font)
{
    m_textFont = font;
    setDefaultFont(font);
    setFont(font, -1);
    // Each rule's style gets the text font with that rule's bold and italic, so a font change
    // keeps the emphasis.
    for (size_t style = 0; style < m_scheme.rules.size(); ++style) {
        QFont ruleFont = font;
        ruleFont.setBold(m_scheme.rules[style].bold);
        ruleFont.setItalic(m_scheme.rules[style].italic);
        setFont(ruleFont, int(style));
    }
}

QString TSchemeLexer::description(int style) const
{
    return style >= 0 && size_t(style) < m_scheme.rules.size() ? m_scheme.rules[size_t(style)].name
                                                               : QString();
}

// One call per line, or per piece of a very long line: the control's calls cost more than the
// colouring itself, and a buffer as long as a line of many megabytes would stay allocated.
void TSchemeLexer::setLineStyles(qsizetype lineLength)
{
    // The buffer holds at most one piece. A 200000-byte line, for example, flushes at 65536,
    // 131072 and 196608 bytes, and once more for the last 3392.
    constexpr qsizetype pieceLength = 1 << 16;
    m_lineStyles.resize(std::min(lineLength, pieceLength));
    qsizetype filled = 0;
    qsizetype position = 0;
    const auto flush = [&] {
        editor()->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, static_cast<unsigned long>(filled),
                                m_lineStyles.constData());
        filled = 0;
    };
    const auto fill = [&](int style, qsizetype count) {
        while (count > 0) {
            // Fills only as much as the buffer has room for and flushes when it is full, so one
            // run may span several pieces.
            const qsizetype n = std::min(count, qsizetype(m_lineStyles.size()) - filled);
            std::memset(m_lineStyles.data() + filled, style, size_t(n));
            filled += n;
            count -= n;
            if (filled == m_lineStyles.size())
                flush();
        }
    };
    // Gaps between runs, and the tail after the last run, take style 0; a gap of zero or less
    // fills nothing.
    for (const SyntaxRun &run : m_runs) {
        fill(0, run.start - position);
        fill(run.style, run.length);
        position = run.start + run.length;
    }
    fill(0, lineLength - position);
    if (filled > 0)
        flush();
}

void TSchemeLexer::styleText(int start, int end)
{
    QsciScintilla *edit = editor();
    if (!edit || end <= start)
        return;
    const auto send = [edit](unsigned int message, long wParam = 0, long lParam = 0) {
        return long(edit->SendScintilla(message, static_cast<unsigned long>(wParam), lParam));
    };
    const long length = send(QsciScintilla::SCI_GETLENGTH);
    const long firstLine = send(QsciScintilla::SCI_LINEFROMPOSITION, start);
    // end - 1 is the last position in the range, so a range ending exactly at a line start does
    // not pull that line in.
    const long lastLine = send(QsciScintilla::SCI_LINEFROMPOSITION, std::max(start, end - 1));
    const long from = send(QsciScintilla::SCI_POSITIONFROMLINE, firstLine);
    const long to = std::min(length, send(QsciScintilla::SCI_POSITIONFROMLINE, lastLine + 1));
    // The control returns -1 past the last line; the text then ends the range.
    const long until = to < from ? length : to;
    const auto *text = reinterpret_cast<const char *>(edit->SendScintilla(
        QsciScintilla::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), until - from));
    if (!text)
        return;

    // State and fold level continue from what the line before stored; the first line starts from
    // state 0 and the base level.
    int state = firstLine > 0 ? int(send(QsciScintilla::SCI_GETLINESTATE, firstLine - 1)) : 0;
    int level = foldBase;
    if (firstLine > 0) {
        const long before = send(QsciScintilla::SCI_GETFOLDLEVEL, firstLine - 1) >> nextLevelShift;
        // An upper half of zero keeps the base level.
        if (before & foldNumberMask)
            level = int(before & foldNumberMask);
    }
    const bool closeLineInRegion = m_scheme.folding.closeLineInRegion;
    startStyling(int(from));
    long lineStart = from;
    for (long line = firstLine; line <= lastLine; ++line) {
        long lineEnd = send(QsciScintilla::SCI_POSITIONFROMLINE, line + 1);
        // The last line may end past the fetched text, or the control may answer -1; the line then
        // ends at until.
        if (lineEnd < lineStart || lineEnd > until)
            lineEnd = until;
        const QByteArrayView lineText(text + (lineStart - from), lineEnd - lineStart);
        state = m_tokenizer.tokenizeLine(state, lineText, m_runs);
        setLineStyles(lineText.size());
        send(QsciScintilla::SCI_SETLINESTATE, line, state);

        const SyntaxFoldStep step = foldStep(m_scheme.folding, lineText, m_runs, m_classes);
        // Levels are clamped between the base and the number mask. With base 1024, level 1025 and
        // a step with net 0 and lowest -1 give next 1025 and lowest 1024; lowest is below next, so
        // the line heads a region at 1024.
        const int next = std::clamp(level + step.net, foldBase, foldNumberMask);
        const int lowest = std::clamp(level + step.lowest, foldBase, foldNumberMask);
        // A line like "}, {" closes one region and opens the next: it heads the new one.
        int flags = lowest < next ? lowest | QsciScintilla::SC_FOLDLEVELHEADERFLAG
                                  : (closeLineInRegion ? level : lowest);
        flags |= next << nextLevelShift;
        // The compared value includes the stored next level, so a change in either half is
        // written.
        if (send(QsciScintilla::SCI_GETFOLDLEVEL, line) != flags)
            send(QsciScintilla::SCI_SETFOLDLEVEL, line, flags);
        level = next;
        lineStart = lineEnd;
    }
}
