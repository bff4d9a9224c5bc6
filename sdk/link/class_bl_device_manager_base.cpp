#include "class_bl_device_manager_base.h"

#include "class_data_router.h"
#include "class_port_registry_linux.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "norvik_error.h"
#include "xml_depth.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QSet>
#include <QTimer>

#include <atomic>

namespace {

// 0 nothing to report, 1 plugged in, 2 removed. Written by the library's thread,
// read and cleared by the poll in one exchange so that no report is lost between.
std::atomic<int> g_plug_latch{0};

constexpr int plug_poll_ms = 10;
constexpr int hello_tries = 5;
const QLatin1String empty_name_model("Roamlet");

// A configuration file that cannot be opened, is not XML or nests deeper than
// any real one is unreadable.
bool read_config_document(const QString& path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (xml_nests_deeper_than(content, xml_config_max_depth))
        return false;
    return doc.setContent(content);
}

int attribute_int(const QDomElement& e, const QString& name)
{
    bool ok = false;
    const int v = e.attribute(name).toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

int monitor_device_status_changed_callback(bool plugged_in)
{
    const int v = plugged_in ? usb_device_plugged_in : usb_device_removed;
    g_plug_latch.store(v);
    return v;
}

class_bl_device_manager_base::class_bl_device_manager_base(QObject* parent)
    : class_bl_common(parent), m_port_registry(std::make_unique<class_port_registry_linux>())
{
    qRegisterMetaType<USB_DEVICE_PLUG_STATUS>("USB_DEVICE_PLUG_STATUS");
    qRegisterMetaType<class_device_property>("class_device_property");
    m_plug_timer = new QTimer(this);
    m_time_out = 1000;
    m_probe_router = new class_data_router(this);
    start_monitor_usb();
}

class_bl_device_manager_base::~class_bl_device_manager_base()
{
    stop_monitor_usb();
}

void class_bl_device_manager_base::set_port_registry(std::unique_ptr<class_port_registry> registry)
{
    m_port_registry = registry ? std::move(registry) : std::make_unique<class_port_registry_linux>();
}

int class_bl_device_manager_base::set_support_device_list_config_file(const QString& path)
{
    m_support_device_list_config_file = path;
    return get_supported_devices_list();
}

int class_bl_device_manager_base::set_serial_config_file(const QString& path)
{
    m_serial_config_file = path;
    return 0;
}

int class_bl_device_manager_base::get_supported_devices_list()
{
    QDomDocument doc(QStringLiteral("supported_devices_config_doc"));
    if (!read_config_document(m_support_device_list_config_file, doc))
        return NORVIK_FAILED;

    // The lists are replaced, not added to, so that an entry taken out of the
    // file is gone at the next read; a file that cannot be read keeps them.
    QList<QString> names;
    QList<class_device_property> devices;
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (attribute_int(e, QStringLiteral("forbidden")) == 1)
            continue;
        class_device_property device;
        device.device_model_name = e.attribute(QStringLiteral("device_model_name"));
        device.device_display_name = e.attribute(QStringLiteral("device_display_name"));
        device.device_address = e.attribute(QStringLiteral("device_address"));
        device.protocol_set = attribute_int(e, QStringLiteral("protocol_set"));
        device.device_state = 1;
        names.append(device.device_model_name);
        devices.append(device);
    }
    QMutexLocker lock(&m_support_mutex);
    m_support_device_names = names;
    m_support_devices = devices;
    return 0;
}

int class_bl_device_manager_base::get_devices_list(QList<class_device_property>& devices)
{
    get_devices_list_serial(devices);
    return 0;
}

int class_bl_device_manager_base::get_devices_list_serial(QList<class_device_property>& devices)
{
    return get_devices_list_serial_win(devices);
}

bool class_bl_device_manager_base::read_services_paths(const QString& serial_config_file, QStringList& paths)
{
    QDomDocument doc(QStringLiteral("serial_config_doc"));
    if (!read_config_document(serial_config_file, doc))
        return false;
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            paths.append(n.toElement().attribute(QStringLiteral("services_path")));
    }
    return true;
}

int class_bl_device_manager_base::get_devices_list_serial_win(QList<class_device_property>& devices)
{
    QStringList services_paths;
    if (!read_services_paths(m_serial_config_file, services_paths))
        return 3;
    // A port is probed once, however many services list its instance.
    QSet<QString> seen_instances;
    QSet<QString> seen_ports;
    QList<found_port> probed;
    for (const QString& services_path : qAsConst(services_paths)) {
        const QStringList instances = m_port_registry->get_service_instances(services_path);
        for (const QString& id : instances) {
            if (seen_instances.contains(id))
                continue;
            seen_instances.insert(id);
            const QString friendly_name = m_port_registry->get_friendly_name(id);
            found_port f;
            if (friendly_name.contains(QLatin1String("Diagnostic")))
                f.diagnostic = true;
            else if (friendly_name.contains(QLatin1String("AT")))
                f.diagnostic = false;
            else
                continue;
            f.port = m_port_registry->get_port_name(id);
            if (!f.port.isEmpty()) {
                if (seen_ports.contains(f.port))
                    continue;
                seen_ports.insert(f.port);
            }
            f.container = m_port_registry->get_container_id(id);
            const int r = f.diagnostic ? get_device_property_by_serial_diag(f.device, f.port)
                                       : get_device_property_by_serial_at(f.device, f.port);
            f.answered = r == 0;
            // A port that answered another model belongs to another device.
            f.silent = !f.answered && f.device.device_model_name.isEmpty();
            probed.append(f);
        }
    }
    for (const found_port& f : one_row_per_device(probed))
        devices.append(f.device);
    return 0;
}

bool class_bl_device_manager_base::speaks_at(int protocol_set)
{
    return protocol_set == protocol_set_at_td_sprd || protocol_set == protocol_set_at_td_lct;
}

QList<class_bl_device_manager_base::found_port>
class_bl_device_manager_base::one_row_per_device(const QList<found_port>& probed)
{
    // Both ports of a device report its model; the device is one row, on the
    // port its protocol set talks over (the diagnostic port for the DIAG sets).
    // A start sends that protocol to the row's address, so a row never names a
    // port of the other kind: DIAG frames on an AT port reach a modem.
    auto fits = [](const found_port& f) { return f.diagnostic != speaks_at(f.device.protocol_set); };
    QHash<QString, QString> diag_port_of_container;
    QHash<QString, QString> at_port_of_container;
    for (const found_port& f : probed) {
        QHash<QString, QString>& ports = f.diagnostic ? diag_port_of_container : at_port_of_container;
        if (!f.container.isEmpty() && !ports.contains(f.container))
            ports.insert(f.container, f.port);
    }
    QList<found_port> rows;
    for (const found_port& f : probed) {
        if (!f.answered)
            continue;
        int same = -1;
        for (int i = 0; i < rows.size() && !f.container.isEmpty(); ++i) {
            if (rows.at(i).container == f.container) {
                same = i;
                break;
            }
        }
        if (same < 0)
            rows.append(f);
        else if (fits(f) && !fits(rows.at(same)))
            rows[same] = f;
    }

    // A row found on the other kind of port (only that port answered: the right
    // one is busy or slow) goes over its device's port of the right kind. An
    // address that the supported list gives stays.
    auto key = [](const class_device_property& d) {
        return d.device_model_name + QLatin1Char('\n') + d.device_display_name + QLatin1Char('\n') +
               QString::number(d.protocol_set);
    };
    QList<int> unplaced;
    QHash<QString, int> unplaced_of_key;
    QHash<QString, int> placed_of_key; // rows on a port of the right kind that no container ties
    for (int i = 0; i < rows.size(); ++i) {
        found_port& f = rows[i];
        if (fits(f)) {
            if (f.container.isEmpty())
                ++placed_of_key[key(f.device)];
            continue;
        }
        if (f.device.device_address != f.port)
            continue;
        const QHash<QString, QString>& ports = f.diagnostic ? at_port_of_container : diag_port_of_container;
        if (!f.container.isEmpty() && ports.contains(f.container)) {
            f.device.device_address = ports.value(f.container);
            continue;
        }
        unplaced.append(i);
        ++unplaced_of_key[key(f.device)];
    }
    // Without a container the registry does not say which ports make one device.
    // The rows on the right kind of port stand for as many devices of their model
    // as there are; one more row of that model can only be a device whose right
    // port stayed silent, and when that is the one such device and there are as
    // many silent ports of that kind that no container ties, they are its ports.
    // Any other such row is left out.
    QSet<QString> models_in_excess;
    QString excess_key;
    int excess = 0;
    bool want_diagnostic = true;
    for (int i : qAsConst(unplaced)) {
        const QString k = key(rows.at(i).device);
        const int more = unplaced_of_key.value(k) - placed_of_key.value(k);
        if (more > 0 && !models_in_excess.contains(k)) {
            models_in_excess.insert(k);
            excess_key = k;
            excess = more;
            want_diagnostic = !speaks_at(rows.at(i).device.protocol_set);
        }
    }
    QStringList silent_ports;
    if (models_in_excess.size() == 1) {
        for (const found_port& p : probed) {
            if (p.silent && p.container.isEmpty() && p.diagnostic == want_diagnostic && !p.port.isEmpty())
                silent_ports.append(p.port);
        }
    }
    // The rows of that model are alike but for the ports they were found on,
    // which they leave: the first ones take the silent ports.
    QSet<int> dropped;
    int paired = 0;
    for (int i : qAsConst(unplaced)) {
        found_port& f = rows[i];
        if (silent_ports.size() == excess && paired < excess && key(f.device) == excess_key)
            f.device.device_address = silent_ports.at(paired++);
        else
            dropped.insert(i);
    }
    QList<found_port> kept;
    for (int i = 0; i < rows.size(); ++i) {
        if (!dropped.contains(i))
            kept.append(rows.at(i));
    }
    return kept;
}

QString class_bl_device_manager_base::get_port_friendly_name(const QString& serial_config_file,
                                                             const class_port_registry& registry,
                                                             const QString& port)
{
    QStringList services_paths;
    if (port.isEmpty() || !read_services_paths(serial_config_file, services_paths))
        return QString();
    for (const QString& services_path : qAsConst(services_paths)) {
        for (const QString& id : registry.get_service_instances(services_path)) {
            if (registry.get_port_name(id) == port)
                return registry.get_friendly_name(id);
        }
    }
    return QString();
}

int class_bl_device_manager_base::set_device_to_devices_list_diag(QList<class_device_property>& devices,
                                                                  const QString& port)
{
    class_device_property device;
    const int r = get_device_property_by_serial_diag(device, port);
    if (r == 0)
        devices.append(device);
    return r;
}

int class_bl_device_manager_base::set_device_to_devices_list_at(QList<class_device_property>& devices,
                                                                const QString& port)
{
    class_device_property device;
    const int r = get_device_property_by_serial_at(device, port);
    if (r == 0)
        devices.append(device);
    return r;
}

int class_bl_device_manager_base::get_device_property_by_serial_diag(class_device_property& device,
                                                                     const QString& port)
{
    const int started = start_com(port);
    if (started != 0)
        return started;
    // A port that did not open (gone, or held by the connected device) cannot
    // answer: it is skipped without waiting for the time-out.
    if (!m_probe_router->is_port_open()) {
        stop_com();
        return 3;
    }
    const int asked = get_device_name_by_serial_diag(device.device_model_name);
    device.device_state = 0;
    device.device_address = port;
    stop_com();
    if (asked != 0)
        return 3;
    return is_supported_device(device, device.device_model_name);
}

int class_bl_device_manager_base::get_device_property_by_serial_at(class_device_property& device,
                                                                   const QString& port)
{
    const int started = start_com(port);
    if (started != 0)
        return started;
    if (!m_probe_router->is_port_open() || say_hello_at() != 0) {
        stop_com();
        return 3;
    }
    const int asked = get_device_name_by_serial_at(device.device_model_name);
    device.device_state = 0;
    device.device_address = port;
    stop_com();
    if (asked != 0)
        return 3;
    return is_supported_device(device, device.device_model_name);
}

int class_bl_device_manager_base::get_device_name_by_serial_diag(QString& name)
{
    if (!m_protocol_diag)
        return 3;
    class_send_cmd cmd;
    m_protocol_diag->make_get_handshake_device_name_cmd(cmd);
    class_response_cmd response;
    if (m_probe_router->send_and_receive_cmd(response, cmd, m_time_out) != 0 || response.result != 0)
        return 3;
    QString decoded;
    m_protocol_diag->parse_get_handshake_device_name_res(decoded, response);
    name = decoded.isEmpty() ? QString(empty_name_model) : decoded;
    return 0;
}

int class_bl_device_manager_base::get_device_name_by_serial_at(QString& name)
{
    if (!m_protocol_at)
        return 3;
    class_send_cmd cmd;
    m_protocol_at->make_cgmm_read_cmd(cmd);
    class_response_cmd response;
    if (m_probe_router->send_and_receive_cmd(response, cmd, m_time_out) != 0 || response.result != 0)
        return 3;
    m_protocol_at->parse_cgmm_read_res(name, response);
    return 0;
}

int class_bl_device_manager_base::make_hello_at()
{
    if (!m_protocol_at)
        return 3;
    class_send_cmd cmd;
    m_protocol_at->make_hello_exec_cmd(cmd);
    class_response_cmd response;
    if (m_probe_router->send_and_receive_cmd(response, cmd, m_time_out) != 0 || response.result != 0)
        return 3;
    return 0;
}

int class_bl_device_manager_base::say_hello_at()
{
    for (int i = 0; i < hello_tries; ++i) {
        if (make_hello_at() == 0)
            return 0;
        // The port went away meanwhile: no further greeting can be answered.
        if (!m_probe_router->is_port_open())
            return 3;
    }
    return 3;
}

int class_bl_device_manager_base::is_supported_device(class_device_property& device,
                                                      const QString& model_name) const
{
    QMutexLocker lock(&m_support_mutex);
    const int i = m_support_device_names.indexOf(model_name);
    if (i < 0)
        return 3;
    const class_device_property& entry = m_support_devices.at(i);
    device.device_display_name = entry.device_display_name;
    device.protocol_set = entry.protocol_set;
    if (!entry.device_address.isEmpty())
        device.device_address = entry.device_address;
    return 0;
}

int class_bl_device_manager_base::start_com(QString port)
{
    return m_probe_router->start_com(port);
}

int class_bl_device_manager_base::stop_com()
{
    m_probe_router->stop_com();
    return 0;
}

QString class_bl_device_manager_base::probe_library_path()
{
    // The program's own folder; without an application object, the executable's.
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    if (dir.isEmpty() || !QFileInfo(dir).isAbsolute())
        return QString();
    return dir + QStringLiteral("/ext_plugins/libprobe_ext.so");
}

bool class_bl_device_manager_base::is_monitoring() const
{
    return m_probe_library && m_probe_library->isLoaded() && m_plug_timer->isActive();
}

void class_bl_device_manager_base::start_monitor_usb()
{
    start_monitor_usb_win();
}

void class_bl_device_manager_base::stop_monitor_usb()
{
    stop_monitor_usb_win();
}

void class_bl_device_manager_base::start_monitor_usb_win()
{
    if (m_probe_library)
        return;
    m_plug_timer->setSingleShot(false);
    connect(m_plug_timer, &QTimer::timeout, this, &class_bl_device_manager_base::slot_device_plug_changed,
            Qt::UniqueConnection);

    const QString path = probe_library_path();
    m_probe_library = new QLibrary(path);
    if (path.isEmpty() || !QFileInfo::exists(path) || !m_probe_library->load())
        return;
    m_register_callback =
        reinterpret_cast<probe_ext_register_callback>(m_probe_library->resolve("register_callback"));
    m_start_plug_sentinel =
        reinterpret_cast<probe_ext_start_plug_sentinel>(m_probe_library->resolve("start_plug_sentinel"));
    m_stop_plug_sentinel =
        reinterpret_cast<probe_ext_stop_plug_sentinel>(m_probe_library->resolve("stop_plug_sentinel"));
    if (m_register_callback)
        m_register_callback(&monitor_device_status_changed_callback);
    if (m_start_plug_sentinel)
        m_start_plug_sentinel();
    m_plug_timer->start(plug_poll_ms);
}

void class_bl_device_manager_base::stop_monitor_usb_win()
{
    if (m_plug_timer->isActive())
        m_plug_timer->stop();
    if (m_stop_plug_sentinel)
        m_stop_plug_sentinel();
    m_register_callback = nullptr;
    m_start_plug_sentinel = nullptr;
    m_stop_plug_sentinel = nullptr;
    if (m_probe_library) {
        if (m_probe_library->isLoaded())
            m_probe_library->unload();
        delete m_probe_library;
        m_probe_library = nullptr;
    }
}

void class_bl_device_manager_base::slot_device_plug_changed()
{
    const int v = g_plug_latch.exchange(0);
    if (v == usb_device_plugged_in || v == usb_device_removed)
        emit signal_device_plug_changed(static_cast<USB_DEVICE_PLUG_STATUS>(v));
}
