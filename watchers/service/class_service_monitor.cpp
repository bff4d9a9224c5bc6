#include "class_service_monitor.h"

#include "class_cdrom_drives.h"
#include "class_console_session.h"
#include "class_install_state.h"
#include "class_service_ini.h"
#include "class_startup_folder.h"
#include "class_stop_request.h"
#include "class_usb_devices.h"
#include "class_user_process.h"

constexpr int class_service_monitor::reset_program_start_ok;
constexpr int class_service_monitor::reset_program_start_failed;
constexpr int class_service_monitor::readiness_failures;

namespace {

const QString config = QStringLiteral("CONFIG");
const QString sw = QStringLiteral("SWITCH");
const char reset_program[] = "DiscReset";

} // namespace

class_service_monitor::class_service_monitor(const parts& p) : m_parts(p)
{
    m_wait = [this](int ms) { return WaitAndPump(ms); };
}

bool class_service_monitor::WaitAndPump(int ms)
{
    // No window messages to pump here; the steps keep a stop within 100 ms.
    for (int i = 0; i < ms / 100; ++i) {
        if (m_parts.stop.wait(100))
            return false;
    }
    if (ms % 100 != 0 && m_parts.stop.wait(ms % 100))
        return false;
    return !m_parts.stop.is_set();
}

bool class_service_monitor::IsAppInstalled()
{
    return m_parts.install.is_app_installed();
}

bool class_service_monitor::IsDriverInstalled()
{
    return m_parts.install.driver_devices_present(
        m_parts.ini.GetConfigItemString(config, QStringLiteral("DRIVER_LOCATION1"), QString()));
}

bool class_service_monitor::GetInstallLocation(QString& folder)
{
    return m_parts.install.install_location(folder);
}

bool class_service_monitor::IsCdromRegistered()
{
    const QString word = m_parts.ini.GetConfigItemString(config, QStringLiteral("CDROM_FINDWORD"), QString());
    for (const class_cdrom_drives::drive& d : m_parts.cdrom.drives()) {
        if (d.is_cdrom && class_cdrom_drives::holds_find_word(d.identity, word))
            return true;
    }
    return false;
}

bool class_service_monitor::IsDeviceCdrom(const QString& identity)
{
    return class_cdrom_drives::holds_find_word(
        identity, m_parts.ini.GetConfigItemString(config, QStringLiteral("CDROM_FINDWORD"), QString()));
}

bool class_service_monitor::FindMatchingUsbDevice()
{
    QStringList ids;
    if (!m_parts.usb.list(ids)) {
        m_parts.ini.WriteLog(QStringLiteral("SetupDiGetClassDevs---Get USB DEVICE fail!\n"));
        return false;
    }
    for (const QString& id : ids) {
        const QString served =
            m_parts.ini.GetConfigItemString(config, QStringLiteral("DEFAULT_PARA"), QString());
        if (id.left(served.size()).toUpper() == served.toUpper()) {
            m_parts.ini.SetConfigItemString(config, QStringLiteral("CUR_DEV_PARA"), id);
            return true;
        }
    }
    m_parts.ini.WriteLog(QStringLiteral("SetupDiEnumDeviceInfo(hAllDevicesInfoSet, index, &info) fail!\n"));
    return false;
}

void class_service_monitor::CreateStartupShortcut()
{
    const QString title = m_parts.ini.GetConfigItemString(config, QStringLiteral("APP_TITLE"), QString());
    const QString app_name = m_parts.ini.GetConfigItemString(config, QStringLiteral("APP_NAME"), QString());
    QString folder;
    if (!GetInstallLocation(folder))
        return;
    const QString target = class_service_ini::program_path(folder, app_name);
    if (target.isEmpty())
        return;
    m_parts.startup.create_shortcut(title, target, folder, app_name);
}

void class_service_monitor::DeleteStartupShortcut()
{
    m_parts.startup.delete_shortcut(
        m_parts.ini.GetConfigItemString(config, QStringLiteral("APP_TITLE"), QString()));
}

int class_service_monitor::RunProgram(const QString& path)
{
    // The shell's "open" served Windows 2000 only.
    return RunAsConsoleUser(path);
}

int class_service_monitor::RunAsConsoleUser(const QString& path)
{
    class_console_user user;
    if (!m_parts.console.console_user(user))
        return reset_program_start_failed;
    if (!m_parts.process.start_as(user, path)) {
        m_parts.ini.WriteLog(QStringLiteral("CreateProcessAsUserW Failed\n"));
        return reset_program_start_failed;
    }
    return reset_program_start_ok;
}

void class_service_monitor::request_start(const char* why)
{
    m_parts.ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 1);
    m_parts.ini.WriteLog(QLatin1String(why));
    if (m_parts.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0) == 0)
        m_parts.ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 1);
}

void class_service_monitor::handle_cdrom()
{
    m_parts.ini.WriteLog(QStringLiteral("... ... Service finds CDROM and will pop up it\n"));
    for (const class_cdrom_drives::drive& d : m_parts.cdrom.drives()) {
        if (!d.is_cdrom || !IsDeviceCdrom(d.identity))
            continue;
        int failures = 0;
        qint64 size = m_parts.cdrom.total_size(d.name);
        while (size <= 0) {
            if (++failures > readiness_failures)
                break;
            if (!m_wait(200)) {
                m_stopped = true;
                return;
            }
            size = m_parts.cdrom.total_size(d.name);
        }
        if (size <= 0)
            continue;
        if (!m_wait(2000)) {
            m_stopped = true;
            return;
        }
        QString folder;
        if (GetInstallLocation(folder)) {
            if (RunProgram(folder + QLatin1Char('/') + QLatin1String(reset_program)) ==
                reset_program_start_ok) {
                m_parts.ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0);
                m_parts.ini.WriteLog(QStringLiteral("... ... Service execute DiscReset.exe OK\n"));
            } else {
                m_parts.ini.WriteLog(QStringLiteral("... ... Service execute DiscReset.exe Failed\n"));
            }
        }
        return;
    }
}

class_service_monitor::pass_result class_service_monitor::pass()
{
    m_stopped = false;
    if (!IsAppInstalled())
        return pass_not_installed;
    if (m_parts.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_AUTOSTART"), 0) != 0)
        CreateStartupShortcut();
    else
        DeleteStartupShortcut();
    if (m_parts.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_NETCARD"), 0) != 0) {
        const bool usb = FindMatchingUsbDevice();
        if (usb && !m_previous_usb) {
            request_start("find Norvik general drivers, set UI_MAIN_RUN equal 1.\n");
        } else {
            const bool driver = IsDriverInstalled();
            if (driver && !m_previous_driver)
                request_start("find shanghai gaotong drivers, set UI_MAIN_RUN equal 1.\n");
            m_previous_driver = driver;
        }
        m_previous_usb = usb;
    }
    if (m_parts.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0) != 0 && IsCdromRegistered())
        handle_cdrom();
    return m_stopped ? pass_stopped : pass_done;
}

void class_service_monitor::StartMonitorNetCardThread()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter StartMonitorNetCardThread.\n"));
    m_parts.ini.SetIniPath();
    m_previous_usb = false;
    m_previous_driver = false;
    for (;;) {
        const pass_result r = pass();
        if (r == pass_stopped || !m_wait(r == pass_not_installed ? 500 : 1000))
            break;
    }
    m_parts.ini.WriteLog(QStringLiteral("Left StartMonitorNetCardThread.\n"));
}
