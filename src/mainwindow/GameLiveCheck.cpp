/*
 * Keeps a game-load check of the configuration running as the user edits. Each document's change
 * signals mark it in m_source and restart a single-shot timer, so a burst of typing leads to one
 * check after the pause. recheck checks from the boot file and spreads the findings over the
 * documents by case-folded file name. It then redraws only the panels whose findings changed and
 * emits the error and warning counts. m_findings is shared with the editMade handler, which
 * redraws one panel from it without checking again.
 */
#include "mainwindow/GameLiveCheck.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/GameUnderlines.h"
#include "gameload/GameDefaults.h"

#include <QHash>

namespace {

// Findings are compared by offset, severity and message. The four-iterator std::equal also returns
// false when the two lists differ in length.
bool sameFindings(const std::vector<GameFinding> &a, const std::vector<GameFinding> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const GameFinding &x, const GameFinding &y) {
            return x.offset == y.offset && x.severity == y.severity && x.message == y.message;
        });
}

} // namespace

// m_checker is built on m_source, which is declared before it and so is constructed first. Keep
// that order when changing the fields.
TGameLiveCheck::TGameLiveCheck(const TXCConfig &config, TEditors *editors,
                               const QString &defaultsFolder, qint64 maxFileSize, QObject *parent)
    : QObject(parent), m_config(config), m_editors(editors), m_source(config, maxFileSize),
      m_checker(m_source), m_defaultsFolder(defaultsFolder)
{
    m_timer.setSingleShot(true);
    // Each change restarts the timer, so the check runs RecheckDelay (150 ms) after the last
    // change in a burst.
    m_timer.setInterval(RecheckDelay);
    connect(&m_timer, &QTimer::timeout, this, &TGameLiveCheck::recheck);
    // Each lambda captures the document's index at the time of connection. Only documents present
    // now are connected.
    for (int i = 0; i < config.count(); ++i) {
        FileDocument *document = config.documentAt(i);
        const auto changed = [this, i] { documentChanged(i); };
        connect(document, &FileDocument::contentsChanged, this, changed);
        connect(document, &FileDocument::textReset, this, changed);
        connect(document, &FileDocument::stateChanged, this, changed);
        connect(document, &FileDocument::encodingChanged, this, changed);
    }
    connect(&config, &TXCConfig::documentRenamed, this, [this] {
        // A rename changes the names that findings are matched by, so the source is rebuilt and a
        // check is scheduled.
        m_source.rebuild();
        m_timer.start();
    });
    if (m_editors)
        connect(m_editors, &TEditors::editMade, this,
                [this](TEditor *editor) { underline(editor->Index()); });
    // The first check runs synchronously, so verdict() and the counts are ready as soon as
    // construction ends.
    recheck();
}

void TGameLiveCheck::setDefaultsFolder(const QString &folder)
{
    // An unchanged folder does not cause another check.
    if (folder == m_defaultsFolder)
        return;
    m_defaultsFolder = folder;
    recheck();
}

void TGameLiveCheck::documentChanged(int file)
{
    // Only the mark: the text is read when the check runs, once for a burst of typing.
    m_source.touch(file);
    m_timer.start();
}

void TGameLiveCheck::flush()
{
    // Nothing runs unless a check is waiting on the timer.
    if (m_timer.isActive())
        recheck();
}

QString TGameLiveCheck::defaultBoot()
{
    // An explicit folder wins. Otherwise the default boot file is looked for from the
    // configuration's own boot file.
    if (!m_defaultsFolder.isEmpty())
        return defaultBootIn(m_defaultsFolder, m_source);
    return findDefaultBoot(m_config.bootDocument()->fileName(), m_source);
}

void TGameLiveCheck::recheck()
{
    // The timer is stopped so that a pending timeout does not start a second check of the same
    // state.
    m_timer.stop();
    m_verdict = m_checker.check(m_config.bootDocument()->fileName(), defaultBoot());
    QHash<QString, int> indexByName;
    for (int i = 0; i < m_config.count(); ++i)
        indexByName.insert(m_config.documentAt(i)->fileName().toCaseFolded(), i);
    std::vector<std::vector<GameFinding>> byFile(size_t(m_config.count()));
    for (const GameFinding &finding : m_verdict.load.findings) {
        // A finding in a file that is not part of the configuration maps to -1 and is dropped.
        const int index = indexByName.value(finding.fileName.toCaseFolded(), -1);
        if (index >= 0)
            byFile[size_t(index)].push_back(finding);
    }
    // Resizing keeps the stored findings at existing indices so they can be compared. New slots
    // start empty.
    m_findings.resize(byFile.size());
    for (size_t i = 0; i < byFile.size(); ++i) {
        // A panel whose findings did not change is not redrawn.
        if (sameFindings(m_findings[i], byFile[i]))
            continue;
        m_findings[i] = std::move(byFile[i]);
        underline(int(i));
    }
    emit verdictChanged(m_verdict.errorCount(), m_verdict.warningCount(), m_verdict.loads());
}

void TGameLiveCheck::underline(int file)
{
    TEditor *editor = m_editors ? m_editors->Items(file) : nullptr;
    // A control made later takes its marks then.
    if (!editor || !editor->hasEdit() || file < 0 || file >= int(m_findings.size()))
        return;
    const QString &text = m_config.documentAt(file)->text();
    std::vector<RGameUnderline> underlines;
    for (const GameFinding &finding : m_findings[size_t(file)])
        underlines.push_back({finding.offset, gameFindingLength(text, finding.offset),
                              finding.severity == GameSeverity::Warning});
    GameUnderlines::show(editor->ensureEdit(), underlines);
}
