#pragma once

#include "gps_base_dlg.h"

namespace Ui {
class file_alert_dlg;
}

// The question asked when a copy or move would write a position log over a PC file
// that exists: exec() returns 0 Cancel, 2 Over write, 3 Over write all, 4 Skip or
// 5 Skip all (never 1). The text names a file from the device and is plain text.
class file_alert_dlg : public gps_base_dlg
{
    Q_OBJECT

public:
    explicit file_alert_dlg(QWidget* parent = nullptr);
    ~file_alert_dlg() override;

    void set_text(const QString& text);

private slots:
    void slot_over_write();
    void slot_over_write_all();
    void slot_skip();
    void slot_skip_all();

private:
    Ui::file_alert_dlg* ui;
};
