/*
 * Finds the user at the console by asking logind over D-Bus. console_user goes from the active
 * session of seat0 to that session's class, origin and owner, then looks up the owner's uid in the
 * account database. Each answer comes through property, and struct_pair takes apart those that
 * hold an identifier and an object path. A missing session or owner ends the search with false.
 */
#include "class_console_session_logind.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <atomic>
#include <pwd.h>
#include <vector>

namespace {

const QString service = QStringLiteral("org.freedesktop.login1");
const QString properties_interface = QStringLiteral("org.freedesktop.DBus.Properties");

// logind's (so) and (uo) pairs: a name or number and an object path.
struct id_and_path
{
    // A string for a session, an unsigned number for a user.
    QVariant id;
    QString path;
};

// A failed call gives an invalid QVariant, which struct_pair refuses and toString turns into an
// empty string.
QVariant property(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& name)
{
    QDBusInterface props(service, path, properties_interface, bus);
    QDBusReply<QDBusVariant> reply = props.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

// Splits a pair such as (1000, path) and writes out only on success.
bool struct_pair(const QVariant& v, id_and_path& out)
{
    if (!v.canConvert<QDBusArgument>())
        return false;
    // Must be const: the const beginStructure reads a structure, while the non-const one begins
    // writing one.
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::StructureType)
        return false;
    arg.beginStructure();
    QVariant id;
    QDBusObjectPath path;
    QDBusVariant first;
    // The first member is a string (so) or a number (uo).
    if (arg.currentSignature() == QLatin1String("s")) {
        QString s;
        arg >> s;
        id = s;
    } else {
        uint u = 0;
        arg >> u;
        id = u;
    }
    arg >> path;
    arg.endStructure();
    out.id = id;
    out.path = path.path();
    return true;
}

} // namespace

class_console_session_logind::class_console_session_logind(const QString& bus_address)
{
    static std::atomic<int> serial{0};
    if (!bus_address.isEmpty()) {
        // Connection names are shared by the whole process, so the counter keeps two objects
        // apart: _0, then _1.
        connection_name = QStringLiteral("td_console_session_%1").arg(serial++);
        QDBusConnection::connectToBus(bus_address, connection_name);
    }
}

class_console_session_logind::~class_console_session_logind()
{
    // The system bus connection is shared with other users in the process and is not closed here.
    if (!connection_name.isEmpty())
        QDBusConnection::disconnectFromBus(connection_name);
}

bool class_console_session_logind::account(uid_t uid, class_console_user& user)
{
    passwd pw;
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // An unknown uid returns 0 with found null, so both are tested. The strings in pw lie in
    // buffer and are copied before it goes.
    if (getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    user.uid = pw.pw_uid;
    user.gid = pw.pw_gid;
    user.name = QString::fromUtf8(pw.pw_name);
    user.home = QString::fromUtf8(pw.pw_dir);
    user.shell = QString::fromUtf8(pw.pw_shell);
    return !user.name.isEmpty();
}

bool class_console_session_logind::console_user(class_console_user& user)
{
    const QDBusConnection bus =
        connection_name.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(connection_name);
    if (!bus.isConnected())
        return false;
    const QString session_interface = QStringLiteral("org.freedesktop.login1.Session");
    id_and_path session;
    if (!struct_pair(property(bus, QStringLiteral("/org/freedesktop/login1/seat/seat0"),
                              QStringLiteral("org.freedesktop.login1.Seat"), QStringLiteral("ActiveSession")),
                     session) ||
        session.path.isEmpty() || session.path == QLatin1String("/"))
        return false;
    // A login screen has a class other than "user", so it counts as nobody logged on.
    if (property(bus, session.path, session_interface, QStringLiteral("Class")).toString() !=
            QLatin1String("user") ||
        property(bus, session.path, session_interface, QStringLiteral("Remote")).toBool())
        return false;
    id_and_path owner;
    if (!struct_pair(property(bus, session.path, session_interface, QStringLiteral("User")), owner))
        return false;
    bool ok = false;
    const uint uid = owner.id.toUInt(&ok);
    // Without ok, an identifier that is no number would become 0, the uid of root.
    if (!ok || !account(uid_t(uid), user))
        return false;
    user.display = property(bus, session.path, session_interface, QStringLiteral("Display")).toString();
    return true;
}
