#pragma once

// The file operations end to end with the simulated device in its "used" state, driven
// as the viewer drives them: the store's device fixture (worker_fixture.h) with the log
// browser opened over the one log model. The modal dialogs the operations raise are
// answered by a modal_answers.
#include "worker_fixture.h"

#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "file_alert_dlg.h"
#include "viewer_filter_model.h"
#include "viewer_log_browser.h"
#include "viewer_log_browser_view.h"

#include "td_modal.h"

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
#include <functional>
#include <memory>

namespace fileops_test {

using store_test::imei;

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

// The store's device fixture with the log browser over its model.
class device_fixture : public store_test::worker_fixture
{
protected:
    explicit device_fixture(bool paced = false) : worker_fixture(paced) {}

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

    // Runs a thread of the main window's kind (copy or move of all device logs), its
    // overwrite questions asked as the main window asks them; on_report sees each
    // progress report's count.
    viewer_thread* run_all(int mode, int ms = 60000, std::function<void(int)> on_report = nullptr)
    {
        auto* t = new viewer_thread(&context);
        if (on_report)
            QObject::connect(t, &viewer_thread::signal_dataing, &context,
                             [on_report](int n, int, const QString&) { on_report(n); });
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
};

} // namespace fileops_test
