#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// Today's date (or any date) in the system's short date format, without time, as the "date"
// key of a boot file carries it.
[[nodiscard]] QString shortDateText(const QDate &date, const QLocale &locale = QLocale::system());

// The position of the mod's boot file among full file names: the first that contains
// "@xvm.xc", else the first containing "xvm.xc", without regard to case; -1 when there is none.
[[nodiscard]] int findModBootFile(const QStringList &fileNames);

// Writes `date` as the value of the first "date" key outside comments and strings; comments may
// stand around its colon. False, leaving the text alone, when there is no such key with a
// string value.
bool setDateInText(QString &text, const QString &date);
