/*
 * Runs the tests under a QCoreApplication, with private user folders set up beforehand.
 */
#include "test_paths.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const auto user_folders = td_test::private_user_folders();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
