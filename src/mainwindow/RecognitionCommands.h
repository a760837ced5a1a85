#pragma once

#include "settings/Options.h"

#include <QObject>

class TEditorMarks;
class EditorManager;
class QMenu;
class TMainActions;
class TXCSynEditor;

// The Analysis menu's recognition switches, the editors' context-menu commands of styles and of
// the paired bracket, and the count of repeats that the status bar shows for a selection.
class TRecognitionCommands : public QObject
{
    Q_OBJECT

public:
    // The jump to the paired bracket shows in `panelMenu` only where there is a bracket.
    TRecognitionCommands(TMainActions &actions, EditorManager &editors, QMenu *panelMenu);

private:
    void registerAll(TMainActions &actions);
    void registerStyles(TMainActions &actions);
    void registerPairedBracket(TMainActions &actions);
    // The active panel's control; a panel that never had one has nothing to mark.
    [[nodiscard]] TXCSynEditor *activeEdit() const;
    [[nodiscard]] TEditorMarks *activeMarks() const;
    void followActivePanel();
    void showRepeats();

    EditorManager &m_editors;
    QMenu *m_panelMenu;
    QMetaObject::Connection m_selectionConnection;
};
