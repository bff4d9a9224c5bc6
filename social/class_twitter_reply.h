#pragma once

#include <QByteArray>
#include <QString>

// How the Twitter models judge the service's answers: the OAuth replies are
// read as form-encoded pairs, the REST replies as JSON in UTF-8.
class class_twitter_reply
{
public:
    // A request-token reply that confirms the callback and an authorisation
    // address that carries a token.
    static bool request_token_accepted(const QByteArray& reply, const QString& auth_url);
    // An access-token reply that names the user and carries token and secret.
    static bool access_token_accepted(const QByteArray& reply);

    enum verdict
    {
        account_valid,
        account_invalid,
        account_unknown
    };
    // The credential check: valid with the account's id; invalid only when
    // the service says the token is not (HTTP 401, or error code 89 or 32);
    // unknown for anything else (a rate limit, a fault of the service), which
    // leaves the stored account alone.
    static verdict verify_verdict(long http_status, const QByteArray& reply);
    // A status update answered with the new tweet.
    static bool status_posted(const QByteArray& reply);
};
