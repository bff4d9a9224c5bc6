#pragma once

// A fake Facebook on one loopback server: the OAuth dialog (a redirect to the
// login-success page with a token, or the refusal), the permission list, the
// account name and the feed, each answer settable by the test.
#include "fake_https_server.h"

#include <QMutex>

namespace td_test {

struct facebook_fake
{
    explicit facebook_fake(fake_https_server* server) : server(server)
    {
        server->set_handler([this](const fake_request& r) { return answer(r); });
    }

    QByteArray success_page() const
    {
        return "https://" + server->host().toLatin1() + "/connect/login_success.html";
    }

    fake_response answer(const fake_request& r)
    {
        QMutexLocker hold(&lock);
        fake_response out;
        if (r.path == "/dialog/oauth") {
            out.status = 302;
            out.content_type = "text/html";
            out.headers.append(
                {"Location", refuse ? success_page() + "?error_reason=user_denied"
                                    : success_page() + "#access_token=" + new_token + "&expires_in=5183"});
        } else if (r.path == "/connect/login_success.html") {
            out.content_type = "text/html";
            out.body = "<html></html>";
        } else if (r.path == "/me/permissions") {
            out = permissions;
        } else if (r.path == "/me") {
            out = me;
        } else if (r.path == "/me/feed") {
            out = feed.isEmpty() ? fake_response() : feed.takeFirst();
            if (out.body.isEmpty() && !out.hang)
                out.body = "{\"id\":\"10_20\"}";
        } else {
            out.status = 404;
        }
        return out;
    }

    static fake_response json(int status, const QByteArray& body)
    {
        fake_response out;
        out.status = status;
        out.body = body;
        return out;
    }

    static fake_response delayed(fake_response r)
    {
        r.delay_ms = 150;
        return r;
    }

    fake_https_server* server;
    QMutex lock;
    bool refuse = false;
    QByteArray new_token = "NEW_TOKEN";
    fake_response permissions = json(200, "{\"data\":[{\"installed\":1,\"publish_stream\":1}]}");
    // Answered a little late, so that the waiting notice's text of that step
    // is seen.
    fake_response me = delayed(json(200, "{\"name\":\"\\u5c71\\u7530 Taro\",\"id\":\"100\"}"));
    QList<fake_response> feed; // one per post, in order; none left: success
};

} // namespace td_test
