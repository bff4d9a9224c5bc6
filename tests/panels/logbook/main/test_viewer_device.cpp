// The viewer end to end with the simulated device ("used" state): after a login the
// device's logs are listed, a day of them is read over the link and drawn, a marker's
// details name the device as the device itself answers, and a logout takes the
// device's logs off the lists.
#include "gps_marker_browser.h"
#include "viewer_device_fixture.h"

#include <QLabel>
#include <QPushButton>

using viewer_device = viewer_test::device_fixture;

TEST_F(viewer_device, a_login_lists_the_device_logs_and_a_day_of_them_is_drawn_from_the_device)
{
    write_config(QStringLiteral("1")); // logs shown from the device
    open_device_viewer();
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    ASSERT_EQ(answer, 0);
    viewer->slot_login_state_changed(true);
    ASSERT_TRUE(td_test::pump_until([&]() { return device_rows() > 0; }, 30000));
    EXPECT_EQ(device_rows(), 32);

    // The day of the device's last logs (its clock stands at 2014-03-05).
    calls->clear();
    viewer->slot_filter_date(QDate(2014, 3, 5), QDate(2014, 3, 5));
    const QVariantMap s = state();
    ASSERT_GT(s.value(QStringLiteral("logs")).toInt(), 0);
    EXPECT_GT(s.value(QStringLiteral("markers")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), s.value(QStringLiteral("logs")).toInt());
    const QList<QVariantMap> markers = sent_markers();
    ASSERT_FALSE(markers.isEmpty());
    const QVariantMap first = markers.first();
    EXPECT_TRUE(first.value(QStringLiteral("tag")).toString().startsWith(QLatin1String("fs:")));
    EXPECT_EQ(first.value(QStringLiteral("storage")).toString(), QStringLiteral("Device"));
    EXPECT_TRUE(first.value(QStringLiteral("date")).toString().startsWith(QLatin1String("2014-03-05")));

    // The details of a device marker: the name comes from the device, copy and move offered.
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), first);
    auto* dialog = viewer->findChild<gps_marker_browser*>();
    ASSERT_NE(dialog, nullptr);
    QString name;
    ASSERT_EQ(sdk->general_setting_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("label_device_name"))->text(), name);
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("btn_copy"))->isEnabled());
    dialog->accept();

    // A logout: the device's logs leave the lists.
    viewer->slot_login_state_changed(false);
    EXPECT_EQ(device_rows(), 0);
    EXPECT_FALSE(viewer->is_logged_in());
}
