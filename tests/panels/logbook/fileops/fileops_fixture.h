#pragma once

// The file operations end to end with the simulated device in its "used" state, driven
// as the viewer drives them: logged in, the logs loaded by a load thread, the log
// browser opened over the one log model, the viewer's logout clearing the device rows.
// The modal dialogs the operations raise are answered by a modal_answers.
#include "class_load_thread.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "file_alert_dlg.h"
#include "position_item.h"
#include "viewer_filter_model.h"
#include "viewer_log_browser.h"
#include "viewer_log_browser_view.h"
#include "viewer_model.h"
#include "viewer_thread.h"

#include "class_bl_interface.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "program_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace fileops_test {

inline const QString imei = QStringLiteral("356938035643809");

// Answers what an operation asks while it runs: each overwrite question with the next
// answer of a list, the delete confirmation with Yes (or No), message boxes with OK;
// fading notices are closed at once. Everything shown is noted.
class modal_answers
{
public:
    modal_answers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(2);
    }

    std::deque<int> overwrite; // file_alert_dlg codes; Cancel (0) when the list is empty
    int confirm = QMessageBox::Yes;
    QStringList questions; // the texts of the overwrite questions
    QStringList notices;   // fading notices
    QStringList boxes;     // message boxes: "title|text"
    QList<int> bar_values; // the progress bar as it was seen, each change once
    int progress_seen = 0; // progress dialogs seen open
    // Runs once per poll while a progress dialog is open (tests act on it there).
    std::function<void(class_process_dlg*)> on_progress;
    // Set: the overwrite questions are left to it, unanswered.
    std::function<void(file_alert_dlg*)> on_question;

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* question = qobject_cast<file_alert_dlg*>(w)) {
                if (question == held)
                    continue;
                questions << question->findChild<QLabel*>("label_content")->text();
                if (on_question) {
                    held = question;
                    on_question(question);
                    continue;
                }
                const int answer = overwrite.empty() ? 0 : overwrite.front();
                if (!overwrite.empty())
                    overwrite.pop_front();
                question->done(answer);
            } else if (auto* notice = qobject_cast<class_message_box_fade*>(w)) {
                notices << notice->findChild<QLabel*>("label_message")->text();
                notice->close();
            } else if (auto* box = qobject_cast<class_message_box*>(w)) {
                boxes << td_test::label_texts(box);
                box->done(td_test::button_with_text(box, "Yes") ? confirm : int(QMessageBox::Ok));
            } else if (auto* progress = qobject_cast<class_process_dlg*>(w)) {
                if (progress != last_progress) {
                    last_progress = progress;
                    ++progress_seen;
                }
                const int value = progress->findChild<QProgressBar*>("progressBar")->value();
                if (bar_values.isEmpty() || bar_values.last() != value)
                    bar_values << value;
                if (on_progress)
                    on_progress(progress);
            }
        }
    }

    QTimer timer;
    QPointer<class_process_dlg> last_progress;
    QPointer<file_alert_dlg> held;
};

class device_fixture : public td_test::program_fixture
{
protected:
    explicit device_fixture(bool paced = false) : paced(paced) {}

    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        data = dir.path() + QStringLiteral("/user/data");
        emu = std::make_unique<td_test::emulator_fixture>(QStringLiteral("used"), paced);
        ASSERT_TRUE(emu->ok()) << emu->error().toStdString();
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(emu->registry_dir()));
        sdk = std::make_unique<class_bl_interface>();
        sdk->set_serial_config_file(td_test::source_dir() + QStringLiteral("/config/serial_config.xml"));
        sdk->set_support_device_list_config_file(td_test::source_dir() + QStringLiteral("/config/dev.xml"));
        ASSERT_NO_FATAL_FAILURE(start_device());
        model = viewer_model::get_instance();
        model->set_bl_interface(sdk.get());
        model->set_data_path(data);
        // As the viewer: the link going down is a logout for the lists.
        QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, &context, [this](bool up) {
            if (!up)
                model->clear_device_items();
        });
        ASSERT_NO_FATAL_FAILURE(login());
    }

    void TearDown() override
    {
        if (QThread* t = model->get_operation_thread())
            model->wait_for_thread(t);
        if (load)
            load->wait();
        model->slot_load(0);
        model->set_bl_interface(nullptr);
        model->set_data_path(QString());
        sdk.reset();
        emu.reset();
        td_test::program_fixture::TearDown();
    }

    void start_device()
    {
        QList<class_device_property> found;
        sdk->get_devices_list(found);
        for (const class_device_property& d : found)
            if (d.device_address == emu->diag_port())
                device = d;
        ASSERT_EQ(sdk->startup(device), NORVIK_OK);
    }

    // A load as the viewer starts one (device and PC).
    void reload()
    {
        if (load)
            load->wait();
        load = new class_load_thread(3, &context);
        auto finished = std::make_shared<bool>(false);
        QObject::connect(load, &QThread::finished, &context, [finished] { *finished = true; });
        load->start();
        ASSERT_TRUE(td_test::pump_until([&] { return *finished; }, 20000));
    }

    void login()
    {
        int answer = -1;
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
        ASSERT_NO_FATAL_FAILURE(reload());
        ASSERT_EQ(model->get_current_imei(), imei);
    }

    // --- the device ---
    QString device_path(const QString& name) const
    {
        return QStringLiteral("fm/") + imei + QLatin1Char('/') + name;
    }
    QString listed_path(const QString& name) const { return QStringLiteral("fs:/") + device_path(name); }
    bool on_device(const QString& name)
    {
        const QByteArray p = device_path(name).toUtf8();
        return emu->device().call(
            [&](class_emulator_engine& e) { return e.state().files.find(p) != nullptr; });
    }
    QByteArray device_bytes(const QString& name)
    {
        const QByteArray p = device_path(name).toUtf8();
        return emu->device().call([&](class_emulator_engine& e) {
            const emulator_file_node* n = e.state().files.find(p);
            return n ? n->data : QByteArray();
        });
    }
    void refuse_deletion(const QString& name)
    {
        const QString listed = listed_path(name);
        emu->device().call([&](class_emulator_engine& e) { e.state().members.logs.removeAll(listed); });
    }
    // The logs as the device holds them now.
    QMap<QString, QByteArray> snapshot(const QStringList& names)
    {
        QMap<QString, QByteArray> out;
        for (const QString& n : names) {
            out[n] = device_bytes(n);
            EXPECT_FALSE(out[n].isEmpty()) << n.toStdString();
        }
        return out;
    }
    // Names in the order the worker handles ticked rows: the highest model row first.
    QStringList handling_order(const QStringList& names) const
    {
        QList<QPair<int, QString>> rows;
        for (int r = 0; r < model->rowCount(); ++r)
            for (const QString& n : names)
                if (field_text(model->get_item_at(r).path) == listed_path(n))
                    rows.append({r, n});
        std::sort(rows.begin(), rows.end());
        QStringList out;
        for (int i = rows.size() - 1; i >= 0; --i)
            out << rows[i].second;
        return out;
    }
    // The logs in the model's device rows, by file name.
    QStringList device_row_names() const
    {
        QStringList out;
        for (const position_item& r : model->get_device_items())
            out << QFileInfo(field_text(r.path)).fileName();
        return out;
    }
    int pc_rows(const QString& name) const
    {
        int n = 0;
        for (const position_item& r : model->get_items())
            n += !r.on_device && field_text(r.path) == pc_path(name);
        return n;
    }
    bool has_pc_row(const QString& name) const
    {
        position_item row;
        return model->get_item_by_path(pc_path(name), row) && !row.on_device;
    }

    // --- the PC ---
    QString pc_folder() const { return data + QStringLiteral("/position_logs/") + imei; }
    QString pc_path(const QString& name) const { return pc_folder() + QLatin1Char('/') + name; }
    QByteArray pc_bytes(const QString& name) const
    {
        QFile f(pc_path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool on_pc(const QString& name) const { return QFileInfo::exists(pc_path(name)); }
    void put_pc(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(pc_folder());
        QFile f(pc_path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    // Every entry of the device's PC folder, hidden ones too (a partial file would be one).
    QStringList pc_entries() const
    {
        return QDir(pc_folder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList stray_entries() const
    {
        QStringList out;
        for (const QString& e : pc_entries())
            if (e.startsWith(QLatin1Char('.')))
                out << e;
        return out;
    }

    // --- the browser ---
    std::unique_ptr<viewer_log_browser> open_browser(bool delete_mode)
    {
        auto b = std::make_unique<viewer_log_browser>(delete_mode, model);
        if (!delete_mode)
            b->set_imei(model->get_current_imei());
        b->show();
        return b;
    }
    static viewer_filter_model* filter_of(viewer_log_browser& b)
    {
        return qobject_cast<viewer_filter_model*>(
            b.findChild<viewer_log_browser_view*>("tableView")->model());
    }
    // Ticks the rows of these logs (device rows by name, or PC rows when pc is true).
    void tick(viewer_log_browser& b, const QStringList& names, bool pc = false)
    {
        viewer_filter_model* f = filter_of(b);
        for (const QString& name : names) {
            bool found = false;
            for (int r = 0; r < f->rowCount() && !found; ++r) {
                const position_item row = model->get_item_at(f->mapToSource(f->index(r, 0)).row());
                if (QFileInfo(field_text(row.path)).fileName() == name && row.on_device != pc) {
                    f->slot_click_react(f->index(r, 0));
                    found = true;
                }
            }
            ASSERT_TRUE(found) << name.toStdString();
        }
    }
    static QPushButton* button(viewer_log_browser& b, const char* name)
    {
        return b.findChild<QPushButton*>(name);
    }
    // Presses the action and waits until the browser closes; its result.
    int run(viewer_log_browser& b, const char* action, int ms = 60000)
    {
        QSignalSpy finished(&b, &QDialog::finished);
        button(b, action)->click();
        EXPECT_TRUE(td_test::pump_until([&] { return !finished.isEmpty(); }, ms)) << action;
        return finished.isEmpty() ? -1 : finished[0][0].toInt();
    }
    viewer_thread* operation() const { return qobject_cast<viewer_thread*>(model->get_operation_thread()); }

    // Runs a thread of the main window's kind (copy or move of all device logs).
    // Runs a thread of the main window's kind (copy or move of all device logs), its
    // overwrite questions asked as the main window asks them.
    viewer_thread* run_all(int mode, int ms = 60000)
    {
        auto* t = new viewer_thread(&context);
        t->set_task(mode, QModelIndexList());
        model->set_operation_thread(t);
        QObject::connect(t, &viewer_thread::signal_alert, &context, [t](const QString& name) {
            file_alert_dlg ask;
            ask.set_text(QStringLiteral("The file ") + name);
            t->set_answer(ask.exec());
        });
        auto finished = std::make_shared<bool>(false);
        QObject::connect(t, &QThread::finished, &context, [finished] { *finished = true; });
        t->start();
        EXPECT_TRUE(td_test::pump_until([&] { return *finished; }, ms));
        return t;
    }

    bool paced;
    QString data;
    std::unique_ptr<td_test::emulator_fixture> emu;
    std::unique_ptr<class_bl_interface> sdk;
    class_device_property device;
    viewer_model* model = nullptr;
    class_load_thread* load = nullptr;
    QObject context;
};

} // namespace fileops_test
