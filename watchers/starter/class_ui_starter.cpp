#include "class_ui_starter.h"

#include "class_process_starter.h"
#include "class_service_ini.h"
#include "class_session_notification.h"

constexpr int class_ui_starter::tick_ms;
constexpr int class_ui_starter::max_tries;

namespace {

const QString sw = QStringLiteral("SWITCH");

} // namespace

class_ui_starter::class_ui_starter(class_service_ini& ini, class_session_notification& sessions,
                                   class_process_starter& starter, QObject* parent)
    : QObject(parent), m_ini(ini), m_sessions(sessions), m_starter(starter)
{
    m_timer.setInterval(tick_ms);
    connect(&m_timer, &QTimer::timeout, this, &class_ui_starter::tick);
}

bool class_ui_starter::InitInstance()
{
    m_ini.WriteLog(QStringLiteral("InitInstance begin"));
    m_tries = 0;
    m_registered = InitMessage();
    if (!m_registered)
        m_ini.WriteLog(QStringLiteral("InitMessage Error"));
    m_timer.start();
    m_ini.WriteLog(QStringLiteral("InitInstance end"));
    return true;
}

bool class_ui_starter::InitMessage()
{
    ++m_tries;
    if (m_tries > max_tries || IsWin2000())
        return true;
    if (!m_sessions.load()) {
        m_ini.WriteLog(QStringLiteral("LoadLibraryW WtsApi32.dll Error"));
        return false;
    }
    m_ini.WriteLog(QStringLiteral("WTSRegisterSessionNotification begin"));
    if (!m_sessions.find_entry()) {
        m_sessions.unload();
        return false;
    }
    int error = 0;
    if (m_sessions.register_session([this](int code) { on_session_change(code); }, error)) {
        m_ini.WriteLog(QStringLiteral("free hDllWtsapi32"));
        m_sessions.unload();
        m_ini.WriteLog(QStringLiteral("WTSRegisterSessionNotification end"));
        return true;
    }
    m_ini.WriteLog(QStringLiteral("GetLastError %1 times %2").arg(error).arg(m_tries));
    m_sessions.unload();
    return false;
}

void class_ui_starter::tick()
{
    if (m_paused)
        return;
    if (!m_registered)
        m_registered = InitMessage();
    ExecuteUi();
}

void class_ui_starter::ExecuteUi()
{
    if (m_ini.GetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 0) == 0)
        return;
    m_ini.WriteLog(QStringLiteral("... ... execute UI begin"));
    const QString app_name =
        m_ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("APP_NAME"), QString());
    const QString path = class_service_ini::program_path(m_ini.program_dir(), app_name);
    m_ini.WriteLog(path.isEmpty() ? m_ini.program_dir() + QLatin1Char('/') + app_name : path);
    if (StartUiProcess(path)) {
        m_ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 0);
        m_ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0);
        m_ini.WriteLog(QStringLiteral("... ... execute UI OK\n"));
    } else {
        m_ini.WriteLog(QStringLiteral("... ... execute UI Failed\n"));
    }
}

bool class_ui_starter::StartUiProcess(const QString& path)
{
    // The desktop program finds its own folder; it is started in it as well.
    return !path.isEmpty() && m_starter.start(path, m_ini.program_dir());
}

void class_ui_starter::on_session_change(int code)
{
    switch (code) {
    case class_session_notification::console_connect:
        m_paused = false;
        m_ini.WriteLog(QStringLiteral("WTS_CONSOLE_CONNECT"));
        break;
    case class_session_notification::console_disconnect:
        m_paused = true;
        m_ini.WriteLog(QStringLiteral("WTS_CONSOLE_DISCONNECT"));
        break;
    case class_session_notification::session_logon:
        m_ini.WriteLog(QStringLiteral("WTS_SESSION_LOGON"));
        break;
    case class_session_notification::session_logoff:
        m_ini.WriteLog(QStringLiteral("WTS_SESSION_LOGOFF"));
        break;
    case class_session_notification::session_lock:
        m_paused = true;
        m_ini.WriteLog(QStringLiteral("WTS_SESSION_LOCK"));
        break;
    case class_session_notification::session_unlock:
        m_paused = false;
        m_ini.WriteLog(QStringLiteral("WTS_SESSION_UNLOCK"));
        break;
    default:
        break;
    }
}
