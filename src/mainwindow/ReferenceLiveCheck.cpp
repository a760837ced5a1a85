#include "mainwindow/ReferenceLiveCheck.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorHover.h"
#include "editors/Editors.h"
#include "editors/ReferenceUnderlines.h"
#include "references/ReferenceHover.h"
#include "settings/Language.h"

#include <algorithm>

TReferenceLiveCheck::TReferenceLiveCheck(const TXCConfig &config, TEditors *editors,
                                         QObject *parent)
    : QObject(parent), m_config(config), m_editors(editors),
      m_live(TReferenceFiles::fromConfig(config, TreeLimit))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecheckDelay);
    connect(&m_timer, &QTimer::timeout, this, &TReferenceLiveCheck::flush);
    connect(&m_live, &TLiveReferences::findingsChanged, this,
            &TReferenceLiveCheck::findingsChanged);
    for (int i = 0; i < config.count(); ++i) {
        FileDocument *document = config.documentAt(i);
        const auto changed = [this, i] { documentChanged(i); };
        connect(document, &FileDocument::contentsChanged, this, changed);
        connect(document, &FileDocument::textReset, this, changed);
        connect(document, &FileDocument::stateChanged, this, changed);
    }
    // A file under another name may be what other references name, or no longer.
    connect(&config, &TXCConfig::documentRenamed, this, &TReferenceLiveCheck::rebuild);
    if (m_editors) {
        connect(m_editors, &TEditors::editMade, this, &TReferenceLiveCheck::editMade);
        for (int i = 0; i < m_editors->Count(); ++i)
            if (TEditor *editor = m_editors->Items(i); editor && editor->hasEdit())
                editMade(editor);
    }
}

TReferenceFiles &TReferenceLiveCheck::files()
{
    flush();
    return m_live.files();
}

void TReferenceLiveCheck::documentChanged(int file)
{
    const auto at = std::lower_bound(m_changed.begin(), m_changed.end(), file);
    if (at == m_changed.end() || *at != file)
        m_changed.insert(at, file);
    // Each change puts the re-check off again, so that a burst of typing costs one.
    m_timer.start();
}

void TReferenceLiveCheck::flush()
{
    m_timer.stop();
    if (m_changed.empty())
        return;
    for (const int file : m_changed)
        m_live.setText(file, m_config.documentAt(file)->text(),
                       TReferenceFiles::missingIn(*m_config.documentAt(file)));
    m_changed.clear();
    m_live.recheck();
}

void TReferenceLiveCheck::rebuild()
{
    m_timer.stop();
    m_changed.clear();
    m_live.reset(TReferenceFiles::fromConfig(m_config, TreeLimit));
}

void TReferenceLiveCheck::findingsChanged(const QList<int> &files)
{
    for (const int file : files)
        underline(file);
    emit countsChanged(m_live.brokenCount(), m_live.nearMissCount());
}

void TReferenceLiveCheck::editMade(TEditor *editor)
{
    const int file = editor->Index();
    // The control may outlive the check by a moment: the panels of a closed configuration go
    // once the event loop is back.
    new TEditorHover(editor->ensureEdit(),
                     [check = QPointer<TReferenceLiveCheck>(this), file](qsizetype offset) {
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
    for (const RReferenceFinding &finding : m_live.findings(file))
        if (finding.result.status != ReferenceStatus::FileTooLarge)
            underlines.push_back({finding.reference.offset, finding.reference.length,
                                  finding.result.status == ReferenceStatus::NearMiss});
    ReferenceUnderlines::show(editor->ensureEdit(), underlines);
}

QString TReferenceLiveCheck::hoverText(int file, qsizetype offset)
{
    TReferenceFiles &current = files();
    const std::optional<RReference> reference = m_live.referenceAt(file, offset);
    if (!reference)
        return {};
    TReferenceResolver resolver(current);
    const RReferenceResult result = resolver.resolve(file, *reference);
    return referenceHoverText(current, file, *reference, result, languageIndex());
}
