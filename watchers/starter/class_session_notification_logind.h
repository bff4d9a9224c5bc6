#pragma once

#include "class_session_notification.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Session changes from systemd-logind over D-Bus: the session of this process
// (by its process id, else $XDG_SESSION_ID) becoming active or not on its seat
// is the console connect or disconnect, its Lock and Unlock signals and its
// LockedHint are the lock and unlock, its end is the log-off.
class class_session_notification_logind : public QObject, public class_session_notification
{
    Q_OBJECT
public:
    // bus: where logind is; the system bus by default.
    explicit class_session_notification_logind(const QDBusConnection& bus = QDBusConnection::systemBus(),
                                               QObject* parent = nullptr);

    bool load() override;
    bool find_entry() override;
    bool register_session(handler on_change, int& error) override;
    void unload() override {}

    // Errors of register_session.
    enum error_code
    {
        error_no_session = 1, // this process is in no session logind knows
        error_subscribe = 2   // its signals cannot be received
    };

    QString session_path() const { return session; }

private slots:
    void on_lock();
    void on_unlock();
    void on_properties_changed(const QString& interface, const QVariantMap& changed,
                               const QStringList& invalidated);
    void on_session_new(const QString& id, const QDBusObjectPath& path);
    void on_session_removed(const QString& id, const QDBusObjectPath& path);

private:
    void tell(int code);
    void on_active(bool active);

    QDBusConnection bus;
    QString session;
    handler change_handler;
};
