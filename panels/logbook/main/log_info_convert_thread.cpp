/*
 * Takes one log from its source to the target in a single pass of run(). A device log is fetched
 * into memory and converted from there, while a PC file is handed over by its path. The result and
 * the error text are stored before the finish signal goes out, and the GUI thread reads them after
 * joining.
 */
#include "log_info_convert_thread.h"

#include "class_gps_info.h"
#include "log_list_style.h"
#include "position_item.h"
#include "position_log_ctrl.h"
#include "viewer_model.h"

#include <QByteArray>

log_info_convert_thread::log_info_convert_thread(class_bl_interface* bl_interface, const QString& source,
                                                 const QString& target, int source_kind, int target_kind,
                                                 QObject* parent)
    : QThread(parent), bl_interface(bl_interface), source(source), target(target), source_kind(source_kind),
      target_kind(target_kind)
{
}

log_info_convert_thread::~log_info_convert_thread() = default;

bool log_info_convert_thread::read_device_file(QByteArray& out)
{
    // The file by its length, as the map read it: the conversion holds the points the
    // map shows, also past a stray zero byte.
    return is_device_path(source) &&
           viewer_model::read_device_file(bl_interface, position_log_ctrl::device_path_of(source), out);
}

void log_info_convert_thread::run()
{
    class_gps_info info;
    emit signal_process_cur(0, 1);
    const QString file_name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
    info.set_path_log(is_command_log(file_name));
    if (is_device_path(source)) {
        QByteArray bytes;
        if (!read_device_file(bytes)) {
            error = QStringLiteral("the log could not be read from the device");
            result = -1;
            device_read_failure = true;
            emit signal_process_cur(-1, -1);
            emit signal_convert_finished(-1);
            return;
        }
        result = info.convert_buffer(bytes, target, source_kind, target_kind);
    } else {
        result = info.convert_file(source, target, source_kind, target_kind);
    }
    if (result != 0) {
        // A nonzero status ends with some text in error, even if the converter gave none.
        error = info.get_error();
        if (error.isEmpty())
            error = QStringLiteral("the conversion failed with status %1").arg(result);
    }
    // Emitted before the last progress step, so the receiver's result is queued ahead of whatever
    // the progress window does on 1 of 1.
    emit signal_convert_finished(result);
    emit signal_process_cur(1, 1);
}
