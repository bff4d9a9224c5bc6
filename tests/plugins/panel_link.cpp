/*
 * Builds a panel that adds one status signal to the recorder, neither emitting nor recording it,
 * so just the inherited skin slot makes entries.
 */
#include "test_panel_recorder.h"

class class_widget_connection_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_connection_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_link", bl, parent)
    {
    }
signals:
    void signal_device_status_changed(bool, class_device_property, bool);
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_connection_main(bl, parent);
}

#include "panel_link.moc"
