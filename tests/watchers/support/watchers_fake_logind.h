#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <mutex>

namespace watchers_test {

// A D-Bus daemon of a test's own.
class private_bus
{
public:
    private_bus();
    ~private_bus();
    // Empty when the daemon did not start.
    QString address() const { return bus_address; }

private:
    QTemporaryDir dir;
    QProcess daemon;
    QString bus_address;
};

class fake_logind_object;

// systemd-logind as far as the watchers use it, on a bus of a test's own, on a
// thread of its own (so that blocking calls of the code under test get their
// answers): one seat, seat0, and one session, "c1".
class fake_logind
{
public:
    struct session_data
    {
        bool known_by_pid = true; // GetSessionByPID answers it
        QString id = "c1";
        QString session_class = "user";
        bool remote = false;
        bool active = true;
        uint uid = 0;
        QString display = ":7";
        bool seat_has_session = true;
    };

    explicit fake_logind(const QString& address);
    ~fake_logind();

    bool registered() const { return service_registered; }
    QString session_path() const { return "/org/freedesktop/login1/session/" + data().id; }
    void set(const session_data& d);
    session_data data() const;

    // Signals of the session and the manager.
    void lock();
    void unlock();
    void properties_changed(const QVariantMap& changed, const QStringList& invalidated = {});
    void session_removed(const QString& id, const QString& path);

private:
    void send(const QString& path, const QString& interface, const QString& name, const QVariantList& args);

    QString bus_address;
    QString connection;
    QThread thread;
    fake_logind_object* object = nullptr;
    bool service_registered = false;
    mutable std::mutex mutex;
    session_data current;
    friend class fake_logind_object;
};

} // namespace watchers_test
