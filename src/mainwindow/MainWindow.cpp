/*
 * Builds and runs the main window. The constructor lays out the tree, the editor area with its
 * scroll bar and the status bar, makes the editor manager, wires the manager's signals to the
 * status bar and the caption, and then makes the command objects around the menus. Start-up has
 * two halves: the first show event applies the language and loads the settings, the theme and the
 * thesaurus, and a 10 ms single-shot timer then finishes start-up. That second half sizes the
 * window, loads a boot file named on the command line, offers recovered texts and marks start-up
 * complete. Later changes of the options come back through applyOptions, group by group. Closing
 * first asks the file commands to close the configuration, and only then stops auto-saving and
 * writes the settings.
 */
#include "mainwindow/MainWindow.h"

#include "config/XCConfig.h"
#include "document/RecoveryStore.h"
#include "editors/ThemeColors.h"
#include "mainwindow/AssociationCommands.h"
#include "mainwindow/ClientCommands.h"
#include "mainwindow/ColorCommands.h"
#include "mainwindow/DiskCommands.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/EncodingCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HelpCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainSettingsTarget.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/OpenFilesTree.h"
#include "mainwindow/PackCommands.h"
#include "mainwindow/RecognitionCommands.h"
#include "mainwindow/RecoveryOffer.h"
#include "mainwindow/ReferenceCommands.h"
#include "mainwindow/SearchCommands.h"
#include "mainwindow/SettingsCommands.h"
#include "mainwindow/StackCommands.h"
#include "mainwindow/ThesaurusCommands.h"
#include "mainwindow/ThesaurusStore.h"
#include "mainwindow/UiTexts.h"
#include "mainwindow/UpdateCommands.h"
#include "mainwindow/ValidationCommands.h"
#include "mainwindow/ViewCommands.h"
#include "mainwindow/WindowCommands.h"
#include "platform/DataFolder.h"
#include "platform/RegularFile.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Settings.h"
#include "settings/SettingsAutoSave.h"
#include "system/ErrorHandler.h"
#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusLoadMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>

#include <exception>

namespace {

// Changes one role on a copy of the widget's palette and sets the copy back, so every other role
// keeps the colour it had.
void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// The program's version as four numbers, as the caption shows it.
QString programVersion()
{
    return QStringLiteral("%1.%2.%3.0")
        .arg(TOLVANE_VERSION_MAJOR)
        .arg(TOLVANE_VERSION_MINOR)
        .arg(TOLVANE_VERSION_PATCH);
}

} // namespace

// The order of these steps matters. The recovery store and the widgets made by buildLayout (editor
// area, scroll bar, editors menu) must exist before the editor manager that receives them, and the
// manager must exist before the status bar follows it and before the commands are registered.
TMain::TMain(const QString &commandLineFile, const WindowDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_thesaurus(std::make_unique<ThesaurusStore>()),
      m_commandLineFile(commandLineFile)
{
    // The error handler was made before the window, by the program's entry.
    m_recovery = std::make_unique<TRecoveryStore>(dataFilePath(QStringLiteral("recovery")));
    setObjectName(QStringLiteral("Main"));
    resize(1130, 675);
    setMinimumSize(800, 300);
    setAcceptDrops(true);
    buildLayout();
    m_manager = std::make_unique<EditorManager>(m_editorArea, m_mainScroll, m_editorsMenu,
                                                *m_recovery, this);
    m_manager->setObjectName(QStringLiteral("EditorManager"));
    connect(m_manager.get(), &EditorManager::message, m_statusBar, &TMainStatusBar::showMessage);
    connect(m_manager.get(), &EditorManager::progress, m_statusBar, &TMainStatusBar::showProgress);
    connect(m_manager.get(), &EditorManager::referenceCountsChanged, m_statusBar,
            &TMainStatusBar::showReferenceCounts);
    connect(m_manager.get(), &EditorManager::gameVerdictChanged, m_statusBar,
            &TMainStatusBar::showGameVerdict);
    connect(m_manager.get(), &EditorManager::gameVerdictCleared, m_statusBar,
            &TMainStatusBar::clearGameVerdict);
    connect(m_manager.get(), &EditorManager::bootFileRenamed, this, &TMain::UpdateCaption);
    // The help label shows in the editor area only while no configuration is open. It hides when
    // one opens and returns when it closes, and the caption is redone each time so the boot file's
    // name appears or goes.
    connect(m_manager.get(), &EditorManager::opened, this, [this] {
        m_helpLabel->hide();
        UpdateCaption();
    });
    connect(m_manager.get(), &EditorManager::closed, this, [this] {
        m_helpLabel->show();
        UpdateCaption();
    });
    m_statusBar->follow(*m_manager);
    m_actions = new TMainActions(this);
    m_actions->buildMenuBar(menuBar());
    registerCommands();
    // Each later change of the options reaches applyOptions with the set of groups that changed.
    connect(&optionsSet(), &OptionsSet::changed, this, &TMain::applyOptions);
    // Single-shot, so the rest of start-up runs once, from the event loop, about 10 ms after
    // FormShow starts the timer, rather than inside the show event.
    m_loadingComplete.setSingleShot(true);
    m_loadingComplete.setInterval(10);
    connect(&m_loadingComplete, &QTimer::timeout, this, &TMain::tmLoadingCompleteTimer);
    // Centres the window at its initial 1130 by 675 size on the primary screen's available area;
    // with no primary screen the position is left as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMain::~TMain()
{
    // Without a decision about them (the program closes after an error), the changes that are
    // still waiting are kept for the next start.
    m_recovery->flush();
    // The translator is a member, so it is taken off the application before it is destroyed. The
    // application palette goes back to the system's, undoing what applyThemeColors set.
    QCoreApplication::removeTranslator(&m_qtTexts);
    QApplication::setPalette(systemPalette());
}

bool TMain::thesaurusLoaded() const
{
    return m_thesaurus->loaded();
}

void TMain::buildLayout()
{
    // The splitter holds the open-files tree on the left. On the right is a container with the
    // editor area and the main vertical scroll bar side by side. Only the right side stretches,
    // and the two sides start at 240 and 890 pixels.
    m_statusBar = new TMainStatusBar(this);
    setStatusBar(m_statusBar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("VMainSplitter"));
    m_tree = new QTreeView(m_splitter);
    m_tree->setObjectName(QStringLiteral("tvOpenFiles"));
    m_tree->setHeaderHidden(true);

    auto *work = new QWidget(m_splitter);
    auto *workLayout = new QHBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(0);
    m_editorArea = new QWidget(work);
    m_editorArea->setObjectName(QStringLiteral("pMain"));
    m_editorArea->setAutoFillBackground(true);
    // The window watches the area's resizes in eventFilter to recentre the help label and refit
    // the panels.
    m_editorArea->installEventFilter(this);
    m_mainScroll = new QScrollBar(Qt::Vertical, work);
    m_mainScroll->setObjectName(QStringLiteral("VSBMain"));
    m_mainScroll->setFixedWidth(21);
    // Starts hidden at a fixed 21-pixel width; it is handed to the editor manager in the
    // constructor.
    m_mainScroll->hide();
    workLayout->addWidget(m_editorArea, 1);
    workLayout->addWidget(m_mainScroll);

    // A child of the editor area with no layout, so layoutEditorArea alone positions it.
    m_helpLabel = new QLabel(m_editorArea);
    m_helpLabel->setObjectName(QStringLiteral("lMainHelp"));
    m_editorsMenu = new QMenu(this);
    m_editorsMenu->setObjectName(QStringLiteral("pmEditors"));

    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(work);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({240, 890});
    setCentralWidget(m_splitter);
}

// The order follows what each object is given. The file commands come first because the pack
// commands, the open-files tree and the client commands take them. The search commands come before
// the reference commands that take their results. The thesaurus commands receive the editors menu
// only after the actions have filled it.
void TMain::registerCommands()
{
    EditorManager &editors = *m_manager;
    TMessageBoxes &boxes = m_dialogs.boxes;
    m_fileCommands =
        std::make_unique<TFileCommands>(*m_actions, editors, boxes, m_dialogs.files, this);
    m_actions->setHandlers(QStringLiteral("aExit"), [this] { close(); });
    m_associationCommands = std::make_unique<TAssociationCommands>(*m_actions, boxes, this);
    m_packCommands = std::make_unique<TPackCommands>(*m_actions, editors, *m_fileCommands, boxes,
                                                     m_dialogs.files, *m_statusBar, this);
    m_editCommands = std::make_unique<EditCommands>(*m_actions, editors);
    m_encodingCommands =
        std::make_unique<TEncodingCommands>(*m_actions, editors, *m_statusBar, boxes, this);
    m_settingsCommands = std::make_unique<SettingsCommands>(
        *m_actions, boxes, this, [this] { return m_startupCompleted; },
        [this] { restoreDefaultSettings(); });
    m_windowCommands = std::make_unique<TWindowCommands>(*this, *m_actions);
    m_helpCommands = std::make_unique<THelpCommands>(*this, *m_actions, boxes);
    m_updateCommands =
        std::make_unique<TUpdateCommands>(*m_actions, *m_statusBar, boxes, m_dialogs.browser, this);
    m_viewCommands = std::make_unique<TViewCommands>(*m_actions, editors, m_tree, this);
    m_openFiles =
        new TOpenFilesTree(*m_actions, editors, *m_fileCommands, *m_statusBar, m_tree, m_splitter);
    // The manager learns the tree only here, because the tree itself needs the file commands made
    // above.
    editors.setFilesTree(m_openFiles);
    new TValidationCommands(*m_actions, editors, *m_statusBar);
    new TRecognitionCommands(*m_actions, editors, m_editorsMenu);
    new TColorCommands(*m_actions, editors);
    auto *search = new TSearchCommands(*m_actions, editors, m_dialogs.search, this);
    new TReferenceCommands(*m_actions, editors, *search->results(), m_dialogs.path,
                           m_dialogs.search, this);
    m_clientCommands = new TClientCommands(*m_actions, *m_fileCommands, boxes, m_dialogs.files,
                                           m_dialogs.clients, this);
    new TDiskCommands(editors, boxes, this);
    m_stackCommands = std::make_unique<TStackCommands>(*m_actions, editors);
    m_actions->buildMenu(m_editorsMenu, QStringLiteral("pmEditors"));
    m_thesaurusCommands =
        new TThesaurusCommands(*m_actions, editors, *m_thesaurus, m_editorsMenu, this);
}

// For example, with debug mode on and a boot file "xvm.xc" loaded, the caption is the title, a
// space, the version, " [", the debug text, "]", then " - xvm.xc".
void TMain::UpdateCaption()
{
    QString caption = applicationTitle() + QLatin1Char(' ') + programVersion();
    if (options().debugMod)
        caption += QStringLiteral(" [") + localized(TextId::aDebugMod) + QLatin1Char(']');
    if (const TXCConfig *config = m_manager->config())
        caption += QStringLiteral(" - ") + config->bootFileName();
    setWindowTitle(caption);
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs FormShow. Later shows, including the showMaximized or showNormal
    // call made when start-up finishes, go only to the base class.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TMain::setTreeWidth(int width)
{
    // The right side gets the rest of the splitter's width, never below 0; for example, 300 in a
    // 1130-pixel splitter gives sizes 300 and 830.
    m_splitter->setSizes({width, std::max(0, m_splitter->width() - width)});
}

void TMain::FormShow()
{
    // The steps run in order: language, settings load, auto-save, theme, thesaurus, then the
    // timer. loadThesaurus reads NewSettings, so it must come after the settings are loaded here.
    m_statusBar->showProgress(localized(TextId::StatusSettingsLoading));
    // Choosing the system's language applies it; so does finding it chosen already.
    if (options().language == systemLanguageIndex())
        applyLanguage();
    else
        optionsSet().set(&TOptions::language, systemLanguageIndex());
    m_settings = std::make_unique<TSettings>();
    // The target passes a saved tree width back through setTreeWidth and shows its questions
    // through the window's message boxes.
    TMainSettingsTarget target([this](int width) { setTreeWidth(width); }, m_dialogs.boxes);
    m_settings->Load(target);
    // From here every change of the options reaches the file soon, not only at a clean exit.
    m_settingsAutoSave = std::make_unique<SettingsAutoSave>(
        *m_settings, optionsSet(), [this](const Failure &failure) {
            // The message is the settings file's path with native separators, ": ", and the
            // failure's text.
            m_statusBar->showMessage(QDir::toNativeSeparators(m_settings->filePath()) +
                                     QStringLiteral(": ") + failureText(failure));
        });
    applyThemeColors();
    loadThesaurus();
    m_loadingComplete.start();
}

void TMain::restoreDefaultSettings()
{
    // Before FormShow has made the settings there is nothing to restore, so the call does nothing.
    if (!m_settings)
        return;
    TMainSettingsTarget target([this](int width) { setTreeWidth(width); }, m_dialogs.boxes);
    m_settings->RestoreDefaults(target);
}

// The window's own part of a change of the options; the editor manager applies the rest to the
// panels, the tree and the stack's scroll bar.
void TMain::applyOptions(OptionGroups groups)
{
    // `groups` is a set of flags, and each group redoes only its own part; for example, a change
    // of theme alone recolours without localising again.
    if (groups & OptionGroup::Language)
        applyLanguage();
    if (groups & OptionGroup::Other)
        UpdateCaption();
    // The error handler, when there is one, receives the language on every call whatever the
    // groups; its debug mode is set only when it differs from the options.
    if (TErrorHandler *handler = errorHandler()) {
        handler->setLanguage(options().language);
        if (handler->DebugMode() != options().debugMod)
            handler->SetDebugMode(options().debugMod);
    }
    if (groups & OptionGroup::Theme)
        applyThemeColors();
    if (groups & (OptionGroup::Editors | OptionGroup::Language | OptionGroup::Other))
        m_thesaurusCommands->applyOptions();
}

void TMain::applyLanguage()
{
    m_statusBar->showProgress(localized(TextId::StatusLocalizing));
    // The translator is removed first, so switching back to English drops Qt's Russian texts. It
    // is installed again only when the Russian file loads.
    QCoreApplication::removeTranslator(&m_qtTexts);
    // Qt's own texts are English already; in Russian its translation takes their place.
    if (options().language == liRussian &&
        m_qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
    // The help text separates its lines with LF CR; the label breaks on LF alone.
    m_helpLabel->setText(localized(TextId::HelpText).remove(QLatin1Char('\r')));
    // The help text's size changes with the language, so the label is centred again.
    layoutEditorArea();
    UpdateCaption();
    m_statusBar->retranslate();
    m_statusBar->showProgress(localized(TextId::StatusLocalized));
}

// The window's part of a theme; the panels take theirs with the options.
void TMain::applyThemeColors()
{
    const int theme = options().theme;
    // Menus, dialogs, scroll bars and lists take the theme from the application; the window's
    // own parts are coloured below.
    QApplication::setPalette(themePalette(theme));
    const auto color = [theme](QStringView key) { return themeQColor(key, theme); };
    const QColor main = color(u"MainColor");
    const QColor mainText = color(u"MainMenuFont");
    // The menu bar, buttons and scroll bars of the window (not of its dialogs, which are
    // windows of their own) take the same colours.
    QPalette window = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        window.setColor(role, main);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        window.setColor(role, mainText);
    setPalette(window);
    // With auto-fill on, the menu bar paints its background in the palette's Window colour set
    // above.
    menuBar()->setAutoFillBackground(true);
    m_statusBar->applyColors(main, mainText);
    setPaletteColor(m_helpLabel, QPalette::WindowText, color(u"lMainHelpFont"));
    setPaletteColor(m_editorArea, QPalette::Window, color(u"PanelMain"));
    const QColor splitter = color(u"VMainSplitter");
    setPaletteColor(m_splitter, QPalette::Window, splitter);
    // Each splitter handle is a widget of its own, so each one takes the colour too, with
    // auto-fill so that it is painted.
    for (int i = 0; i < m_splitter->count(); ++i) {
        if (QSplitterHandle *handle = m_splitter->handle(i)) {
            handle->setAutoFillBackground(true);
            setPaletteColor(handle, QPalette::Window, splitter);
        }
    }
    // The open-files tree exists by now because registerCommands ran in the constructor, before
    // any call to this method.
    m_openFiles->applyTheme();
}

namespace {

// The one question the thesaurus asks at start-up, through the window's message boxes.
class TThesaurusUpdateQuestion final : public TThesaurusQuestions
{
public:
    TThesaurusUpdateQuestion(QWidget *parent, TMessageBoxes &boxes)
        : m_parent(parent), m_boxes(boxes)
    {
    }

    bool confirmThesaurusUpdate() override
    {
        // Passing false gives a box with only Yes and No; only Yes confirms the update.
        return m_boxes.Ask(m_parent, localized(TextId::MsgThesaurusNewer), false) ==
               TMessageBoxes::mbYes;
    }

private:
    QWidget *m_parent;
    TMessageBoxes &m_boxes;
};

} // namespace

void TMain::loadThesaurus()
{
    // The question object lives on the stack only for the length of this call.
    TThesaurusUpdateQuestion question(this, m_dialogs.boxes);
    const ThLoadResult result = m_thesaurus->load(m_settings->NewSettings(), &question);
    // An incomplete load is reported only when the thesaurus is enabled in the options; otherwise
    // it passes silently.
    if (!result.Complete && options().thesaurusEnable)
        m_dialogs.boxes.ShowError(this, thesaurusLoadMessage(result));
}

void TMain::tmLoadingCompleteTimer()
{
    m_loadingComplete.stop();
    if (options().fullScreenDefault)
        showMaximized();
    else
        showNormal();
    // Once the window has its final size, the help label and the panels are laid out again.
    layoutEditorArea();
    m_openFiles->startupFinished();
    m_associationCommands->startupStep();
    m_statusBar->showMessage(localized(TextId::StatusLoadingCompleted));
    // A command-line file is loaded only while no configuration is open. Its path is made absolute
    // first, and anything for which isFile is false goes to reportBootFileNotRead.
    if (!m_commandLineFile.isEmpty() && !m_manager->config()) {
        const QString boot = QFileInfo(m_commandLineFile).absoluteFilePath();
        if (QFileInfo(boot).isFile())
            LoadConfigFile(boot, options().fileLinks);
        else
            reportBootFileNotRead(boot);
    }
    offerRecoveredTexts(*m_manager, *m_fileCommands, m_dialogs.boxes, this, *m_recovery);
    m_updateCommands->startupStep();
    m_clientCommands->chooseAtStartup(m_settings->NewSettings());
    // A first start is written down once its questions are answered, so that a crash later in
    // the run does not ask them again.
    if (m_settings->NewSettings())
        m_settingsAutoSave->schedule();
    // From here the callback given to the settings commands reports start-up as complete.
    m_startupCompleted = true;
    emit startupFinished();
}

void TMain::layoutEditorArea()
{
    const QSize area = m_editorArea->size();
    m_helpLabel->adjustSize();
    // For example, an 890 by 600 area and a 300 by 100 label place the label at 295, 250.
    m_helpLabel->move(qRound(area.width() / 2.0 - m_helpLabel->width() / 2.0),
                      qRound(area.height() / 2.0 - m_helpLabel->height() / 2.0));
    m_manager->fitToArea();
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editorArea && event->type() == QEvent::Resize)
        layoutEditorArea();
    // The resize is never consumed, so the editor area still gets it after the layout is redone.
    return QMainWindow::eventFilter(watched, event);
}

void TMain::LoadConfigFile(const QString &FileName, bool FollowReferences)
{
    m_fileCommands->loadConfig(FileName, FollowReferences);
}

bool TMain::CloseConfig()
{
    return m_fileCommands->closeConfig();
}

void TMain::DropFiles(const QStringList &fileNames)
{
    raise();
    activateWindow();
    // User input is left out, so the raise and the activation can take effect without the user's
    // clicks or keys running in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Only the first name counts. An empty list, or a first entry that is not a file, ends the
    // drop before anything is closed.
    if (fileNames.isEmpty() || !QFileInfo(fileNames.first()).isFile())
        return;
    // The open configuration must close first; if the user cancels or a save fails, nothing is
    // loaded.
    if (!CloseConfig())
        return;
    LoadConfigFile(QFileInfo(fileNames.first()).absoluteFilePath(), options().fileLinks);
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag that carries URLs is accepted here; whether they are local files is checked only at
    // the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    QStringList fileNames;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Non-local URLs are skipped. The drop is accepted even when none are left, and DropFiles
        // then only raises the window and returns.
        if (url.isLocalFile())
            fileNames << url.toLocalFile();
    }
    event->acceptProposedAction();
    DropFiles(fileNames);
}

void TMain::closeEvent(QCloseEvent *event)
{
    // If the configuration refuses to close, the window stays open and the settings are not saved.
    if (!CloseConfig()) {
        event->ignore();
        return;
    }
    if (m_settings) {
        // The auto-saver is destroyed before the final explicit save. A failed save is shown, but
        // the window still closes.
        m_settingsAutoSave.reset();
        if (const Result<void> saved = m_settings->Save(); !saved)
            m_dialogs.boxes.ShowError(this, failureText(saved.failure()));
    }
    event->accept();
}

// A boot file named on the command line that is no file at all is not loaded; the user is
// told why instead of seeing an empty window. Opening it without blocking names the reason
// (a FIFO, a folder, a symbolic link loop) and reads nothing.
void TMain::reportBootFileNotRead(const QString &fileName)
{
    // The default reason is that the file is missing. Only a path that exists is opened, and when
    // that fails, the failure's text in the current language takes the default's place.
    QString reason = localized(TextId::StatusFileNotFound);
    if (!isFileAbsent(fileName)) {
        const Result<QByteArray> opened = readRegularFile(fileName, 0);
        if (!opened)
            reason = failureText(opened.failure(), languageIndex());
    }
    m_dialogs.boxes.ShowError(
        this,
        localized(TextId::MsgBootFileNotRead).arg(QDir::toNativeSeparators(fileName), reason));
}
