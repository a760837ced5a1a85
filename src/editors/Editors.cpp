/*
 * Builds and keeps the panels of one stack: showConfig makes one panel per document through the
 * Add methods, and createEditor stores each at its file's index, counts the shown ones and wires
 * its header and collapse button. The shown-panel walks skip empty slots and hidden panels.
 * applyOptions passes new options to the stack's colours and to every panel, then redoes the
 * scroll bar and the panel placement. activate moves the active mark and the header colours
 * between panels.
 */
#include "editors/Editors.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/ThemeColors.h"
#include "editors/XCSynEditor.h"

#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

TEditors::TEditors(QMenu *PopupMenu, QScrollBar *ScrollBar, const TOptions &options,
                   QWidget *parent)
    : QWidget(parent), m_popupMenu(PopupMenu), m_scrollBar(ScrollBar), m_options(options)
{
    setObjectName(QStringLiteral("pScrollBox"));
    setAutoFillBackground(true);
    takeThemeColors();
    setFocusPolicy(Qt::StrongFocus);
    if (parent)
        setGeometry(parent->rect());
    if (m_scrollBar) {
        m_scrollBar->setSingleStep(25);
        m_scrollBar->setPageStep(100);
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
        // While m_syncingBar is set, the stack is setting the bar's value itself, so the handler
        // returns instead of moving the stack a second time.
        connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_syncingBar)
                return;
            setPosition(value);
            setFocus();
        });
    }
}

TEditors::~TEditors() = default;

TEditor *TEditors::Items(int index) const
{
    // An index out of range, such as the -1 of no active panel, gives nullptr, so activeEditor is
    // null when nothing is active.
    return index >= 0 && index < Count() ? m_items[size_t(index)] : nullptr;
}

void TEditors::showConfig(const TXCConfig &config)
{
    if (config.count() == 0)
        return;
    // In the single view only the boot document gets a panel, at index 0, headed by its short
    // name.
    if (config.singleView()) {
        AddSingleEditor(0, config.bootDocument(), config.bootDocument()->shortName());
    } else {
        for (int i = 0; i < config.count(); ++i) {
            FileDocument *document = config.documentAt(i);
            // A missing document still gets a panel, only hidden, so panel indexes keep matching
            // the configuration's.
            AddStackedEditor(i, document, headerText(*document),
                             document->state() != FileDocument::State::Missing);
        }
        if (m_options.alignHeightAsMain)
            SetEditorHeight(Items(0), height());
    }
    // On a rename, an index with no panel gives null from Items and nothing changes.
    connect(&config, &TXCConfig::documentRenamed, this, [this, &config](FileDocument *document) {
        if (TEditor *editor = Items(config.indexOf(document)))
            editor->SetHeader(config.singleView() ? document->shortName() : headerText(*document));
    });
}

QString TEditors::headerText(const FileDocument &document)
{
    // Copies the relative name and turns backslashes into slashes, so "sub\a.txt" becomes
    // "sub/a.txt".
    return QString(document.relativeName()).replace(u'\\', u'/');
}

void TEditors::applyOptions(const TOptions &options)
{
    // Compared before m_options is overwritten; afterwards the two themes would always match.
    const bool themeChanged = options.theme != m_options.theme;
    m_options = options;
    if (themeChanged)
        takeThemeColors();
    for (TEditor *editor : m_items)
        editor->applyOptions(options);
    showScrollBar();
    placePanels();
}

void TEditors::showScrollBar()
{
    if (m_scrollBar)
        m_scrollBar->setVisible(m_shownCount > 1 && m_options.mainScrollBarVisible);
}

// The stack's own background and the header colours it gives panels as they become active
// or inactive; each panel takes the rest of the theme itself.
void TEditors::takeThemeColors()
{
    QPalette own = palette();
    own.setColor(QPalette::Window, themeQColor(u"PanelMain", m_options.theme));
    setPalette(own);
    m_inactiveHeaderColor = themeQColor(u"seHeaderFontColor", m_options.theme);
    m_activeHeaderColor = themeQColor(u"tvOpenFilesFontActiveFile", m_options.theme);
}

TEditor *TEditors::createEditor(int Index, FileDocument *Document, const QString &HeaderText,
                                bool Shown)
{
    // Grows the list with null slots, so panels can arrive out of order: index 3 into an empty
    // list gives four slots, 0 to 2 null.
    if (Index >= Count())
        m_items.resize(size_t(Index) + 1, nullptr);
    auto *editor = new TEditor(this, Document, Shown, HeaderText, Index, m_popupMenu, m_options);
    m_items[size_t(Index)] = editor;
    editor->setHeaderColor(m_inactiveHeaderColor);
    editor->Header()->installEventFilter(this);
    editor->Header()->setMouseTracking(true);
    connect(editor->CollapseButton(), &QToolButton::clicked, this,
            [this, editor] { SetCollapsed(editor, !editor->Collapsed()); });
    if (Shown)
        ++m_shownCount;
    return editor;
}

int TEditors::FirstShown() const
{
    return nextShown(-1);
}

int TEditors::LastShown() const
{
    return PrevShown(Count());
}

int TEditors::PrevShown(int Index) const
{
    // Starts just below min(Index, Count()), so PrevShown(Count()) begins at the last panel; -1
    // when none is shown.
    for (int i = std::min(Index, Count()) - 1; i >= 0; --i) {
        if (m_items[size_t(i)] && m_items[size_t(i)]->Shown())
            return i;
    }
    return -1;
}

int TEditors::nextShown(int Index) const
{
    // max(Index + 1, 0) lets nextShown(-1) begin at slot 0.
    for (int i = std::max(Index + 1, 0); i < Count(); ++i) {
        if (m_items[size_t(i)] && m_items[size_t(i)]->Shown())
            return i;
    }
    return -1;
}

void TEditors::ShowStack()
{
    show();
    raise();
    setFocus();
    placePanels();
}

void TEditors::editCreated(TEditor *Editor)
{
    // Events of the control's viewport then pass through this stack's eventFilter.
    Editor->ensureEdit()->viewport()->installEventFilter(this);
    emit editMade(Editor);
}

void TEditors::activate(TEditor *Editor, bool Value)
{
    // Every active panel is cleared first, so at most one stays active; with Value false none is,
    // and -1 is emitted.
    for (TEditor *editor : m_items) {
        if (editor && editor->Active()) {
            editor->setActiveFlag(false);
            editor->setHeaderColor(m_inactiveHeaderColor);
        }
    }
    m_activeIndex = -1;
    if (Value && Editor) {
        m_activeIndex = Editor->Index();
        Editor->setHeaderColor(m_activeHeaderColor);
    }
    if (Editor)
        Editor->setActiveFlag(Value);
    emit activeChanged(m_activeIndex);
}
