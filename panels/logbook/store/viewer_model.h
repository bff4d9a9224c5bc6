#pragma once

#include "position_item.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDate>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <memory>

class class_bl_interface;
#include <QThread>

// The one process-wide table of position logs: the connected device's logs, listed by
// its control file, and the PC's copies, one folder per device under
// <data folder>/position_logs/<IMEI>/.
//
// Threads. The rows change only on the model's own thread (the GUI thread), each
// change announced with the notifications Qt's proxies need. Other threads (the load
// thread, the file-operation thread) may call every operation: reads take the lock,
// and changes are handed over to the model's thread, the caller waiting until they are
// done. A load builds its rows apart and hands them over in one reset without waiting,
// so the GUI thread may wait for a load thread with QThread::wait. The lock is held
// only while the list itself changes, never while a signal is emitted.
class viewer_model : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit viewer_model(QObject* parent = nullptr);
    ~viewer_model() override;

    static viewer_model* get_instance();

    void set_bl_interface(class_bl_interface* bl_interface);
    class_bl_interface* get_bl_interface() const { return bl_interface; }
    // The folder that stands for the program folder: the PC copies lie in its
    // position_logs/<IMEI>/ (class_user_dir::data_path() in the program). Without one
    // nothing is listed from the PC or written there.
    void set_data_path(const QString& path);
    QString get_data_path() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // --- reading rows (any thread) ---
    bool get_item(const QModelIndex& index, position_item& out) const;
    position_item get_item_at(int row) const;
    bool get_item_by_path(const QString& path, position_item& out) const;
    QList<position_item> get_items() const;
    // The day each row's log starts (start_date_of), in row order.
    QList<QDate> get_start_dates() const;
    QList<position_item> get_device_items() const;
    bool has_device_item() const;
    bool has_pc_item() const;
    bool get_device_name(QString& out);
    QString get_current_imei() const;
    // IMEI to title text, one entry per device whose logs are listed.
    QMap<QString, QString> get_device_titles() const;

    // The row itself, neither copied nor locked, for the filters' many reads of a long
    // list: only on the model's thread, where no row changes under the reader (null on
    // another thread and outside the rows).
    const position_item* row_here(int row) const;

    // --- the device and the PC files ---
    QByteArray read_device_ctrl_file();
    // The control file as the last listing of this device read it, handed out once, for
    // the copy or move the listing's question starts; empty (read it from the device)
    // for another device, after a device log was deleted or the device's rows went, and
    // once taken.
    QByteArray take_listed_ctrl_file(const QString& imei);
    bool has_device_ctrl_file();
    // A device log ("fs:" path) is read whole through the facade from its device
    // path; any other path from disk. read_from, when given, is set to the path
    // read (the device path of a device log), whether or not the read succeeds.
    bool read_log_file(const QString& path, QByteArray& out, QString* read_from = nullptr);
    // One whole file of the device (its device path, without "fs:") through that
    // facade: a read that brings no bytes is a failed read, and the file is taken by
    // its length (a log may hold zero bytes).
    static bool read_device_file(class_bl_interface* bl, const QString& path, QByteArray& out);
    bool parse_log_file(const QFileInfo& file, position_item& item);
    // The same for a file the system names by path (its bytes, kept as they are),
    // name and size.
    bool parse_log_file(const QByteArray& path, const QString& name, qint64 size, position_item& item);

    // --- changing rows (any thread; done on the model's thread) ---
    void append_item(position_item item);
    // The same without waiting for the model's thread: a worker goes on with its next
    // file while the views take the row; changes keep the order they were asked in.
    void append_item_later(position_item item);
    void append_items(const QList<position_item>& items);
    // The row of a file written again in its place (a conversion that overwrote
    // it) takes the file's new size; nothing when no row names path.
    void set_item_size(const QString& path, qint64 size);
    // Deletes the log's file (on the device through the facade, on the PC from disk) and
    // removes its row; false, the row kept, when the file stays.
    bool remove_item_at(int row);
    bool remove_item_by_path(const QString& path);
    // By the row's path bytes, as the row holds them.
    bool remove_item_by_path(const QByteArray& path);
    void clear_device_items();
    void clear_pc_items();
    bool remove_all_items();
    void remove_pc_items();
    void remove_device_items();

    // --- the file-operation thread ---
    // The last file-operation thread; the model waits for it before device rows go.
    QThread* get_operation_thread() const { return operation_thread; }
    void set_operation_thread(QThread* thread);
    // Waits on the GUI thread for a worker that may hand rows over meanwhile: the
    // changes it asks for are done while waiting. Use it, not QThread::wait, for any
    // thread that changes rows.
    void wait_for_thread(QThread* thread);

    // --- file operations (defined with viewer_thread, viewer_model_operations.cpp) ---
    // Each runs a viewer_thread (delete, copy or move to the PC) on these rows of this
    // model; an empty list starts nothing. A thread of an earlier operation that still
    // runs is cancelled and waited for first. The thread's progress, overwrite
    // question, end and end code come out as signal_thread_dataing, signal_thread_alert,
    // signal_thread_finish and signal_thread_dataing_over; signal_cancel_clicked stops it.
    void delete_items(const QModelIndexList& rows);
    void copy_items(const QModelIndexList& rows);
    void move_items(const QModelIndexList& rows);
    // A thread of that mode without rows, wired like the others, not started.
    void create_thread(int mode);
    void start_thread();
    // The overwrite answer for the waiting thread (file_alert_dlg's code).
    void set_thread_answer(int answer);
    // The last thread's answer (0 without a thread), whether it skipped a file, its
    // mode (0 without a thread) and how many of its logs failed.
    int get_thread_answer() const;
    bool get_thread_skipped() const;
    int get_thread_mode() const;
    int get_thread_failed() const;

signals:
    void signal_data_loading(int done, int total);
    void signal_dataing(const QModelIndex& index);
    // Rows first..last leave next, as one removal: the lists gather them in one place
    // first, so that each list removes one block instead of one per gap between them.
    void signal_rows_leaving(int first, int last);
    void signal_item_clicked(const QModelIndex& index);
    void signal_row_changed();
    void signal_delete(const QModelIndex& index);
    void signal_delete_item(const QModelIndex& index, const position_item& item);
    void signal_thread_dataing(int current, int total, const QString& name);
    void signal_thread_alert(const QString& name);
    void signal_cancel_clicked();
    void signal_thread_finish();
    void signal_thread_dataing_over(int code);

public slots:
    void slot_load(int mode);
    bool slot_new_data();

private:
    struct load_result
    {
        QList<position_item> rows;
        QMap<QString, QString> titles;
        bool device_loaded = false; // a device load ran: its IMEI (maybe empty) becomes current
        QString imei;
        QByteArray ctrl; // the device's control file the rows were read from
    };
    struct handover;

    void load_device_logs(load_result& result);
    void load_pc_logs(load_result& result);
    void apply_load(const load_result& result);

    void start_operation(int mode, const QModelIndexList& rows, bool start);

    bool on_model_thread() const;
    // Runs change on the model's thread; from another thread it waits until done.
    void run_on_model_thread(const std::function<void()>& change);
    std::shared_ptr<handover> hand_over(const std::function<void()>& change);
    void serve_handovers();

    void append_here(const QList<position_item>& items);
    void remove_row_here(int row_hint, const position_item& item);
    void clear_here(bool device);
    void replace_rows_here(QList<position_item> kept, const QMap<QString, QString>& titles);
    int find_row(const QByteArray& path) const;
    void forget_listed_ctrl_locked();
    int find_row_unlocked(const QByteArray& path) const;

    class_bl_interface* bl_interface = nullptr;
    QString current_imei;
    // Guarded: an owner may delete the thread it registered.
    QPointer<QThread> operation_thread;
    QList<position_item> rows;
    QMap<QString, QString> device_titles;
    // What the last listing read of the device's control file, and of which device.
    QByteArray listed_ctrl;
    QString listed_ctrl_imei;
    mutable QMutex mutex;
    QString data_path;

    // Changes handed over by other threads, served in order on the model's thread.
    QMutex handover_mutex;
    QWaitCondition handover_done;
    QWaitCondition handover_arrived;
    QList<std::shared_ptr<handover>> pending;
};
