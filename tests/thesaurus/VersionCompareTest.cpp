/*
 * Checks compareVersions on a table of version pairs, looking only at the sign of its result, and
 * checks that versionComponents refuses a component above 65535.
 */
#include "thesaurus/VersionCompare.h"

#include <gtest/gtest.h>

TEST(VersionCompare, ComparesComponentCountFirstThenEachComponent)
{
    struct Case
    {
        const char *left;
        const char *right;
        int expected; // sign
    };
    // More components win before any value is compared: "1.4.0" beats "1.5" and "2" loses to
    // "1.0"; within a count, components compare as numbers, so "1.10" beats "1.9".
    const Case cases[] = {
        {"1.4", "1.4", 0},     {"1.10", "1.9", 1},    {"1.9", "1.10", -1}, {"1.4.0", "1.5", 1},
        {"2", "1.0", -1},      {" 1.4 ", "1.4", 0},   {"1.x", "1.0", 0},   {"", "0", 0},
        {"0.0.1", "0.0.0", 1}, {"65536.1", "2.1", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        const int result = compareVersions(QString::fromUtf8(c.left), QString::fromUtf8(c.right));
        // (result > 0) - (result < 0) folds any magnitude to -1, 0 or 1; a result of 7 gives 1 - 0
        // = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.expected);
    }
}

TEST(VersionCompare, RejectsComponentsAbove65535)
{
    EXPECT_TRUE(versionComponents(QStringLiteral("1.65535")).has_value());
    EXPECT_FALSE(versionComponents(QStringLiteral("1.65536")).has_value());
}
