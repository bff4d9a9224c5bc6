#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The program's control channel: a local socket on which each line is one command
// (README.md). The answer is the command's reply lines, then "ok" or "error: ...".
class class_emulator_control : public QObject
{
    Q_OBJECT
public:
    using command_runner = std::function<QString(const QString& line)>;

    class_emulator_control(command_runner runner, QObject* parent = nullptr);
    ~class_emulator_control() override;

    // Listens on the socket path; an old socket left at the path is replaced.
    bool listen(const QString& path, QString& error);
    QString path() const { return socket_path; }

    // Sends one command to a running emulator and returns its answer; false when no
    // emulator answers within the time-out.
    static bool send(const QString& path, const QString& line, QString& answer, int time_out_ms = 5000);

signals:
    void signal_quit_requested();

private:
    void on_connection();
    void on_readable(QLocalSocket* socket);

    command_runner run_command;
    QLocalServer* server = nullptr;
    QString socket_path;
};
