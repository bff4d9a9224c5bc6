// The viewer end to end with the simulated device ("used" state): after a login the
// device's logs are listed, a day of them is read over the link and drawn, a marker's
// details name the device as the device itself answers, a device log's figures under
// the map and its posting text, and a logout takes the device's logs off the lists.
#include "class_config_xml.h"
#include "gps_marker_browser.h"
#include "track_statistics.h"
#include "viewer_device_fixture.h"

#include <QComboBox>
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

TEST_F(viewer_device, a_device_logs_figures_come_from_the_device_and_its_transport_is_kept_with_the_imei)
{
    write_config(QStringLiteral("1"));
    ASSERT_TRUE(class_config_xml(QStringLiteral("app_config.xml"))
                    .set_value(QStringLiteral("host_weight"), QStringLiteral("60")));
    open_device_viewer();
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    viewer->slot_login_state_changed(true);
    ASSERT_TRUE(td_test::pump_until([&]() { return device_rows() > 0; }, 30000));

    // The walk of 5 March as the device holds it, summed here from its own points.
    const QString name = QStringLiteral("DurIdo2014030508210020140305084940.nmea");
    const QString device_path =
        QStringLiteral("fm/") + QLatin1String(viewer_test::imei) + QLatin1Char('/') + name;
    const QString listed = QStringLiteral("fs:/") + device_path;
    const QByteArray bytes = emu->device().call([&](class_emulator_engine& e) {
        const emulator_file_node* n = e.state().files.find(device_path.toUtf8());
        return n ? n->data : QByteArray();
    });
    class_gps_info track;
    track.parse(bytes, class_gps_info::KIND_NMEA);
    const QList<gps_loc>& points = track.get_points();
    ASSERT_GT(points.size(), 10);
    double km = 0;
    for (int i = 1; i < points.size(); ++i)
        km += vincenty_distance_km(points[i - 1].latitude.toDouble(), points[i - 1].longitude.toDouble(),
                                   points[i].latitude.toDouble(), points[i].longitude.toDouble());
    const qint64 seconds = points.last().time.toLongLong() - points.first().time.toLongLong();
    const QString duration = QStringLiteral("%1:%2:%3")
                                 .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                 .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'));

    viewer->slot_filter_date(QDate(2014, 3, 5), QDate(2014, 3, 5));
    viewer_model* model = viewer_model::get_instance();
    QModelIndex row;
    for (int r = 0; r < model->rowCount(); ++r)
        if (field_text(model->get_item_at(r).path) == listed)
            row = model->index(r, 0);
    ASSERT_TRUE(row.isValid());
    viewer->slot_item_clicked(row, QModelIndex());

    auto text = [&](const char* label) { return viewer->findChild<QLabel*>(QLatin1String(label))->text(); };
    ASSERT_EQ(viewer->get_statistics_mode(), 1);
    EXPECT_EQ(viewer->get_calories_path(), listed + QLatin1String(viewer_test::imei));
    const QString distance = QString::number(round_to_decimals(km, 2), 'f', 2);
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:") + distance + QStringLiteral("km"));
    EXPECT_EQ(text("time"), QStringLiteral("Time:") + duration);
    EXPECT_TRUE(viewer->findChild<QLabel*>(QStringLiteral("distance"))->isVisible());
    EXPECT_GT(viewer->get_shown_statistics().calories, 0.0);

    // Cycling is kept for this device's log; the posting text carries its figures.
    viewer->findChild<QComboBox*>(QStringLiteral("transport"))->setCurrentIndex(2);
    EXPECT_EQ(viewer->get_map_transport().value(listed + QLatin1String(viewer_test::imei), -1), 2);
    const QString calories =
        QString::number(round_to_decimals(viewer->get_shown_statistics().calories, 2), 'f', 2);
    EXPECT_EQ(viewer->build_post_text(QStringLiteral("facebook")),
              QStringLiteral("Distance:") + distance + QStringLiteral("km\nCalories burned:") + calories +
                  QStringLiteral("kcal\npet name:Roamlet"));
}
