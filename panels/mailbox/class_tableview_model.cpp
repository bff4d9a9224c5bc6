/*
 * Keeps the messages read through the facade in one list and serves them to the view cell by cell.
 * load_messages() replaces the list as a whole, message_at() hands out an opened message and
 * passes an unread one through mark_read(), and add_new_message() either puts an arrival on top or
 * reads the list again. Changes to the rows are wrapped in the begin and end calls that Qt needs
 * to keep attached views and their selection in step.
 */
#include "class_tableview_model.h"

#include "class_bl_interface.h"
#include "class_picture.h"
#include "class_program_dir.h"
#include "td_log.h"

namespace {

// Past this many rows an arrival reads the whole list again.
constexpr int arrival_reload_rows = 20;

} // namespace

class_tableview_model::class_tableview_model(class_bl_interface* bl_interface, QObject* parent)
    : QAbstractTableModel(parent), bl_interface(bl_interface)
{
}

int class_tableview_model::rowCount(const QModelIndex&) const
{
    return messages.size();
}

int class_tableview_model::columnCount(const QModelIndex&) const
{
    return 3;
}

QVariant class_tableview_model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= messages.size() ||
        index.column() >= 3)
        return QVariant();
    const class_msg& m = messages.at(index.row());
    if (role == Qt::DecorationRole && index.column() == 0) {
        // The icons are read at the first request for one and kept; the members are mutable
        // because data() is const.
        if (!icons_loaded) {
            read_icon = class_picture::pixmap(
                class_program_dir::resolve(QStringLiteral("resource/pic/default/mail/mail_read.png")));
            unread_icon = class_picture::pixmap(
                class_program_dir::resolve(QStringLiteral("resource/pic/default/mail/mail_unread.png")));
            icons_loaded = true;
        }
        // A status other than status_read gets the unread icon.
        return m.status == status_read ? read_icon : unread_icon;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == 1)
        return m.time.toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    if (index.column() == 2) {
        // The row shows one line, so "a\r\nb" becomes "a b"; the stored body keeps its line
        // breaks.
        QString preview = m.body;
        preview.remove(QLatin1Char('\r'));
        preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return preview;
    }
    return QVariant();
}

// The old rows go even when the read fails, so the list never shows mail from before a failed
// read; load_failed() keeps the outcome.
bool class_tableview_model::load_messages()
{
    const int status = bl_interface->sms_load();
    clear_messages();
    last_load_failed = status != NORVIK_OK;
    if (last_load_failed)
        return false;
    QList<class_msg> all;
    bl_interface->sms_get_all(all, MEMORY_LOCATION_ALL);
    // An empty list would give the insert a last row of -1, which is not a valid range.
    if (!all.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, all.size() - 1);
        messages = all;
        endInsertRows();
    }
    for (int i = 0; i < messages.size(); ++i) {
        qCDebug(TD_LOG) << "vortel mail load " << i << messages[i].time;
        qCDebug(TD_LOG) << "vortel mail load " << i << messages[i].index;
    }
    return true;
}

void class_tableview_model::clear_messages()
{
    if (messages.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, messages.size() - 1);
    messages.clear();
    endRemoveRows();
}

class_msg class_tableview_model::message_at(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= messages.size())
        return class_msg();
    // If the device refuses the change, the message is still returned, with its unread status, and
    // the next opening tries again.
    if (messages.at(row).status == status_unread)
        mark_read(row);
    return messages.at(row);
}

bool class_tableview_model::mark_read(int row)
{
    if (row < 0 || row >= messages.size())
        return false;
    const class_msg copy = messages.at(row);
    // The device is asked first, so the row turns read only once the device has accepted it.
    if (bl_interface->sms_set_status(copy, true) != NORVIK_OK)
        return false;
    messages[row].status = status_read;
    emit dataChanged(index(row, 0), index(row, 2));
    return true;
}

int class_tableview_model::add_new_message(const class_msg& message, int selected_row, unsigned int)
{
    const int count = messages.size();
    // Row numbers do not survive a reload, so the selected message is remembered by its index.
    const int key = selected_row >= 0 && selected_row < count ? messages.at(selected_row).index : 0;
    // With 19 rows the arrival is put on top; with 20 the list is read again. The load comes first
    // in the condition below, so it runs even when nothing is selected.
    if (count >= arrival_reload_rows) {
        // The reload already holds the new message.
        if (!load_messages() || selected_row < 0)
            return -1;
        for (int i = 0; i < messages.size(); ++i) {
            if (messages.at(i).index == key)
                return i;
        }
        return -1;
    }
    beginInsertRows(QModelIndex(), 0, 0);
    messages.prepend(message);
    endInsertRows();
    // The new row 0 pushes the others down: a selection at row 3 is now at row 4.
    return selected_row == -1 ? -1 : selected_row + 1;
}
