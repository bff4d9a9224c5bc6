#include "class_single_instance.h"

#include "class_program_dir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace {
// The one request a later start sends; anything else on the socket is ignored.
const QByteArray show_request = QByteArrayLiteral("show\n");
} // namespace

class_single_instance::class_single_instance(const QString& key, QObject* parent)
    : QObject(parent), instance_key(key.isEmpty() ? default_key() : key)
{
}

class_single_instance::~class_single_instance()
{
    if (server)
        server->close();
}

QString class_single_instance::default_key()
{
    // The program file and the folder its settings come from (the same folder
    // unless a test names another one).
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath() +
                            QLatin1Char('\n') + class_program_dir::path();
    const QByteArray hash =
        QCryptographicHash::hash(program.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("trail_desk-") + QString::fromLatin1(hash) + QLatin1Char('-') +
           QString::number(::getuid());
}

namespace {
// The user's runtime folder ($XDG_RUNTIME_DIR, private to the user and gone at
// logout) holds the lock and the socket; the temporary folder where there is none.
QString runtime_folder()
{
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!named.isEmpty() && QDir::isAbsolutePath(named) && QFileInfo(named).isDir())
        return QDir::cleanPath(named);
    return QDir::tempPath();
}
} // namespace

QString class_single_instance::socket_path() const
{
    return runtime_folder() + QLatin1Char('/') + instance_key;
}

bool class_single_instance::is_running()
{
    if (primary)
        return false;
    if (!lock) {
        lock = std::make_unique<QLockFile>(socket_path() + QStringLiteral(".lock"));
        // Never give up the lock on age: only a dead holder makes it stale.
        lock->setStaleLockTime(0);
    }
    if (!lock->tryLock(0))
        return true;
    primary = true;
    // A socket left behind by a crashed instance would make listen() fail.
    QLocalServer::removeServer(socket_path());
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &class_single_instance::slot_new_connection);
    server->listen(socket_path());
    return false;
}

bool class_single_instance::ask_running_to_show(int timeout_ms)
{
    QLocalSocket socket;
    socket.connectToServer(socket_path());
    if (!socket.waitForConnected(timeout_ms))
        return false;
    socket.write(show_request);
    if (!socket.waitForBytesWritten(timeout_ms))
        return false;
    // The running instance closes the connection once it has read the request.
    socket.waitForDisconnected(timeout_ms);
    return true;
}

void class_single_instance::slot_new_connection()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(5000, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request is one short line; a peer that sends more is cut off.
            if (socket->bytesAvailable() < show_request.size())
                return;
            const bool asked = socket->read(show_request.size()) == show_request;
            socket->disconnectFromServer();
            if (asked)
                emit signal_show_requested();
        });
    }
}
