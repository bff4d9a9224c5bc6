// Lists the devices, starts the first one that answers (on its diagnostic port
// first), logs in with the password given on the command line, prints the status
// and shuts down, printing the status code of each step. The password itself is
// never printed.
//
//   devlink_demo [--config DIR] PASSWORD
//
// DIR holds dev.xml and serial_config.xml (default: config/ of the program folder,
// build/dist/config for this build).
#include "class_bl_interface.h"
#include "class_port_role.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

void step(const char* name, int status, const QString& detail = QString())
{
    if (detail.isEmpty())
        std::printf("%s: %d\n", name, status);
    else
        std::printf("%s: %d (%s)\n", name, status, detail.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString describe(const class_device_property& d)
{
    return QStringLiteral("%1 [%2] at %3, protocol set %4, state %5")
        .arg(d.device_display_name, d.device_model_name, d.device_address)
        .arg(d.protocol_set)
        .arg(d.device_state);
}

QString default_config_dir()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("config"), QStringLiteral("../dist/config")}) {
        if (QFileInfo::exists(program.filePath(candidate + QStringLiteral("/dev.xml"))))
            return QDir::cleanPath(program.filePath(candidate));
    }
    return program.filePath(QStringLiteral("config"));
}

int usage()
{
    std::fprintf(stderr, "usage: devlink_demo [--config DIR] PASSWORD\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString config = default_config_dir();
    if (args.size() >= 2 && args[0] == QLatin1String("--config")) {
        config = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--")))
        return usage();
    QString password = args[0];

    class_bl_interface sdk;
    step("set_support_device_list_config_file",
         sdk.set_support_device_list_config_file(config + QStringLiteral("/dev.xml")), config + "/dev.xml");
    step("set_serial_config_file", sdk.set_serial_config_file(config + QStringLiteral("/serial_config.xml")),
         config + "/serial_config.xml");

    QList<class_device_property> devices;
    const int listed = sdk.get_devices_list(devices);
    step("get_devices_list", listed, QStringLiteral("%1 found").arg(devices.size()));
    for (int i = 0; i < devices.size(); ++i)
        std::printf("  %d: %s\n", i, describe(devices[i]).toLocal8Bit().constData());
    if (devices.isEmpty())
        return 1;

    // A device whose ports the registry does not group is listed once per port that
    // reports it, in registry order. The entries on the port its protocol set speaks
    // on (the AT port for the AT sets, else the diagnostic port) are tried first: a
    // DIAG handshake sent to the AT port only waits for its time-out. The first that
    // answers is started.
    const QString serial_config = config + QStringLiteral("/serial_config.xml");
    std::stable_partition(devices.begin(), devices.end(), [&](const class_device_property& d) {
        const bool at_set =
            d.protocol_set == protocol_set_at_td_sprd || d.protocol_set == protocol_set_at_td_lct;
        return class_port_role::of_port(serial_config, d.device_address) ==
               (at_set ? class_port_role::ROLE_AT : class_port_role::ROLE_DIAGNOSTIC);
    });
    int started = -1;
    for (const class_device_property& d : devices) {
        started = sdk.startup(d);
        step("startup", started, d.device_address);
        if (started == NORVIK_OK)
            break;
    }
    if (started != NORVIK_OK)
        return 1;

    bool matches = false;
    const int verified = sdk.device_connection_verify_password(password, matches);
    step("device_connection_verify_password", verified,
         verified == NORVIK_OK ? (matches ? QStringLiteral("matches") : QStringLiteral("does not match"))
                               : QString());
    int answer = -1;
    int login = NORVIK_FAILED;
    if (verified == NORVIK_OK && matches) {
        login = sdk.device_connection_send_login_to_device(answer);
        step("device_connection_send_login_to_device", login,
             login == NORVIK_OK ? QStringLiteral("device answer %1").arg(answer) : QString());
    }

    class_device_property selected;
    const int got = sdk.get_selected_device(selected);
    step("get_selected_device", got, describe(selected));
    std::printf("login status: %s\n",
                sdk.device_connection_get_login_status() ? "logged in" : "not logged in");
    int battery = 0;
    const int r = sdk.setting_status_get_device_battery(battery);
    step("setting_status_get_device_battery", r,
         r == NORVIK_OK ? QStringLiteral("%1 %").arg(battery) : QString());

    if (sdk.device_connection_get_login_status())
        step("device_connection_logout_device", sdk.device_connection_logout_device());
    step("shutdown", sdk.shutdown());
    return verified == NORVIK_OK && matches && login == NORVIK_OK && answer == 0 ? 0 : 1;
}
