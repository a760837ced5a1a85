#pragma once

#include "gameclients/GameClientEnvironment.h"
#include "gameclients/WOTInfo.h"

#include <QByteArrayView>

// Fills `info` for the client that `path` names: a client folder (with or without its trailing
// "/"), its "win32" or "win64" subfolder, or a file inside one of them. The Game Centers and
// the user's preferences are looked up in the installation of `environment` that holds the
// path. Never fails: a file that exists but cannot be read sets HasError and the fields filled
// before it remain.
void GetWOTInfo(const QString &path, RWOTInfo &info, const GameClientEnvironment &environment);

// The parts of a client's version text as they are cut out of "version.xml".
struct WOTVersionText
{
    QString raw;        // exactly as found
    QString title;      // trimmed, its first "#" written as "build "
    QString version;    // digits and points from the third character on
    QString build;      // every digit after the version
    bool found = false; // the trimmed text is not empty
};

[[nodiscard]] WOTVersionText cutVersionText(QByteArrayView versionXml);
