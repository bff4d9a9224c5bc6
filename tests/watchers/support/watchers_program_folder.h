#pragma once

#include "class_service_ini.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

namespace watchers_test {

// A program folder of a test's own: the installation's Service.ini, the state
// folder, and copies of programs of the build.
class program_folder
{
public:
    explicit program_folder(const QByteArray& installation_ini = QByteArray());

    QString path() const { return dir.path(); }
    QString state_dir() const { return dir.path() + "/state"; }
    // The installation's Service.ini (written anew, atomically).
    void write_ini(const QByteArray& text);
    // A runtime key of state/Service.ini; empty when missing.
    QString state(const QString& section, const QString& key) const;
    void set_state(const QString& section, const QString& key, const QString& value);
    // The texts of the debug log's lines, their own line ends kept.
    QStringList log_texts() const;
    // The texts logged since the last call.
    QStringList new_log_texts();
    QByteArray log() const;
    // Copies a program of the build's program folder into this folder.
    QString copy_program(const QString& name) const;
    // Service.ini operations working on this folder, with a fixed clock.
    class_service_ini& ini() { return operations; }

    static const QDateTime fixed_time;

private:
    QTemporaryDir dir;
    class_service_ini operations;
    int seen = 0;
};

// The texts of a debug log (its lines without prefix and time stamp).
QStringList log_texts(const QByteArray& log);

} // namespace watchers_test
