#pragma once

#include "class_device_property.h"

#include <QModelIndex>
#include <QTimer>
#include <QWidget>

class QEvent;
class QShowEvent;
class class_bl_interface;
class class_itemdelegate;
class class_history_listmodel;
class class_table_sort_filter;
class class_tablemodel;

namespace Ui {
class class_history_device_setting_main;
}

// The history page of the device settings: the five history types on the
// left, the records of the chosen type on the right, Export (every record to
// a text file) and Clear (the device's history log). The table model makes
// the device calls; the page decides when.
class class_history_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_history_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_history_device_setting_main() override;

    class_tablemodel* table_model() const { return record_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_init_login_status(bool login);
    void on_listView_clicked(QModelIndex index);
    void on_Delete_clicked();
    void on_export_2_clicked();
    void load();

private:
    void update_widget_state(bool enabled);
    void start_load();

    Ui::class_history_device_setting_main* ui;
    class_bl_interface* bl_interface;
    class_history_listmodel* list_model;
    class_tablemodel* record_model;
    class_table_sort_filter* sort_filter;
    class_itemdelegate* delegate;
    bool loaded = false;
    bool logged_in = false;
    QTimer load_timer;
};
