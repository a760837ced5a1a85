#include "mainwindow/MainWindow.h"

#include "config/XCConfig.h"
#include "document/RecoveryStore.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/ThemeColors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/AssociationCommands.h"
#include "mainwindow/ClientCommands.h"
#include "mainwindow/ColorCommands.h"
#include "mainwindow/DiskCommands.h"
#include "mainwindow/EditCommands.h"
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
#include "mainwindow/ReferenceLiveCheck.h"
#include "mainwindow/ReferenceCommands.h"
#include "mainwindow/SearchCommands.h"
#include "mainwindow/SettingsCommands.h"
#include "mainwindow/StackCommands.h"
#include "mainwindow/SyntaxCommands.h"
#include "mainwindow/ThesaurusCommands.h"
#include "mainwindow/TolvaneApplication.h"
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

TMain::TMain(const QString &commandLineFile, QWidget *parent)
    : QMainWindow(parent), m_commandLineFile(commandLineFile)
{
    // The error handler was made before the window, by the program's entry.
    m_recovery = std::make_unique<TRecoveryStore>(dataFilePath(QStringLiteral("recovery")));
    setObjectName(QStringLiteral("Main"));
    resize(1130, 675);
    setMinimumSize(800, 300);
    setAcceptDrops(true);
    buildLayout();
    m_actions = new TMainActions(this);
    m_actions->buildMenuBar(menuBar());
    registerCommands();
    connect(&optionsSet(), &OptionsSet::changed, this, &TMain::applyOptions);
    m_loadingComplete.setSingleShot(true);
    m_loadingComplete.setInterval(10);
    connect(&m_loadingComplete, &QTimer::timeout, this, &TMain::tmLoadingCompleteTimer);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMain::~TMain()
{
    // Without a decision about them (the program closes after an error), the changes that are
    // still waiting are kept for the next start.
    m_recovery->flush();
    QCoreApplication::removeTranslator(&m_qtTexts);
}

TEditors *TMain::editors() const
{
    return m_editors.data();
}

void TMain::buildLayout()
{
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
    m_editorArea->installEventFilter(this);
    m_mainScroll = new QScrollBar(Qt::Vertical, work);
    m_mainScroll->setObjectName(QStringLiteral("VSBMain"));
    m_mainScroll->setFixedWidth(21);
    m_mainScroll->hide();
    workLayout->addWidget(m_editorArea, 1);
    workLayout->addWidget(m_mainScroll);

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

void TMain::registerCommands()
{
    m_fileCommands = std::make_unique<TFileCommands>(*m_actions, *this);
    m_associationCommands = std::make_unique<TAssociationCommands>(*this, *m_actions);
    m_packCommands = std::make_unique<TPackCommands>(*this, *m_actions, *m_fileCommands);
    m_editCommands = std::make_unique<EditCommands>(*this, *m_actions);
    m_encodingCommands = std::make_unique<TEncodingCommands>(*this, *m_actions);
    m_settingsCommands = std::make_unique<SettingsCommands>(*this, *m_actions);
    m_windowCommands = std::make_unique<TWindowCommands>(*this, *m_actions);
    m_helpCommands = std::make_unique<THelpCommands>(*this, *m_actions);
    m_updateCommands = std::make_unique<TUpdateCommands>(*this, *m_actions);
    m_viewCommands = std::make_unique<TViewCommands>(*this, *m_actions);
    m_openFiles = new TOpenFilesTree(*this, *m_actions, m_tree, m_splitter);
    new TValidationCommands(*this, *m_actions);
    new TRecognitionCommands(*this, *m_actions);
    new TColorCommands(*this, *m_actions);
    auto *search = new TSearchCommands(*this, *m_actions);
    new TReferenceCommands(*this, *m_actions, *search->results());
    m_clientCommands = new TClientCommands(*this, *m_actions);
    m_diskCommands = new TDiskCommands(*this);
    registerSyntaxCommands(*m_actions);
    m_stackCommands = std::make_unique<TStackCommands>(
        *m_actions, [this] { return config(); }, [this] { return editors(); },
        [this] { return m_editorArea->height(); });
    m_actions->buildMenu(m_editorsMenu, QStringLiteral("pmEditors"));
    m_thesaurusCommands = new TThesaurusCommands(*this, *m_actions, m_editorsMenu);
}

void TMain::UpdateCaption()
{
    QString caption = applicationTitle() + QLatin1Char(' ') + programVersion();
    if (options().debugMod)
        caption += QStringLiteral(" [") + localized(TextId::aDebugMod) + QLatin1Char(']');
    if (m_config)
        caption += QStringLiteral(" - ") + m_config->Information()->BootFileName;
    setWindowTitle(caption);
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TMain::setTreeWidth(int width)
{
    m_splitter->setSizes({width, std::max(0, m_splitter->width() - width)});
}

void TMain::FormShow()
{
    m_statusBar->showProgress(localized(TextId::StatusSettingsLoading));
    // Choosing the system's language applies it; so does finding it chosen already.
    if (options().language == systemLanguageIndex())
        applyLanguage();
    else
        optionsSet().set(&TOptions::language, systemLanguageIndex());
    m_settings = std::make_unique<TSettings>();
    TMainSettingsTarget target([this](int width) { setTreeWidth(width); });
    m_settings->Load(target);
    applyThemeColors();
    loadThesaurus();
    m_loadingComplete.start();
}

void TMain::restoreDefaultSettings()
{
    if (!m_settings)
        return;
    TMainSettingsTarget target([this](int width) { setTreeWidth(width); });
    m_settings->RestoreDefaults(target);
}

// The one place where a change of the options reaches the window and the open panels; what is
// made later reads the options as they are then.
void TMain::applyOptions(OptionGroups groups)
{
    if (groups & OptionGroup::Language)
        applyLanguage();
    if (groups & OptionGroup::Other)
        UpdateCaption();
    if (TErrorHandler *handler = errorHandler()) {
        handler->setLanguage(options().language);
        if (handler->DebugMode() != options().debugMod)
            handler->SetDebugMode(options().debugMod);
    }
    if (m_editors && (groups & (OptionGroup::Editors | OptionGroup::MainScroll |
                                OptionGroup::Theme | OptionGroup::Language)))
        m_editors->applyOptions(options());
    if (groups & OptionGroup::Theme)
        applyThemeColors();
    if (groups & (OptionGroup::Editors | OptionGroup::Language | OptionGroup::Other))
        m_thesaurusCommands->applyOptions();
    if (groups & OptionGroup::FilesTree)
        m_openFiles->applyLayout();
    if (m_config && (groups & OptionGroup::Validation))
        m_config->setValidationOptions(validationOptionsFrom(options()));
    if (m_config && (groups & OptionGroup::Scripts))
        m_config->setDateUpdate(options().updateDateInConfig);
}

void TMain::applyLanguage()
{
    m_statusBar->showProgress(localized(TextId::StatusLocalizing));
    QCoreApplication::removeTranslator(&m_qtTexts);
    // Qt's own texts are English already; in Russian its translation takes their place.
    if (options().language == liRussian &&
        m_qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
    m_actions->retranslate();
    // The help text separates its lines with LF CR; the label breaks on LF alone.
    m_helpLabel->setText(localized(TextId::HelpText).remove(QLatin1Char('\r')));
    layoutEditorArea();
    UpdateCaption();
    m_statusBar->retranslate();
    m_statusBar->showProgress(localized(TextId::StatusLocalized));
}

// The window's part of a theme; the panels take theirs with the options.
void TMain::applyThemeColors()
{
    const int theme = options().theme;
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
    menuBar()->setAutoFillBackground(true);
    m_statusBar->applyColors(main, mainText);
    setPaletteColor(m_helpLabel, QPalette::WindowText, color(u"lMainHelpFont"));
    setPaletteColor(m_editorArea, QPalette::Window, color(u"PanelMain"));
    const QColor splitter = color(u"VMainSplitter");
    setPaletteColor(m_splitter, QPalette::Window, splitter);
    for (int i = 0; i < m_splitter->count(); ++i) {
        if (QSplitterHandle *handle = m_splitter->handle(i)) {
            handle->setAutoFillBackground(true);
            setPaletteColor(handle, QPalette::Window, splitter);
        }
    }
    m_openFiles->applyTheme();
}

namespace {

// The one question the thesaurus asks at start-up, through the window's message boxes.
class TThesaurusUpdateQuestion final : public TThesaurusQuestions
{
public:
    explicit TThesaurusUpdateQuestion(QWidget *parent) : m_parent(parent) {}

    bool confirmThesaurusUpdate() override
    {
        return messageBoxes().Ask(m_parent, localized(TextId::MsgThesaurusNewer), false) ==
               TMessageBoxes::mbYes;
    }

private:
    QWidget *m_parent;
};

} // namespace

void TMain::loadThesaurus()
{
    TThesaurusUpdateQuestion question(this);
    m_thesaurus = std::make_unique<TThesaurus>(dataFilePath(QStringLiteral("thesaurus.tolvane")),
                                               m_settings->NewSettings(), &question);
    const ThLoadResult result = m_thesaurus->Load();
    m_thesaurusLoaded = result.Complete;
    if (!m_thesaurusLoaded && options().thesaurusEnable)
        messageBoxes().ShowError(this, thesaurusLoadMessage(result));
}

void TMain::tmLoadingCompleteTimer()
{
    m_loadingComplete.stop();
    if (options().fullScreenDefault)
        showMaximized();
    else
        showNormal();
    layoutEditorArea();
    m_associationCommands->startupStep();
    m_statusBar->showMessage(localized(TextId::StatusLoadingCompleted));
    if (!m_commandLineFile.isEmpty() && !m_config) {
        const QString boot = QFileInfo(m_commandLineFile).absoluteFilePath();
        if (QFileInfo(boot).isFile())
            LoadConfigFile(boot, options().fileLinks);
        else
            reportBootFileNotRead(boot);
    }
    offerRecoveredTexts(*this, m_recovery->folder());
    m_updateCommands->startupStep();
    m_clientCommands->chooseAtStartup(m_settings->NewSettings());
    m_startupCompleted = true;
    emit startupFinished();
}

void TMain::layoutEditorArea()
{
    const QSize area = m_editorArea->size();
    m_helpLabel->adjustSize();
    m_helpLabel->move(qRound(area.width() / 2.0 - m_helpLabel->width() / 2.0),
                      qRound(area.height() / 2.0 - m_helpLabel->height() / 2.0));
    if (m_editors)
        m_editors->setGeometry(0, 0, area.width(), area.height());
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editorArea && event->type() == QEvent::Resize)
        layoutEditorArea();
    return QMainWindow::eventFilter(watched, event);
}

// The panels may be in the middle of handling the event that closes them (a menu command
// from their context menu), so they go once control is back in the event loop; until then
// they are hidden and tied to nothing.
void TMain::closeStack()
{
    m_openFiles->setConfiguration(nullptr);
    m_statusBar->setConfiguration(nullptr, nullptr);
    m_diskCommands->setConfiguration(nullptr, nullptr, {});
    m_referenceCheck.reset();
    m_statusBar->showReferenceCounts(0, 0);
    if (TEditors *stack = m_editors.data()) {
        m_editors.clear();
        // The scroll bar is the window's and serves the next configuration.
        m_mainScroll->disconnect(stack);
        m_mainScroll->hide();
        stack->hide();
        stack->deleteLater();
    }
}

void TMain::LoadConfigFile(const QString &FileName, bool FollowReferences)
{
    m_statusBar->showProgress(localized(TextId::StatusConfigLoading));
    // Callers close first; a configuration still loaded here would leave its panels behind.
    closeStack();
    m_config.reset();
    try {
        auto config = std::make_unique<TXCConfig>();
        ConfigLoadOptions load;
        load.read = {TXCEncoding(options().codePageDefault), options().autoDetectCodePage,
                     qint64(options().maxFileSizeMB) * 1024 * 1024};
        load.validation = validationOptionsFrom(options());
        config->LoadConfig(FileName, options().filesListSorted, FollowReferences, load);
        config->setDateUpdate(options().updateDateInConfig);
        // The caption names the boot file, also under a new name.
        connect(config.get(), &TXCConfig::fileRenamed, this, [this](int index) {
            if (index == 0)
                UpdateCaption();
        });
        m_config = std::move(config);
        for (int i = 0; i < m_config->count(); ++i)
            m_recovery->watch(m_config->documentAt(i), FileName);
        m_editors = new TEditors(m_editorsMenu, m_mainScroll, options(), m_editorArea);
        layoutEditorArea();
        m_editors->showConfig(*m_config);
        connect(m_editors, &TEditors::message, m_statusBar, &TMainStatusBar::showMessage);
        m_openFiles->setConfiguration(m_config.get());
        m_statusBar->setConfiguration(m_config.get(), m_editors);
        m_referenceCheck = std::make_unique<TReferenceLiveCheck>(*m_config, m_editors);
        connect(m_referenceCheck.get(), &TReferenceLiveCheck::countsChanged, m_statusBar,
                &TMainStatusBar::showReferenceCounts);
        m_statusBar->showReferenceCounts(m_referenceCheck->references().brokenCount(),
                                         m_referenceCheck->references().nearMissCount());
        m_diskCommands->setConfiguration(m_config.get(), m_editors, load.read);
        m_editors->ShowStack();
        m_helpLabel->hide();
        UpdateCaption();
    } catch (const std::exception &error) {
        closeStack();
        m_config.reset();
        reportUnhandledException(QString::fromLocal8Bit(error.what()));
    }
    m_statusBar->showMessage(localized(TextId::StatusLoadingCompleted));
    reportUnreadBootFile();
    if (m_editors && m_editors->Count() > 0) {
        TEditor *first = m_editors->Items(0);
        first->SetActive(true);
        if (TXCSynEditor *edit = first->Edit())
            edit->setFocus();
    }
    emit configLoaded();
}

bool TMain::CloseConfig()
{
    if (!m_config)
        return true;
    if (m_config->anyModified()) {
        switch (messageBoxes().Ask(this, localized(TextId::MsgSaveConfigChanges), true)) {
        case TMessageBoxes::mbCancel:
            return false;
        case TMessageBoxes::mbYes: {
            // Cancelled at a file outside the boot folder: the configuration stays open.
            const TFileCommands::RSaveAllOutcome saved = m_fileCommands->saveAllAsking(false);
            if (saved.cancelled)
                return false;
            if (!saved.failures.empty()) {
                messageBoxes().ShowError(this, saveFailuresMessage(saved.failures));
                return false;
            }
            break;
        }
        case TMessageBoxes::mbNo:
            break;
        }
    }
    m_recovery->forgetAll();
    closeStack();
    m_config.reset();
    m_helpLabel->show();
    UpdateCaption();
    return true;
}

void TMain::DropFiles(const QStringList &fileNames)
{
    raise();
    activateWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (fileNames.isEmpty() || !QFileInfo(fileNames.first()).isFile())
        return;
    if (!CloseConfig())
        return;
    LoadConfigFile(QFileInfo(fileNames.first()).absoluteFilePath(), options().fileLinks);
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    QStringList fileNames;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            fileNames << url.toLocalFile();
    }
    event->acceptProposedAction();
    DropFiles(fileNames);
}

void TMain::closeEvent(QCloseEvent *event)
{
    if (!CloseConfig()) {
        event->ignore();
        return;
    }
    if (m_settings) {
        if (const Result<void> saved = m_settings->Save(); !saved)
            messageBoxes().ShowError(this, failureText(saved.failure()));
    }
    event->accept();
}

// A boot file that is missing or cannot be read still gets its panel (a missing one can be
// created there), but the user is told at once why the configuration is empty.
void TMain::reportUnreadBootFile()
{
    const TXCFileInformation *boot = m_config ? m_config->entryAt(0) : nullptr;
    if (!boot || (!boot->Missing && !boot->Unreadable))
        return;
    const QString reason = boot->Missing ? localized(TextId::StatusFileNotFound)
                                         : failureText(boot->ReadError, languageIndex());
    messageBoxes().ShowError(this, localized(TextId::MsgBootFileNotRead)
                                       .arg(QDir::toNativeSeparators(boot->FileName), reason));
}

// A boot file named on the command line that is no file at all is not loaded; the user is
// told why instead of seeing an empty window. Opening it without blocking names the reason
// (a FIFO, a folder, a symbolic link loop) and reads nothing.
void TMain::reportBootFileNotRead(const QString &fileName)
{
    QString reason = localized(TextId::StatusFileNotFound);
    if (!isFileAbsent(fileName)) {
        const Result<QByteArray> opened = readRegularFile(fileName, 0);
        if (!opened)
            reason = failureText(opened.failure(), languageIndex());
    }
    messageBoxes().ShowError(
        this,
        localized(TextId::MsgBootFileNotRead).arg(QDir::toNativeSeparators(fileName), reason));
}
