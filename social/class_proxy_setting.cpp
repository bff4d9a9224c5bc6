/*
 * Finds the proxy in the environment and cuts it into host and port by counting the parts between
 * colons.
 */
#include "class_proxy_setting.h"

#include "social_log.h"

#include <QStringList>

void class_proxy_setting::split(const QString& server, QString& host, QString& port)
{
    const QStringList parts = server.split(QLatin1Char(':'), Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 2) {
        host = parts.at(0);
        port = parts.at(1);
    } else {
        host = server;
        port.clear();
    }
}

bool class_proxy_setting::system_proxy(QString& host, QString& port)
{
    QString server = qEnvironmentVariable("https_proxy");
    if (server.isEmpty())
        server = qEnvironmentVariable("HTTPS_PROXY");
    server = server.trimmed();
    // Only whether one is set: the text may carry a user name and password.
    qCDebug(lc_social) << "vortel viewer proxy_enable=" << (server.isEmpty() ? 0 : 1);
    // Without a proxy, host and port keep what the caller had in them.
    if (server.isEmpty())
        return false;
    split(server, host, port);
    return true;
}
