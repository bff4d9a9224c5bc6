#include "class_emulator_dispatch.h"

#include <QDir>
#include <QFileInfo>

namespace {
quint32 key(quint8 subsystem, quint16 command)
{
    return (quint32(subsystem) << 16) | command;
}
} // namespace

void class_emulator_dispatch::add_diag(quint8 subsystem, quint16 command, diag_handler handler)
{
    m_diag.insert(key(subsystem, command), std::move(handler));
}

void class_emulator_dispatch::add_at(const QByteArray& command, at_handler handler)
{
    m_at.insert(command.toUpper(), std::move(handler));
}

void class_emulator_dispatch::add_control(const QString& name, const QString& usage, control_handler handler)
{
    m_control.insert(name, std::move(handler));
    m_control_usage.insert(name, usage);
}

void class_emulator_dispatch::add_fixture_loader(const QString& family, fixture_loader loader)
{
    m_loaders.append({family, std::move(loader)});
}

const class_emulator_dispatch::diag_handler* class_emulator_dispatch::find_diag(quint8 subsystem,
                                                                                quint16 command) const
{
    const auto it = m_diag.constFind(key(subsystem, command));
    return it == m_diag.constEnd() ? nullptr : &it.value();
}

const class_emulator_dispatch::at_handler* class_emulator_dispatch::find_at(const QByteArray& command) const
{
    const auto it = m_at.constFind(command.toUpper());
    return it == m_at.constEnd() ? nullptr : &it.value();
}

const class_emulator_dispatch::control_handler*
class_emulator_dispatch::find_control(const QString& name) const
{
    const auto it = m_control.constFind(name);
    return it == m_control.constEnd() ? nullptr : &it.value();
}

QStringList class_emulator_dispatch::control_usage() const
{
    QStringList lines;
    for (auto it = m_control_usage.constBegin(); it != m_control_usage.constEnd(); ++it)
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
    if (!QFileInfo::exists(ini_path)) {
        error = QStringLiteral("no device.ini in %1").arg(folder);
        return false;
    }
    QSettings ini(ini_path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        error = QStringLiteral("%1 cannot be read").arg(ini_path);
        return false;
    }
    for (const auto& loader : m_loaders) {
        QString family_error;
        if (!loader.second(state, ini, folder, family_error)) {
            error = QStringLiteral("%1: %2").arg(loader.first, family_error);
            return false;
        }
    }
    return true;
}
