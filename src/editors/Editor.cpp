#include "editors/Editor.h"

#include "document/FileDocument.h"
#include "document/LineLength.h"
#include "editors/CaretColumnLine.h"
#include "editors/EditorMarks.h"
#include "editors/Editors.h"
#include "editors/LongLineNotice.h"
#include "editors/SchemeLexer.h"
#include "editors/XCSynEditor.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int initialPanelHeight = 502;
constexpr int modifiedLineMargin = TEditor::ModifiedLineMargin;
constexpr int modifiedLineMarker = TEditor::ModifiedLineMarker;
constexpr int gutterBorderMargin = TEditor::GutterBorderMargin;
// The gutter holds at least three digits, and grows with the largest line number.
constexpr int minimumGutterDigits = 3;

QsciScintilla::EolMode eolModeFor(const QString &lineBreak)
{
    if (lineBreak == QLatin1String("\n"))
        return QsciScintilla::EolUnix;
    if (lineBreak == QLatin1String("\r"))
        return QsciScintilla::EolMac;
    return QsciScintilla::EolWindows;
}

int digitsOf(int number)
{
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

qsizetype longLineLimitValue = TEditor::DefaultLongLineLimit;

} // namespace

TEditor::TEditor(TEditors *Owner, FileDocument *Document, bool Shown, const QString &HeaderText,
                 int Index, QMenu *PopupMenu, const TOptions &options)
    : QWidget(Owner), m_owner(Owner), m_document(Document), m_index(Index),
      m_header(new QLabel(this)), m_collapseButton(new QToolButton(this)),
      m_readError(new QLabel(this)), m_popupMenu(PopupMenu), m_shown(Shown)
{
    setObjectName(QStringLiteral("pPanel%1").arg(Index));
    resize(Owner ? Owner->width() : 0, initialPanelHeight);

    m_header->setObjectName(QStringLiteral("lHeader%1").arg(Index));
    m_header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_header->setCursor(Qt::SplitVCursor);
    m_header->setTextFormat(Qt::PlainText);

    m_collapseButton->setObjectName(QStringLiteral("sbCollapse%1").arg(Index));
    m_collapseButton->setAutoRaise(true);
    m_collapseButton->setArrowType(Qt::DownArrow);
    m_collapseButton->setProperty("tag", Index);
    m_collapseButton->setFocusPolicy(Qt::NoFocus);

    m_readError->setObjectName(QStringLiteral("lReadError%1").arg(Index));
    m_readError->setTextFormat(Qt::PlainText);
    m_readError->setWordWrap(true);
    m_readError->setAutoFillBackground(true);
    m_readError->setContentsMargins(6, 3, 6, 3);
    m_readError->hide();

    if (m_document) {
        connect(m_document, &FileDocument::textReset, this, &TEditor::showDocumentText);
        connect(m_document, &FileDocument::contentsChanged, this, &TEditor::documentChanged);
        connect(m_document, &FileDocument::modifiedChanged, this, &TEditor::showModified);
        connect(m_document, &FileDocument::saved, this, &TEditor::documentSaved);
        connect(m_document, &FileDocument::stateChanged, this, &TEditor::showDocumentState);
        connect(m_document, &FileDocument::textReset, this, &TEditor::textChangedWithoutEdit);
        connect(m_document, &FileDocument::contentsChanged, this, &TEditor::textChangedWithoutEdit);
        connect(m_document, &FileDocument::changedOnDiskChanged, this, &TEditor::showDiskChange);
    }
    applyOptions(options);
    SetHeader(HeaderText);
    showDocumentState();
    if (m_document && m_document->changedOnDisk())
        showDiskChange(true);
    setVisible(false);
}

TEditor::~TEditor() = default;

TXCSynEditor *TEditor::ensureEdit()
{
    if (m_edit)
        return m_edit;
    if (withholdsEdit())
        showLongLineNotice();
    else
        createEdit();
    return m_edit;
}

qsizetype TEditor::longLineLimit()
{
    return longLineLimitValue;
}

void TEditor::setLongLineLimit(qsizetype limit)
{
    longLineLimitValue = limit;
}

qsizetype TEditor::longestLine()
{
    if (m_longestLine < 0)
        m_longestLine = m_document ? longestLineLength(m_document->text()) : 0;
    return m_longestLine;
}

bool TEditor::withholdsEdit()
{
    return !m_edit && !m_showAnyway && longestLine() > longLineLimit();
}

// Made once; a change of the text later keeps its length up to date.
void TEditor::showLongLineNotice()
{
    if (m_longLineNotice)
        return;
    m_longLineNotice = new TLongLineNotice(this);
    m_longLineNotice->setObjectName(QStringLiteral("wLongLine%1").arg(m_index));
    m_longLineNotice->applyThemeColors(m_options.theme);
    connect(m_longLineNotice, &TLongLineNotice::showAnywayClicked, this, &TEditor::showAnyway);
    m_longLineNotice->setLineLength(longestLine());
    layoutChildren();
    m_longLineNotice->setVisible(true);
}

void TEditor::showAnyway()
{
    m_showAnyway = true;
    removeLongLineNotice();
    if (m_edit)
        return;
    createEdit();
    // Activating again lets whatever follows the active panel's control (the caret in the
    // status bar, the repeated words) take the new one.
    SetActive(true);
    m_edit->setFocus();
}

// Without a control, the panel still follows how long the document's lines are: a notice
// shown names the new length, or gives way to the control once no line is too long.
void TEditor::textChangedWithoutEdit()
{
    if (m_edit)
        return;
    m_longestLine = -1;
    if (!m_longLineNotice)
        return;
    if (withholdsEdit()) {
        m_longLineNotice->setLineLength(longestLine());
        return;
    }
    removeLongLineNotice();
    createEdit();
}

void TEditor::removeLongLineNotice()
{
    if (!m_longLineNotice)
        return;
    // The notice's own click may lead here: it goes once the click is handled.
    m_longLineNotice->hide();
    m_longLineNotice->deleteLater();
    m_longLineNotice = nullptr;
}

// The edit control costs far more memory than its text, so a panel makes it only when it is
// first needed: scrolled into view, focused, or used by a command. Until then the text is the
// document's alone.
void TEditor::createEdit()
{
    m_edit = new TXCSynEditor(this, this);
    m_edit->setObjectName(QStringLiteral("sEdit%1").arg(m_index));
    m_edit->setProperty("tag", m_index);
    m_edit->setFrameStyle(QFrame::NoFrame);
    m_edit->setUtf8(true);
    // Positions of the document count UTF-16 units; this index makes turning the control's
    // byte positions into them cost a line, not the whole text.
    m_edit->SendScintilla(QsciScintilla::SCI_ALLOCATELINECHARACTERINDEX,
                          QsciScintilla::SC_LINECHARACTERINDEX_UTF16);
    m_edit->setCaretLineVisible(true);
    m_edit->setEdgeMode(QsciScintilla::EdgeNone);
    m_edit->SendScintilla(QsciScintilla::SCI_SETFOLDFLAGS, 16); // the collapsed line is shown
    m_edit->setTabWidth(4);
    m_edit->setAutoIndent(true);
    m_edit->setMarginType(0, QsciScintilla::NumberMargin);
    m_edit->installKeyTable();
    if (m_popupMenu) {
        m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_edit, &QWidget::customContextMenuRequested, m_popupMenu,
                [this](const QPoint &at) {
                    moveCaretForMenu(at);
                    m_popupMenu->popup(m_edit->mapToGlobal(at));
                });
    }
    // Changed lines are marked in a margin of the gutter's colour for unchanged lines.
    m_edit->setMarginType(modifiedLineMargin, QsciScintilla::SymbolMarginColor);
    m_edit->setMarginMarkerMask(modifiedLineMargin, 1 << modifiedLineMarker);
    m_edit->markerDefine(QsciScintilla::FullRectangle, modifiedLineMarker);
    m_edit->setMarkerBackgroundColor(QColor(0x00, 0xFF, 0x00), modifiedLineMarker);
    m_edit->marks()->setStyles(true);
    m_edit->setMargins(std::max(m_edit->margins(), gutterBorderMargin + 1));
    m_edit->setMarginType(gutterBorderMargin, QsciScintilla::SymbolMarginColor);
    m_edit->setMarginMarkerMask(gutterBorderMargin, 0);
    // The horizontal range follows the longest line shown so far, from nothing.
    m_edit->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTH, 1);
    m_caretColumnLine = new TCaretColumnLine(m_edit);
    applyEditOptions();
    // Last, after the colouring scheme: the theme's selection and caret-line colours win.
    applyThemeColors(m_options.theme);

    showDocumentText();
    showDocumentState();
    connect(m_edit, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int) { emit caretMoved(caretFactsOf(*m_edit)); });
    connect(m_edit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length, int linesAdded) {
                controlModified(position, type, text, length, linesAdded);
            });
    if (m_document)
        m_document->setUtf8View([edit = QPointer<TXCSynEditor>(m_edit)] {
            return edit ? edit->documentBytes() : QByteArrayView();
        });
    layoutChildren();
    m_edit->setVisible(true);
    if (m_owner)
        m_owner->editCreated(this);
}

CaretFacts TEditor::caretFacts() const
{
    return m_edit ? caretFactsOf(*m_edit) : CaretFacts{};
}

void TEditor::applyOptions(const TOptions &options)
{
    m_options = options;
    QFont headerFont(options.headersFont.name, options.headersFont.size.toInt());
    headerFont.setBold(m_document && m_document->isModified());
    m_header->setFont(headerFont);
    fitHeader();
    if (m_edit)
        applyEditOptions();
    if (m_longLineNotice)
        m_longLineNotice->retranslate();
    if (m_diskBar)
        m_diskBar->retranslate();
    if (options.theme != m_appliedTheme)
        applyThemeColors(options.theme);
}

void TEditor::fitHeader()
{
    // At some sizes an underscore is drawn below the font's descent, where a label of the
    // font's height cuts it off; the header takes the ink's depth too.
    const QFontMetrics metrics(m_header->font());
    const int inkBottom = metrics.ascent() + metrics.tightBoundingRect(QStringLiteral("_gjy")).bottom();
    const int height = std::max(m_header->sizeHint().height(), inkBottom + 2);
    m_header->setFixedHeight(height);
    m_collapseButton->setFixedSize(height + 1, height);
    layoutChildren();
}

void TEditor::applyEditOptions()
{
    const TOptions &options = m_options;
    setTextFont(QFont(options.editorsFont.name, options.editorsFont.size.toInt()));
    QFont gutterFont(options.gutterFont.name, options.gutterFont.size.toInt());
    gutterFont.setBold(options.gutterFontStyle.bold);
    gutterFont.setItalic(options.gutterFontStyle.italic);
    gutterFont.setUnderline(options.gutterFontStyle.underline);
    m_edit->setMarginLineNumbers(0, options.gutterNumber);
    setGutterFont(gutterFont);
    const bool markChangedLines = options.gutterVisible && options.gutterLineModified;
    m_edit->setMarginWidth(modifiedLineMargin, markChangedLines ? 4 : 0);
    // A mark that no visible margin shows is drawn as the background of its whole line; with
    // its margin hidden the mark draws nothing, and the marks stay for when it is shown again.
    m_edit->markerDefine(markChangedLines ? QsciScintilla::FullRectangle : QsciScintilla::Invisible,
                         modifiedLineMarker);
    m_edit->setMarginWidth(gutterBorderMargin, options.gutterVisible ? 1 : 0);
    m_edit->setWrapMode(options.wordWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // The glyph of a wrapped line stands in the gutter, as the option's menu places it.
    m_edit->setWrapVisualFlags(options.gutterWWGlyph ? QsciScintilla::WrapFlagInMargin
                                                     : QsciScintilla::WrapFlagNone);
    // With wrap on only the vertical bar is shown; with it off the horizontal one comes and
    // goes with the longest line while the vertical one stays.
    m_edit->SendScintilla(QsciScintilla::SCI_SETHSCROLLBAR, !options.wordWrap);
    m_edit->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTHTRACKING, true);
    m_edit->setHorizontalScrollBarPolicy(options.wordWrap ? Qt::ScrollBarAlwaysOff
                                                          : Qt::ScrollBarAsNeeded);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setIndentationsUseTabs(!options.tabToSpaces);
    m_edit->setIndentationGuides(options.leftIndents);
    m_edit->setWhitespaceVisibility(options.specialCharacters ? QsciScintilla::WsVisible
                                                              : QsciScintilla::WsInvisible);
    m_edit->setWhitespaceForegroundColor(Qt::gray);
    m_edit->setLineEndMarks(options.specialCharacters);
    m_edit->SendScintilla(QsciScintilla::SCI_SETVIRTUALSPACEOPTIONS,
                          options.freeCaretMovement ? QsciScintilla::SCVS_USERACCESSIBLE
                                                    : QsciScintilla::SCVS_NONE);
    m_caretColumnLine->setOn(options.caretVerticalLine);
    m_edit->setGroupUndo(options.groupOperations);
    m_edit->marks()->applyOptions(options);
    m_edit->marks()->setColors(RMarkColors::fromTheme(options.theme));
    applySyntax();
}

// Right-click puts the caret where the menu opens, unless it opens on the selection, which
// the menu's commands then act on.
void TEditor::moveCaretForMenu(const QPoint &at)
{
    const QPoint inView = m_edit->viewport()->mapFrom(m_edit, at);
    const long position =
        long(m_edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT,
                                   static_cast<unsigned long>(inView.x()), long(inView.y())));
    const long start = long(m_edit->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART));
    const long end = long(m_edit->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND));
    if (start != end && position >= start && position <= end)
        return;
    m_edit->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(position));
}

// The colouring of the theme and scheme chosen, in the text font, and folding. A new scheme
// replaces the control's lexer, which keeps the text, the caret, the undo history and the
// modified state; the fold levels come with the colouring, so folding needs no rebuild.
void TEditor::applySyntax()
{
    const TOptions &options = m_options;
    const QFont textFont(options.editorsFont.name, options.editorsFont.size.toInt());
    auto *lexer = qobject_cast<TSchemeLexer *>(m_edit->lexer());
    if (!lexer || lexer->theme() != options.theme || lexer->schemeIndex() != options.syntaxScheme) {
        if (std::unique_ptr<TSchemeLexer> loaded =
                TSchemeLexer::load(options.theme, options.syntaxScheme, textFont)) {
            TSchemeLexer *installed = loaded.release();
            installed->setParent(m_edit); // the control's lexer lives as long as the control
            m_edit->setLexer(installed);
            m_edit->setStyleClasses(installed->styleClasses());
            if (lexer)
                lexer->deleteLater();
            // A new lexer brings its own default colours; the theme's have to follow it.
            m_appliedTheme = -1;
        }
    } else if (lexer->textFont() != textFont) {
        lexer->setTextFont(textFont);
    }
    const bool folding = m_edit->folding() != QsciScintilla::NoFoldStyle;
    if (options.codeFolding != folding) {
        if (folding)
            m_edit->clearFolds();
        m_edit->setFolding(options.codeFolding ? QsciScintilla::BoxedTreeFoldStyle
                                               : QsciScintilla::NoFoldStyle);
        // Switching folding defines the fold marks anew, in colours of their own.
        m_appliedTheme = -1;
    }
    // The line under a collapsed region takes the default style's colour; every colour of
    // the text comes from the scheme's own styles, so this one is free for it.
    m_edit->SendScintilla(QsciScintilla::SCI_STYLESETFORE, QsciScintilla::STYLE_DEFAULT,
                          QColor(0x87, 0xCE, 0xFA));
}

// The line-number gutter is as wide as the largest line number needs; it is measured again only
// when the number of digits changes.
void TEditor::sizeGutter()
{
    if (!m_edit)
        return;
    if (!m_options.gutterVisible || !m_options.gutterNumber) {
        m_gutterDigits = 0;
        m_edit->setMarginWidth(0, 0);
        return;
    }
    const int digits = std::max(minimumGutterDigits, digitsOf(m_edit->lines()));
    if (digits == m_gutterDigits)
        return;
    m_gutterDigits = digits;
    // One digit more than the number holds leaves room on both sides of it.
    m_edit->setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

void TEditor::showDocumentText()
{
    if (!m_edit || !m_document)
        return;
    m_syncing = true;
    m_resetting = true;
    m_edit->setEolMode(eolModeFor(m_document->lineBreak()));
    m_edit->setDocumentText(m_document->text());
    m_resetting = false;
    m_syncing = false;
    m_edit->setCursorPosition(0, 0);
    m_edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    m_edit->markerDeleteAll(modifiedLineMarker);
    sizeGutter();
}

void TEditor::showDocumentState()
{
    const bool unreadable = m_document && m_document->state() == FileDocument::State::Unreadable;
    m_readError->setVisible(unreadable);
    if (unreadable)
        m_readError->setText(
            failureText(Failure{FailureCode::NotRead, m_document->readFailure().detail, -1,
                                m_document->readFailure().code}));
    if (m_edit)
        m_edit->setReadOnly(!m_document || !m_document->isEditable());
    layoutChildren();
}

void TEditor::showDiskChange(bool changed)
{
    if (changed && !m_diskBar) {
        m_diskBar = new TDiskChangeBar(this);
        connect(m_diskBar, &TDiskChangeBar::chosen, this, &TEditor::diskChoice);
    }
    if (m_diskBar)
        m_diskBar->setVisible(changed);
    layoutChildren();
}

void TEditor::showModified(bool modified)
{
    QFont headerFont = m_header->font();
    headerFont.setBold(modified);
    m_header->setFont(headerFont);
}

void TEditor::documentSaved()
{
    if (!m_edit)
        return;
    m_edit->markerDeleteAll(modifiedLineMarker);
    m_edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
}

// A change the document made by itself, such as the date update: the same change is made in
// the control, which keeps the caret, the scroll position and the undo history of the rest.
void TEditor::documentChanged(qsizetype position, qsizetype removed, qsizetype added)
{
    if (m_syncing || !m_edit)
        return;
    const auto bytePosition = [this](qsizetype unit) {
        const auto line = m_edit->SendScintilla(QsciScintilla::SCI_LINEFROMINDEXPOSITION,
                                                static_cast<unsigned long>(unit),
                                                long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
        const auto lineStart = m_edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                                     static_cast<unsigned long>(line));
        const auto lineUnits = m_edit->SendScintilla(
            QsciScintilla::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
            long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
        return m_edit->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVECODEUNITS,
                                     static_cast<unsigned long>(lineStart), long(unit - lineUnits));
    };
    const long start = bytePosition(position);
    const long end = bytePosition(position + removed);
    const QByteArray inserted = QStringView(m_document->text()).sliced(position, added).toUtf8();
    m_syncing = true;
    // One replacement of the target is one undo step, so a change the document made (a reload
    // from disk, the date update) is undone at once.
    m_edit->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(start),
                          end);
    m_edit->SendScintilla(QsciScintilla::SCI_REPLACETARGET,
                          static_cast<unsigned long>(inserted.size()), inserted.constData());
    m_syncing = false;
}

// A change typed (or pasted, undone, redone) in the control goes to the document, in UTF-16
// units.
void TEditor::controlModified(int position, int type, const char *text, int length, int linesAdded)
{
    if (!(type & (QsciScintilla::SC_MOD_INSERTTEXT | QsciScintilla::SC_MOD_DELETETEXT)))
        return;
    const auto line = m_edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                            static_cast<unsigned long>(position));
    if (!m_resetting) {
        for (long marked = line; marked <= line + std::max(linesAdded, 0); ++marked)
            m_edit->markerAdd(int(marked), modifiedLineMarker);
    }
    if (linesAdded != 0)
        sizeGutter();
    if (m_syncing || !m_document)
        return;
    const auto lineStart = m_edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                                 static_cast<unsigned long>(line));
    const auto unit = m_edit->SendScintilla(QsciScintilla::SCI_INDEXPOSITIONFROMLINE,
                                            static_cast<unsigned long>(line),
                                            long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16)) +
                      m_edit->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS,
                                            static_cast<unsigned long>(lineStart), long(position));
    const QString changed = QString::fromUtf8(text, length);
    m_syncing = true;
    if (type & QsciScintilla::SC_MOD_INSERTTEXT)
        m_document->replace(unit, 0, changed);
    else
        m_document->replace(unit, changed.size(), {});
    m_syncing = false;
}

void TEditor::setHeaderColor(const QColor &color)
{
    QPalette headerPalette = m_header->palette();
    headerPalette.setColor(QPalette::WindowText, color);
    m_header->setPalette(headerPalette);
}

int TEditor::headerHeight() const
{
    return m_header->height();
}

void TEditor::SetHeader(const QString &Text)
{
    const QString dashes(200, QLatin1Char('-'));
    m_header->setText(dashes + QLatin1Char(' ') + Text + QLatin1Char(' ') + dashes);
}

void TEditor::SetActive(bool Value)
{
    if (m_owner)
        m_owner->activate(this, Value);
    else
        m_active = Value;
}

void TEditor::setCollapsedFlag(bool value)
{
    m_collapsed = value;
    m_collapseButton->setArrowType(value ? Qt::RightArrow : Qt::DownArrow);
}

void TEditor::layoutChildren()
{
    const int headerHeight = m_header->height();
    m_header->setGeometry(0, 0, width(), headerHeight);
    m_collapseButton->move(width() - m_collapseButton->width(), 0);
    m_collapseButton->raise();
    int top = headerHeight;
    if (m_diskBar && m_diskBar->isVisibleTo(this)) {
        m_diskBar->setGeometry(0, top, width(), m_diskBar->sizeHint().height());
        top += m_diskBar->height();
    }
    if (m_readError->isVisibleTo(this)) {
        const int errorHeight = m_readError->heightForWidth(width());
        m_readError->setGeometry(0, top, width(), std::max(errorHeight, 0));
        top += m_readError->height();
    }
    if (m_edit)
        m_edit->setGeometry(0, top, width(), std::max(0, height() - top));
    if (m_longLineNotice)
        m_longLineNotice->setGeometry(0, top, width(), std::max(0, height() - top));
}

void TEditor::resizeEvent(QResizeEvent *)
{
    layoutChildren();
    // A collapsed panel that is made higher than its header, by a drag for instance, is open.
    if (m_collapsed && height() > m_header->height())
        setCollapsedFlag(false);
}
