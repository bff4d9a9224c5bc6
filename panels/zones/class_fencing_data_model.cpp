/*
 * Holds the fences as rows of a process-wide table model and carries saves and deletes to the
 * device. Loading has two halves: read_fences asks the facade and fills a list its caller owns,
 * append_fences turns that list into rows; slot_load runs both in one go, the loader thread just
 * the first. A fence the device holds changes or loses its row after a save or delete only when
 * the device accepted the call. The operations that change rows hold list_mutex, while the plain
 * readers take no lock. Without a facade set beforehand, loads and saves report failure.
 */
#include "class_fencing_data_model.h"

#include "class_picture.h"
#include "class_program_dir.h"
#include "fence_record.h"
#include "td_log.h"

#include <QMutexLocker>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The switch pictures through Qt's own cache: the model outlives the
// application object, a pixmap of its own would not be freed in time.
QPixmap switch_picture(bool on)
{
    const QString file = on ? QStringLiteral("resource/pic/default/common/button_check_on.png")
                            : QStringLiteral("resource/pic/default/common/button_check_off.png");
    const QString path = class_program_dir::resolve(file);
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = class_picture::pixmap(path);
        // A picture that could not be loaded is not cached, so the next paint tries the file
        // again.
        if (!picture.isNull())
            QPixmapCache::insert(path, picture);
    }
    return picture;
}

} // namespace

class_fencing_data_model* class_fencing_data_model::get_instance()
{
    static class_fencing_data_model model;
    return &model;
}

void class_fencing_data_model::set_bl_interface(class_bl_interface* sdk)
{
    bl_interface = sdk;
}

int class_fencing_data_model::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children; a count other than 0 for a valid parent would promise rows
    // beneath each cell.
    return parent.isValid() ? 0 : fencing_list.size();
}

int class_fencing_data_model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

bool class_fencing_data_model::is_row(const QModelIndex& index) const
{
    // A plain QModelIndex is not adjusted when rows go: an index of row 4 kept while the list
    // shrinks to 3 rows is refused here instead of reading past the end.
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < fencing_list.size();
}

QVariant class_fencing_data_model::data(const QModelIndex& index, int role) const
{
    if (!is_row(index))
        return QVariant();
    const fencing_item& item = fencing_list.at(index.row());
    if (index.column() == 0 && role == Qt::DisplayRole)
        return fence_record::name_of(item);
    if (index.column() == 1 && role == Qt::DecorationRole)
        return switch_picture(item.option != 0);
    return QVariant();
}

bool class_fencing_data_model::get_item(const QModelIndex& index, fencing_item& out) const
{
    if (!is_row(index))
        return false;
    out = fencing_list.at(index.row());
    return true;
}

QList<fencing_item> class_fencing_data_model::get_items() const
{
    return fencing_list;
}

int class_fencing_data_model::row_of_id(quint16 id) const
{
    // Unsaved fences share one id, so a search for it finds the first of them.
    for (int row = 0; row < fencing_list.size(); ++row)
        if (fencing_list.at(row).id == id)
            return row;
    return -1;
}

bool class_fencing_data_model::read_fences(QList<fencing_item>& fences)
{
    // Emptied before the facade is checked, so that a failed call cannot leave records of an
    // earlier read in the caller's list.
    fences.clear();
    class_bl_interface* sdk = bl_interface;
    if (!sdk)
        return false;
    fencing_num directory;
    if (sdk->get_fencing_num(directory) != NORVIK_OK) {
        emit signal_data_loading(-1, -1);
        return false;
    }
    // The directory has room for 20 ids; a larger count names no more fences.
    const int count = qMin<int>(directory.num, max_ids);
    if (directory.num > max_ids)
        qCWarning(TD_LOG) << "class_fencing_data_model: the device claims" << directory.num
                          << "fences, its directory holds" << max_ids;
    emit signal_data_loading(0, count);
    for (int i = 0; i < count; ++i) {
        fencing_item item;
        if (sdk->get_fencing_item(directory.ids[i], item) != NORVIK_OK) {
            emit signal_data_loading(-1, -1);
            return false;
        }
        // The id the record was asked for is the one kept; later saves and deletes name the fence
        // by it.
        item.id = directory.ids[i];
        fences.append(item);
        emit signal_data_loading(i, directory.reserved);
    }
    return true;
}

void class_fencing_data_model::append_fences(const QList<fencing_item>& fences)
{
    // An empty list would give beginInsertRows a last row below the first. With 3 rows present and
    // 2 appended, the range is 3 to 4.
    if (fences.isEmpty())
        return;
    QMutexLocker hold(&list_mutex);
    beginInsertRows(QModelIndex(), fencing_list.size(), fencing_list.size() + fences.size() - 1);
    fencing_list.append(fences);
    endInsertRows();
}

bool class_fencing_data_model::slot_load()
{
    QList<fencing_item> fences;
    // The result does not decide about the rows: what was read before a failure is appended too.
    // Rows already present stay, so a reload needs clear() first.
    const bool ok = read_fences(fences);
    append_fences(fences);
    return ok;
}

void class_fencing_data_model::slot_new_temp_data(fencing_item item)
{
    QMutexLocker hold(&list_mutex);
    item.id = fence_record::unsaved_id;
    beginInsertRows(QModelIndex(), fencing_list.size(), fencing_list.size());
    fencing_list.append(item);
    endInsertRows();
}

bool class_fencing_data_model::slot_click_react(QModelIndex)
{
    return true;
}

void class_fencing_data_model::clear()
{
    QMutexLocker hold(&list_mutex);
    // With no rows the range below would be 0 to -1, which beginRemoveRows does not accept.
    if (fencing_list.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, fencing_list.size() - 1);
    fencing_list.clear();
    endRemoveRows();
}

void class_fencing_data_model::remove_unsaved()
{
    QMutexLocker hold(&list_mutex);
    const int row = row_of_id(fence_record::unsaved_id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    fencing_list.removeAt(row);
    endRemoveRows();
}

bool class_fencing_data_model::slot_modify_data(QModelIndex index, fencing_item& item)
{
    bool done = false;
    {
        QMutexLocker hold(&list_mutex);
        if (is_row(index) && bl_interface) {
            const int row = index.row();
            const fencing_item& stored = fencing_list.at(row);
            int status = NORVIK_FAILED;
            if (stored.id == fence_record::unsaved_id) {
                status = bl_interface->add_fencing_item(item);
                // An id the device cannot have is no fence on it.
                if (status == NORVIK_OK && (item.id == 0 || item.id == fence_record::unsaved_id))
                    status = NORVIK_FAILED;
            } else {
                item.id = stored.id;
                item.number = stored.number;
                status = bl_interface->modify_fencing_item(item);
            }
            if (status == NORVIK_OK) {
                fencing_list[row] = item;
                done = true;
                // The mutex is not recursive. It is released before the views are told, so that a
                // receiver may call a locking method of the model.
                hold.unlock();
                emit dataChanged(this->index(row, 0), this->index(row, 1));
            } else {
                qCDebug(TD_LOG) << "class_fencing_data_model: save failed, status" << status;
            }
        }
    }
    // Also sent when the index was no row or no facade is set; done is then false and the receiver
    // reports a failed save.
    emit signal_data_changed(0, done);
    return done;
}

bool class_fencing_data_model::slot_delete_data(QModelIndex index)
{
    bool done = false;
    {
        QMutexLocker hold(&list_mutex);
        if (is_row(index)) {
            const int row = index.row();
            const quint16 id = fencing_list.at(row).id;
            const bool unsaved = id == fence_record::unsaved_id;
            const int status =
                unsaved ? NORVIK_FAILED : (bl_interface ? bl_interface->del_fencing_item(id) : NORVIK_FAILED);
            // An unsaved fence goes from the list alone; the device never had it.
            if (unsaved || status == NORVIK_OK) {
                // The views hear of the removal while list_mutex is held. They may read through
                // data() and get_item(), but a receiver that called a locking method at this point
                // would wait for ever.
                beginRemoveRows(QModelIndex(), row, row);
                fencing_list.removeAt(row);
                endRemoveRows();
            }
            // done stays false for an unsaved fence although its row is gone. remove_unsaved() is
            // the way to drop such a row without signal_data_changed.
            done = !unsaved && status == NORVIK_OK;
            if (!unsaved && !done)
                qCDebug(TD_LOG) << "class_fencing_data_model: delete failed, status" << status;
        }
    }
    emit signal_data_changed(1, done);
    return done;
}

bool class_fencing_data_model::slot_perview_beep(quint8 volume, quint8 pattern, quint8 duration)
{
    return bl_interface && bl_interface->perview_fencing_beep(volume, pattern, duration) == NORVIK_OK;
}

class_fence_load_thread::class_fence_load_thread(QObject* parent) : QThread(parent) {}

// Fills the thread's own members and leaves the rows alone; both results may be read after wait().
// signal_data_loading is emitted from this thread, so an automatically connected receiver in the
// GUI thread gets it queued.
void class_fence_load_thread::run()
{
    ok = class_fencing_data_model::get_instance()->read_fences(read);
}
