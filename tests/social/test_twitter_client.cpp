// The Twitter client against a fake Twitter on the loopback address, over
// HTTPS with the test CA: every call signed, the token replies taken apart,
// and the failures (untrusted certificate, no server, no answer) reported as
// transport failures within the time-out.
#include "class_twitter_client.h"
#include "oauth_check.h"
#include "social_test_env.h"
#include "twitter_request_thread.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace td_test;

namespace {
// SetUp gives this to the client and the handlers give it to signature_valid, so both ends compute
// the signature from the same secret. Changing it at one end would turn the signed calls into 401
// replies.
const QByteArray consumer_secret = "test-consumer-secret";

// Google Test builds a new fixture for each test, so tokens, PIN, last reply and the server's
// request list start fresh. Within one test they carry over, and several checks depend on the
// order of the calls.
class twitter_client_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on to use a
        // server that was not made.
        ASSERT_TRUE(pki().ok);
        server = make_trusted_server();
        // The .invalid domain is reserved and never resolves, so a request sent to one of the
        // first two hosts by mistake cannot reach a real service. The third host is the fake
        // Twitter.
        env.set_hosts("unused.invalid", "unused.invalid", server->host());
        client.set_consumer_key("test-consumer-key");
        client.set_consumer_secret(consumer_secret);
    }

    // Members are built in this order and destroyed in reverse: the settings, with the 3000 ms
    // time-out, exist before the client does and outlive it.
    social_env env{3000};
    std::unique_ptr<fake_https_server> server;
    class_twitter_client client;
};
} // namespace

TEST_F(twitter_client_test, runs_the_pin_flow_and_posts_signed_requests)
{
    const QString host = server->host();
    server->set_handler([host](const fake_request& r) {
        fake_response out;
        out.content_type = "text/plain";
        // The last argument is the token secret the signature must be made with. It is empty while
        // no token has been issued, RS for the exchange of the request token, and AS once the
        // access token is held.
        if (r.path == "/oauth/request_token" && signature_valid(r, host, consumer_secret, "")) {
            // The %2B stands for a plus sign, so the client has to decode the value to RT+1 before
            // it stores it or signs with it.
            out.body = "oauth_token=RT%2B1&oauth_token_secret=RS&oauth_callback_confirmed=true";
        } else if (r.path == "/oauth/access_token" && signature_valid(r, host, consumer_secret, "RS") &&
                   oauth_value(r, "oauth_token") == "RT+1" && oauth_value(r, "oauth_verifier") == "1234567") {
            out.body = "oauth_token=AT&oauth_token_secret=AS&user_id=1&screen_name=Me%20Too";
        } else if (r.path == "/1.1/account/verify_credentials.json" &&
                   signature_valid(r, host, consumer_secret, "AS") && oauth_value(r, "oauth_token") == "AT") {
            out.content_type = "application/json";
            out.body = "{\"id\":1}";
        } else if (r.path == "/1.1/statuses/update.json" && r.method == "POST" &&
                   signature_valid(r, host, consumer_secret, "AS")) {
            out.content_type = "application/json";
            // The status goes back percent-encoded because the raw text may hold a line feed,
            // which would break the JSON string.
            out.body =
                "{\"created_at\":\"now\",\"text\":\"" + r.form_value("status").toPercentEncoding() + "\"}";
        } else {
            // A wrong path, signature, token or verifier ends up here, so a 200 further down also
            // shows that the request was signed correctly.
            out.status = 401;
            out.body = "{\"errors\":[{\"code\":32,\"message\":\"Could not authenticate you.\"}]}";
        }
        return out;
    });

    QByteArray auth_url;
    ASSERT_TRUE(client.oAuthRequestToken(auth_url));
    // The stored RT+1 must be encoded again for the address. A bare plus in a query is commonly
    // read as a space, and the service would then see another token.
    EXPECT_EQ(auth_url, "https://" + server->host().toLatin1() + "/oauth/authorize?oauth_token=RT%2B1");
    EXPECT_EQ(client.token_key(), QByteArray("RT+1"));
    EXPECT_EQ(client.token_secret(), QByteArray("RS"));
    // The value oob asks for the PIN flow: the service shows the user a code instead of
    // redirecting to a callback address.
    EXPECT_EQ(oauth_value(server->requests().last(), "oauth_callback"), QByteArray("oob"));

    // The PIN has to be set before the exchange, which sends it as oauth_verifier. The handler
    // compares it with the same digits.
    client.set_pin("1234567");
    ASSERT_TRUE(client.oAuthAccessToken());
    // The access token pair replaces the request token pair in the same two fields, so the calls
    // below are signed with AS instead of RS.
    EXPECT_EQ(client.token_key(), QByteArray("AT"));
    EXPECT_EQ(client.token_secret(), QByteArray("AS"));
    EXPECT_EQ(client.screen_name(), QByteArray("Me Too"));

    ASSERT_TRUE(client.accountVerifyCredGet());
    EXPECT_EQ(client.last_http_status(), 200);
    EXPECT_EQ(client.last_reply(), QByteArray("{\"id\":1}"));

    // The text mixes characters that have a meaning in form bodies (%, &, +, =), a space, a line
    // feed and a three-byte UTF-8 character. Encoding once too often or too seldom would change
    // the value the server decodes or break the signature.
    const QByteArray text = "50% & more +1 =\n\xe5\xb1\xb1 #tag";
    ASSERT_TRUE(client.statusUpdate(text));
    EXPECT_EQ(client.last_http_status(), 200);
    EXPECT_EQ(server->requests().last().form_value("status"), text);
    EXPECT_TRUE(client.last_reply().startsWith("{\"created_at\""));

    // A wrong secret is noticed by the service: the exchange still completed.
    client.set_token_secret("wrong");
    ASSERT_TRUE(client.accountVerifyCredGet());
    // True from a call means that an HTTP answer arrived, not that the service agreed. Callers
    // have to read last_http_status as well.
    EXPECT_EQ(client.last_http_status(), 401);
}

TEST_F(twitter_client_test, a_reply_without_a_token_leaves_the_address_without_one)
{
    server->set_handler([](const fake_request&) {
        fake_response out;
        out.body = "oauth_callback_confirmed=true";
        return out;
    });
    QByteArray auth_url;
    // A missing oauth_token does not make the call fail. The address simply ends after the equals
    // sign, so a true result is no proof that a token was received.
    ASSERT_TRUE(client.oAuthRequestToken(auth_url));
    EXPECT_TRUE(auth_url.endsWith("/oauth/authorize?oauth_token="));

    // An access-token reply without token and secret keeps what the client had.
    client.set_token_key("RT");
    client.set_token_secret("RS");
    // The handler set above still answers, so this reply also lacks both values and the RT set by
    // hand must survive.
    ASSERT_TRUE(client.oAuthAccessToken());
    EXPECT_EQ(client.token_key(), QByteArray("RT"));
}

TEST_F(twitter_client_test, transport_failures_end_the_call_with_false)
{
    server->set_handler([](const fake_request&) { return fake_response(); });
    // The old content lets the later isEmpty check show that a failed call clears the address
    // instead of leaving it untouched.
    QByteArray auth_url = "stale";

    // An empty status is refused before any request.
    EXPECT_FALSE(client.statusUpdate(""));
    EXPECT_TRUE(server->requests().isEmpty());

    // A certificate from a CA nobody trusts: the handshake fails, nothing is sent.
    auto rogue = make_untrusted_server();
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    // The client was built before this change and must still use the new host, so the setting can
    // be switched between calls.
    env.set("twitter_api_host", rogue->host());
    EXPECT_FALSE(client.oAuthRequestToken(auth_url));
    EXPECT_TRUE(auth_url.isEmpty());
    EXPECT_TRUE(rogue->requests().isEmpty());
    EXPECT_FALSE(client.last_error().isEmpty());
    // Zero means that no HTTP answer was received, which keeps a failed handshake apart from a
    // refusal by the service.
    EXPECT_EQ(client.last_http_status(), 0);
    EXPECT_EQ(client.last_failure(), social_failure::certificate);

    // Nobody listening on the port.
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Closing the socket again leaves a port number on
    // which nothing listens, so the connection is refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    env.set("twitter_api_host", "127.0.0.1:" + QString::number(port));
    EXPECT_FALSE(client.accountVerifyCredGet());
    EXPECT_TRUE(client.last_reply().isEmpty());
    // A refused connection returns false with the failure kind none. The kind refines a false
    // result and cannot be used alone to tell whether a call worked.
    EXPECT_EQ(client.last_failure(), social_failure::none);

    // A server that never answers: the call ends at the time-out (3 s here).
    server->set_handler([](const fake_request&) {
        fake_response out;
        out.hang = true;
        return out;
    });
    env.set("twitter_api_host", server->host());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.statusUpdate("hello"));
    // The lower bound allows 100 ms of timer tolerance below the 3000 ms time-out. The upper one
    // leaves room for a slow machine but still catches a call that ignores the time-out.
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_LT(clock.elapsed(), 8000);
    // This is the first request to reach this server in the test, as the empty status was refused
    // and the other calls went to other hosts. A count of one also shows that the timed-out post
    // was not repeated.
    EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(twitter_client_test, a_redirect_or_an_answer_over_the_limit_fails_the_call)
{
    // This server's certificate is trusted, so a followed redirect would succeed and show up in
    // its request list.
    auto elsewhere = make_trusted_server();
    elsewhere->set_handler([](const fake_request&) { return fake_response(); });
    const QByteArray there = "https://" + elsewhere->host().toLatin1();
    const qint64 limit = class_social_failure::max_answer_bytes;
    server->set_handler([there, limit](const fake_request& r) {
        fake_response out;
        out.content_type = "text/plain";
        if (r.path == "/oauth/access_token") {
            out.status = 302;
            out.headers.append({"Location", there + r.target});
        } else if (r.path == "/1.1/statuses/update.json") {
            // Unlike 302, which clients often follow with a GET, 307 tells the client to repeat
            // the method and body, so following it would hand the post's text to the other host.
            out.status = 307;
            out.headers.append({"Location", there + r.target});
        } else if (r.path == "/oauth/request_token") {
            // The tokens stand in front of 41 bytes of prefix plus limit bytes of padding, so the
            // answer is 41 bytes too long. A client that parsed the part it had received would
            // find valid tokens in it.
            out.body = "oauth_token=RT&oauth_token_secret=RS&pad=" + QByteArray(int(limit), 'x');
        } else {
            out.body = QByteArray(int(limit), ' ');
        }
        return out;
    });
    client.set_pin("1234567");
    EXPECT_FALSE(client.oAuthAccessToken());
    EXPECT_EQ(client.last_failure(), social_failure::redirected);
    EXPECT_FALSE(client.statusUpdate("hello"));
    EXPECT_EQ(client.last_failure(), social_failure::redirected);
    EXPECT_TRUE(elsewhere->requests().isEmpty()) << "neither the PIN nor the post went to the other host";

    QByteArray auth_url;
    EXPECT_FALSE(client.oAuthRequestToken(auth_url));
    EXPECT_EQ(client.last_failure(), social_failure::too_large);
    EXPECT_TRUE(client.last_reply().isEmpty());
    // No earlier call in this test stored a token, so an empty key shows that this answer was
    // dropped whole.
    EXPECT_TRUE(client.token_key().isEmpty()) << "nothing is taken from a cut answer";
    // The limit itself is allowed.
    EXPECT_TRUE(client.accountVerifyCredGet());
    EXPECT_EQ(client.last_reply().size(), limit);
    // A successful call resets the failure kind, which was too_large just before.
    EXPECT_EQ(client.last_failure(), social_failure::none);
}

TEST_F(twitter_client_test, the_request_thread_runs_one_call_of_a_known_kind)
{
    server->set_handler([](const fake_request& r) {
        fake_response out;
        out.body = r.path == "/oauth/request_token"
                       ? "oauth_token=RT&oauth_token_secret=RS&oauth_callback_confirmed=true"
                       : "{\"created_at\":\"now\"}";
        return out;
    });
    struct row
    {
        const char* kind;
        QString argument;
        bool result;
        // The number of requests this row may add to the server's list. Zero means that the thread
        // must refuse the call before it reaches the network.
        int requests;
    };
    // Kinds are matched with case, so "Status" is as unknown as an empty kind. An empty argument
    // for a status is refused by the client, while the two token kinds need no argument.
    const row rows[] = {
        {"request_token", {}, true, 1},
        {"verify_token", {}, true, 1},
        {"status", QStringLiteral("before") + QChar(0) + QStringLiteral("after"), true, 1},
        {"status", {}, false, 0},
        {"Status", QStringLiteral("x"), false, 0},
        {"", {}, false, 0},
    };
    for (const row& r : rows) {
        // The list grows from row to row, so each row is judged by the difference.
        const int before = server->requests().size();
        twitter_request_thread thread(&client, QString::fromLatin1(r.kind), r.argument);
        thread.start();
        // The wait is longer than the client's 3 s time-out, so a stuck call can end by itself.
        // The results are read after the thread has finished, and the next row uses the shared
        // client only then.
        ASSERT_TRUE(thread.wait(10000));
        EXPECT_EQ(thread.get_result(), r.result) << r.kind;
        EXPECT_EQ(server->requests().size() - before, r.requests) << r.kind;
        // Of these kinds, request_token alone yields an address; for the others it must stay
        // empty.
        EXPECT_EQ(thread.get_auth_url().isEmpty(), QByteArray(r.kind) != "request_token") << r.kind;
    }
    // The text after a zero character is not posted.
    EXPECT_EQ(server->requests_to("/1.1/statuses/update.json").first().form_value("status"),
              QByteArray("before"));
}
