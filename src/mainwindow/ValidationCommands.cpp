/*
 * Wires the format-check menu switches and the status bar's check panel to the editor panels. The
 * constructor registers the switches with an always-enabled test and no handler of its own. It
 * also routes clicks on the validation panel to goToError, which finds the panel whose result the
 * status bar shows and moves its caret to the failing offset.
 */
#include "mainwindow/ValidationCommands.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>

#include <algorithm>

TValidationCommands::TValidationCommands(TMainActions &actions, EditorManager &editors,
                                         TMainStatusBar &statusBar)
    : QObject(&editors), m_editors(editors), m_statusBar(statusBar)
{
    registerAll(actions);
    connect(&statusBar, &TMainStatusBar::panelClicked, this, [this](int panel) {
        if (panel == TMainStatusBar::ValidationPanel)
            goToError();
    });
}

void TValidationCommands::registerAll(TMainActions &actions)
{
    // The switches stay enabled at all times; giving them no handler leaves their toggling to the
    // actions themselves.
    const auto always = [](QAction *) { return true; };
    actions.setHandlers(QStringLiteral("aXCValidation"), {}, always);
    actions.setHandlers(QStringLiteral("aJSONFormatUsed"), {}, always);
}

void TValidationCommands::goToError()
{
    TEditors *editors = m_editors.stack();
    TEditor *editor = m_editors.panel(m_statusBar.checkShown());
    // A hidden panel has no caret to show.
    if (!editors || !editor || !editor->document()->validationFailed() || !editor->Shown())
        return;
    editors->ScrollToEditor(editor->Index());
    const qint32 offset = editor->document()->validInfo().Result.Offset;
    // With a negative offset the panel is only scrolled into view and its caret is left where it
    // was.
    if (offset < 0)
        return;
    TXCSynEditor *edit = editor->ensureEdit();
    // A panel that withholds its control for a long line shows its notice instead of a caret.
    if (!edit) {
        editor->SetActive(true);
        return;
    }
    // The checker counts UTF-16 units, the control bytes of UTF-8.
    const QString &text = editor->document()->text();
    // The offset is 1-based. For the text "äbcd" and an offset of 5, the first 4 units become 5
    // UTF-8 bytes, so the caret goes to byte 5. The clamp turns an offset past the end into the
    // text's end.
    const qsizetype units = std::clamp<qsizetype>(qsizetype(offset) - 1, 0, text.size());
    const qsizetype position = QStringView(text).left(units).toUtf8().size();
    edit->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(position));
    edit->ensureCursorVisible();
    // Activation is asked for only when the panel is not already active.
    if (!editor->Active())
        editor->SetActive(true);
    edit->setFocus();
}
