#pragma once

#include "class_dialog_base.h"

#include <QString>

class class_bl_interface;
class QEvent;

namespace Ui {
class Dialog_format_convert;
}

// "Format conversion" of one position log: offers the track formats other than the
// log's own, works out the target in the PC folder of the log's device, asks before it
// replaces a file, and converts on a worker thread under a progress dialog. exec()
// returns Accepted (1) only when the target was written; path then names the target
// and overwrite tells whether it replaced a file. A conversion that fails says why.
class Dialog_format_convert : public class_dialog_base
{
    Q_OBJECT

public:
    Dialog_format_convert(class_bl_interface* bl_interface, QWidget* parent = nullptr);
    ~Dialog_format_convert() override;

    // The log's path (a PC file or an "fs:" device path), its extension with the dot,
    // and the device folder under position_logs that receives the target.
    void set_file_info(const QString& path, const QString& extension, const QString& name);

    QString path;
    bool overwrite = false;

public slots:
    void slot_convert_finished(int result);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void slot_change_skin(int skin_id);

private:
    // Why a conversion failed, from its result (log_info_convert_thread), translated.
    static QString failure_reason(int result, bool device_read_failure);
    static int get_format_index(const QString& extension);
    QString make_target_path(const QString& extension);
    bool confirm_overwrite(const QString& file_name);

    Ui::Dialog_format_convert* ui;
    class_bl_interface* bl_interface;
    QString extension;
    QString name;
};
