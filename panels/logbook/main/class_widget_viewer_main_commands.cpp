// The viewer's commands on position logs: the delete and copy-or-move browsers, the
// date range, the copy or move of the device's logs after a login, and copy, move and
// conversion of one log from its marker's details.
#include "class_widget_viewer_main.h"

#include "class_config_xml.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "class_user_dir.h"
#include "dialog_duration.h"
#include "dialog_format_convert.h"
#include "file_alert_dlg.h"
#include "log_list_style.h"
#include "log_location.h"
#include "position_log_ctrl.h"
#include "position_log_name.h"
#include "td_log.h"
#include "ui_class_widget_viewer_main.h"
#include "viewer_copy_new_dlg.h"
#include "viewer_failure_list.h"
#include "viewer_log_browser.h"
#include "viewer_model.h"
#include "viewer_thread.h"

#include <QDir>
#include <QFileInfo>

QPointer<viewer_thread> class_widget_viewer_main::current_viewer_thread;
QPointer<class_process_dlg> class_widget_viewer_main::current_progress_dlg;

namespace {

void fading_notice(const QString& text)
{
    class_message_box_fade notice(text, true, nullptr);
    notice.exec();
}

// The summary, and below it each failed file with its cause.
void failure_box(const QString& text, const QList<viewer_thread::failure>& failures)
{
    class_message_box box(QCoreApplication::translate("class_widget_viewer_main", "Failed"),
                          viewer_failure_list::html(text, failures), QMessageBox::Ok, nullptr);
    box.exec();
}

} // namespace

// ---- the left column's dialogs ------------------------------------------------------

void class_widget_viewer_main::slot_show_delete_dlg()
{
    viewer_log_browser browser(true, viewer_model::get_instance(), nullptr);
    connect(this, &class_widget_viewer_main::signal_device_changed, &browser, &QDialog::reject);
    browser.exec();
    emit signal_list_refresh();
    update_calendar_dates();
}

QString class_widget_viewer_main::why_no_device_logs() const
{
    viewer_model* model = viewer_model::get_instance();
    const QString imei = model->get_current_imei();
    for (const position_item& item : model->get_device_items())
        if (field_text(item.imei) == imei)
            return QString();
    if (!logged_in)
        return tr("Log in to the device to copy or move its positioning logs.");
    if (!(log_location::load_mode(log_location::read()) & 1))
        return tr("The device's positioning logs are not listed: they are shown from the PC only. To copy or "
                  "move them, choose \"Device\" or \"PC and Device\" for displaying positioning logs in the "
                  "device's General settings.");
    return tr("No positioning logs of the device are listed.");
}

void class_widget_viewer_main::slot_show_move_dlg()
{
    // The dialog lists only the device's logs: without any it would open empty.
    const QString why = why_no_device_logs();
    if (!why.isEmpty()) {
        class_message_box box(tr("Information"),
                              QStringLiteral("<p>") + why.toHtmlEscaped() + QStringLiteral("</p>"),
                              QMessageBox::Ok, nullptr);
        box.exec();
        return;
    }
    viewer_log_browser browser(false, viewer_model::get_instance(), nullptr);
    connect(this, &class_widget_viewer_main::signal_device_changed, &browser, &QDialog::reject);
    browser.set_imei(viewer_model::get_instance()->get_current_imei());
    browser.exec();
    emit signal_list_refresh();
}

void class_widget_viewer_main::slot_show_search_dlg()
{
    dialog_duration dialog(nullptr);
    const QList<QDate> dates = viewer_model::get_instance()->get_start_dates();
    QDate start, end;
    connect(&dialog, &dialog_duration::signal_set_duration, this, [&](QDate from, QDate to) {
        start = from;
        end = to;
    });
    dialog.set_log_dates(dates);
    // Where the user is in the viewer, not today: the search is usually near it. The
    // viewer's range where the month shown holds it, else the day of the month shown.
    const QDate shown = ui->widget_calendar->get_shown_date();
    QDate from = ui->widget_calendar->get_start_date(), to = ui->widget_calendar->get_end_date();
    if (!from.isValid() || !to.isValid() || from.year() != shown.year() || from.month() != shown.month())
        from = to = shown;
    dialog.set_dates(from, to);
    dialog.exec();
    if (!start.isValid())
        return;
    // Once the dialog has gone, and once: the calendar marks the range and its
    // clicked() runs the date filter, which reads the range's device logs.
    QMetaObject::invokeMethod(ui->widget_calendar, "slot_set_selected_date", Qt::DirectConnection,
                              Q_ARG(QDate, start), Q_ARG(QDate, end));
}

// ---- the copy or move of a device's logs after a login -------------------------------

void class_widget_viewer_main::settle_login_load()
{
    filter_by_location();
    // Both removals reset the model: the lists are made again.
    ui->scrollArea->set_model(viewer_model::get_instance());
    update_calendar_dates();
    jump_to_today();
}

void class_widget_viewer_main::slot_new_copy_done(int action)
{
    if (action & viewer_copy_new_dlg::action_dont_ask)
        class_config_xml(QStringLiteral("app_config.xml"))
            .set_value(QStringLiteral("skip_check_popup"), QStringLiteral("1"));
    if (action & viewer_copy_new_dlg::action_cancel) {
        settle_login_load();
        return;
    }
    const bool move = action & viewer_copy_new_dlg::action_move;
    if (!move && !(action & viewer_copy_new_dlg::action_copy))
        return;
    if (!logged_in || !viewer_model::get_instance()->has_device_item())
        return; // the device went while the question was open

    // The worker of an earlier copy or move has ended (a logout cancels and waits for
    // a running one); it goes now that a new one takes its place.
    if (current_viewer_thread && current_viewer_thread->isFinished())
        current_viewer_thread->deleteLater();
    auto* thread = new viewer_thread(this);
    current_viewer_thread = thread;
    const QString title = move ? tr("Moving...") : tr("Copying...");
    const QString tips =
        QStringLiteral("%1 ") + (move ? tr("Moving,please wait.") : tr("Copying,please wait."));
    thread->set_task(move ? viewer_thread::mode_move_all : viewer_thread::mode_copy_all, QModelIndexList());
    // The logs are the rows the login's listing just made: so is the device's list of them.
    viewer_model* model = viewer_model::get_instance();
    thread->set_listed_ctrl_file(model->take_listed_ctrl_file(model->get_current_imei()));
    // So that a logout cancels it (and wakes it from a question) before it waits for it.
    viewer_model::get_instance()->set_operation_thread(thread);

    auto* progress = new class_process_dlg(title, tips, this, true, false, true);
    current_progress_dlg = progress;
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(thread, &QThread::finished, progress, &QDialog::accept);
    connect(thread, &QThread::finished, this, &class_widget_viewer_main::slot_new_copy_done2);
    connect(progress, &class_process_dlg::signal_cancel_clicked, thread, &viewer_thread::slot_cancel,
            Qt::DirectConnection);
    connect(thread, &viewer_thread::signal_alert, this, &class_widget_viewer_main::slot_alert);
    connect(thread, &viewer_thread::signal_dataing, progress,
            qOverload<int, int, QString>(&class_process_dlg::slot_data_loading));
    progress->open();
    thread->start(QThread::InheritPriority);
}

int class_widget_viewer_main::ask_overwrite(const QString& name, QThread* worker)
{
    file_alert_dlg ask(nullptr);
    open_question = &ask;
    ask.set_text(tr("The file ") + name + tr(" is already existing, do you want to overwrite it?"));
    const int answer = ask.exec();
    open_question = nullptr;
    // A worker that ended meanwhile (cancelled by a logout) needs no answer.
    if (!worker || worker->isFinished())
        return -1;
    return answer;
}

void class_widget_viewer_main::slot_alert(QString name)
{
    QPointer<viewer_thread> thread = current_viewer_thread;
    if (!thread || !thread->isRunning())
        return;
    if (current_progress_dlg)
        current_progress_dlg->setVisible(false);
    const int answer = ask_overwrite(name, thread);
    if (answer < 0 || !thread)
        return;
    if (current_progress_dlg)
        current_progress_dlg->setVisible(true);
    thread->set_answer(answer);
}

void class_widget_viewer_main::slot_new_copy_done2()
{
    // A question still open belongs to a worker that no longer waits for it.
    if (open_question)
        open_question->reject();
    viewer_thread* thread = current_viewer_thread;
    if (!thread)
        return;
    const int task = thread->get_mode();
    const bool move = task == viewer_thread::mode_move_all;
    if (thread->get_failed() > 0) {
        QString text = move ? tr("Moving failed: %1 of %2 positioning logs were moved.")
                            : tr("Copying failed: %1 of %2 positioning logs were copied.");
        text = text.arg(thread->get_done()).arg(thread->get_total());
        // Every log went; the device's list of them did not.
        if (thread->get_done() == thread->get_total())
            text =
                move ? tr("The positioning logs were moved, but the device's list of its logs could not be "
                          "copied to the PC.")
                     : tr("The positioning logs were copied, but the device's list of its logs could not be "
                          "copied to the PC.");
        if (thread->get_not_removed() > 0)
            text += QLatin1Char(' ') + tr("%n positioning log(s) copied but not removed from the device.", "",
                                          thread->get_not_removed());
        class_message_box box(tr("Failed"), viewer_failure_list::html(text, thread->get_failures()),
                              QMessageBox::Ok, nullptr);
        box.exec();
    } else if (task == viewer_thread::mode_copy_all || move) {
        const int answer = thread->get_answer();
        if (answer != viewer_thread::answer_cancel && answer != viewer_thread::answer_skip &&
            answer != viewer_thread::answer_skip_all && !thread->is_skipped() && !thread->is_cancelled() &&
            thread->get_done() == thread->get_total())
            fading_notice(move ? tr("Moved successfully") : tr("Copy successfully"));
    }
    // Unlike the end of a load, a model without device rows keeps its PC rows here.
    viewer_model* model = viewer_model::get_instance();
    const int mode = log_location_mode();
    if (model->has_device_item() && mode == 2)
        model->remove_device_items();
    if (model->has_device_item() && mode == 1)
        model->remove_pc_items();
    ui->scrollArea->set_model(model);
    update_calendar_dates();
    jump_to_today();
}

void class_widget_viewer_main::slot_operation_done(int code)
{
    if (code != 0)
        return;
    clear_map();
    clear_track_statistics();
}

// ---- one log from the map ------------------------------------------------------------

bool class_widget_viewer_main::listed_row(const QString& path, position_item& item, QModelIndex& index) const
{
    // The tag comes from the page: it names a file only as one of the model's own rows.
    viewer_model* model = viewer_model::get_instance();
    const QByteArray wanted = path.toUtf8();
    if (path.isEmpty())
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const position_item candidate = model->get_item_at(row);
        if (field_bytes(candidate.path) == wanted) {
            item = candidate;
            index = model->index(row, 0);
            return true;
        }
    }
    qCWarning(TD_LOG) << "class_widget_viewer_main: a command for a log that is not listed" << path;
    return false;
}

void class_widget_viewer_main::copy_or_move_one(const QString& path, bool move)
{
    position_item item;
    QModelIndex index;
    if (!listed_row(path, item, index) || !is_device_path(field_text(item.path)) || !item.on_device)
        return;
    viewer_model* model = viewer_model::get_instance();
    // The log model's worker does the transfer: a temporary file checked against the
    // device's size, renamed over the target, and for a move the device's file deleted
    // only after that.
    class_process_dlg progress(move ? tr("Moving...") : tr("Copying..."),
                               QStringLiteral("%1 ") +
                                   (move ? tr("Moving,please wait.") : tr("Copying,please wait.")),
                               this, true, false, true);
    QObject scope;
    connect(model, &viewer_model::signal_thread_dataing, &progress,
            qOverload<int, int, QString>(&class_process_dlg::slot_data_loading));
    connect(&progress, &class_process_dlg::signal_cancel_clicked, model, &viewer_model::signal_cancel_clicked,
            Qt::DirectConnection);
    connect(model, &viewer_model::signal_thread_finish, &progress, &QDialog::accept);
    connect(model, &viewer_model::signal_thread_finish, &scope, [this] {
        if (open_question)
            open_question->reject();
    });
    connect(model, &viewer_model::signal_thread_alert, &scope, [this, model, &progress](const QString& name) {
        QPointer<QThread> worker = model->get_operation_thread();
        if (!worker || !worker->isRunning())
            return;
        progress.setVisible(false);
        const int answer = ask_overwrite(name, worker);
        if (answer < 0 || !worker)
            return;
        progress.setVisible(true);
        model->set_thread_answer(answer);
    });
    if (move)
        model->move_items({index});
    else
        model->copy_items({index});
    QPointer<viewer_thread> thread = qobject_cast<viewer_thread*>(model->get_operation_thread());
    if (!thread)
        return;
    if (thread->isRunning())
        progress.exec();
    // Cancel closes the dialog at once; the worker ends at its next packet.
    model->wait_for_thread(thread);
    disconnect(model, nullptr, &progress, nullptr);
    if (!thread)
        return;

    const QList<viewer_thread::failure> failures = thread->get_failures();
    if (thread->get_not_removed() > 0) {
        failure_box(tr("The positioning log was copied to the PC but could not be removed from the device."),
                    failures);
    } else if (thread->get_failed() > 0 && thread->get_done() == 1) {
        // The log itself went; the device's list of its logs did not.
        failure_box(move ? tr("The positioning log was moved, but the device's list of its logs could not "
                              "be copied to the PC.")
                         : tr("The positioning log was copied, but the device's list of its logs could not "
                              "be copied to the PC."),
                    failures);
    } else if (thread->get_failed() > 0) {
        failure_box(move ? tr("The positioning log could not be moved; it stays on the device.")
                         : tr("The positioning log could not be copied."),
                    failures);
    } else if (thread->get_done() == 1) {
        fading_notice(move ? tr("Moved successfully") : tr("Copy successfully"));
    }
    if (thread->get_done() > 0 || thread->get_not_removed() > 0)
        emit signal_list_refresh();
}

void class_widget_viewer_main::slot_js_copy_log(QString path)
{
    copy_or_move_one(path, false);
}

void class_widget_viewer_main::slot_js_move_log(QString path)
{
    copy_or_move_one(path, true);
}

void class_widget_viewer_main::slot_js_convert_file(QString tag)
{
    position_item item;
    QModelIndex index;
    if (tag.isEmpty() || !listed_row(tag, item, index))
        return;
    const QString path = field_text(item.path);
    // The converted file takes the log's name: only a name the copy would take too.
    if (!position_log_name::is_log_file_name(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))) {
        failure_box(tr("This log cannot be converted: its name cannot be the name of a file on this PC."),
                    {});
        return;
    }
    const QStringList dots = path.split(QLatin1Char('.'));
    if (dots.size() < 2)
        return;
    const QString extension = QLatin1Char('.') + dots.last();
    QString name;
    if (is_device_path(path)) {
        name = viewer_model::get_instance()->get_current_imei();
    } else {
        const QStringList parts = path.split(QLatin1Char('/'));
        if (parts.size() < 2)
            return;
        name = parts.at(parts.size() - 2);
    }
    // The folder name becomes a path: only a plain IMEI of a listed log.
    if (!position_log_name::is_plain_imei(name) || name != field_text(item.imei)) {
        qCWarning(TD_LOG) << "class_widget_viewer_main: no PC folder for the log's device" << path;
        return;
    }

    Dialog_format_convert dialog(bl_interface, nullptr);
    connect(this, &class_widget_viewer_main::signal_device_changed, &dialog, &QDialog::reject);
    dialog.set_file_info(path, extension, name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    fading_notice(tr("Converted successfully"));
    viewer_model* model = viewer_model::get_instance();
    const QString folder = position_log_name::pc_folder(model->get_data_path(), name);
    if (is_device_path(path)) {
        const QByteArray ctrl = model->read_device_ctrl_file();
        const QString copy = folder + QLatin1Char('/') + QLatin1String(position_log_ctrl::file_name);
        if (!ctrl.isEmpty() && write_file_data(copy, ctrl))
            class_user_dir::make_private_file(copy);
    }
    position_item row;
    if (!model->get_item_by_path(path, row))
        return;
    // The new file's own size: a GPX or KML is larger than the log it was made from.
    const qint64 written = QFileInfo(dialog.path).size();
    if (dialog.overwrite) {
        // The overwritten file's row stays, with its checks and transport choice.
        model->set_item_size(dialog.path, written);
        return;
    }
    const QByteArray target = dialog.path.toUtf8();
    // A path the row cannot hold whole would name another file once cut.
    if (log_location::read() == log_location::device ||
        target.size() > static_cast<int>(sizeof(row.path)) - 1)
        return;
    set_field(row.path, target, sizeof(row.path) - 1);
    row.on_device = false;
    row.size = static_cast<qint32>(static_cast<quint32>(written));
    model->append_item(row);
    emit signal_list_refresh();
}
