#include "mainwindow/MainWindow.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EncodingCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainSettingsTarget.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/OpenFilesTree.h"
#include "mainwindow/StackCommands.h"
#include "mainwindow/TolvaneApplication.h"
#include "mainwindow/UiTexts.h"
#include "mainwindow/ValidationCommands.h"
#include "platform/DataFolder.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "settings/Themes.h"
#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusLoadMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>

#include <exception>

namespace {

QColor themeColor(QStringView key, const QPalette &palette)
{
    const TThemeColor color = ThemeColor(key, options().theme);
    return color.windowText ? palette.color(QPalette::WindowText) : QColor::fromRgb(color.rgb);
}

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
    // The error handler of the program takes its place at the start of this constructor once
    // it exists; until then the application object reports escaped exceptions.
    setObjectName(QStringLiteral("Main"));
    resize(1130, 675);
    setMinimumSize(800, 300);
    setAcceptDrops(true);
    buildLayout();
    m_actions = new TMainActions(this);
    m_actions->buildMenuBar(menuBar());
    registerCommands();
    m_loadingComplete.setSingleShot(true);
    m_loadingComplete.setInterval(10);
    connect(&m_loadingComplete, &QTimer::timeout, this, &TMain::tmLoadingCompleteTimer);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMain::~TMain()
{
    // Panels go before the widgets that hold them.
    m_config.reset();
}

void TMain::buildLayout()
{
    m_statusBar = new TMainStatusBar(this);
    setStatusBar(m_statusBar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("VMainSplitter"));
    m_tree = new QTreeWidget(m_splitter);
    m_tree->setObjectName(QStringLiteral("tvOpenFiles"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);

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
    m_scrollBox = new QWidget(m_editorArea);
    m_scrollBox->setObjectName(QStringLiteral("pScrollBox"));
    m_scrollBox->setAutoFillBackground(true);
    m_scrollBox->setFocusPolicy(Qt::StrongFocus);
    m_scrollBox->hide();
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
    m_encodingCommands = std::make_unique<TEncodingCommands>(*this, *m_actions);
    m_openFilesTree = new TOpenFilesTree(*this, *m_actions, m_tree, m_splitter);
    m_validation = new TValidationCommands(*this, *m_actions);
    m_stackCommands = std::make_unique<TStackCommands>(
        *m_actions, [this] { return m_config.get(); }, [this] { return m_scrollBox->height(); });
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

void TMain::FormShow()
{
    m_statusBar->showProgress(localized(TextId::StatusSettingsLoading));
    setLanguageIndex(systemLanguageIndex());
    m_settings = std::make_unique<TSettings>();
    TMainSettingsTarget target(options(), [this](int width) {
        m_splitter->setSizes({width, std::max(0, m_splitter->width() - width)});
    });
    m_settings->Load(target);
    UpdateCaption();
    m_actions->updateTopLevel();
    // The help text separates its lines with LF CR; the label breaks on LF alone.
    m_helpLabel->setText(localized(TextId::HelpText).remove(QLatin1Char('\r')));
    m_helpLabel->adjustSize();
    applyThemeColors();
    loadThesaurus();
    m_loadingComplete.start();
}

void TMain::applyThemeColors()
{
    setPaletteColor(m_editorArea, QPalette::Window, themeColor(u"MainColor", palette()));
    setPaletteColor(m_helpLabel, QPalette::WindowText, themeColor(u"lMainHelpFont", palette()));
    setPaletteColor(m_scrollBox, QPalette::Window, themeColor(u"sePanelColor", palette()));
    if (m_config)
        m_config->Editors()->setHeaderColors(themeColor(u"seHeaderFontColor", palette()),
                                             themeColor(u"tvOpenFilesFontActiveFile", palette()));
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
    // The file-association question and registration run here (before the message below).
    m_statusBar->setPanelText(TMainStatusBar::MessagePanel,
                              localized(TextId::StatusLoadingCompleted));
    if (!m_commandLineFile.isEmpty() && QFileInfo(m_commandLineFile).isFile() && !m_config)
        LoadConfigFile(QFileInfo(m_commandLineFile).absoluteFilePath(), options().fileLinks);
    // The update question and check, then the choice of the current game client, run here.
    m_startupCompleted = true;
    emit startupFinished();
}

void TMain::layoutEditorArea()
{
    const QSize area = m_editorArea->size();
    m_helpLabel->adjustSize();
    m_helpLabel->move(qRound(area.width() / 2.0 - m_helpLabel->width() / 2.0),
                      qRound(area.height() / 2.0 - m_helpLabel->height() / 2.0));
    m_scrollBox->setGeometry(0, 0, area.width(), area.height());
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editorArea && event->type() == QEvent::Resize)
        layoutEditorArea();
    return QMainWindow::eventFilter(watched, event);
}

void TMain::LoadConfigFile(const QString &FileName, bool FollowReferences)
{
    m_statusBar->showProgress(localized(TextId::StatusConfigLoading));
    // Callers close first; a configuration still loaded here would leave its nodes behind.
    if (m_config) {
        m_config->Editors()->HideStack();
        m_config.reset();
    }
    try {
        m_config = std::make_unique<TXCConfig>();
        RLoadOptions load;
        load.DefaultEncoding = TXCEncoding(options().codePageDefault);
        load.AutoDetect = options().autoDetectCodePage;
        load.Editor = editorOptionsFrom(options());
        load.Validation = validationOptionsFrom(options());
        load.Thesaurus = m_thesaurus.get();
        load.Progress = [this](int done, int total) {
            if (done % 50 == 0)
                m_statusBar->showProgress(localized(TextId::StatusConfigLoading) +
                                          QStringLiteral(" %1/%2").arg(done).arg(total));
        };
        layoutEditorArea();
        m_config->LoadConfig(FileName, options().filesListSorted, FollowReferences,
                             {m_editorsMenu, m_mainScroll, m_tree, m_scrollBox}, load);
        TEditors *editors = m_config->Editors();
        connect(editors, &TEditors::modifiedChanged, this, [this](TEditor *editor) {
            m_statusBar->setPanelText(TMainStatusBar::ModifiedPanel,
                                      editor->Modified() ? localized(TextId::StatusModified)
                                                         : QString());
        });
        connect(editors, &TEditors::activeChanged, this, [this](int index) {
            const TEditor *editor = m_config ? m_config->Editors()->Items(index) : nullptr;
            m_statusBar->setPanelText(
                TMainStatusBar::ModifiedPanel,
                editor && editor->Modified() ? localized(TextId::StatusModified) : QString());
            m_statusBar->setPanelText(TMainStatusBar::EncodingPanel,
                                      editor ? editor->EncodingName() : QString());
        });
        // The syntax scheme joins the theme here once the schemes are in the tree.
        applyThemeColors();
        editors->ShowStack();
        UpdateCaption();
    } catch (const std::exception &error) {
        reportUnhandledException(error.what());
    }
    m_statusBar->setPanelText(TMainStatusBar::MessagePanel,
                              localized(TextId::StatusLoadingCompleted));
    if (m_config->Editors()->Count() > 0) {
        TEditor *first = m_config->Editors()->Items(0);
        first->SetActive(true);
        first->Edit()->setFocus();
    }
    emit configLoaded();
}

bool TMain::CloseConfig()
{
    if (!m_config)
        return true;
    if (m_config->Editors()->AnyModified()) {
        switch (messageBoxes().Ask(this, localized(TextId::MsgSaveConfigChanges), true)) {
        case TMessageBoxes::mbCancel:
            return false;
        case TMessageBoxes::mbYes: {
            const std::vector<RSaveFailure> failures = m_config->SaveAllFiles(false);
            if (!failures.empty()) {
                messageBoxes().ShowError(this, saveFailuresMessage(failures));
                return false;
            }
            break;
        }
        case TMessageBoxes::mbNo:
            break;
        }
    }
    m_config->Editors()->HideStack();
    m_config.reset();
    m_statusBar->clearPanels();
    m_helpLabel->show();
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
