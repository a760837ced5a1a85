#pragma once

#include <QByteArray>
#include <QString>

// The files of the update folder and what the version file says.

inline constexpr char VersionFileName[] = "Tolvane.upd";
inline constexpr char InfoFileRuName[] = "UpdateInfo_ru.upd";
inline constexpr char InfoFileEnName[] = "UpdateInfo_en.upd";

// The update folder's address, ending in "/": $TOLVANE_UPDATE_URL when set (a "/" is added when
// it lacks one), otherwise the program's own server.
[[nodiscard]] QString updateBaseUrl();

struct RVersionFile
{
    qint64 build = 0;     // 0 when line 1 is not a whole number
    QString name;         // line 2, as it stands; empty when absent
    QString downloadPath; // line 3, trimmed; empty when absent
    bool hasDownload = false;
};

// Line 1 the newest build, line 2 the new version's name, line 3 the download's path relative to
// the update folder; further lines are ignored. Lines break at CR LF, LF or CR.
[[nodiscard]] RVersionFile parseVersionFile(const QString &text);

// Splits at CR LF, LF or CR; a text that ends in a line break has no empty last line.
[[nodiscard]] QStringList updateTextLines(const QString &text);
