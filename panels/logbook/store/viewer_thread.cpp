#include "viewer_thread.h"

#include "class_bl_interface.h"
#include "class_user_dir.h"
#include "log_list_style.h"
#include "log_location.h"
#include "norvik_error.h"
#include "position_log_ctrl.h"
#include "position_log_name.h"
#include "viewer_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// The SDK's copy to the PC answers this when the PC file took fewer bytes than it was
// given for another reason than a full disk.
constexpr int short_pc_write = 6;
// The device's error number for a file it does not hold.
constexpr int no_such_file = 2;

bool no_room(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// rename(2): replaces the destination in one step, so it is either the old file or the
// new one.
bool replace_with(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

viewer_thread::viewer_thread(QObject* parent) : QThread(parent), model(qobject_cast<viewer_model*>(parent))
{
    if (!model)
        model = viewer_model::get_instance();
}

viewer_thread::viewer_thread(int task_mode, const QModelIndexList& task_rows, QObject* parent)
    : viewer_thread(parent)
{
    set_task(task_mode, task_rows);
}

viewer_thread::~viewer_thread()
{
    // run() settles every commit it starts; this is for a thread ended from outside.
    if (pending && pending->result.valid())
        pending->result.wait();
}

void viewer_thread::set_commit_hook(std::function<bool(const QString& destination)> hook)
{
    commit_hook = std::move(hook);
}

void viewer_thread::set_listed_ctrl_file(const QByteArray& file)
{
    listed_ctrl = file;
}

void viewer_thread::set_task(int task_mode, const QModelIndexList& task_rows)
{
    mode = task_mode;
    rows = task_rows;
    tasks.clear();
    for (const QModelIndex& index : task_rows) {
        position_item item;
        tasks.append({index, model->get_item(index, item) ? field_bytes(item.path) : QByteArray()});
    }
}

void viewer_thread::set_answer(int answer)
{
    QMutexLocker lock(&mutex);
    overwrite_answer = answer;
    answer_arrived = true;
    answer_ready.wakeAll();
}

void viewer_thread::slot_cancel()
{
    {
        QMutexLocker lock(&mutex);
        cancelled = true;
        overwrite_answer = answer_cancel;
        answer_ready.wakeAll();
    }
    // A transfer in flight stops at its next packet; the old PC file stays.
    if (isRunning() && model->get_bl_interface())
        model->get_bl_interface()->file_copy_file_cancel();
}

int viewer_thread::get_mode() const
{
    return mode;
}

int viewer_thread::get_answer() const
{
    QMutexLocker lock(&mutex);
    return overwrite_answer;
}

bool viewer_thread::is_skipped() const
{
    QMutexLocker lock(&mutex);
    return skipped;
}

bool viewer_thread::is_cancelled() const
{
    QMutexLocker lock(&mutex);
    return cancelled;
}

int viewer_thread::get_failed() const
{
    QMutexLocker lock(&mutex);
    return failed;
}

int viewer_thread::get_total() const
{
    QMutexLocker lock(&mutex);
    return total;
}

int viewer_thread::get_done() const
{
    QMutexLocker lock(&mutex);
    return done;
}

int viewer_thread::get_not_removed() const
{
    QMutexLocker lock(&mutex);
    return not_removed;
}

QList<viewer_thread::failure> viewer_thread::get_failures() const
{
    QMutexLocker lock(&mutex);
    return failures;
}

void viewer_thread::keep_on_device(const position_item& item, cause why)
{
    fail(item, why);
    QMutexLocker lock(&mutex);
    ++not_removed;
}

void viewer_thread::fail(const position_item& item, cause why)
{
    // A path without a last part is named whole, so that the user can tell which it was.
    const QString name = file_name(item);
    fail_file(name.isEmpty() ? field_text(item.path) : name, why);
}

void viewer_thread::fail_file(const QString& name, cause why)
{
    QMutexLocker lock(&mutex);
    ++failed;
    failures.append({name, why});
}

viewer_thread::cause viewer_thread::deletion_cause(const position_item& item) const
{
    if (!is_device_path(field_bytes(item.path)))
        return cause::pc_not_deleted;
    return device_gone() ? cause::unplugged : cause::not_deleted;
}

bool viewer_thread::device_gone() const
{
    class_bl_interface* bl = model->get_bl_interface();
    class_device_property device;
    return !bl || bl->get_selected_device(device) != NORVIK_OK || device.device_state == 1;
}

viewer_thread::cause viewer_thread::device_cause(int status) const
{
    if (status == NORVIK_NOT_CONNECTED || status == NORVIK_NOT_STARTED || device_gone())
        return cause::unplugged;
    if (status == norvik_device_error(no_such_file))
        return cause::not_on_device;
    return cause::unreadable;
}

void viewer_thread::report(int current, const QString& name)
{
    emit signal_dataing(current, total, name);
}

QString viewer_thread::file_name(const position_item& item)
{
    const QString path = field_text(item.path);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void viewer_thread::run()
{
    {
        QMutexLocker lock(&mutex);
        skipped = false;
        failed = 0;
        not_removed = 0;
        done = 0;
        failures.clear();
    }
    reported = 0;
    pc_records.clear();
    switch (mode) {
    case mode_delete:
        run_delete();
        break;
    case mode_copy:
    case mode_move:
        run_chosen();
        break;
    case mode_copy_all:
    case mode_move_all:
        run_all(mode == mode_move_all);
        break;
    default:
        break;
    }
}

bool viewer_thread::take_row(task_row& out, position_item& item)
{
    out = tasks.takeLast();
    rows.removeLast();
    if (model->get_item(out.index, item) && !out.path.isEmpty() && field_bytes(item.path) == out.path)
        return true;
    // The row moved since the task was set: the log the user chose, or none.
    return !out.path.isEmpty() && model->get_item_by_path(QString::fromUtf8(out.path), item);
}

void viewer_thread::run_delete()
{
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const task_row& a, const task_row& b) { return a.index.row() < b.index.row(); });
    rows.clear();
    for (const task_row& t : qAsConst(tasks))
        rows.append(t.index);
    {
        QMutexLocker lock(&mutex);
        total = tasks.size();
    }
    report(0, QString());
    while (!tasks.isEmpty() && !is_cancelled()) {
        task_row row;
        position_item item;
        const bool listed = take_row(row, item);
        if (!listed)
            set_field(item.path, row.path, sizeof(item.path) - 1);
        // The model deletes the file (the device's through the SDK) and then the row. A
        // log that stays is noted, and the next one is deleted all the same.
        if (!listed || !model->remove_item_by_path(field_bytes(item.path))) {
            fail(item, deletion_cause(item));
            continue;
        }
        {
            QMutexLocker lock(&mutex);
            ++done;
        }
        report(++reported, file_name(item));
    }
    emit signal_dataing_over(get_failed() > 0 ? 1 : 0);
}

void viewer_thread::prepare()
{
    const QString folder = position_log_name::pc_folder(model->get_data_path(), model->get_current_imei());
    if (!folder.isEmpty())
        class_user_dir::make_private_folder(model->get_data_path(), folder);
    display_setting = log_location::read();
    if (mode == mode_copy)
        report(0, QString());
    // The PC keeps the device's list of its logs byte for byte, replaced only by a
    // whole new copy. It is one of the operation's files: without it the copies lack
    // their record, which the user is told. (Without a folder every log fails by its
    // IMEI already.) The list a listing just read is not read again: that would keep
    // the line from the first log for as long.
    QByteArray ctrl = listed_ctrl;
    if (ctrl.isEmpty())
        ctrl = model->read_device_ctrl_file();
    if (folder.isEmpty())
        return;
    const QString name = QLatin1String(position_log_ctrl::file_name);
    const QString ctrl_copy = folder + QLatin1Char('/') + name;
    if (ctrl.isEmpty())
        fail_file(name, device_gone() ? cause::unplugged : cause::unreadable);
    else if (!write_file_data(ctrl_copy, ctrl))
        fail_file(name, cause::unwritable);
    else
        class_user_dir::make_private_file(ctrl_copy);
}

bool viewer_thread::recorded_on_pc(const position_item& item)
{
    const QString folder = position_log_name::pc_folder(model->get_data_path(), field_text(item.imei));
    if (folder.isEmpty())
        return false;
    auto records = pc_records.find(folder);
    if (records == pc_records.end()) {
        QSet<QByteArray> names;
        const QString path = folder + QLatin1Char('/') + QLatin1String(position_log_ctrl::file_name);
        QFile copy(path);
        // Only a plain file: a pipe in its place would block the operation.
        if (QFileInfo(path).isFile() && copy.open(QIODevice::ReadOnly)) {
            const QByteArray file = copy.readAll();
            for (const position_item& row : position_log_ctrl::device_rows(file, QString()))
                names.insert(field_bytes(row.path));
        }
        records = pc_records.insert(folder, names);
    }
    return records->contains(field_bytes(item.path));
}

int viewer_thread::decide(bool destination_exists, const QString& name)
{
    QMutexLocker lock(&mutex);
    if (destination_exists && (overwrite_answer == answer_none || overwrite_answer == answer_over_write ||
                               overwrite_answer == answer_skip)) {
        // Held from before the question until the wait, so no answer is lost; a cancel
        // wakes the wait as well.
        answer_arrived = false;
        emit signal_alert(name);
        while (!answer_arrived && !cancelled)
            answer_ready.wait(&mutex);
    }
    return overwrite_answer;
}

viewer_thread::outcome viewer_thread::transfer(const position_item& item, bool& existed, QString& destination,
                                               cause& why)
{
    class_bl_interface* bl = model->get_bl_interface();
    const QString data = model->get_data_path();
    const QString name = position_log_name::pc_file_name(item);
    const QString folder = position_log_name::pc_folder(data, field_text(item.imei));
    if (!bl) {
        why = cause::unplugged;
        return outcome::failed;
    }
    // Only a device log, under a log name and a plain IMEI: anything else could name
    // another file on the PC (a PC row's destination is the row itself).
    if (!item.on_device || name.isEmpty() || folder.isEmpty()) {
        why = cause::bad_name;
        return outcome::failed;
    }
    destination = folder + QLatin1Char('/') + name;
    existed = exists(destination);

    // The log before is counted before the user is asked about this one.
    if (existed)
        settle();
    const int answer = decide(existed, name);
    const bool write = answer == answer_none || answer == answer_over_write ||
                       answer == answer_over_write_all || (!existed && answer == answer_skip);
    if (!write) {
        if (existed && answer == answer_skip)
            return outcome::skipped;
        if (answer == answer_cancel || answer == answer_skip_all)
            return outcome::stopped;
        return outcome::left_alone;
    }

    // The temporary file beside the destination: hidden, and named by no log filter.
    const QString part = folder + QStringLiteral("/.") + name + QStringLiteral(".part");
    auto file = std::make_unique<QFile>(part);
    if (!class_user_dir::make_private_folder(data, folder)) {
        why = cause::unwritable;
        return outcome::failed;
    }
    errno = 0;
    // Unbuffered: every write reaches the file at once, and a full disk shows at it.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        why = no_room(errno) ? cause::disk_full : cause::unwritable;
        return outcome::failed;
    }
    class_user_dir::make_private_file(part);
    const auto discard = [&] {
        file->close();
        QFile::remove(part);
    };
    const QString device_path = position_log_ctrl::device_path_of(field_text(item.path));
    if (device_path.isEmpty()) {
        discard();
        why = cause::bad_name;
        return outcome::failed;
    }
    class_dir info;
    const int found = bl->file_get_phone_file_info(device_path, &info);
    if (found != NORVIK_OK) {
        discard();
        why = device_cause(found);
        return outcome::failed;
    }
    if (is_cancelled()) {
        discard();
        return outcome::stopped;
    }
    const int status = bl->file_copy_phone_file_to_pc_device(*file, device_path, info.size);
    // Complete only with every byte the device holds: a short PC write or a file that
    // changed on the device shows here.
    const bool whole = status == NORVIK_OK && file->size() == static_cast<qint64>(info.size);
    if (!whole) {
        discard();
        if (is_cancelled())
            return outcome::stopped;
        if (status == NORVIK_PC_DISK_FULL)
            why = cause::disk_full;
        else if (status == short_pc_write)
            why = cause::unwritable;
        else if (status == NORVIK_OK)
            why = cause::unreadable; // the device gave other bytes than it announced
        else
            why = device_cause(status);
        return outcome::failed;
    }
    // The flush and the rename go on beside the next log's read; the log counts once
    // they are done (settle).
    settle();
    pending_log log;
    log.item = item;
    log.existed = existed;
    log.destination = destination;
    log.file = std::move(file);
    QFile* out = log.file.get();
    const bool copy = mode == mode_copy || mode == mode_copy_all;
    log.result = std::async(std::launch::async, [this, out, copy, item, existed, destination] {
        const commit_result committed = commit(*out, destination);
        // A copy's log counts as soon as it is on the disk, while the next one is read.
        if (committed.ok && copy) {
            if (!existed)
                add_pc_row(item, destination);
            {
                QMutexLocker lock(&mutex);
                ++done;
            }
            report(++reported, file_name(item));
        }
        return committed;
    });
    pending = std::move(log);
    return outcome::written;
}

viewer_thread::commit_result viewer_thread::commit(QFile& file, const QString& destination)
{
    commit_result result;
    const QString part = file.fileName();
    bool synced = !commit_hook || commit_hook(destination);
    int error = synced ? 0 : EIO;
    if (synced) {
        // On the disk before it takes the log's name: a crash leaves the old file or
        // the whole new one.
        errno = 0;
        synced = ::fsync(file.handle()) == 0;
        error = errno;
    }
    file.close();
    if (!synced) {
        QFile::remove(part);
        result.why = no_room(error) ? cause::disk_full : cause::unwritable;
        return result;
    }
    if (!replace_with(part, destination)) {
        QFile::remove(part);
        return result;
    }
    class_user_dir::make_private_file(destination);
    result.ok = true;
    return result;
}

void viewer_thread::settle()
{
    if (!pending)
        return;
    pending_log log = std::move(*pending);
    pending.reset();
    const commit_result committed = log.result.get();
    log.file.reset();
    if (!committed.ok) {
        fail(log.item, committed.why);
        return;
    }
    if (mode != mode_move && mode != mode_move_all)
        return; // a copy's steps ran with its commit
    const QString name = file_name(log.item);
    // The PC copy is whole: it is listed whether or not the device lets its file go.
    if (!log.existed)
        add_pc_row(log.item, log.destination);
    // Without its record on the PC, or refused by the device, the device keeps its
    // file and its row. A device pulled out during the removal keeps its file for that
    // reason, and the logs left are not tried.
    bool complete = true;
    bool gone = false;
    if (!recorded_on_pc(log.item)) {
        keep_on_device(log.item, cause::not_recorded);
        complete = false;
    } else if (!model->remove_item_by_path(field_text(log.item.path))) {
        gone = device_gone();
        keep_on_device(log.item, gone ? cause::unplugged : cause::not_removed);
        complete = false;
    }
    if (complete) {
        QMutexLocker lock(&mutex);
        ++done;
    }
    if (mode == mode_move || complete)
        report(++reported, name);
    if (gone)
        lost_in_settle = true;
}

bool viewer_thread::take_lost()
{
    const bool lost = lost_in_settle;
    lost_in_settle = false;
    return lost;
}

void viewer_thread::add_pc_row(const position_item& source, const QString& destination)
{
    const QByteArray path = destination.toUtf8();
    // A path the row cannot hold whole would name another file once cut.
    if (display_setting == log_location::device || path.size() > static_cast<int>(sizeof(source.path)) - 1)
        return;
    position_item item = source;
    set_field(item.path, path, sizeof(item.path) - 1);
    item.on_device = false;
    // Not waited for: the GUI thread may be drawing, and the line would stand idle.
    model->append_item_later(item);
}

void viewer_thread::run_chosen()
{
    const bool move = mode == mode_move;
    if (move) {
        std::stable_sort(tasks.begin(), tasks.end(),
                         [](const task_row& a, const task_row& b) { return a.index.row() < b.index.row(); });
        rows.clear();
        for (const task_row& t : qAsConst(tasks))
            rows.append(t.index);
    }
    {
        QMutexLocker lock(&mutex);
        total = tasks.size();
    }
    if (move)
        report(0, QString());
    prepare();
    while (!tasks.isEmpty() && !is_cancelled()) {
        task_row row;
        position_item item;
        if (!take_row(row, item)) {
            // The row went from the model meanwhile: its log is not there to copy.
            set_field(item.path, row.path, sizeof(item.path) - 1);
            fail(item, cause::not_on_device);
            continue;
        }
        bool existed = false;
        QString destination;
        cause why = cause::unreadable;
        const outcome result = transfer(item, existed, destination, why);
        // The log before is done with first (a copy's next log settles it before its own
        // commit); it may have found the device gone.
        if (result != outcome::written || move)
            settle();
        if (take_lost())
            fail_the_rest();
        const QString name = file_name(item);
        if (result == outcome::failed) {
            // Left alone, no report; the next row follows. A device that went stays gone.
            fail(item, why);
            if (why == cause::unplugged)
                fail_the_rest();
            continue;
        }
        if (result == outcome::skipped) {
            {
                QMutexLocker lock(&mutex);
                skipped = true;
            }
            report(++reported, name);
            continue;
        }
        if (result == outcome::stopped) {
            // Stopped because the device went (the viewer cancels on its loss): the
            // logs left were not copied for that reason, and the user is told so.
            if (device_gone()) {
                fail(item, cause::unplugged);
                fail_the_rest();
            }
            QMutexLocker lock(&mutex);
            cancelled = true;
            break;
        }
        // written: it counts once its commit is done (settle).
    }
    settle();
    if (take_lost())
        fail_the_rest();
    emit signal_dataing_over(get_failed() > 0 ? 1 : 0);
}

void viewer_thread::fail_the_rest()
{
    while (!tasks.isEmpty()) {
        task_row row;
        position_item item;
        if (!take_row(row, item))
            set_field(item.path, row.path, sizeof(item.path) - 1);
        fail(item, cause::unplugged);
    }
}

void viewer_thread::run_all(bool move)
{
    const QList<position_item> items = model->get_device_items();
    {
        QMutexLocker lock(&mutex);
        total = items.size();
    }
    prepare();
    bool gone = false;
    for (int i = items.size() - 1; i >= 0; --i) {
        const position_item& item = items.at(i);
        if (gone) {
            // The device went: the logs left are not tried one time-out after another.
            fail(item, cause::unplugged);
            continue;
        }
        bool existed = false;
        QString destination;
        cause why = cause::unreadable;
        const outcome result = transfer(item, existed, destination, why);
        if (result != outcome::written || move)
            settle();
        gone = take_lost() || gone;
        if (result == outcome::failed) {
            // One bad record keeps none of the later logs on the device.
            fail(item, why);
            gone = gone || why == cause::unplugged;
            continue;
        }
        if (result == outcome::skipped) {
            {
                QMutexLocker lock(&mutex);
                skipped = true;
            }
            report(++reported, file_name(item));
            continue;
        }
        if (result == outcome::stopped) {
            if (device_gone()) {
                fail(item, cause::unplugged);
                gone = true;
            }
            QMutexLocker lock(&mutex);
            cancelled = true;
            continue; // every later log is left alone by the stored answer
        }
        // written: it counts once its commit is done (settle).
    }
    settle();
}
