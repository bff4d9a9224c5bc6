#pragma once

#include "class_dialog_base.h"
#include "class_open_box.h"

class class_bl_interface;

namespace Ui {
class class_init_time;
}

// The first use's device clock: proposes the device's own clock (else the
// computer's), and "OK" sets the device clock; "Skip" leaves it alone.
class class_init_time : public class_dialog_base
{
    Q_OBJECT

public:
    class_init_time(class_bl_interface* bl_interface, QWidget* parent);
    ~class_init_time() override;

    void load_pc_time();
    void load_device_time();
    // Ends a notice this dialog shows (the controller's closing step).
    void close_open_box() { box.close(); }

public slots:
    void slot_change_skin(int skin_id);

private slots:
    void on_btnOK_clicked();
    void on_btnSkip_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_init_time* ui;
    class_bl_interface* bl_interface;
    class_open_box box;
};
