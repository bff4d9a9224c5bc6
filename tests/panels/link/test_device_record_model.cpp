// The device table model against the simulated device: searches on a thread of
// their own, the SDK's start and stop, and the device's own events.
#include "class_table_model_device_record.h"
#include "panel_fixture.h"

#include <QSignalSpy>
#include <QThread>

namespace {

class device_record_model : public td_test::panel_fixture
{
protected:
    // Runs one search on a worker thread, as the search thread does, and
    // returns the outcome signals with the row count each of them saw.
    QStringList search(class_table_model_device_record& model)
    {
        QStringList outcomes;
        auto note = [&](const char* name) { outcomes << QString("%1:%2").arg(name).arg(model.rowCount()); };
        // Received on this (GUI) thread, as the device list page receives them.
        QObject receiver;
        QObject::connect(&model, &class_table_model_device_record::signal_get_zero_device, &receiver,
                         [&] { note("zero"); });
        QObject::connect(&model, &class_table_model_device_record::signal_get_single_device, &receiver,
                         [&] { note("single"); });
        QObject::connect(&model, &class_table_model_device_record::signal_get_devices_success, &receiver,
                         [&] { note("several"); });
        QObject::connect(&model, &class_table_model_device_record::signal_get_devices_fail, &receiver,
                         [&] { note("fail"); });
        std::unique_ptr<QThread> worker(QThread::create([&] { model.get_devices(); }));
        worker->start();
        EXPECT_TRUE(td_test::pump_until([&] { return worker->isFinished() && !outcomes.isEmpty(); }, 10000));
        td_test::pump(50); // nothing more may come
        return outcomes;
    }

    class_device_property row(class_table_model_device_record& model, int r)
    {
        class_device_property d;
        EXPECT_TRUE(model.get_device(model.index(r, 0), d));
        return d;
    }
    static QString cell(class_table_model_device_record& model, int r, int column)
    {
        return model.data(model.index(r, column)).toString();
    }
    // Whether a dataChanged the spy saw covers the connect state cell of row r,
    // so that a view shows the new state at once, not at its next repaint.
    static bool announced_connect_state(const QSignalSpy& changes, int r)
    {
        for (const QList<QVariant>& c : changes) {
            const QModelIndex from = c[0].toModelIndex();
            const QModelIndex to = c[1].toModelIndex();
            if (from.row() <= r && r <= to.row() && from.column() <= 5 && 5 <= to.column())
                return true;
        }
        return false;
    }
};

TEST_F(device_record_model, a_search_reports_how_many_devices_it_found_once)
{
    // No device: only the zero outcome, and no rows.
    start_without_device();
    {
        class_table_model_device_record model(sdk.get(), nullptr);
        EXPECT_EQ(search(model), QStringList{"zero:0"});
    }
    sdk.reset();

    // One device: its rows are in place when the outcome arrives.
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_table_model_device_record model(sdk.get(), nullptr);
    EXPECT_EQ(search(model), QStringList{"single:1"});
    EXPECT_EQ(row(model, 0).device_address, emu.diag_port());
    EXPECT_EQ(cell(model, 0, 1), "Roamlet Q31");
    EXPECT_EQ(cell(model, 0, 4), "Normal");
    EXPECT_EQ(cell(model, 0, 5), "Not Connected");

    // Two devices; a search first empties the list it had.
    add_device();
    EXPECT_EQ(search(model), QStringList{"several:2"});
    EXPECT_EQ(model.get_device_count(), 2);
    // Of one model, they would read alike: the ports tell them apart.
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(cell(model, r, 1), "Roamlet Q31 on " + row(model, r).device_address);
}

TEST_F(device_record_model, start_and_stop_follow_the_sdk)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_table_model_device_record model(sdk.get(), nullptr);
    ASSERT_EQ(search(model), QStringList{"single:1"});
    const class_device_property device = row(model, 0);

    QSignalSpy started(&model, &class_table_model_device_record::signal_sdk_startup_result);
    QSignalSpy already(&model, &class_table_model_device_record::signal_sdk_already_startup);
    QSignalSpy stopped(&model, &class_table_model_device_record::signal_sdk_shutdown_result);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.startup_device(device));
    EXPECT_TRUE(announced_connect_state(changes, 0));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toInt(), NORVIK_OK);
    EXPECT_EQ(started[0][1].value<class_device_property>().device_address, emu.diag_port());
    EXPECT_TRUE(model.is_current_device(device));
    EXPECT_EQ(cell(model, 0, 5), "Connected");

    // The started device again: nothing reaches the device.
    emu.device().clear_requests();
    EXPECT_TRUE(model.startup_device(device));
    EXPECT_EQ(already.count(), 1);
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(emu.device().requests().empty());

    // A search while connected lists the connected device first.
    ASSERT_EQ(search(model), QStringList{"single:1"});
    EXPECT_EQ(cell(model, 0, 5), "Connected");

    changes.clear();
    EXPECT_TRUE(model.shutdown_device(false));
    EXPECT_TRUE(announced_connect_state(changes, 0));
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped[0][0].toBool(), true);
    EXPECT_EQ(stopped[0][1].toBool(), false);
    EXPECT_FALSE(model.is_current_device(device));
    EXPECT_EQ(cell(model, 0, 5), "Not Connected");

    // A stop with nothing started still reports, and stays idle.
    EXPECT_TRUE(model.shutdown_device(true));
    ASSERT_EQ(stopped.count(), 2);
    EXPECT_EQ(stopped[1][1].toBool(), true);
}

TEST_F(device_record_model, a_failed_start_is_retried_on_the_device)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_table_model_device_record model(sdk.get(), nullptr);
    ASSERT_EQ(search(model), QStringList{"single:1"});
    const class_device_property device = row(model, 0);
    QSignalSpy started(&model, &class_table_model_device_record::signal_sdk_startup_result);
    QSignalSpy already(&model, &class_table_model_device_record::signal_sdk_already_startup);

    emu.device().control("connect-answer 2"); // busy with a call
    EXPECT_FALSE(model.startup_device(device));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toInt(), NORVIK_IN_A_CALL);
    EXPECT_EQ(cell(model, 0, 5), "Not Connected");

    // The same device once the call has ended: a new start, not "already started".
    emu.device().control("connect-answer 0");
    EXPECT_TRUE(model.startup_device(device));
    EXPECT_EQ(already.count(), 0);
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started[1][0].toInt(), NORVIK_OK);
    EXPECT_EQ(cell(model, 0, 5), "Connected");
}

TEST_F(device_record_model, the_devices_disconnect_notice_and_a_line_drop_stop_the_sdk)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_table_model_device_record model(sdk.get(), nullptr);
    ASSERT_EQ(search(model), QStringList{"single:1"});
    ASSERT_TRUE(model.startup_device(row(model, 0)));
    QSignalSpy stopped(&model, &class_table_model_device_record::signal_sdk_shutdown_result);
    QSignalSpy reread(&model, &QAbstractItemModel::dataChanged);

    // The notice: a stop marked as the device's, and the rows read again.
    emu.device().control("disconnect-notice");
    ASSERT_TRUE(td_test::pump_until([&] { return stopped.count() == 1; }));
    EXPECT_EQ(stopped[0][1].toBool(), true);
    EXPECT_TRUE(announced_connect_state(reread, 0));
    EXPECT_EQ(cell(model, 0, 5), "Not Connected");

    // A line drop: a plain stop; the connect state is announced all the same.
    ASSERT_EQ(search(model), QStringList{"single:1"});
    ASSERT_TRUE(model.startup_device(row(model, 0)));
    reread.clear();
    emu.device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return stopped.count() == 2; }));
    EXPECT_EQ(stopped[1][1].toBool(), false);
    EXPECT_TRUE(announced_connect_state(reread, 0));
    EXPECT_FALSE(model.is_current_device(row(model, 0)));
    EXPECT_EQ(cell(model, 0, 5), "Not Connected");
}

TEST_F(device_record_model, cells_answer_only_the_display_role)
{
    start_device(QStringLiteral("first_use"));
    class_table_model_device_record model(sdk.get(), nullptr);
    ASSERT_EQ(search(model), QStringList{"single:1"});

    const QStringList headers = {"Model Name",          "Device Name",  "Device Address",
                                 "Device Protocol Set", "Device State", "Device Connect State"};
    for (int section = 0; section < 6; ++section)
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), headers[section]);
    EXPECT_FALSE(model.headerData(6, Qt::Horizontal).isValid());
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "Row 0");
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    EXPECT_EQ(cell(model, 0, 0), "RL-Q31");
    EXPECT_EQ(cell(model, 0, 3), "200");
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.index(1, 1).isValid());
    EXPECT_FALSE(model.data(model.index(0, 6)).isValid());

    class_device_property untouched;
    untouched.device_address = "kept";
    EXPECT_FALSE(model.get_device(QModelIndex(), untouched));
    EXPECT_EQ(untouched.device_address, "kept");

    EXPECT_TRUE(model.clear_devices());
    EXPECT_FALSE(model.clear_devices());
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
