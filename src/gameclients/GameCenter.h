#pragma once

#include "gameclients/WOTInfo.h"
#include "platform/WindowsComputer.h"

#include <QList>
#include <QString>

#include <optional>

enum class GameCenterKind
{
    Lesta,
    Wargaming,
};

// The native path of the Game Center's executable, from its uninstall entry or from its URL
// protocol's icon; empty when neither names an existing file.
[[nodiscard]] QString locateGameCenter(const WindowsComputer &computer, GameCenterKind kind);

// The file of an icon location such as "C:\x\lgc.exe,0" or "\"C:\x\wot.exe\",1".
[[nodiscard]] QString iconLocationFile(const QString &iconLocation);

// The client folders of a Game Center's "preferences.xml": the current game first, then the
// working folders of its games manager, in file order, duplicates kept. A file that exists but
// cannot be read yields nothing and a problem.
[[nodiscard]] SArray readGameCenterGames(const WindowsComputer &computer,
                                         const QString &preferencesXml, bool includeTests,
                                         QList<FileProblem> &problems);

// A client is a release client unless its "version.xml" names the realm "CT" or "RPT".
// Nothing when that file exists but cannot be read.
[[nodiscard]] std::optional<bool> isReleaseClient(const QString &clientFolder,
                                                  QList<FileProblem> &problems);

// Uninstall entries of the current user that discovery knows by name.
[[nodiscard]] const QStringList &releaseUninstallEntries();
[[nodiscard]] const QStringList &testUninstallEntries();

// The client folder of an uninstall entry found by enumeration, accepted by its publisher and
// display name; empty when it is not accepted or does not hold a client.
[[nodiscard]] QString uninstallEntryClient(const WindowsComputer &computer, const QString &entry,
                                           bool includeTests);

// The client folder of an uninstall entry known by name; no publisher or name test is made.
[[nodiscard]] QString knownUninstallEntryClient(const WindowsComputer &computer,
                                                const QString &entry);

// The client folder of the program registered for ".wotreplay" files; empty when none.
[[nodiscard]] QString replayAssociationClient(const WindowsComputer &computer);
