#include "mainwindow/ValidationCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/ValidationText.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>

namespace {

struct RKindSwitch
{
    const char *id;
    TXCFileKind kind;
    bool TOptions::*option;
};

constexpr RKindSwitch kindSwitches[] = {
    {"aJSONValidate", fkConfig, &TOptions::validateJSON},
    {"aXMLValidate", fkXML, &TOptions::validateXML},
    {"aINIValidate", fkINI, &TOptions::validateINI},
};

} // namespace

TValidationCommands::TValidationCommands(TMain &window, TMainActions &actions)
    : QObject(&window), m_window(window)
{
    registerAll(actions);
    QLabel *panel = m_window.statusBarPanels()->panel(TMainStatusBar::ValidationPanel);
    panel->installEventFilter(this);
    connect(&m_window, &TMain::configLoaded, this, [this] { configLoaded(); });
}

TXCConfig *TValidationCommands::config() const
{
    return m_window.Config();
}

void TValidationCommands::registerAll(TMainActions &actions)
{
    const auto always = [](QAction *) { return true; };
    // The submenu's update runs whenever the window is idle, like every caption's; a language
    // switch then also re-words the result on show.
    actions.setHandlers(QStringLiteral("aXCValidation"), {}, [this](QAction *) {
        followLanguage();
        return true;
    });
    actions.setHandlers(QStringLiteral("aJSONFormatUsed"), {}, always);
    for (const RKindSwitch &entry : kindSwitches) {
        const QString id = QString::fromLatin1(entry.id);
        QAction *action = actions.action(id);
        action->setCheckable(true);
        const TXCFileKind kind = entry.kind;
        bool TOptions::*option = entry.option;
        actions.setHandlers(
            id,
            [this, action, kind, option] {
                options().*option = action->isChecked();
                switchKind(kind, options().*option);
            },
            [option](QAction *target) {
                target->setChecked(options().*option);
                return true;
            });
    }
    auto *notation = new QActionGroup(actions.action(QStringLiteral("aJSONFormatUsed")));
    for (const auto &[id, format] : {std::pair{"aJSONCanonicalFormat", jfCanonical},
                                     std::pair{"aJSONExtendedFormat", jfExtended}}) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        notation->addAction(action);
        const int value = format;
        actions.setHandlers(
            QString::fromLatin1(id),
            [this, value] {
                options().jsonFormat = value;
                chooseNotation(value == jfExtended);
            },
            [value](QAction *target) {
                target->setChecked(options().jsonFormat == value);
                return true;
            });
    }
}

void TValidationCommands::switchKind(TXCFileKind Kind, bool On)
{
    if (TXCConfig *configuration = config()) {
        configuration->SetKindValidation(Kind, On);
        showActiveAndRepaint();
    }
}

void TValidationCommands::chooseNotation(bool Extended)
{
    if (TXCConfig *configuration = config()) {
        configuration->SetJSONNotation(Extended);
        showActiveAndRepaint();
    }
}

void TValidationCommands::showActiveAndRepaint()
{
    if (const TEditor *active = config() ? config()->Editors()->ActiveEditor() : nullptr)
        ShowValidation(active);
    m_window.openFilesTree()->viewport()->update();
}

void TValidationCommands::configLoaded()
{
    TXCConfig *configuration = config();
    if (!configuration)
        return;
    TEditors *editors = configuration->Editors();
    connect(editors, &TEditors::validationChanged, this,
            [this](TEditor *editor) { resultChanged(editor); });
    connect(editors, &TEditors::activeChanged, this, [this](int index) {
        ShowValidation(config() ? config()->Editors()->Items(index) : nullptr);
    });
    // The first panel became active before these connections existed.
    ShowValidation(editors->ActiveEditor());
}

void TValidationCommands::resultChanged(TEditor *Editor)
{
    if (Editor->Active())
        ShowValidation(Editor);
    m_window.openFilesTree()->viewport()->update();
}

void TValidationCommands::ShowValidation(const TEditor *Editor)
{
    TMainStatusBar *bar = m_window.statusBarPanels();
    m_shownLanguage = languageIndex();
    if (Editor && Editor->ValidInfo().Enabled && Editor->ValidInfo().HasResult) {
        bar->setPanelText(TMainStatusBar::ValidationPanel,
                          ValidationText(Editor->ValidInfo().Result));
        bar->setPanelTag(TMainStatusBar::ValidationPanel, Editor->Index());
    } else {
        bar->setPanelText(TMainStatusBar::ValidationPanel, QString());
        bar->setPanelTag(TMainStatusBar::ValidationPanel, -1);
    }
}

void TValidationCommands::followLanguage()
{
    if (m_shownLanguage == languageIndex())
        return;
    const int shown = m_window.statusBarPanels()->panelTag(TMainStatusBar::ValidationPanel);
    if (shown >= 0 && config())
        ShowValidation(config()->Editors()->Items(shown));
    m_shownLanguage = languageIndex();
}

void TValidationCommands::GoToError()
{
    TXCConfig *configuration = config();
    const int index = m_window.statusBarPanels()->panelTag(TMainStatusBar::ValidationPanel);
    if (!configuration || index < 0)
        return;
    TEditors *editors = configuration->Editors();
    TEditor *editor = editors->Items(index);
    // A hidden panel has no caret to show.
    if (!editor || !editor->ValidationFailed() || !editor->Shown())
        return;
    editors->ScrollToEditor(index);
    const qint32 offset = editor->ValidInfo().Result.Offset;
    if (offset < 0)
        return;
    TXCSynEditor *edit = editor->Edit();
    // The checker counts UTF-16 units, the control bytes of UTF-8.
    const QString text = edit->documentText();
    const qsizetype units = std::clamp<qsizetype>(qsizetype(offset) - 1, 0, text.size());
    const qsizetype position = QStringView(text).left(units).toUtf8().size();
    edit->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(position));
    edit->ensureCursorVisible();
    if (!editor->Active())
        editor->SetActive(true);
    edit->setFocus();
}

bool TValidationCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        watched == m_window.statusBarPanels()->panel(TMainStatusBar::ValidationPanel))
        GoToError();
    return QObject::eventFilter(watched, event);
}
