// The log model's file operations: each runs one viewer_thread, whose signals the
// model relays to the log browser.
#include "viewer_model.h"
#include "viewer_thread.h"

namespace {

viewer_thread* as_operation(QThread* thread)
{
    return qobject_cast<viewer_thread*>(thread);
}

} // namespace

void viewer_model::start_operation(int mode, const QModelIndexList& rows, bool start)
{
    QThread* previous = operation_thread;
    if (previous && previous != QThread::currentThread() && previous->isRunning()) {
        // It may wait for an answer that no one will give now: stop it, then wait.
        if (viewer_thread* running = as_operation(previous))
            running->slot_cancel();
        wait_for_thread(previous);
    }
    if (start && rows.isEmpty())
        return;
    auto* thread = new viewer_thread(mode, rows, this);
    // Relayed on the GUI thread, and only while the thread is the model's operation: what
    // a replaced thread still had queued belongs to no owner listening now.
    connect(thread, &viewer_thread::signal_dataing, this,
            [this, thread](int current, int total, const QString& name) {
                if (operation_thread == thread)
                    emit signal_thread_dataing(current, total, name);
            });
    if (mode != viewer_thread::mode_delete)
        connect(thread, &viewer_thread::signal_alert, this, [this, thread](const QString& name) {
            if (operation_thread == thread)
                emit signal_thread_alert(name);
        });
    connect(this, &viewer_model::signal_cancel_clicked, thread, &viewer_thread::slot_cancel,
            Qt::DirectConnection);
    connect(thread, &QThread::finished, this, [this, thread] {
        if (operation_thread == thread)
            emit signal_thread_finish();
    });
    connect(thread, &viewer_thread::signal_dataing_over, this, [this, thread](int code) {
        if (operation_thread == thread)
            emit signal_thread_dataing_over(code);
    });
    // A thread the model made itself goes once its successor replaces it; its queued
    // signals are delivered before.
    if (previous && previous->parent() == this && previous->isFinished())
        previous->deleteLater();
    operation_thread = thread;
    if (start)
        thread->start(QThread::InheritPriority);
}

void viewer_model::delete_items(const QModelIndexList& rows)
{
    start_operation(viewer_thread::mode_delete, rows, true);
}

void viewer_model::copy_items(const QModelIndexList& rows)
{
    start_operation(viewer_thread::mode_copy, rows, true);
}

void viewer_model::move_items(const QModelIndexList& rows)
{
    start_operation(viewer_thread::mode_move, rows, true);
}

void viewer_model::create_thread(int mode)
{
    start_operation(mode, QModelIndexList(), false);
}

void viewer_model::start_thread()
{
    if (operation_thread && !operation_thread->isRunning() && !operation_thread->isFinished())
        operation_thread->start(QThread::InheritPriority);
}

void viewer_model::set_thread_answer(int answer)
{
    if (viewer_thread* thread = as_operation(operation_thread))
        thread->set_answer(answer);
}

int viewer_model::get_thread_answer() const
{
    const viewer_thread* thread = as_operation(operation_thread);
    return thread ? thread->get_answer() : 0;
}

bool viewer_model::get_thread_skipped() const
{
    const viewer_thread* thread = as_operation(operation_thread);
    return thread && thread->is_skipped();
}

int viewer_model::get_thread_mode() const
{
    const viewer_thread* thread = as_operation(operation_thread);
    return thread ? thread->get_mode() : 0;
}

int viewer_model::get_thread_failed() const
{
    const viewer_thread* thread = as_operation(operation_thread);
    return thread ? thread->get_failed() : 0;
}
