/*
 * Builds the plain text of the error handler's output. splitErrorMessage takes a raw message apart
 * into ID and text, and logDateTime stamps lines with the locale's separators. The other builders
 * assemble the log's heading, stop line, debug-mode line and per-error block, and the report box's
 * text. Each depends only on its arguments, the system locale and the language table, so callers
 * may use them in any order.
 */
#include "system/ErrorReport.h"

#include "settings/Language.h"

#include <QLocale>

namespace {

// Upper-case hex, zero-padded to at least eight digits; a wider address keeps all its digits, e.g.
// 0x4a3f gives "00004A3F".
QString hex8(quintptr value)
{
    return QStringLiteral("%1").arg(quint64(value), 8, 16, QLatin1Char('0')).toUpper();
}

// The first character in `format` that is not a field letter or a quote.
QChar separatorIn(const QString &format, QChar fallback)
{
    // Spaces are skipped too, so "dd.MM.yy" yields '.', while "d MMM yyyy" holds no separator and
    // yields the fallback.
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return c;
    }
    return fallback;
}

} // namespace

RErrorMessage splitErrorMessage(const QString &message)
{
    if (message.isEmpty())
        return {QStringLiteral("n/a"), QStringLiteral("n/a")};
    RErrorMessage split{QStringLiteral("n/a"), message};
    // Both the "!" and seven ID characters must be present: "!AB12345Disk full" gives ID "AB12345"
    // and text "Disk full". A shorter "!" message is kept whole with ID "n/a".
    if (message.startsWith(QLatin1Char('!')) && message.size() >= 8) {
        split.id = message.mid(1, 7);
        split.text = message.mid(8);
    }
    // Applies with or without an ID: "?xOops" loses "?x" and leaves "Oops".
    if (split.text.startsWith(QLatin1Char('?')))
        split.text = split.text.mid(2);
    return split;
}

QString logDateTime(const QDateTime &moment)
{
    const QLocale locale = QLocale::system();
    const QChar date = separatorIn(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar time = separatorIn(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    // Fields stay day, month, year, hours (24-hour), minutes, seconds in every locale; only the
    // separators change.
    return moment.toString(QStringLiteral("dd%1MM%1yyyy hh%2mm%2ss").arg(date, time));
}

QStringList startBlockHead(const QDateTime &moment)
{
    return {QStringLiteral("========= Error handler is running ") + logDateTime(moment) +
                QStringLiteral(" ========="),
            QString()};
}

QString stopLine(const QDateTime &moment)
{
    return QStringLiteral("========= Error handler is stopped ") + logDateTime(moment) +
           QStringLiteral(" =========");
}

QString debugModeLine(bool on, const QDateTime &moment)
{
    return QStringLiteral("********* Debug Mode ") +
           (on ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char(' ') +
           logDateTime(moment) + QStringLiteral(" *********");
}

QStringList errorReportBlock(const RErrorMessage &message, const QString &className,
                             const RFaultLocation &location, const QDateTime &moment)
{
    QStringList block{QStringLiteral("> Exception"),
                      QString(),
                      QStringLiteral("  ID: ") + message.id,
                      QStringLiteral("  DataTime: ") + logDateTime(moment),
                      QString(),
                      QStringLiteral("  Message: ") + message.text,
                      QString(),
                      QStringLiteral("  Class: ") + className};
    // Location lines appear only when the throw address was recorded; otherwise the block ends
    // after Class.
    if (location.addressKnown) {
        block << QStringLiteral("  Address: ") + hex8(location.address);
        // mapAddress stays zero when no module was found for the address, and this line is then
        // left out.
        if (location.mapAddress != 0)
            block << QStringLiteral("  MAP-Address: ") + hex8(location.mapAddress);
        block << QStringLiteral("  Module: ") + location.module
              << QStringLiteral("  Procedure: ") + location.procedure
              << QStringLiteral("  Unit: ") + location.unit
              << QStringLiteral("  Line: ") + QString::number(location.line);
    }
    block << QString();
    return block;
}

QString errorBoxText(const RErrorMessage &message, const RFaultLocation &location, bool debugMode,
                     const QString &logFileName, int language)
{
    // The box separates its lines with LF CR, as the program's other long messages do.
    const QString lineBreak = QStringLiteral("\n\r");
    const QString address = location.addressKnown ? hex8(location.address) : QStringLiteral("n/a");
    QStringList lines{localized(TextId::MsgErrorUnexpected, language), QString()};
    // Debug mode shows the whole location; otherwise only the address, or "n/a" when it is
    // unknown.
    if (debugMode) {
        lines << QStringLiteral("ID: ") + message.id << QStringLiteral("Address: ") + address
              << QStringLiteral("Module: ") + location.module
              << QStringLiteral("Procedure: ") + location.procedure
              << QStringLiteral("Unit: ") + location.unit
              << QStringLiteral("Line: ") + QString::number(location.line);
    } else {
        lines << QStringLiteral("Address: ") + address;
    }
    lines << QStringLiteral("Message: ") + message.text << QString()
          << localized(TextId::MsgErrorCloseQuestion, language)
                 .replace(QStringLiteral("%s"), logFileName);
    return lines.join(lineBreak);
}
