/*
 * Checks where dataFolder and dataFilePath point: a TOLVANE_HOME value wins after path cleaning,
 * and without it the folder falls back to Tolvane under HOME's .config. ScopedEnvironment sets
 * each variable for one test and restores it when the test ends.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScopedEnvironment
{
public:
    // Records whether the variable was set as well as its value, since qgetenv gives an empty
    // array for both cases; a null value unsets the variable, an empty non-null one sets it empty.
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

TEST(DataFolder, EnvironmentVariableWinsAndIsCleaned)
{
    QTemporaryDir home;
    // Cleaning drops the sub/.. step, so the expected folder is the bare temporary path.
    const ScopedEnvironment environment("TOLVANE_HOME", (home.path() + "/sub/..").toLocal8Bit());
    EXPECT_EQ(dataFolder(), QDir::cleanPath(home.path()));
    EXPECT_EQ(dataFilePath("settings.tolvane"), QDir::cleanPath(home.path()) + "/settings.tolvane");
}

TEST(DataFolder, WithoutEnvironmentFallsBackToPerUserFolder)
{
    QTemporaryDir fakeHome;
    const ScopedEnvironment noHome("TOLVANE_HOME", QByteArray());
    const ScopedEnvironment home("HOME", fakeHome.path().toLocal8Bit());
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QByteArray());
    // The test binary's folder holds no settings.tolvane, so portable use does not apply.
    EXPECT_EQ(dataFolder(), fakeHome.path() + "/.config/Tolvane");
}

} // namespace
