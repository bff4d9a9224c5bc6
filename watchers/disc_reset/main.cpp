// DiscReset: resets the device's virtual CD-ROM, so that the device shows its
// other functions: every CD-ROM drive whose vendor, model or label holds
// CONFIG/CDROM_FINDWORD is ejected with the system's eject. Exit code 0 when
// one was ejected, 1 when none was.
#include "class_cdrom_drives_udev.h"
#include "class_file_trust.h"
#include "class_service_ini.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    class_service_ini ini;
    ini.SetIniPath();
    const QString word =
        ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("CDROM_FINDWORD"), QString());
    const QString eject = class_file_trust::system_program(QStringLiteral("eject"));
    if (eject.isEmpty()) {
        std::fprintf(stderr, "DiscReset: no eject program\n");
        return 1;
    }
    int ejected = 0;
    for (const class_cdrom_drives::drive& d : class_cdrom_drives_udev().drives()) {
        if (!d.is_cdrom || !class_cdrom_drives::holds_find_word(d.identity, word))
            continue;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(eject, {d.devnode});
        const bool ok =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        std::fprintf(stderr, "DiscReset: %s %s\n", qPrintable(d.devnode), ok ? "ejected" : "not ejected");
        if (ok)
            ++ejected;
    }
    return ejected > 0 ? 0 : 1;
}
