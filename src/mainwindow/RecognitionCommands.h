#pragma once

#include "settings/Options.h"

#include <QObject>

class TEditorMarks;
class TMain;
class TMainActions;
class TXCSynEditor;

// The Analysis menu's recognition switches, the editors' context-menu commands of styles and of
// the paired bracket, and the count of repeats that the status bar shows for a selection.
class TRecognitionCommands : public QObject
{
    Q_OBJECT

public:
    TRecognitionCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);
    void registerStyles(TMainActions &actions);
    void registerPairedBracket(TMainActions &actions);
    // The active panel's control; a panel that never had one has nothing to mark.
    [[nodiscard]] TXCSynEditor *activeEdit() const;
    [[nodiscard]] TEditorMarks *activeMarks() const;
    void followActivePanel();
    void showRepeats();

    TMain &m_window;
    QMetaObject::Connection m_selectionConnection;
};
