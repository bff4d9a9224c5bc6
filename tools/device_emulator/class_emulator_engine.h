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
    bool plugged() const;
    QString diag_port() const;
    QString at_port() const;
    QString registry_dir() const { return m_registry.dir(); }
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

    class_emulator_state& state() { return m_state; }
    class_emulator_dispatch& dispatch() { return m_dispatch; }
    const std::vector<class_emulator_request>& requests() const { return m_requests; }
    void clear_requests() { m_requests.clear(); }
    int bad_frames() const { return m_bad_frames; }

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

    class_emulator_options m_options;
    class_emulator_state m_state;
    class_emulator_dispatch m_dispatch;
    class_emulator_registry m_registry;
    QString m_instance;
    std::unique_ptr<class_emulator_port> m_diag;
    std::unique_ptr<class_emulator_port> m_at;
    class_emulator_frame_splitter m_splitter;
    QByteArray m_at_buffer;
    std::deque<class_emulator_misbehaviour> m_misbehaviours;
    std::vector<class_emulator_request> m_requests;
    int m_bad_frames = 0;
    bool m_pacing = false;
};
