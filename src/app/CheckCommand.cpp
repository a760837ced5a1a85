/*
 * Runs the check subcommand: parseOptions fills an Options record, and every later step reads only
 * that record. With --game, the single boot file goes to runGameCheck. With --references,
 * checkConfiguration loads full documents and prints each failing reference followed by a summary.
 * Otherwise it walks the configuration's files and prints one verdict line per file. Each
 * configuration returns 0, 1 or 2, and runCheckCommand keeps the largest. Results are written to
 * standard output in one UTF-8 write per configuration. Usage errors and unreadable or absent boot
 * files are reported on standard error with status 2.
 */
#include "app/CliCommand.h"
#include "app/GameCheckCommand.h"
#include "base/EscapedName.h"
#include "config/ConfigCheck.h"
#include "config/ConfigInformation.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "platform/RegularFile.h"
#include "references/ReferenceCheck.h"
#include "references/ReferenceMessage.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/ValidationText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// Texts of this command that the language table does not hold; the same in both languages.
const QString skippedText = QStringLiteral("skipped");
// Used as the JSON severity of every reference finding, and as the fallback text when a failed
// validation has no text of its own.
const QString errorText = QStringLiteral("error");
// Prefix of an unreadable entry's message; the read failure follows it in parentheses.
const QString unreadableText = QStringLiteral("unreadable");

// Failed sets the configuration's status to 1; Skipped entries keep the text "skipped" and are
// never given a validation text.
enum class Outcome
{
    Passed,
    Failed,
    Skipped
};

// Values when an option is absent: notation not canonical, references followed, text output,
// English, and the default size limit.
struct Options
{
    // Cleared again when passed on: the last validation flag is built as !canonical.
    bool canonical = false;
    // False with --no-follow; passed unchanged both to the reference loader and to the file walk.
    bool follow = true;
    bool references = false;
    bool json = false;
    // When set, parsing still runs in full, but runCheckCommand hands the only file to the game
    // check and nothing else runs.
    bool game = false;
    QString defaultsFolder;
    int language = liEnglish;
    // Only negative values are refused, so 0 passes through to the readers as given.
    qint64 maxFileSize = defaultMaxFileSize;
    QStringList files;
};

// Prints the message and this command's synopsis on standard error; 2 is the status for a command
// line that cannot be used.
int usageError(const QString &message)
{
    std::fprintf(stderr, "tolvane check: %s\n%s\n", qPrintable(message),
                 qPrintable(cliCommandUsage("check")));
    return 2;
}

// Returns 0 when the options are usable, else the exit status after the message.
int parseOptions(const QStringList &arguments, Options &options)
{
    QCommandLineParser parser;
    // Makes a single-dash word such as -lang a long option instead of a bundle of one-letter
    // flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption canonical(QStringLiteral("canonical"));
    const QCommandLineOption extended(QStringLiteral("extended"));
    const QCommandLineOption noFollow(QStringLiteral("no-follow"));
    // Options that are given a value name take a value; the others are plain flags.
    const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("en|ru"));
    const QCommandLineOption maxSize(QStringLiteral("max-size"), QString(),
                                     QStringLiteral("BYTES"));
    const QCommandLineOption references(QStringLiteral("references"));
    // Near misses were once warnings that this made errors; they are errors now, and scripts
    // that still ask for it keep working.
    const QCommandLineOption strict(QStringLiteral("strict"));
    const QCommandLineOption format(QStringLiteral("format"), QString(),
                                    QStringLiteral("text|json"));
    const QCommandLineOption game(QStringLiteral("game"));
    const QCommandLineOption defaultsFolder(QStringLiteral("defaults"), QString(),
                                            QStringLiteral("DIR"));
    parser.addOptions({canonical, extended, noFollow, language, maxSize, references, strict,
                       format, game, defaultsFolder});
    // The parser's first argument is the program's name.
    if (!parser.parse(QStringList{QStringLiteral("check")} + arguments))
        return usageError(parser.errorText());
    // --extended is the default notation, so besides this conflict test it is read only by the
    // --game test below.
    if (parser.isSet(canonical) && parser.isSet(extended))
        return usageError(QStringLiteral("--canonical and --extended exclude each other"));
    options.canonical = parser.isSet(canonical);
    options.follow = !parser.isSet(noFollow);
    options.references = parser.isSet(references);
    if (parser.isSet(format)) {
        const QString value = parser.value(format);
        if (value == u"json")
            options.json = true;
        else if (value != u"text")
            return usageError(QStringLiteral("--format takes text or json"));
    }
    options.game = parser.isSet(game);
    // --game refuses with status 2 any option that only the format or reference checks use.
    if (options.game && (options.references || options.canonical || parser.isSet(extended) ||
                         !options.follow || parser.isSet(strict)))
        return usageError(QStringLiteral("--game goes with --defaults, --format and --max-size "
                                         "only"));
    if (parser.isSet(defaultsFolder) && !options.game)
        return usageError(QStringLiteral("--defaults goes with --game"));
    // Empty when --defaults is absent, which the game check takes as "look beside the
    // configuration".
    options.defaultsFolder = parser.value(defaultsFolder);
    // Order matters: this test runs after the --game test, so --game --strict is reported by that
    // test first.
    if (parser.isSet(strict) && !options.references)
        return usageError(QStringLiteral("--strict goes with --references"));
    // Only reference and game checks can write JSON; the plain format check writes text only.
    if (options.json && !options.references && !options.game)
        return usageError(QStringLiteral("--format goes with --references or --game"));
    if (parser.isSet(language)) {
        const QString value = parser.value(language);
        if (value == u"en")
            options.language = liEnglish;
        else if (value == u"ru")
            options.language = liRussian;
        else
            return usageError(QStringLiteral("--lang takes en or ru"));
    }
    if (parser.isSet(maxSize)) {
        bool number = false;
        // toLongLong fails on anything but an integer that fits in 64 bits, leaving number false;
        // "1e6" and "-5" are refused, and "0" is accepted.
        options.maxFileSize = parser.value(maxSize).toLongLong(&number);
        if (!number || options.maxFileSize < 0)
            return usageError(QStringLiteral("--max-size takes a number of bytes"));
    }
    options.files = parser.positionalArguments();
    if (options.files.isEmpty())
        return usageError(QStringLiteral("no file given"));
    // The game check takes exactly one boot file, while the other modes loop over any number of
    // files.
    if (options.game && options.files.size() != 1)
        return usageError(QStringLiteral("--game checks one boot file"));
    return 0;
}

// Decides in fixed order: missing, then unreadable, then a check that did not run. Only these
// three cases fill the message, so an empty message tells the caller to fetch the validation text.
Outcome checkEntry(const TXCFileInformation &entry, const RValidInfo &check, int language,
                   QString &message)
{
    if (entry.Missing) {
        message = localized(TextId::StatusFileNotFound, language);
        return Outcome::Failed;
    }
    if (entry.Unreadable) {
        message =
            unreadableText + QStringLiteral(" (") + failureText(entry.ReadError, language) + u')';
        return Outcome::Failed;
    }
    // A check that is disabled or has no result counts as skipped, not failed, so it does not
    // raise the status.
    if (!check.Enabled || !check.HasResult) {
        message = skippedText;
        return Outcome::Skipped;
    }
    return check.Result.Failed ? Outcome::Failed : Outcome::Passed;
}

// Writes the UTF-8 bytes raw and flushes at once, so standard output keeps its place relative to
// the standard error written just after.
void writeOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Every reference of the configuration that fails, one line each (or one JSON array), then how
// many there were; returns the exit status.
int checkReferencesOf(const TXCConfig &config, const Options &options)
{
    TReferenceFiles files = TReferenceFiles::fromConfig(config);
    qsizetype referenceCount = 0;
    // referenceCount receives how many references were examined in all; findings holds only the
    // failing ones.
    const std::vector<RReferenceFinding> findings = checkReferences(files, &referenceCount);
    QString lines;
    QJsonArray array;
    for (const RReferenceFinding &finding : findings) {
        // Names are relative to the boot folder, so output does not depend on where the
        // configuration lies.
        const QString name = GetRelativeName(files.bootFolder(), files.file(finding.file).fileName);
        const QString message = referenceFindingText(files, finding, options.language);
        if (options.json) {
            array.append(QJsonObject{
                {QStringLiteral("file"), name},
                {QStringLiteral("line"), finding.line},
                {QStringLiteral("column"), finding.column},
                {QStringLiteral("kind"), referenceStatusName(finding.result.status)},
                {QStringLiteral("severity"), errorText},
                {QStringLiteral("message"), message},
            });
        } else {
            // file:line:column: message, one finding a line; escapedName and oneLineText keep
            // names and messages from breaking the line.
            lines += escapedName(name) + u':' + QString::number(finding.line) + u':' +
                     QString::number(finding.column) + QStringLiteral(": ") + oneLineText(message) +
                     u'\n';
        }
    }
    // For example, 40 references in 5 files with 2 failing fill the three placeholders with 40, 5
    // and 2.
    const QString summary = localized(TextId::MsgRefSummary, options.language)
                                .arg(referenceCount)
                                .arg(files.count())
                                .arg(findings.size()) +
                            u'\n';
    // The JSON on standard output stays one document; the summary goes beside it.
    if (options.json) {
        writeOut(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        std::fputs(summary.toUtf8().constData(), stderr);
    } else {
        writeOut(lines + summary);
    }
    // Status 1 as soon as any reference fails; unreadable boot files were already turned away with
    // 2 before this point.
    return findings.empty() ? 0 : 1;
}

// 2 after saying why when the boot file could not be read, else 0.
int bootUnreadable(const QString &file, bool unreadable, const Failure &reason,
                   const Options &options)
{
    // A nonzero return is what makes the callers stop; 0 lets them go on with the check.
    if (!unreadable)
        return 0;
    std::fprintf(stderr, "tolvane check: %s: cannot read: %s\n", qPrintable(escapedName(file)),
                 qPrintable(failureText(reason, options.language)));
    return 2;
}

// Checks one configuration; returns its exit status (0, 1 or 2).
int checkConfiguration(const QString &file, const Options &options)
{
    const QFileInfo info(file);
    // Anything that is there but is no readable file is read by the walk, which names why.
    if (isFileAbsent(info.absoluteFilePath())) {
        std::fprintf(stderr, "tolvane check: %s: no such file\n",
                     qPrintable(escapedName(file)));
        return 2;
    }
    // The editor's own reading and checking, with the options of a fresh installation but for
    // the notation, every kind of file checked.
    const TOptions defaults;
    const TextReadOptions read{TXCEncoding(defaults.codePageDefault), defaults.autoDetectCodePage,
                               options.maxFileSize};
    // The first three flags are fixed on; only the last, the notation, follows --canonical.
    const RValidationOptions validation{true, true, true, !options.canonical};
    // Reference checking needs the loaded documents, so this mode loads the whole configuration
    // instead of only walking it.
    if (options.references) {
        TXCConfig config;
        config.LoadConfig(info.absoluteFilePath(), 0, options.follow, {read, validation});
        const FileDocument *boot = config.bootDocument();
        // A nonzero status ends the check here, so an unreadable boot file prints no reference
        // lines.
        if (const int status =
                bootUnreadable(file, boot->state() == FileDocument::State::Unreadable,
                               boot->readFailure(), options))
            return status;
        return checkReferencesOf(config, options);
    }
    // Only the verdicts are wanted: no document is made, and UTF-8 files are never decoded.
    TXCConfigInformation information(info.absoluteFilePath(), options.follow);
    // checks[i] pairs with information.Items[i]; the loop below indexes both with the same i.
    const std::vector<RValidInfo> checks =
        checkConfigurationFiles(information, read, validation, 0);
    // The first item is the boot file's own entry, whose ReadError says why it could not be read.
    if (const int status = bootUnreadable(file, information.BootFileUnreadable,
                                          information.Items.front().ReadError, options))
        return status;
    int status = 0;
    QString lines;
    for (size_t i = 0; i < information.Items.size(); ++i) {
        const TXCFileInformation &entry = information.Items[i];
        QString message;
        const Outcome outcome = checkEntry(entry, checks[i], options.language, message);
        if (outcome == Outcome::Failed)
            status = 1;
        // A passed or failed verdict gets the validation text. If that is empty, the fallback is
        // the file kind's short name followed by ": error".
        if (outcome != Outcome::Skipped && message.isEmpty()) {
            message = ValidationText(checks[i].Result, options.language);
            if (message.isEmpty())
                message =
                    fileKindShortName(checks[i].Result.Kind) + QStringLiteral(": ") + errorText;
        }
        QString name = entry.RelativeName;
        // Backslashes become slashes, so a name prints the same whatever separator the walk
        // produced.
        name.replace(u'\\', u'/');
        lines += escapedName(name) + QStringLiteral(": ") + oneLineText(message) + u'\n';
    }
    writeOut(lines);
    return status;
}

} // namespace

// Checks every file of each configuration the way the editor checks its open files.
int runCheckCommand(const QStringList &arguments)
{
    Options options;
    // A nonzero status is a usage error (2), already printed.
    if (const int status = parseOptions(arguments, options))
        return status;
    if (options.game)
        return runGameCheck(
            {options.files.front(), options.defaultsFolder, options.json, options.maxFileSize});
    // Taking the maximum means one configuration that cannot be checked (2) outranks any number
    // that merely fail (1).
    int worst = 0;
    for (const QString &file : options.files)
        worst = std::max(worst, checkConfiguration(file, options));
    return worst;
}
