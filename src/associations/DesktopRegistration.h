#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The per-user folders of the freedesktop specifications that the registration writes to.
struct RDesktopFolders
{
    QString DataHome;   // XDG_DATA_HOME, by default ~/.local/share
    QString ConfigHome; // XDG_CONFIG_HOME, by default ~/.config

    [[nodiscard]] static RDesktopFolders fromEnvironment();
};

// What one registration or removal did. Files are the registration itself; the tools only
// tell the desktop's caches about them, so a missing tool leaves the files in place.
struct RRegistrationReport
{
    bool FilesDone = true;    // every file of ours was written (or removed)
    QString FailedFile;       // the first file that could not be written or removed
    QString FailureReason;    // the system's reason for it
    QStringList MissingTools; // tools not found on the search path
    QStringList FailedTools;  // tools that ran and reported a failure

    [[nodiscard]] bool complete() const
    {
        return FilesDone && MissingTools.isEmpty() && FailedTools.isEmpty();
    }
};

// The program's registration with the desktop as the handler of its four file types, for the
// current user only: a desktop entry that opens a file given as the first argument, a
// shared-mime-info package declaring the types, the application and document icons, and the
// program as the default application of the types. No administrator rights are needed.
class TDesktopRegistration
{
public:
    // `executable` is the program the desktop entry starts; `toolPath` the folders searched for
    // xdg-mime, update-desktop-database and update-mime-database (empty: the system's PATH).
    TDesktopRegistration(RDesktopFolders folders, QString executable, QStringList toolPath = {});

    RRegistrationReport Register() const;
    // Removes every file of ours and our entries from the lists of default applications; the
    // lists themselves and the desktop's caches belong to the user and stay.
    RRegistrationReport Unregister() const;

    // Every file the registration writes, with full names.
    [[nodiscard]] QStringList ownFiles() const;
    [[nodiscard]] QString desktopEntryFile() const;
    [[nodiscard]] QString mimePackageFile() const;
    // The text of the desktop entry and of the mime package.
    [[nodiscard]] QByteArray desktopEntry() const;
    [[nodiscard]] static QByteArray mimePackage();

    // Quotes an argument of a desktop entry's Exec key as the desktop entry format asks.
    [[nodiscard]] static QString quoteExecArgument(const QString &argument);

    static constexpr char16_t DesktopFileName[] = u"tolvane.desktop";

private:
    struct RIcon
    {
        QString resource;
        QString file;
    };
    [[nodiscard]] std::vector<RIcon> icons() const;
    void runTool(const QString &tool, const QStringList &arguments,
                 RRegistrationReport &report) const;
    void forgetDefaults(RRegistrationReport &report) const;
    void writeDefaultsWithoutTool(RRegistrationReport &report) const;
    [[nodiscard]] QStringList defaultListFiles() const;

    RDesktopFolders m_folders;
    QString m_executable;
    QStringList m_toolPath;
};
