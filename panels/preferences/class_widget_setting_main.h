#pragma once

#include "class_bl_interface.h"

#include <QWidget>

namespace Ui {
class class_widget_setting_main;
}

// The main widget of panel_preferences, page 5 of the main window: a tab bar
// on the left and the general and alert settings pages on the right. It
// passes the skin down to its parts and the general page's language, skin,
// style and font choices up to the main window.
class class_widget_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_widget_setting_main(class_bl_interface* bl_interface, QWidget* parent = nullptr);
    ~class_widget_setting_main() override;

signals:
    void signal_change_language(int language_id);
    void signal_change_skin(int skin_id);
    void signal_change_skin_setting(int skin_id);
    void signal_device_status_changed(bool connected, class_device_property device);
    void signal_change_style(QString style);
    void signal_change_font();

public slots:
    void slot_change_language(int language_id);
    void slot_change_skin(int skin_id);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_widget_setting_main* ui;
    // Kept for the host; no page of the settings talks to the device.
    class_bl_interface* bl_interface;
};
