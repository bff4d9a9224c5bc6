#include "class_single_instance.h"

#include "class_program_dir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

class_single_instance::class_single_instance(const QString& key)
    : instance_key(key.isEmpty() ? default_key() : key)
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

bool class_single_instance::is_running()
{
    if (primary)
        return false;
    if (!lock) {
        lock = std::make_unique<QLockFile>(QDir::tempPath() + QLatin1Char('/') + instance_key +
                                           QStringLiteral(".lock"));
        // Never give up the lock on age: only a dead holder makes it stale.
        lock->setStaleLockTime(0);
    }
    if (!lock->tryLock(0))
        return true;
    primary = true;
    // A socket left behind by a crashed instance would make listen() fail.
    QLocalServer::removeServer(instance_key);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->listen(instance_key);
    return false;
}
