/*
 * Builds a panel that is both a receiver and a source of signals. Its slots write each call down
 * through the inherited record(), and the constructor connects some of its own signals to lambdas
 * that do the same. One take_calls() list therefore holds incoming calls and recorded signals in
 * the order they ran.
 */
#include "test_panel_recorder.h"

class class_widget_device_setting_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_device_setting_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_device_hub", bl, parent)
    {
        // Signals that the host relays into this panel are recorded when they fire.
        connect(
            this, &class_widget_device_setting_main::signal_remove_dirty, this,
            [this]() { record(QStringLiteral("signal_remove_dirty()")); }, Qt::DirectConnection);
        // DirectConnection runs the lambda on the emitting thread before the emit returns, so the
        // |gui or |other mark tells where the signal was raised. An automatic connection would
        // queue an emit from another thread to the widget's thread and mark it |gui.
        connect(
            this, &class_widget_device_setting_main::signal_set_tab_checked_in_device_setting, this,
            [this](int t) { record(QStringLiteral("signal_set_tab_checked_in_device_setting(%1)").arg(t)); },
            Qt::DirectConnection);
        connect(
            this, &class_widget_device_setting_main::signal_has_member, this,
            [this](int n) { record(QStringLiteral("signal_has_member(%1)").arg(n)); }, Qt::DirectConnection);
    }
signals:
    // Signals without a connection in the constructor, such as signal_content_changed, leave no
    // entry in this panel.
    void signal_set_tab_checked_in_device_setting(int);
    void signal_content_changed(bool);
    void signal_remove_dirty();
    void signal_has_member(int);
    void signal_login_success(bool);
    void signal_log_location_changed();
    void signal_host_weight_change();
    void signal_update_device_name(QString);
public slots:
    void slot_device_status_changed(bool c)
    {
        record(QStringLiteral("slot_device_status_changed(%1)").arg(c));
    }
    void slot_login_success(bool l) { record(QStringLiteral("slot_login_success(%1)").arg(l)); }
    void slot_turn_to_device_widget(int t)
    {
        record(QStringLiteral("slot_turn_to_device_widget(%1)").arg(t));
    }
    void slot_content_changed(bool c) { record(QStringLiteral("slot_content_changed(%1)").arg(c)); }
    void slot_check_sim_status(USIM_STATUS s)
    {
        record(QStringLiteral("slot_check_sim_status(%1)").arg(int(s)));
    }
    void slot_new_email_arrival() { record(QStringLiteral("slot_new_email_arrival()")); }
    void slot_member_count(int n) { record(QStringLiteral("slot_member_count(%1)").arg(n)); }
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_device_setting_main(bl, parent);
}

#include "panel_device_hub.moc"
