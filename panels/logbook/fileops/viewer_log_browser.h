#pragma once

#include "gps_base_dlg.h"

#include <QPointer>

#include <memory>

class QAbstractItemModel;
class class_process_dlg;
class file_alert_dlg;
class viewer_filter_model;
class viewer_model;

namespace Ui {
class viewer_log_browser;
}

// The modal dialog in which the user ticks position logs and deletes them (delete
// mode: every log) or copies or moves them to the PC (copy-or-move mode: the logs on
// the device whose IMEI set_imei names). The log model runs the operation on its file
// operation thread; the dialog shows the progress, asks the overwrite question, and
// ends with a notice: the success notice only when every log was done as asked, a
// failure message when a log failed. exec() returns Accepted after an operation,
// Rejected on Cancel or when the owner rejects it (a running operation is then
// cancelled, so that it never waits for a question no one will answer).
class viewer_log_browser : public gps_base_dlg
{
    Q_OBJECT

public:
    viewer_log_browser(bool delete_mode, QAbstractItemModel* source, QWidget* parent = nullptr);
    ~viewer_log_browser() override;

    void set_imei(const QString& imei);

    void done(int result) override;

signals:
    void signal_imei(QString imei);

public slots:
    void slot_move();
    void slot_copy();
    void slot_delete();
    void slot_alert(QString name);
    void slot_operation_done(int code);
    void slot_delete_accept();
    void slot_copy_accept();
    void slot_move_accept();
    void slot_update_ui();

private:
    void start(int mode, const QString& title, const QString& tips);
    // The end of the operation: false when it was already handled (the dialog went).
    bool finish();
    void stop_operation();
    // A failure message when a log failed, else the success notice when the operation
    // did all it was asked; nothing after a cancel or a skip.
    // failure counts the logs done; unlisted says that every log was done but the
    // device's list of its logs did not reach the PC (empty for a delete).
    void show_outcome(const QString& success, const QString& failure, const QString& unlisted = QString());

    Ui::viewer_log_browser* ui;
    QPointer<class_process_dlg> progress;
    std::unique_ptr<viewer_filter_model> filter;
    viewer_model* log_model;
    QPointer<file_alert_dlg> question;
    bool running = false;
};
