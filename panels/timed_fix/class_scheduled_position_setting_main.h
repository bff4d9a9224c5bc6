#pragma once

#include "class_bl_interface.h"

#include <QDate>
#include <QModelIndex>
#include <QMutex>
#include <QWidget>

class QEvent;
class QHideEvent;
class QShowEvent;
class class_scheduled_position_data_model;

namespace Ui {
class class_scheduled_position_setting_main;
}

// The positioning schedules (at most 10): the list on the left, the editor of
// the selected schedule on the right. The device is read and written only
// while the user is logged in, and only through the model; a logout or a lost
// device empties and disables the page.
class class_scheduled_position_setting_main : public QWidget
{
    Q_OBJECT

public:
    // The most schedules the page lets the user keep.
    static constexpr int max_schedules = 10;

    class_scheduled_position_setting_main(class_bl_interface* sdk, QWidget* parent = nullptr);
    ~class_scheduled_position_setting_main() override;

    class_scheduled_position_data_model* data_model() const { return model; }
    bool is_loaded() const { return loaded; }
    bool is_adding() const { return adding; }

signals:
    // Declared for the host; never emitted.
    void signal_device_status_changed(bool connected, class_device_property device_property,
                                      bool is_device_notify);
    void signal_change_skin(int skin_id);
    void signal_load();
    void signal_add_btn_clicked();
    // True while the editor holds changes that are not on the device.
    void signal_content_changed(bool is_changed);
    void signal_cancel_btn_clicked();
    void singal_set_selection_changed(QModelIndex index);

public slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_login_status_changed(bool login);
    // Drops unsaved edits (the user agreed to leave them).
    void slot_remove_dirty();

private slots:
    void slot_edit();
    void slot_tableview_click(const QModelIndex& clicked);
    void slot_show_item_data(bool row_changed, class_positioning_scheduled item);
    void slot_set_time_spinbox(int value);
    void slot_set_time_slider();
    void slot_day_fo_week_changed();
    void slot_every_day_changed();
    void slot_is_set_time_range();
    void slot_set_interval_time();
    void slot_panel_preferences_status(int result);
    void slot_is_set_date();
    void slot_date_edit_restriction_start();
    void slot_date_edit_restriction_end();
    void slot_ui_restriction();
    void slot_data_list_changed(int change);
    void on_btn_save_clicked();
    void on_checkbox_show_details_clicked();
    void on_btn_delete_clicked();
    void on_btn_add_clicked();
    void slot_switch_setting_update();
    void slot_get_current_position(bool row_changed);
    void slot_change_switch_only();
    void slot_switch_refused(int status);
    void on_checkbox_set_date_clicked(bool checked);
    void on_btn_cancel_clicked();
    void slot_set_cancel_state(bool changed);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool logged_in() const;
    void load_from_device();
    // Logout or a lost device: nothing of the device stays on the page.
    void clear_page();
    void apply_initial_state();
    void reset_editor();
    void fill_editor(const class_positioning_scheduled& record);
    void select_row(int row);
    QModelIndex current_index() const;
    QModelIndex first_selected() const;
    bool has_selection() const;
    void update_empty_hint();
    void update_add_button();
    void apply_label_colours();
    void set_mark(bool valid);
    quint8 day_mask() const;
    // mark: also write the check verdict into the current row.
    void set_day_boxes(quint8 mask, bool mark = true);
    void collect_editor(class_positioning_scheduled& record) const;
    class_positioning_scheduled record_from_editor() const;
    class_positioning_scheduled edited_record() const;
    bool date_check();
    bool time_range_check();
    bool form_valid();
    bool editor_differs() const;
    static int text_number(const QString& text);
    bool ask_leave_unsaved();
    void show_notice(const QString& text);

    Ui::class_scheduled_position_setting_main* ui;
    class_bl_interface* bl_interface;
    class_scheduled_position_data_model* model;
    bool adding = false;
    bool form_ready = true;
    bool loaded = false;
    QMutex slider_mutex;
    bool date_range_ok = true;
    bool shown_has_end_date = false;
    QDate shown_start_date;
};
