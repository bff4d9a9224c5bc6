#pragma once

#include "class_device_property.h"
#include "class_dialog_base.h"
#include "class_open_box.h"
#include "usim_status.h"

class class_bl_interface;
class class_init_device_name;
class class_init_time;
class class_license_agreement;
class class_login_entry;
class class_logout;
class class_message_box;

namespace Ui {
class class_user_login_main;
}

// The login controller of the program, and at the same time the first use's
// password dialog. Every login, logout and first-use request of the host
// arrives at its slots; its signals tell the host the outcome. It keeps no
// login state: the SDK's login flag, the device's "password saved" answer and
// the PC's skip flag decide every flow.
class class_user_login_main : public class_dialog_base
{
    Q_OBJECT

public:
    class_user_login_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_user_login_main() override;

    // A flow (first use, login, logout question) is running its dialogs.
    bool is_flow_running() const { return flow_depth > 0; }

signals:
    void signal_device_status_changed(bool connected, class_device_property device_property, bool flag);
    void signal_change_skin(int skin_id);
    void signal_change_user_manager(int skin_id);
    void signal_member_list_count(int count);
    void signal_login_state_changed(bool login);

public slots:
    void slot_try_to_login_device();
    void slot_try_to_logout_device();
    void slot_logout_device_for_poweroff();
    void slot_simulate_crash();
    void slot_usim_status(USIM_STATUS status);

private slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected, class_device_property device_property, bool flag);
    void slot_initiative_logout_ui(quint8 code);

    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_cbdisplay_stateChanged(int state);
    void on_cbSkipEntry_clicked();
    void on_lePassword_textChanged(const QString& text);
    void on_lePassword2_textChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    class flow_guard;
    enum class request
    {
        none,
        login,
        connected
    };

    void firstUseLogin();
    void savedPasswordLogin();
    bool isSkipPasswordEntry();
    void setSkipPasswordEntry(bool skip);
    bool isUsimUsable();
    bool isMemberListEmpty();
    void showLoginSuccess();
    void resetPasswordForm();
    bool initLoginPassword(const QString& password);

    void connected_step();
    void closing_step();
    // The skip flag's key for the connected device; empty without a usable IMEI.
    QString skip_key();
    bool check_password_length();
    // Runs one dialog of a flow; 0 when the flow was closed meanwhile.
    int run_step(QDialog* dialog);
    // False (and the request kept for later) when a flow already runs.
    bool may_start(request what);
    void run_deferred();

    Ui::class_user_login_main* ui;
    class_bl_interface* bl_interface;
    class_license_agreement* license_agreement;
    class_init_device_name* init_device_name;
    class_init_time* init_time;
    class_login_entry* login_entry;
    class_logout* logout;
    class_message_box* no_member_box;

    class_open_box box;
    int flow_depth = 0;
    // Raised by the closing step: the running flow stops after its open dialog.
    bool flow_closed = false;
    // A request that came while a closed flow was still unwinding.
    request deferred = request::none;
};
