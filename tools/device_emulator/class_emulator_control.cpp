/*
 * Serves text commands on a local socket and holds the client side that sends them. Each
 * connection's complete lines go through run_command in order, and each reply ends with "ok" or is
 * an error line, which is how send() knows when to stop reading. The runner is called on this
 * object's thread.
 */
#include "class_emulator_control.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

class_emulator_control::class_emulator_control(command_runner runner, QObject* parent)
    : QObject(parent), run_command(std::move(runner))
{
}

class_emulator_control::~class_emulator_control()
{
    if (server)
        server->close();
}

bool class_emulator_control::listen(const QString& path, QString& error)
{
    // The order matters: socket options take effect only when set before listen(), and a socket
    // file left by an ended process would make listen() fail.
    server = new QLocalServer(this);
    // Only this user may command the device.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        error = server->errorString();
        return false;
    }
    socket_path = server->fullServerName();
    connect(server, &QLocalServer::newConnection, this, &class_emulator_control::on_connection);
    return true;
}

void class_emulator_control::on_connection()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { on_readable(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void class_emulator_control::on_readable(QLocalSocket* socket)
{
    // Half a line stays in the socket's buffer until a later readyRead brings its newline. Blank
    // lines get no reply.
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (line.isEmpty())
            continue;
        QString reply;
        if (line == QLatin1String("quit")) {
            reply = QStringLiteral("ok\n");
            socket->write(reply.toUtf8());
            // Flushed before the signal, since the receiver may end the program before the event
            // loop writes the reply.
            socket->flush();
            emit signal_quit_requested();
            return;
        }
        const QString answer = run_command(line);
        // An empty answer is sent as "ok" alone and an answer "x" as "x" then "ok"; an error goes
        // out without "ok".
        if (answer.startsWith(QLatin1String("error: ")))
            reply = answer + QLatin1Char('\n');
        else
            reply = (answer.isEmpty() ? QString() : answer + QLatin1Char('\n')) + QStringLiteral("ok\n");
        socket->write(reply.toUtf8());
    }
    // A line longer than any command is not waited for.
    if (socket->bytesAvailable() > 65536)
        socket->abort();
}

// Blocks the calling thread, so the listening side must run on another thread or in another
// process. The time-out applies to connecting, writing and reading separately, so the whole call
// may take longer than time_out_ms.
bool class_emulator_control::send(const QString& path, const QString& line, QString& answer, int time_out_ms)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(time_out_ms))
        return false;
    socket.write(line.toUtf8() + '\n');
    socket.waitForBytesWritten(time_out_ms);
    QElapsedTimer clock;
    clock.start();
    QByteArray text;
    // A reply may arrive in pieces, so text grows until a closing line is seen or the time is used
    // up.
    while (clock.elapsed() < time_out_ms) {
        if (!socket.waitForReadyRead(static_cast<int>(time_out_ms - clock.elapsed())))
            break;
        text += socket.readAll();
        if (text.endsWith("ok\n") || (text.contains("error: ") && text.endsWith('\n')))
            break;
    }
    answer = QString::fromUtf8(text);
    // Text cut short by the time-out still counts as an answer; only silence gives false.
    return !text.isEmpty();
}
