// The address search's geocoding service in a process of its own, its resident
// memory (VmRSS) said at each step, as the answers of the server it is given
// come: at rest after a few answers of a normal server, then right after the
// hostile server's answer was refused, and once more after a pause.
//   bench_geocoder_memory <good host:port> <hostile host:port> <CA file> [pause ms]
// Printed, one line: rest_kb= refused_kb= later_kb= too_large= (and the status
// the hostile answer left). bench/answers/geocoder_memory.sh runs it.
#include "class_geocoding_service.h"
#include "class_program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

long rss_kb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Asks the service at host once; true when it answered (whatever it said).
bool ask(const QString& program, QNetworkAccessManager& network, const QString& host, bool* too_large)
{
    QFile config(program + QStringLiteral("/config/app_config.xml"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    config.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <geocoding_host>" +
                 host.toUtf8() +
                 "</geocoding_host>\n    <geocoding_timeout_ms>20000</geocoding_timeout_ms>\n</config>\n");
    config.close();
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    class_geocoding_service service(&network);
    bool answered = false;
    QObject::connect(&service, &class_geocoding_service::signal_answered, [&](QString, QNetworkReply* reply) {
        *too_large = service.too_large();
        reply->readAll();
        answered = true;
    });
    if (!service.ask(QStringLiteral("丸の内")))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!answered && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    pump(50); // the reply is released after its answer
    return answered;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(
            stderr,
            "usage: bench_geocoder_memory <good host:port> <hostile host:port> <CA file> [pause ms]\n");
        return 2;
    }
    QTemporaryDir program;
    QTemporaryDir user;
    QDir(program.path()).mkpath(QStringLiteral("config"));
    class_program_dir::set_path(program.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.path() + QStringLiteral("/config")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + QSslCertificate::fromPath(args[3], QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(tls);
    const int pause = args.size() > 4 ? args[4].toInt() : 3000;

    QNetworkAccessManager network;
    bool too_large = false;
    for (int i = 0; i < 5; ++i)
        if (!ask(program.path(), network, args[1], &too_large)) {
            std::fprintf(stderr, "bench_geocoder_memory: the good server did not answer\n");
            return 1;
        }
    pump(500);
    const long rest = rss_kb();
    if (!ask(program.path(), network, args[2], &too_large)) {
        std::fprintf(stderr, "bench_geocoder_memory: the hostile server's answer did not end\n");
        return 1;
    }
    const long refused = rss_kb();
    pump(pause);
    std::printf("rest_kb=%ld refused_kb=%ld later_kb=%ld too_large=%d\n", rest, refused, rss_kb(),
                too_large ? 1 : 0);
    return 0;
}
