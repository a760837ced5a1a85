/*
 * Carries out the reference commands over the editor manager's panel stack, parsing with the files
 * of the live check. Scintilla byte positions are turned into UTF-16 offsets through
 * `unitPosition`. Every jump goes through `jump`, which can record the origin in `m_history`. That
 * list is capped at `HistoryLimit`, drops the oldest entry, and is emptied whenever a
 * configuration opens. `goBack` pops places until it finds one whose file is still in a panel. A
 * Ctrl+click reaches `followReference` through an event filter on each control's viewport.
 */
#include "mainwindow/ReferenceCommands.h"
#include "mainwindow/ReferenceLiveCheck.h"

#include "config/XCConfig.h"
#include "dialogs/PathQuestion.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/SearchPanels.h"
#include "mainwindow/SearchResults.h"
#include "references/ReferenceMessage.h"
#include "references/ReferenceNavigation.h"
#include "settings/Language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

// Enough to walk back a long chase through a configuration; older places are forgotten.
constexpr size_t HistoryLimit = 64;

} // namespace

// `m_window` binds `*window`, so `window` must not be null.
TReferenceCommands::TReferenceCommands(TMainActions &actions, EditorManager &editors,
                                       TSearchResults &results, TPathQuestion &path,
                                       TSearchDialogs &dialogs, QWidget *window)
    : QObject(window), m_editors(editors), m_path(path), m_dialogs(dialogs), m_window(*window),
      m_results(results)
{
    // Places of another configuration lead nowhere.
    connect(&editors, &EditorManager::opened, this, [this] {
        m_history.clear();
        // The click filters are installed for the newly opened configuration's panels.
        watchClicks();
    });
    registerAll(actions);
}

void TReferenceCommands::registerAll(TMainActions &actions)
{
    // This enabled test is shared by the commands that work at the active panel's caret.
    const auto active = [this](QAction *) { return haveActivePanel(); };
    actions.setHandlers(
        QStringLiteral("aGoToReferenceTarget"), [this] { goToTarget(); }, active);
    actions.setHandlers(
        QStringLiteral("aGoBack"), [this] { goBack(); },
        [this](QAction *) { return m_editors.stack() && !m_history.empty(); });
    actions.setHandlers(
        QStringLiteral("aFindReferences"), [this] { findReferences(); }, active);
    actions.setHandlers(
        QStringLiteral("aCopyKeyPath"), [this] { copyPath(); }, active);
    actions.setHandlers(
        QStringLiteral("aGoToPath"), [this] { goToPath(); },
        [this](QAction *) { return m_editors.stack() && m_editors.referenceCheck(); });
}

bool TReferenceCommands::haveActivePanel() const
{
    const TEditors *editors = m_editors.stack();
    // Requiring `referenceCheck()` here keeps `referenceFiles()` from being reached without a live
    // check through these commands.
    return editors && m_editors.referenceCheck() && editors->activeEditor() &&
           editors->activeEditor()->document();
}

TReferenceFiles &TReferenceCommands::referenceFiles() const
{
    // The live check already holds every file parsed, with the edits not yet re-checked taken in.
    return m_editors.referenceCheck()->files();
}

std::optional<qsizetype> TReferenceCommands::caretOffset(TEditor *editor) const
{
    if (!editor || !editor->document())
        return std::nullopt;
    TXCSynEditor *edit = editor->ensureEdit();
    // No caret in a panel that withholds its control for a long line.
    if (!edit)
        return std::nullopt;
    // `SCI_GETCURRENTPOS` gives a byte position in UTF-8. For example, after "é" the caret is at
    // byte 2 but at UTF-16 unit 1.
    return TStackSearchPanels::unitPosition(
        edit, long(edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
}

QString TReferenceCommands::fileNameOf(int panel) const
{
    // `Items` may return null for a panel, which gives an empty name.
    const TEditor *editor = m_editors.stack()->Items(panel);
    return editor && editor->document() ? editor->document()->fileName() : QString();
}

void TReferenceCommands::showMessage(const QString &text) const
{
    m_editors.showMessage(text);
}

// The controls are made as panels come into use, and each is watched from then on.
void TReferenceCommands::watchClicks()
{
    TEditors *editors = m_editors.stack();
    if (!editors)
        return;
    connect(editors, &TEditors::editMade, this, &TReferenceCommands::watchClicksOn);
    for (int i = 0; i < editors->Count(); ++i)
        if (TEditor *editor = editors->Items(i); editor && editor->hasEdit())
            watchClicksOn(editor);
}

void TReferenceCommands::watchClicksOn(TEditor *editor)
{
    // Mouse presses arrive at the viewport, not at the scroll area itself, so the filter goes
    // there. The viewport's parent is the control, which `eventFilter` looks up.
    editor->ensureEdit()->viewport()->installEventFilter(this);
}

bool TReferenceCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets every other event through untouched.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::ControlModifier))
        return false;
    auto *edit = qobject_cast<TXCSynEditor *>(watched->parent());
    if (!edit || !m_editors.referenceCheck() || !edit->Editor()->document())
        return false;
    const QPoint at = mouse->position().toPoint();
    const long byte = long(edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE,
                                               static_cast<unsigned long>(at.x()), long(at.y())));
    // `SCI_POSITIONFROMPOINTCLOSE` gives -1 for a point not close to any text, so a click in blank
    // space keeps its ordinary effect.
    if (byte < 0)
        return false;
    const qsizetype offset = TStackSearchPanels::unitPosition(edit, byte);
    TReferenceFiles &files = referenceFiles();
    const int from = edit->Editor()->Index();
    const std::optional<RReference> reference = referenceAt(files, from, offset);
    // Elsewhere a Ctrl+click keeps its ordinary meaning.
    if (!reference)
        return false;
    followReference(files, from, *reference, offset);
    // Returning true consumes the press, so the control neither moves its caret nor starts a
    // selection.
    return true;
}

void TReferenceCommands::goToTarget()
{
    TEditor *editor = m_editors.stack() ? m_editors.stack()->activeEditor() : nullptr;
    const std::optional<qsizetype> offset = caretOffset(editor);
    if (!offset)
        return;
    TReferenceFiles &files = referenceFiles();
    const std::optional<RReference> reference = referenceAt(files, editor->Index(), *offset);
    if (!reference) {
        showMessage(localized(TextId::MsgNoReferenceAtCaret));
        return;
    }
    followReference(files, editor->Index(), *reference, *offset);
}

void TReferenceCommands::followReference(TReferenceFiles &files, int from,
                                         const RReference &reference, qsizetype offset)
{
    // An unresolved reference is explained in the message panel from the full finding, and nothing
    // moves.
    TReferenceResolver resolver(files);
    RReferenceFinding finding;
    finding.file = from;
    finding.reference = reference;
    finding.result = resolver.resolve(from, reference);
    const RReferenceResult &result = finding.result;
    if (!result.found()) {
        showMessage(referenceFindingText(files, finding, languageIndex()));
        return;
    }
    jump(result.file, landingOffset(result), RPlace{fileNameOf(from), offset});
}

void TReferenceCommands::jump(int panel, qsizetype offset, const std::optional<RPlace> &origin)
{
    TEditors *editors = m_editors.stack();
    TEditor *editor = editors ? editors->Items(panel) : nullptr;
    if (!editor || !editor->document())
        return;
    // `goBack` passes no origin, so going back never pushes a place of its own.
    if (origin) {
        m_history.push_back(*origin);
        // At 65 entries the oldest one is removed, which keeps 64.
        if (m_history.size() > HistoryLimit)
            m_history.erase(m_history.begin());
    }
    // The control is made before the panel is revealed and the caret is placed in it.
    editor->ensureEdit();
    TStackSearchPanels panels(m_window, *editors, m_dialogs);
    panels.reveal(panel);
    // The text may have changed since the place was taken.
    const qsizetype at = std::min(offset, panels.text(panel).size());
    // Equal start and end place a caret with no selection.
    panels.select(panel, at, at, false);
    if (TXCSynEditor *edit = editor->ensureEdit())
        edit->setFocus();
}

void TReferenceCommands::goBack()
{
    TEditors *editors = m_editors.stack();
    // A place whose file is no longer in any panel is dropped, and the next older one is tried.
    while (editors && !m_history.empty()) {
        const RPlace place = m_history.back();
        m_history.pop_back();
        for (int panel = 0; panel < editors->Count(); ++panel) {
            if (fileNameOf(panel) == place.fileName) {
                jump(panel, place.offset, std::nullopt);
                return;
            }
        }
    }
}

void TReferenceCommands::findReferences()
{
    TEditors *editors = m_editors.stack();
    TEditor *editor = editors ? editors->activeEditor() : nullptr;
    const std::optional<qsizetype> offset = caretOffset(editor);
    if (!offset)
        return;
    TReferenceFiles &files = referenceFiles();
    const int file = editor->Index();
    const std::optional<RKeyPath> path = keyPathAt(files, file, *offset);
    // A path with no segments counts as no key at the caret.
    if (!path || path->segments.isEmpty()) {
        showMessage(localized(TextId::MsgNoKeyAtCaret));
        return;
    }
    std::vector<TFoundLine> found;
    for (const RReferenceRow &row : referencesTo(files, file, path->keyOffset)) {
        TFoundLine line;
        line.panel = row.file;
        line.match.start = row.offset;
        line.match.length = row.length;
        line.line = row.line - 1;
        // A reference that names the key in another letter case or with other blanks fails,
        // but it is plainly meant for this key, so it is listed, and marked.
        line.lineText =
            row.nearMiss ? localized(TextId::RefNearMissMark) + u' ' + row.lineText : row.lineText;
        found.push_back(std::move(line));
    }
    // The results are shown even when empty, which replaces an earlier list, and the message then
    // says so.
    m_results.showResults(*editors, found, TextId::ReferencesResultsCaption);
    if (found.empty())
        showMessage(localized(TextId::MsgNoReferencesTo)
                        .arg(keyPathReference(files, file, path->segments)));
}

void TReferenceCommands::copyPath()
{
    TEditor *editor = m_editors.stack() ? m_editors.stack()->activeEditor() : nullptr;
    const std::optional<qsizetype> offset = caretOffset(editor);
    if (!offset)
        return;
    TReferenceFiles &files = referenceFiles();
    const std::optional<RKeyPath> path = keyPathAt(files, editor->Index(), *offset);
    // Unlike `findReferences`, this accepts a path with no segments.
    if (!path) {
        showMessage(localized(TextId::MsgNoKeyAtCaret));
        return;
    }
    QGuiApplication::clipboard()->setText(keyPathReference(files, editor->Index(), path->segments));
}

void TReferenceCommands::goToPath()
{
    TEditors *editors = m_editors.stack();
    if (!editors)
        return;
    const std::optional<QString> typed = m_path.askPath(&m_window, m_lastPath);
    if (!typed || typed->trimmed().isEmpty())
        return;
    // The trimmed text is remembered for the next question, while the untrimmed text is what gets
    // resolved.
    m_lastPath = typed->trimmed();
    TEditor *active = editors->activeEditor();
    const int from = active ? active->Index() : 0;
    TReferenceFiles &files = referenceFiles();
    // No result means the text is not a key path at all. A result that is not found means a valid
    // path whose target is missing.
    const std::optional<RReferenceResult> result = resolveTypedPath(files, from, *typed);
    if (!result) {
        showMessage(localized(TextId::MsgNotKeyPath).arg(m_lastPath));
        return;
    }
    if (!result->found()) {
        showMessage(referenceProblemText(files, *result, languageIndex()));
        return;
    }
    std::optional<RPlace> origin;
    // An origin is recorded only when the active panel has a caret.
    if (const std::optional<qsizetype> caret = caretOffset(active))
        origin = RPlace{fileNameOf(from), *caret};
    jump(result->file, landingOffset(*result), origin);
}
