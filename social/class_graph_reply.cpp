/*
 * Parses a Graph API answer at construction into an error, an id and a name, each with a flag that
 * tells a missing field from an empty one. The predicates then sort the error by type, code and
 * message text, while grants goes back to the raw body.
 */
#include "class_graph_reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

class_graph_reply::class_graph_reply(int status, const QByteArray& body) : http_status(status), raw(body)
{
    // A body that is not a JSON object gives an empty object here, so none of the fields below is
    // filled in.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue error = object.value(QLatin1String("error"));
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        error_present = true;
        type = e.value(QLatin1String("type")).toString();
        code = e.value(QLatin1String("code")).toInt();
        message = e.value(QLatin1String("message")).toString();
    }
    const QJsonValue id = object.value(QLatin1String("id"));
    if (id.isString() || id.isDouble()) {
        id_present = true;
        // Format 'f' without decimals writes a numeric id in full: 1234567890 stays as it is,
        // where the default format would give 1.23457e+09.
        object_id = id.isString() ? id.toString() : QString::number(id.toDouble(), 'f', 0);
    }
    const QJsonValue name = object.value(QLatin1String("name"));
    if (name.isString()) {
        name_present = true;
        object_name = name.toString();
    }
}

// Looks for an entry in data whose field of that name is the number 1. A 0, a JSON true, a missing
// field or a missing array all give false.
bool class_graph_reply::grants(const QString& permission) const
{
    const QJsonArray data = QJsonDocument::fromJson(raw).object().value(QLatin1String("data")).toArray();
    for (const QJsonValue& entry : data) {
        if (entry.toObject().value(permission).toInt() == 1)
            return true;
    }
    return false;
}

bool class_graph_reply::token_invalid() const
{
    return error_present && type == QLatin1String("OAuthException") && code == 190;
}

// A narrower case of token_invalid, which is true here as well, so a caller that treats the two
// differently must ask this one first.
bool class_graph_reply::application_removed() const
{
    return token_invalid() && message.contains(QLatin1String("has not authorized application"));
}

// Goes by the message wording alone, case-sensitively, whatever the type and code are.
bool class_graph_reply::is_duplicate() const
{
    return error_present && message.contains(QLatin1String("Duplicate status message"));
}

bool class_graph_reply::permission_missing() const
{
    return error_present && type == QLatin1String("OAuthException") && code == 200 &&
           message.contains(QLatin1String("hasn't authorized the application to perform this action"));
}
