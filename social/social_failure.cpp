/*
 * Reads the failure recorded in a finished reply and turns a failure into the text the user sees.
 */
#include "social_failure.h"

#include "class_finished_reply.h"

social_failure class_social_failure::of(const QNetworkReply* reply)
{
    // The cast gives null for a null pointer or another reply type, and both count as none.
    const auto* finished = qobject_cast<const class_finished_reply*>(reply);
    return finished ? finished->failure() : social_failure::none;
}

QString class_social_failure::message(const QString& network_text, social_failure failure)
{
    // There is no default case, so compilers can warn when a new failure has no text here.
    switch (failure) {
    case social_failure::certificate:
        return network_text + QLatin1Char(' ') + tr("The server's certificate was refused.");
    case social_failure::too_large:
        return tr("The service's answer was too large; the request failed.");
    case social_failure::redirected:
        return tr("The service sent the request to another address; it was not followed and the request "
                  "failed.");
    case social_failure::none:
        break;
    }
    return network_text;
}
