/*
 * Maps DIAG requests, AT lines and control words to handlers, and fills a device state from a
 * fixture folder. Adding and looking up build the key the same way: a packed number for DIAG,
 * upper case for AT, the exact name for controls. A lookup returns a pointer into the table, or
 * null when nothing is registered, and the pointer holds only until that table is next changed.
 */
#include "class_emulator_dispatch.h"

#include <QDir>
#include <QFileInfo>

namespace {
quint32 key(quint8 subsystem, quint16 command)
{
    // The subsystem sits above the 16 command bits, so no two pairs share a key: 0xD9 and 0x0040
    // give 0xD90040.
    return (quint32(subsystem) << 16) | command;
}
} // namespace

void class_emulator_dispatch::add_diag(quint8 subsystem, quint16 command, diag_handler handler)
{
    diag.insert(key(subsystem, command), std::move(handler));
}

void class_emulator_dispatch::add_at(const QByteArray& command, at_handler handler)
{
    at.insert(command.toUpper(), std::move(handler));
}

void class_emulator_dispatch::add_control(const QString& name, const QString& usage, control_handler handler)
{
    control.insert(name, std::move(handler));
    control_help.insert(name, usage);
}

void class_emulator_dispatch::add_fixture_loader(const QString& family, fixture_loader loader)
{
    loaders.append({family, std::move(loader)});
}

const class_emulator_dispatch::diag_handler* class_emulator_dispatch::find_diag(quint8 subsystem,
                                                                                quint16 command) const
{
    const auto it = diag.constFind(key(subsystem, command));
    return it == diag.constEnd() ? nullptr : &it.value();
}

const class_emulator_dispatch::at_handler* class_emulator_dispatch::find_at(const QByteArray& command) const
{
    const auto it = at.constFind(command.toUpper());
    return it == at.constEnd() ? nullptr : &it.value();
}

const class_emulator_dispatch::control_handler*
class_emulator_dispatch::find_control(const QString& name) const
{
    const auto it = control.constFind(name);
    return it == control.constEnd() ? nullptr : &it.value();
}

QStringList class_emulator_dispatch::control_usage() const
{
    QStringList lines;
    for (auto it = control_help.constBegin(); it != control_help.constEnd(); ++it)
        lines << it.value();
    return lines;
}

bool class_emulator_dispatch::load_fixture(class_emulator_state& state, const QString& folder,
                                           QString& error) const
{
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("no fixture folder %1").arg(folder);
        return false;
    }
    const QString ini_path = QDir(folder).filePath(QStringLiteral("device.ini"));
    // Tested here because QSettings takes a missing file for empty settings, not for an error.
    if (!QFileInfo::exists(ini_path)) {
        error = QStringLiteral("no device.ini in %1").arg(folder);
        return false;
    }
    QSettings ini(ini_path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        error = QStringLiteral("%1 cannot be read").arg(ini_path);
        return false;
    }
    // Loaders run in the order they were added, and the first failure ends the load. What earlier
    // loaders wrote stays in state, so after false it may be half filled.
    for (const auto& loader : loaders) {
        QString family_error;
        if (!loader.second(state, ini, folder, family_error)) {
            error = QStringLiteral("%1: %2").arg(loader.first, family_error);
            return false;
        }
    }
    return true;
}
