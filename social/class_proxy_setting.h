#pragma once

#include <QString>

// The proxy the Twitter client is given. The Windows design reads the user's
// Internet settings; here the user's proxy is the https_proxy variable of the
// environment (HTTPS_PROXY when that is unset), which desktop sessions set
// from the system's proxy settings.
class class_proxy_setting
{
public:
    // Splits a proxy text at ":", dropping empty parts: exactly two parts are
    // a host and a port; any other count (a host alone, a scheme, several
    // entries) leaves the whole text as the host and no port.
    static void split(const QString& server, QString& host, QString& port);
    // The user's proxy, split as above; false when none is set.
    static bool system_proxy(QString& host, QString& port);
};
