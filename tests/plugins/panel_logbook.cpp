/*
 * Builds a panel that only receives: it declares no signals, and each slot turns its call into one
 * entry through the inherited record(). Several slots match signals of the device hub panel in
 * name and arguments.
 */
#include "test_panel_recorder.h"

class class_widget_viewer_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_viewer_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_logbook", bl, parent)
    {
    }
public slots:
    void slot_device_status_changed(bool c)
    {
        record(QStringLiteral("slot_device_status_changed(%1)").arg(c));
    }
    void slot_login_state_changed(bool l) { record(QStringLiteral("slot_login_state_changed(%1)").arg(l)); }
    void slot_write_transport() { record(QStringLiteral("slot_write_transport()")); }
    void slot_log_location_changed() { record(QStringLiteral("slot_log_location_changed()")); }
    void slot_host_weight_change() { record(QStringLiteral("slot_host_weight_change()")); }
    // The name is entered without quotes, so AB gives slot_update_device_name(AB) and an empty
    // name gives empty brackets.
    void slot_update_device_name(QString n) { record(QStringLiteral("slot_update_device_name(%1)").arg(n)); }
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_viewer_main(bl, parent);
}

#include "panel_logbook.moc"
