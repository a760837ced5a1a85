/*
 * Keeps the reference check of a configuration current while texts change. It holds two sets of
 * files. `m_files` serves hovers and commands and is brought up to date lazily from `m_stale` in
 * `files()`. `m_check` checks in the background and is fed the texts listed in `m_changed` after a
 * `RecheckDelay` pause. Each change, rename or rebuild raises `m_revision`, and `checked` ignores
 * any result of an older revision, so findings for outdated texts never underline.
 */
#include "mainwindow/ReferenceLiveCheck.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorHover.h"
#include "editors/Editors.h"
#include "editors/ReferenceUnderlines.h"
#include "references/ReferenceHover.h"
#include "references/ReferenceNavigation.h"
#include "settings/Language.h"

#include <algorithm>

namespace {

// Keeps the list sorted and free of duplicates. Inserting 3 into {1,3,5} leaves it unchanged,
// while inserting 4 gives {1,3,4,5}.
void insertSorted(std::vector<int> &list, int value)
{
    const auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at == list.end() || *at != value)
        list.insert(at, value);
}

} // namespace

TReferenceLiveCheck::TReferenceLiveCheck(const TXCConfig &config, TEditors *editors,
                                         QObject *parent)
    : QObject(parent), m_config(config), m_editors(editors),
      m_files(TReferenceFiles::fromConfig(config, TreeLimit))
{
    // A single-shot timer that is restarted on each change fires once, `RecheckDelay` after the
    // last change.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecheckDelay);
    connect(&m_timer, &QTimer::timeout, this, &TReferenceLiveCheck::flush);
    connect(&m_check, &BackgroundReferenceCheck::checked, this, &TReferenceLiveCheck::checked);
    for (int i = 0; i < config.count(); ++i) {
        FileDocument *document = config.documentAt(i);
        // Each document's index is captured, so every one of its signals marks that file.
        const auto changed = [this, i] { documentChanged(i); };
        connect(document, &FileDocument::contentsChanged, this, changed);
        connect(document, &FileDocument::textReset, this, changed);
        connect(document, &FileDocument::stateChanged, this, changed);
    }
    // A file under another name may be what other references name, or no longer.
    connect(&config, &TXCConfig::documentRenamed, this, &TReferenceLiveCheck::rebuild);
    if (m_editors) {
        connect(m_editors, &TEditors::editMade, this, &TReferenceLiveCheck::editMade);
        // Controls that already exist get their hover and underlines now, and later ones get them
        // through `editMade`.
        for (int i = 0; i < m_editors->Count(); ++i)
            if (TEditor *editor = m_editors->Items(i); editor && editor->hasEdit())
                editMade(editor);
    }
    ++m_revision;
    // The checker gets its own set, built from the configuration and kept apart from `m_files`.
    m_check.reset(TReferenceFiles::fromConfig(config, TreeLimit));
    m_check.submit(m_revision);
}

TReferenceFiles &TReferenceLiveCheck::files()
{
    // Only the stale files are set again, and the list is then emptied, so repeated calls with no
    // edits in between do no work.
    for (const int file : m_stale) {
        const FileDocument &document = *m_config.documentAt(file);
        m_files.setText(file, document.text(), TReferenceFiles::missingIn(document),
                        TReferenceFiles::unreadableIn(document));
    }
    m_stale.clear();
    return m_files;
}

void TReferenceLiveCheck::documentChanged(int file)
{
    ++m_revision;
    // Each file goes on both lists: `m_stale` is emptied by `files()` and `m_changed` by `flush`,
    // each independently of the other.
    insertSorted(m_changed, file);
    insertSorted(m_stale, file);
    // Each change puts the re-check off again, so that a burst of typing costs one.
    m_timer.start();
}

void TReferenceLiveCheck::flush()
{
    m_timer.stop();
    // Nothing changed since the last submit, for instance after a rebuild emptied the list.
    if (m_changed.empty())
        return;
    for (const int file : m_changed) {
        const FileDocument &document = *m_config.documentAt(file);
        m_check.setText(file, document.text(), TReferenceFiles::missingIn(document),
                        TReferenceFiles::unreadableIn(document));
    }
    m_changed.clear();
    // If a change comes before the result does, it raises `m_revision`, and `checked` will then
    // ignore this result.
    m_check.submit(m_revision);
}

void TReferenceLiveCheck::rebuild()
{
    m_timer.stop();
    // Pending changes are discarded because the full rebuild reads every text anew.
    m_changed.clear();
    m_stale.clear();
    ++m_revision;
    m_files = TReferenceFiles::fromConfig(m_config, TreeLimit);
    m_check.reset(TReferenceFiles::fromConfig(m_config, TreeLimit));
    m_check.submit(m_revision);
}

void TReferenceLiveCheck::checked(quint64 revision, const ReferenceFindings &findings)
{
    if (revision != m_revision)
        return;
    // The old findings are kept for comparison, so only files whose findings differ are underlined
    // again.
    const ReferenceFindings before = m_findings;
    m_findings = findings;
    for (int file = 0; file < m_findings.fileCount(); ++file)
        if (!m_findings.sharesFile(before, file))
            underline(file);
    emit countsChanged(m_findings.brokenCount(), m_findings.nearMissCount());
}

void TReferenceLiveCheck::editMade(TEditor *editor)
{
    const int file = editor->Index();
    // The control may outlive the check by a moment: the panels of a closed configuration go
    // once the event loop is back.
    new TEditorHover(editor->ensureEdit(),
                     [check = QPointer<TReferenceLiveCheck>(this), file](qsizetype offset) {
                         // The `QPointer` is null once the check is destroyed, and the hover then
                         // shows nothing.
                         return check ? check->hoverText(file, offset) : QString();
                     });
    underline(file);
}

void TReferenceLiveCheck::underline(int file)
{
    TEditor *editor = m_editors ? m_editors->Items(file) : nullptr;
    // A control made later takes its underlines then.
    if (!editor || !editor->hasEdit())
        return;
    std::vector<RReferenceUnderline> underlines;
    for (const RReferenceFinding &finding : m_findings.findings(file))
        if (finding.result.status != ReferenceStatus::FileTooLarge)
            underlines.push_back({finding.reference.offset, finding.reference.length});
    ReferenceUnderlines::show(editor->ensureEdit(), underlines);
}

QString TReferenceLiveCheck::hoverText(int file, qsizetype offset)
{
    TReferenceFiles &current = files();
    const std::optional<RReference> reference = referenceAt(current, file, offset);
    // The caret may stand just after a reference; the mouse must be on it.
    if (!reference || offset >= reference->offset + reference->length)
        return {};
    TReferenceResolver resolver(current);
    const RReferenceResult result = resolver.resolve(file, *reference);
    return referenceHoverText(current, file, *reference, result, languageIndex());
}
