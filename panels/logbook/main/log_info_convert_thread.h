#pragma once

#include <QString>
#include <QThread>

class class_bl_interface;

// Converts one position log into another track format on its own thread: reads the
// source (a PC file, or a device file through the SDK facade for an "fs:" path),
// converts it with a track record of its own and writes the target. Nothing is shared
// with the GUI thread but the values given to the constructor; the results arrive
// there queued: signal_convert_finished first, then the final progress.
class log_info_convert_thread : public QThread
{
    Q_OBJECT

public:
    log_info_convert_thread(class_bl_interface* bl_interface, const QString& source, const QString& target,
                            int source_kind, int target_kind, QObject* parent = nullptr);
    ~log_info_convert_thread() override;

    // Why the conversion failed (read after finished()); empty after a success.
    QString get_error() const { return error; }
    // signal_convert_finished's result; 1 before the run ends.
    int get_result() const { return result; }
    // Whether the -1 came from a device file that could not be read.
    bool is_device_read_failure() const { return device_read_failure; }

signals:
    // 0 written; -1 the device file unread (or the source not opened, a kind unknown),
    // -2 the source not parsed or without points, -3 the target not written.
    void signal_convert_finished(int result);
    void signal_process_cur(int current, int total);

protected:
    void run() override;

private:
    bool read_device_file(QByteArray& out);

    class_bl_interface* bl_interface;
    QString source;
    QString target;
    int source_kind;
    int target_kind;
    QString error;
    int result = 1;
    bool device_read_failure = false;
};
