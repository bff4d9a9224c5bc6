/*
 * Answers Twitter's API calls inside the test server's handler, without any network beyond it. The
 * token a request names selects the secret its signature is checked against, and only then does
 * the path select a reply. Successive calls move the client from RT and RS, through the PIN, to AT
 * and AT_SECRET, while STORED serves a client that already has a token. Tests steer the outcome
 * through the reply fields and read bad_signatures afterwards.
 */
#pragma once

// A fake Twitter on one loopback server: the PIN flow (request token,
// authorisation page with the PIN, access token), the credential check and
// the status update. Every request must carry a valid OAuth 1.0a signature
// made with the test's consumer secret and the token secret it was given.
#include "fake_https_server.h"
#include "oauth_check.h"

#include <QMutex>

namespace td_test {

struct twitter_fake
{
    explicit twitter_fake(fake_https_server* server) : server(server)
    {
        // The handler keeps this object's address, so the object must outlive any request the
        // server may still pass on.
        server->set_handler([this](const fake_request& r) { return answer(r); });
    }

    static fake_response reply(int status, const QByteArray& body,
                               const QByteArray& type = "application/json")
    {
        fake_response out;
        out.status = status;
        out.body = body;
        out.content_type = type;
        return out;
    }

    fake_response answer(const fake_request& r)
    {
        QMutexLocker hold(&lock);
        const QByteArray token = oauth_value(r, "oauth_token");
        const QByteArray token_secret = token == "RT"       ? "RS"
                                        : token == "AT"     ? "AT_SECRET"
                                        : token == "STORED" ? "STORED_SECRET"
                                                            : "";
        // The authorisation page is the one path exempt from the check, since a browser opens it
        // without signing. Elsewhere a bad signature gives 401 even on an unknown path, so 404
        // means that the signature was valid.
        if (r.path != "/oauth/authorize" &&
            !signature_valid(r, server->host(), "test-consumer-secret", token_secret)) {
            ++bad_signatures;
            return reply(401, "{\"errors\":[{\"code\":32,\"message\":\"Could not authenticate you.\"}]}");
        }
        if (r.path == "/oauth/request_token")
            return request_token;
        if (r.path == "/oauth/authorize")
            return reply(200,
                         "<html><body><p>Next, return to trail_desk and enter this PIN.</p>"
                         "<kbd aria-labelledby=\"code-desc\"><code>" +
                             pin + "</code></kbd></body></html>",
                         "text/html");
        if (r.path == "/oauth/access_token") {
            if (token != "RT" || oauth_value(r, "oauth_verifier") != pin)
                return reply(401, "Invalid request token.", "text/plain");
            return reply(200,
                         "oauth_token=AT&oauth_token_secret=AT_SECRET&user_id=42&screen_name=trail_walker",
                         "text/plain");
        }
        if (r.path == "/1.1/account/verify_credentials.json")
            return verify;
        // Queued replies are used up in order: with one 503 in update, the first post gets 503 and
        // the second gets 200 with id 7.
        if (r.path == "/1.1/statuses/update.json")
            return update.isEmpty()
                       ? reply(200, "{\"created_at\":\"Sat Dec 26 12:00:00 +0000 2026\",\"id\":7}")
                       : update.takeFirst();
        return reply(404, "{}");
    }

    fake_https_server* server;
    QMutex lock;
    QByteArray pin = "7654321";
    int bad_signatures = 0;
    fake_response request_token =
        reply(200, "oauth_token=RT&oauth_token_secret=RS&oauth_callback_confirmed=true", "text/plain");
    fake_response verify = reply(200, "{\"id\":42,\"screen_name\":\"trail_walker\"}");
    QList<fake_response> update; // one per post; none left: success
};

} // namespace td_test
