#include "watchers_fake_logind.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMetaObject>

#include <atomic>

namespace watchers_test {

private_bus::private_bus()
{
    // A configuration of its own: no system or session configuration needed.
    const QString config = m_dir.path() + QStringLiteral("/bus.conf");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=" +
            QFile::encodeName(m_dir.path()) +
            "</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n");
    f.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return;
    for (int i = 0; i < 100 && !m_daemon.canReadLine(); ++i)
        m_daemon.waitForReadyRead(50);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

private_bus::~private_bus()
{
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

class fake_logind_object : public QDBusVirtualObject
{
public:
    explicit fake_logind_object(fake_logind& owner) : m_owner(owner) {}

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        const fake_logind::session_data d = m_owner.data();
        const QString session_path = "/org/freedesktop/login1/session/" + d.id;
        const QString member = m.member();
        if (m.path() == "/org/freedesktop/login1" && member == "GetSessionByPID") {
            if (!d.known_by_pid)
                return bus.send(m.createErrorReply("org.freedesktop.login1.NoSessionForPID", "none"));
            return bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(session_path))));
        }
        if (m.path() == "/org/freedesktop/login1" && member == "GetSession") {
            if (m.arguments().value(0).toString() != d.id)
                return bus.send(m.createErrorReply("org.freedesktop.login1.NoSuchSession", "none"));
            return bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(session_path))));
        }
        if (m.interface() == "org.freedesktop.DBus.Properties" && member == "Get") {
            const QString name = m.arguments().value(1).toString();
            QVariant value;
            if (m.path() == "/org/freedesktop/login1/seat/seat0" && name == "ActiveSession") {
                QDBusArgument arg;
                arg.beginStructure();
                arg << (d.seat_has_session ? d.id : QString())
                    << QDBusObjectPath(d.seat_has_session ? session_path : QStringLiteral("/"));
                arg.endStructure();
                value = QVariant::fromValue(arg);
            } else if (m.path() == session_path) {
                if (name == "Class")
                    value = d.session_class;
                else if (name == "Remote")
                    value = d.remote;
                else if (name == "Active")
                    value = d.active;
                else if (name == "Display")
                    value = d.display;
                else if (name == "User") {
                    QDBusArgument arg;
                    arg.beginStructure();
                    arg << d.uid
                        << QDBusObjectPath("/org/freedesktop/login1/user/_" + QString::number(d.uid));
                    arg.endStructure();
                    value = QVariant::fromValue(arg);
                }
            }
            if (!value.isValid())
                return bus.send(m.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty", name));
            return bus.send(m.createReply(QVariant::fromValue(QDBusVariant(value))));
        }
        return false;
    }

private:
    fake_logind& m_owner;
};

fake_logind::fake_logind(const QString& bus_address) : m_address(bus_address)
{
    static std::atomic<int> serial{0};
    m_connection = QStringLiteral("fake_logind_%1").arg(serial++);
    m_thread.start();
    m_object = new fake_logind_object(*this);
    m_object->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        m_object,
        [this] {
            QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connection);
            m_registered =
                bus.isConnected() && bus.registerService("org.freedesktop.login1") &&
                bus.registerVirtualObject("/org/freedesktop/login1", m_object, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
}

fake_logind::~fake_logind()
{
    QMetaObject::invokeMethod(
        m_object,
        [this] {
            QDBusConnection::disconnectFromBus(m_connection);
            delete m_object;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void fake_logind::set(const session_data& d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_data = d;
}

fake_logind::session_data fake_logind::data() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

void fake_logind::send(const QString& path, const QString& interface, const QString& name,
                       const QVariantList& args)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    QDBusConnection(m_connection).send(signal);
}

void fake_logind::lock()
{
    send(session_path(), "org.freedesktop.login1.Session", "Lock", {});
}

void fake_logind::unlock()
{
    send(session_path(), "org.freedesktop.login1.Session", "Unlock", {});
}

void fake_logind::properties_changed(const QVariantMap& changed, const QStringList& invalidated)
{
    send(session_path(), "org.freedesktop.DBus.Properties", "PropertiesChanged",
         {QStringLiteral("org.freedesktop.login1.Session"), changed, invalidated});
}

void fake_logind::session_removed(const QString& id, const QString& path)
{
    send("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "SessionRemoved",
         {id, QVariant::fromValue(QDBusObjectPath(path))});
}

} // namespace watchers_test
