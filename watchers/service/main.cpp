// AidServiceHost: the device watcher service. "/install", "/uninstall",
// "/start" and "/stop" install, remove, start and stop it through systemd;
// started by systemd it runs the monitor. The exit code tells whether the
// command line's operation succeeded (0), failed (1), or installed the
// service without starting it (2).
//
// TD_SYSTEM_ROOT names another root for the system's folders (the units, the
// autostart entries, the run lock): an image, or a test's root.
#include "class_aid_service.h"
#include "class_cdrom_drives_udev.h"
#include "class_console_session_logind.h"
#include "class_event_log_syslog.h"
#include "class_install_state_linux.h"
#include "class_named_mutex.h"
#include "class_service_ini.h"
#include "class_service_manager_systemd.h"
#include "class_service_monitor.h"
#include "class_startup_folder_xdg.h"
#include "class_stop_request.h"
#include "class_usb_devices_udev.h"
#include "class_user_process_posix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

QString system_root()
{
    const QString root = QFile::decodeName(qgetenv("TD_SYSTEM_ROOT"));
    return root.isEmpty() ? QStringLiteral("/") : root;
}

// Only root may write /run; another user's service process keeps its lock in
// its own runtime folder.
QString run_mutex_path(const QString& root)
{
    QString dir = QDir::cleanPath(root + QStringLiteral("/run"));
    if (::geteuid() != 0 || root != QLatin1String("/")) {
        const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
        if (root == QLatin1String("/") && !runtime.isEmpty())
            dir = runtime;
        QDir().mkpath(dir);
    }
    return dir + QLatin1Char('/') +
           class_named_mutex::file_name(QLatin1String(class_aid_service::run_mutex_name));
}

// The command line as one text, as the system hands it over.
QString command_line(int argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString root = system_root();

    class_service_ini ini;
    ini.SetIniPath();
    class_usb_devices_udev usb;
    class_install_state_linux install(ini);
    class_cdrom_drives_udev cdrom;
    class_startup_folder_xdg startup(root);
    class_console_session_logind console;
    class_user_process_posix process;
    class_stop_request stop;
    class_service_monitor monitor({ini, usb, install, cdrom, startup, console, process, stop});

    class_service_manager_systemd manager(root);
    class_event_log_syslog events;
    class_aid_service service({ini, manager, events, stop, run_mutex_path(root),
                               QCoreApplication::applicationFilePath(),
                               [&monitor] { monitor.StartMonitorNetCardThread(); },
                               [&monitor] { monitor.DeleteStartupShortcut(); }});
    return service.WinMain(command_line(argc, argv));
}
