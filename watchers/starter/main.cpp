// UiStarter: in the user's session, starts the desktop program when the
// device watchers ask for it. It reads no command line and runs until its
// session ends.
#include "class_named_mutex.h"
#include "class_process_starter_posix.h"
#include "class_quit_on_signals.h"
#include "class_service_ini.h"
#include "class_session_notification_logind.h"
#include "class_ui_starter.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

namespace {

const char mutex_name[] = "NorvikTrekoraPlayUiStarter,0x16,0xfb,0x4e,0x06,0xab,0x1e,0x2c,0x8d,0x9b,0x1e,0x66";

// One launcher per session: the lock lies in the user's runtime folder, named
// after the session when it has one.
QString session_mutex_path()
{
    QString dir = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (dir.isEmpty()) {
        dir = QStringLiteral("/tmp/trail_desk-%1").arg(::getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString name = QString::fromLatin1(mutex_name);
    const QByteArray session = qgetenv("XDG_SESSION_ID");
    if (!session.isEmpty())
        name += QLatin1Char('-') + QString::fromUtf8(session);
    return dir + QLatin1Char('/') + class_named_mutex::file_name(name);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    class_quit_on_signals quit;
    class_service_ini ini;
    ini.set_log_prefix(QStringLiteral("UiStarter:"));
    ini.SetIniPath();
    ini.WriteLog(QStringLiteral("WinMain Enter"));

    class_named_mutex mutex(session_mutex_path());
    if (mutex.take() != class_named_mutex::taken)
        return 0;
    ini.WriteLog(QStringLiteral("WinMain CreateMutex OK"));

    class_session_notification_logind sessions;
    class_process_starter_posix starter;
    class_ui_starter launcher(ini, sessions, starter);
    launcher.InitInstance();
    ini.WriteLog(QStringLiteral("WinMain InitInstance OK"));
    return app.exec();
}
