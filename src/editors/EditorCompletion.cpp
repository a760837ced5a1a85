/*
 * Runs two proposal lists over one edit control, a word list and a code list, and replaces a typed
 * key by its code template. The object is a child of the control under a fixed object name, which
 * is how `of` finds it again. It follows typed characters, deletions and caret moves to filter the
 * open list by the token before the caret, and it passes the control's key presses to that list. A
 * list is filled from the thesaurus only when first shown, and again only when the language or its
 * sorting and show-all options change. Accepting an item replaces the token with the item's text
 * as one undo step, with line breaks made the control's own.
 */
#include "editors/EditorCompletion.h"

#include "editors/ProposalList.h"
#include "editors/XCSynEditor.h"
#include "settings/Language.h"
#include "thesaurus/CodeInsertion.h"
#include "thesaurus/ProposalLines.h"
#include "thesaurus/Thesaurus.h"

#include <QKeyEvent>
#include <QListView>
#include <QMenu>

namespace {

// Filled when a list has never been filled, so the first opening fills it.
constexpr int notFilled = -1;
// How long the timer waits, in milliseconds, after a quote or an opening brace is typed before it
// opens the word list.
constexpr int openDelay = 500;

// Every byte position in this file passes through here, narrowed from the control's result to
// long.
long send(TXCSynEditor *edit, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return long(edit->SendScintilla(message, wParam, lParam));
}

// Reads the bytes from start to end straight from the control's buffer and decodes them as UTF-8;
// an empty or reversed range, or a null pointer, gives an empty string.
QString rangeText(TXCSynEditor *edit, long start, long end)
{
    if (end <= start)
        return {};
    const auto *bytes = reinterpret_cast<const char *>(edit->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return bytes ? QString::fromUtf8(bytes, end - start) : QString();
}

QString lineBreakOf(const TXCSynEditor *edit)
{
    switch (edit->eolMode()) {
    case QsciScintilla::EolUnix:
        return QStringLiteral("\n");
    case QsciScintilla::EolMac:
        return QStringLiteral("\r");
    default:
        return QStringLiteral("\r\n");
    }
}

// Proposal and template texts break lines with CRLF; in another mode each CRLF becomes the
// control's break, so "a\r\nb" in Unix mode becomes "a\nb". A lone break already in the text is
// left as it is.
QString withLineBreaksOf(const TXCSynEditor *edit, QString text)
{
    const QString lineBreak = lineBreakOf(edit);
    if (lineBreak != QLatin1String("\r\n"))
        text.replace(QStringLiteral("\r\n"), lineBreak);
    return text;
}

// The byte position of a column (from 1, in characters) on a line.
long positionAt(TXCSynEditor *edit, long line, int column)
{
    const long start =
        send(edit, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end =
        send(edit, QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const QString text = rangeText(edit, start, end);
    // Characters are turned into bytes through the line's own text. Column 3 on "éab" takes "éa",
    // three UTF-8 bytes, so the result is start + 3. A column of 1 or less gives the line start,
    // and a column past the line's end gives its end.
    return start + long(text.left(std::max(0, column - 1)).toUtf8().size());
}

void insertAtCaret(TXCSynEditor *edit, const QString &text, long *caretAfter)
{
    const long caret = send(edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    const QByteArray bytes = text.toUtf8();
    // Drops any selection, leaving only the caret, before inserting there; caretAfter ends up just
    // past the inserted bytes.
    send(edit, QsciScintillaBase::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    edit->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(caret),
                        bytes.constData());
    *caretAfter = caret + long(bytes.size());
}

} // namespace

// Both lists are children of the control; a ListKind indexes them in m_lists, m_filled and m_menus
// alike.
TEditorCompletion::TEditorCompletion(TXCSynEditor *edit, const TThesaurus *thesaurus,
                                     const QString &fileName, const TOptions &options)
    : QObject(edit), m_edit(edit), m_thesaurus(thesaurus), m_fileName(fileName),
      m_options(options), m_lists{new TProposalList(edit), new TProposalList(edit)}
{
    setObjectName(QStringLiteral("completion"));
    m_lists[WordList]->setObjectName(QStringLiteral("scpAllWords"));
    m_lists[CodeList]->setObjectName(QStringLiteral("scpCodes"));
    m_filled[WordList].language = notFilled;
    m_filled[CodeList].language = notFilled;
    // Each list's signals carry its kind, so one handler serves both lists.
    for (const ListKind kind : {WordList, CodeList}) {
        TProposalList *list = m_lists[kind];
        connect(list, &TProposalList::accepted, this,
                [this, kind](int item) { accept(kind, item); });
        connect(list, &TProposalList::resizedByUser, this,
                [this, kind](int width, int lines) { emit listResized(kind, width, lines); });
        connect(list, &TProposalList::contextMenuWanted, this, [this, kind](const QPoint &at) {
            // Until setListMenus provides a menu for this kind, the request shows nothing.
            if (m_menus[kind])
                m_menus[kind]->popup(at);
        });
    }
    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(openDelay);
    // When the delay ends, the word list opens only if no list is open by then; showList itself
    // checks that lists are enabled.
    connect(&m_openTimer, &QTimer::timeout, this, [this] {
        if (!openList())
            showList(WordList);
    });
    connect(m_edit, &QsciScintillaBase::SCN_CHARADDED, this, &TEditorCompletion::characterAdded);
    // A typed character arrives after the caret has moved past it; a deletion moves the caret
    // before it is announced. Either way the list follows the token at once.
    connect(m_edit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char *, int, int) {
                if ((type & QsciScintillaBase::SC_MOD_DELETETEXT) && openList())
                    refilter();
            });
    connect(m_edit, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (openList())
            refilter();
    });
    // Through the filter, key presses reach an open list before the control handles them.
    m_edit->installEventFilter(this);
    applyOptions(options);
}

TEditorCompletion::~TEditorCompletion() = default;

TEditorCompletion *TEditorCompletion::of(const TXCSynEditor *edit)
{
    return edit ? edit->findChild<TEditorCompletion *>(QStringLiteral("completion"),
                                                       Qt::FindDirectChildrenOnly)
                : nullptr;
}

void TEditorCompletion::applyOptions(const TOptions &options)
{
    m_options = options;
    const QFont font(options.dropDownListsFont.name, options.dropDownListsFont.size.toInt());
    for (const ListKind kind : {WordList, CodeList})
        m_lists[kind]->setListFont(font);
    // Turning lists off also stops a pending opening and closes any list on screen, so none
    // outlives the option.
    if (!listsEnabled()) {
        m_openTimer.stop();
        closeLists();
    }
}

bool TEditorCompletion::listsEnabled() const
{
    return m_thesaurus && m_options.thesaurusEnable && m_options.autoComplationInput;
}

bool TEditorCompletion::substitutionEnabled() const
{
    return m_thesaurus && m_options.thesaurusEnable && m_options.autoSubstitutionCodes;
}

TProposalList *TEditorCompletion::list(ListKind kind) const
{
    return m_lists[kind];
}

TDropDownListOptions TEditorCompletion::listOptions(ListKind kind) const
{
    return kind == WordList ? m_options.completionList : m_options.substitutionList;
}

// Since showList hides the other list, at most one is visible; null when neither is.
TProposalList *TEditorCompletion::openList() const
{
    for (TProposalList *list : m_lists) {
        if (list->isVisible())
            return list;
    }
    return nullptr;
}

void TEditorCompletion::fill(ListKind kind)
{
    const TDropDownListOptions options = listOptions(kind);
    QStringList insertList;
    QStringList itemList;
    RColumnsBiggest biggest;
    if (m_thesaurus)
        m_thesaurus->BuildWordList(
            insertList, itemList, biggest, options.sortByName, options.showAll,
            kind == WordList ? TThesaurus::PropertiesAndMacros : TThesaurus::Codes, m_fileName,
            languageIndex());
    m_lists[kind]->setItems(insertList, itemList, biggest);
    // Records what the list was filled with, so ensureFilled can tell when the options or language
    // have moved on.
    m_filled[kind] = {languageIndex(), options.sortByName, options.showAll};
}

void TEditorCompletion::ensureFilled(ListKind kind)
{
    const TDropDownListOptions options = listOptions(kind);
    const RFilledWith &filled = m_filled[kind];
    if (filled.language != languageIndex() || filled.sortByName != options.sortByName ||
        filled.showAll != options.showAll)
        fill(kind);
}

int TEditorCompletion::itemCount(ListKind kind)
{
    ensureFilled(kind);
    return m_lists[kind]->itemCount();
}

QString TEditorCompletion::textBeforeCaret() const
{
    const long caret = send(m_edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line =
        send(m_edit, QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start =
        send(m_edit, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return rangeText(m_edit, start, caret);
}

bool TEditorCompletion::showList(ListKind kind)
{
    if (!listsEnabled())
        return false;
    ensureFilled(kind);
    TProposalList *list = m_lists[kind];
    const TDropDownListOptions options = listOptions(kind);
    list->setListSize(options.listWidth, options.linesInWindow);
    if (list->itemCount() == 0)
        return false;
    // Only the proposals matching the token before the caret are shown.
    RProposalMatch match = matchProposals(list->insertList(), textBeforeCaret());
    // With an empty token, accepting an item later replaces nothing.
    if (match.rows.empty()) {
        // Asked for by a key, the list opens whole and inserts at the caret.
        match = {QString(), filterProposals(list->insertList(), QString())};
    }
    // Opening one list hides the other.
    m_lists[1 - kind]->hide();
    m_token = match.token;
    list->setRows(std::move(match.rows));
    const long caret = send(m_edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    // The list is placed below the caret's line: the caret's point plus one text line's height, in
    // viewport coordinates turned global.
    const QPoint at(int(send(m_edit, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, caret)),
                    int(send(m_edit, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, caret)) +
                        int(send(m_edit, QsciScintillaBase::SCI_TEXTHEIGHT, 0)));
    list->popupAt(m_edit->viewport()->mapToGlobal(at));
    return true;
}

void TEditorCompletion::closeLists()
{
    for (TProposalList *list : m_lists)
        list->hide();
}

// Does nothing to a hidden list; a visible one is built again with the current fill and size
// options.
void TEditorCompletion::reopenList(ListKind kind)
{
    if (!m_lists[kind]->isVisible())
        return;
    m_lists[kind]->hide();
    showList(kind);
}

void TEditorCompletion::refilter()
{
    TProposalList *list = openList();
    if (!list)
        return;
    const RProposalMatch match = matchProposals(list->insertList(), textBeforeCaret());
    // Typing past every match closes the list rather than leaving it empty.
    if (match.rows.empty()) {
        list->hide();
        return;
    }
    m_token = match.token;
    list->setRows(match.rows);
}

void TEditorCompletion::characterAdded(int character)
{
    if (!listsEnabled())
        return;
    // A quote or an opening brace filters the open list, or starts the delay that opens the word
    // list.
    if (character == '"' || character == '{') {
        if (openList())
            refilter();
        else
            m_openTimer.start();
        return;
    }
    // A space or a colon ends the token the word list completes.
    if (character == ' ' || character == ':') {
        m_openTimer.stop();
        m_lists[WordList]->hide();
    }
    // After a space or colon the word list is closed, but an open code list is still filtered.
    refilter();
}

void TEditorCompletion::accept(ListKind kind, int item)
{
    TProposalList *list = m_lists[kind];
    list->hide();
    // An index out of range only closes the list.
    if (item < 0 || item >= list->itemCount())
        return;
    const QString text = withLineBreaksOf(m_edit, list->insertList().at(item));
    const long caret = send(m_edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    // The control counts bytes, so the token is measured in UTF-8: token "ab" with the caret at 10
    // selects 8 to 10. The bound at 0 keeps the start inside the text.
    const long tokenStart = caret - long(m_token.toUtf8().size());
    m_edit->beginUndoAction();
    send(m_edit, QsciScintillaBase::SCI_SETSEL,
         static_cast<unsigned long>(std::max(0L, tokenStart)), caret);
    const QByteArray bytes = text.toUtf8();
    m_edit->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, bytes.constData());
    m_edit->endUndoAction();
    // The token belongs to this acceptance alone; the next opening sets it anew.
    m_token.clear();
}

bool TEditorCompletion::substitute()
{
    if (!substitutionEnabled())
        return false;
    // The templates are built and parsed again on each call, so a changed thesaurus takes effect
    // at once.
    const std::vector<RCodeTemplate> templates =
        parseCodeTemplates(m_thesaurus->BuildCodeTemplates(m_fileName, false));
    const QString before = textBeforeCaret();
    const int found = findTemplateForKey(templates, before);
    if (found < 0)
        return false;
    const RCodeTemplate &code = templates[std::size_t(found)];
    // The key ends the text before the caret, so its first column follows from the lengths: "
    // foo" with key "foo" gives 5 - 3 + 1 = 3.
    const int keyColumn = int(before.size() - code.key.size()) + 1;
    const std::optional<RCodeInsertion> prepared =
        prepareCodeInsertion(code.text, keyColumn, m_thesaurus->CursorSymbol());
    if (!prepared)
        return false;
    const long caret = send(m_edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line =
        send(m_edit, QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    // The key's byte start on the caret's line; from there to the caret is what the template
    // replaces.
    const long keyStart = positionAt(m_edit, line, keyColumn);
    m_edit->beginUndoAction();
    send(m_edit, QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(keyStart), caret);
    const QByteArray bytes = withLineBreaksOf(m_edit, prepared->text).toUtf8();
    m_edit->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, bytes.constData());
    // When the template holds the cursor symbol, the caret goes to its line (counted from the
    // key's line) and column.
    if (prepared->markerFound)
        send(m_edit, QsciScintillaBase::SCI_GOTOPOS,
             static_cast<unsigned long>(
                 positionAt(m_edit, line + prepared->caretLineOffset, prepared->caretColumn)));
    m_edit->endUndoAction();
    return true;
}

bool TEditorCompletion::insertCode(TXCSynEditor *edit, const QString &code,
                                   const QString &cursorSymbol)
{
    const long caret = send(edit, QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line =
        send(edit, QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart =
        send(edit, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The caret's column in characters, from 1, as prepareCodeInsertion takes it.
    const int column = int(rangeText(edit, lineStart, caret).size()) + 1;
    const std::optional<RCodeInsertion> prepared = prepareCodeInsertion(code, column, cursorSymbol);
    if (!prepared)
        return false;
    edit->beginUndoAction();
    long after = caret;
    insertAtCaret(edit, withLineBreaksOf(edit, prepared->text), &after);
    // Without a cursor symbol in the code, the caret stays just after the inserted text.
    const long target = prepared->markerFound ? positionAt(edit, line + prepared->caretLineOffset,
                                                           prepared->caretColumn)
                                              : after;
    send(edit, QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(target));
    edit->endUndoAction();
    edit->setFocus();
    // Scrolls only after the focus has returned to the control, so the caret comes into view
    // there.
    send(edit, QsciScintillaBase::SCI_SCROLLCARET);
    return true;
}

void TEditorCompletion::insertText(TXCSynEditor *edit, const QString &text)
{
    edit->beginUndoAction();
    long after = 0;
    insertAtCaret(edit, text, &after);
    send(edit, QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(after));
    edit->endUndoAction();
    edit->setFocus();
}

void TEditorCompletion::setListMenus(QMenu *wordListMenu, QMenu *codeListMenu)
{
    m_menus[WordList] = wordListMenu;
    m_menus[CodeList] = codeListMenu;
}

bool TEditorCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            // While a list is open, the list's handler decides whether the control still gets the
            // key.
            if (TProposalList *list = openList())
                return list->handleKey(static_cast<QKeyEvent *>(event));
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Losing focus closes both lists, except when the focus goes to a popup.
            if (reason != Qt::PopupFocusReason)
                closeLists();
        }
    }
    return QObject::eventFilter(watched, event);
}
