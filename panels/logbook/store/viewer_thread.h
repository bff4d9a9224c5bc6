#pragma once

#include "position_item.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QModelIndexList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class viewer_model;

// One operation on position logs, run on its own thread while the GUI shows progress:
// delete chosen logs (device or PC), copy or move chosen device logs to the PC, copy or
// move all of the connected device's logs to the PC. Rows are read from, added to and
// removed from the log model (viewer_model::get_instance()); the model hands its row
// changes over to the GUI thread.
//
// A log goes to <data>/position_logs/<its IMEI>/<its name>, only under a name and an
// IMEI the store accepts (position_log_name). It is transferred into a temporary file
// beside its destination, checked against the device's size of the file and renamed
// over the destination, so an older copy survives any failure and no partial file is
// ever left under a log's name. A move deletes the device's file only after that.
// In a copy the flush to the disk and the rename of one log run beside the reading of
// the next one, in order; a log is counted or listed on the PC only once its own flush
// and rename have worked, and the operation ends after the last. A move waits for
// each log's flush and deletes it from the device before it reads the next, so that
// an unplug leaves the fewest logs on both.
//
// When a destination exists the thread asks through signal_alert and waits for
// set_answer or slot_cancel; slot_cancel also stops a transfer in flight, so a GUI
// thread that cancels first and then waits (viewer_model::wait_for_thread) never waits
// for the user. A log that fails is counted and noted with its cause (get_failures),
// and the operation goes on with the next one: one bad record never keeps the later
// logs on the device, one refused deletion never keeps the later logs. The operation
// then ends as a failure, never as a success.
//
// The device's control file is part of every copy and move: a copy that cannot bring
// it to the PC fails with it. A move deletes a device log only once the PC's copy of
// the control file holds the log's record, so that no log leaves the device before
// the PC knows it.
class viewer_thread : public QThread
{
    Q_OBJECT

public:
    enum
    {
        mode_delete = 1,
        mode_copy = 2,
        mode_move = 3,
        mode_copy_all = 4,
        mode_move_all = 5,
    };
    // The overwrite answers (file_alert_dlg).
    enum
    {
        answer_none = -2,
        answer_cancel = 0,
        answer_over_write = 2,
        answer_over_write_all = 3,
        answer_skip = 4,
        answer_skip_all = 5,
    };

    // Why a log was not copied, moved or deleted.
    enum class cause
    {
        disk_full,      // the PC's disk (or the user's quota) had no room
        unplugged,      // the device went away
        bad_name,       // its name (or its device's IMEI) cannot be a file on the PC
        not_on_device,  // listed, but the device holds no such file
        unreadable,     // the device did not give the file
        unwritable,     // the PC file could not be made or written
        not_removed,    // copied whole, but the device kept its file
        not_recorded,   // copied whole, but kept on the device: the PC's copy of the
                        // device's list does not hold its record
        not_deleted,    // the device refused to delete it
        pc_not_deleted, // the PC file could not be deleted
    };
    struct failure
    {
        QString name; // the log's name as the device lists it
        cause why;
    };

    explicit viewer_thread(QObject* parent = nullptr);
    viewer_thread(int mode, const QModelIndexList& rows, QObject* parent = nullptr);
    ~viewer_thread() override;

    // Called on the GUI thread before start(); the rows are noted with their logs, so
    // that the thread acts on the log the user chose even if rows moved meanwhile.
    void set_task(int mode, const QModelIndexList& rows);
    // The device's list of its logs as the listing just before read it (the copy or move
    // the question after a login starts): written to the PC instead of read again.
    // Empty: the operation reads it from the device.
    void set_listed_ctrl_file(const QByteArray& file);
    // Called beside the reads, before each log's flush and rename, with the log's PC
    // path; false fails that log as a write the disk refused. For tests: a hold or a
    // failure at this step.
    void set_commit_hook(std::function<bool(const QString& destination)> hook);

    // The hand-over of an overwrite answer (GUI thread): stores it and wakes the thread.
    void set_answer(int answer);

    // Read by the owners after finished().
    int get_mode() const;
    int get_answer() const;
    bool is_skipped() const;
    bool is_cancelled() const;
    // Logs that failed: not read, not written, not verified, not deleted, or refused
    // (a name or an IMEI that names no PC file), and a control file that did not reach
    // the PC in a copy or move. 0 after a complete operation.
    int get_failed() const;
    // Logs the operation was to handle, and those done as asked (written, moved,
    // deleted; a skipped log is neither done nor failed).
    int get_total() const;
    int get_done() const;
    // Logs of a move written whole to the PC that stay on the device (the device refused
    // the deletion, or the PC holds no record of them): counted among the failed.
    int get_not_removed() const;
    // Each failed log with its cause, in the order they were handled.
    QList<failure> get_failures() const;

public slots:
    void slot_cancel();

signals:
    void signal_dataing(int current, int total, const QString& name);
    // End of a delete, copy or move of chosen rows: 0 worked off or stopped by the
    // user, 1 when a log failed.
    void signal_dataing_over(int code);
    void signal_alert(const QString& name);

protected:
    void run() override;

private:
    struct task_row
    {
        QModelIndex index;
        QByteArray path; // the log's path when the task was set
    };
    // What became of one log the overwrite decision let through or held back.
    enum class outcome
    {
        written,
        skipped,    // the answer Skip
        stopped,    // Cancel or Skip all: nothing more is written
        left_alone, // an answer outside the codes
        failed,     // see the cause
    };

    // A log read whole into its temporary file, its flush and rename under way.
    struct commit_result
    {
        bool ok = false;
        cause why = cause::unwritable;
    };
    struct pending_log
    {
        position_item item;
        bool existed = false;
        QString destination;
        std::unique_ptr<QFile> file;
        std::future<commit_result> result;
    };
    // Flushes the temporary file to the disk and renames it over the destination (on
    // the committing thread).
    commit_result commit(QFile& file, const QString& destination);
    // Waits for the log in commit, if any; a failed one is noted. A copy's log is
    // counted and listed with its commit; a move's here, with the device's deletion (a
    // device that went in it sets lost_in_settle).
    void settle();
    // Whether a settled log found the device gone since the last call.
    bool take_lost();

    void run_delete();
    void run_chosen();
    void run_all(bool move);
    // Counts every row not yet handled as failed because the device went.
    void fail_the_rest();

    void prepare();
    // Whether the PC's copy of the control file of the log's device lists the log.
    bool recorded_on_pc(const position_item& item);
    bool take_row(task_row& out, position_item& item);
    // written: the log is read whole and its commit under way (pending).
    outcome transfer(const position_item& item, bool& existed, QString& destination, cause& why);
    // Why the device did not give a file: gone, no such file, or another refusal.
    cause device_cause(int status) const;
    // Whether the connected device went away (unplugged, or the SDK stopped).
    bool device_gone() const;
    int decide(bool exists, const QString& name);
    void add_pc_row(const position_item& item, const QString& destination);
    void fail(const position_item& item, cause why);
    void fail_file(const QString& name, cause why);
    // Why a log chosen for deletion stayed.
    cause deletion_cause(const position_item& item) const;
    void keep_on_device(const position_item& item, cause why);
    void report(int current, const QString& name);

    static QString file_name(const position_item& item);

    int mode = 0;
    bool cancelled = false;
    bool skipped = false;
    mutable QMutex mutex;
    QWaitCondition answer_ready;
    int overwrite_answer = answer_none;
    QModelIndexList rows;

    QList<task_row> tasks;
    QList<failure> failures;
    bool answer_arrived = false;
    int failed = 0;
    int not_removed = 0;
    int total = 0;
    int done = 0;
    int reported = 0;
    int display_setting = 0;
    // The records of the PC's copies of control files, read once per folder.
    QHash<QString, QSet<QByteArray>> pc_records;
    QByteArray listed_ctrl;
    std::function<bool(const QString&)> commit_hook;
    std::optional<pending_log> pending;
    bool lost_in_settle = false;
    viewer_model* model = nullptr;
};
