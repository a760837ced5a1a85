/*
 * Runs the program without any display settings, so starting the window system would abort it. A
 * clean exit therefore shows that the command finished without the editor. The tests check that
 * the help names every command form, that -h and --help print the same text wherever they appear,
 * that --version matches `version`, and that a command's usage error names that command's form.
 */
#include "app/CliRunner.h"

#include <gtest/gtest.h>

namespace {

// Without a display and without a platform chosen, loading the editor aborts the process, so a
// clean exit shows that the widget library was never started.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these three variables leaves no platform and no display to connect to.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(ProgramOptions, HelpPrintsEveryFormWithoutTheEditor)
{
    const CliRun reference = runTolvane({"help"}, withoutDisplay());
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    // The trailing space after each command name requires options to follow the name in the help
    // text.
    for (const QString form : {"tolvane [--screenshot FILE.png] [BOOTFILE]", "tolvane check ",
                               "tolvane clients ", "tolvane files ", "tolvane version"}) {
        EXPECT_TRUE(reference.out.contains(form)) << form.toStdString();
    }

    // -h or --help after other arguments still wins: these lines print the same help, exit 0 and
    // write nothing to stderr.
    const QStringList commandLines[] = {
        {"--help"},
        {"-h"},
        {"--screenshot", "shot.png", "--help"},
        {"@xvm.xc", "-h"},
    };
    for (const QStringList &arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun run = runTolvane(arguments, withoutDisplay());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, reference.out);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST(ProgramOptions, VersionOptionPrintsWhatTheVersionCommandPrints)
{
    const CliRun command = runTolvane({"version"}, withoutDisplay());
    ASSERT_EQ(command.exitCode, 0);
    EXPECT_TRUE(command.out.startsWith("Tolvane ")) << command.out.toStdString();

    const CliRun option = runTolvane({"--version"}, withoutDisplay());
    EXPECT_EQ(option.exitCode, 0);
    EXPECT_EQ(option.out, command.out);
    EXPECT_TRUE(option.err.isEmpty()) << option.err.toStdString();
}

TEST(ProgramOptions, CommandUsageErrorsNameTheirForm)
{
    // `check` and `files` with no boot file, and `clients` with an unknown option, each fail with
    // status 2 and the start of their own usage line.
    const struct
    {
        QStringList arguments;
        const char *usage;
    } cases[] = {
        {{"check"}, "usage: tolvane check [--canonical | --extended]"},
        {{"files"}, "usage: tolvane files [--no-follow]"},
        {{"clients", "--bogus"}, "usage: tolvane clients [--tests]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = runTolvane(c.arguments, withoutDisplay());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.usage)) << run.err.toStdString();
    }
}

} // namespace
