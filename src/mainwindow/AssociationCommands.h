#pragma once

#include "associations/DesktopRegistration.h"

class QWidget;
class TMainActions;
class TMessageBoxes;

// The Settings menu's registration of the program with the desktop as the handler of its file
// types, and the step of start-up that asks about it once and renews it at every start.
class TAssociationCommands
{
public:
    // Questions are asked over `window`.
    TAssociationCommands(TMainActions &actions, TMessageBoxes &boxes, QWidget *window);

    // Start-up: asks the first-start question once, then renews the registration when the
    // option asks for it.
    void startupStep();

private:
    void addToRegistry();
    void removeFromRegistry();
    [[nodiscard]] TDesktopRegistration registration() const;
    // Tells about tools that were missing; true when the files were all written.
    bool report(const RRegistrationReport &report);

    TMessageBoxes &m_boxes;
    QWidget *m_window;
};
