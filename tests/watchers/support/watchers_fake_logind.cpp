/*
 * Runs a dbus-daemon on a socket in a temporary folder and, on that bus, answers as
 * org.freedesktop.login1. The bus has to be up first, since its address is what the fake connects
 * to. Method calls are answered on the fake's own thread, from a copy of the session data that a
 * test replaces under a mutex. Signals take the other way: the test's thread sends them over the
 * same connection, found again by its name.
 */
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
    const QString config = dir.path() + QStringLiteral("/bus.conf");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // With unix:dir the daemon picks a socket name of its own inside the folder, so buses of
    // parallel tests do not collide.
    f.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=" +
            QFile::encodeName(dir.path()) +
            "</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n");
    f.close();
    // Without forking, the QProcess is the daemon itself and can be ended through it. The address,
    // known only once the daemon listens, comes as a line on standard output.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(5000))
        return;
    // Waits in steps of 50 ms, about 5 seconds at most. If no line came, the address stays empty.
    for (int i = 0; i < 100 && !daemon.canReadLine(); ++i)
        daemon.waitForReadyRead(50);
    bus_address = QString::fromUtf8(daemon.readLine()).trimmed();
}

private_bus::~private_bus()
{
    // Asks first and kills after 3 seconds. The process is gone before the members are destroyed,
    // among them the folder with its socket.
    daemon.terminate();
    if (!daemon.waitForFinished(3000)) {
        daemon.kill();
        daemon.waitForFinished();
    }
}

// A virtual object gets the calls for a whole subtree of paths. The session's path can therefore
// follow the id in the data without being registered anew.
class fake_logind_object : public QDBusVirtualObject
{
public:
    explicit fake_logind_object(fake_logind& owner) : owner(owner) {}

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        // One copy serves the whole call, so a set() from the test's thread cannot mix old and new
        // values in a reply.
        const fake_logind::session_data d = owner.data();
        const QString session_path = "/org/freedesktop/login1/session/" + d.id;
        const QString member = m.member();
        if (m.path() == "/org/freedesktop/login1" && member == "GetSessionByPID") {
            if (!d.known_by_pid)
                return bus.send(m.createErrorReply("org.freedesktop.login1.NoSessionForPID", "none"));
            return bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(session_path))));
        }
        if (m.path() == "/org/freedesktop/login1" && member == "GetSession") {
            // A call without arguments gives an empty string here and gets the error too, unless
            // the id is empty.
            if (m.arguments().value(0).toString() != d.id)
                return bus.send(m.createErrorReply("org.freedesktop.login1.NoSuchSession", "none"));
            return bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(session_path))));
        }
        if (m.interface() == "org.freedesktop.DBus.Properties" && member == "Get") {
            // Get carries the interface name first and the property name second; only the second
            // is looked at.
            const QString name = m.arguments().value(1).toString();
            QVariant value;
            if (m.path() == "/org/freedesktop/login1/seat/seat0" && name == "ActiveSession") {
                QDBusArgument arg;
                arg.beginStructure();
                // An object path may not be empty in D-Bus, so a seat without a session answers an
                // empty id with the path "/".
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
            // Still invalid means that no branch knew the path and name. An empty Display is a
            // valid QVariant and is answered as an empty string.
            if (!value.isValid())
                return bus.send(m.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty", name));
            // Get returns a D-Bus variant, hence the wrapping; a bare value would change the
            // reply's signature.
            return bus.send(m.createReply(QVariant::fromValue(QDBusVariant(value))));
        }
        // False tells Qt that the call was not handled here.
        return false;
    }

private:
    fake_logind& owner;
};

fake_logind::fake_logind(const QString& address) : bus_address(address)
{
    static std::atomic<int> serial{0};
    // Qt keeps connections by name in the whole process; the serial gives each fake its own.
    connection = QStringLiteral("fake_logind_%1").arg(serial++);
    thread.start();
    object = new fake_logind_object(*this);
    object->moveToThread(&thread);
    // Connecting and registering run on the worker thread, and the constructor blocks until they
    // are done. registered() thus has its final value when the constructor returns.
    QMetaObject::invokeMethod(
        object,
        [this] {
            QDBusConnection bus = QDBusConnection::connectToBus(bus_address, connection);
            service_registered =
                bus.isConnected() && bus.registerService("org.freedesktop.login1") &&
                bus.registerVirtualObject("/org/freedesktop/login1", object, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
}

fake_logind::~fake_logind()
{
    // The object lives on the worker thread and is deleted there, after its connection is closed.
    // This must come before quit(), because the blocking call needs the thread's event loop still
    // running.
    QMetaObject::invokeMethod(
        object,
        [this] {
            QDBusConnection::disconnectFromBus(connection);
            delete object;
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void fake_logind::set(const session_data& d)
{
    std::lock_guard<std::mutex> lock(mutex);
    current = d;
}

fake_logind::session_data fake_logind::data() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return current;
}

void fake_logind::send(const QString& path, const QString& interface, const QString& name,
                       const QVariantList& args)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    QDBusConnection(connection).send(signal);
}

void fake_logind::lock()
{
    send(session_path(), "org.freedesktop.login1.Session", "Lock", {});
}

void fake_logind::unlock()
{
    send(session_path(), "org.freedesktop.login1.Session", "Unlock", {});
}

// Only sends the signal and leaves the data alone: a later Get answers the new value only if the
// test also called set().
void fake_logind::properties_changed(const QVariantMap& changed, const QStringList& invalidated)
{
    send(session_path(), "org.freedesktop.DBus.Properties", "PropertiesChanged",
         {QStringLiteral("org.freedesktop.login1.Session"), changed, invalidated});
}

// The session stays in the data, so GetSession still finds it. Id and path are the caller's, which
// lets a test announce the end of another session.
void fake_logind::session_removed(const QString& id, const QString& path)
{
    send("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "SessionRemoved",
         {id, QVariant::fromValue(QDBusObjectPath(path))});
}

} // namespace watchers_test
