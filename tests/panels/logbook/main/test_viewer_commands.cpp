// The viewer's commands end to end with the simulated device ("used" state): the
// copy-or-move question after a login and its worker, and copy, move and conversion of
// one log from its marker's details on the map, with their overwrite questions,
// progress and outcomes, the device's files and the PC's compared byte for byte.
#include "class_config_xml.h"
#include "class_gps_info.h"
#include "command_answers.h"
#include "gps_calendar_ctrl.h"
#include "gps_log_list.h"
#include "gps_marker_browser.h"
#include "log_info_convert_thread.h"
#include "viewer_copy_new_dlg.h"
#include "viewer_device_fixture.h"
#include "viewer_log_browser.h"
#include "viewer_thread.h"

#include "program_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTableView>

using viewer_test::command_answers;

namespace {

const QString copcmd_kml = QStringLiteral("CopCmd2014030418340020140304184230.kml");
const QString durido_kml = QStringLiteral("DurIdo2014030408210020140304084540.kml");
const QDate log_day(2014, 3, 4);

class viewer_commands : public viewer_test::device_fixture
{
protected:
    void SetUp() override
    {
        device_fixture::SetUp();
        // The PC folder of the device is made by the commands, as on a first use.
        QDir(folder).removeRecursively();
    }

    void set(const char* key, const QString& value)
    {
        ASSERT_TRUE(class_config_xml(QStringLiteral("app_config.xml")).set_value(QLatin1String(key), value));
    }
    QString setting(const char* key)
    {
        return class_config_xml(QStringLiteral("app_config.xml")).get_value(QLatin1String(key));
    }

    void login(int logs = 32)
    {
        int answer = -1;
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
        viewer->slot_login_state_changed(true);
        ASSERT_TRUE(td_test::pump_until([&]() { return device_rows() == logs || prompt(); }, 30000));
    }
    // The device refuses to give this file (a device path) the next time it is read.
    void refuse_read(const QString& path)
    {
        ASSERT_FALSE(emu->device()
                         .control(QStringLiteral("files-fault refuse-read ") + path + QStringLiteral(" 1"))
                         .startsWith(QLatin1String("error")));
    }

    viewer_copy_new_dlg* prompt() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<viewer_copy_new_dlg*>(w))
                if (p->isVisible())
                    return p;
        return nullptr;
    }

    int pc_rows(const QString& name) const
    {
        int n = 0;
        for (const position_item& item : viewer_model::get_instance()->get_items())
            n += !item.on_device && field_text(item.path) == pc_path(name);
        return n;
    }
    bool device_row(const QString& name) const
    {
        position_item item;
        return viewer_model::get_instance()->get_item_by_path(listed(name), item);
    }

    // The device.
    QString device_path(const QString& name) const
    {
        return QStringLiteral("fm/") + QLatin1String(viewer_test::imei) + QLatin1Char('/') + name;
    }
    QString listed(const QString& name) const { return QStringLiteral("fs:/") + device_path(name); }
    QByteArray device_bytes(const QString& name)
    {
        const QByteArray p = device_path(name).toUtf8();
        return emu->device().call([&](class_emulator_engine& e) {
            const emulator_file_node* n = e.state().files.find(p);
            return n ? n->data : QByteArray();
        });
    }
    bool on_device(const QString& name) { return !device_bytes(name).isNull(); }
    QStringList device_logs()
    {
        QStringList out;
        for (const position_item& item : viewer_model::get_instance()->get_device_items())
            out << QFileInfo(field_text(item.path)).fileName();
        return out;
    }
    void refuse_deletion(const QString& name, bool refuse = true)
    {
        const QString l = listed(name);
        emu->device().call([&](class_emulator_engine& e) {
            if (refuse)
                e.state().members.logs.removeAll(l);
            else
                e.state().members.logs.append(l);
        });
    }

    // The PC.
    QString pc_path(const QString& name) const { return folder + QLatin1Char('/') + name; }
    QByteArray pc_bytes(const QString& name) const
    {
        QFile f(pc_path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put_pc(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile f(pc_path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }

    // The sizes the Delete dialog's list gives the rows of the PC file name.
    static QStringList delete_list_sizes(const QString& name)
    {
        viewer_log_browser browser(true, viewer_model::get_instance());
        QAbstractItemModel* listed = browser.findChild<QTableView*>()->model();
        QStringList sizes;
        for (int r = 0; r < listed->rowCount(); ++r)
            if (listed->index(r, 1).data().toString() == name)
                sizes << listed->index(r, 3).data().toString();
        return sizes;
    }

    // A marker of the log as the page sent it back, and its details dialog.
    QVariantMap marker_of(const QString& name)
    {
        for (const QVariantMap& m : sent_markers())
            if (m.value(QStringLiteral("tag")).toString() == listed(name))
                return m;
        return QVariantMap();
    }
    // Opens the marker's details of the log (drawn on its day) and presses a button; the
    // command runs inside the press, as it does for the user. before runs once the log
    // is drawn.
    void press(const QString& name, const char* button, const std::function<void()>& before = nullptr)
    {
        show_day(log_day);
        const QVariantMap marker = marker_of(name);
        ASSERT_FALSE(marker.isEmpty()) << name.toStdString();
        if (before)
            before();
        viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), marker);
        auto* details = viewer->findChild<gps_marker_browser*>();
        ASSERT_NE(details, nullptr);
        QPointer<gps_marker_browser> guard = details;
        details->findChild<QPushButton*>(QLatin1String(button))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "the details dialog closes after its command";
    }
};

} // namespace

TEST_F(viewer_commands, the_question_after_a_login_copies_every_device_log_and_is_asked_no_more)
{
    write_config(QStringLiteral("2")); // the PC's and the device's logs
    set("skip_check_popup", QStringLiteral("0"));
    open_device_viewer();
    command_answers answers;
    ASSERT_NO_FATAL_FAILURE(login());
    viewer_copy_new_dlg* question = prompt();
    ASSERT_NE(question, nullptr) << "a login that lists device logs asks what to do with them";
    const QStringList logs = device_logs();
    ASSERT_EQ(logs.size(), 32);
    QMap<QString, QByteArray> before;
    for (const QString& n : logs)
        before[n] = device_bytes(n);

    question->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(true);
    question->findChild<QPushButton*>(QStringLiteral("btn_copy"))->click();
    ASSERT_TRUE(td_test::pump_until(
        [&] {
            return class_widget_viewer_main::current_viewer_thread &&
                   class_widget_viewer_main::current_viewer_thread->isFinished() &&
                   !answers.notices.isEmpty();
        },
        60000));
    EXPECT_EQ(setting("skip_check_popup"), QStringLiteral("1"));
    EXPECT_EQ(answers.progress, QStringList{QStringLiteral("Copying...")});
    EXPECT_EQ(answers.notices, QStringList{QStringLiteral("Copy successfully")});
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
    for (const QString& n : logs) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
        EXPECT_TRUE(on_device(n)) << n.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/__position_log_ctrl.ctrl")));
    EXPECT_EQ(device_rows(), 32);
    // The jump to today after the question.
    auto* calendar = viewer->findChild<gps_calendar_ctrl*>(QStringLiteral("widget_calendar"));
    EXPECT_EQ(calendar->get_start_date(), QDate::currentDate());

    // Next login: no question; the location filter applies at once.
    viewer->slot_login_state_changed(false);
    EXPECT_EQ(device_rows(), 0);
    ASSERT_NO_FATAL_FAILURE(login());
    td_test::pump(300); // the question would come within it
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(viewer_commands, cancel_in_the_question_copies_nothing_and_filters_by_the_location)
{
    write_config(QStringLiteral("0")); // the PC's logs only
    set("skip_check_popup", QStringLiteral("0"));
    open_device_viewer();
    command_answers answers;
    ASSERT_NO_FATAL_FAILURE(login());
    viewer_copy_new_dlg* question = prompt();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(device_rows(), 32) << "the device's logs are listed while the question is open";
    question->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_TRUE(td_test::pump_until([&] { return device_rows() == 0; }));
    EXPECT_EQ(setting("skip_check_popup"), QStringLiteral("0"));
    EXPECT_FALSE(QDir(folder).exists()) << "nothing was copied";
    EXPECT_TRUE(answers.progress.isEmpty());
    EXPECT_TRUE(answers.notices.isEmpty());
    EXPECT_EQ(viewer->findChild<gps_calendar_ctrl*>(QStringLiteral("widget_calendar"))->get_start_date(),
              QDate::currentDate());
}

TEST_F(viewer_commands, a_move_of_every_log_goes_past_what_it_cannot_move_and_says_why_for_each)
{
    write_config(QStringLiteral("2"));
    set("skip_check_popup", QStringLiteral("0"));
    // Records the device lists that cannot be moved, handled first (the worker starts
    // at the last): a name with control characters, a log the device does not hold, a
    // path without a name.
    const QString odd = listed(QStringLiteral("CopCmd\\x01\\x1b20140304.kml"));
    const QString missing = listed(QStringLiteral("SipCmd2014030512000020140305120000.csv"));
    for (const QString& record : {odd, missing, QStringLiteral("fs:/fm/")})
        ASSERT_FALSE(emu->device().control(QStringLiteral("log-record ") + record).startsWith("error"));
    open_device_viewer();
    command_answers answers;
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_NE(prompt(), nullptr);
    const QStringList logs = device_logs().mid(0, 32); // the device's own, before the three
    ASSERT_EQ(device_logs().size(), 35);
    // The worker handles the last rows first: one of them exists on the PC already
    // and is skipped; one further on may not be deleted by the device.
    const QString existing = logs.at(logs.size() - 2);
    const QString kept = logs.at(logs.size() - 4);
    put_pc(existing, "an older copy");
    refuse_deletion(kept);
    const QByteArray kept_bytes = device_bytes(kept);
    answers.overwrite = {viewer_thread::answer_skip};
    prompt()->findChild<QPushButton*>(QStringLiteral("btn_move"))->click();
    ASSERT_TRUE(td_test::pump_until(
        [&] {
            return class_widget_viewer_main::current_viewer_thread &&
                   class_widget_viewer_main::current_viewer_thread->isFinished() && !answers.boxes.isEmpty();
        },
        60000));
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(answers.questions[0], QStringLiteral("The file ") + existing +
                                        QStringLiteral(" is already existing, do you want to overwrite it?"));
    EXPECT_EQ(pc_bytes(existing), QByteArray("an older copy"));
    EXPECT_TRUE(on_device(existing));
    // The refusal: the log is on the PC whole and still on the device, and said so.
    EXPECT_EQ(pc_bytes(kept), kept_bytes);
    EXPECT_EQ(device_bytes(kept), kept_bytes);
    EXPECT_TRUE(device_row(kept));
    EXPECT_EQ(pc_rows(kept), 1);
    // Every other log went to the PC, also those after the bad records and the refusal.
    for (const QString& n : logs) {
        if (n != existing && n != kept) {
            EXPECT_FALSE(on_device(n)) << n.toStdString();
            EXPECT_EQ(pc_rows(n), 1) << n.toStdString();
        }
    }
    ASSERT_EQ(answers.boxes.size(), 1);
    const QString box = answers.boxes[0];
    EXPECT_TRUE(box.contains(QStringLiteral("Moving failed: 30 of 35 positioning logs were moved.")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("copied but not removed"))) << box.toStdString();
    // Each failed log by name, with its cause; a control character is not shown as such.
    for (const QString& line :
         {kept + QStringLiteral(": it was copied, but the device did not delete it"),
          QStringLiteral("CopCmd\uFFFD\uFFFD"
                         "20140304.kml: its name cannot be the name of a file on this PC"),
          QStringLiteral("SipCmd2014030512000020140305120000.csv: it is not on the device"),
          QStringLiteral("fs:/fm/: its name cannot be the name of a file on this PC")})
        EXPECT_TRUE(box.contains(line)) << line.toStdString() << "\n" << box.toStdString();
    EXPECT_FALSE(box.contains(QChar(0x1b)));
    EXPECT_FALSE(answers.notices.contains(QStringLiteral("Moved successfully")));
}

TEST_F(viewer_commands, a_device_unplugged_during_a_copy_of_every_log_is_said)
{
    write_config(QStringLiteral("2"));
    set("skip_check_popup", QStringLiteral("0"));
    open_device_viewer();
    command_answers answers;
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_NE(prompt(), nullptr);
    // Each read answered late, so that the copy is still running when the line drops.
    class_emulator_misbehaviour slow;
    slow.subsystem = 0x13;
    slow.command = 0x0004;
    slow.delay_ms = 100;
    slow.count = 1000;
    emu->device().misbehave(slow);
    prompt()->findChild<QPushButton*>(QStringLiteral("btn_copy"))->click();
    ASSERT_TRUE(td_test::pump_until([&] { return QDir(folder).entryList(QDir::Files).size() >= 2; }, 30000));
    emu->device().unplug();
    viewer->slot_device_status_changed(false); // as the host tells the viewer
    ASSERT_TRUE(td_test::pump_until([&] { return !answers.boxes.isEmpty(); }, 30000));
    EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral("Copying failed:")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral(": the device was unplugged")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.notices.isEmpty());
}

TEST_F(viewer_commands, one_log_is_copied_from_the_map_and_a_copy_there_is_only_replaced_when_asked)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    const QByteArray bytes = device_bytes(copcmd_kml);
    ASSERT_FALSE(bytes.isEmpty());
    command_answers answers;

    ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_copy"));
    EXPECT_EQ(pc_bytes(copcmd_kml), bytes);
    EXPECT_TRUE(on_device(copcmd_kml));
    EXPECT_EQ(pc_rows(copcmd_kml), 1);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/__position_log_ctrl.ctrl")));
    EXPECT_EQ(answers.notices, QStringList{QStringLiteral("Copy successfully")});
    EXPECT_TRUE(answers.questions.isEmpty());
    EXPECT_EQ(answers.progress, QStringList{QStringLiteral("Copying...")});

    // There already: Cancel leaves the PC file alone and says nothing of the copy (the
    // day shown names the PC file, no log now).
    put_pc(copcmd_kml, "edited on the PC");
    const QString unreadable = copcmd_kml + QStringLiteral(" holds no readable point.");
    answers.notices.clear();
    answers.overwrite = {viewer_thread::answer_cancel};
    ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_copy"));
    EXPECT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(pc_bytes(copcmd_kml), QByteArray("edited on the PC"));
    EXPECT_EQ(answers.notices, QStringList{unreadable});
    EXPECT_TRUE(answers.boxes.isEmpty());

    // Over write: replaced, and no second row.
    answers.notices.clear();
    answers.overwrite = {viewer_thread::answer_over_write};
    ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_copy"));
    EXPECT_EQ(answers.questions.size(), 2);
    EXPECT_EQ(pc_bytes(copcmd_kml), bytes);
    EXPECT_EQ(pc_rows(copcmd_kml), 1);
    EXPECT_EQ(answers.notices, (QStringList{unreadable, QStringLiteral("Copy successfully")}));

    // Logs shown from the device only: the file is written, no PC row is added.
    write_config(QStringLiteral("1"));
    const QString other = durido_kml;
    ASSERT_NO_FATAL_FAILURE(press(other, "btn_copy"));
    EXPECT_EQ(pc_bytes(other), device_bytes(other));
    EXPECT_EQ(pc_rows(other), 0);
}

TEST_F(viewer_commands, one_log_is_moved_from_the_map_only_after_its_copy_and_a_refusal_is_said)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    const QByteArray bytes = device_bytes(copcmd_kml);
    command_answers answers;

    // The device refuses the deletion: copied, still on the device, and reported so.
    refuse_deletion(copcmd_kml);
    ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_move"));
    EXPECT_EQ(pc_bytes(copcmd_kml), bytes);
    EXPECT_EQ(device_bytes(copcmd_kml), bytes);
    EXPECT_TRUE(device_row(copcmd_kml));
    EXPECT_EQ(pc_rows(copcmd_kml), 1);
    EXPECT_TRUE(answers.notices.isEmpty()) << answers.notices.join('\n').toStdString();
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral("copied to the PC but could not be removed")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(
        copcmd_kml + QStringLiteral(": it was copied, but the device did not delete it")))
        << answers.boxes[0].toStdString();

    // Allowed: asked about the copy now on the PC, then moved.
    refuse_deletion(copcmd_kml, false);
    answers.boxes.clear();
    answers.overwrite = {viewer_thread::answer_over_write};
    ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_move"));
    EXPECT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(pc_bytes(copcmd_kml), bytes);
    EXPECT_FALSE(on_device(copcmd_kml));
    EXPECT_FALSE(device_row(copcmd_kml));
    EXPECT_EQ(pc_rows(copcmd_kml), 1);
    EXPECT_EQ(answers.notices, QStringList{QStringLiteral("Moved successfully")});
    EXPECT_TRUE(answers.boxes.isEmpty());
    EXPECT_EQ(answers.progress, (QStringList{QStringLiteral("Moving..."), QStringLiteral("Moving...")}));

    // A new log moved: its PC row appears, its device row goes.
    ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_move"));
    EXPECT_EQ(pc_rows(durido_kml), 1);
    EXPECT_FALSE(device_row(durido_kml));
    EXPECT_FALSE(on_device(durido_kml));
}

TEST_F(viewer_commands, a_copy_from_the_map_that_fails_names_what_failed_and_why)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    const struct
    {
        const char* what;
        QString refused; // the device file whose read the device refuses
        QString summary;
        QString line;
        bool copied;
    } cases[] = {
        {"the log", device_path(copcmd_kml), QStringLiteral("The positioning log could not be copied."),
         copcmd_kml + QStringLiteral(": it could not be read from the device"), false},
        {"the device's list", QStringLiteral("fm/__position_log_ctrl.ctrl"),
         QStringLiteral("The positioning log was copied, but the device's list of its logs could not be "
                        "copied to the PC."),
         QStringLiteral("the device's list of its logs (__position_log_ctrl.ctrl): it could not be read from "
                        "the device"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        command_answers answers;
        ASSERT_NO_FATAL_FAILURE(press(copcmd_kml, "btn_copy", [&] { refuse_read(c.refused); }));
        EXPECT_TRUE(answers.notices.isEmpty()) << answers.notices.join('\n').toStdString();
        ASSERT_EQ(answers.boxes.size(), 1);
        EXPECT_TRUE(answers.boxes[0].contains(c.summary)) << answers.boxes[0].toStdString();
        EXPECT_TRUE(answers.boxes[0].contains(c.line)) << answers.boxes[0].toStdString();
        EXPECT_EQ(QFileInfo::exists(pc_path(copcmd_kml)), c.copied);
    }
}

TEST_F(viewer_commands, the_move_the_question_after_a_login_starts_takes_the_list_the_listing_read)
{
    write_config(QStringLiteral("2"));
    set("skip_check_popup", QStringLiteral("0"));
    open_device_viewer();
    command_answers answers;
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_NE(prompt(), nullptr);
    const QStringList logs = device_logs();
    ASSERT_EQ(logs.size(), 32);
    QMap<QString, QByteArray> before;
    for (const QString& n : logs)
        before[n] = device_bytes(n);
    const QByteArray ctrl = emu->device().call([](class_emulator_engine& e) {
        const emulator_file_node* n = e.state().files.find("fm/__position_log_ctrl.ctrl");
        return n ? n->data : QByteArray();
    });
    ASSERT_FALSE(ctrl.isEmpty());
    // Read again, the list would now be refused, and no log could leave the device.
    ASSERT_NO_FATAL_FAILURE(refuse_read(QStringLiteral("fm/__position_log_ctrl.ctrl")));
    prompt()->findChild<QPushButton*>(QStringLiteral("btn_move"))->click();
    ASSERT_TRUE(td_test::pump_until(
        [&] {
            return class_widget_viewer_main::current_viewer_thread &&
                   class_widget_viewer_main::current_viewer_thread->isFinished() &&
                   !(answers.boxes.isEmpty() && answers.notices.isEmpty());
        },
        60000));
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
    EXPECT_TRUE(answers.notices.contains(QStringLiteral("Moved successfully")));
    EXPECT_EQ(pc_bytes(QStringLiteral("__position_log_ctrl.ctrl")), ctrl);
    for (const QString& n : logs) {
        EXPECT_EQ(pc_bytes(n), before[n]) << n.toStdString();
        EXPECT_FALSE(on_device(n)) << n.toStdString();
    }
}

TEST_F(viewer_commands, a_log_whose_record_gives_a_size_no_file_has_is_drawn_by_its_content)
{
    // A good log of another day, listed with the size field -1.
    const QString name = QStringLiteral("DurIdo2014030608210020140306084940.nmea");
    const QByteArray content = device_bytes(QStringLiteral("DurIdo2014030508210020140305084940.nmea"));
    ASSERT_FALSE(content.isEmpty());
    emu->device().call(
        [&](class_emulator_engine& e) { e.state().files.put_file(device_path(name).toUtf8(), content); });
    ASSERT_FALSE(emu->device()
                     .control(QStringLiteral("log-record ") + listed(name) +
                              QStringLiteral(" DurIdo 201403060821 201403060849 -1"))
                     .startsWith(QLatin1String("error")));
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login(33));
    position_item row;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(listed(name), row));
    ASSERT_EQ(row.size, -1);
    show_day(QDate(2014, 3, 6));
    EXPECT_FALSE(marker_of(name).isEmpty());
    // The drawing is done when the day is shown; a "too long" notice would be open now.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<class_message_box_fade*>(w)) {
            EXPECT_FALSE(notice->isVisible() &&
                         td_test::label_texts(notice).contains(QStringLiteral("too long")))
                << td_test::label_texts(notice).toStdString();
        }
    }
}

TEST_F(viewer_commands, only_the_devices_own_fs_prefix_makes_the_converter_read_the_device)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    const QString device_file =
        QStringLiteral("/fm/") + QLatin1String(viewer_test::imei) + QLatin1Char('/') + durido_kml;
    const struct
    {
        QString prefix;
        int result;
    } cases[] = {{QStringLiteral("fs:"), 0}, {QStringLiteral("FS:"), -1}, {QStringLiteral("Fs:"), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix.toStdString());
        const QString target = data.path() + QStringLiteral("/converted.gpx");
        QFile::remove(target);
        log_info_convert_thread thread(sdk.get(), c.prefix + device_file, target, class_gps_info::KIND_KML,
                                       class_gps_info::KIND_GPX);
        thread.start();
        ASSERT_TRUE(thread.wait(20000));
        // Any other case is a PC path, as the store reads it: no such file here.
        EXPECT_EQ(thread.get_result(), c.result) << thread.get_error().toStdString();
        EXPECT_EQ(QFileInfo::exists(target), c.result == 0);
    }
}

TEST_F(viewer_commands, a_tag_from_the_page_acts_only_as_a_listed_log)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    command_answers answers;
    const int rows = viewer_model::get_instance()->rowCount();
    // Not listed: a device path next to the logs, a path out of the PC folder, a PC file.
    put_pc(QStringLiteral("other.kml"), "x");
    const QString outside = data.path() + QStringLiteral("/outside.gpx");
    for (const QString& tag :
         {QStringLiteral("fs:/fm/__position_log_ctrl.ctrl"),
          QStringLiteral("fs:/fm/") + QLatin1String(viewer_test::imei) + QStringLiteral("/../../etc/x.kml"),
          outside, pc_path(QStringLiteral("other.kml")), QString()}) {
        viewer->slot_js_copy_log(tag);
        viewer->slot_js_move_log(tag);
        viewer->slot_js_convert_file(tag);
    }
    td_test::pump(100); // an operation would start within it
    EXPECT_EQ(viewer_model::get_instance()->rowCount(), rows);
    EXPECT_TRUE(answers.progress.isEmpty());
    EXPECT_TRUE(answers.offered.isEmpty()) << "no conversion dialog";
    EXPECT_TRUE(answers.notices.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("other.kml")});
}

TEST_F(viewer_commands, a_conversion_that_overwrites_a_listed_file_gives_its_row_the_new_size)
{
    const QString gpx = QFileInfo(durido_kml).completeBaseName() + QStringLiteral(".gpx");
    put_pc(gpx, "<gpx/>");
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    position_item row;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(pc_path(gpx), row));
    ASSERT_EQ(row.size, 6);
    command_answers answers;
    answers.confirm_overwrite = true;
    ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_convert"));
    ASSERT_EQ(answers.confirmations.size(), 1);
    const qint64 written = QFileInfo(pc_path(gpx)).size();
    ASSERT_GT(written, 6);
    EXPECT_EQ(pc_rows(gpx), 1);
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(pc_path(gpx), row));
    EXPECT_EQ(row.size, written) << "not the size of the file it overwrote";
    EXPECT_EQ(delete_list_sizes(gpx), QStringList{log_size_text(qint32(written))});
}

TEST_F(viewer_commands, a_device_log_is_converted_from_the_map_into_its_pc_folder)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    command_answers answers;
    const QString gpx = QFileInfo(durido_kml).completeBaseName() + QStringLiteral(".gpx");
    class_gps_info source;
    source.parse(device_bytes(durido_kml), class_gps_info::KIND_KML);
    ASSERT_GT(source.point_count(), 10);

    ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_convert"));
    EXPECT_EQ(answers.offered, (QStringList{".nmea", ".gpx", ".csv"}));
    EXPECT_EQ(answers.progress, QStringList{QStringLiteral("Converting ...")});
    EXPECT_EQ(answers.notices, QStringList{QStringLiteral("Converted successfully")});
    class_gps_info converted;
    converted.read_file(pc_path(gpx), class_gps_info::KIND_GPX);
    ASSERT_EQ(converted.get_status(), 1);
    ASSERT_EQ(converted.point_count(), source.point_count());
    for (int i = 0; i < source.point_count(); ++i) {
        EXPECT_EQ(converted.get_points()[i].time, source.get_points()[i].time) << i;
        EXPECT_NEAR(converted.get_points()[i].latitude.toDouble(), source.get_points()[i].latitude.toDouble(),
                    1e-9);
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/__position_log_ctrl.ctrl")));
    EXPECT_EQ(pc_rows(gpx), 1);
    // The new row gives the new file's size, as the Delete dialog's list shows it.
    position_item row;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(pc_path(gpx), row));
    const qint64 written = QFileInfo(pc_path(gpx)).size();
    ASSERT_NE(written, device_bytes(durido_kml).size());
    EXPECT_EQ(row.size, written) << "not the size of the log it was made from";
    EXPECT_EQ(delete_list_sizes(gpx), QStringList{log_size_text(qint32(written))});
    EXPECT_TRUE(on_device(durido_kml)) << "a conversion leaves the device's log";

    // Again: the target exists. Cancel in the question leaves it; Overwrite replaces it
    // and adds no second row.
    // The day shown names the edited file, no log now.
    put_pc(gpx, "edited");
    const QString unreadable = gpx + QStringLiteral(" holds no readable point.");
    answers.notices.clear();
    answers.confirm_overwrite = false;
    ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_convert"));
    ASSERT_EQ(answers.confirmations.size(), 1);
    EXPECT_TRUE(answers.confirmations[0].contains(gpx + QStringLiteral(" is already existing")));
    EXPECT_EQ(pc_bytes(gpx), QByteArray("edited"));
    EXPECT_EQ(answers.notices, QStringList{unreadable});
    answers.notices.clear();
    answers.confirm_overwrite = true;
    ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_convert"));
    EXPECT_EQ(answers.confirmations.size(), 2);
    class_gps_info again;
    again.read_file(pc_path(gpx), class_gps_info::KIND_GPX);
    EXPECT_EQ(again.point_count(), source.point_count());
    EXPECT_EQ(pc_rows(gpx), 1);
    EXPECT_EQ(answers.notices, (QStringList{unreadable, QStringLiteral("Converted successfully")}));
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
}

TEST_F(viewer_commands, the_copy_or_move_dialog_says_why_it_would_list_nothing_instead_of_opening_empty)
{
    write_config(QStringLiteral("0")); // as shipped: the PC's logs only
    open_device_viewer();
    command_answers answers;
    // A dialog that opens all the same is noted and closed, so that the test ends.
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<viewer_log_browser*>(w))
                if (browser->isVisible()) {
                    opened << QString::number(browser->findChild<QTableView*>()->model()->rowCount());
                    browser->reject();
                }
    });
    closer.start(5);
    auto press_copy_or_move = [&] {
        answers.boxes.clear();
        opened.clear();
        viewer->findChild<QPushButton*>(QStringLiteral("btn_cpy"))->click();
    };

    press_copy_or_move();
    EXPECT_TRUE(opened.isEmpty()) << "an empty dialog opened";
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QLatin1String("Log in to the device")))
        << answers.boxes[0].toStdString();

    // Logged in: the question after the login answered with Cancel, and the device's
    // logs leave the lists, which show the PC's only.
    set("skip_check_popup", QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_NE(prompt(), nullptr);
    prompt()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    ASSERT_TRUE(td_test::pump_until([&] { return device_rows() == 0; }, 10000));
    press_copy_or_move();
    EXPECT_TRUE(opened.isEmpty()) << "an empty dialog opened";
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QLatin1String("shown from the PC only")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(QLatin1String("PC and Device"))) << answers.boxes[0].toStdString();

    // With the device's logs listed the dialog opens with them.
    write_config(QStringLiteral("2"));
    viewer->slot_log_location_changed();
    ASSERT_TRUE(td_test::pump_until([&] { return device_rows() == 32; }, 30000));
    press_copy_or_move();
    EXPECT_EQ(opened, QStringList{QStringLiteral("32")});
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
}

TEST_F(viewer_commands, a_conversion_writes_no_file_under_a_device_name_that_the_copy_refuses)
{
    // A log the device lists and holds under a name no log of the PC may carry.
    const QString odd = QStringLiteral("SipCmd2014030412100720140304121007<img src=x onerror=alert(1)>.gpx");
    const QByteArray content = device_bytes(QStringLiteral("SipCmd2014022812100720140228121007.gpx"));
    ASSERT_FALSE(content.isEmpty());
    emu->device().call([&](class_emulator_engine& e) {
        e.state().files.add_log_record(listed(odd).toUtf8(), "SipCmd", "201403041210", "201403041210",
                                       quint32(content.size()));
        e.state().files.put_file(device_path(odd).toUtf8(), content);
    });
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login(33));
    ASSERT_TRUE(device_row(odd));
    command_answers answers;
    answers.format = QStringLiteral(".kml");
    viewer->slot_js_convert_file(listed(odd));
    td_test::pump_until([&] { return !answers.boxes.isEmpty(); }, 5000);
    const QStringList written = QDir(folder).entryList(QDir::Files);
    for (const QString& name : written)
        EXPECT_TRUE(name == QLatin1String("__position_log_ctrl.ctrl")) << name.toStdString();
    EXPECT_FALSE(answers.notices.contains(QStringLiteral("Converted successfully")));
    ASSERT_EQ(answers.boxes.size(), 1) << "the refusal is said";
    EXPECT_TRUE(answers.boxes[0].contains(QLatin1String("cannot be the name of a file on this PC")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.offered.isEmpty()) << "no format is offered for it";
}

TEST_F(viewer_commands, a_logs_conversions_name_their_formats_and_take_their_place_in_the_delete_list)
{
    write_config(QStringLiteral("2"));
    open_device_viewer();
    ASSERT_NO_FATAL_FAILURE(login());
    command_answers answers;
    for (const char* format : {".gpx", ".csv"}) {
        answers.format = QLatin1String(format);
        ASSERT_NO_FATAL_FAILURE(press(durido_kml, "btn_convert"));
    }
    ASSERT_EQ(answers.notices.count(QStringLiteral("Converted successfully")), 2);
    const QString base = QFileInfo(durido_kml).completeBaseName();

    // The log list of the log's day: the log and its two conversions, each saying its
    // format after the same times; another log of that day says none.
    show_day(log_day);
    QMap<QString, QString> texts; // file name -> row text
    for (gps_log_list* list : viewer->findChildren<gps_log_list*>()) {
        QAbstractItemModel* rows = list->model();
        for (int r = 0; r < rows->rowCount(); ++r)
            texts.insert(rows->index(r, 4).data(Qt::ToolTipRole).toString(),
                         rows->index(r, 4).data().toString());
    }
    const QString times = texts.value(durido_kml).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(texts.value(durido_kml), times + QStringLiteral(" KML"));
    EXPECT_EQ(texts.value(base + QStringLiteral(".gpx")), times + QStringLiteral(" GPX"));
    EXPECT_EQ(texts.value(base + QStringLiteral(".csv")), times + QStringLiteral(" CSV"));
    ASSERT_TRUE(texts.contains(copcmd_kml));
    EXPECT_FALSE(texts.value(copcmd_kml).contains(QLatin1Char(' '))) << texts.value(copcmd_kml).toStdString();

    // The Delete dialog: every row by its start, the latest first, the conversions beside
    // the log they were made from.
    viewer_log_browser browser(true, viewer_model::get_instance());
    QAbstractItemModel* listed = browser.findChild<QTableView*>()->model();
    QStringList starts, names;
    for (int r = 0; r < listed->rowCount(); ++r) {
        starts << listed->index(r, 5).data().toString();
        names << listed->index(r, 1).data().toString();
    }
    ASSERT_GE(starts.size(), 30);
    QStringList newest_first = starts;
    std::sort(newest_first.begin(), newest_first.end(), std::greater<QString>());
    EXPECT_EQ(starts, newest_first) << names.join(' ').toStdString();
    const int at = names.indexOf(durido_kml);
    ASSERT_GE(at, 0);
    EXPECT_EQ(names.mid(at, 3),
              (QStringList{durido_kml, base + QStringLiteral(".gpx"), base + QStringLiteral(".csv")}));
}
