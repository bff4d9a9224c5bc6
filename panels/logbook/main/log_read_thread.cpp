/*
 * Reads the paths in turn and keeps the outcomes until the owner collects them. A failed read is
 * stored with ok false, which tells it from a log that a cancel left out.
 */
#include "log_read_thread.h"

#include "viewer_model.h"

log_read_thread::log_read_thread(const QStringList& paths, QObject* parent) : QThread(parent), paths(paths) {}

// Waits out the log being read, as a running QThread must not be destroyed.
log_read_thread::~log_read_thread()
{
    slot_cancel();
    wait();
}

QHash<QString, log_read_thread::read_log> log_read_thread::take_results()
{
    // Only once the thread has ended: the results are its own until then.
    wait();
    return std::move(results);
}

void log_read_thread::slot_cancel()
{
    cancelled = true;
}

void log_read_thread::run()
{
    viewer_model* model = viewer_model::get_instance();
    const int total = paths.size();
    emit signal_dataing(0, total, QString());
    for (int i = 0; i < total && !cancelled; ++i) {
        const QString& path = paths.at(i);
        read_log log;
        log.ok = model->read_log_file(path, log.bytes);
        results.insert(path, log);
        emit signal_dataing(i + 1, total, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
}
