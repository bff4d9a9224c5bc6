/*
 * Carries out the command line of the service program and, without a known command, runs as the
 * service itself. WinMain then hands ServiceMain to the manager's dispatcher; ServiceMain
 * registers Handler, reports the service as running and blocks in Run until the monitor thread
 * ends. A stop control reaches Handler, which sets the stop request; the monitor returns on it,
 * Run joins the thread, and ServiceMain reports the stopped state. The status is shared between
 * these calls and is touched only under status_mutex.
 */
#include "class_aid_service.h"

#include "class_event_log.h"
#include "class_named_mutex.h"
#include "class_service_ini.h"
#include "class_stop_request.h"

#include <system_error>
#include <thread>

constexpr int class_aid_service::event_text_limit;

const char class_aid_service::run_mutex_name[] =
    "{4656215C-5CF4-4772-8D9B-D531D9780057-5EC1A546-14F0-483a-B76C-5993A49D332E}";

// Copying the parts copies the strings and functions but only refers to the ini, manager, event
// log and stop request, which must outlive this object.
class_aid_service::class_aid_service(const parts& p) : facilities(p) {}

// Read from the ini at each call; empty when the entry is missing.
QString class_aid_service::service_name() const
{
    return facilities.ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("SERVICE_NAME"),
                                              QString());
}

class_service_status class_aid_service::status() const
{
    std::lock_guard<std::mutex> lock(status_mutex);
    return service_status;
}

// Changes the state alone and leaves the other status fields as they were. The report is made from
// a copy after the lock is released, so a manager that asks for status() meanwhile does not
// deadlock on the non-recursive mutex.
void class_aid_service::set_state(unsigned state, bool report)
{
    class_service_status s;
    {
        std::lock_guard<std::mutex> lock(status_mutex);
        service_status.state = state;
        s = service_status;
    }
    if (report)
        facilities.manager.report_status(s);
}

// The whole command line is compared, without regard to case: "/Install" is known, while "/install
// x" goes to the dispatcher like an empty one.
int class_aid_service::WinMain(const QString& command_line)
{
    facilities.ini.SetIniPath();
    facilities.ini.WriteLog(QStringLiteral("Enter WinMain\n"));
    Init();
    const QString name = service_name();
    const QString command = command_line.toLower();
    int code = exit_ok;
    if (command == QLatin1String("/install")) {
        const bool installed = Install();
        const bool started = RunService();
        // A start is tried even after a failed installation, but then the code is 1 whatever the
        // start gave. Installed and started gives 0, installed but not started 2.
        code = !installed ? exit_failed : started ? exit_ok : exit_installed_not_started;
    } else if (command == QLatin1String("/uninstall")) {
        // The result is ignored, since a service that is not running must not prevent its removal.
        KillService();
        code = Uninstall() ? exit_ok : exit_failed;
    } else if (command == QLatin1String("/start")) {
        code = RunService() ? exit_ok : exit_failed;
    } else if (command == QLatin1String("/stop")) {
        code = KillService() ? exit_ok : exit_failed;
    } else if (!facilities.manager.run_dispatcher(name, [this] { ServiceMain(); })) {
        ReportServiceEvent(QStringLiteral("Register Service Main Function Error!"));
        code = exit_failed;
    }
    facilities.ini.WriteLog(QStringLiteral("Left WinMain\n"));
    return code;
}

// Puts the status back to its defaults; WinMain calls it before the dispatcher, when no control
// can have arrived yet.
void class_aid_service::Init()
{
    facilities.ini.WriteLog(QStringLiteral("Enter Init\n"));
    {
        std::lock_guard<std::mutex> lock(status_mutex);
        service_status = class_service_status();
    }
    facilities.ini.WriteLog(QStringLiteral("Left Init\n"));
}

// A manager that cannot be opened gives false too, so false does not prove that the service is
// absent.
bool class_aid_service::IsInstalled()
{
    facilities.ini.WriteLog(QStringLiteral("Enter IsInstalled\n"));
    const bool installed = facilities.manager.open_manager() && facilities.manager.exists(service_name());
    facilities.ini.WriteLog(installed ? QStringLiteral("... ... Service is installed\n")
                                      : QStringLiteral("... ... Service is not Installed\n"));
    facilities.ini.WriteLog(QStringLiteral("Left IsInstalled\n"));
    return installed;
}

// Succeeds without creating anything when the service exists already; the program path it was
// created with is then not updated.
bool class_aid_service::Install()
{
    facilities.ini.WriteLog(QStringLiteral("Enter Install\n"));
    facilities.ini.SetIniPath();
    if (IsInstalled())
        return true;
    if (!facilities.manager.open_manager())
        return false;
    if (!facilities.manager.create(service_name(), facilities.image_path)) {
        facilities.ini.WriteLog(QStringLiteral("... ... CreateService unsuccessfully\n"));
        return false;
    }
    facilities.ini.WriteLog(QStringLiteral("... ... CreateService successfully\n"));
    facilities.ini.WriteLog(QStringLiteral("Left Install\n"));
    return true;
}

// The service is started only if the manager could be opened; the ini log gets one line for either
// failure.
bool class_aid_service::RunService()
{
    facilities.ini.WriteLog(QStringLiteral("Enter RunService\n"));
    facilities.ini.SetIniPath();
    const bool ok = facilities.manager.open_manager() && facilities.manager.start(service_name());
    facilities.ini.WriteLog(ok ? QStringLiteral("... ... StartService successfully\n")
                               : QStringLiteral("... ... StartService unsuccessfully\n"));
    facilities.ini.WriteLog(QStringLiteral("Left RunService\n"));
    return ok;
}

// True only when the manager was opened and its stop succeeded. Called for "/stop", and ahead of
// Uninstall for "/uninstall".
bool class_aid_service::KillService()
{
    facilities.ini.WriteLog(QStringLiteral("Enter KillService\n"));
    facilities.ini.SetIniPath();
    const bool ok = facilities.manager.open_manager() && facilities.manager.stop(service_name());
    facilities.ini.WriteLog(ok ? QStringLiteral("... ... Stop service successfully\n")
                               : QStringLiteral("... ... Stop service unsuccessfully\n"));
    facilities.ini.WriteLog(QStringLiteral("Left KillService\n"));
    return ok;
}

// A service that is not found counts as success, and the autostart entry is then left alone.
// Otherwise that entry is deleted first, so it is gone even when removing the service fails
// afterwards.
bool class_aid_service::Uninstall()
{
    facilities.ini.WriteLog(QStringLiteral("Enter Uninstall\n"));
    facilities.ini.SetIniPath();
    if (!IsInstalled()) {
        facilities.ini.WriteLog(QStringLiteral("... ...Not found service\n"));
        facilities.ini.WriteLog(QStringLiteral("Left Uninstall\n"));
        return true;
    }
    facilities.ini.WriteLog(QStringLiteral("... ... Found service\n"));
    // The autostart entry goes with the service.
    if (facilities.delete_startup_shortcut)
        facilities.delete_startup_shortcut();
    if (!facilities.manager.open_manager())
        return false;
    const QString name = service_name();
    // Stopped here as well, for callers that did not use KillService first. Only the removal
    // decides the result.
    facilities.manager.stop(name);
    if (!facilities.manager.remove(name)) {
        ReportServiceEvent(QStringLiteral("Service could not be deleted"));
        return false;
    }
    facilities.ini.WriteLog(QStringLiteral("... ...Service be deleted\n"));
    facilities.ini.WriteLog(QStringLiteral("Left Uninstall\n"));
    return true;
}

// Runs for the whole life of the service and returns once it has stopped. Without a registered
// handler no stop could arrive, so it then leaves before any state is reported and the monitor is
// not started.
void class_aid_service::ServiceMain()
{
    facilities.ini.WriteLog(QStringLiteral("Enter ServiceMain\n"));
    facilities.ini.SetIniPath();
    {
        std::lock_guard<std::mutex> lock(status_mutex);
        // Set before the handler is registered, so that a control arriving at once finds a
        // prepared status; the report follows after registration.
        service_status.state = class_service_status::start_pending;
        service_status.controls_accepted = 1;
    }
    if (!facilities.manager.register_handler(service_name(), [this](unsigned code) { Handler(code); })) {
        ReportServiceEvent(QStringLiteral("Handler not installed"));
        facilities.ini.WriteLog(QStringLiteral("... ... RegisterServiceCtrlHandler unsuccessfully\n"));
        facilities.ini.WriteLog(QStringLiteral("Left ServiceMain\n"));
        return;
    }
    set_state(class_service_status::start_pending, true);
    {
        // The progress fields belong to a pending state and are cleared before running is
        // reported.
        std::lock_guard<std::mutex> lock(status_mutex);
        service_status.exit_code = 0;
        service_status.checkpoint = 0;
        service_status.wait_hint = 0;
    }
    set_state(class_service_status::running, true);
    facilities.ini.WriteLog(QStringLiteral("... ... RegisterServiceCtrlHandler successfully\n"));
    Run();
    // Reported only after Run has joined the monitor thread, so no monitoring goes on behind a
    // stopped state. It also follows directly when another process holds the run mutex.
    set_state(class_service_status::stopped, true);
    ReportServiceEvent(QStringLiteral("Service stopped"));
    facilities.ini.WriteLog(QStringLiteral("Left ServiceMain\n"));
}

// Only the stop control has an effect; the other known codes are just logged and leave the state
// as it is.
void class_aid_service::Handler(unsigned code)
{
    facilities.ini.WriteLog(QStringLiteral("Enter WINAPI Handler\n"));
    switch (code) {
    case class_service_manager::control_stop:
        facilities.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_STOP\n"));
        // The state changes before the stop request is set. In the other order the monitor could
        // end first, and stop_pending would overwrite the final stopped state.
        set_state(class_service_status::stop_pending, true);
        facilities.stop.set();
        break;
    case class_service_manager::control_pause:
        facilities.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_PAUSE\n"));
        break;
    case class_service_manager::control_continue:
        facilities.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_CONTINUE\n"));
        break;
    case class_service_manager::control_interrogate:
        facilities.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_INTERROGATE\n"));
        break;
    case class_service_manager::control_shutdown:
        facilities.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_SHUTDOWN\n"));
        break;
    default:
        ReportServiceEvent(QStringLiteral("Bad service request"));
        break;
    }
    facilities.ini.WriteLog(QStringLiteral("Left WINAPI Handler\n"));
}

void class_aid_service::Run()
{
    facilities.ini.WriteLog(QStringLiteral("Enter Run\n"));
    // Declared before the thread, so the lock object exists until the monitor has been joined.
    class_named_mutex mutex(facilities.run_mutex_path);
    // Only one service process monitors; one that cannot make the lock file
    // runs as one that could not make the mutex would.
    if (mutex.take() == class_named_mutex::held_elsewhere)
        return;
    facilities.ini.SetIniPath();
    std::thread monitor;
    bool created = false;
    // std::thread throws system_error when the system cannot start a thread; caught here, that
    // becomes a log line and Run returns at once, which stops the service.
    try {
        monitor = std::thread(facilities.monitor);
        created = true;
    } catch (const std::system_error&) {
    }
    facilities.ini.WriteLog(created ? QStringLiteral("... ... Create StartMonitorNetCardThread OK\n")
                                    : QStringLiteral("... ... Create StartMonitorNetCardThread Failed\n"));
    facilities.ini.WriteLog(QStringLiteral("... ... In Run WaitForSingleObject\n"));
    // Joining a thread that was not started would throw, and destroying a running one without
    // joining would end the process.
    if (created)
        monitor.join();
    facilities.ini.WriteLog(QStringLiteral("Left Run, so found signal\n"));
}

// Text beyond 255 characters is cut off: of 300 the last 45 are lost.
void class_aid_service::ReportServiceEvent(const QString& text)
{
    facilities.ini.SetIniPath();
    facilities.events.report(service_name(), text.left(event_text_limit));
}
