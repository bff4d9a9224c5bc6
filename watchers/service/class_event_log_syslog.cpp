#include "class_event_log_syslog.h"

#include <mutex>
#include <syslog.h>

namespace {

// openlog keeps the identifier for the process: one report at a time.
std::mutex g_syslog_mutex;

} // namespace

bool class_event_log_syslog::report(const QString& source, const QString& text)
{
    if (source.isEmpty())
        return false;
    const QByteArray ident = source.toUtf8();
    const QByteArray message = text.toUtf8();
    std::lock_guard<std::mutex> lock(g_syslog_mutex);
    openlog(ident.constData(), LOG_PID, LOG_DAEMON);
    syslog(LOG_INFO, "%s", message.constData());
    closelog();
    return true;
}
