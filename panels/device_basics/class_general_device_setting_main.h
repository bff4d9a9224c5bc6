#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

class QEvent;
class QShowEvent;
class class_bl_interface;

namespace Ui {
class class_general_device_setting_main;
}

// The form's values, to tell whether the user changed anything since the last
// read or save.
struct general_setting_snapshot
{
    QString device_name;
    quint8 volume_index = 0;
    quint8 pattern_index = 0;
    quint8 beep_seconds = 0;
    QString log_location;
    QString host_weight;
    quint16 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;

    bool operator==(const general_setting_snapshot& o) const;
    bool operator!=(const general_setting_snapshot& o) const { return !(*this == o); }
};

// The general device settings tab: the device's name, beep and clock, and the
// program's log location and the user's body weight (app_config.xml). Logged
// out it shows only the two program settings. Saving is explicit; Cancel reads
// everything again. What the device could not be read for is left empty,
// locked and not written, so that nothing of an earlier device stays on it.
class class_general_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_general_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_general_device_setting_main() override;

signals:
    void signal_change_skin(int skin_id);
    void signal_log_location_changed();
    void signal_host_weight_change();
    void signal_update_device_name(QString name);
    void signal_general_setting_changed(bool is_changed);

public slots:
    void slot_login_status_changed(bool login);
    void slot_device_status_changed(bool connected);
    void slot_change_skin(int skin_id);

private slots:
    void on_button_save_clicked();
    void on_btn_cancel_clicked();
    void on_button_preview_clicked();
    void on_spinbox_beeping_time_valueChanged(int value);
    void slot_ui_restriction();
    void slot_widget_value_changed(QString value);
    void slot_time_widget_value_changed(QDateTime value);
    void update_timeedit();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void take_snapshot(general_setting_snapshot& snapshot) const;
    void update_dirty_state();
    void load_settings();
    void apply_logged_out_view();
    void show_device_sections();
    void reload();
    void read_app_settings(QString& log_location, QString& host_weight);
    // Writes both keys; false (nothing announced) when the file took neither.
    bool save_app_settings(const QString& log_location, const QString& host_weight);
    void set_clean();
    void set_name_known(bool known);
    void set_beep_known(bool known);
    void set_time_known(bool known);
    void save_failed(int status, const QStringList& saved, const QStringList& not_saved);
    bool read_device_clock(QDateTime& clock);
    QDateTime shown_clock() const;
    void show_clock(const QDateTime& clock);
    unsigned char volume_code() const;
    unsigned char pattern_code() const;
    static void notice(const QString& text);

    Ui::class_general_device_setting_main* ui;
    class_bl_interface* bl_interface;
    bool beep_time_valid = true;
    QTimer clock_timer;
    bool connected = false;
    bool logged_in = false;
    general_setting_snapshot baseline;
    bool ready = false;
    bool shown = false;
    // Whether the device answered for each group since the last read.
    bool name_known = false;
    bool beep_known = false;
    bool time_known = false;
    // The beep as the device holds it, sent back while the lists select nothing.
    unsigned char device_volume = 0;
    unsigned char device_pattern = 0;
    // The user set the clock since the last read or save.
    bool clock_edited = false;
};
