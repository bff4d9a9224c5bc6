#pragma once

#include <QString>
#include <QStringList>

// Where the simulated device registers its ports, as the Windows device registry
// would list them: <dir>/<service>/<instance>, one text file per port with
// FriendlyName=, PortName= and ContainerID= lines (README.md); the ports of one
// device share their ContainerID (none written when it is empty). Files are replaced atomically;
// readers skip names that begin with a dot.
class class_emulator_registry
{
public:
    explicit class_emulator_registry(const QString& dir) : root(dir) {}

    // $TRAIL_DESK_PORT_REGISTRY when set, else $XDG_RUNTIME_DIR/trail_desk/ports,
    // else /tmp/trail_desk-$UID/ports.
    static QString default_dir();

    QString dir() const { return root; }
    bool add(const QString& service, const QString& instance, const QString& friendly_name,
             const QString& port_name, const QString& container_id, QString* error = nullptr);
    void remove(const QString& service, const QString& instance);
    QString entry_path(const QString& service, const QString& instance) const;

private:
    QString root;
};
