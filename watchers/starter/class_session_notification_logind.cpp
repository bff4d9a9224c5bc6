/*
 * Turns logind's D-Bus signals into the session event codes of the launcher. load and find_entry
 * test the bus and the service; register_session then finds the session of this process, stores
 * its object path and the handler, and subscribes to the signals. From then on the slots translate
 * each signal and pass the code through tell. The slots run from the event loop, so nothing
 * arrives unless the caller's loop is running.
 */
#include "class_session_notification_logind.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <unistd.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.login1");
const QString manager_path = QStringLiteral("/org/freedesktop/login1");
const QString manager_interface = QStringLiteral("org.freedesktop.login1.Manager");
const QString session_interface = QStringLiteral("org.freedesktop.login1.Session");
const QString properties_interface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

class_session_notification_logind::class_session_notification_logind(const QDBusConnection& bus,
                                                                     QObject* parent)
    : QObject(parent), bus(bus)
{
}

bool class_session_notification_logind::load()
{
    return bus.isConnected();
}

bool class_session_notification_logind::find_entry()
{
    QDBusConnectionInterface* names = bus.interface();
    // interface() can be null when there is no bus connection. A failed query yields the default
    // value false, so it counts as logind not running.
    return names && names->isServiceRegistered(service).value();
}

bool class_session_notification_logind::register_session(handler on_change, int& error)
{
    QDBusInterface manager(service, manager_path, manager_interface, bus);
    // The method takes an unsigned 32-bit number, and the cast gives the argument that D-Bus type;
    // a plain int would not match the signature.
    QDBusReply<QDBusObjectPath> reply = manager.call(QStringLiteral("GetSessionByPID"), uint(::getpid()));
    if (!reply.isValid()) {
        // A process may run outside the session's own process group in logind, for example under
        // the user's service manager; the environment can still name the session.
        const QByteArray id = qgetenv("XDG_SESSION_ID");
        if (!id.isEmpty())
            reply = manager.call(QStringLiteral("GetSession"), QString::fromUtf8(id));
    }
    if (!reply.isValid()) {
        error = error_no_session;
        return false;
    }
    // Set before subscribing, because the slots compare incoming paths with it.
    session = reply.value().path();
    change_handler = std::move(on_change);
    // The chain stops at the first subscription that fails, and the whole registration then counts
    // as failed.
    const bool ok =
        bus.connect(service, session, session_interface, QStringLiteral("Lock"), this, SLOT(on_lock())) &&
        bus.connect(service, session, session_interface, QStringLiteral("Unlock"), this, SLOT(on_unlock())) &&
        bus.connect(service, session, properties_interface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(on_properties_changed(QString, QVariantMap, QStringList))) &&
        bus.connect(service, manager_path, manager_interface, QStringLiteral("SessionNew"), this,
                    SLOT(on_session_new(QString, QDBusObjectPath))) &&
        bus.connect(service, manager_path, manager_interface, QStringLiteral("SessionRemoved"), this,
                    SLOT(on_session_removed(QString, QDBusObjectPath)));
    if (!ok) {
        error = error_subscribe;
        // With no handler, tell drops whatever the subscriptions already made still deliver.
        change_handler = nullptr;
        return false;
    }
    return true;
}

void class_session_notification_logind::tell(int code)
{
    if (change_handler)
        change_handler(code);
}

// The Lock signal and a LockedHint change both give session_lock, so one locking can be told
// twice; the handler must bear repeats.
void class_session_notification_logind::on_lock()
{
    tell(session_lock);
}

void class_session_notification_logind::on_unlock()
{
    tell(session_unlock);
}

void class_session_notification_logind::on_active(bool active)
{
    tell(active ? console_connect : console_disconnect);
}

void class_session_notification_logind::on_properties_changed(const QString& interface,
                                                              const QVariantMap& changed,
                                                              const QStringList& invalidated)
{
    // The same signal reports changes of every interface on the session object; the others are of
    // no interest here.
    if (interface != session_interface)
        return;
    // Active going to false is told as console_disconnect (2), to true as console_connect (1). One
    // signal may carry both properties, so both are checked.
    if (changed.contains(QStringLiteral("Active")))
        on_active(changed.value(QStringLiteral("Active")).toBool());
    if (changed.contains(QStringLiteral("LockedHint")))
        tell(changed.value(QStringLiteral("LockedHint")).toBool() ? session_lock : session_unlock);
    // A property sent without its value is asked for.
    if (invalidated.contains(QStringLiteral("Active"))) {
        // This call waits for the answer. Get wraps the value in a variant, hence the double
        // unpacking; if it fails, no code is told.
        QDBusInterface props(service, session, properties_interface, bus);
        QDBusReply<QDBusVariant> v =
            props.call(QStringLiteral("Get"), session_interface, QStringLiteral("Active"));
        if (v.isValid())
            on_active(v.value().variant().toBool());
    }
}

void class_session_notification_logind::on_session_new(const QString&, const QDBusObjectPath& path)
{
    // logind announces the sessions of all users, so only the path found at registration counts.
    if (path.path() == session)
        tell(session_logon);
}

void class_session_notification_logind::on_session_removed(const QString&, const QDBusObjectPath& path)
{
    if (path.path() == session)
        tell(session_logoff);
}
