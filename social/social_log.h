#pragma once

#include <QLoggingCategory>
#include <QUrl>

// The social units' debug output. It never carries a token, a secret, a PIN,
// a request or reply body, or a URL's query or fragment.
Q_DECLARE_LOGGING_CATEGORY(lc_social)

// A URL as it may be logged: scheme, host, port and path only.
inline QString social_loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
