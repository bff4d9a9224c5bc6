/*
 * Holds the schedules as table rows and keeps them in step with the device. A load fetches the id
 * list first and then one record per id, and puts the rows in only when all reads worked. A write
 * goes to the device first; the row and the signals to the page follow its consent. device_status
 * tells the page why a write failed, and stays NORVIK_OK when there was no schedule to send.
 * Clicks arrive through slot_item_clicked(), which either shows a schedule or switches it.
 */
#include "class_scheduled_position_data_model.h"

#include "class_picture.h"
#include "class_program_dir.h"
#include "td_log.h"

class_positioning_scheduled class_scheduled_position_data_model::new_record(const QString& name)
{
    class_positioning_scheduled r;
    r.id = 0;
    r.number = 0;
    r.name = name;
    r.state = 1;
    r.start_time = QTime(0, 0);
    r.end_time = QTime(0, 0);
    // 1440 minutes are a whole day, the value the page reads as a single fix without a time range.
    r.interval = 1440;
    r.week_days = 0;
    r.has_end_date = false;
    r.valid = 1;
    return r;
}

class_scheduled_position_data_model::class_scheduled_position_data_model(class_bl_interface* sdk,
                                                                         QObject* parent)
    : QAbstractTableModel(parent), bl_interface(sdk)
{
}

// A flat table: no cell has rows of its own, as Qt's views expect.
int class_scheduled_position_data_model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : items.size();
}

int class_scheduled_position_data_model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

bool class_scheduled_position_data_model::is_entry(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < items.size() && index.column() < 3;
}

const QPixmap& class_scheduled_position_data_model::switch_icon(bool on) const
{
    // Read once: the list asks for them on every paint.
    QPixmap& icon = on ? icon_on : icon_off;
    // The pixmap itself is the cache. While it is null, each paint asks for the file again.
    if (icon.isNull())
        icon = class_picture::pixmap(class_program_dir::resolve(
            on ? QStringLiteral("resource/pic/default/common/button_check_on.png")
               : QStringLiteral("resource/pic/default/common/button_check_off.png")));
    return icon;
}

QVariant class_scheduled_position_data_model::data(const QModelIndex& index, int role) const
{
    if (!is_entry(index))
        return QVariant();
    const class_positioning_scheduled& item = items.at(index.row());
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return item.name;
        if (index.column() == 2)
            return bool(item.valid);
    } else if (role == Qt::DecorationRole && index.column() == 1) {
        return switch_icon(item.state != 0);
    }
    return QVariant();
}

int class_scheduled_position_data_model::get_row_count() const
{
    return items.size();
}

class_positioning_scheduled class_scheduled_position_data_model::get_item(const QModelIndex& index) const
{
    // value() returns a default-built schedule for a row outside the list, such as the row -1 of
    // an invalid index.
    return items.value(index.row());
}

// A cleared mark is more than display: slot_item_clicked() ignores the on/off icon of a row whose
// valid is 0.
void class_scheduled_position_data_model::set_item_valid(const QModelIndex& index, bool valid)
{
    if (index.isValid() && index.model() && index.row() < items.size())
        items[index.row()].valid = valid ? 1 : 0;
}

int class_scheduled_position_data_model::row_of_id(quint16 id) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).id == id)
            return row;
    return -1;
}

bool class_scheduled_position_data_model::clear_items()
{
    // Without rows the range would run from 0 to -1, which beginRemoveRows() does not accept.
    if (items.isEmpty())
        return false;
    beginRemoveRows(QModelIndex(), 0, items.size() - 1);
    items.clear();
    endRemoveRows();
    return true;
}

bool class_scheduled_position_data_model::slot_load()
{
    // Reset before the first call, so that an early return is reported as a failed load.
    load_ok = false;
    if (load_id_list() != NORVIK_OK)
        return false;
    clear_items();
    load_ok = load_items() == NORVIK_OK;
    return load_ok;
}

int class_scheduled_position_data_model::load_id_list()
{
    if (!bl_interface)
        return NORVIK_NOT_SUPPORTED;
    unsigned short first = 0;
    unsigned short count = 0;
    const int status = bl_interface->position_setting_get_postioning_scheduled_num(first, count, id_list);
    if (status != NORVIK_OK) {
        qCDebug(TD_LOG) << "get scheduled_pos num failed!";
        return status;
    }
    // The report has room for 20 ids; a larger count would read past them.
    if (count > max_ids) {
        qCDebug(TD_LOG) << "scheduled_pos num" << count << "clamped to" << max_ids;
        count = max_ids;
    }
    id_count = count;
    return NORVIK_OK;
}

int class_scheduled_position_data_model::load_items()
{
    if (!bl_interface)
        return NORVIK_NOT_SUPPORTED;
    // Shown only when every schedule was read: a list cut short would look complete.
    QList<class_positioning_scheduled> read;
    for (int i = 0; i < id_count; ++i) {
        class_positioning_scheduled record = new_record(QString());
        const int status = bl_interface->position_setting_get_postioning_scheduled(record, id_list[i]);
        if (status != NORVIK_OK)
            return status;
        record.id = id_list[i];
        read.append(record);
    }
    // The last row passed is inclusive: 3 schedules read into an empty list give the range 0 to 2.
    // With no schedules there is no valid range and no signal_load_finished(); the page learns of
    // an empty list from last_load_succeeded() and the row count.
    if (!read.isEmpty()) {
        beginInsertRows(QModelIndex(), items.size(), items.size() + read.size() - 1);
        items += read;
        endInsertRows();
        emit signal_load_finished(1);
    }
    return NORVIK_OK;
}

bool class_scheduled_position_data_model::may_write() const
{
    // Schedules are written only for a logged-in user.
    return bl_interface && bl_interface->device_connection_get_login_status();
}

bool class_scheduled_position_data_model::add_item(class_positioning_scheduled& record)
{
    // Logged out counts as NORVIK_NOT_CONNECTED, so the page can name a cause although no call was
    // made.
    device_status =
        may_write() ? bl_interface->position_setting_add_postioning_scheduled(record) : NORVIK_NOT_CONNECTED;
    if (device_status != NORVIK_OK)
        return false;
    if (record.id == 0) {
        // A schedule without an id could never be edited or deleted.
        qCDebug(TD_LOG) << "add scheduled_pos: the device gave no id";
        device_status = NORVIK_FAILED;
        return false;
    }
    // Searches from the end for the row with id 0, the new one the user has been filling in. With
    // ids 4, 7, 0 it stops at once at row 2. If the list has no such row, for instance because it
    // was cleared in between, the schedule is appended.
    int row = items.size() - 1;
    while (row >= 0 && items.at(row).id != 0)
        --row;
    if (row < 0) {
        beginInsertRows(QModelIndex(), items.size(), items.size());
        items.append(record);
        endInsertRows();
        return true;
    }
    items[row] = record;
    emit dataChanged(index(0, 0), index(items.size() - 1, 1));
    return true;
}

bool class_scheduled_position_data_model::send_edit(class_positioning_scheduled& record)
{
    // NORVIK_OK together with a false result means that there was nothing to send; the page then
    // shows no device error.
    device_status = NORVIK_OK;
    if (record.id == 0)
        return false;
    device_status =
        may_write() ? bl_interface->position_setting_edit_postioning_scheduled(record) : NORVIK_NOT_CONNECTED;
    return device_status == NORVIK_OK;
}

bool class_scheduled_position_data_model::edit_item(class_positioning_scheduled& record)
{
    // The row is found by the schedule's id: rows may have moved since the click.
    const int row = record.id != 0 ? row_of_id(record.id) : -1;
    if (row < 0) {
        // Not a device failure: no row carries this id. The status is set back so that an older
        // error is not shown for it.
        device_status = NORVIK_OK;
        return false;
    }
    if (!send_edit(record))
        return false;
    items[row] = record;
    emit dataChanged(index(row, 0), index(row, 1));
    // The page refills its editor from the stored record, so the two agree after a save.
    emit singal_show_item_changed(row_changed, class_positioning_scheduled(record));
    return true;
}

bool class_scheduled_position_data_model::update_pos(bool flag, class_positioning_scheduled& pos)
{
    qCDebug(TD_LOG) << "update_pos(bool flag, class_positioning_scheduled& pos)";
    if (!flag)
        return false;
    pos.state = pos.state ? 0 : 1;
    return edit_item(pos);
}

bool class_scheduled_position_data_model::delete_item(const QModelIndex& index)
{
    const int row = index.row();
    device_status = NORVIK_OK;
    if (row < 0 || row >= items.size() || !may_write())
        return false;
    // A new schedule was never on the device.
    if (items.at(row).id == 0)
        return false;
    device_status = bl_interface->position_setting_delete_postioning_scheduled(items.at(row).id);
    if (device_status != NORVIK_OK)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    items.removeAt(row);
    endRemoveRows();
    // Sent after the row is gone, because the page counts the rows to decide whether Add is
    // available.
    emit signal_data_list_changed(-1);
    return true;
}

void class_scheduled_position_data_model::slot_item_clicked(const QModelIndex& index)
{
    if (previous_click_row != index.row())
        row_changed = true;
    current_row = index.row();
    if (!is_entry(index))
        return;
    const class_positioning_scheduled& item = items.at(index.row());
    if (index.column() == 0) {
        // A copy: the page writes its check mark into the row while it shows it.
        emit singal_show_item_changed(row_changed, class_positioning_scheduled(item));
    } else if (index.column() == 1) {
        if (!item.valid || item.name.isEmpty() || item.week_days == 0)
            return;
        // The last completed click was on this row, so the editor shows it and may hold unsaved
        // edits. The page is asked to build the record from its fields and to write edits and
        // switch in one go; flipping the stored row here would leave the edits out.
        if (previous_click_row == index.row()) {
            qCDebug(TD_LOG) << "same row or to first column";
            previous_click_row = index.row();
            previous_click_column = index.column();
            emit signal_get_current_position(row_changed);
            return;
        }
        // A copy is flipped, for example from state 1 to 0, and goes into the list after the
        // device took it. After a refusal the row still has its old state and icon.
        class_positioning_scheduled switched = item;
        switched.state = switched.state ? 0 : 1;
        if (!send_edit(switched)) {
            if (device_status != NORVIK_OK)
                emit signal_switch_refused(device_status);
            return;
        }
        items[index.row()] = switched;
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 1));
        emit singal_show_item_changed(row_changed, class_positioning_scheduled(switched));
        emit signal_change_switch_only();
    }
    previous_click_row = index.row();
    previous_click_column = index.column();
}

void class_scheduled_position_data_model::slot_add_item_to_tableview()
{
    // The number in the name is the new row count: a list of three gets a name ending in 4. Names
    // can repeat after a deletion; schedules are found by id, not by name.
    const int n = items.size();
    beginInsertRows(QModelIndex(), n, n);
    // The default name in the interface's language (the Japanese word where none is installed).
    items.append(new_record(tr("スケジュール") + QString::number(n + 1)));
    endInsertRows();
}

void class_scheduled_position_data_model::slot_delete_new_item()
{
    qCDebug(TD_LOG) << "size = " << items.size();
    // Only the new row goes: a schedule on the device stays in the list.
    if (items.isEmpty() || items.last().id != 0)
        return;
    beginRemoveRows(QModelIndex(), items.size() - 1, items.size() - 1);
    items.removeLast();
    endRemoveRows();
}
