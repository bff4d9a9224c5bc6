#pragma once

#include "class_dialog_base.h"

class class_bl_interface;

namespace Ui {
class class_init_device_name;
}

// The first use's device name: shows the name the device holds, lets the user
// change it and writes it to the device. exec() is 1 once the device took it.
class class_init_device_name : public class_dialog_base
{
    Q_OBJECT

public:
    class_init_device_name(class_bl_interface* bl_interface, QWidget* parent);
    ~class_init_device_name() override;

    void clearDeviceName();
    void readDeviceName();

public slots:
    void slot_change_skin(int skin_id);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_leDeviceName_textChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_init_device_name* ui;
    class_bl_interface* bl_interface;
};
