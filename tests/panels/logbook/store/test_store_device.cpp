// The store end to end with the simulated device in its "used" state: after a login
// the device's logs (its control file read over the link) and the PC's copies are
// listed per device with their dates, the lists filter by device and dates, and they
// follow a logout and an unplug. Driven as the viewer window drives it: a load thread
// per login, the groups rebuilt when it ends, the device rows cleared on a logout.
#include "class_gps_info.h"
#include "class_load_thread.h"
#include "ctrl_file_maker.h"
#include "gps_log_list_widget.h"
#include "gps_scroll_area.h"
#include "log_list_style.h"
#include "position_log_ctrl.h"
#include "viewer_filter_model.h"
#include "viewer_model.h"

#include "class_bl_interface.h"
#include "class_program_dir.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "sdk_on_device.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString imei = QStringLiteral("356938035643809");

struct log_name
{
    QString file;
    QString kind;
    QDateTime start; // local time of the device (+09:00)
    QDateTime end;
};

// The logs of the used state, from the names of the files the build generated.
QList<log_name> generated_logs()
{
    QList<log_name> out;
    const QDir dir(td_test::emulator_fixture_root() + QStringLiteral("/used/files/fm/") + imei);
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
        const int k = f.startsWith(QLatin1String("Schedule")) ? 8 : 6;
        auto at = [&](int offset) {
            QDateTime t = QDateTime::fromString(f.mid(offset, 14), QStringLiteral("yyyyMMddHHmmss"));
            t.setOffsetFromUtc(9 * 3600);
            return t;
        };
        out.append({f, f.left(k), at(k), at(k + 14)});
    }
    return out;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class store_device : public ::testing::Test
{
protected:
    void SetUp() override
    {
        class_program_dir::set_path(td_test::dist_dir());
        ASSERT_TRUE(tmp.isValid());
        data = tmp.path() + QStringLiteral("/user/data");
        // The PC: an older copy for this device with one of its logs and one of its
        // own, and two other devices.
        const QString mine = data + QStringLiteral("/position_logs/") + imei;
        write(mine + QStringLiteral("/__position_log_ctrl.ctrl"),
              ctrl_file_maker::header(0, "IMEI:" + imei.toLatin1(), "Old title"));
        write(mine + QStringLiteral("/DurIdo2014022608210020140226085220.kml"), "<kml/>");
        write(mine + QStringLiteral("/SipMan2014020110000020140201100000.csv"), "csv");
        const QString other = data + QStringLiteral("/position_logs/111111111111111");
        write(other + QStringLiteral("/__position_log_ctrl.ctrl"),
              ctrl_file_maker::header(0, "IMEI: 111111111111111", "Hanako's Roamlet"));
        for (const char* f :
             {"DurIdo2014030109000020140301093000.gpx", "SipCmd2014022012000020140220120000.nmea",
              "CopCmd2014022018000020140220181000.kml"})
            write(other + QLatin1Char('/') + QLatin1String(f), "x");
        const QString third = data + QStringLiteral("/position_logs/999999999999999");
        write(third + QStringLiteral("/__position_log_ctrl.ctrl"),
              ctrl_file_maker::header(0, "IMEI:999999999999999", "Old Roamlet"));
        write(third + QStringLiteral("/Schedule2013052907000020130529070000.gpx"), "x");

        emu = std::make_unique<td_test::emulator_fixture>(QStringLiteral("used"));
        ASSERT_TRUE(emu->ok()) << emu->error().toStdString();
        sdk = td_test::make_sdk_for(*emu);
        ASSERT_EQ(
            td_test::start_sdk_on(*sdk, *emu, device, td_test::source_dir() + QStringLiteral("/config")),
            NORVIK_OK);

        model = viewer_model::get_instance();
        model->set_bl_interface(sdk.get());
        model->set_data_path(data);
        area = std::make_unique<gps_scroll_area>(nullptr);
        area->resize(260, 700);
        area->show();
        // As the viewer: the link going down is a logout for the lists.
        QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, area.get(), [this](bool up) {
            if (!up)
                model->clear_device_items();
        });
    }

    void TearDown() override
    {
        if (load)
            load->wait();
        model->slot_load(0);
        model->set_bl_interface(nullptr);
        model->set_data_path(QString());
        area.reset();
        sdk.reset();
        emu.reset();
        class_program_dir::set_path(QString());
    }

    // A load as the viewer starts one; the groups are rebuilt when it has finished.
    void start_load(int mode)
    {
        if (load && load->isRunning())
            load->wait();
        load = new class_load_thread(mode, area.get());
        QObject::connect(load, &QThread::finished, area.get(), [this] {
            area->set_model(model);
            ++loads_done;
        });
        const int before = loads_done;
        load->start();
        ASSERT_TRUE(td_test::pump_until([&] { return loads_done > before; }, 20000));
    }
    void login()
    {
        int answer = -1;
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
        start_load(3);
    }

    int shown(int group) const { return area->group(group)->get_filter()->rowCount(); }
    QString title(int group) const { return area->group(group)->findChild<QPushButton*>()->text(); }
    // The rows a group shows, as the model holds them.
    QList<position_item> group_rows(int group) const
    {
        QList<position_item> out;
        const viewer_filter_model* f = area->group(group)->get_filter();
        for (int r = 0; r < f->rowCount(); ++r)
            out << model->get_item_at(f->mapToSource(f->index(r, 0)).row());
        return out;
    }
    static int device_rows(const QList<position_item>& rows)
    {
        int n = 0;
        for (const position_item& r : rows)
            n += r.on_device;
        return n;
    }

    QTemporaryDir tmp;
    QString data;
    std::unique_ptr<td_test::emulator_fixture> emu;
    std::unique_ptr<class_bl_interface> sdk;
    class_device_property device;
    viewer_model* model = nullptr;
    std::unique_ptr<gps_scroll_area> area;
    class_load_thread* load = nullptr;
    int loads_done = 0;
};

} // namespace

TEST_F(store_device, after_login_the_device_and_pc_logs_are_listed_per_device_with_their_dates)
{
    const QList<log_name> logs = generated_logs();
    ASSERT_EQ(logs.size(), 32);
    login();

    EXPECT_EQ(model->get_current_imei(), imei);
    ASSERT_EQ(area->group_count(), 3);
    // The connected device first, then the others by IMEI; the device's title as its
    // own control file gives it.
    EXPECT_EQ(area->group(0)->imei(), imei);
    EXPECT_EQ(area->group(1)->imei(), QStringLiteral("111111111111111"));
    EXPECT_EQ(area->group(2)->imei(), QStringLiteral("999999999999999"));
    EXPECT_EQ(title(0), QStringLiteral("Taro's Roamlet"));
    EXPECT_EQ(title(1), QStringLiteral("Hanako's Roamlet"));
    EXPECT_EQ(title(2), QStringLiteral("Old Roamlet"));
    EXPECT_EQ(shown(0), 34);
    EXPECT_EQ(shown(1), 3);
    EXPECT_EQ(shown(2), 1);

    // Every device log with its kind and dates, sorted by start.
    const QList<position_item> rows = group_rows(0);
    EXPECT_EQ(device_rows(rows), 32);
    QStringList starts;
    for (const position_item& r : rows)
        starts << field_text(r.start_time);
    QStringList sorted = starts;
    sorted.sort();
    EXPECT_EQ(starts, sorted);
    for (const log_name& log : logs) {
        position_item row;
        ASSERT_TRUE(
            model->get_item_by_path(QStringLiteral("fs:/fm/") + imei + QLatin1Char('/') + log.file, row))
            << log.file.toStdString();
        EXPECT_TRUE(row.on_device);
        EXPECT_EQ(field_text(row.type), log.kind);
        EXPECT_EQ(field_text(row.start_time), log.start.toString(QStringLiteral("yyyyMMddHHmm")));
        EXPECT_EQ(field_text(row.end_time), log.end.toString(QStringLiteral("yyyyMMddHHmm")));
        EXPECT_EQ(field_text(row.imei), imei);
        EXPECT_EQ(field_text(row.header_text), QStringLiteral("Taro's Roamlet"));
    }
    // The PC's copy of the control file is the device's, byte for byte.
    const QByteArray device_ctrl =
        read(td_test::emulator_fixture_root() + QStringLiteral("/used/files/fm/__position_log_ctrl.ctrl"));
    EXPECT_EQ(
        read(data + QStringLiteral("/position_logs/") + imei + QStringLiteral("/__position_log_ctrl.ctrl")),
        device_ctrl);
    EXPECT_EQ(model->read_device_ctrl_file(), device_ctrl);
    EXPECT_TRUE(model->has_device_ctrl_file());
    QString name;
    EXPECT_TRUE(model->get_device_name(name));
    EXPECT_EQ(name, QStringLiteral("Taro's Roamlet"));
}

TEST_F(store_device, the_lists_filter_by_device_and_dates)
{
    login();
    const QList<log_name> logs = generated_logs();
    auto logs_between = [&](const QDate& from, const QDate& to) {
        int n = 0;
        for (const log_name& l : logs)
            n += l.start.date() >= from && l.start.date() <= to;
        return n;
    };

    const QDate march1(2014, 3, 1);
    area->slot_filter_date(march1, march1);
    EXPECT_EQ(shown(0), logs_between(march1, march1));
    EXPECT_EQ(logs_between(march1, march1), 3);
    for (const position_item& r : group_rows(0))
        EXPECT_TRUE(field_text(r.start_time).startsWith(QLatin1String("20140301")));
    EXPECT_EQ(shown(1), 1);
    EXPECT_FALSE(area->group(0)->isHidden());
    EXPECT_TRUE(area->group(2)->isHidden()); // nothing on that day

    area->slot_filter_date(QDate(2014, 2, 26), QDate(2014, 2, 28));
    EXPECT_EQ(shown(0), logs_between(QDate(2014, 2, 26), QDate(2014, 2, 28)) + 1); // and the PC's copy of one
    EXPECT_TRUE(area->group(1)->isHidden());

    // What the viewer does after a new range: every shown log checked, each reported.
    QSignalSpy checks(area.get(), &gps_scroll_area::signal_index_checked);
    EXPECT_EQ(area->select_all(true).size(), shown(0));
    EXPECT_EQ(checks.count(), shown(0));

    area->slot_all_day();
    EXPECT_EQ(shown(0), 34);
    EXPECT_FALSE(area->group(2)->isHidden());

    // By device, and only what lies on the device.
    viewer_filter_model on_device(nullptr);
    on_device.set_device_only(true);
    on_device.setSourceModel(model);
    on_device.slot_set_imei(imei);
    EXPECT_EQ(on_device.rowCount(), 32);
    on_device.slot_set_imei(QStringLiteral("111111111111111"));
    EXPECT_EQ(on_device.rowCount(), 0);
    for (const position_item& r : group_rows(1))
        EXPECT_EQ(field_text(r.imei), QStringLiteral("111111111111111"));
}

TEST_F(store_device, the_lists_follow_logout_and_unplug)
{
    login();
    area->select_all(true);
    QSignalSpy checks(area.get(), &gps_scroll_area::signal_index_checked);

    // Logout: the viewer clears the device's rows; its PC copies stay, in the same group.
    ASSERT_EQ(sdk->device_connection_logout_device(), NORVIK_OK);
    model->clear_device_items();
    EXPECT_EQ(area->group_count(), 3);
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(device_rows(group_rows(0)), 0);
    EXPECT_FALSE(model->has_device_item());
    EXPECT_EQ(checks.count(), 32); // each checked device log reported as leaving
    for (const QList<QVariant>& c : checks) {
        EXPECT_FALSE(c[1].toBool());
        EXPECT_FALSE(c[4].toBool());
    }
    EXPECT_EQ(area->get_checked_indexes().size(), 6); // the PC logs stay checked

    // Log in again: listed again.
    login();
    EXPECT_EQ(shown(0), 34);

    // Unplugged: the link goes down and the device rows go.
    QSignalSpy link(sdk.get(), &class_bl_interface::signal_device_changed);
    emu->device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return !link.isEmpty() && !model->has_device_item(); }, 10000));
    EXPECT_FALSE(link.last()[0].toBool());
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(shown(1), 3);

    // A load now cannot read the device: the PC's logs alone, the device's group titled
    // from the copy the first load refreshed.
    start_load(3);
    EXPECT_EQ(model->get_current_imei(), QString());
    ASSERT_EQ(area->group_count(), 3);
    EXPECT_EQ(area->group(0)->imei(), QStringLiteral("111111111111111"));
    EXPECT_EQ(area->group(1)->imei(), imei);
    EXPECT_EQ(title(1), QStringLiteral("Taro's Roamlet"));
    EXPECT_EQ(shown(1), 2);
}

TEST_F(store_device, device_logs_are_read_whole_and_read_back_as_tracks)
{
    login();
    QSet<QString> kinds_and_formats;
    for (const position_item& row : model->get_device_items()) {
        const QString listed = field_text(row.path);
        QString path;
        QByteArray content;
        ASSERT_TRUE(model->read_log_file(listed, content, &path)) << listed.toStdString();
        EXPECT_EQ(path, listed.mid(4));
        EXPECT_EQ(content.size(), row.size);

        const int kind = get_log_kind(path);
        class_gps_info track;
        track.parse(content, kind);
        ASSERT_EQ(track.get_status(), 1) << listed.toStdString() << ": " << track.get_error().toStdString();
        ASSERT_GT(track.point_count(), 0);
        // Every fix lies within the log's minutes.
        const QDateTime start =
            QDateTime::fromString(field_text(row.start_time), QStringLiteral("yyyyMMddHHmm"));
        const QDateTime end = QDateTime::fromString(field_text(row.end_time), QStringLiteral("yyyyMMddHHmm"));
        for (const gps_loc& p : track.get_points()) {
            const QDateTime local = class_gps_info::gps_seconds_to_utc(p.time).addSecs(9 * 3600);
            const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()));
            EXPECT_GE(minute, start) << listed.toStdString();
            EXPECT_LE(minute, end) << listed.toStdString();
        }
        kinds_and_formats << field_text(row.type) + QLatin1Char('.') + QFileInfo(path).suffix();
    }
    EXPECT_EQ(kinds_and_formats.size(), 5 * 4)
        << QStringList(kinds_and_formats.values()).join(' ').toStdString();

    // A log is text, but it is taken by its length: a zero byte inside does not cut it.
    // A file that brings no bytes is a failed read.
    const QByteArray with_zero("$GPRMC,1\0,2\n$GPGGA\n", 20);
    emu->device().call([&](class_emulator_engine& e) {
        e.state().files.put_file("fm/356938035643809/zero.nmea", with_zero);
        e.state().files.put_file("fm/356938035643809/empty.nmea", QByteArray());
    });
    QString path = QStringLiteral("fs:/fm/356938035643809/zero.nmea");
    QByteArray content;
    ASSERT_TRUE(model->read_log_file(path, content));
    EXPECT_EQ(content, with_zero);
    path = QStringLiteral("fs:/fm/356938035643809/empty.nmea");
    content = "kept";
    EXPECT_FALSE(model->read_log_file(path, content));
    path = QStringLiteral("fs:/fm/356938035643809/missing.nmea");
    EXPECT_FALSE(model->read_log_file(path, content));
    EXPECT_EQ(content, QByteArray("kept"));
}

TEST_F(store_device, a_control_file_that_cannot_be_read_lists_the_pc_alone)
{
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    emu->device().call([](class_emulator_engine& e) { e.state().files.refuse_open = 1; });
    start_load(3);
    EXPECT_EQ(model->get_current_imei(), QString());
    EXPECT_FALSE(model->has_device_item());
    EXPECT_EQ(model->rowCount(), 6);
    EXPECT_EQ(area->group_count(), 3);
    // No copy was made of a file that was not read.
    EXPECT_TRUE(
        read(data + QStringLiteral("/position_logs/") + imei + QStringLiteral("/__position_log_ctrl.ctrl"))
            .contains("Old title"));
}

TEST_F(store_device, an_imei_that_is_no_digit_string_names_no_folder)
{
    // Where "<data>/position_logs/../../evil" would point.
    const QString target = tmp.path() + QStringLiteral("/user/evil");
    QDir().mkpath(target);
    emu->device().call([](class_emulator_engine& e) { e.state().status.imei = "../../evil"; });
    login();
    EXPECT_EQ(model->get_current_imei(), QStringLiteral("../../evil"));
    EXPECT_EQ(model->get_device_items().size(), 32);
    ASSERT_GE(area->group_count(), 1);
    EXPECT_EQ(area->group(0)->imei(), QStringLiteral("../../evil"));
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QDirIterator it(tmp.path(), {QStringLiteral("__position_log_ctrl.ctrl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int copies = 0;
    while (it.hasNext()) {
        it.next();
        ++copies;
    }
    EXPECT_EQ(copies, 3); // the three that were there
}

TEST_F(store_device, a_device_log_is_deleted_on_the_device_before_its_row_goes)
{
    login();
    const QString path =
        QStringLiteral("fs:/fm/") + imei + QStringLiteral("/SipCmd2014022612100720140226121007.nmea");
    QSignalSpy deleted(model, &viewer_model::signal_delete_item);
    ASSERT_TRUE(model->remove_item_by_path(path));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(field_text(qvariant_cast<position_item>(deleted[0][1]).path), path);
    position_item row;
    EXPECT_FALSE(model->get_item_by_path(path, row));
    EXPECT_EQ(shown(0), 33);
    EXPECT_TRUE(emu->device()
                    .control(QStringLiteral("logs"))
                    .contains(QStringLiteral("SipCmd2014022612100720140226121007")));
    QString device_path = path;
    QByteArray content;
    EXPECT_FALSE(model->read_log_file(device_path, content));

    // A log the device refuses to delete keeps its row.
    position_item unknown = model->get_item_at(0);
    set_field(unknown.path, QByteArray("fs:/fm/356938035643809/CopCmd2013052908000020130529080500.gpx"));
    model->append_item(unknown);
    EXPECT_FALSE(model->remove_item_by_path(QString::fromUtf8(field_bytes(unknown.path))));
    EXPECT_TRUE(model->get_item_by_path(QString::fromUtf8(field_bytes(unknown.path)), row));
    EXPECT_EQ(deleted.count(), 1);
}
