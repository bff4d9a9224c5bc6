/*
 * Builds one panel plugin library for tests: load_plugin hands the host a widget whose slots do
 * nothing but pass their name and arguments to record(), where take_calls() fetches them. The
 * signals are declared for connecting and are not emitted here.
 */
#include "test_panel_recorder.h"

class class_user_login_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_user_login_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_accounts", bl, parent)
    {
    }
signals:
    void signal_login_state_changed(bool);
    void signal_member_list_count(int);
public slots:
    void slot_try_to_login_device() { record(QStringLiteral("slot_try_to_login_device()")); }
    void slot_try_to_logout_device() { record(QStringLiteral("slot_try_to_logout_device()")); }
    void slot_logout_device_for_poweroff() { record(QStringLiteral("slot_logout_device_for_poweroff()")); }
    void slot_simulate_crash() { record(QStringLiteral("slot_simulate_crash()")); }
    void slot_usim_status(USIM_STATUS s) { record(QStringLiteral("slot_usim_status(%1)").arg(int(s))); }
    void slot_device_status_changed(bool c, class_device_property d, bool f)
    {
        // arg() writes a bool as 1 or 0, so true, a device reading M/1/2 and false give
        // slot_device_status_changed(1,M/1/2,0).
        record(QStringLiteral("slot_device_status_changed(%1,%2,%3)").arg(c).arg(text(d)).arg(f));
    }
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_user_login_main(bl, parent);
}

#include "panel_accounts.moc"
