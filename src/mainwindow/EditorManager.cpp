/*
 * Builds and tears down everything tied to one loaded configuration: the TXCConfig, the TEditors
 * stack, the document-to-panel map, the recovery watching and the two live checks. open first
 * closes what is loaded, then builds these in order and emits the starting counts and verdict
 * before opened. close undoes this and emits zeroed counts and a cleared verdict before closed.
 * The stack's index-based signals are passed on with documents in place of indices, and option
 * changes are forwarded only to the parts that exist at the time.
 */
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "document/RecoveryStore.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/OpenFilesTree.h"
#include "mainwindow/GameLiveCheck.h"
#include "mainwindow/ReferenceLiveCheck.h"

#include <QCoreApplication>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>

EditorManager::EditorManager(QWidget *editorArea, QScrollBar *mainScroll, QMenu *panelMenu,
                             TRecoveryStore &recovery, QObject *parent)
    : QObject(parent), m_editorArea(editorArea), m_mainScroll(mainScroll), m_panelMenu(panelMenu),
      m_recovery(recovery)
{
    // Option changes reach the stack, tree, configuration and game check through applyOptions for
    // as long as the manager lives.
    connect(&optionsSet(), &OptionsSet::changed, this, &EditorManager::applyOptions);
}

EditorManager::~EditorManager()
{
    // The panels are hidden and scheduled for deletion; the configuration and checks go with their
    // unique pointers after.
    closeStack();
}

TEditors *EditorManager::stack() const
{
    return m_stack.data();
}

TEditor *EditorManager::panel(const FileDocument *document) const
{
    // Null for a document without a panel, and for any document while nothing is loaded, since the
    // map is emptied on close.
    return m_panels.value(document, nullptr);
}

TEditor *EditorManager::activePanel() const
{
    return m_stack ? m_stack->activeEditor() : nullptr;
}

FileDocument *EditorManager::activeDocument() const
{
    const TEditor *active = activePanel();
    return active ? active->document() : nullptr;
}

bool EditorManager::isShown(const FileDocument *document) const
{
    const TEditor *editor = panel(document);
    return editor && editor->Shown();
}

int EditorManager::editorAreaHeight() const
{
    return m_editorArea->height();
}

QList<qint64> EditorManager::openElsewhere() const
{
    QList<qint64> processes;
    // Empty while no configuration is loaded.
    if (m_config)
        for (const RecoveryOwners::Instance &other :
             m_recovery.otherInstancesWith(m_config->bootFileName()))
            processes << other.process.id;
    return processes;
}

void EditorManager::showMessage(const QString &text)
{
    emit message(text);
}

void EditorManager::showProgress(const QString &text)
{
    emit progress(text);
}

void EditorManager::fitToArea()
{
    if (m_stack)
        m_stack->setGeometry(m_editorArea->rect());
}

void EditorManager::open(const QString &bootFileName, bool followReferences)
{
    // The old configuration's recovery watching, stack and checks are gone before the new one is
    // built.
    close();
    auto config = std::make_unique<TXCConfig>();
    ConfigLoadOptions load;
    load.read = readOptions();
    load.validation = validationOptionsFrom(options());
    config->LoadConfig(bootFileName, options().filesListSorted, followReferences, load);
    config->setDateUpdate(options().updateDateInConfig);
    // The renamed-document connection is made after the move, so its lambda always finds m_config
    // set.
    m_config = std::move(config);
    connect(m_config.get(), &TXCConfig::documentRenamed, this, [this](FileDocument *document) {
        if (document == m_config->bootDocument())
            emit bootFileRenamed();
    });
    // Recovery learns of the configuration first, then of each of its documents.
    m_recovery.setOpenConfiguration(bootFileName);
    for (FileDocument *document : m_config->documents())
        m_recovery.watch(document, bootFileName);

    // The stack is sized to the editor area before showConfig fills it with panels.
    m_stack = new TEditors(m_panelMenu, m_mainScroll, options(), m_editorArea);
    fitToArea();
    m_stack->showConfig(*m_config);
    // The map is filled from the stack's items, skipping empty slots.
    for (int i = 0; i < m_stack->Count(); ++i)
        if (TEditor *editor = m_stack->Items(i))
            m_panels.insert(editor->document(), editor);
    connect(m_stack, &TEditors::message, this, &EditorManager::message);
    connect(m_stack, &TEditors::editMade, this, &EditorManager::editMade);
    // Indices are turned into documents here; activeChanged may carry null, but shownChanged is
    // only emitted for a real document.
    connect(m_stack, &TEditors::activeChanged, this, [this](int index) {
        emit activeChanged(m_config ? m_config->documentAt(index) : nullptr);
    });
    connect(m_stack, &TEditors::shownChanged, this, [this](int index) {
        if (FileDocument *document = m_config ? m_config->documentAt(index) : nullptr)
            emit shownChanged(document);
    });

    // Both checks are built after the panels exist, because they take the stack.
    m_referenceCheck = std::make_unique<TReferenceLiveCheck>(*m_config, m_stack);
    connect(m_referenceCheck.get(), &TReferenceLiveCheck::countsChanged, this,
            &EditorManager::referenceCountsChanged);
    m_stack->ShowStack();
    if (TEditor *first = m_stack->Items(0))
        first->SetActive(true);
    // The counts as loaded are emitted at once, so listeners need not wait for a change to show
    // them.
    emit referenceCountsChanged(m_referenceCheck->references().brokenCount(),
                                m_referenceCheck->references().nearMissCount());
    m_gameCheck = std::make_unique<TGameLiveCheck>(*m_config, m_stack, options().xvmDefaultsFolder,
                                                   readOptions().maxFileSize);
    connect(m_gameCheck.get(), &TGameLiveCheck::verdictChanged, this,
            &EditorManager::gameVerdictChanged);
    const GameVerdict &verdict = m_gameCheck->verdict();
    emit gameVerdictChanged(verdict.errorCount(), verdict.warningCount(), verdict.loads());
    // Emitted last, so that handlers such as the disk watcher's setup find the configuration and
    // every panel in place.
    emit opened();
}

TextReadOptions EditorManager::readOptions()
{
    // For example, a limit of 10 MB gives 10 × 1024 × 1024 = 10485760 bytes as the largest file
    // read.
    return {TXCEncoding(options().codePageDefault), options().autoDetectCodePage,
            qint64(options().maxFileSizeMB) * 1024 * 1024};
}

void EditorManager::close()
{
    if (!m_config)
        return;
    // Recovery forgets the documents before the configuration that owns them is freed.
    m_recovery.forgetAll();
    m_recovery.setOpenConfiguration({});
    closeStack();
    m_config.reset();
    // Listeners are told the counts are zero and the verdict is gone before closed.
    emit referenceCountsChanged(0, 0);
    emit gameVerdictCleared();
    emit closed();
}

// The panels may be in the middle of handling the event that closes them (a menu command
// from their context menu), so they go once control is back in the event loop; until then
// they are hidden and tied to nothing.
void EditorManager::closeStack()
{
    // The checks go first, then the map, since both refer to the panels and configuration cleared
    // after them.
    m_gameCheck.reset();
    m_referenceCheck.reset();
    m_panels.clear();
    if (TEditors *stack = m_stack.data()) {
        // Cleared before hiding, so stack() and activePanel() already return null while the old
        // stack waits for deletion.
        m_stack.clear();
        // The scroll bar is the window's and serves the next configuration.
        m_mainScroll->disconnect(stack);
        m_mainScroll->hide();
        // Signals the dying stack sends before deleteLater runs no longer reach the manager.
        stack->disconnect(this);
        stack->hide();
        stack->deleteLater();
    }
}

// What is made later reads the options as they are then.
void EditorManager::applyOptions(OptionGroups groups)
{
    // A change to any one of these four groups, for example the language, makes the whole stack
    // reread the options.
    if (m_stack && (groups & (OptionGroup::Editors | OptionGroup::MainScroll | OptionGroup::Theme |
                              OptionGroup::Language)))
        m_stack->applyOptions(options());
    if (m_tree && (groups & OptionGroup::FilesTree))
        m_tree->applyLayout();
    // Validation changes reach both the configuration's checks and the game check's defaults
    // folder.
    if (m_config && (groups & OptionGroup::Validation))
        m_config->setValidationOptions(validationOptionsFrom(options()));
    if (m_gameCheck && (groups & OptionGroup::Validation))
        m_gameCheck->setDefaultsFolder(options().xvmDefaultsFolder);
    if (m_config && (groups & OptionGroup::Scripts))
        m_config->setDateUpdate(options().updateDateInConfig);
}
