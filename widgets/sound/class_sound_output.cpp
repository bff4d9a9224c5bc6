/*
 * Answers whether sound can be played, from an installed probe if there is one, otherwise from the
 * environment, socket paths and device names.
 */
#include "class_sound_output.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace {

std::function<bool()>& probe_in_use()
{
    // Built on first use, so a probe can be set even during static initialisation.
    static std::function<bool()> probe;
    return probe;
}

} // namespace

bool class_sound_output::available()
{
    const std::function<bool()>& probe = probe_in_use();
    return probe ? probe() : machine_has_output();
}

void class_sound_output::set_probe(std::function<bool()> probe)
{
    probe_in_use() = std::move(probe);
}

// Cheapest evidence first; a socket path only has to exist, nothing connects to it. The device
// pattern accepts pcmC0D0p but not the capture node pcmC0D0c.
bool class_sound_output::machine_has_output()
{
    // A sound server says where it is, or listens where its clients look.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QStringList sockets{QStringLiteral("/run/pulse/native")};
    if (!runtime.isEmpty())
        sockets << runtime + QStringLiteral("/pulse/native") << runtime + QStringLiteral("/pipewire-0");
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket))
            return true;
    // ALSA's playback devices: pcmC<card>D<device>p.
    return !QDir(QStringLiteral("/dev/snd"))
                .entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files)
                .isEmpty();
}
