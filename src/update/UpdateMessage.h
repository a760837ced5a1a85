#pragma once

#include <QString>

// What a finished check tells the user, in the check's language.
struct RUpdateMessage
{
    enum Kind
    {
        None,        // nothing to show
        Information, // an information box with OK
        Question,    // the download question, Yes/No
    };
    Kind kind = None;
    QString text;
};

// The server could not be reached, or gave no version file: shown only when asked from the menu.
[[nodiscard]] RUpdateMessage serverNotReachableMessage(bool interactive, int language);
// The server's build is not newer than ours: shown only when asked from the menu.
[[nodiscard]] RUpdateMessage noUpdateMessage(bool interactive, int language);
// A newer build: its name (may be empty), its change list (may be empty) and whether the version
// file named a download.
[[nodiscard]] RUpdateMessage newVersionMessage(const QString &name, const QString &changeList,
                                               bool hasDownload, int language);
