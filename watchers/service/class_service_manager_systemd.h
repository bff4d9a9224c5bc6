#pragma once

#include "class_service_manager.h"

#include <QStringList>

#include <mutex>

// The service manager on Linux: systemd. A service is the unit
// <name>.service in /etc/systemd/system, enabled for multi-user.target,
// installed, enabled, disabled, started and stopped through systemctl (run
// directly, no shell). The service process is of type notify: systemd gives it
// its notification socket, the status goes there, and its stop control is
// SIGTERM (SIGINT too); other signals it is sent are unknown controls.
//
// For a system root other than "/" (an image, a test root) systemctl works
// on that root's files (--root); no manager runs there, so nothing can be
// started or stopped.
class class_service_manager_systemd : public class_service_manager
{
public:
    explicit class_service_manager_systemd(const QString& root = QStringLiteral("/"));

    bool open_manager() override;
    bool exists(const QString& name) override;
    bool create(const QString& name, const QString& image_path) override;
    bool remove(const QString& name) override;
    bool start(const QString& name) override;
    bool stop(const QString& name) override;

    bool run_dispatcher(const QString& name, service_main main) override;
    bool register_handler(const QString& name, handler on_control) override;
    bool report_status(const class_service_status& status) override;

    QString unit_dir() const;
    // Whether a name can be a unit's name (letters, digits, ":_.-\").
    static bool is_unit_name(const QString& name);
    // The unit file of a service that runs image_path.
    static QByteArray unit_text(const QString& name, const QString& image_path);
    // A path as one word of ExecStart: quoted, with '\', '"', '%' and '$' kept
    // as themselves; empty when the path cannot be written there.
    static QString exec_word(const QString& path);
    // Sends one message to the notification socket of $NOTIFY_SOCKET.
    static bool notify(const QByteArray& message);

private:
    bool is_test_root() const;
    bool systemctl(const QStringList& args, QByteArray* out = nullptr);

    QString root;
    std::mutex handler_mutex;
    handler control_handler;
};
