#include "app/ProgramOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

int runHelpCommand(const QStringList &arguments);
int runVersionCommand(const QStringList &arguments);

std::optional<int> answerProgramOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    // Declared only so that the editor's own option and its value read as such.
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(),
                                        QStringLiteral("FILE.png"));
    parser.addOptions({help, version, screenshot});
    // An option unknown here (Qt's own, such as -platform, or a mistake) is the editor's to
    // judge, as it was before these options existed.
    if (!parser.parse(arguments))
        return std::nullopt;
    if (parser.isSet(help))
        return runHelpCommand({});
    if (parser.isSet(version))
        return runVersionCommand({});
    return std::nullopt;
}
