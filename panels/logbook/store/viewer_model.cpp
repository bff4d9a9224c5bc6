#include "viewer_model.h"

#include "class_bl_interface.h"
#include "class_user_dir.h"
#include "log_list_style.h"
#include "norvik_error.h"
#include "position_log_ctrl.h"
#include "position_log_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGlobalStatic>
#include <QMultiMap>
#include <QThread>

#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

Q_GLOBAL_STATIC(viewer_model, the_viewer_model)

namespace {

const QString device_imei_key = QStringLiteral("Device_IMEI");

// One log file of a PC folder as the file system names it.
struct pc_log_file
{
    QByteArray native_path; // the path's bytes, what opens and deletes the file
    QString name;           // the name decoded as the system decodes names
    qint64 size = 0;
};

bool is_log_suffix(const char* name)
{
    const std::size_t n = std::strlen(name);
    for (const char* suffix : {".nmea", ".csv", ".gpx", ".kml"}) {
        const std::size_t k = std::strlen(suffix);
        if (n >= k && qstrnicmp(name + n - k, suffix, static_cast<uint>(k)) == 0)
            return true;
    }
    return false;
}

// The folder's plain files (no links, pipes or folders) whose names end in a log
// suffix, in the order the file system gives them. Read with the system's own calls:
// Qt leaves out a name that is no valid text in the system's encoding, and the user
// could then neither see nor delete that file.
QList<pc_log_file> pc_log_files(const QString& folder)
{
    QList<pc_log_file> out;
    const QByteArray base = QFile::encodeName(folder);
    DIR* dir = ::opendir(base.constData());
    if (!dir)
        return out;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_log_suffix(entry->d_name))
            continue;
        // A type the listing gives already passes over a link or a folder unasked.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        // The size, and the type where the listing left it out; looked up in the open
        // folder instead of along the whole path again for each of many logs.
        struct stat st;
        if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const QByteArray name(entry->d_name);
        pc_log_file file;
        file.native_path = base + '/' + name;
        file.name = QFile::decodeName(name);
        file.size = st.st_size;
        out.append(file);
    }
    ::closedir(dir);
    return out;
}

} // namespace

struct viewer_model::handover
{
    std::function<void()> change;
    bool done = false;
};

viewer_model::viewer_model(QObject* parent) : QAbstractTableModel(parent)
{
    qRegisterMetaType<position_item>("position_item");
    // The rows belong to the GUI thread, whichever thread asked first.
    QCoreApplication* app = QCoreApplication::instance();
    if (!parent && app && thread() != app->thread())
        moveToThread(app->thread());
}

viewer_model::~viewer_model() = default;

viewer_model* viewer_model::get_instance()
{
    return the_viewer_model();
}

void viewer_model::set_bl_interface(class_bl_interface* bl)
{
    bl_interface = bl;
}

void viewer_model::set_data_path(const QString& path)
{
    {
        QMutexLocker lock(&mutex);
        data_path = path;
    }
    // Folders made before they were kept private are tightened now.
    if (!path.isEmpty())
        class_user_dir::tighten_folders(path, position_log_name::pc_root(path));
}

QString viewer_model::get_data_path() const
{
    QMutexLocker lock(&mutex);
    return data_path;
}

// --- table ---

int viewer_model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int viewer_model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

QVariant viewer_model::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows.size() || index.column() < 1 ||
        index.column() > 7)
        return QVariant();
    const position_item& item = rows.at(index.row());
    switch (index.column()) {
    case 1: {
        const QString path = field_text(item.path);
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    case 2:
        return item.on_device ? tr("Device") : tr("PC");
    case 3:
        return log_size_text(item.size);
    case 4: {
        const QString start = field_text(item.start_time);
        QString text = start.mid(8, 2) + QLatin1Char(':') + start.mid(10, 2);
        const QByteArray type = field_bytes(item.type);
        if (!type.contains("Sip") && !type.contains("Schedule")) {
            const QString end = field_text(item.end_time);
            // Joined as the language writes a range (a full-width tilde in Japanese).
            text = tr("%1～%2", "the start and end time of a log")
                       .arg(text, end.mid(8, 2) + QLatin1Char(':') + end.mid(10, 2));
        }
        return text;
    }
    case 5:
        return field_text(item.start_time);
    case 6:
        return field_text(item.end_time);
    default:
        return field_text(item.imei);
    }
}

QVariant viewer_model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 1:
        return tr("File name");
    case 2:
        return tr("Storage");
    case 3:
        return tr("Size");
    case 4:
        return tr("Date");
    default:
        return QVariant();
    }
}

// --- reading rows ---

bool viewer_model::get_item(const QModelIndex& index, position_item& out) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return false;
    QMutexLocker lock(&mutex);
    if (index.row() >= rows.size())
        return false;
    out = rows.at(index.row());
    return true;
}

position_item viewer_model::get_item_at(int row) const
{
    QMutexLocker lock(&mutex);
    return row >= 0 && row < rows.size() ? rows.at(row) : position_item();
}

int viewer_model::find_row_unlocked(const QByteArray& path) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (field_bytes(rows.at(i).path) == path)
            return i;
    }
    return -1;
}

int viewer_model::find_row(const QByteArray& path) const
{
    QMutexLocker lock(&mutex);
    return find_row_unlocked(path);
}

bool viewer_model::get_item_by_path(const QString& path, position_item& out) const
{
    QMutexLocker lock(&mutex);
    const int row = find_row_unlocked(path.toUtf8());
    if (row < 0)
        return false;
    out = rows.at(row);
    return true;
}

QList<position_item> viewer_model::get_items() const
{
    QMutexLocker lock(&mutex);
    return rows;
}

QList<QDate> viewer_model::get_start_dates() const
{
    QMutexLocker lock(&mutex);
    QList<QDate> out;
    out.reserve(rows.size());
    for (const position_item& item : rows)
        out.append(start_date_of(item));
    return out;
}

const position_item* viewer_model::row_here(int row) const
{
    if (row < 0 || row >= rows.size() || !on_model_thread())
        return nullptr;
    return &rows.at(row);
}

QList<position_item> viewer_model::get_device_items() const
{
    QMutexLocker lock(&mutex);
    QList<position_item> out;
    for (const position_item& item : rows) {
        if (item.on_device)
            out.append(item);
    }
    return out;
}

bool viewer_model::has_device_item() const
{
    QMutexLocker lock(&mutex);
    return !rows.isEmpty() && (rows.first().on_device || rows.last().on_device);
}

bool viewer_model::has_pc_item() const
{
    QMutexLocker lock(&mutex);
    return !rows.isEmpty() && (!rows.first().on_device || !rows.last().on_device);
}

bool viewer_model::get_device_name(QString& out)
{
    return bl_interface && bl_interface->general_setting_get_device_name(out) == NORVIK_OK;
}

QString viewer_model::get_current_imei() const
{
    QMutexLocker lock(&mutex);
    return current_imei;
}

QMap<QString, QString> viewer_model::get_device_titles() const
{
    QMutexLocker lock(&mutex);
    return device_titles;
}

// --- files ---

QByteArray viewer_model::read_device_ctrl_file()
{
    QByteArray file;
    read_device_file(bl_interface, QString::fromLatin1(position_log_ctrl::device_file), file);
    return file;
}

QByteArray viewer_model::take_listed_ctrl_file(const QString& imei)
{
    QMutexLocker lock(&mutex);
    QByteArray file;
    if (!imei.isEmpty() && imei == listed_ctrl_imei)
        file = listed_ctrl;
    forget_listed_ctrl_locked();
    return file;
}

void viewer_model::forget_listed_ctrl_locked()
{
    listed_ctrl.clear();
    listed_ctrl_imei.clear();
}

bool viewer_model::has_device_ctrl_file()
{
    QByteArray file;
    return read_device_file(bl_interface, QString::fromLatin1(position_log_ctrl::device_file), file);
}

bool viewer_model::read_device_file(class_bl_interface* bl, const QString& path, QByteArray& out)
{
    if (!bl || path.isEmpty())
        return false;
    char* buffer = nullptr;
    int length = 0;
    const int status = bl->file_get_fullfile_to_buffer(path, buffer, length);
    const std::unique_ptr<char[]> owned(buffer);
    if (status != NORVIK_OK || !buffer || length <= 0)
        return false;
    out = QByteArray(buffer, length);
    return true;
}

bool viewer_model::read_log_file(const QString& path, QByteArray& out, QString* read_from)
{
    if (is_device_path(path)) {
        const QString device_path = position_log_ctrl::device_path_of(path);
        if (read_from)
            *read_from = device_path;
        return read_device_file(bl_interface, device_path, out);
    }
    if (read_from)
        *read_from = path;
    // Only a plain file: opening a pipe or a device node would block or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    out = content;
    return true;
}

bool viewer_model::parse_log_file(const QFileInfo& file, position_item& item)
{
    return parse_log_file(file.absoluteFilePath().toUtf8(), file.fileName(), file.size(), item);
}

bool viewer_model::parse_log_file(const QByteArray& path, const QString& name, qint64 size,
                                  position_item& item)
{
    item = position_item();
    // A longer path could only be kept cut, and would then name another file.
    if (path.size() > static_cast<int>(sizeof(item.path)) - 1)
        return false;
    set_field(item.path, path);
    item.size = static_cast<qint32>(static_cast<quint32>(size));
    QByteArray type, start, end;
    if (!position_log_name::parse(name, type, start, end))
        return false;
    set_field(item.type, type, sizeof(item.type) - 1);
    set_field(item.start_time, start, sizeof(item.start_time) - 1);
    set_field(item.end_time, end, sizeof(item.end_time) - 1);
    return true;
}

// --- loading ---

void viewer_model::slot_load(int mode)
{
    load_result result;
    if ((mode & 1) && bl_interface) {
        result.device_loaded = true;
        load_device_logs(result);
    }
    if (mode & 2)
        load_pc_logs(result);
    // The load thread hands its rows over without waiting, so the GUI thread may
    // wait for it; a queued call runs before the thread's finished() reaches the GUI.
    if (on_model_thread())
        apply_load(result);
    else
        QMetaObject::invokeMethod(
            this, [this, result] { apply_load(result); }, Qt::QueuedConnection);
}

void viewer_model::apply_load(const load_result& result)
{
    beginResetModel();
    {
        QMutexLocker lock(&mutex);
        rows = result.rows;
        device_titles = result.titles;
        if (result.device_loaded) {
            current_imei = result.imei;
            listed_ctrl = result.ctrl;
            listed_ctrl_imei = result.imei;
        }
    }
    endResetModel();
}

void viewer_model::load_device_logs(load_result& result)
{
    const QByteArray file = read_device_ctrl_file();
    if (file.isEmpty())
        return;
    QMultiMap<QString, QString> info;
    bl_interface->setting_status_get_device_version(info);
    result.imei = info.value(device_imei_key);
    result.ctrl = file;
    result.rows += position_log_ctrl::device_rows(file, result.imei);
    if (!result.titles.contains(result.imei)) {
        const QByteArray title = position_log_ctrl::read_header(file).title;
        result.titles.insert(result.imei,
                             QString::fromUtf8(title.constData(), qstrnlen(title.constData(), title.size())));
    }
    // The copy goes only where a folder of that device exists already, and only for an
    // IMEI that is a plain digit string: the text comes from the device.
    const QString folder = position_log_name::pc_folder(get_data_path(), result.imei);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        const QString copy = folder + QLatin1Char('/') + QLatin1String(position_log_ctrl::file_name);
        if (write_file_data(copy, file))
            class_user_dir::make_private_file(copy);
    }
}

void viewer_model::load_pc_logs(load_result& result)
{
    const QString data = get_data_path();
    if (data.isEmpty()) {
        qWarning("viewer_model: no data folder set; the PC's position logs are not listed");
        return;
    }
    const QDir root(position_log_name::pc_root(data));
    if (!root.exists())
        return;
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    const int n = folders.size();
    emit signal_data_loading(0, n);
    for (int i = 0; i < n; ++i) {
        const QDir folder(folders.at(i).filePath());
        class_user_dir::tighten_folders(data, folder.path());
        const QFileInfo ctrl(folder.filePath(QLatin1String(position_log_ctrl::file_name)));
        QByteArray head;
        // Only a plain file: a pipe in its place would block the load.
        if (ctrl.isFile()) {
            QFile f(ctrl.filePath());
            if (f.open(QIODevice::ReadOnly))
                head = f.read(position_log_ctrl::header_size);
        }
        // The copy names the folder's device and its title. A folder whose copy is
        // missing, cannot be read or is empty still holds its device's logs: the folder
        // is named after the device's IMEI, and its logs are listed under that, with the
        // IMEI as the title. Nothing is written for it: the PC's copy of the list is only
        // ever the device's own.
        position_log_ctrl::header h;
        QString imei;
        if (!head.isEmpty()) {
            h = position_log_ctrl::read_header(head);
            imei = position_log_ctrl::folder_imei(h.imei);
        } else if (position_log_name::is_plain_imei(folders.at(i).fileName())) {
            imei = folders.at(i).fileName();
            h.title = imei.toUtf8().left(position_log_ctrl::title_size);
        }
        if (!head.isEmpty() || !imei.isEmpty()) {
            const QByteArray imei_bytes = utf8_cut(imei, sizeof(position_item::imei) - 1);
            const QList<pc_log_file> logs = pc_log_files(folder.absolutePath());
            if (!logs.isEmpty() && !result.titles.contains(imei))
                result.titles.insert(imei, QString::fromUtf8(h.title.constData(),
                                                             qstrnlen(h.title.constData(), h.title.size())));
            position_item item;
            for (const pc_log_file& log : logs) {
                // The path as the system names the file: one whose name is no valid
                // UTF-8 keeps its own bytes, so that it can still be deleted.
                if (!parse_log_file(log.native_path, log.name, log.size, item))
                    continue;
                set_field(item.imei, imei_bytes, sizeof(item.imei) - 1);
                set_field(item.header_text, h.title);
                item.on_device = false;
                result.rows.append(item);
            }
        }
        emit signal_data_loading(i + 1, n);
    }
}

bool viewer_model::slot_new_data()
{
    return true;
}

// --- changes, on the model's thread ---

bool viewer_model::on_model_thread() const
{
    return QThread::currentThread() == thread();
}

void viewer_model::run_on_model_thread(const std::function<void()>& change)
{
    if (on_model_thread()) {
        change();
        return;
    }
    const std::shared_ptr<handover> request = hand_over(change);
    QMutexLocker lock(&handover_mutex);
    while (!request->done)
        handover_done.wait(&handover_mutex);
}

std::shared_ptr<viewer_model::handover> viewer_model::hand_over(const std::function<void()>& change)
{
    auto request = std::make_shared<handover>();
    request->change = change;
    {
        QMutexLocker lock(&handover_mutex);
        pending.append(request);
        handover_arrived.wakeAll();
    }
    QMetaObject::invokeMethod(
        this, [this] { serve_handovers(); }, Qt::QueuedConnection);
    return request;
}

void viewer_model::serve_handovers()
{
    for (;;) {
        std::shared_ptr<handover> request;
        {
            QMutexLocker lock(&handover_mutex);
            if (pending.isEmpty())
                return;
            request = pending.takeFirst();
        }
        request->change();
        QMutexLocker lock(&handover_mutex);
        request->done = true;
        handover_done.wakeAll();
    }
}

void viewer_model::wait_for_thread(QThread* thread)
{
    if (!thread || thread == QThread::currentThread())
        return;
    if (!on_model_thread()) {
        thread->wait();
        return;
    }
    // Woken by each hand-over; the end of the thread is seen within a few milliseconds.
    while (!thread->isFinished()) {
        serve_handovers();
        QMutexLocker lock(&handover_mutex);
        if (pending.isEmpty())
            handover_arrived.wait(&handover_mutex, 5);
    }
    thread->wait();
    serve_handovers();
}

void viewer_model::set_operation_thread(QThread* thread)
{
    operation_thread = thread;
}

void viewer_model::append_here(const QList<position_item>& items)
{
    for (const position_item& item : items) {
        const int row = rows.size();
        beginInsertRows(QModelIndex(), row, row);
        {
            QMutexLocker lock(&mutex);
            rows.append(item);
        }
        endInsertRows();
        emit signal_dataing(index(row, 0));
        emit signal_row_changed();
    }
}

void viewer_model::append_item(position_item item)
{
    run_on_model_thread([&] { append_here({item}); });
}

void viewer_model::append_item_later(position_item item)
{
    if (on_model_thread())
        append_here({item});
    else
        hand_over([this, item] { append_here({item}); });
}

void viewer_model::append_items(const QList<position_item>& items)
{
    run_on_model_thread([&] { append_here(items); });
}

void viewer_model::set_item_size(const QString& path, qint64 size)
{
    run_on_model_thread([&] {
        int row;
        {
            QMutexLocker lock(&mutex);
            row = find_row_unlocked(path.toUtf8());
            if (row < 0)
                return;
            rows[row].size = static_cast<qint32>(static_cast<quint32>(size));
        }
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void viewer_model::remove_row_here(int row_hint, const position_item& item)
{
    const QByteArray path = field_bytes(item.path);
    int row = row_hint;
    // Another change may have moved the row since it was read.
    if (row < 0 || row >= rows.size() || field_bytes(rows.at(row).path) != path)
        row = find_row_unlocked(path);
    if (row < 0)
        return;
    const QModelIndex at = index(row, 0);
    emit signal_dataing(at);
    emit signal_delete(at);
    emit signal_delete_item(at, item);
    beginRemoveRows(QModelIndex(), row, row);
    {
        QMutexLocker lock(&mutex);
        rows.removeAt(row);
    }
    endRemoveRows();
    emit signal_row_changed();
}

bool viewer_model::remove_item_at(int row)
{
    position_item item;
    {
        QMutexLocker lock(&mutex);
        if (row < 0 || row >= rows.size())
            return false;
        item = rows.at(row);
    }
    // The file goes first, on the caller's thread (a device deletion blocks until the
    // device answers); the row only when the file is gone.
    const QByteArray path = field_bytes(item.path);
    if (is_device_path(path)) {
        QString name = QString::fromUtf8(path);
        // The device takes the log's record out of its list, whatever it answers.
        {
            QMutexLocker lock(&mutex);
            forget_listed_ctrl_locked();
        }
        if (!bl_interface || bl_interface->setting_delete_position(name) != NORVIK_OK)
            return false;
    } else if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        // The row's path is the file's own bytes (a name that is no valid UTF-8 too).
        return false;
    }
    run_on_model_thread([&] { remove_row_here(row, item); });
    return true;
}

bool viewer_model::remove_item_by_path(const QString& path)
{
    return remove_item_by_path(path.toUtf8());
}

bool viewer_model::remove_item_by_path(const QByteArray& path)
{
    const int row = find_row(path);
    return row >= 0 && remove_item_at(row);
}

void viewer_model::clear_here(bool device)
{
    if (device) {
        QMutexLocker lock(&mutex);
        forget_listed_ctrl_locked();
    }
    int last = rows.size() - 1;
    while (last >= 0) {
        if (rows.at(last).on_device != device) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && rows.at(first - 1).on_device == device)
            --first;
        // Each row of the run is announced before it leaves, the last first, so that
        // the filters keep their checked rows in step.
        for (int row = last; row >= first; --row)
            emit signal_dataing(index(row, 0));
        emit signal_rows_leaving(first, last);
        beginRemoveRows(QModelIndex(), first, last);
        {
            QMutexLocker lock(&mutex);
            rows.erase(rows.begin() + first, rows.begin() + last + 1);
        }
        endRemoveRows();
        emit signal_row_changed();
        last = first - 1;
    }
}

void viewer_model::clear_device_items()
{
    // A file operation still running is cancelled first, so that it cannot wait for an
    // answer of the user while the GUI thread waits for it.
    QThread* worker = operation_thread;
    if (worker && worker != QThread::currentThread() && worker->isRunning()) {
        emit signal_cancel_clicked();
        wait_for_thread(worker);
    }
    run_on_model_thread([this] { clear_here(true); });
}

void viewer_model::clear_pc_items()
{
    run_on_model_thread([this] { clear_here(false); });
}

void viewer_model::replace_rows_here(QList<position_item> kept, const QMap<QString, QString>& titles)
{
    beginResetModel();
    {
        QMutexLocker lock(&mutex);
        rows = std::move(kept);
        device_titles = titles;
    }
    endResetModel();
}

bool viewer_model::remove_all_items()
{
    bool removed = false;
    run_on_model_thread([&] {
        {
            QMutexLocker lock(&mutex);
            forget_listed_ctrl_locked();
        }
        if (rows.isEmpty())
            return;
        replace_rows_here({}, device_titles);
        removed = true;
    });
    return removed;
}

void viewer_model::remove_pc_items()
{
    run_on_model_thread([this] {
        QList<position_item> kept;
        QMap<QString, QString> titles = device_titles;
        for (const position_item& item : qAsConst(rows)) {
            if (item.on_device) {
                kept.append(item);
                continue;
            }
            const QString imei = field_text(item.imei);
            if (imei != current_imei || current_imei.isEmpty())
                titles.remove(imei);
        }
        replace_rows_here(kept, titles);
    });
}

void viewer_model::remove_device_items()
{
    run_on_model_thread([this] {
        {
            QMutexLocker lock(&mutex);
            forget_listed_ctrl_locked();
        }
        QList<position_item> kept;
        bool current_kept = false;
        for (const position_item& item : qAsConst(rows)) {
            if (item.on_device)
                continue;
            kept.append(item);
            current_kept = current_kept || field_text(item.imei) == current_imei;
        }
        QMap<QString, QString> titles = device_titles;
        if (!current_kept)
            titles.remove(current_imei);
        replace_rows_here(kept, titles);
    });
}
