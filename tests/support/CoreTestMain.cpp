#include "support/TestFolders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    const IsolatedHome home; // never touch the user's own settings
    return RUN_ALL_TESTS();
}
