#pragma once

#include "class_emulator_codec.h"
#include "class_emulator_dispatch.h"
#include "class_emulator_misbehaviour.h"
#include "class_emulator_registry.h"
#include "class_emulator_state.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

class class_emulator_port;

// One request as the device received it.
struct class_emulator_request
{
    std::chrono::steady_clock::time_point received;
    QByteArray packet; // DIAG: without check sequence; AT: the command line without CR
    QByteArray wire;   // the bytes as they came, DIAG with the closing flag
    bool at = false;
};

// What the simulated device is started with.
struct class_emulator_options
{
    QString fixture_root; // the folder of fixture states
    QString state = QStringLiteral("demo");
    QString registry_dir; // empty: the ports are not registered
    QString instance;     // names the registry entries; empty: from the process id
    bool pacing = false;  // 115200 baud on both ports

    // The entries name the device behind the port (ContainerID=).
    bool container_id = true;
};

// The simulated device itself. It lives on one thread (its event loop serves both
// ports); every call is made on that thread (class_emulator_device marshals them).
class class_emulator_engine : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* registry_service = "roamlet_serial";
    static constexpr const char* diag_friendly_name = "Roamlet USB Diagnostic Port";
    static constexpr const char* at_friendly_name = "Roamlet USB AT Port";

    explicit class_emulator_engine(const class_emulator_options& options, QObject* parent = nullptr);
    ~class_emulator_engine() override;

    // Loads the fixture state; false with a message when it is missing or bad.
    bool load(QString& error);
    // Plugged in: new pseudo-terminal pair for each port, registered.
    bool plug(QString& error);
    // Pulled out: both master sides closed, registry entries removed.
    void unplug();
    // Pulled out now and plugged in again gap_ms later.
    void replug_after(int gap_ms);
    bool plugged() const;
    // Bytes of the diagnostic port not yet written to the line (late answers, bursts).
    int diag_queued() const;
    QString diag_port() const;
    QString at_port() const;
    QString registry_dir() const { return port_registry.dir(); }
    QString diag_entry() const;
    QString at_entry() const;

    void set_pacing(bool on);
    void misbehave(const class_emulator_misbehaviour& m);
    void clear_misbehaviours();
    // An unsolicited DIAG frame, written at once (ahead of answers that wait).
    void send_unsolicited(const QByteArray& packet, bool bad_check = false);
    // Raw bytes on the diagnostic port.
    void send_raw_diag(const QByteArray& wire);
    // Raw text on the AT port.
    void send_at_text(const QByteArray& text);

    class_emulator_state& state() { return device_state; }
    class_emulator_dispatch& dispatch() { return dispatcher; }
    const std::vector<class_emulator_request>& requests() const { return request_log; }
    void clear_requests() { request_log.clear(); }
    int bad_frames() const { return bad_frame_count; }

    // One control line (see README.md): the reply text, or "error: ..." on failure.
    QString control(const QString& line);

private:
    void on_diag_bytes(const QByteArray& bytes);
    void on_at_bytes(const QByteArray& bytes);
    void answer_diag(const QByteArray& packet);
    void answer_at(const QByteArray& line);
    bool take_misbehaviour(class_emulator_misbehaviour::PORT port, const QByteArray& packet,
                           class_emulator_misbehaviour& out);
    void write_answer(class_emulator_port* port, const QByteArray& wire,
                      const class_emulator_misbehaviour* m);
    void register_builtin_controls();

    class_emulator_options engine_options;
    class_emulator_state device_state;
    class_emulator_dispatch dispatcher;
    class_emulator_registry port_registry;
    QString instance_name;
    std::unique_ptr<class_emulator_port> diag_line;
    std::unique_ptr<class_emulator_port> at_line;
    class_emulator_frame_splitter splitter;
    QByteArray at_buffer;
    std::deque<class_emulator_misbehaviour> misbehaviour_queue;
    std::vector<class_emulator_request> request_log;
    int bad_frame_count = 0;
    bool paced = false;
    bool entry_container_id = true;
    // Counts plugs and unplugs, so that a replug_after overtaken by either is dropped.
    quint64 plug_changes = 0;
};
