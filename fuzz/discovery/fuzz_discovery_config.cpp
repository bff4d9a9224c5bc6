// The discovery configuration: the supported-device list or the serial
// configuration (first byte, bit 0), then after a zero byte a registration
// folder entry, read through the walk. Ports are never opened: every port name
// the registry gives is turned into one that is not a device path.
#include "class_bl_device_manager_base.h"
#include "class_port_registry_linux.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class no_open_registry : public class_port_registry_linux
{
public:
    using class_port_registry_linux::class_port_registry_linux;
    QString get_port_name(const QString& id) const override
    {
        const QString name = class_port_registry_linux::get_port_name(id);
        return name.isEmpty() ? name : QStringLiteral("COM:") + name;
    }
};

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

const QByteArray fixed_list = "<l><d device_model_name=\"RL-Q31\" protocol_set=\"200\"/></l>";
const QByteArray fixed_serial =
    "<s><x services_path=\"registry:svc\"/><x services_path=\"sysfs:option\"/></s>";

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static class_bl_device_manager_base* manager = [] {
        QDir().mkpath(dir.path() + "/ports/svc");
        QFile::setPermissions(dir.path() + "/ports", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(dir.path() + "/ports/svc",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto* m = new class_bl_device_manager_base;
        m->set_port_registry(std::make_unique<no_open_registry>(dir.path() + "/sys", dir.path() + "/ports"));
        return m;
    }();
    if (size == 0)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const int zero = all.indexOf('\0');
    const QByteArray config = zero < 0 ? all : all.left(zero);
    const QByteArray entry = zero < 0 ? QByteArray() : all.mid(zero + 1);

    const bool is_list = (data[0] & 1) == 0;
    write(dir.path() + "/dev.xml", is_list ? config : fixed_list);
    write(dir.path() + "/serial_config.xml", is_list ? fixed_serial : config);
    write(dir.path() + "/ports/svc/entry", entry);

    manager->set_support_device_list_config_file(dir.path() + "/dev.xml");
    manager->set_serial_config_file(dir.path() + "/serial_config.xml");
    QList<class_device_property> list;
    manager->get_devices_list(list);
    if (!list.isEmpty()) // nothing is ever probed, so nothing can be found
        __builtin_trap();
    class_device_property d;
    manager->is_supported_device(d, QString::fromUtf8(entry));
    return 0;
}
