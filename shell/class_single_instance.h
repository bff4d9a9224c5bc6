#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// Makes sure only one trail_desk runs per program file and user. The first
// instance holds a lock file and listens on a local socket, both named by a
// key derived from the program's own path, in the user's runtime folder; a
// second start finds the lock taken and asks the first, through the socket,
// to show its window.
class class_single_instance : public QObject
{
    Q_OBJECT

public:
    // key: empty for the default key of the running program.
    explicit class_single_instance(const QString& key = QString(), QObject* parent = nullptr);
    ~class_single_instance() override;

    // True when another instance holds the key. Otherwise this instance takes
    // it and keeps it for its lifetime.
    bool is_running();
    // From a second start: asks the running instance to show and raise its
    // window. True when the request was delivered within timeout_ms.
    bool ask_running_to_show(int timeout_ms = 2000);

    // "trail_desk-" + a hash of the program's path and folder + "-" + the user id.
    static QString default_key();
    QString key() const { return instance_key; }
    // <runtime folder>/<key>: the socket; the lock is this + ".lock".
    QString socket_path() const;

signals:
    // A later start asked for the window.
    void signal_show_requested();

private:
    void slot_new_connection();

    QString instance_key;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
    bool primary = false;
};
