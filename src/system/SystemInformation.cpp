/*
 * Builds the error handler's start block. /proc/cpuinfo and /proc/meminfo are read once each;
 * procFileValue pulls single values out of them, and megabytesOf converts the memory figures. Qt
 * supplies the system, locale and program details. The lines follow startBlockHead, so they carry
 * the same timestamped heading as the rest of the log, and a value that cannot be read comes out
 * empty or "Unknown" instead of failing.
 */
#include "system/SystemInformation.h"

#include "platform/FileVersion.h"
#include "system/ErrorReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QThread>

#include <cmath>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString readProcFile(const char *name)
{
    // A file that cannot be opened gives an empty text, so every value taken from it is empty.
    QFile file(QString::fromLatin1(name));
    // Files under /proc report no size: read until the end.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool isAdministrator()
{
#ifdef Q_OS_UNIX
    // Administrator means an effective user id of 0; other platforms always report User.
    return geteuid() == 0;
#else
    return false;
#endif
}

QString bullet(const char *name, const QString &value)
{
    return QStringLiteral(" • ") + QLatin1String(name) + QStringLiteral(": ") + value;
}

} // namespace

QString procFileValue(const QString &text, QStringView key)
{
    // Keys are compared after trimming, so "cpu MHz\t: 2400.000" matches "cpu MHz" and gives
    // "2400.000". A line that starts with the colon is skipped.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed().toString();
    }
    return {};
}

QString megabytesOf(const QString &meminfoValue)
{
    bool ok = false;
    // Only the first space-separated field counts: "16318816 kB" is 16318816 / 1024 = 15936.3,
    // rounded to "15936 Mb". An empty or non-numeric value gives "Unknown".
    const qint64 kilobytes = meminfoValue.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    if (!ok)
        return QStringLiteral("Unknown");
    return QStringLiteral("%1 Mb").arg(qRound64(kilobytes / 1024.0));
}

QStringList startBlock(const QDateTime &moment)
{
    const QString cpuinfo = readProcFile("/proc/cpuinfo");
    const QString meminfo = readProcFile("/proc/meminfo");
    const QLocale locale = QLocale::system();
    const bool admin = isAdministrator();
    // The first core's figure, rounded later: "2400.000" becomes "2400".
    const QString speed = procFileValue(cpuinfo, u"cpu MHz");
    QStringList lines = startBlockHead(moment);
    // Bits reflects the build's word size, and CPUCount is held to at least one.
    lines << QStringLiteral("> Operation System") << bullet("Name", QSysInfo::prettyProductName())
          << bullet("Version",
                    QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion())
          << bullet("Bits",
                    QSysInfo::WordSize == 64 ? QStringLiteral("x64") : QStringLiteral("x86"))
          << bullet("Path", QStringLiteral("/"))
          << bullet("Language", QLocale::languageToString(locale.language()))
          // The keyboard layout belongs to the display server, which this part does not see.
          << bullet("Keyboard", QStringLiteral("n/a")) << bullet("LangSep", locale.decimalPoint())
          << bullet("UserType", admin ? QStringLiteral("Admin") : QStringLiteral("User"))
          << bullet("isAdmin", admin ? QStringLiteral("True") : QStringLiteral("False"))
          << bullet("CPUCount", QString::number(std::max(1, QThread::idealThreadCount())))
          << bullet("CPUName", procFileValue(cpuinfo, u"model name"))
          << bullet("CPUSpeed",
                    speed.isEmpty() ? QString() : QString::number(qRound(speed.toDouble())))
          << bullet("MemorySize", megabytesOf(procFileValue(meminfo, u"MemTotal")))
          << bullet("AvailSize", megabytesOf(procFileValue(meminfo, u"MemAvailable"))) << QString()
          << QStringLiteral("> Main program")
          << bullet("Name", QCoreApplication::applicationFilePath())
          << bullet("Description", QCoreApplication::applicationName())
          << bullet("Version", programVersionStr()) << QString();
    return lines;
}
