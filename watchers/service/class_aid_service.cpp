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

class_aid_service::class_aid_service(const parts& p) : m_parts(p) {}

QString class_aid_service::service_name() const
{
    return m_parts.ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("SERVICE_NAME"),
                                           QString());
}

class_service_status class_aid_service::status() const
{
    std::lock_guard<std::mutex> lock(m_status_mutex);
    return m_status;
}

void class_aid_service::set_state(unsigned state, bool report)
{
    class_service_status s;
    {
        std::lock_guard<std::mutex> lock(m_status_mutex);
        m_status.state = state;
        s = m_status;
    }
    if (report)
        m_parts.manager.report_status(s);
}

int class_aid_service::WinMain(const QString& command_line)
{
    m_parts.ini.SetIniPath();
    m_parts.ini.WriteLog(QStringLiteral("Enter WinMain\n"));
    Init();
    const QString name = service_name();
    const QString command = command_line.toLower();
    int code = exit_ok;
    if (command == QLatin1String("/install")) {
        const bool installed = Install();
        const bool started = RunService();
        code = !installed ? exit_failed : started ? exit_ok : exit_installed_not_started;
    } else if (command == QLatin1String("/uninstall")) {
        KillService();
        code = Uninstall() ? exit_ok : exit_failed;
    } else if (command == QLatin1String("/start")) {
        code = RunService() ? exit_ok : exit_failed;
    } else if (command == QLatin1String("/stop")) {
        code = KillService() ? exit_ok : exit_failed;
    } else if (!m_parts.manager.run_dispatcher(name, [this] { ServiceMain(); })) {
        ReportServiceEvent(QStringLiteral("Register Service Main Function Error!"));
        code = exit_failed;
    }
    m_parts.ini.WriteLog(QStringLiteral("Left WinMain\n"));
    return code;
}

void class_aid_service::Init()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter Init\n"));
    {
        std::lock_guard<std::mutex> lock(m_status_mutex);
        m_status = class_service_status();
    }
    m_parts.ini.WriteLog(QStringLiteral("Left Init\n"));
}

bool class_aid_service::IsInstalled()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter IsInstalled\n"));
    const bool installed = m_parts.manager.open_manager() && m_parts.manager.exists(service_name());
    m_parts.ini.WriteLog(installed ? QStringLiteral("... ... Service is installed\n")
                                   : QStringLiteral("... ... Service is not Installed\n"));
    m_parts.ini.WriteLog(QStringLiteral("Left IsInstalled\n"));
    return installed;
}

bool class_aid_service::Install()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter Install\n"));
    m_parts.ini.SetIniPath();
    if (IsInstalled())
        return true;
    if (!m_parts.manager.open_manager())
        return false;
    if (!m_parts.manager.create(service_name(), m_parts.image_path)) {
        m_parts.ini.WriteLog(QStringLiteral("... ... CreateService unsuccessfully\n"));
        return false;
    }
    m_parts.ini.WriteLog(QStringLiteral("... ... CreateService successfully\n"));
    m_parts.ini.WriteLog(QStringLiteral("Left Install\n"));
    return true;
}

bool class_aid_service::RunService()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter RunService\n"));
    m_parts.ini.SetIniPath();
    const bool ok = m_parts.manager.open_manager() && m_parts.manager.start(service_name());
    m_parts.ini.WriteLog(ok ? QStringLiteral("... ... StartService successfully\n")
                            : QStringLiteral("... ... StartService unsuccessfully\n"));
    m_parts.ini.WriteLog(QStringLiteral("Left RunService\n"));
    return ok;
}

bool class_aid_service::KillService()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter KillService\n"));
    m_parts.ini.SetIniPath();
    const bool ok = m_parts.manager.open_manager() && m_parts.manager.stop(service_name());
    m_parts.ini.WriteLog(ok ? QStringLiteral("... ... Stop service successfully\n")
                            : QStringLiteral("... ... Stop service unsuccessfully\n"));
    m_parts.ini.WriteLog(QStringLiteral("Left KillService\n"));
    return ok;
}

bool class_aid_service::Uninstall()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter Uninstall\n"));
    m_parts.ini.SetIniPath();
    if (!IsInstalled()) {
        m_parts.ini.WriteLog(QStringLiteral("... ...Not found service\n"));
        m_parts.ini.WriteLog(QStringLiteral("Left Uninstall\n"));
        return true;
    }
    m_parts.ini.WriteLog(QStringLiteral("... ... Found service\n"));
    // The autostart entry goes with the service.
    if (m_parts.delete_startup_shortcut)
        m_parts.delete_startup_shortcut();
    if (!m_parts.manager.open_manager())
        return false;
    const QString name = service_name();
    m_parts.manager.stop(name);
    if (!m_parts.manager.remove(name)) {
        ReportServiceEvent(QStringLiteral("Service could not be deleted"));
        return false;
    }
    m_parts.ini.WriteLog(QStringLiteral("... ...Service be deleted\n"));
    m_parts.ini.WriteLog(QStringLiteral("Left Uninstall\n"));
    return true;
}

void class_aid_service::ServiceMain()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter ServiceMain\n"));
    m_parts.ini.SetIniPath();
    {
        std::lock_guard<std::mutex> lock(m_status_mutex);
        m_status.state = class_service_status::start_pending;
        m_status.controls_accepted = 1;
    }
    if (!m_parts.manager.register_handler(service_name(), [this](unsigned code) { Handler(code); })) {
        ReportServiceEvent(QStringLiteral("Handler not installed"));
        m_parts.ini.WriteLog(QStringLiteral("... ... RegisterServiceCtrlHandler unsuccessfully\n"));
        m_parts.ini.WriteLog(QStringLiteral("Left ServiceMain\n"));
        return;
    }
    set_state(class_service_status::start_pending, true);
    {
        std::lock_guard<std::mutex> lock(m_status_mutex);
        m_status.exit_code = 0;
        m_status.checkpoint = 0;
        m_status.wait_hint = 0;
    }
    set_state(class_service_status::running, true);
    m_parts.ini.WriteLog(QStringLiteral("... ... RegisterServiceCtrlHandler successfully\n"));
    Run();
    set_state(class_service_status::stopped, true);
    ReportServiceEvent(QStringLiteral("Service stopped"));
    m_parts.ini.WriteLog(QStringLiteral("Left ServiceMain\n"));
}

void class_aid_service::Handler(unsigned code)
{
    m_parts.ini.WriteLog(QStringLiteral("Enter WINAPI Handler\n"));
    switch (code) {
    case class_service_manager::control_stop:
        m_parts.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_STOP\n"));
        set_state(class_service_status::stop_pending, true);
        m_parts.stop.set();
        break;
    case class_service_manager::control_pause:
        m_parts.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_PAUSE\n"));
        break;
    case class_service_manager::control_continue:
        m_parts.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_CONTINUE\n"));
        break;
    case class_service_manager::control_interrogate:
        m_parts.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_INTERROGATE\n"));
        break;
    case class_service_manager::control_shutdown:
        m_parts.ini.WriteLog(QStringLiteral("... ... SERVICE_CONTROL_SHUTDOWN\n"));
        break;
    default:
        ReportServiceEvent(QStringLiteral("Bad service request"));
        break;
    }
    m_parts.ini.WriteLog(QStringLiteral("Left WINAPI Handler\n"));
}

void class_aid_service::Run()
{
    m_parts.ini.WriteLog(QStringLiteral("Enter Run\n"));
    class_named_mutex mutex(m_parts.run_mutex_path);
    // Only one service process monitors; one that cannot make the lock file
    // runs as one that could not make the mutex would.
    if (mutex.take() == class_named_mutex::held_elsewhere)
        return;
    m_parts.ini.SetIniPath();
    std::thread monitor;
    bool created = false;
    try {
        monitor = std::thread(m_parts.monitor);
        created = true;
    } catch (const std::system_error&) {
    }
    m_parts.ini.WriteLog(created ? QStringLiteral("... ... Create StartMonitorNetCardThread OK\n")
                                 : QStringLiteral("... ... Create StartMonitorNetCardThread Failed\n"));
    m_parts.ini.WriteLog(QStringLiteral("... ... In Run WaitForSingleObject\n"));
    if (created)
        monitor.join();
    m_parts.ini.WriteLog(QStringLiteral("Left Run, so found signal\n"));
}

void class_aid_service::ReportServiceEvent(const QString& text)
{
    m_parts.ini.SetIniPath();
    m_parts.events.report(service_name(), text.left(event_text_limit));
}
