#include "mainwindow/ValidationCommands.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

TValidationCommands::TValidationCommands(TMain &window, TMainActions &actions)
    : QObject(&window), m_window(window)
{
    registerAll(actions);
    QLabel *panel = m_window.statusBarPanels()->panel(TMainStatusBar::ValidationPanel);
    panel->installEventFilter(this);
}

void TValidationCommands::registerAll(TMainActions &actions)
{
    const auto always = [](QAction *) { return true; };
    actions.setHandlers(QStringLiteral("aXCValidation"), {}, always);
    actions.setHandlers(QStringLiteral("aJSONFormatUsed"), {}, always);
}

void TValidationCommands::goToError()
{
    TEditors *editors = m_window.editors();
    const int index = m_window.statusBarPanels()->shownFile();
    TEditor *editor = editors ? editors->Items(index) : nullptr;
    // A hidden panel has no caret to show.
    if (!editor || !editor->document()->validationFailed() || !editor->Shown())
        return;
    editors->ScrollToEditor(index);
    const qint32 offset = editor->document()->validInfo().Result.Offset;
    if (offset < 0)
        return;
    TXCSynEditor *edit = editor->Edit();
    // A panel that withholds its control for a long line shows its notice instead of a caret.
    if (!edit) {
        editor->SetActive(true);
        return;
    }
    // The checker counts UTF-16 units, the control bytes of UTF-8.
    const QString &text = editor->document()->text();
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
        goToError();
    return QObject::eventFilter(watched, event);
}
