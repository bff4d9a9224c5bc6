/*
 * Judges the Twitter service's answers from the reply body, and for the credential check from the
 * HTTP status as well. Two local helpers turn a body into form pairs or a JSON object, and the
 * public checks only ask for fields in the result. No state is kept between calls, and a body that
 * does not parse simply looks like one with its fields missing.
 */
#include "class_twitter_reply.h"

#include "class_oauth1.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QByteArray form_value(const QByteArray& reply, const QByteArray& key)
{
    // Trimming keeps a trailing line break out of the last value. The first of duplicate keys
    // wins, and a missing key reads the same as an empty value.
    for (const class_oauth1::parameter& p : class_oauth1::form_parameters(reply.trimmed()))
        if (p.first == key)
            return p.second;
    return QByteArray();
}

QJsonObject json_object(const QByteArray& reply)
{
    return QJsonDocument::fromJson(reply).object();
}
} // namespace

bool class_twitter_reply::request_token_accepted(const QByteArray& reply, const QString& auth_url)
{
    return form_value(reply, "oauth_callback_confirmed") == "true" &&
           !form_value(reply, "oauth_token").isEmpty() && !auth_url.isEmpty() &&
           !auth_url.endsWith(QLatin1String("authorize?oauth_token="));
}

bool class_twitter_reply::access_token_accepted(const QByteArray& reply)
{
    return !form_value(reply, "user_id").isEmpty() && !form_value(reply, "oauth_token").isEmpty() &&
           !form_value(reply, "oauth_token_secret").isEmpty();
}

class_twitter_reply::verdict class_twitter_reply::verify_verdict(long http_status, const QByteArray& reply)
{
    const QJsonObject object = json_object(reply);
    if (http_status >= 200 && http_status <= 299 && object.contains(QLatin1String("id")))
        return account_valid;
    if (http_status == 401)
        return account_invalid;
    // Reached by other statuses and by a 2xx body without an id: a 403 with code 32 gives
    // account_invalid, a 429 with code 88 gives account_unknown. A missing errors array skips the
    // loop.
    for (const QJsonValue& error : object.value(QLatin1String("errors")).toArray()) {
        const int code = error.toObject().value(QLatin1String("code")).toInt();
        if (code == 89 || code == 32)
            return account_invalid;
    }
    return account_unknown;
}

bool class_twitter_reply::status_posted(const QByteArray& reply)
{
    return json_object(reply).contains(QLatin1String("created_at"));
}
