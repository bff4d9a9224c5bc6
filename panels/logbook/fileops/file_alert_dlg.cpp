/*
 * Turns the pressed button into the result of exec(): Cancel goes through reject(), the other
 * buttons through a slot that calls done() with its own code. No file is touched and no "all"
 * answer is remembered here; both are left to the caller.
 */
#include "file_alert_dlg.h"
#include "ui_file_alert_dlg.h"

#include "class_dialog_keys.h"

file_alert_dlg::file_alert_dlg(QWidget* parent) : gps_base_dlg(parent), ui(new Ui::file_alert_dlg)
{
    ui->setupUi(this);
    // Return skips: the answer that replaces no file.
    class_dialog_keys::set_default(ui->btn_skip);
    class_dialog_keys::set_cancel(this, ui->btn_cancel);
    load_style_sheet();
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_overwrite, &QPushButton::clicked, this, &file_alert_dlg::slot_over_write);
    connect(ui->btn_overwrite_all, &QPushButton::clicked, this, &file_alert_dlg::slot_over_write_all);
    connect(ui->btn_skip, &QPushButton::clicked, this, &file_alert_dlg::slot_skip);
    connect(ui->btn_skip_all, &QPushButton::clicked, this, &file_alert_dlg::slot_skip_all);
}

file_alert_dlg::~file_alert_dlg()
{
    delete ui;
}

void file_alert_dlg::set_text(const QString& text)
{
    ui->label_content->setText(text);
}

void file_alert_dlg::slot_over_write()
{
    // The codes start at 2 because QDialog itself uses 0 for Rejected and 1 for Accepted.
    done(2);
}

void file_alert_dlg::slot_over_write_all()
{
    done(3);
}

void file_alert_dlg::slot_skip()
{
    done(4);
}

void file_alert_dlg::slot_skip_all()
{
    done(5);
}
