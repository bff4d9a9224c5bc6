#pragma once

#include <QByteArray>
#include <QString>

// One Graph API answer, read as JSON in UTF-8. The Facebook models decide by
// its fields, never by searching the raw text.
class class_graph_reply
{
public:
    // status is the HTTP status (0: none, the request failed below HTTP).
    class_graph_reply(int status, const QByteArray& body);

    int status() const { return http_status; }
    bool is_success() const { return http_status >= 200 && http_status <= 299; }
    // The body is a JSON object with an "error" object.
    bool has_error() const { return error_present; }
    QString error_type() const { return type; }
    int error_code() const { return code; }
    QString error_message() const { return message; }

    // The object's "id" (a string or a number), empty when it has none.
    QString id() const { return object_id; }
    bool has_id() const { return id_present; }
    // The object's "name" string; empty when it has none.
    QString name() const { return object_name; }
    bool has_name() const { return name_present; }
    // The permission list ("data": [{"publish_stream": 1}, ...]) grants it.
    bool grants(const QString& permission) const;

    // The service says the token is no longer valid (OAuthException, 190).
    bool token_invalid() const;
    // ... and that the user has withdrawn the application.
    bool application_removed() const;
    // The service refuses the post as a repeat of the last one.
    bool is_duplicate() const;
    // The application lacks the posting permission (OAuthException, 200).
    bool permission_missing() const;

private:
    int http_status;
    QByteArray raw;
    bool error_present = false;
    QString type;
    int code = 0;
    QString message;
    bool id_present = false;
    QString object_id;
    bool name_present = false;
    QString object_name;
};
