#pragma once

#include "settings/Options.h"
#include "settings/SettingsDocument.h"
#include "settings/SettingsTarget.h"

#include <QDate>
#include <QLocale>
#include <QString>

// The settings-file version this program writes and accepts.
inline constexpr QStringView SettingsFileVersion = u"1.9";
inline constexpr QStringView SettingsFileVersionPath = u"system.settingsfile.version";

// A document holding every key of the settings file, filled from the option values. It serves
// both the default document and saving, so the two always have the same layout.
[[nodiscard]] TSettingsDocument buildSettingsDocument(const TOptions &options);

// Applies every key of a document in the order that matters where one option governs another.
// A key missing from the document, or holding a value of the wrong type or out of its range, is
// taken from the defaults. Switches run their command only when the stored value differs from
// the option; a choice runs the command of its value, or nothing for a value outside the listed
// ones unless a catch-all is listed.
void applySettingsDocument(const TSettingsDocument &document, const TSettingsDocument &defaults,
                           TOptions &options, TSettingsTarget &target);

// The program's version as four numbers joined by ".".
[[nodiscard]] QString programFileVersion();
// The build number the settings file records and the About box shows.
inline constexpr qint64 ProgramBuild = 614;

// The date as written into the file: the locale's short date, "/" replaced by ".", lower case.
[[nodiscard]] QString settingsFileDate(const QDate &date, const QLocale &locale);
