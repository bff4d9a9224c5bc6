/*
 * Builds a panel that records its slot calls, and also its own signal_remove_dirty, in the list
 * inherited from the recorder. The other signal is declared for connecting but leaves no entry
 * here.
 */
#include "test_panel_recorder.h"

class class_widget_position_setting_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_position_setting_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_fix_hub", bl, parent)
    {
        // Connected in the constructor, so an emit is recorded from the moment load_plugin
        // returns; the direct type keeps the emitter's thread in the entry.
        connect(
            this, &class_widget_position_setting_main::signal_remove_dirty, this,
            [this]() { record(QStringLiteral("signal_remove_dirty()")); }, Qt::DirectConnection);
    }
signals:
    void signal_content_changed(bool);
    void signal_remove_dirty();
public slots:
    void slot_device_status_changed(bool c, class_device_property d, bool f)
    {
        record(QStringLiteral("slot_device_status_changed(%1,%2,%3)").arg(c).arg(text(d)).arg(f));
    }
    void slot_login_state_changed(bool l) { record(QStringLiteral("slot_login_state_changed(%1)").arg(l)); }
    void slot_content_changed(bool c) { record(QStringLiteral("slot_content_changed(%1)").arg(c)); }
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_position_setting_main(bl, parent);
}

#include "panel_fix_hub.moc"
