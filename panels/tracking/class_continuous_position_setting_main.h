#pragma once

#include "class_bl_interface.h"

#include <QWidget>

class QEvent;
class QShowEvent;

namespace Ui {
class class_continuous_position_setting;
}

// Continuous positioning: how often the device takes a position (10 s to
// 60 min) and for how long (1 min to 24 h, at least one interval). Read from
// the device on every show while the user is logged in, saved on Save.
class class_continuous_position_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_continuous_position_setting_main(class_bl_interface* sdk, QWidget* parent = nullptr);
    ~class_continuous_position_setting_main() override;

signals:
    // True while the fields differ from the values last read or saved.
    void signal_continous_pos_changed(bool changed);
    // Declared for the host; never emitted.
    void signal_device_status_changed(bool connected, class_device_property device_property,
                                      bool is_device_notify);
    void signal_change_skin(int skin_id);

public slots:
    void slot_change_skin(int skin_id);
    // A login reads the device when the panel is shown; a logout (or a lost
    // device) empties and disables it.
    void slot_login_status_changed(bool login);
    void slot_device_status_changed(bool connected);

private slots:
    void slot_spinBox_valueChanged(int value);
    void on_btnSave_clicked();
    void on_btnCancel_clicked();
    void on_sBoxMinuteInt_valueChanged(int value);
    void on_sBoxHourTim_valueChanged(int value);
    void on_sBoxMinuteTim_valueChanged(int value);
    void on_sBoxSecondInt_valueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool logged_in() const;
    void show_from_device();
    void set_defaults();
    // False when the device could not be read: fields and loaded values stay.
    bool load_from_device();
    void set_editable(bool editable);
    void set_buttons_enabled(bool enabled);
    void clear_page();
    unsigned short shown_interval() const;
    unsigned int shown_time() const;

    Ui::class_continuous_position_setting* ui;
    class_bl_interface* bl_interface;
    bool ready = false;
    unsigned short loaded_interval = 0;
    unsigned int loaded_time = 0;
};
