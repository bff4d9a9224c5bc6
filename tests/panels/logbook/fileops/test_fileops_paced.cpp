// The file operations with the simulated device paced to its line's 115200 baud, where
// a log takes a second or more: the progress dialog moves and closes at the end, and a
// cancel, a logout or an unplug in the middle of a copy or move loses nothing.
#include "fileops_fixture.h"

#include <QElapsedTimer>

using namespace fileops_test;

namespace {

// Three logs of 10 to 20 KB: about one to two seconds each on the line.
const QStringList big_logs{QStringLiteral("DurIdo2014030508210020140305084940.nmea"),
                           QStringLiteral("DurIdo2014030107320020140301080630.gpx"),
                           QStringLiteral("DurIdo2014022708210020140227085520.nmea")};

class paced : public device_fixture
{
protected:
    paced() : device_fixture(true) {}

    // Once the first log is done (the bar at a third) and the next one has been on
    // the line for delay_ms, act once.
    static void after_first(modal_answers& dialogs, std::function<void(class_process_dlg*)> act,
                            int delay_ms = 300)
    {
        auto done = std::make_shared<bool>(false);
        auto since = std::make_shared<QElapsedTimer>();
        dialogs.on_progress = [done, since, act, delay_ms](class_process_dlg* p) {
            if (*done || p->findChild<QProgressBar*>("progressBar")->value() < 33)
                return;
            if (!since->isValid())
                since->start();
            if (since->elapsed() < delay_ms)
                return;
            *done = true;
            act(p);
        };
    }
};

} // namespace

TEST_F(paced, the_progress_dialog_moves_with_each_log_and_closes_at_the_end)
{
    const QMap<QString, QByteArray> before = snapshot(big_logs);
    modal_answers dialogs;
    QStringList tips;
    dialogs.on_progress = [&](class_process_dlg* p) {
        const QString t = p->findChild<QLabel*>("label_tips")->text();
        if (tips.isEmpty() || tips.last() != t)
            tips << t;
    };
    auto browser = open_browser(false);
    tick(*browser, big_logs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));
    const qint64 elapsed = clock.elapsed();

    EXPECT_EQ(dialogs.progress_seen, 1);
    ASSERT_GE(dialogs.bar_values.size(), 3) << elapsed << " ms";
    EXPECT_EQ(dialogs.bar_values.first(), 0);
    EXPECT_TRUE(dialogs.bar_values.contains(33));
    EXPECT_TRUE(dialogs.bar_values.contains(66));
    QList<int> sorted = dialogs.bar_values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, dialogs.bar_values);
    // Each log named once it is done (the last perhaps too briefly to be seen).
    for (const QString& n : handling_order(big_logs).mid(0, 2))
        EXPECT_TRUE(tips.contains(n + " Copying,please wait.")) << tips.join('\n').toStdString();
    // Closed at the end, and gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<class_process_dlg*>(w), nullptr);
    EXPECT_EQ(dialogs.notices, QStringList{"Copied successfully."});
    for (const QString& n : big_logs)
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    EXPECT_GT(elapsed, 3000); // 42 KB at 11.5 KB/s: the copy was paced
}

TEST_F(paced, a_cancel_stops_the_log_in_flight_and_keeps_what_was_done)
{
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const QMap<QString, QByteArray> before = snapshot(big_logs);
        const QStringList order = handling_order(big_logs);
        modal_answers dialogs;
        qint64 cancelled_at = -1;
        QElapsedTimer clock;
        after_first(dialogs, [&](class_process_dlg* p) {
            cancelled_at = clock.elapsed();
            p->findChild<QPushButton*>("button_cancel")->click();
        });
        auto browser = open_browser(false);
        tick(*browser, big_logs);
        clock.start();
        EXPECT_EQ(run(*browser, move ? "btn_move" : "btn_copy"), int(QDialog::Accepted));
        const qint64 ended_at = clock.elapsed();
        ASSERT_GE(cancelled_at, 0);
        // The log in flight stops at the end of its packet on the line (at most 0.9 s).
        EXPECT_LT(ended_at - cancelled_at, 1200);

        EXPECT_EQ(pc_bytes(order[0]), before[order[0]]);
        EXPECT_EQ(on_device(order[0]), !move);
        for (const QString& n : order.mid(1)) {
            EXPECT_FALSE(on_pc(n)) << n.toStdString();
            EXPECT_EQ(device_bytes(n), before[n]) << n.toStdString();
            EXPECT_TRUE(device_row_names().contains(n)) << n.toStdString();
        }
        EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
        EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
        EXPECT_TRUE(dialogs.boxes.isEmpty()) << dialogs.boxes.join('\n').toStdString();
        EXPECT_EQ(model->get_thread_answer(), viewer_thread::answer_cancel);
        if (!move) {
            // Cleared for the move's turn.
            QFile::remove(pc_path(order[0]));
            model->remove_pc_items();
        }
    }
}

TEST_F(paced, a_logout_in_the_middle_of_a_move_stops_it_and_loses_nothing)
{
    const QMap<QString, QByteArray> before = snapshot(big_logs);
    const QStringList order = handling_order(big_logs);
    modal_answers dialogs;
    qint64 logout_ms = -1;
    after_first(dialogs, [&](class_process_dlg*) {
        // The viewer's logout: the device logs out (the SDK gives it the line between
        // two of the worker's requests), then the device's rows go.
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(sdk->device_connection_logout_device(), NORVIK_OK);
        model->clear_device_items();
        logout_ms = clock.elapsed();
    });
    auto browser = open_browser(false);
    tick(*browser, big_logs);
    EXPECT_EQ(run(*browser, "btn_move"), int(QDialog::Accepted));
    ASSERT_GE(logout_ms, 0);
    EXPECT_LT(logout_ms, 3000);
    EXPECT_TRUE(model->get_device_items().isEmpty());
    EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();

    // Nothing lost: each log either moved (whole on the PC, gone from the device) or
    // left (whole on the device, not on the PC); the first was moved, the last was not.
    int moved = 0;
    for (const QString& n : order) {
        const bool was_moved = !on_device(n);
        moved += was_moved;
        if (was_moved)
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        else
            EXPECT_TRUE(!on_pc(n) && device_bytes(n) == before[n]) << n.toStdString();
    }
    EXPECT_FALSE(on_device(order[0]));
    EXPECT_TRUE(on_device(order[2]));
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    login();
    EXPECT_EQ(model->get_device_items().size(), 32 - moved);
    EXPECT_TRUE(has_pc_row(order[0]));
}

TEST_F(paced, an_unplug_in_the_middle_of_a_move_loses_nothing)
{
    const QMap<QString, QByteArray> before = snapshot(big_logs);
    const QStringList order = handling_order(big_logs);
    modal_answers dialogs;
    after_first(dialogs, [&](class_process_dlg*) { emu->device().unplug(); });
    auto browser = open_browser(false);
    // As the viewer: losing the device closes the browser.
    QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, browser.get(), [&](bool up) {
        if (!up)
            browser->reject();
    });
    tick(*browser, big_logs);
    QElapsedTimer clock;
    clock.start();
    const int result = run(*browser, "btn_move", 30000);
    EXPECT_TRUE(result == QDialog::Rejected || result == QDialog::Accepted) << result;
    ASSERT_TRUE(td_test::pump_until([&] { return operation()->isFinished(); }, 15000));
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(model->get_device_items().isEmpty());
    EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
    EXPECT_EQ(pc_bytes(order[0]), before[order[0]]);
    for (const QString& n : order.mid(1))
        EXPECT_FALSE(on_pc(n)) << n.toStdString();
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();

    // Plugged in again: the device still holds every log that was not moved.
    ASSERT_TRUE(emu->device().replug());
    sdk->shutdown();
    ASSERT_NO_FATAL_FAILURE(start_device());
    ASSERT_NO_FATAL_FAILURE(login());
    EXPECT_FALSE(on_device(order[0]));
    EXPECT_EQ(model->get_device_items().size(), 31);
    for (const QString& n : order.mid(1)) {
        EXPECT_EQ(device_bytes(n), before[n]) << n.toStdString();
        EXPECT_TRUE(device_row_names().contains(n)) << n.toStdString();
    }
}
