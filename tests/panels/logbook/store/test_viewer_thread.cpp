// The file operations' worker without windows, end to end with the simulated device:
// started through the log model's operations as the log browser and the viewer start
// it, its overwrite questions answered through the model. What lands on the PC and
// what stays on the device after copies, moves and deletes, every overwrite answer, a
// cancel while a question waits, a refused deletion, and the log location's say over
// the PC rows.
#include "worker_fixture.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <deque>

using store_test::worker_fixture;

namespace {

const QString small_csv = QStringLiteral("SipCmd2014022712100720140227121007.csv");
const QString walk_kml = QStringLiteral("CopCmd2014030418340020140304184230.kml");
const QString run_nmea = QStringLiteral("DurIdo2014030508210020140305084940.nmea");

// Adds to the fixture a script of answers for overwrite questions and a wait that yields the end
// codes. The pending answers and the recorded questions are members, so the connected lambda and
// the test body share them.
class worker : public worker_fixture
{
protected:
    // Answers each overwrite question with the next answer (Cancel when none is left).
    void answer_with(std::deque<int> answers)
    {
        // The lambda reads this member rather than a copy of its own. Each call also adds another
        // connection, so a test that calls this twice has to disconnect the first, or two lambdas
        // would each take an answer for the same question.
        pending = std::move(answers);
        QObject::connect(model, &viewer_model::signal_thread_alert, &context, [this](const QString& name) {
            questions << name;
            // With the script used up, cancel is still sent, so an unexpected question ends the
            // operation instead of leaving it waiting. The extra name in questions then gives it
            // away.
            const int answer = pending.empty() ? viewer_thread::answer_cancel : pending.front();
            if (!pending.empty())
                pending.pop_front();
            model->set_thread_answer(answer);
        });
    }

    // Waits for the model's operation to end; the end codes it reported.
    QList<int> wait_for_end(QSignalSpy& finished, QSignalSpy& over)
    {
        // Both spies must exist before the operation starts, or an early signal is missed. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value; after a timeout
        // the codes gathered so far are returned.
        EXPECT_TRUE(td_test::pump_until([&] { return !finished.isEmpty(); }, 60000));
        QList<int> codes;
        // One entry per report, so comparing the result with a list such as {0} checks both the
        // code and that the operation reported its end exactly once.
        for (const QList<QVariant>& args : over)
            codes << args.at(0).toInt();
        return codes;
    }

    QModelIndexList in_handling_order(const QStringList& names) const;

    std::deque<int> pending;
    QStringList questions;
};

} // namespace

TEST_F(worker, a_copy_or_a_move_puts_each_log_whole_on_the_pc_and_lists_it_there)
{
    // The copy takes two logs and the move a third, so the move meets no file left by the copy. No
    // answers are connected here, and a question would go unanswered until the wait times out.
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const QStringList names = move ? QStringList{run_nmea} : QStringList{small_csv, walk_kml};
        const QMap<QString, QByteArray> before = snapshot(names);
        // Taken before the start because a move deletes logs on the device, and the list there may
        // no longer be the one the operation fetched.
        const QByteArray ctrl = device_ctrl(); // as the operation began
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        if (move)
            model->move_items(rows_of(names));
        else
            model->copy_items(rows_of(names));
        EXPECT_EQ(wait_for_end(finished, over), QList<int>{0});
        EXPECT_EQ(model->get_thread_failed(), 0);
        for (const QString& n : names) {
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
            EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
            // A copy (move false) must leave the log on the device, a move (true) must take it
            // away. The row check below asks the same of the model's list.
            EXPECT_EQ(on_device(n), !move) << n.toStdString();
            EXPECT_EQ(device_row_names().contains(n), !move) << n.toStdString();
        }
        EXPECT_EQ(pc_bytes(QStringLiteral("__position_log_ctrl.ctrl")), ctrl);
        EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    }
}

TEST_F(worker, the_viewers_copy_and_move_of_all_logs_take_every_device_log)
{
    const QStringList all = device_row_names();
    ASSERT_EQ(all.size(), 32);
    // Taken once, ahead of both passes: after the move the device has no bytes left to compare
    // with.
    const QMap<QString, QByteArray> before = snapshot(all);
    answer_with({viewer_thread::answer_over_write_all}); // the move meets the copies
    // The first pass finds no PC files and asks nothing. The second finds all 32, asks at the
    // first one it meets, and the single "over write all" covers the rest. A second question would
    // draw a cancel from the empty script.
    for (const int mode : {int(viewer_thread::mode_copy_all), int(viewer_thread::mode_move_all)}) {
        SCOPED_TRACE(mode);
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        model->create_thread(mode);
        model->start_thread();
        wait_for_end(finished, over);
        EXPECT_EQ(model->get_thread_failed(), 0);
        for (const QString& n : all) {
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
            EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
            EXPECT_EQ(on_device(n), mode == viewer_thread::mode_copy_all) << n.toStdString();
        }
    }
    EXPECT_EQ(questions.size(), 1) << "Overwrite all is asked once";
    EXPECT_TRUE(model->get_device_items().isEmpty());
}

TEST_F(worker, each_overwrite_answer_writes_skips_or_stops_and_nothing_is_lost)
{
    const struct
    {
        const char* what;
        // The numbers are the codes handed to set_thread_answer. In {4, 2} the first log is
        // skipped and the second, asked about separately, is overwritten: two questions, written
        // {false, true}. In {7, 2} the unknown 7 stops the operation like a cancel, so the 2 is
        // never used.
        std::deque<int> answers;
        int asked;
        bool written[2]; // the two logs in the order the worker handles them
    } cases[] = {
        {"over_write", {2, 2}, 2, {true, true}},
        {"over_write_all", {3}, 1, {true, true}},
        {"skip_then_over_write", {4, 2}, 2, {false, true}},
        {"skip_all", {5}, 1, {false, false}},
        {"cancel", {0}, 1, {false, false}},
        {"an_answer_outside_the_codes", {7, 2}, 1, {false, false}},
    };
    for (const QString& n : {walk_kml, run_nmea})
        put_pc(n, "old " + n.toUtf8());
    reload(); // the old copies are listed: an overwritten file keeps its one row
    // A copy takes its rows from the end of the chosen list.
    const QStringList names{run_nmea, walk_kml};
    // A copy doesn't change the device, so one snapshot serves every case.
    const QMap<QString, QByteArray> before = snapshot(names);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have overwritten these files, so each case starts again from the old
        // contents; otherwise a skipped log could not be told from a written one.
        for (const QString& n : names)
            put_pc(n, "old " + n.toUtf8());
        questions.clear();
        // Drops the previous case's lambda. Left connected, it would answer alongside the new one
        // and use up two entries of the script per question.
        QObject::disconnect(model, &viewer_model::signal_thread_alert, &context, nullptr);
        answer_with(c.answers);
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        // names[0] is passed last so that it is handled first, which makes names and written share
        // one index.
        model->copy_items(rows_of({names[1], names[0]}));
        wait_for_end(finished, over);
        EXPECT_EQ(questions.size(), c.asked);
        // value(0) gives an empty string when no question was asked, so the check fails instead of
        // reading past the end of the list.
        EXPECT_EQ(questions.value(0), names[0]);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(pc_bytes(names[i]), c.written[i] ? before[names[i]] : "old " + names[i].toUtf8())
                << names[i].toStdString();
            EXPECT_EQ(pc_rows(names[i]), 1) << names[i].toStdString();
            EXPECT_EQ(device_bytes(names[i]), before[names[i]]) << names[i].toStdString();
        }
        EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    }
}

TEST_F(worker, a_cancel_while_a_question_waits_ends_the_operation_and_keeps_every_file)
{
    put_pc(walk_kml, "old copy");
    const QMap<QString, QByteArray> before = snapshot({walk_kml, small_csv});
    // The question itself gets no answer: only the cancel signal is sent. A worker that waited for
    // set_thread_answer alone would never end.
    QObject::connect(model, &viewer_model::signal_thread_alert, &context,
                     [this](const QString&) { emit model->signal_cancel_clicked(); });
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    model->move_items(rows_of({walk_kml, small_csv}));
    wait_for_end(finished, over);
    EXPECT_EQ(pc_bytes(walk_kml), "old copy");
    EXPECT_EQ(device_bytes(walk_kml), before[walk_kml]);
    // This log has no PC copy to ask about, yet it must stay as well: the cancel ends the whole
    // move, not just the log in question.
    EXPECT_EQ(device_bytes(small_csv), before[small_csv]);
    EXPECT_TRUE(stray_entries().isEmpty());
}

TEST_F(worker, a_delete_removes_the_device_and_pc_logs_and_their_rows)
{
    put_pc(small_csv, "pc copy");
    reload();
    // The indexes are looked up after the reload, since they point at rows of the list as it then
    // stands.
    QModelIndexList rows = rows_of({walk_kml, run_nmea});
    // small_csv has a device row and a PC row with the same file name; passing true picks the PC
    // one.
    rows += rows_of({small_csv}, true);
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    model->delete_items(rows);
    EXPECT_EQ(wait_for_end(finished, over), QList<int>{0});
    EXPECT_FALSE(on_device(walk_kml));
    EXPECT_FALSE(on_device(run_nmea));
    EXPECT_TRUE(on_device(small_csv)) << "only its PC copy was chosen";
    EXPECT_FALSE(on_pc(small_csv));
    EXPECT_FALSE(device_row_names().contains(walk_kml));
    EXPECT_FALSE(device_row_names().contains(run_nmea));
    EXPECT_FALSE(has_pc_row(small_csv));
    // 32 device logs less the two deleted ones; removing the PC copy doesn't touch this count.
    EXPECT_EQ(model->get_device_items().size(), 30);
}

TEST_F(worker, a_refused_deletion_in_a_move_keeps_the_device_log_beside_its_whole_pc_copy)
{
    const QStringList names = handling_order({walk_kml, small_csv});
    const QMap<QString, QByteArray> before = snapshot(names);
    // Takes the log out of the device's list of logs but leaves its file, so it can still be read
    // and copied while its deletion is refused.
    refuse_deletion(names[0]);
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    model->move_items(rows_of(names));
    EXPECT_EQ(wait_for_end(finished, over), QList<int>{1});
    EXPECT_EQ(model->get_thread_failed(), 1);
    // The PC copy is complete although the move failed for this log, so the failure costs no data.
    // The other log's checks below show that one refusal doesn't stop the rest.
    EXPECT_EQ(pc_bytes(names[0]), before[names[0]]);
    EXPECT_TRUE(on_device(names[0]));
    EXPECT_TRUE(device_row_names().contains(names[0]));
    EXPECT_EQ(pc_bytes(names[1]), before[names[1]]);
    EXPECT_FALSE(on_device(names[1]));
}

TEST_F(worker, only_the_device_as_log_location_keeps_copies_off_the_pc_list)
{
    const struct
    {
        const char* location;
        bool listed;
    } cases[] = {{"0", true}, {"1", false}, {"2", true}, {"7", true}, {"abc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        set_config(QStringLiteral("log_location"), QLatin1String(c.location));
        // Without this, the file from the previous case would raise an overwrite question that
        // nothing here answers. Clearing the PC rows matters too: a row left by "0" would make "1"
        // look listed.
        QFile::remove(pc_path(walk_kml));
        model->clear_pc_items();
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        model->copy_items(rows_of({walk_kml}));
        EXPECT_EQ(wait_for_end(finished, over), QList<int>{0});
        // The location decides only about the row; the file itself is written in every case.
        EXPECT_TRUE(on_pc(walk_kml));
        EXPECT_EQ(has_pc_row(walk_kml), c.listed);
    }
}

TEST_F(worker, a_copy_of_all_handed_the_listings_control_file_reads_it_no_more)
{
    // Counts the requests that open the control file for reading, told by the same packet prefix
    // that opened_on_device looks for, since the device's last clear_requests.
    const auto ctrl_reads = [this] {
        return emu->device().call([](class_emulator_engine& e) {
            int n = 0;
            for (const class_emulator_request& r : e.requests())
                n += r.packet.startsWith(QByteArray::fromHex("4b130200")) &&
                     r.packet.contains("fm/__position_log_ctrl.ctrl");
            return n;
        });
    };
    const struct
    {
        const char* what;
        bool delete_first; // a log deleted on the device between the listing and the copy
        bool taken_before; // the listing's file already handed to an operation
        // How often the copy itself must read the control file: 0 when the listing's file is
        // handed over and still holds good, 1 when a deletion has outdated it or when an earlier
        // take left nothing to hand over.
        int reads;
    } cases[] = {{"right_after_the_listing", false, false, 0},
                 {"after_a_deletion", true, false, 1},
                 {"taken_already", false, true, 1}};
    // Each later copy meets the copies before it.
    answer_with({viewer_thread::answer_over_write_all, viewer_thread::answer_over_write_all});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh listing, because taking the listing's control file uses it up.
        reload();
        if (c.delete_first) {
            QSignalSpy finished(model, &viewer_model::signal_thread_finish);
            QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
            model->delete_items(rows_of({walk_kml}));
            ASSERT_EQ(wait_for_end(finished, over), QList<int>{0});
        }
        if (c.taken_before)
            EXPECT_FALSE(model->take_listed_ctrl_file(model->get_current_imei()).isEmpty());
        // Forgets the reads made by the reload and the deletion, so that only the copy's own are
        // counted.
        emu->device().call([](class_emulator_engine& e) { e.clear_requests(); });
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        // The thread is created and started in separate steps, because the control file has to be
        // set on it in between.
        model->create_thread(viewer_thread::mode_copy_all);
        // As the viewer hands it over when the question after a login is answered.
        qobject_cast<viewer_thread*>(model->get_operation_thread())
            ->set_listed_ctrl_file(model->take_listed_ctrl_file(model->get_current_imei()));
        model->start_thread();
        wait_for_end(finished, over);
        EXPECT_EQ(model->get_thread_failed(), 0);
        EXPECT_EQ(ctrl_reads(), c.reads);
        // The device's list as it stands: without the deleted log's record.
        EXPECT_EQ(pc_bytes(QStringLiteral("__position_log_ctrl.ctrl")), device_ctrl());
    }
}

TEST_F(worker, a_copy_goes_on_to_the_next_log_while_the_model_thread_is_busy)
{
    // The test's thread is the model's: it takes no event until every log is on the PC,
    // as a GUI thread busy drawing would not. The rows follow once it does.
    const QStringList names = {small_csv, walk_kml, run_nmea};
    const QMap<QString, QByteArray> before = snapshot(names);
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    model->copy_items(rows_of(names));
    // Looks at the files directly and not at the model, whose rows can't follow while this thread
    // takes no events.
    const auto all_on_pc = [&] {
        return std::all_of(names.begin(), names.end(),
                           [&](const QString& n) { return pc_bytes(n) == before[n]; });
    };
    QDeadlineTimer deadline(60000);
    // Sleeps instead of pumping on purpose: pump_until would deliver the worker's signals and hide
    // a worker that waits for the model between logs.
    while (!all_on_pc() && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_TRUE(all_on_pc());
    EXPECT_EQ(wait_for_end(finished, over), QList<int>{0});
    for (const QString& n : names)
        EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
}

namespace {

// The first request that opens a device file for reading, and names it.
bool opened_on_device(td_test::emulator_fixture& emu, const QString& path)
{
    // The answer covers the requests since the last clear_requests, so a caller must clear them
    // first or an older read of the same log would count.
    const QByteArray p = path.toUtf8();
    return emu.device().call([&](class_emulator_engine& e) {
        for (const class_emulator_request& r : e.requests())
            if (r.packet.startsWith(QByteArray::fromHex("4b130200")) && r.packet.contains(p))
                return true;
        return false;
    });
}

} // namespace

// The rows of logs named in handling order, as a copy or a move handles them: the last
// row given first.
QModelIndexList worker::in_handling_order(const QStringList& names) const
{
    // For names a, b, c the rows are passed as c, b, a; taken from the end, a is handled first.
    QStringList reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    return rows_of(reversed);
}

TEST_F(worker, a_logs_flush_runs_beside_the_next_read_and_the_operation_ends_after_the_last)
{
    const QStringList names = handling_order({small_csv, walk_kml, run_nmea});
    const QMap<QString, QByteArray> before = snapshot(names);
    // Atomic because the commit hook sets and reads these flags outside the test's thread while
    // the test polls them.
    std::atomic<bool> next_read_beside{false};
    std::atomic<bool> last_held{false};
    std::atomic<bool> release_last{false};
    model->create_thread(viewer_thread::mode_copy);
    auto* thread = qobject_cast<viewer_thread*>(model->get_operation_thread());
    thread->set_task(viewer_thread::mode_copy, in_handling_order(names));
    // Called with a log's destination path before its file is put in place; returning true lets
    // that go ahead, false makes it fail. It is installed before start_thread so that the first
    // log already meets it.
    thread->set_commit_hook([&](const QString& destination) {
        QDeadlineTimer deadline(60000);
        if (destination == pc_path(names[0])) {
            // Held until the device is asked for the next log: the two overlap.
            while (!opened_on_device(*emu, device_path(names[1])) && !deadline.hasExpired())
                QThread::msleep(5);
            // Asked again because the loop may also have ended by the deadline. If reading waited
            // for the flush, the next request would never come and this would stay false.
            next_read_beside = opened_on_device(*emu, device_path(names[1]));
        } else if (destination == pc_path(names[2])) {
            last_held = true;
            while (!release_last && !deadline.hasExpired())
                QThread::msleep(5);
        }
        return true;
    });
    emu->device().call([](class_emulator_engine& e) { e.clear_requests(); });
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    model->start_thread();
    // An ASSERT, since the checks below mean something only while the last log is being held.
    ASSERT_TRUE(td_test::pump_until([&] { return last_held.load(); }, 60000));
    EXPECT_TRUE(next_read_beside);
    // The last log is read whole but not yet flushed: neither counted, listed nor done.
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(over.isEmpty());
    // The first two logs are flushed and counted; the third is held in the hook and must not count
    // yet.
    EXPECT_EQ(thread->get_done(), 2);
    EXPECT_FALSE(on_pc(names[2]));
    EXPECT_EQ(pc_rows(names[2]), 0);
    release_last = true;
    EXPECT_EQ(wait_for_end(finished, over), QList<int>{0});
    EXPECT_EQ(thread->get_done(), 3);
    for (const QString& n : names) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
    }
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
}

TEST_F(worker, a_log_whose_flush_fails_is_counted_keeps_its_old_pc_copy_and_stays_on_the_device)
{
    // The move meets the copy's files as well.
    answer_with({viewer_thread::answer_over_write_all, viewer_thread::answer_over_write_all});
    for (const int mode : {int(viewer_thread::mode_copy), int(viewer_thread::mode_move)}) {
        SCOPED_TRACE(mode);
        const QStringList names = handling_order({small_csv, walk_kml, run_nmea});
        const QMap<QString, QByteArray> before = snapshot(names);
        // The middle log fails, so one log before it and one after it show that the operation
        // carries on.
        const QString failing = names[1];
        const QByteArray old_copy = "an older copy";
        // Put back in each pass, so both the copy and the move have an older file to ask about and
        // to preserve.
        put_pc(failing, old_copy);
        model->create_thread(mode);
        auto* thread = qobject_cast<viewer_thread*>(model->get_operation_thread());
        thread->set_task(mode, in_handling_order(names));
        thread->set_commit_hook([&](const QString& destination) { return destination != pc_path(failing); });
        QSignalSpy finished(model, &viewer_model::signal_thread_finish);
        QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
        model->start_thread();
        EXPECT_EQ(wait_for_end(finished, over), QList<int>{1});
        EXPECT_EQ(thread->get_failed(), 1);
        // The failed log counts as failed and not as done: 2 done and 1 failed make up the 3
        // chosen.
        EXPECT_EQ(thread->get_done(), 2);
        const QList<viewer_thread::failure> failures = thread->get_failures();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures[0].name, failing);
        EXPECT_EQ(failures[0].why, viewer_thread::cause::unwritable);
        EXPECT_EQ(pc_bytes(failing), old_copy);
        // This matters most for the move: the device log may be deleted only once its PC copy is
        // in place, and here that never happened.
        EXPECT_TRUE(on_device(failing));
        EXPECT_TRUE(device_row_names().contains(failing));
        for (const QString& n : {names[0], names[2]}) {
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
            EXPECT_EQ(on_device(n), mode == viewer_thread::mode_copy) << n.toStdString();
        }
        EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    }
}
