/*
 * Repeats a monitoring pass until a stop is requested, driven by switches in the service's ini. A
 * pass updates the autostart entry, looks for a newly present device or driver, and may then start
 * the reset program for a matching CD-ROM drive. The ini is also the way out: a detection sets
 * switches there, and one of them arms the CD-ROM step of the same or a later pass. Presence is
 * remembered between passes so that only a change from absent to present raises a request. The
 * pauses go through one replaceable wait function, whose false result ends the work.
 */
#include "class_service_monitor.h"

#include "class_cdrom_drives.h"
#include "class_console_session.h"
#include "class_install_state.h"
#include "class_service_ini.h"
#include "class_startup_folder.h"
#include "class_stop_request.h"
#include "class_usb_devices.h"
#include "class_user_process.h"

// Before C++17 these definitions give the constants storage, which is needed wherever one is bound
// to a reference.
constexpr int class_service_monitor::reset_program_start_ok;
constexpr int class_service_monitor::reset_program_start_failed;
constexpr int class_service_monitor::readiness_failures;

namespace {

const QString config = QStringLiteral("CONFIG");
const QString sw = QStringLiteral("SWITCH");
const char reset_program[] = "DiscReset";

} // namespace

class_service_monitor::class_service_monitor(const parts& p) : facilities(p)
{
    wait = [this](int ms) { return WaitAndPump(ms); };
}

// Splits the time so that a stop is noticed early: 250 ms becomes two waits of 100 and one of 50.
// For 0 ms only the final check of the stop request remains.
bool class_service_monitor::WaitAndPump(int ms)
{
    // No window messages to pump here; the steps keep a stop within 100 ms.
    for (int i = 0; i < ms / 100; ++i) {
        if (facilities.stop.wait(100))
            return false;
    }
    if (ms % 100 != 0 && facilities.stop.wait(ms % 100))
        return false;
    return !facilities.stop.is_set();
}

bool class_service_monitor::IsAppInstalled()
{
    return facilities.install.is_app_installed();
}

bool class_service_monitor::IsDriverInstalled()
{
    return facilities.install.driver_devices_present(
        facilities.ini.GetConfigItemString(config, QStringLiteral("DRIVER_LOCATION1"), QString()));
}

bool class_service_monitor::GetInstallLocation(QString& folder)
{
    return facilities.install.install_location(folder);
}

bool class_service_monitor::IsCdromRegistered()
{
    const QString word =
        facilities.ini.GetConfigItemString(config, QStringLiteral("CDROM_FINDWORD"), QString());
    for (const class_cdrom_drives::drive& d : facilities.cdrom.drives()) {
        if (d.is_cdrom && class_cdrom_drives::holds_find_word(d.identity, word))
            return true;
    }
    return false;
}

bool class_service_monitor::IsDeviceCdrom(const QString& identity)
{
    return class_cdrom_drives::holds_find_word(
        identity, facilities.ini.GetConfigItemString(config, QStringLiteral("CDROM_FINDWORD"), QString()));
}

// Takes the first device whose identifier begins with DEFAULT_PARA, ignoring case, and stores the
// full identifier in CUR_DEV_PARA. For example, "ab" matches "AB12". An empty DEFAULT_PARA matches
// the first device listed.
bool class_service_monitor::FindMatchingUsbDevice()
{
    QStringList ids;
    if (!facilities.usb.list(ids)) {
        facilities.ini.WriteLog(QStringLiteral("SetupDiGetClassDevs---Get USB DEVICE fail!\n"));
        return false;
    }
    for (const QString& id : ids) {
        const QString served =
            facilities.ini.GetConfigItemString(config, QStringLiteral("DEFAULT_PARA"), QString());
        if (id.left(served.size()).toUpper() == served.toUpper()) {
            facilities.ini.SetConfigItemString(config, QStringLiteral("CUR_DEV_PARA"), id);
            return true;
        }
    }
    facilities.ini.WriteLog(
        QStringLiteral("SetupDiEnumDeviceInfo(hAllDevicesInfoSet, index, &info) fail!\n"));
    return false;
}

// Runs on each pass while DETECT_AUTOSTART is set. Without a known folder or a usable program path
// it returns and leaves the entry as it is.
void class_service_monitor::CreateStartupShortcut()
{
    const QString title = facilities.ini.GetConfigItemString(config, QStringLiteral("APP_TITLE"), QString());
    const QString app_name =
        facilities.ini.GetConfigItemString(config, QStringLiteral("APP_NAME"), QString());
    QString folder;
    if (!GetInstallLocation(folder))
        return;
    const QString target = class_service_ini::program_path(folder, app_name);
    if (target.isEmpty())
        return;
    facilities.startup.create_shortcut(title, target, folder, app_name);
}

void class_service_monitor::DeleteStartupShortcut()
{
    facilities.startup.delete_shortcut(
        facilities.ini.GetConfigItemString(config, QStringLiteral("APP_TITLE"), QString()));
}

int class_service_monitor::RunProgram(const QString& path)
{
    // The shell's "open" served Windows 2000 only.
    return RunAsConsoleUser(path);
}

// The program is started for the user at the console, so with nobody there it fails. That case is
// not logged; a failed start is.
int class_service_monitor::RunAsConsoleUser(const QString& path)
{
    class_console_user user;
    if (!facilities.console.console_user(user))
        return reset_program_start_failed;
    if (!facilities.process.start_as(user, path)) {
        facilities.ini.WriteLog(QStringLiteral("CreateProcessAsUserW Failed\n"));
        return reset_program_start_failed;
    }
    return reset_program_start_ok;
}

// Sets DETECT_CDROM again after handle_cdrom has cleared it, so each newly seen presence gets its
// own reset. A value other than 0 is left as it stands.
void class_service_monitor::request_start(const char* why)
{
    facilities.ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 1);
    facilities.ini.WriteLog(QLatin1String(why));
    if (facilities.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0) == 0)
        facilities.ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 1);
}

// Works on the first matching drive that reports a size and then returns, whatever the outcome. A
// stop seen while waiting is passed to pass() through the stopped member, since there is no return
// value.
void class_service_monitor::handle_cdrom()
{
    facilities.ini.WriteLog(QStringLiteral("... ... Service finds CDROM and will pop up it\n"));
    for (const class_cdrom_drives::drive& d : facilities.cdrom.drives()) {
        if (!d.is_cdrom || !IsDeviceCdrom(d.identity))
            continue;
        int failures = 0;
        qint64 size = facilities.cdrom.total_size(d.name);
        // A size of 0 or less means not ready. After the first reading there are up to 100 waits
        // of 200 ms, each followed by another reading, so a drive gets about 20 seconds before the
        // next one is tried.
        while (size <= 0) {
            if (++failures > readiness_failures)
                break;
            if (!wait(200)) {
                stopped = true;
                return;
            }
            size = facilities.cdrom.total_size(d.name);
        }
        if (size <= 0)
            continue;
        if (!wait(2000)) {
            stopped = true;
            return;
        }
        QString folder;
        if (GetInstallLocation(folder)) {
            if (RunProgram(folder + QLatin1Char('/') + QLatin1String(reset_program)) ==
                reset_program_start_ok) {
                // Cleared only after a successful start. After a failure the switch stays set, and
                // a later pass tries again.
                facilities.ini.SetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0);
                facilities.ini.WriteLog(QStringLiteral("... ... Service execute DiscReset.exe OK\n"));
            } else {
                facilities.ini.WriteLog(QStringLiteral("... ... Service execute DiscReset.exe Failed\n"));
            }
        }
        return;
    }
}

// One round of the work, with the switches read afresh. While the product is not installed nothing
// else is touched, and the remembered presence stays as it was.
class_service_monitor::pass_result class_service_monitor::pass()
{
    stopped = false;
    if (!IsAppInstalled())
        return pass_not_installed;
    if (facilities.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_AUTOSTART"), 0) != 0)
        CreateStartupShortcut();
    else
        DeleteStartupShortcut();
    if (facilities.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_NETCARD"), 0) != 0) {
        const bool usb = FindMatchingUsbDevice();
        // A newly seen device raises the request by itself, and the driver is not looked at in
        // that pass. previous_driver then keeps its old value, so a driver that is already there
        // is compared with it on the next pass.
        if (usb && !previous_usb) {
            request_start("find Norvik general drivers, set UI_MAIN_RUN equal 1.\n");
        } else {
            const bool driver = IsDriverInstalled();
            if (driver && !previous_driver)
                request_start("find modem vendor drivers, set UI_MAIN_RUN equal 1.\n");
            previous_driver = driver;
        }
        previous_usb = usb;
    }
    // Read after the detection above, so a request raised in this pass can lead to the reset at
    // once. With the switch at 0 the drives are not searched.
    if (facilities.ini.GetConfigItemInt(sw, QStringLiteral("DETECT_CDROM"), 0) != 0 && IsCdromRegistered())
        handle_cdrom();
    return stopped ? pass_stopped : pass_done;
}

void class_service_monitor::StartMonitorNetCardThread()
{
    facilities.ini.WriteLog(QStringLiteral("Enter StartMonitorNetCardThread.\n"));
    facilities.ini.SetIniPath();
    // Starting from absent makes a device that is already plugged in count as newly seen on the
    // first pass that looks for it.
    previous_usb = false;
    previous_driver = false;
    for (;;) {
        const pass_result r = pass();
        // A stop ends the loop from either side: seen by a wait inside the pass, or during the
        // pause of 500 or 1000 ms after it.
        if (r == pass_stopped || !wait(r == pass_not_installed ? 500 : 1000))
            break;
    }
    facilities.ini.WriteLog(QStringLiteral("Left StartMonitorNetCardThread.\n"));
}
