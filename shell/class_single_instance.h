#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <memory>

// Makes sure only one trail_desk runs per program file and user. The first
// instance holds a lock file and listens on a local socket, both under a key
// derived from the program's own path; a second start finds the lock taken.
// Nothing is sent to the running instance.
class class_single_instance
{
public:
    // key: empty for the default key of the running program.
    explicit class_single_instance(const QString& key = QString());
    ~class_single_instance();

    // True when another instance holds the key. Otherwise this instance takes
    // it and keeps it for its lifetime.
    bool is_running();

    // "trail_desk-" + a hash of the program's path and folder + "-" + the user id.
    static QString default_key();
    QString key() const { return instance_key; }

private:
    QString instance_key;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
    bool primary = false;
};
