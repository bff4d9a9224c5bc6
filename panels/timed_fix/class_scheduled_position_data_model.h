#pragma once

#include "class_bl_interface.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>

// The device's positioning schedules, one per row: column 0 the name, column 1
// the on/off icon, column 2 the page's input-check mark (hidden). Every read
// and write of a schedule goes through here; rows mirror the last successful
// read or write. A row of id 0 is a new schedule not yet on the device: it is
// never sent as an edit, a switch or a deletion.
class class_scheduled_position_data_model : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The most ids one id report of the device carries.
    static constexpr int max_ids = 20;

    explicit class_scheduled_position_data_model(class_bl_interface* sdk, QObject* parent = nullptr);

    // A schedule as the page starts one, never stored: id 0, switched on, no
    // day, one fix at 00:00, no date range, its check mark set.
    static class_positioning_scheduled new_record(const QString& name);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int get_row_count() const;
    // A copy of the row's schedule; the caller passes a row that exists.
    class_positioning_scheduled get_item(const QModelIndex& index) const;
    // The row's input-check mark; no notification.
    void set_item_valid(const QModelIndex& index, bool valid);
    // True when there were rows.
    bool clear_items();
    // Deletes the row's schedule on the device, then the row.
    bool delete_item(const QModelIndex& index);
    // Adds the schedule on the device (which gives it its id) and puts it in
    // place of the new row.
    bool add_item(class_positioning_scheduled& record);
    // The facade's status of the last add, edit or delete that failed.
    int last_device_status() const { return device_status; }
    // Rewrites the schedule of record's id on the device and in its row.
    bool edit_item(class_positioning_scheduled& record);
    // With flag, switches pos on or off and writes it as edit_item does; the
    // switch stays in pos even when the write fails. Without flag nothing.
    bool update_pos(bool flag, class_positioning_scheduled& pos);
    int load_id_list();
    int load_items();
    // Whether the last slot_load() read every schedule.
    bool last_load_succeeded() const { return load_ok; }
    // The row of the schedule with id, -1 when none has it.
    int row_of_id(quint16 id) const;

signals:
    void singal_show_item_changed(bool row_changed, class_positioning_scheduled item);
    void signal_load_finished(int result);
    void signal_data_list_changed(int change);
    void signal_switch_setting_update();
    void signal_get_current_position(bool row_changed);
    void signal_change_switch_only();
    // A switch of the list that the device did not take, with the facade's status.
    void signal_switch_refused(int status);

public slots:
    // Reads every schedule; true when every read succeeded. A failed read
    // leaves the list empty.
    bool slot_load();
    void slot_item_clicked(const QModelIndex& index);
    void slot_add_item_to_tableview();
    // Drops the new row, which the device never saw.
    void slot_delete_new_item();

private:
    bool is_entry(const QModelIndex& index) const;
    bool may_write() const;
    // Sends the schedule as an edit; false for a new one (id 0) or a refusal.
    bool send_edit(class_positioning_scheduled& record);
    const QPixmap& switch_icon(bool on) const;

    class_bl_interface* bl_interface;
    int device_status = 0;
    quint16 id_count = 0;
    quint16 id_list[max_ids] = {};
    int current_row = 0;
    bool row_changed = false;
    // The last completed click: row and column, -1 before the first.
    int previous_click_row = -1;
    int previous_click_column = -1;
    bool load_ok = false;
    QList<class_positioning_scheduled> items;
    mutable QPixmap icon_on;
    mutable QPixmap icon_off;
};
