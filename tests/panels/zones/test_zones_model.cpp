// The fence model against the simulated device: the directory and the fences
// read on the loader thread and put into rows on the GUI thread, saves (add and
// modify), deletes, the beep preview, and what it makes of the device's faults.
#include "fence_record.h"
#include "zones_fixture.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QThread>

namespace {

class zones_model_test : public zones_fixture
{
protected:
    void SetUp() override
    {
        zones_fixture::SetUp();
        model()->clear();
    }
    void TearDown() override
    {
        tester.reset();
        model()->clear();
        model()->set_bl_interface(nullptr);
        zones_fixture::TearDown();
    }
    void use_device(const QList<emulator_fence>& fences)
    {
        connect_device();
        set_fences(fences);
        model()->set_bl_interface(sdk.get());
        tester = std::make_unique<QAbstractItemModelTester>(
            model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    bool load()
    {
        class_fence_load_thread loader;
        loader.start();
        loader.wait();
        model()->append_fences(loader.fences());
        return loader.succeeded();
    }
    fencing_item row(int r)
    {
        fencing_item f;
        EXPECT_TRUE(model()->get_item(model()->index(r, 0), f)) << r;
        return f;
    }
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(zones_model_test, the_loader_reads_off_the_gui_thread_and_the_rows_come_on_it)
{
    use_device({fence(4, "Home", three_circles()), fence(9, "学校", {{139.70, 35.69, 150}})});
    QList<QPair<int, int>> progress;
    QList<bool> progress_on_gui, rows_on_gui;
    // The model lives on after the test; the connections go with this.
    QObject context;
    QObject::connect(
        model(), &class_fencing_data_model::signal_data_loading, &context,
        [&](int current, int total) {
            progress << qMakePair(current, total);
            progress_on_gui << (QThread::currentThread() == qApp->thread());
        },
        Qt::DirectConnection);
    QObject::connect(model(), &QAbstractItemModel::rowsInserted, &context,
                     [&] { rows_on_gui << (QThread::currentThread() == qApp->thread()); });
    ASSERT_TRUE(load());
    EXPECT_EQ(rows(), QStringList({"Home", "学校"}));
    EXPECT_EQ(row(0).id, 4);
    EXPECT_EQ(row(1).id, 9);
    EXPECT_EQ(row(0).number, 504);
    EXPECT_EQ(fence_record::circle_count(row(0)), 3);
    EXPECT_DOUBLE_EQ(row(0).circles[1].latitude, 35.6850);
    EXPECT_EQ(row(0).circles[2].radius, 150);
    // (0, count) first, then (i, the directory's total) per fence: all on the loader thread.
    EXPECT_EQ(progress, (QList<QPair<int, int>>{{0, 2}, {0, 20}, {1, 20}}));
    EXPECT_EQ(progress_on_gui, QList<bool>({false, false, false}));
    EXPECT_EQ(rows_on_gui, QList<bool>({true}));
    EXPECT_EQ(requests_of(0x2D).size(), 1);
    EXPECT_EQ(requests_of(0x2E).size(), 2);

    // The list's view shows the pictures of the switches.
    const QPixmap on = model()->index(0, 1).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_FALSE(on.isNull());
    EXPECT_EQ(model()->columnCount(), 2);
    EXPECT_FALSE(model()->index(0, 0).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model()->data(QModelIndex()).isValid());
}

TEST_F(zones_model_test, a_device_without_fences_and_failed_reads)
{
    use_device({});
    QSignalSpy progress(model(), &class_fencing_data_model::signal_data_loading);
    EXPECT_TRUE(load());
    EXPECT_EQ(model()->rowCount(), 0);
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0], (QList<QVariant>{0, 0}));

    // The directory names a third fence the device cannot give: two rows, a failure.
    set_fences(numbered_fences(2));
    emu->device().control("claim-fence-count 3");
    progress.clear();
    EXPECT_FALSE(load());
    EXPECT_EQ(rows(), QStringList({"Fence 1", "Fence 2"}));
    EXPECT_EQ(progress.last(), (QList<QVariant>{-1, -1}));

    // The directory itself refused.
    model()->clear();
    refuse_next(0x2D);
    EXPECT_FALSE(load());
    EXPECT_EQ(model()->rowCount(), 0);

    // More than the directory holds: no more than 20 ids are read.
    model()->clear();
    emu->device().control("claim-fence-count off");
    set_fences(numbered_fences(20));
    emu->device().control("claim-fence-count 25");
    emu->device().clear_requests();
    EXPECT_TRUE(load());
    EXPECT_EQ(model()->rowCount(), 20);
    EXPECT_EQ(requests_of(0x2E).size(), 20);

    // Without a facade nothing is read and nothing said.
    model()->clear();
    model()->set_bl_interface(nullptr);
    progress.clear();
    EXPECT_FALSE(model()->slot_load());
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(zones_model_test, saves_add_new_fences_and_modify_stored_ones)
{
    use_device({fence(3, "Home", three_circles())});
    ASSERT_TRUE(load());
    QSignalSpy changed(model(), &class_fencing_data_model::signal_data_changed);
    QSignalSpy cells(model(), &QAbstractItemModel::dataChanged);

    // A new fence: its row is unsaved until the device has it and gave it its id.
    fencing_item added = fence_record::new_fence("Park", QDate(2024, 6, 1));
    added.id = 77;
    model()->slot_new_temp_data(added);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(row(1).id, 0xFFFF);
    added.circles[0] = {139.6917, 35.6895, 400};
    ASSERT_TRUE(model()->slot_modify_data(model()->index(1, 0), added));
    EXPECT_NE(added.id, 0xFFFF);
    EXPECT_EQ(row(1).id, added.id);
    EXPECT_EQ(row(1).number, added.number);
    ASSERT_EQ(device_fences().size(), 2);
    EXPECT_EQ(device_fences()[1].name, "Park");
    EXPECT_EQ(device_fences()[1].circles.size(), 1);
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{0, true}));
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0][0].toModelIndex(), model()->index(1, 0));
    EXPECT_EQ(cells[0][1].toModelIndex(), model()->index(1, 1));

    // A stored fence keeps its id and second value; the switch follows the record.
    fencing_item edited = row(0);
    fence_record::set_name(edited, "Home 2");
    edited.option = 0;
    edited.id = 1234;
    edited.number = 1;
    ASSERT_TRUE(model()->slot_modify_data(model()->index(0, 0), edited));
    EXPECT_EQ(row(0).id, 3);
    EXPECT_EQ(row(0).number, 503);
    EXPECT_EQ(device_fences()[0].name, "Home 2");
    EXPECT_EQ(device_fences()[0].option, 0);
    EXPECT_EQ(device_fences()[0].number, 503);
    const QPixmap off = model()->index(0, 1).data(Qt::DecorationRole).value<QPixmap>();
    const QPixmap on = model()->index(1, 1).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_NE(off.toImage(), on.toImage());
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{0, true}));

    // Refused: the row stays as it was, and the signal says so.
    fencing_item refused = row(0);
    fence_record::set_name(refused, "Home 3");
    refuse_next(0x31);
    EXPECT_FALSE(model()->slot_modify_data(model()->index(0, 0), refused));
    EXPECT_EQ(rows(), QStringList({"Home 2", "Park"}));
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{0, false}));
    // The device refuses a fence without circles: the new row stays unsaved.
    model()->slot_new_temp_data(fence_record::new_fence("Empty", QDate(2024, 6, 1)));
    fencing_item empty = row(2);
    EXPECT_FALSE(model()->slot_modify_data(model()->index(2, 0), empty));
    EXPECT_EQ(row(2).id, 0xFFFF);
    EXPECT_EQ(device_fences().size(), 2);
    EXPECT_FALSE(model()->slot_modify_data(model()->index(7, 0), empty));
}

TEST_F(zones_model_test, deletes_ask_the_device_only_for_stored_fences)
{
    use_device(numbered_fences(3));
    ASSERT_TRUE(load());
    model()->slot_new_temp_data(fence_record::new_fence("New", QDate(2024, 6, 1)));
    QSignalSpy changed(model(), &class_fencing_data_model::signal_data_changed);
    emu->device().clear_requests();

    EXPECT_FALSE(model()->slot_delete_data(model()->index(3, 0)));
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_TRUE(requests_of(0x30).isEmpty());
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{1, false}));

    EXPECT_TRUE(model()->slot_delete_data(model()->index(1, 0)));
    EXPECT_EQ(rows(), QStringList({"Fence 1", "Fence 3"}));
    EXPECT_EQ(device_fences().size(), 2);
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{1, true}));

    refuse_next(0x30);
    EXPECT_FALSE(model()->slot_delete_data(model()->index(0, 0)));
    EXPECT_EQ(rows(), QStringList({"Fence 1", "Fence 3"}));
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{1, false}));
    EXPECT_FALSE(model()->slot_delete_data(model()->index(5, 0)));
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{1, false}));

    // The device gone: status 16, the row stays.
    emu->device().control("unplug");
    ASSERT_TRUE(td_test::pump_until([&] { return !sdk->device_connection_get_login_status(); }));
    EXPECT_FALSE(model()->slot_delete_data(model()->index(0, 0)));
    EXPECT_EQ(model()->rowCount(), 2);
}

TEST_F(zones_model_test, a_receiver_of_the_outcome_may_change_the_rows)
{
    use_device(numbered_fences(2));
    ASSERT_TRUE(load());
    model()->slot_new_temp_data(fence_record::new_fence("New", QDate(2024, 6, 1)));
    // What the panel does with a discarded fence, from inside the report: the
    // model's lock is free by then.
    int reports = 0;
    QObject context;
    QObject::connect(model(), &class_fencing_data_model::signal_data_changed, &context, [&](int, bool) {
        ++reports;
        model()->remove_unsaved();
    });
    fencing_item f = row(0);
    fence_record::set_name(f, "Renamed");
    EXPECT_TRUE(model()->slot_modify_data(model()->index(0, 0), f));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(rows(), QStringList({"Renamed", "Fence 2"}));
    EXPECT_TRUE(model()->slot_delete_data(model()->index(1, 0)));
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(rows(), QStringList({"Renamed"}));
}

TEST_F(zones_model_test, the_beep_preview_goes_through_the_general_settings)
{
    use_device({});
    EXPECT_TRUE(model()->slot_perview_beep(1, 6, 60));
    const emulator_general_state general =
        emu->device().call([](class_emulator_engine& e) { return e.state().general; });
    EXPECT_EQ(general.previews, 1);
    EXPECT_EQ(general.last_preview[0], 1);
    EXPECT_EQ(general.last_preview[1], 6);
    EXPECT_EQ(general.last_preview[2], 60);
    EXPECT_FALSE(model()->slot_perview_beep(1, 9, 60)) << "a pattern the device does not have";
}

} // namespace
