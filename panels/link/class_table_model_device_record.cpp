/*
 * Keeps the devices found by the last search and tracks which one is connected. get_devices makes
 * the SDK calls on the thread that calls it and hands each change of the list to the model's
 * thread. startup_device and shutdown_device change started and current_device, from which the
 * connect state column is computed, and then announce the result. Link-down signals end in
 * shutdown_device too, so a lost link and a requested shutdown leave the same state behind.
 */
#include "class_table_model_device_record.h"

#include "class_bl_interface.h"
#include "class_program_dir.h"

#include <QThread>

namespace {

const int column_count = 6;
const int connect_state_column = 5;

// Two records name the same device when all but the state agree.
bool same_device(const class_device_property& a, const class_device_property& b)
{
    // device_state is left out, so a connected device that changes between normal and dormant
    // still matches its row.
    return a.device_model_name == b.device_model_name && a.device_display_name == b.device_display_name &&
           a.device_address == b.device_address && a.protocol_set == b.protocol_set;
}

} // namespace

class_table_model_device_record::class_table_model_device_record(class_bl_interface* bl_interface,
                                                                 QObject* parent)
    : QAbstractTableModel(parent), bl_interface(bl_interface), started(false), current_device(empty_device())
{
    // Qt copies the arguments of a queued signal through its meta-type system, so both types must
    // be registered before a signal carrying them crosses threads.
    qRegisterMetaType<NORVIK_ERROR>("NORVIK_ERROR");
    qRegisterMetaType<class_device_property>("class_device_property");
    // Without an interface the model can be built and read; searching, starting and shutting down
    // need one.
    if (!bl_interface)
        return;
    // The link-down signal comes from the serial thread; the automatic
    // connection queues it to this model's thread.
    connect(bl_interface, &class_bl_interface::signal_device_changed, this,
            &class_table_model_device_record::slot_device_status_changed);
    connect(bl_interface, &class_bl_interface::signal_device_nofify_disconnect, this,
            &class_table_model_device_record::slot_device_nofify_disconnect);
    // Shares the slot with the disconnect signal, so a device that gives no response is shut down
    // in the same way.
    connect(bl_interface, &class_bl_interface::signal_device_no_response, this,
            &class_table_model_device_record::slot_device_nofify_disconnect);
}

// The value of current_device while no device is chosen. State 1 is not 0, so it would read as
// dormant.
class_device_property class_table_model_device_record::empty_device()
{
    class_device_property d;
    d.device_model_name.clear();
    d.device_display_name.clear();
    d.device_state = 1;
    d.device_address.clear();
    d.protocol_set = 0;
    return d;
}

int class_table_model_device_record::rowCount(const QModelIndex&) const
{
    return device_list.size();
}

int class_table_model_device_record::columnCount(const QModelIndex&) const
{
    return column_count;
}

QVariant class_table_model_device_record::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || device_list.isEmpty() || !index.isValid() || index.row() < 0 ||
        index.row() >= device_list.size())
        return QVariant();
    const class_device_property& d = device_list.at(index.row());
    switch (index.column()) {
    case 0:
        return d.device_model_name;
    case 1:
        return shown_name(index.row());
    case 2:
        return d.device_address;
    case 3:
        return QString::number(d.protocol_set);
    case 4:
        return d.device_state == 0 ? tr("Normal") : tr("Dormancy");
    case connect_state_column:
        // started is tested as well, because current_device also holds a device whose start
        // failed; its row must read as not connected.
        return started && same_device(d, current_device) ? tr("Connected") : tr("Not Connected");
    default:
        return QVariant();
    }
}

QVariant class_table_model_device_record::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return tr("Row %1").arg(section);
    switch (section) {
    case 0:
        return tr("Model Name");
    case 1:
        return tr("Device Name");
    case 2:
        return tr("Device Address");
    case 3:
        return tr("Device Protocol Set");
    case 4:
        return tr("Device State");
    case 5:
        return tr("Device Connect State");
    default:
        return QVariant();
    }
}

QString class_table_model_device_record::shown_name(int row) const
{
    // Two devices of one model carry the same name; the user tells them apart
    // by their ports.
    const class_device_property& d = device_list.at(row);
    // Two rows named Alpha at COM3 and COM4 read "Alpha on COM3" and "Alpha on COM4"; a name that
    // occurs once stays bare. The list is scanned for each name cell.
    for (int i = 0; i < device_list.size(); ++i) {
        if (i != row && device_list.at(i).device_display_name == d.device_display_name)
            return tr("%1 on %2", "a device's name and its port")
                .arg(d.device_display_name, d.device_address);
    }
    return d.device_display_name;
}

template <typename F>
void class_table_model_device_record::on_model_thread(F f)
{
    // A queued f runs after the caller has moved on, so it must capture its data by value, as
    // get_devices does with the found list. It also needs a running event loop on the model's
    // thread.
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, f, Qt::QueuedConnection);
}

bool class_table_model_device_record::get_devices()
{
    // The old rows go before the SDK is asked, so a search that fails or finds nothing leaves the
    // table empty.
    on_model_thread([this] { clear_devices(); });
    // The configuration files lie in the program's own folder.
    bl_interface->set_serial_config_file(
        class_program_dir::resolve(QStringLiteral("./config/serial_config.xml")));
    bl_interface->set_support_device_list_config_file(
        class_program_dir::resolve(QStringLiteral("./config/dev.xml")));
    QList<class_device_property> found;
    if (bl_interface->get_devices_list(found) != NORVIK_OK) {
        emit signal_get_devices_fail();
        return false;
    }
    const int n = found.size();
    if (n == 0) {
        emit signal_get_zero_device();
        return true;
    }
    // Comes before the outcome signal, so that a receiver on the model's thread, reached through
    // an automatic connection, finds the new rows in place.
    on_model_thread([this, found] { adopt_devices(found); });
    if (n == 1)
        emit signal_get_single_device();
    else
        emit signal_get_devices_success();
    return true;
}

void class_table_model_device_record::adopt_devices(const QList<class_device_property>& devices)
{
    // The insertion below starts at row 0 and replaces the whole list, so the list must be empty
    // first. Three devices are then announced as rows 0 to 2.
    clear_devices();
    if (devices.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, devices.size() - 1);
    device_list = devices;
    endInsertRows();
}

bool class_table_model_device_record::clear_devices()
{
    // An empty list has no valid row range to announce, as its last row would be -1. The result
    // tells whether there was anything to remove.
    if (device_list.isEmpty())
        return false;
    beginRemoveRows(QModelIndex(), 0, device_list.size() - 1);
    device_list.clear();
    endRemoveRows();
    return true;
}

bool class_table_model_device_record::get_device(const QModelIndex& index,
                                                 class_device_property& device) const
{
    // A default-made index has row -1 and no model. On false the caller's device is left
    // untouched.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= device_list.size())
        return false;
    device = device_list.at(index.row());
    return true;
}

bool class_table_model_device_record::startup_device(const class_device_property& device)
{
    // Only a device that is started counts as already started: a retry of a
    // device whose start failed must reach the SDK again.
    if (is_current_device(device)) {
        emit signal_sdk_already_startup();
        return true;
    }
    // Stored even if the start fails; started is then false, so is_current_device does not match
    // it and the next attempt calls the SDK again.
    current_device = device;
    const int status = bl_interface->startup(current_device);
    started = status == NORVIK_OK;
    // Both fields are set by now, so a receiver of either signal that asks is_current_device gets
    // the new answer.
    connect_state_changed();
    emit signal_sdk_startup_result(status, current_device);
    return started;
}

bool class_table_model_device_record::shutdown_device(bool is_device_notify)
{
    bl_interface->shutdown();
    // The SDK call and the result signal happen even when nothing was started; the old flag only
    // decides whether the views need to hear of a changed column.
    const bool was_started = started;
    started = false;
    current_device = empty_device();
    if (was_started)
        connect_state_changed();
    emit signal_sdk_shutdown_result(true, is_device_notify);
    return true;
}

int class_table_model_device_record::get_device_count() const
{
    return device_list.size();
}

bool class_table_model_device_record::is_current_device(const class_device_property& device) const
{
    return started && same_device(device, current_device);
}

void class_table_model_device_record::connect_state_changed()
{
    if (!device_list.isEmpty())
        emit dataChanged(index(0, connect_state_column), index(device_list.size() - 1, connect_state_column),
                         {Qt::DisplayRole});
}

void class_table_model_device_record::refresh_rows()
{
    if (device_list.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(device_list.size() - 1, column_count - 1), {Qt::DisplayRole});
}

void class_table_model_device_record::slot_device_status_changed(bool connect_status)
{
    // Only the loss of the connection matters here, since startup_device itself records a
    // successful start.
    if (!connect_status)
        shutdown_device(false);
}

void class_table_model_device_record::slot_device_nofify_disconnect()
{
    shutdown_device(true);
    // shutdown_device announces just the connect state column, and only if a device was started;
    // this makes the views read all cells again in either case.
    refresh_rows();
}
