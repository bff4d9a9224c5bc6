/*
 * Starts the desktop program when the settings ask for it, and holds back while the session is
 * locked or off the console. InitInstance makes a first try at session notifications and starts
 * the timer; each tick repeats a failed registration and then looks at the UI_MAIN_RUN switch.
 * Session codes reach on_session_change, which sets the paused flag that tick reads. The switch in
 * the settings is the request, and a successful start clears it.
 */
#include "class_ui_starter.h"

#include "class_process_starter.h"
#include "class_service_ini.h"
#include "class_session_notification.h"

// Definitions of the constants declared in the class; before C++17 they are needed wherever a
// constant is bound to a reference.
constexpr int class_ui_starter::tick_ms;
constexpr int class_ui_starter::max_tries;

namespace {

const QString sw = QStringLiteral("SWITCH");

} // namespace

class_ui_starter::class_ui_starter(class_service_ini& ini, class_session_notification& sessions,
                                   class_process_starter& starter, QObject* parent)
    : QObject(parent), ini(ini), sessions(sessions), starter(starter)
{
    timer.setInterval(tick_ms);
    connect(&timer, &QTimer::timeout, this, &class_ui_starter::tick);
}

bool class_ui_starter::InitInstance()
{
    ini.WriteLog(QStringLiteral("InitInstance begin"));
    tries = 0;
    // A failure here doesn't stop the launcher: the timer starts regardless, and tick tries again.
    registered = InitMessage();
    if (!registered)
        ini.WriteLog(QStringLiteral("InitMessage Error"));
    timer.start();
    ini.WriteLog(QStringLiteral("InitInstance end"));
    return true;
}

bool class_ui_starter::InitMessage()
{
    ++tries;
    // True means that no further try is wanted, not that notifications arrive. If max_tries were
    // 3, calls 1 to 3 would do the steps and call 4 would return true without them, ending the
    // retries.
    if (tries > max_tries || IsWin2000())
        return true;
    if (!sessions.load()) {
        ini.WriteLog(QStringLiteral("LoadLibraryW WtsApi32.dll Error"));
        return false;
    }
    ini.WriteLog(QStringLiteral("WTSRegisterSessionNotification begin"));
    if (!sessions.find_entry()) {
        sessions.unload();
        return false;
    }
    int error = 0;
    // The handler captures this object, so the object must outlive the registration.
    if (sessions.register_session([this](int code) { on_session_change(code); }, error)) {
        ini.WriteLog(QStringLiteral("free hDllWtsapi32"));
        sessions.unload();
        ini.WriteLog(QStringLiteral("WTSRegisterSessionNotification end"));
        return true;
    }
    ini.WriteLog(QStringLiteral("GetLastError %1 times %2").arg(error).arg(tries));
    sessions.unload();
    return false;
}

void class_ui_starter::tick()
{
    // A pause also holds back registration retries. The switch isn't touched, so a request made
    // meanwhile is served on the first tick after the pause.
    if (paused)
        return;
    if (!registered)
        registered = InitMessage();
    ExecuteUi();
}

void class_ui_starter::ExecuteUi()
{
    // A missing switch reads as 0, which means no request.
    if (ini.GetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 0) == 0)
        return;
    ini.WriteLog(QStringLiteral("... ... execute UI begin"));
    const QString app_name =
        ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("APP_NAME"), QString());
    const QString path = class_service_ini::program_path(ini.program_dir(), app_name);
    // With no usable path the log shows the folder and configured name instead, so the failed
    // start can be traced.
    ini.WriteLog(path.isEmpty() ? ini.program_dir() + QLatin1Char('/') + app_name : path);
    if (StartUiProcess(path)) {
        // Cleared only after a successful start, or every tick would start another copy. After a
        // failure the switch stays set and the next tick tries again.
        ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 0);
        ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0);
        ini.WriteLog(QStringLiteral("... ... execute UI OK\n"));
    } else {
        ini.WriteLog(QStringLiteral("... ... execute UI Failed\n"));
    }
}

bool class_ui_starter::StartUiProcess(const QString& path)
{
    // The desktop program finds its own folder; it is started in it as well.
    return !path.isEmpty() && starter.start(path, ini.program_dir());
}

void class_ui_starter::on_session_change(int code)
{
    // The pause is a flag, not a count: repeated lock codes do no harm, and the latest pausing or
    // resuming code decides. Log-on and log-off are logged without changing it.
    switch (code) {
    case class_session_notification::console_connect:
        paused = false;
        ini.WriteLog(QStringLiteral("WTS_CONSOLE_CONNECT"));
        break;
    case class_session_notification::console_disconnect:
        paused = true;
        ini.WriteLog(QStringLiteral("WTS_CONSOLE_DISCONNECT"));
        break;
    case class_session_notification::session_logon:
        ini.WriteLog(QStringLiteral("WTS_SESSION_LOGON"));
        break;
    case class_session_notification::session_logoff:
        ini.WriteLog(QStringLiteral("WTS_SESSION_LOGOFF"));
        break;
    case class_session_notification::session_lock:
        paused = true;
        ini.WriteLog(QStringLiteral("WTS_SESSION_LOCK"));
        break;
    case class_session_notification::session_unlock:
        paused = false;
        ini.WriteLog(QStringLiteral("WTS_SESSION_UNLOCK"));
        break;
    default:
        break;
    }
}
