#pragma once

#include "associations/DesktopRegistration.h"

class TMain;
class TMainActions;

// The Settings menu's registration of the program with the desktop as the handler of its file
// types, and the step of start-up that asks about it once and renews it at every start.
class TAssociationCommands
{
public:
    TAssociationCommands(TMain &window, TMainActions &actions);

    // Start-up: asks the first-start question once, then renews the registration when the
    // option asks for it.
    void startupStep();

private:
    void addToRegistry();
    void removeFromRegistry();
    [[nodiscard]] TDesktopRegistration registration() const;
    // Tells about tools that were missing; true when the files were all written.
    bool report(const RRegistrationReport &report);

    TMain &m_window;
};
