#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <deque>

class QSocketNotifier;
class QTimer;

// One serial port of the simulated device: a pseudo-terminal pair whose master
// side the device holds; the SDK opens the slave path. Writes leave in order,
// each not before its due time, and at 115200 baud when pacing is on.
class class_emulator_port : public QObject
{
    Q_OBJECT
public:
    explicit class_emulator_port(QObject* parent = nullptr);
    ~class_emulator_port() override;

    // Opens a new pair; false (with the reason in error()) when the system has none.
    bool open();
    // Closes the master side: the SDK's end sees a hang-up, as when the cable is pulled.
    void close();
    bool is_open() const { return master_fd >= 0; }
    QString slave_path() const { return slave_name; }
    QString error() const { return error_text; }

    // 115200 baud, 8N1: 11520 bytes a second.
    void set_pacing(bool on) { paced = on; }
    bool pacing() const { return paced; }
    static constexpr int paced_bytes_per_second = 11520;

    // Queues bytes to leave as one write, delay_ms after the previous write is due.
    void write(const QByteArray& bytes, int delay_ms = 0);
    // Queues bytes ahead of those still waiting for their due time (an indication
    // the device sends while an answer is late).
    void write_now(const QByteArray& bytes);
    // Bytes queued and not yet written.
    int queued() const;

signals:
    void signal_received(QByteArray bytes);

private:
    void on_readable();
    void pump();
    void schedule();

    struct item
    {
        QByteArray bytes;
        qint64 due_ms;
    };

    int master_fd = -1;
    int slave_fd = -1; // held open so that the master never sees a hang-up while the SDK has the port closed
    QString slave_name;
    QString error_text;
    QSocketNotifier* read = nullptr;
    QSocketNotifier* writable = nullptr;
    QTimer* timer = nullptr;
    QElapsedTimer clock;
    std::deque<item> queue;
    bool paced = false;
    double credit = 0; // bytes the pace allows now
    qint64 credit_at = 0;
};
