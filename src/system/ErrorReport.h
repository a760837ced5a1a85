#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The parts of the error handler's reports that are plain text: the split of a message into its
// ID and text, the log's blocks and the box's text.

struct RErrorMessage
{
    QString id;
    QString text;
};

// "!" and a seven-character ID open a message that carries one; "?" and one more character
// after that are cut off too. An empty message is "n/a" in both; one without the "!" has the ID
// "n/a".
[[nodiscard]] RErrorMessage splitErrorMessage(const QString &message);

// Where an error happened, as far as it is known.
struct RFaultLocation
{
    bool addressKnown = false;
    quintptr address = 0;
    quintptr mapAddress = 0; // the address inside the program's own image
    QString module = QStringLiteral("Not found");
    QString procedure = QStringLiteral("Not found");
    QString unit = QStringLiteral("Not found");
    int line = 0;
};

// "dd/mm/yyyy hh:nn:ss" with the date and time separators of the user's locale.
[[nodiscard]] QString logDateTime(const QDateTime &moment);

[[nodiscard]] QStringList startBlockHead(const QDateTime &moment);
[[nodiscard]] QString stopLine(const QDateTime &moment);
[[nodiscard]] QString debugModeLine(bool on, const QDateTime &moment);
inline constexpr char RaiseInHandlerLine[] = "********* Raise in Error handler *********";

// The log's block of one error, an empty line after it.
[[nodiscard]] QStringList errorReportBlock(const RErrorMessage &message, const QString &className,
                                           const RFaultLocation &location, const QDateTime &moment);

// The text of the report box in `language`; `logFileName` is the log file's name without folder.
[[nodiscard]] QString errorBoxText(const RErrorMessage &message, const RFaultLocation &location,
                                   bool debugMode, const QString &logFileName, int language);
