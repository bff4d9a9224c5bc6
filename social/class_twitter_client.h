#pragma once

#include "social_failure.h"

#include <QByteArray>

// A small Twitter REST client: OAuth 1.0a (HMAC-SHA1) signed requests over
// libcurl, the calls the posting and login models make. Every call blocks;
// the models run the network calls on a worker thread. The host, the extra
// trusted CA file and the time-out come from the social settings at each
// request. TLS is always verified (peer and host name).
class class_twitter_client
{
public:
    class_twitter_client();
    ~class_twitter_client();
    class_twitter_client(const class_twitter_client&) = delete;
    class_twitter_client& operator=(const class_twitter_client&) = delete;

    // An empty value leaves the setting unchanged.
    void set_proxy_host(const QByteArray& host);
    void set_proxy_port(const QByteArray& port);
    void set_consumer_key(const QByteArray& key);
    void set_consumer_secret(const QByteArray& secret);
    void set_token_key(const QByteArray& key);
    void set_token_secret(const QByteArray& secret);
    void set_pin(const QByteArray& pin);

    QByteArray token_key() const { return token; }
    QByteArray token_secret() const { return secret; }
    QByteArray screen_name() const { return name; }

    // GET oauth/request_token (PIN flow): the reply's token and secret become
    // the client's; auth_url gets the authorisation page for that token, and
    // is empty after a failed exchange.
    bool oAuthRequestToken(QByteArray& auth_url);
    // GET oauth/access_token with the request token and the PIN; token, secret
    // and screen name are taken from the reply when it holds them.
    bool oAuthAccessToken();
    // GET 1.1/account/verify_credentials.json.
    bool accountVerifyCredGet();
    // POST 1.1/statuses/update.json with status=<encoded text>. An empty text
    // makes no request and returns false.
    bool statusUpdate(const QByteArray& text);

    // True when the HTTP exchange completed with a status other than a
    // redirect; false on a transport failure (no connection, TLS, time-out),
    // an answer too large, or a redirect.
    // The body of the last reply; empty when there was none.
    QByteArray last_reply() const { return reply; }
    // The HTTP status of the last reply; 0 when there was none.
    long last_http_status() const { return http_status; }
    // The transport error text of the last failed request.
    QByteArray last_error() const { return error; }
    // Why the last request failed, where it is more than the network: a refused
    // certificate, an answer over class_social_failure::max_answer_bytes, or a
    // redirect (never followed). Each of these makes the call return false.
    social_failure last_failure() const { return failure; }

private:
    bool perform(const QByteArray& method, const QByteArray& path, const QByteArray& form_body,
                 const QByteArray& extra_oauth_key, const QByteArray& extra_oauth_value);

    QByteArray proxy_host;
    QByteArray proxy_port;
    QByteArray consumer_key;
    QByteArray consumer_secret;
    QByteArray token;
    QByteArray secret;
    QByteArray pin;
    QByteArray name;
    QByteArray reply;
    QByteArray error;
    long http_status = 0;
    social_failure failure = social_failure::none;
};
