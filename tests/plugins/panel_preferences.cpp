/*
 * Builds a panel that acts as a source of signals: it adds no slots of its own, and the
 * constructor records the device status signal when it fires, while the language, skin, style and
 * font signals leave no entry here.
 */
#include "test_panel_recorder.h"

class class_widget_setting_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_setting_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_preferences", bl, parent)
    {
        connect(
            this, &class_widget_setting_main::signal_device_status_changed, this,
            [this](bool c, class_device_property d) {
                // Two fields, without a third flag: true and M/1/2 give
                // signal_device_status_changed(1,M/1/2).
                record(QStringLiteral("signal_device_status_changed(%1,%2)").arg(c).arg(text(d)));
            },
            Qt::DirectConnection);
    }
signals:
    void signal_device_status_changed(bool, class_device_property);
    void signal_change_language(int);
    void signal_change_skin(int);
    void signal_change_style(QString);
    void signal_change_font();
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_setting_main(bl, parent);
}

#include "panel_preferences.moc"
