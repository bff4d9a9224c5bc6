/*
 * Runs the widget tests under one QApplication, or, if the build asks for it, each test in a
 * process of its own.
 */
#include "test_paths.h"
#include "test_process.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto user_folders = td_test::private_user_folders();
#ifdef TD_TEST_PROCESS_PER_TEST
    // The parent process returns here without creating a QApplication.
    if (!td_test::is_test_process())
        return td_test::run_each_test_in_own_process(argc, argv);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
