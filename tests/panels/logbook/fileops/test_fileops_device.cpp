// Copy, move and delete of position logs end to end with the simulated device, through
// the log browser as the viewer opens it and through the worker of the viewer's own
// copy or move of all device logs: the PC's and the device's files after each, every
// overwrite answer, a full disk, a device that refuses a deletion, names and IMEIs that
// name no PC file.
#include "fileops_fixture.h"
#include "viewer_failure_list.h"

#include "file_size_limit.h"
#include <QElapsedTimer>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace fileops_test;

namespace {

// The logs the tests below pick by name. The two given with sizes matter where a size decides: the
// full-disk test sets a limit of 8192 bytes, which the 10092 bytes of run_nmea exceed while
// small_csv and walk_kml must stay under it.
const QString small_csv = QStringLiteral("SipCmd2014022712100720140227121007.csv");
const QString small_gpx = QStringLiteral("SipMan2014030116054320140301160543.gpx");
const QString walk_kml = QStringLiteral("CopCmd2014030418340020140304184230.kml");
const QString run_nmea = QStringLiteral("DurIdo2014030508210020140305084940.nmea"); // 10092 bytes
const QString ride_gpx = QStringLiteral("DurIdo2014030107320020140301080630.gpx");  // 20052 bytes

using fileops = device_fixture;

// A set of logs to operate on. The empty list stands for a tick of the whole table, so a case that
// means "no log at all" cannot be expressed here.
struct chosen_case
{
    const char* what;
    QStringList names; // empty: every log, ticked through the header box
};

// Copy, move and delete run once per entry of chosen_cases. The delete test reads the parameter
// itself instead of calling tick_case, since it has PC rows to tick as well.
class chosen : public fileops, public ::testing::WithParamInterface<chosen_case>
{
protected:
    // Ticks the logs of the case and returns the names the test has to expect. For the empty list
    // the names are read from the device rows, so the call has to come before the operation: a
    // move takes those rows away.
    QStringList tick_case(viewer_log_browser& b)
    {
        if (GetParam().names.isEmpty()) {
            // The header's signal is emitted directly, so the header box works as if pressed
            // without a mouse event or a visible position being needed.
            b.findChild<viewer_log_browser_view*>("tableView")->horizontalHeader()->sectionClicked(0);
            return device_row_names();
        }
        tick(b, GetParam().names);
        return GetParam().names;
    }
};

// Found by GoogleTest through the type's namespace, so it has to stay beside chosen_case. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const chosen_case& c, std::ostream* os)
{
    *os << c.what;
}

const chosen_case chosen_cases[] = {
    {"one", {walk_kml}},
    {"several", {small_csv, run_nmea, ride_gpx}},
    {"all", {}},
};

} // namespace

// The snapshot is taken before the run and serves two checks: the PC file must equal it, and so
// must the device's file afterwards, which shows that a copy leaves its source alone.
TEST_P(chosen, a_copy_puts_each_log_whole_into_the_devices_pc_folder_and_lists_it)
{
    ASSERT_FALSE(QDir(data).exists()); // the folder and its parents are made
    // Has to exist before the action is pressed. Its timer also fires inside the event loop of a
    // modal dialog, and that is how a dialog raised during run() gets closed; without it run()
    // would wait on a dialog nobody answers.
    modal_answers answers;
    auto browser = open_browser(false);
    const QStringList names = tick_case(*browser);
    const QMap<QString, QByteArray> before = snapshot(names);
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));

    EXPECT_EQ(answers.notices, QStringList{"Copied successfully."});
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
    EXPECT_TRUE(answers.questions.isEmpty());
    for (const QString& n : names) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_EQ(device_bytes(n), before[n]) << n.toStdString();
        EXPECT_TRUE(has_pc_row(n)) << n.toStdString();
    }
    // The folder is compared as a whole list, so a leftover temporary file fails the test too.
    // Beside the logs the job brings the device's control file; for the case "one" that makes two
    // entries.
    QStringList expected = names;
    expected << QStringLiteral("__position_log_ctrl.ctrl");
    expected.sort();
    EXPECT_EQ(pc_entries(), expected);
    EXPECT_EQ(pc_bytes(QStringLiteral("__position_log_ctrl.ctrl")), device_ctrl());
    EXPECT_EQ(model->get_device_items().size(), 32);
    // The control file is not counted: a copy of three logs reports 3 done, though four files were
    // written.
    EXPECT_EQ(operation()->get_done(), names.size());
}

// The rows are checked twice: first as the model changed them during the move, then after
// reload(), when they come from the device again. For "several" both counts are 32 - 3 = 29, for
// "all" they are 0.
TEST_P(chosen, a_move_deletes_each_device_log_once_its_pc_copy_is_whole)
{
    modal_answers answers;
    auto browser = open_browser(false);
    const QStringList names = tick_case(*browser);
    const QMap<QString, QByteArray> before = snapshot(names);
    EXPECT_EQ(run(*browser, "btn_move"), int(QDialog::Accepted));

    EXPECT_EQ(answers.notices, QStringList{"Moved successfully."});
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
    for (const QString& n : names) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_FALSE(on_device(n)) << n.toStdString();
        EXPECT_TRUE(has_pc_row(n)) << n.toStdString();
        EXPECT_FALSE(device_row_names().contains(n));
    }
    EXPECT_TRUE(stray_entries().isEmpty());
    EXPECT_EQ(model->get_device_items().size(), 32 - names.size());

    // The device lists them no more; the PC lists them.
    reload();
    EXPECT_EQ(model->get_device_items().size(), 32 - names.size());
    for (const QString& n : names) {
        EXPECT_FALSE(device_row_names().contains(n)) << n.toStdString();
        EXPECT_TRUE(has_pc_row(n)) << n.toStdString();
    }
}

// Device rows and PC rows go through one delete. Except in the case "all", the second PC log stays
// unticked, so the test also sees that an unticked neighbour survives.
TEST_P(chosen, a_delete_removes_device_and_pc_logs_and_their_rows)
{
    // Two PC copies of another day, listed with the device's group.
    const QString pc_only_a = QStringLiteral("DurIdo2014022008210020140220085220.kml");
    const QString pc_only_b = QStringLiteral("SipMan2014020110000020140201100000.csv");
    put_pc(pc_only_a, "<kml/>");
    put_pc(pc_only_b, "csv");
    put_pc(QStringLiteral("__position_log_ctrl.ctrl"), device_ctrl());
    reload();
    ASSERT_TRUE(has_pc_row(pc_only_a));

    modal_answers answers;
    auto browser = open_browser(true);
    QStringList device_names;
    QStringList pc_names;
    // The header box ticks PC rows along with device rows, so here both PC logs are expected to
    // go. In the other cases tick() is called twice, because it matches rows of one side at a
    // time.
    if (GetParam().names.isEmpty()) {
        browser->findChild<viewer_log_browser_view*>("tableView")->horizontalHeader()->sectionClicked(0);
        device_names = device_row_names();
        pc_names = QStringList{pc_only_a, pc_only_b};
    } else {
        device_names = GetParam().names;
        tick(*browser, device_names);
        pc_names = QStringList{pc_only_a};
        tick(*browser, pc_names, true);
    }
    EXPECT_EQ(run(*browser, "btn_del"), int(QDialog::Accepted));

    // Success is told by a fading notice, which modal_answers notes separately. A second box here
    // would be a failure message.
    EXPECT_EQ(answers.boxes.size(), 1); // the confirmation
    EXPECT_TRUE(answers.boxes.value(0).contains("Do you want to delete the positioning log?"));
    EXPECT_EQ(answers.notices, QStringList{"Deleted successfully."});
    for (const QString& n : device_names) {
        EXPECT_FALSE(on_device(n)) << n.toStdString();
        EXPECT_FALSE(device_row_names().contains(n)) << n.toStdString();
    }
    for (const QString& n : pc_names) {
        EXPECT_FALSE(on_pc(n)) << n.toStdString();
        EXPECT_FALSE(has_pc_row(n)) << n.toStdString();
    }
    reload();
    EXPECT_EQ(model->get_device_items().size(), 32 - device_names.size());
    // Holds in both directions: with "all" the second PC log is among pc_names and must have no
    // row, with "one" and "several" it is not and must still be listed.
    EXPECT_EQ(has_pc_row(pc_only_b), !pc_names.contains(pc_only_b));
}

// The text of each case becomes the end of its test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(logs, chosen, ::testing::ValuesIn(chosen_cases),
                         [](const ::testing::TestParamInfo<chosen_case>& info) {
                             return std::string(info.param.what);
                         });

// The button is clicked directly instead of through run(), which waits for the browser to close
// and would report a failure here, as this browser has to stay open with its tick in place.
TEST_F(fileops, a_delete_answered_no_does_nothing_and_keeps_the_browser_open)
{
    modal_answers answers;
    answers.confirm = QMessageBox::No;
    auto browser = open_browser(true);
    tick(*browser, {walk_kml});
    QSignalSpy finished(browser.get(), &QDialog::finished);
    button(*browser, "btn_del")->click();
    td_test::pump(100); // a removal would start within it
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(filter_of(*browser)->checked_source_indexes().size(), 1);
    EXPECT_TRUE(on_device(walk_kml));
    EXPECT_EQ(answers.progress_seen, 0);
}

// Three jobs build on each other's files. The copy meets one old file and asks once; the first
// move then meets 32 and is cancelled at its first question; the second is told to over write all
// and empties the device. The question counts 1, 2 and 3 are running totals, as the same
// modal_answers serves the three jobs.
TEST_F(fileops, the_viewers_copy_and_move_of_all_logs_take_every_device_log)
{
    const QStringList names = device_row_names();
    const QMap<QString, QByteArray> before = snapshot(names);
    put_pc(walk_kml, "old copy");
    modal_answers answers;
    // One answer for the one file that exists. It is used up by the copy, so the first move finds
    // the list empty and modal_answers gives 0, which is Cancel.
    answers.overwrite = {viewer_thread::answer_over_write};
    viewer_thread* copy = run_all(viewer_thread::mode_copy_all);
    EXPECT_EQ(copy->get_failed(), 0);
    EXPECT_EQ(copy->get_done(), 32);
    EXPECT_EQ(answers.questions, QStringList{"The file " + walk_kml});
    for (const QString& n : names)
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    EXPECT_EQ(model->get_device_items().size(), 32);

    viewer_thread* move = run_all(viewer_thread::mode_move_all);
    EXPECT_EQ(answers.questions.size(), 2); // each file exists now: Cancel at the first
    EXPECT_EQ(move->get_failed(), 0);
    EXPECT_EQ(move->get_done(), 0); // the default answer Cancel stopped it at the first
    EXPECT_EQ(model->get_device_items().size(), 32);

    // Over write all: every file replaced by the same bytes, then the device's deleted.
    answers.overwrite = {viewer_thread::answer_over_write_all};
    move = run_all(viewer_thread::mode_move_all);
    EXPECT_EQ(move->get_failed(), 0);
    EXPECT_EQ(move->get_done(), 32);
    EXPECT_EQ(answers.questions.size(), 3);
    for (const QString& n : names) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_FALSE(on_device(n)) << n.toStdString();
    }
    EXPECT_TRUE(model->get_device_items().isEmpty());
    EXPECT_TRUE(stray_entries().isEmpty());
    reload();
    EXPECT_TRUE(model->get_device_items().isEmpty());
    // With no device rows left, the 32 rows of the model are the PC copies.
    EXPECT_EQ(model->rowCount(), 32);
}

// --- the overwrite question ---

struct answer_case
{
    // The answers are given in the order the questions come, as the codes the dialog returns: 0
    // cancel, 2 over write, 3 over write all, 4 skip, 5 skip all.
    const char* what;
    std::vector<int> answers;
    bool move;
};

void PrintTo(const answer_case& c, std::ostream* os)
{
    *os << c.what;
}

class answers : public fileops, public ::testing::WithParamInterface<answer_case>
{
};

// Two of the three logs used by the test exist on the PC, so there are at most two questions. The
// codes 2 and 4 settle one file and need a second answer after them; 0, 3 and 5 settle the rest of
// the job and stand alone.
const answer_case answer_cases[] = {
    {"over_write_twice", {2, 2}, false},
    {"over_write_all", {3}, false},
    {"skip_then_over_write", {4, 2}, false},
    {"skip_twice", {4, 4}, false},
    {"skip_all", {5}, false},
    {"cancel", {0}, false},
    {"move_over_write_all", {3}, true},
    {"move_skip_then_over_write", {4, 2}, true},
    {"move_skip_all", {5}, true},
    {"move_cancel", {0}, true},
};

// Works out from the answers what should be asked, written and kept, then compares files, rows,
// notices and the thread's state with it. Two logs have old copies whose text names the file, so a
// copy left alone can be told from one that was replaced; small_gpx has none and shows what an
// earlier answer does to a log nobody asks about.
TEST_P(answers, each_answer_writes_skips_or_stops_as_asked_and_nothing_is_lost)
{
    const QStringList names{walk_kml, small_gpx, run_nmea};
    const QSet<QString> existing{walk_kml, run_nmea};
    for (const QString& n : existing)
        put_pc(n, "old " + n.toUtf8());
    put_pc(QStringLiteral("__position_log_ctrl.ctrl"), device_ctrl());
    reload(); // the old copies are listed: an overwritten file keeps its one row
    const QMap<QString, QByteArray> before = snapshot(names);

    modal_answers dialogs;
    dialogs.overwrite.assign(GetParam().answers.begin(), GetParam().answers.end());
    auto browser = open_browser(false);
    tick(*browser, names);
    // The outcome of a cancel depends on which logs came before it, so the expectation has to
    // follow the worker's order and not the order in which the logs were ticked.
    const QStringList order = handling_order(names);
    EXPECT_EQ(run(*browser, GetParam().move ? "btn_move" : "btn_copy"), int(QDialog::Accepted));

    // What the answers mean, one log after the other in the order they are handled.
    std::deque<int> left(GetParam().answers.begin(), GetParam().answers.end());
    // The last answer carries over from log to log, as in the worker. It starts at answer_none,
    // the -2 in the conditions below, which means that nothing has been asked yet.
    int answer = viewer_thread::answer_none;
    QStringList asked, written, kept_old;
    bool skipped = false;
    for (const QString& n : order) {
        const bool exists = existing.contains(n);
        // A question is due for an existing file while no answer settles the rest. After 3 the
        // next existing file is written unasked; after 0 or 5 the loop has already ended.
        if (exists && (answer == -2 || answer == 2 || answer == 4)) {
            answer = left.empty() ? 0 : left.front();
            if (!left.empty())
                left.pop_front();
            asked << n;
        }
        // A log new to the PC is written even after a skip, since 4 concerns one file only. With
        // the answers 4 and 2 the first existing log keeps its old copy, the second is asked about
        // and written, and small_gpx is written wherever it comes in the order.
        const bool write = exists ? (answer == -2 || answer == 2 || answer == 3)
                                  : (answer == -2 || answer == 2 || answer == 3 || answer == 4);
        if (write)
            written << n;
        else if (exists)
            kept_old << n;
        // Stays set once a log was skipped, even if a later one is over written. Skip all does not
        // set it: that case is told by the answer 5 itself.
        skipped = skipped || (exists && answer == 4);
        // Skip all ends the job like a cancel, so logs handled after it are not written even if
        // the PC has no copy of them.
        if (!write && (answer == 0 || answer == 5))
            break;
    }
    // The browser asks with the full sentence, unlike the dialog that run_all raises, which ends
    // after the file name.
    QStringList expected_questions;
    for (const QString& n : asked)
        expected_questions << "The file " + n + " is already existing, do you want to overwrite it?";
    EXPECT_EQ(dialogs.questions, expected_questions);
    for (const QString& n : names) {
        if (written.contains(n)) {
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
            EXPECT_EQ(on_device(n), !GetParam().move) << n.toStdString();
            EXPECT_EQ(pc_rows(n), 1) << n.toStdString(); // an overwritten copy keeps its one row
        } else {
            // Not written: the PC's old copy as it was (or none), the device's log kept.
            EXPECT_EQ(pc_bytes(n), existing.contains(n) ? "old " + n.toUtf8() : QByteArray())
                << n.toStdString();
            EXPECT_EQ(device_bytes(n), before[n]) << n.toStdString();
            EXPECT_TRUE(device_row_names().contains(n)) << n.toStdString();
        }
    }
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    // The success notice needs a job in which nothing was left out. With the answers 4 and 2 the
    // last answer is 2, yet the earlier skip still keeps the notice away.
    const bool success = !skipped && answer != 0 && answer != 4 && answer != 5;
    EXPECT_EQ(dialogs.notices,
              success ? QStringList{GetParam().move ? "Moved successfully." : "Copied successfully."}
                      : QStringList());
    EXPECT_TRUE(dialogs.boxes.isEmpty()) << dialogs.boxes.join('\n').toStdString();
    EXPECT_EQ(model->get_thread_skipped(), skipped);
    EXPECT_EQ(model->get_thread_answer(), answer);
}

INSTANTIATE_TEST_SUITE_P(overwrite, answers, ::testing::ValuesIn(answer_cases),
                         [](const ::testing::TestParamInfo<answer_case>& info) {
                             return std::string(info.param.what);
                         });

// --- failures ---

namespace {

using td_test::file_size_limit;

} // namespace

// Five logs fail for four causes while the other 30 of 35 are copied. The causes are gathered by
// name, so the order in which the failures occur does not matter.
TEST_F(fileops, a_copy_of_all_logs_goes_past_every_log_it_cannot_copy_and_names_the_cause)
{
    // The control file lists three records that name no log the PC can hold (handled
    // first: the worker starts at the last record); one log's place on the PC is a
    // folder; the device refuses to give one log.
    const QString odd = QStringLiteral("CopCmd\x01\x1b"
                                       "20140304.kml");
    // This log gets a record but no file, while the oddly named one gets both. So the first fails
    // for absence, and the second can fail for its name alone.
    const QString missing = QStringLiteral("SipCmd2014030512000020140305120000.csv");
    emu->device().call([&](class_emulator_engine& e) {
        e.state().files.add_log_record(listed_path(odd).toUtf8());
        e.state().files.put_file(device_path(odd).toUtf8(), "<kml/>");
        e.state().files.add_log_record(listed_path(missing).toUtf8());
        e.state().files.add_log_record("fs:/fm/");
    });
    reload();
    ASSERT_EQ(model->get_device_items().size(), 35);
    // The folder inside keeps the directory from being empty, so it can be neither replaced by a
    // file nor removed as an empty folder on the way.
    QDir().mkpath(pc_path(ride_gpx) + QStringLiteral("/inside"));
    put_pc(run_nmea, "old copy");
    // The three added records are listed after the 32 real logs, so the first 32 names are the
    // ones whose bytes can be compared later.
    const QMap<QString, QByteArray> before = snapshot(device_row_names().mid(0, 32));
    modal_answers dialogs;
    // The worker waits for its answer while this runs, so the refusal is in place before it opens
    // the log in question. For the folder's question the refusal is set back to 0, which keeps
    // that log's failure one of writing.
    dialogs.on_question = [&](file_alert_dlg* question) {
        // Over write, and the device then refuses the open of that log (not the folder's).
        const bool refuse = question->findChild<QLabel*>("label_content")->text().contains(run_nmea);
        emu->device().call(
            [refuse](class_emulator_engine& e) { e.state().files.refuse_open = refuse ? 1 : 0; });
        question->done(viewer_thread::answer_over_write);
    };

    QList<int> reported;
    viewer_thread* t = run_all(viewer_thread::mode_copy_all, 60000, [&](int n) { reported << n; });

    EXPECT_EQ(t->get_total(), 35);
    EXPECT_EQ(t->get_done(), 30);
    EXPECT_EQ(t->get_failed(), 5);
    QMap<QString, viewer_thread::cause> causes;
    for (const viewer_thread::failure& f : t->get_failures())
        causes.insert(f.name, f.why);
    const QMap<QString, viewer_thread::cause> expected{
        {odd, viewer_thread::cause::bad_name},
        {missing, viewer_thread::cause::not_on_device},
        {QStringLiteral("fs:/fm/"), viewer_thread::cause::bad_name},
        {ride_gpx, viewer_thread::cause::unwritable},
        {run_nmea, viewer_thread::cause::unreadable},
    };
    EXPECT_TRUE(causes == expected) << QStringList(causes.keys()).join(' ').toStdString();
    for (const QString& n : before.keys()) {
        if (n == ride_gpx)
            EXPECT_TRUE(QFileInfo(pc_path(n)).isDir());
        else if (n == run_nmea)
            EXPECT_EQ(pc_bytes(n), "old copy");
        else
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    }
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
    // One report for each log copied, 35 - 5 = 30: a log that fails to copy sends none.
    EXPECT_EQ(reported.size(), 30);

    // The texts the viewer lists them with: each log by its name and cause.
    const QString text = viewer_failure_list::html(QStringLiteral("Copying failed"), t->get_failures());
    EXPECT_TRUE(text.contains(missing + QStringLiteral(": it is not on the device"))) << text.toStdString();
    // The two control characters in the name each appear as U+FFFD, so they do not reach the text
    // the user sees.
    EXPECT_TRUE(text.contains(QStringLiteral("CopCmd\uFFFD\uFFFD"
                                             "20140304.kml: its name cannot be")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(ride_gpx + QStringLiteral(": it could not be written on this PC")));
    EXPECT_TRUE(text.contains(run_nmea + QStringLiteral(": it could not be read from the device")));
}

namespace {

// The permission bits of a file or folder, with the set-id and sticky bits included, so a stray
// one of those fails the comparison as well. A path that cannot be examined gives -1, which equals
// no mode a test expects.
int mode_of(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

TEST_F(fileops, the_data_folder_and_all_written_in_it_are_the_users_alone)
{
    // Folders made open to every user, as before: opening the store and listing the
    // PC's logs tighten them.
    put_pc(small_gpx, "an old copy");
    const QStringList folders{data, data + QStringLiteral("/position_logs"), pc_folder()};
    for (const QString& f : folders)
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0755), 0);
    // Checked before reload(), because setting the path has to tighten the data folder by itself;
    // the folders below it are checked once the PC's logs have been listed.
    model->set_data_path(data);
    EXPECT_EQ(mode_of(data), 0700);
    reload();
    for (const QString& f : folders)
        EXPECT_EQ(mode_of(f), 0700) << f.toStdString();

    // A device whose folder is new, and a copy into it: folders 0700, files 0600.
    QDir(pc_folder()).removeRecursively();
    modal_answers dialogs;
    auto browser = open_browser(false);
    tick(*browser, {walk_kml, small_csv});
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));
    EXPECT_EQ(mode_of(pc_folder()), 0700);
    // The control file is written by another step of the job than the logs, so its mode is checked
    // along with theirs.
    for (const QString& n : {walk_kml, small_csv, QStringLiteral("__position_log_ctrl.ctrl")})
        EXPECT_EQ(mode_of(pc_path(n)), 0600) << n.toStdString();
    // Replaced by the viewer's copy of all logs: still the user's alone.
    dialogs.overwrite = {viewer_thread::answer_over_write_all};
    run_all(viewer_thread::mode_copy_all);
    for (const QString& n : device_row_names())
        EXPECT_EQ(mode_of(pc_path(n)), 0600) << n.toStdString();
}

// A skipped log counts in the progress although nothing is written: 32 reports for 32 logs, the
// last with the count 32. A log that fails to copy sends no report, so there the count ends lower.
TEST_F(fileops, a_log_answered_skip_still_moves_the_progress_on)
{
    put_pc(walk_kml, "old copy");
    modal_answers dialogs;
    dialogs.overwrite = {viewer_thread::answer_skip};
    QList<int> reported;
    viewer_thread* t = run_all(viewer_thread::mode_copy_all, 60000, [&](int n) { reported << n; });
    EXPECT_TRUE(t->is_skipped());
    EXPECT_EQ(pc_bytes(walk_kml), "old copy");
    ASSERT_EQ(reported.size(), 32);
    EXPECT_EQ(reported.last(), 32) << "the bar ends at its end";
}

// The report reaches this thread through its event loop, so the worker may be past the first log
// when the device is pulled out. The test therefore asks for at least one log done and for done
// and failed to add up to 32, not for exact counts.
TEST_F(fileops, an_unplugged_device_fails_the_logs_left_with_that_cause)
{
    const QMap<QString, QByteArray> before = snapshot(device_row_names());
    modal_answers dialogs;
    // Pulled out once the first log is on the PC.
    viewer_thread* t = run_all(viewer_thread::mode_move_all, 60000, [this](int n) {
        if (n == 1)
            emu->device().unplug();
    });
    EXPECT_GE(t->get_done(), 1);
    EXPECT_EQ(t->get_done() + t->get_failed(), 32);
    ASSERT_FALSE(t->get_failures().isEmpty());
    for (const viewer_thread::failure& f : t->get_failures())
        EXPECT_TRUE(f.why == viewer_thread::cause::unplugged)
            << f.name.toStdString() << ": cause " << int(f.why);
    // What left the device is on the PC whole.
    for (const QString& n : before.keys()) {
        // The rule of a move: a log may be gone from the device only if its PC copy is complete.
        // Logs still on the device are not looked at, as their copies may be absent.
        if (!on_device(n))
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    }
    EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
}

// Copy runs first and takes nothing off the device, so the move starts with the same three device
// logs. Their PC copies are removed in between and the old copy is put back, which leaves one
// overwrite question per round.
TEST_F(fileops, a_full_disk_fails_the_large_log_keeps_its_old_copy_and_says_so)
{
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const QStringList names{small_csv, walk_kml, run_nmea};
        for (const QString& n : names)
            QFile::remove(pc_path(n));
        put_pc(run_nmea, "old copy");
        const QMap<QString, QByteArray> before = snapshot(names);
        // Made anew in each round, so the counts of notices and boxes below belong to that round
        // alone.
        modal_answers dialogs;
        dialogs.overwrite = {viewer_thread::answer_over_write};
        auto browser = open_browser(false);
        tick(*browser, names);
        {
            // The two small logs and the device's list (6 KB) fit, the 10 KB log does not.
            file_size_limit full(8192);
            EXPECT_EQ(run(*browser, move ? "btn_move" : "btn_copy"), int(QDialog::Accepted));
        }
        // A copy cut off by the limit must not touch the file it was to replace: the old text is
        // still there, and the move has kept the device's log.
        EXPECT_EQ(pc_bytes(run_nmea), "old copy");
        EXPECT_EQ(device_bytes(run_nmea), before[run_nmea]);
        EXPECT_TRUE(device_row_names().contains(run_nmea));
        for (const QString& n : {small_csv, walk_kml}) {
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
            EXPECT_EQ(on_device(n), !move) << n.toStdString();
        }
        EXPECT_TRUE(stray_entries().isEmpty()) << stray_entries().join(' ').toStdString();
        EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
        ASSERT_EQ(dialogs.boxes.size(), 1);
        // The two small logs count as done, so the box reads 2 of 3 and then names the third with
        // its cause.
        EXPECT_TRUE(dialogs.boxes[0].contains(move ? "Moving failed: 2 of 3 positioning logs were moved"
                                                   : "Copying failed: 2 of 3 positioning logs were copied"))
            << dialogs.boxes[0].toStdString();
        EXPECT_TRUE(dialogs.boxes[0].contains(run_nmea + ": the disk is full"))
            << dialogs.boxes[0].toStdString();
        EXPECT_EQ(model->get_thread_failed(), 1);
    }
}

// The middle log of the handling order is refused, so there is one log before the refusal and one
// after it to show that the job goes on.
TEST_F(fileops, a_delete_goes_past_a_refused_deletion_and_names_it)
{
    const QStringList names{small_csv, walk_kml, run_nmea};
    const QStringList order = handling_order(names);
    refuse_deletion(order[1]);
    // The spies have to be attached before the action is pressed, because the first report, with
    // the count 0, comes at the start of the job.
    QSignalSpy reports(model, &viewer_model::signal_thread_dataing);
    QSignalSpy over(model, &viewer_model::signal_thread_dataing_over);
    modal_answers dialogs;
    auto browser = open_browser(true);
    tick(*browser, names);
    EXPECT_EQ(run(*browser, "btn_del"), int(QDialog::Accepted));

    // One report at the start and one for each log deleted. The refused log sends none, so the
    // count goes from order[0] straight to order[2] and ends at 2 of 3.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], (QList<QVariant>{0, 3, QString()}));
    EXPECT_EQ(reports[1], (QList<QVariant>{1, 3, order[0]}));
    EXPECT_EQ(reports[2], (QList<QVariant>{2, 3, order[2]}));
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over[0][0].toInt(), 1);
    EXPECT_FALSE(on_device(order[0]));
    EXPECT_TRUE(on_device(order[1]));
    EXPECT_FALSE(on_device(order[2])) << "the log after the refused one is deleted all the same";
    EXPECT_TRUE(device_row_names().contains(order[1]));
    EXPECT_FALSE(device_row_names().contains(order[2]));
    EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
    // The first box is the delete confirmation, the second the failure message. A copy or a move
    // asks for no confirmation, so its message is box 0.
    ASSERT_EQ(dialogs.boxes.size(), 2);
    EXPECT_TRUE(dialogs.boxes[1].contains("Deleting failed: 2 of 3 positioning logs were deleted."))
        << dialogs.boxes[1].toStdString();
    EXPECT_TRUE(dialogs.boxes[1].contains(order[1] + ": the device did not delete it"))
        << dialogs.boxes[1].toStdString();
}

// Three jobs, each with its read of the control file refused: a copy, a move while the PC has no
// such list, and a move while it has one from a load. The logs are copied in all three, but they
// leave the device only in the last.
TEST_F(fileops, a_control_file_the_device_refuses_fails_the_job_and_keeps_unrecorded_logs_on_the_device)
{
    // As on a first use: the PC holds no copy of the device's list yet.
    ASSERT_FALSE(QFileInfo::exists(pc_folder()));
    const QStringList names{small_csv, walk_kml, run_nmea};
    const QMap<QString, QByteArray> before = snapshot(names);
    const QString ctrl = QStringLiteral("__position_log_ctrl.ctrl");
    const QString ctrl_line =
        "the device's list of its logs (" + ctrl + "): it could not be read from the device";
    // The job's first read is the control file's; the device refuses that one only.
    auto refuse_ctrl = [this] {
        // Checks that the simulated device took the command; otherwise the job would meet no
        // fault. ASSERT leaves just the lambda, so the test would run on with the failure noted.
        ASSERT_FALSE(emu->device()
                         .control("files-fault refuse-read fm/__position_log_ctrl.ctrl 1")
                         .startsWith("error"));
    };
    modal_answers dialogs;

    // A copy: every log comes whole, the list does not, and the user is told.
    {
        // The fault is spent by one read, so it is armed again for each job.
        refuse_ctrl();
        auto browser = open_browser(false);
        tick(*browser, names);
        EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));
        for (const QString& n : names)
            EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_FALSE(on_pc(ctrl));
        EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
        ASSERT_EQ(dialogs.boxes.size(), 1);
        EXPECT_TRUE(
            dialogs.boxes[0].contains("The positioning logs were copied, but the device's list of its "
                                      "logs could not be copied to the PC."))
            << dialogs.boxes[0].toStdString();
        EXPECT_TRUE(dialogs.boxes[0].contains(ctrl_line)) << dialogs.boxes[0].toStdString();
    }
    // Listed without the device all the same, though the folder holds no list.
    model->slot_load(2);
    // The load works in the background, so the test waits for one row before it looks at the
    // others.
    ASSERT_TRUE(td_test::pump_until([&] { return has_pc_row(names[0]); }));
    for (const QString& n : names)
        EXPECT_TRUE(has_pc_row(n)) << n.toStdString();
    EXPECT_FALSE(on_pc(ctrl)) << "the PC writes no list of its own";
    reload();
    // The load has put the device's list into the folder the copy made: gone again.
    ASSERT_TRUE(QFile::remove(pc_path(ctrl)));

    // The viewer's move of all logs: no log leaves the device while the PC has no record of it.
    dialogs.boxes.clear();
    // The first copy left three logs in the PC folder, so the move asks about the first of them it
    // meets; this answer covers the other two.
    dialogs.overwrite = {viewer_thread::answer_over_write_all};
    // Comes after reload(), because the load reads the control file too and would use up the
    // refusal meant for the move.
    refuse_ctrl();
    const QStringList all = device_row_names();
    viewer_thread* move = run_all(viewer_thread::mode_move_all);
    EXPECT_EQ(move->get_done(), 0);
    EXPECT_EQ(move->get_not_removed(), all.size());
    // One entry per log and one for the control file: with 32 logs that is 33. The control file
    // comes first, so the loop below starts at 1.
    ASSERT_EQ(move->get_failures().size(), all.size() + 1);
    EXPECT_EQ(move->get_failures().first().name, ctrl);
    EXPECT_TRUE(move->get_failures().first().why == viewer_thread::cause::unreadable);
    for (int i = 1; i < move->get_failures().size(); ++i)
        EXPECT_EQ(viewer_failure_list::cause_text(move->get_failures()[i].why),
                  "it was copied, but stays on the device until the device's list of its logs is on this PC")
            << move->get_failures()[i].name.toStdString();
    for (const QString& n : all) {
        EXPECT_TRUE(on_device(n)) << n.toStdString();
        EXPECT_TRUE(on_pc(n)) << n.toStdString();
    }
    EXPECT_EQ(model->get_device_items().size(), all.size());

    // Once a load has put the device's list on the PC, a move whose own read of it fails
    // deletes the logs that list holds.
    reload();
    ASSERT_TRUE(on_pc(ctrl));
    dialogs.overwrite = {viewer_thread::answer_over_write_all};
    refuse_ctrl();
    {
        auto browser = open_browser(false);
        tick(*browser, names);
        EXPECT_EQ(run(*browser, "btn_move"), int(QDialog::Accepted));
    }
    // The move's own read failed here too, but the list from the load already records these logs,
    // so deleting them from the device loses no record.
    for (const QString& n : names) {
        EXPECT_FALSE(on_device(n)) << n.toStdString();
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    }
    EXPECT_TRUE(dialogs.notices.isEmpty()) << "not a success: the list was not read";
    // The thread started by run_all raises no message box, so the one counted here comes from the
    // browser's move.
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(
        dialogs.boxes[0].contains("The positioning logs were moved, but the device's list of its logs "
                                  "could not be copied to the PC."))
        << dialogs.boxes[0].toStdString();
    EXPECT_TRUE(dialogs.boxes[0].contains(ctrl_line)) << dialogs.boxes[0].toStdString();
}

// A copy that is whole but whose device log could not be deleted counts as failed, and its device
// row stays. The second half repeats this with the move of all logs, where the earlier refusal
// still holds.
TEST_F(fileops, a_refused_deletion_in_a_move_keeps_the_device_log_beside_its_whole_pc_copy)
{
    const QStringList names{small_csv, walk_kml, run_nmea};
    const QStringList order = handling_order(names);
    refuse_deletion(order[1]);
    const QMap<QString, QByteArray> before = snapshot(names);
    QSignalSpy reports(model, &viewer_model::signal_thread_dataing);
    modal_answers dialogs;
    auto browser = open_browser(false);
    tick(*browser, names);
    EXPECT_EQ(run(*browser, "btn_move"), int(QDialog::Accepted));

    for (const QString& n : names)
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
    EXPECT_FALSE(on_device(order[0]));
    EXPECT_EQ(device_bytes(order[1]), before[order[1]]);
    EXPECT_TRUE(device_row_names().contains(order[1]));
    EXPECT_FALSE(on_device(order[2]));
    // One report at the start and one for each of the three logs. In a delete the refused log
    // sends none; here its copy was made, so the count still reaches 3 of 3.
    EXPECT_EQ(reports.size(), 4); // the refused log still counts in the progress
    EXPECT_EQ(reports.last(), (QList<QVariant>{3, 3, order[2]}));
    EXPECT_TRUE(dialogs.notices.isEmpty());
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].contains("Moving failed: 2 of 3")) << dialogs.boxes[0].toStdString();

    // The viewer's move of all logs goes on past a refusal; the refused log keeps its
    // file on the device beside its whole PC copy.
    const QStringList all_order = [&] {
        // Walks the device rows backwards, because the worker starts at the last record. The log
        // refused before is still among them, so the list holds 32 - 2 = 30 names.
        QStringList out;
        const QList<position_item> rows = model->get_device_items();
        for (int i = rows.size() - 1; i >= 0; --i)
            out << QFileInfo(field_text(rows[i].path)).fileName();
        return out;
    }();
    const QMap<QString, QByteArray> all_before = snapshot(all_order);
    refuse_deletion(all_order[2]);
    dialogs.overwrite = {viewer_thread::answer_over_write_all}; // a copy of the first move is there
    viewer_thread* move = run_all(viewer_thread::mode_move_all);
    // A set, so the expected counts hold even if both refusals fall on the same log. With two
    // different logs the move reports 2 failed and 28 done.
    const QSet<QString> refused{all_order[2], order[1]}; // this one and the one refused before
    EXPECT_EQ(move->get_failed(), refused.size());
    EXPECT_EQ(move->get_done(), all_order.size() - refused.size());
    EXPECT_EQ(move->get_not_removed(), refused.size());
    for (const QString& n : all_order) {
        EXPECT_EQ(pc_bytes(n), all_before[n]) << n.toStdString();
        EXPECT_EQ(on_device(n), refused.contains(n)) << n.toStdString();
    }
    EXPECT_EQ(model->get_device_items().size(), refused.size());
    ASSERT_EQ(move->get_failures().size(), refused.size());
    for (const viewer_thread::failure& f : move->get_failures())
        EXPECT_TRUE(f.why == viewer_thread::cause::not_removed) << f.name.toStdString();
}

TEST_F(fileops, names_and_imeis_that_name_no_pc_file_are_refused_and_nothing_is_written)
{
    // A record whose name is no log name (markup, a climb out of the folder), with a
    // file behind it on the device.
    const QStringList hostile{QStringLiteral("fm/") + imei + QStringLiteral("/<b>CopCmd</b>.gpx"),
                              QStringLiteral("fm/") + imei + QStringLiteral("/..")};
    // The records are written byte by byte after the device's real list, so the names reach the
    // viewer exactly as a device could send them.
    QByteArray ctrl = device_ctrl();
    for (const QString& h : hostile) {
        // A record is 179 bytes, filled with zeros first, so the path at its start is followed by
        // a zero byte. The other texts are put at fixed offsets, which have to match the layout in
        // which the list is read.
        QByteArray record(179, '\0');
        const QByteArray name = "fs:/" + h.toUtf8();
        std::memcpy(record.data(), name.constData(), static_cast<size_t>(name.size()));
        std::memcpy(record.data() + 132, "CopCmd", 6);
        std::memcpy(record.data() + 153, "201403041834", 12);
        std::memcpy(record.data() + 166, "201403041842", 12);
        ctrl += record;
    }
    // The first four bytes of the file hold the number of records, so they are raised from 32 to
    // 34 to take in the two appended ones.
    const qint32 count = 34;
    std::memcpy(ctrl.data(), &count, 4);
    emu->device().call([&](class_emulator_engine& e) {
        e.state().files.put_file("fm/__position_log_ctrl.ctrl", ctrl);
        // Just the name with markup gets a file behind it. Its move is thus refused although there
        // is something to copy, and the file must still be on the device afterwards.
        e.state().files.put_file(hostile[0].toUtf8(), "<kml/>");
    });
    reload();
    ASSERT_EQ(model->get_device_items().size(), 34);
    modal_answers dialogs;
    auto browser = open_browser(false);
    viewer_filter_model* f = filter_of(*browser);
    // The rows are picked by what their path does not end with, since tick() compares file names
    // and these records have no usable one: the slash in the closing markup cuts the first down to
    // "b>.gpx", and the second ends in "..".
    for (int r = 0; r < f->rowCount(); ++r) {
        const QString path = field_text(model->get_item_at(f->mapToSource(f->index(r, 0)).row()).path);
        if (!path.endsWith(QLatin1String(".nmea")) && !path.endsWith(QLatin1String(".csv")) &&
            !path.endsWith(QLatin1String(".kml")))
            f->slot_click_react(f->index(r, 0));
    }
    // Makes sure the right rows are ticked before the move: the two odd records and the 8 gpx
    // logs, of which the message below counts 8 of 10 as moved.
    ASSERT_EQ(f->checked_source_indexes().size(), 2 + 8); // the two and the gpx logs
    EXPECT_EQ(run(*browser, "btn_move"), int(QDialog::Accepted));
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].contains("Moving failed: 8 of 10")) << dialogs.boxes[0].toStdString();
    EXPECT_TRUE(emu->device().call(
        [&](class_emulator_engine& e) { return e.state().files.find(hostile[0].toUtf8()) != nullptr; }));
    // Searches the whole test folder, hidden files included, because a name with a slash in it
    // could end up in a subfolder or a temporary file.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        EXPECT_FALSE(f.contains(QLatin1String("<b>"))) << f.toStdString();
    }
    EXPECT_TRUE(stray_entries().isEmpty());

    // An IMEI that is no digit string: no PC folder is ever made for it.
    emu->device().call([](class_emulator_engine& e) { e.state().status.imei = "../../evil"; });
    // The new IMEI is known to the model only after a reload, and the PC folder of the next move
    // is derived from it.
    reload();
    ASSERT_EQ(model->get_current_imei(), QStringLiteral("../../evil"));
    dialogs.boxes.clear();
    auto second = open_browser(false);
    tick(*second, {walk_kml});
    // The log itself is a valid one, so the refusal comes from the IMEI alone. No PC copy can be
    // made, and therefore the log stays on the device.
    EXPECT_EQ(run(*second, "btn_move"), int(QDialog::Accepted));
    EXPECT_TRUE(on_device(walk_kml));
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].contains("Moving failed: 0 of 1")) << dialogs.boxes[0].toStdString();
    // Joined to the folder of the position logs, the climbs in the IMEI would lead out of it, so a
    // folder made by mistake is looked for in the data folder and in the user folder of the test.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/user/evil")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/evil")));
}

// Tells the files from the rows: with this setting the copies are written as usual and the success
// notice comes, but the model lists no PC row for them.
TEST_F(fileops, with_the_device_as_log_location_copies_add_no_pc_rows)
{
    set_config(QStringLiteral("log_location"), QStringLiteral("1"));
    modal_answers dialogs;
    auto browser = open_browser(false);
    tick(*browser, {walk_kml, small_csv});
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));
    EXPECT_TRUE(on_pc(walk_kml));
    EXPECT_TRUE(on_pc(small_csv));
    EXPECT_FALSE(has_pc_row(walk_kml));
    EXPECT_FALSE(has_pc_row(small_csv));
    EXPECT_EQ(dialogs.notices, QStringList{"Copied successfully."});
}

// A real copy runs first and leaves a thread with the answer skip. Empty lists must then keep that
// very thread and its state, which shows that no new operation replaced it.
TEST_F(fileops, an_empty_list_starts_nothing_and_an_unknown_mode_ends_at_once)
{
    modal_answers dialogs;
    dialogs.overwrite = {viewer_thread::answer_skip};
    put_pc(walk_kml, "old");
    auto browser = open_browser(false);
    tick(*browser, {walk_kml});
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));
    QThread* last = model->get_operation_thread();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(model->get_thread_answer(), viewer_thread::answer_skip);
    EXPECT_TRUE(model->get_thread_skipped());
    EXPECT_EQ(model->get_thread_mode(), viewer_thread::mode_copy);

    model->delete_items({});
    model->copy_items({});
    EXPECT_EQ(model->get_operation_thread(), last);
    EXPECT_EQ(model->get_thread_answer(), viewer_thread::answer_skip);

    QSignalSpy reports(model, &viewer_model::signal_thread_dataing);
    QSignalSpy finished(model, &viewer_model::signal_thread_finish);
    // The number 9 is a mode the worker does not know. The thread has to end without a report and
    // still signal its finish, since whoever started it waits for that signal.
    model->create_thread(9);
    model->start_thread();
    ASSERT_TRUE(td_test::pump_until([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(model->get_thread_mode(), 9);
    EXPECT_EQ(model->get_device_items().size(), 32);
}

// --- the GUI thread never waits for an answer no one will give ---

TEST_F(fileops, a_logout_while_the_overwrite_question_is_open_ends_the_operation_at_once)
{
    // The old copy makes the worker ask, and while the question is open the worker waits for the
    // GUI thread. A logout that waited for the worker in turn would hang both.
    put_pc(walk_kml, "old copy");
    modal_answers dialogs;
    // Stays at -1 if the question never came, so the check for 0 or more below also proves that
    // the callback ran.
    qint64 logout_ms = -1;
    bool question_gone = false;
    dialogs.on_question = [&](file_alert_dlg* question) {
        // The question may be destroyed when the operation ends, so it is watched through a
        // pointer that turns null with it.
        QPointer<file_alert_dlg> q(question);
        // What the viewer does on a logout, with the question unanswered.
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(sdk->device_connection_logout_device(), NORVIK_OK);
        // Runs on the GUI thread with the question still open. The time is taken right after it,
        // since this call is where a wait for the worker would show.
        model->clear_device_items();
        logout_ms = clock.elapsed();
        question_gone = td_test::pump_until([&] { return q.isNull() || !q->isVisible(); });
    };
    auto browser = open_browser(false);
    tick(*browser, {walk_kml, small_csv});
    // Given 10 seconds instead of the usual 60, so an operation that hangs is noticed early.
    EXPECT_EQ(run(*browser, "btn_copy", 10000), int(QDialog::Accepted));
    EXPECT_GE(logout_ms, 0);
    EXPECT_LT(logout_ms, 3000);
    EXPECT_TRUE(question_gone);
    EXPECT_TRUE(operation()->isFinished());
    EXPECT_EQ(pc_bytes(walk_kml), "old copy");
    EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
    EXPECT_TRUE(model->get_device_items().isEmpty());
    EXPECT_TRUE(stray_entries().isEmpty());
}

// The browser closes with its own question still open. Nobody is left to answer, so the operation
// has to end as if cancelled: the old copy and the device's log stay, and neither a notice nor a
// box comes.
TEST_F(fileops, a_browser_rejected_while_asking_stops_its_operation)
{
    put_pc(walk_kml, "old copy");
    modal_answers dialogs;
    auto browser = open_browser(false);
    // Runs inside the question's own event loop and leaves the question unanswered, so closing it
    // is up to the browser and its operation.
    dialogs.on_question = [&](file_alert_dlg*) { browser->reject(); };
    tick(*browser, {walk_kml, small_csv, small_gpx});
    EXPECT_EQ(run(*browser, "btn_move", 10000), int(QDialog::Rejected));
    // The browser reports its end without a promise that the worker has ended too, so the thread
    // is waited for before its answer and the files are looked at.
    ASSERT_TRUE(td_test::pump_until([&] { return operation()->isFinished(); }));
    EXPECT_EQ(model->get_thread_answer(), viewer_thread::answer_cancel);
    EXPECT_EQ(pc_bytes(walk_kml), "old copy");
    EXPECT_TRUE(on_device(walk_kml));
    // A question or progress dialog left open would have no owner to close it, so the windows
    // still visible are searched for both kinds.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() &&
                     (qobject_cast<file_alert_dlg*>(w) || qobject_cast<class_process_dlg*>(w)))
            << w->metaObject()->className();
    EXPECT_TRUE(dialogs.notices.isEmpty());
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}
