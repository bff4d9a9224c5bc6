#pragma once

#include "class_dialog_base.h"
#include "class_open_box.h"

class class_bl_interface;

namespace Ui {
class class_login_entry;
}

// The password entry of a device whose password is set: has the device compare
// the typed password, logs in, stores the skip choice for this device and offers
// to have the device resend its password. exec() is 1 only after a login.
class class_login_entry : public class_dialog_base
{
    Q_OBJECT

public:
    class_login_entry(class_bl_interface* bl_interface, QWidget* parent);
    ~class_login_entry() override;

    void resetEntry();
    // Tells the user why the device refused a login; 0 shows nothing.
    void showLoginError(int device_answer);
    // Ends a question or notice this dialog shows (the controller's closing step).
    void close_open_box() { box.close(); }

signals:
    void slot_login_status_changed(bool login);

public slots:
    void slot_change_skin(int skin_id);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnClose_clicked();
    void on_cbdisplay_stateChanged(int state);
    void on_label_linkActivated(const QString& link);

protected:
    void changeEvent(QEvent* event) override;

private:
    void show_prompt_error(const QString& text);

    Ui::class_login_entry* ui;
    class_bl_interface* bl_interface;
    class_open_box box;
};
