#pragma once

#include "debug_capture.h"
#include "program_fixture.h"

#include <QApplication>
#include <QVariant>

// The shell's tests: a program folder of the test's own for the data, and in
// ui_plugins/ beside the test program the test panels the test chooses.
class shell_fixture : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        qApp->setProperty("td_load_order", QVariant());
    }
    void TearDown() override
    {
        td_test::program_fixture::TearDown();
        qApp->setStyleSheet(QString());
    }

    // The test panel library of that name (or another test library under the
    // panel's file name).
    void install_panel(const QString& panel, const QString& library = QString())
    {
        td_test::program_fixture::install_panel(panel, QString(TD_TEST_PLUGIN_DIR), library);
    }
    void install_all_panels()
    {
        for (const char* p : {"panel_logbook", "panel_fix_hub", "panel_device_hub", "panel_guide",
                              "panel_preferences", "panel_accounts", "panel_link"})
            install_panel(p);
    }
};
