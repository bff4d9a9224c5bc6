// The viewer end to end with the simulated device ("used" state): after a login the
// device's logs are listed, a day of them is read over the link and drawn, a marker's
// details name the device as the device itself answers, a device log's figures under
// the map and its posting text, and a logout takes the device's logs off the lists.
#include "class_config_xml.h"
#include "class_process_dlg.h"
#include "gps_calendar_ctrl.h"
#include "gps_marker_browser.h"
#include "gps_scroll_area.h"
#include "track_statistics.h"
#include "viewer_device_fixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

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
    const QModelIndex row = row_of(listed);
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

namespace {

// The date search as the user makes it: a day clicked in each of the dialog's two
// month grids (From, To), then OK.
void search(class_widget_viewer_main* viewer, const QDate& from, const QDate& to)
{
    td_test::when_modal([from, to](QWidget* dialog) {
        const struct
        {
            const char* calendar;
            QDate day;
        } clicks[] = {{"widget", from}, {"widget_2", to}};
        for (const auto& c : clicks) {
            auto* grid = dialog->findChild<gps_calendar_ctrl*>(QLatin1String(c.calendar))
                             ->findChild<QCalendarWidget*>();
            grid->setCurrentPage(c.day.year(), c.day.month());
            emit grid->clicked(c.day);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    viewer->slot_show_search_dlg();
}

} // namespace

TEST_F(viewer_device, the_date_search_reads_the_device_logs_off_the_gui_thread_and_cancel_stops_it)
{
    write_config(QStringLiteral("2")); // PC and Device
    open_device_viewer();
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    viewer->slot_login_state_changed(true);
    ASSERT_TRUE(td_test::pump_until([&]() { return device_rows() == 32; }, 30000));
    auto* lists = viewer->findChild<gps_scroll_area*>(QStringLiteral("scrollArea"));
    const QDate from(2014, 2, 26), to(2014, 3, 5); // all of the device's 32 logs

    // At the link's own pace. A timer of the GUI thread notes the counts the progress
    // shows while the logs are read, and presses Cancel once three are read.
    emu->device().set_pacing(true);
    QStringList counts;
    bool cancelled = false;
    QTimer gui;
    QObject::connect(&gui, &QTimer::timeout, [&] {
        for (auto* progress : viewer->findChildren<class_process_dlg*>()) {
            if (!progress->isVisible() ||
                progress->findChild<QLabel*>(QStringLiteral("label_title"))->text() !=
                    QLatin1String("Reading..."))
                continue;
            const QString count = progress->findChild<QLabel*>(QStringLiteral("label_cur_tip"))->text();
            if (!count.isEmpty() && !counts.contains(count))
                counts << count;
            if (!cancelled && count.section(QLatin1Char('/'), 0, 0).toInt() >= 3) {
                cancelled = true;
                progress->findChild<QPushButton*>(QStringLiteral("button_cancel"))->click();
            }
        }
    });
    gui.start(5);
    calls->clear();
    search(viewer.get(), from, to);
    EXPECT_TRUE(cancelled) << "no progress of the reads was seen";
    EXPECT_GE(counts.size(), 2) << counts.join(' ').toStdString();
    for (const QString& c : counts)
        EXPECT_TRUE(c.endsWith(QLatin1String("/32"))) << c.toStdString();
    EXPECT_EQ(sent(QStringLiteral("all_clear")).size(), 1) << "the range is filtered once";
    // The logs read before Cancel are ticked and drawn; the rest stay unread and unticked.
    const int ticked = lists->get_checked_indexes().size();
    EXPECT_GE(ticked, 3);
    EXPECT_LT(ticked, 32);
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), ticked);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), ticked);

    // The same search to its end: every log of the range ticked and drawn.
    gui.stop();
    emu->device().set_pacing(false);
    search(viewer.get(), from, to);
    EXPECT_EQ(lists->get_checked_indexes().size(), 32);
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), 32);
    auto* calendar = viewer->findChild<gps_calendar_ctrl*>(QStringLiteral("widget_calendar"));
    EXPECT_EQ(calendar->get_start_date(), from);
    EXPECT_EQ(calendar->get_end_date(), to);
}
