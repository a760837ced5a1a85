/*
 * Runs the game check: finds XVM's default configuration, lets GameChecker load the boot file
 * through a disk source limited to the given file size, and prints every finding and then the
 * verdict, as text or as one JSON document. The defaults come from the named folder, or when none
 * is named, are searched for beside the configuration. Failing to find or load them is only noted
 * on standard error, and the check goes on without comparing keys. An absent boot file, or a named
 * folder with no defaults, gives status 2.
 */
#include "app/GameCheckCommand.h"

#include "config/ConfigInformation.h"
#include "gameload/GameCheck.h"
#include "gameload/GameDefaults.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

void writeOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Uses the check command's prefix, since this code is reached through tolvane check --game.
void note(const QString &text)
{
    std::fprintf(stderr, "tolvane check: %s\n", qPrintable(text));
}

// A message may quote a key or a string holding line breaks; the output keeps one line per
// finding.
QString oneLine(QString message)
{
    message.replace(u'\n', QStringLiteral("\\n"));
    message.replace(u'\r', QStringLiteral("\\r"));
    return message;
}

} // namespace

int runGameCheck(const GameCheckRequest &request)
{
    const QFileInfo info(request.bootFile);
    // Only an absent file stops here; anything else that cannot be read is left to the checker.
    if (isFileAbsent(info.absoluteFilePath())) {
        note(request.bootFile + QStringLiteral(": no such file"));
        return 2;
    }
    DiskGameSource source(request.maxFileSize);
    QString defaultBoot;
    // A folder that was named must hold the defaults, or the check stops with 2, unlike the
    // search, which may find nothing.
    if (!request.defaultsFolder.isEmpty()) {
        defaultBoot = defaultBootIn(QFileInfo(request.defaultsFolder).absoluteFilePath(), source);
        if (defaultBoot.isEmpty()) {
            note(request.defaultsFolder + QStringLiteral(": holds no @xvm.xc"));
            return 2;
        }
    } else {
        // Empty when nothing is found; the check still runs and the note below explains it.
        defaultBoot = findDefaultBoot(info.absoluteFilePath(), source);
    }
    GameChecker checker(source);
    const GameVerdict verdict = checker.check(info.absoluteFilePath(), defaultBoot);
    if (defaultBoot.isEmpty())
        note(QStringLiteral("no XVM default configuration (default/@xvm.xc) beside the "
                            "configuration: keys are not compared with it (--defaults DIR "
                            "names one)"));
    else if (!verdict.defaultsLoad)
        note(defaultBoot + QStringLiteral(": the default configuration does not load: keys are "
                                          "not compared with it"));

    // Trailing slash, so names relative to it come out without a leading separator.
    const QString bootFolder = info.absolutePath() + u'/';
    const QString errorText = QStringLiteral("error");
    const QString warningText = QStringLiteral("warning");
    const QString verdictText = verdict.loads()
                                    ? QStringLiteral("XVM loads this configuration")
                                    : QStringLiteral("XVM drops this configuration and uses its "
                                                     "defaults");
    if (request.json) {
        QJsonArray findings;
        for (const GameFinding &finding : verdict.load.findings) {
            // Any severity other than Warning is printed as an error.
            const bool warning = finding.severity == GameSeverity::Warning;
            findings.append(QJsonObject{
                {QStringLiteral("file"), GetRelativeName(bootFolder, finding.fileName)},
                {QStringLiteral("line"), finding.line},
                {QStringLiteral("column"), finding.column},
                {QStringLiteral("severity"), warning ? warningText : errorText},
                {QStringLiteral("message"), finding.message},
            });
        }
        // "defaults" is added only when the default configuration loaded, so it names the file the
        // keys were compared with.
        QJsonObject out{
            {QStringLiteral("loads"), verdict.loads()},
            {QStringLiteral("verdict"), verdictText},
            {QStringLiteral("findings"), findings},
        };
        if (verdict.defaultsLoad)
            out.insert(QStringLiteral("defaults"),
                       GetRelativeName(bootFolder, verdict.defaultBoot));
        writeOut(QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Indented)));
    } else {
        QString lines;
        for (const GameFinding &finding : verdict.load.findings) {
            // Errors carry no severity word; warnings get "warning: " before the message.
            lines += GetRelativeName(bootFolder, finding.fileName) + u':' +
                     QString::number(finding.line) + u':' + QString::number(finding.column) +
                     QStringLiteral(": ") +
                     (finding.severity == GameSeverity::Warning ? warningText + QStringLiteral(": ")
                                                                : QString()) +
                     oneLine(finding.message) + u'\n';
        }
        writeOut(lines + verdictText + u'\n');
    }
    // Findings alone do not set the status: only XVM dropping the configuration makes it 1.
    return verdict.loads() ? 0 : 1;
}
