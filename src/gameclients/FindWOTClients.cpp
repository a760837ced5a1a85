/*
 * Gathers candidate client folders from the program's own folder and from each Windows
 * installation in the environment. Local folders go straight into the list. Registry-backed
 * sources go through ClientList, which drops empty folders and folders already in the list
 * (ignoring case), and passes read problems to the optional problems list, tagged with the source.
 * Installations are visited in environment order. Within each, the sources run as Lesta Game
 * Center, Wargaming Game Center, replay association, then uninstall entries, which sets the
 * discovery order that callers see.
 */
#include "gameclients/FindWOTClients.h"

#include "gameclients/ClientFiles.h"
#include "gameclients/GameCenter.h"

#include <QDir>

namespace {

const QString gameExe = QStringLiteral("WorldOfTanks.exe");

// The program placed inside a client folder finds that client alone; otherwise each immediate
// subfolder that holds a client is listed.
void addLocalClients(SArray &list, const QString &programFolder)
{
    if (programFolder.isEmpty())
        return;
    // Normalised to end in a slash so candidate paths can be built by plain concatenation.
    const QString folder = withTrailingSlash(programFolder);
    if (fileExists(folder + gameExe)) {
        // Returns at once: a program placed inside a client folder does not also look at the
        // folders below it.
        list.append(liftOutOfWinFolders(folder));
        return;
    }
    const QStringList subfolders =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &subfolder : subfolders) {
        const QString candidate = folder + subfolder + u'/';
        if (fileExists(candidate + gameExe))
            list.append(liftOutOfWinFolders(candidate));
    }
}

class ClientList
{
public:
    ClientList(SArray &list, QList<ClientSearchProblem> *problems)
        : m_list(list), m_problems(problems)
    {
    }

    void add(const QString &folder)
    {
        // The list already holds any local folders, so a registry source that repeats a local
        // folder is dropped too; for example, "C:/Games/WoT/" and "c:/games/wot/" count as one.
        if (!folder.isEmpty() && !m_list.contains(folder, Qt::CaseInsensitive))
            m_list.append(folder);
    }

    void report(int source, const QList<FileProblem> &problems)
    {
        // With a null problems list, reasons are discarded and discovery carries on.
        if (!m_problems)
            return;
        for (const FileProblem &problem : problems)
            m_problems->append({source, problem.fileName, problem.reason});
    }

private:
    SArray &m_list;
    QList<ClientSearchProblem> *m_problems;
};

void addGameCenterClients(ClientList &clients, const WindowsComputer &computer, GameCenterKind kind,
                          int source, bool includeTests)
{
    const QString exe = locateGameCenter(computer, kind);
    if (exe.isEmpty())
        return;
    QList<FileProblem> problems;
    const SArray games = readGameCenterGames(
        computer, folderOf(exe) + QStringLiteral("preferences.xml"), includeTests, problems);
    clients.report(source, problems);
    for (const QString &game : games)
        clients.add(game);
}

void addUninstallClients(ClientList &clients, const WindowsComputer &computer, bool includeTests)
{
    const std::optional<QStringList> entries = computer.registry().subkeyNames(
        RegistryRoot::CurrentUser,
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"));
    if (!entries || entries->isEmpty())
        return;
    for (const QString &entry : *entries) {
        // Entries known by name are skipped here and read below without the publisher test, so
        // each entry is looked at once.
        if (!releaseUninstallEntries().contains(entry, Qt::CaseInsensitive) &&
            !testUninstallEntries().contains(entry, Qt::CaseInsensitive))
            clients.add(uninstallEntryClient(computer, entry, includeTests));
    }
    for (const QString &entry : releaseUninstallEntries())
        clients.add(knownUninstallEntryClient(computer, entry));
    // Known test entries are added only with includeTests; for enumerated entries, includeTests
    // goes into the display-name test instead.
    if (includeTests) {
        for (const QString &entry : testUninstallEntries())
            clients.add(knownUninstallEntryClient(computer, entry));
    }
}

} // namespace

int FindWOTClients(SArray &list, int sources, bool includeTests,
                   const GameClientEnvironment &environment, QList<ClientSearchProblem> *problems)
{
    list.clear();
    if (sources & wsLocal)
        addLocalClients(list, environment.programFolder);

    ClientList clients(list, problems);
    const int registrySources = wsLestaGC | wsWargamingGC | wsReplays | wsUninstall;
    for (const auto &computer : environment.computers) {
        if (sources & registrySources)
            clients.report(0, computer->problems());
        if (sources & wsLestaGC)
            addGameCenterClients(clients, *computer, GameCenterKind::Lesta, wsLestaGC,
                                 includeTests);
        if (sources & wsWargamingGC)
            addGameCenterClients(clients, *computer, GameCenterKind::Wargaming, wsWargamingGC,
                                 includeTests);
        if (sources & wsReplays)
            clients.add(replayAssociationClient(*computer));
        if (sources & wsUninstall)
            addUninstallClients(clients, *computer, includeTests);
    }
    // The count is the final list size, so local and registry folders are counted alike.
    return int(list.size());
}
