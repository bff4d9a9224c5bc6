/*
 * Lets the user tick logs in a filtered table and runs one delete, copy or move on them through
 * the log model. Ticks in the filter enable the buttons; a button leads to start(), which wires
 * the model's signals to a progress dialog and to this dialog, then hands over the ticked rows.
 * The model's finish signal enters one of the three accept slots, which call finish(),
 * show_outcome() and accept() in that order. The flag running ties these together: it is set just
 * before the operation starts and cleared by whichever of finish() and stop_operation() comes
 * first, so late signals find nothing to do.
 */
#include "viewer_log_browser.h"
#include "ui_viewer_log_browser.h"

#include "class_dialog_keys.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "file_alert_dlg.h"
#include "viewer_failure_list.h"
#include "viewer_filter_model.h"
#include "viewer_model.h"
#include "viewer_thread.h"

viewer_log_browser::viewer_log_browser(bool delete_mode, QAbstractItemModel* source, QWidget* parent)
    : gps_base_dlg(parent), ui(new Ui::viewer_log_browser), filter(new viewer_filter_model(nullptr)),
      log_model(qobject_cast<viewer_model*>(source))
{
    ui->setupUi(this);
    load_style_sheet();
    // A source that is not itself a viewer_model still feeds the filter; the operations then go to
    // the shared model.
    if (!log_model)
        log_model = viewer_model::get_instance();

    filter->set_align_center(true);
    filter->set_show_start_time(true);
    filter->setSourceModel(source);
    class_dialog_keys::set_default(delete_mode ? ui->btn_del : ui->btn_copy);
    class_dialog_keys::set_cancel(this, ui->btn_cancel);
    if (delete_mode) {
        ui->btn_copy->hide();
        ui->btn_move->hide();
        ui->label_title->setText(tr("Delete files"));
        // Every log of every device, the latest first: a log's conversions beside it
        // instead of after all the others.
        filter->set_newest_first(true);
        filter->slot_sort();
    } else {
        ui->btn_del->hide();
        ui->label_title->setText(tr("Copy or move the file"));
        filter->set_device_only(true);
    }
    ui->tableView->setModel(filter.get());

    connect(this, &viewer_log_browser::signal_imei, filter.get(), &viewer_filter_model::slot_set_imei);
    connect(filter.get(), &viewer_filter_model::signal_index_checked, this,
            &viewer_log_browser::slot_update_ui);
    // Must follow setModel(), which installs the checkable header: the header the table had before
    // lacks this signal. The signal is connected by name because horizontalHeader() returns a
    // plain QHeaderView, which does not declare it.
    connect(ui->tableView->horizontalHeader(), SIGNAL(signal_checkbox_clicked(bool)), this,
            SLOT(slot_update_ui()));
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_del, &QPushButton::clicked, this, &viewer_log_browser::slot_delete);
    connect(ui->btn_copy, &QPushButton::clicked, this, &viewer_log_browser::slot_copy);
    connect(ui->btn_move, &QPushButton::clicked, this, &viewer_log_browser::slot_move);

    ui->btn_copy->setEnabled(false);
    ui->btn_move->setEnabled(false);
    ui->btn_del->setEnabled(false);
}

// The filter is a member and goes right after this body, while the table is a child widget and
// goes later, in the base destructor.
viewer_log_browser::~viewer_log_browser()
{
    stop_operation();
    // The view lets go of the filter before the filter goes.
    ui->tableView->setModel(nullptr);
    delete ui;
}

void viewer_log_browser::set_imei(const QString& imei)
{
    emit signal_imei(imei);
}

void viewer_log_browser::slot_update_ui()
{
    if (!ui->tableView->model())
        return;
    const bool any = filter->has_checked();
    ui->btn_copy->setEnabled(any);
    ui->btn_move->setEnabled(any);
    ui->btn_del->setEnabled(any);
}

// The dialog serves one operation: the connections to it made here stay after a normal end, and
// the accept slots then close it.
void viewer_log_browser::start(int mode, const QString& title, const QString& tips)
{
    const QModelIndexList rows = filter->checked_source_indexes();
    if (rows.isEmpty())
        return;
    progress = new class_process_dlg(title, tips, this, true, false, true);
    // The progress dialog deletes itself once closed, so the QPointer may turn null and is tested
    // before each later use.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(log_model, &viewer_model::signal_thread_dataing, progress.data(),
            qOverload<int, int, QString>(&class_process_dlg::slot_data_loading));
    // A delete overwrites nothing and so has no question to ask. The direct connection runs
    // slot_alert inside the emit, so the emitter goes on only once the question is settled.
    if (mode != viewer_thread::mode_delete)
        connect(log_model, &viewer_model::signal_thread_alert, this, &viewer_log_browser::slot_alert,
                Qt::DirectConnection);
    connect(progress.data(), &class_process_dlg::signal_cancel_clicked, log_model,
            &viewer_model::signal_cancel_clicked, Qt::DirectConnection);
    // Connected before the accept slot below, so the progress dialog closes before the outcome
    // message opens.
    connect(log_model, &viewer_model::signal_thread_finish, progress.data(), &QDialog::accept);
    connect(log_model, &viewer_model::signal_thread_finish, this,
            mode == viewer_thread::mode_delete ? &viewer_log_browser::slot_delete_accept
            : mode == viewer_thread::mode_copy ? &viewer_log_browser::slot_copy_accept
                                               : &viewer_log_browser::slot_move_accept);
    connect(log_model, &viewer_model::signal_thread_dataing_over, this,
            &viewer_log_browser::slot_operation_done);
    // open() returns at once, unlike exec(), so the operation can start behind it. running is set
    // before the model is called: a finish signal that came during that call would otherwise be
    // dropped by finish().
    progress->open();
    running = true;
    if (mode == viewer_thread::mode_delete)
        log_model->delete_items(rows);
    else if (mode == viewer_thread::mode_copy)
        log_model->copy_items(rows);
    else
        log_model->move_items(rows);
}

void viewer_log_browser::slot_delete()
{
    if (filter->checked_source_indexes().isEmpty())
        return;
    class_message_box confirm(tr("Delete confirmation"), tr("Do you want to delete the positioning log?"),
                              QMessageBox::Yes | QMessageBox::No, nullptr);
    // Only Yes deletes: a box closed another way answers nothing.
    if (confirm.exec() != QMessageBox::Yes)
        return;
    start(viewer_thread::mode_delete, tr("Deleting..."), QStringLiteral("%1 ") + tr("Deleting,please wait."));
}

void viewer_log_browser::slot_copy()
{
    start(viewer_thread::mode_copy, tr("Copying..."), QStringLiteral("%1 ") + tr("Copying,please wait."));
}

void viewer_log_browser::slot_move()
{
    start(viewer_thread::mode_move, tr("Moving..."), QStringLiteral("%1 ") + tr("Moving,please wait."));
}

// exec() spins an event loop in which the operation can end or this dialog can be closed. Both
// clear running and reject the question through its pointer; the second test of running then
// leaves without sending an answer or showing the progress again.
void viewer_log_browser::slot_alert(QString name)
{
    if (!running)
        return;
    if (progress)
        progress->hide();
    file_alert_dlg ask(nullptr);
    question = &ask;
    ask.set_text(tr("The file ") + name + tr(" is already existing, do you want to overwrite it?"));
    const int answer = ask.exec();
    question = nullptr;
    if (!running)
        return;
    if (progress)
        progress->show();
    log_model->set_thread_answer(answer);
}

void viewer_log_browser::slot_operation_done(int) {}

// Acts as a gate that opens once per operation.
bool viewer_log_browser::finish()
{
    if (!running)
        return false;
    running = false;
    // An operation that ended while its question was open (a logout or an unplug
    // cancelled it) needs no answer any more.
    if (question)
        question->reject();
    return true;
}

void viewer_log_browser::show_outcome(const QString& success, const QString& failure, const QString& unlisted)
{
    const viewer_thread* thread = qobject_cast<viewer_thread*>(log_model->get_operation_thread());
    if (!thread)
        return;
    // Failures come first, even after a cancel or a skip. With 19 of 19 done and a failure still
    // counted, the text is unlisted; with 16 of 19 it is failure, %1 becoming 16 and %2 becoming
    // 19. A delete passes no unlisted text and so gets the counts in both cases.
    if (thread->get_failed() > 0) {
        const QString summary = thread->get_done() == thread->get_total() && !unlisted.isEmpty()
                                    ? unlisted
                                    : failure.arg(thread->get_done()).arg(thread->get_total());
        class_message_box box(tr("Failed"), viewer_failure_list::html(summary, thread->get_failures()),
                              QMessageBox::Ok, nullptr);
        box.exec();
        return;
    }
    // Success is claimed only if nothing was skipped or cancelled and the counts agree.
    const int answer = thread->get_answer();
    if (answer == viewer_thread::answer_cancel || answer == viewer_thread::answer_skip ||
        answer == viewer_thread::answer_skip_all || thread->is_skipped() || thread->is_cancelled() ||
        thread->get_done() != thread->get_total())
        return;
    class_message_box_fade notice(success, true, nullptr);
    notice.exec();
}

void viewer_log_browser::slot_delete_accept()
{
    if (!finish())
        return;
    show_outcome(tr("Deleted successfully."), tr("Deleting failed: %1 of %2 positioning logs were deleted."));
    // Also reached after a failure or a skip: Accepted means that an operation ended, not that it
    // succeeded.
    accept();
}

void viewer_log_browser::slot_copy_accept()
{
    if (!finish())
        return;
    show_outcome(tr("Copied successfully."), tr("Copying failed: %1 of %2 positioning logs were copied."),
                 tr("The positioning logs were copied, but the device's list of its logs could not be copied "
                    "to the PC."));
    accept();
}

void viewer_log_browser::slot_move_accept()
{
    if (!finish())
        return;
    show_outcome(tr("Moved successfully."),
                 tr("Moving failed: %1 of %2 positioning logs were moved; the others stay where they were."),
                 tr("The positioning logs were moved, but the device's list of its logs could not be copied "
                    "to the PC."));
    accept();
}

void viewer_log_browser::stop_operation()
{
    if (!running)
        return;
    // Cleared before the cancel goes out, so a slot that runs because of it returns early.
    // Disconnecting does not recall a queued call already posted; this flag stops that one too.
    running = false;
    // Nothing of the operation reaches this dialog any more; it stops, and a question
    // still open goes.
    disconnect(log_model, nullptr, this, nullptr);
    if (progress)
        disconnect(log_model, nullptr, progress.data(), nullptr);
    emit log_model->signal_cancel_clicked();
    if (question)
        question->reject();
    if (progress)
        progress->close();
}

// accept(), reject() and closing the window all pass through here. After a normal end running is
// already false and the stop does nothing.
void viewer_log_browser::done(int result)
{
    stop_operation();
    gps_base_dlg::done(result);
}
