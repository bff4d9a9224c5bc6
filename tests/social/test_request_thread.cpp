// The Graph API request thread against a fake server over HTTPS with the
// test CA: the request as sent, exactly one answer per request (the reply or
// the time-out), and the failures that end without an HTTP status.
#include "request_thread.h"
#include "social_failure.h"
#include "social_test_env.h"

#include <QNetworkReply>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "td_modal.h"

using namespace td_test;

namespace {
// An owner as the models are one: it reads the reply, then ends the thread.
class recording_owner : public QObject
{
    Q_OBJECT

public:
    // The tests reset only replies between runs of one owner. A time-out stays counted until the
    // fixture goes, so one from an early run still shows in a check made at the end.
    int replies = 0;
    int timeouts = 0;
    // Starts at -1 so that "no reply was read" differs from "a reply without an HTTP status",
    // which gives 0 because an invalid QVariant converts to 0.
    int status = -1;
    int error = -1;
    social_failure failure = social_failure::none;
    QByteArray body;
    // The thread of the latest run. run() overwrites it, so a second run may start only after
    // end() has dealt with the first.
    request_thread* thread = nullptr;

    // The token is set before start(), so the running thread cannot miss it. Nothing is connected
    // here: the thread is given this owner as its last constructor argument.
    void run(const QString& url, const QString& method, const QString& body_text, const QString& bearer = {})
    {
        thread = new request_thread(url, method, body_text, this);
        thread->set_bearer_token(bearer);
        thread->start();
    }

public slots:
    // Everything wanted from the reply is copied before end(), since nothing here may touch the
    // reply once its thread has finished.
    void request_finished(QNetworkReply* reply)
    {
        ++replies;
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        error = reply->error();
        failure = class_social_failure::of(reply);
        body = reply->readAll();
        end();
    }
    void slot_timeout()
    {
        ++timeouts;
        // The manager is cut off before the thread is ended, so that the given-up request cannot
        // still report a reply. The time-out test checks this by expecting replies to stay 0.
        thread->disconnect_manager();
        end();
    }

private:
    void end()
    {
        // The order matters: quit() ends the event loop, wait() blocks until the thread has really
        // stopped, and only then is deletion asked for, as destroying a running QThread aborts the
        // program. deleteLater() puts it off until control is back in the event loop.
        thread->quit();
        thread->wait();
        thread->deleteLater();
    }
};

class request_thread_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs with a null server.
        ASSERT_TRUE(pki().ok);
        server = make_trusted_server();
    }
    QString url(const QString& path) const { return "https://" + server->host() + path; }
    bool answered() const { return owner.replies + owner.timeouts > 0; }

    // A time-out far above an answer's time on a loaded machine; the test of
    // the time-out itself sets a short one.
    social_env env{60000};
    std::unique_ptr<fake_https_server> server;
    recording_owner owner;
};
} // namespace

TEST_F(request_thread_test, sends_get_and_post_as_the_method_text_says)
{
    server->set_handler([](const fake_request& r) {
        fake_response out;
        // The status echoes the method the server saw: 200 for GET and 299 for anything else. The
        // owner's status thus confirms the method a second time.
        out.status = r.method == "GET" ? 200 : 299;
        out.body = "{\"id\":\"1_2\"}";
        return out;
    });
    struct row
    {
        const char* method;
        const char* sent;
        int status;
    };
    // Only the exact text "GET" gives a GET; lower case and empty text both go out as POST.
    const row rows[] = {{"GET", "GET", 200}, {"get", "POST", 299}, {"POST", "POST", 299}, {"", "POST", 299}};
    for (const row& r : rows) {
        owner.replies = 0;
        owner.run(url("/me/feed"), QString::fromLatin1(r.method), QString::fromUtf8("message=\xe5\xb1\xb1 a"),
                  QStringLiteral("TOKEN"));
        ASSERT_TRUE(pump_until([&] { return answered(); }, 90000)) << r.method;
        // The server keeps the requests of all rows, so the current one is the last.
        const fake_request sent = server->requests().last();
        EXPECT_EQ(sent.method, QByteArray(r.sent));
        EXPECT_EQ(sent.header("content-type"), QByteArray("application/x-www-form-urlencoded;charset=utf-8"));
        EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer TOKEN"));
        // The body text is handed over for GET as well, but must not be sent with it.
        EXPECT_EQ(sent.body,
                  QByteArray(r.sent) == "GET" ? QByteArray() : QByteArray("message=\xe5\xb1\xb1 a"));
        EXPECT_EQ(owner.status, r.status);
        EXPECT_EQ(owner.body, QByteArray("{\"id\":\"1_2\"}"));
    }
    EXPECT_EQ(owner.timeouts, 0);
}

TEST_F(request_thread_test, a_server_that_does_not_answer_gives_one_time_out_and_no_reply)
{
    server->set_handler([](const fake_request&) {
        fake_response out;
        out.hang = true;
        return out;
    });
    // Set before run(), so the request starts with the short limit: 2 seconds against the 90 the
    // test is ready to wait.
    env.set(QStringLiteral("social_timeout_ms"), QStringLiteral("2000"));
    owner.run(url("/me/permissions"), QStringLiteral("GET"), QString());
    ASSERT_TRUE(pump_until([&] { return answered(); }, 90000));
    // Nothing else arrives for this request afterwards.
    pump_until([] { return false; }, 600);
    // Checked after a further 600 ms of events, so a late reply or a second time-out would be
    // counted.
    EXPECT_EQ(owner.timeouts, 1);
    EXPECT_EQ(owner.replies, 0);
}

TEST_F(request_thread_test, failures_below_http_reach_the_owner_as_a_reply_without_status)
{
    auto rogue = make_untrusted_server();
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    owner.run("https://" + rogue->host() + "/me/feed", QStringLiteral("POST"),
              QStringLiteral("access_token=T"));
    ASSERT_TRUE(pump_until([&] { return answered(); }, 90000));
    EXPECT_EQ(owner.replies, 1);
    EXPECT_EQ(owner.status, 0);
    EXPECT_NE(owner.error, 0);
    // The certificate is refused during the TLS handshake, before any request bytes are written.
    EXPECT_TRUE(rogue->requests().isEmpty()) << "nothing may be sent over an unverified connection";
    EXPECT_EQ(owner.failure, social_failure::certificate);

    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the socket again leaves a number where
    // nobody listens, so the connection is refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    owner.replies = 0;
    owner.run("https://127.0.0.1:" + QString::number(port) + "/me", QStringLiteral("GET"), QString());
    ASSERT_TRUE(pump_until([&] { return answered(); }, 90000));
    EXPECT_EQ(owner.status, 0);
    // The first run also left status at 0, so the exact error code is what tells this failure from
    // the certificate one.
    EXPECT_EQ(owner.error, int(QNetworkReply::ConnectionRefusedError));
    EXPECT_EQ(owner.failure, social_failure::none);
}

TEST_F(request_thread_test, a_redirect_is_not_followed_and_the_token_stays_with_the_configured_host)
{
    auto elsewhere = make_trusted_server();
    elsewhere->set_handler([](const fake_request&) {
        fake_response out;
        out.body = "{\"id\":\"taken\"}";
        return out;
    });
    const QByteArray there = "https://" + elsewhere->host().toLatin1();
    server->set_handler([there](const fake_request& r) {
        fake_response out;
        // A client that follows a 307 repeats the method and the body, so the POST case would
        // carry the message to the other host as well.
        out.status = r.method == "POST" ? 307 : 302;
        out.headers.append({"Location", there + r.path});
        return out;
    });
    for (const char* method : {"GET", "POST"}) {
        owner.replies = 0;
        owner.run(url("/me/feed"), QString::fromLatin1(method), QStringLiteral("message=m&access_token=T"),
                  QStringLiteral("TOKEN"));
        ASSERT_TRUE(pump_until([&] { return answered(); }, 90000)) << method;
        EXPECT_EQ(owner.status, 0) << method << ": a redirect is no answer";
        EXPECT_EQ(owner.failure, social_failure::redirected) << method;
        EXPECT_TRUE(owner.body.isEmpty()) << method;
    }
    // One request for each method: the refused redirect is not tried again either.
    EXPECT_EQ(server->requests().size(), 2);
    EXPECT_TRUE(elsewhere->requests().isEmpty()) << "neither the token nor the post went to the other host";
}

TEST_F(request_thread_test, an_answer_over_the_size_limit_fails_as_too_large)
{
    const qint64 limit = class_social_failure::max_answer_bytes;
    server->set_handler([limit](const fake_request& r) {
        fake_response out;
        // "/fits" gets exactly the limit, the largest body still accepted, and "/big" fifty times
        // as much.
        out.body = QByteArray(int(r.path == "/big" ? 50 * limit : limit), ' ');
        if (r.path == "/said") {
            // 50 MB said, then nothing more: only the length can end it before the time-out.
            out.body = "{";
            out.said_length = 50 * limit;
            out.keep_open = true;
        }
        return out;
    });
    owner.run(url("/fits"), QStringLiteral("GET"), QString());
    ASSERT_TRUE(pump_until([&] { return answered(); }, 90000));
    EXPECT_EQ(owner.status, 200);
    EXPECT_EQ(owner.body.size(), limit) << "the limit itself is allowed";
    owner.replies = 0;
    for (const char* path : {"/big", "/said"}) {
        SCOPED_TRACE(path);
        owner.replies = 0;
        owner.run(url(QLatin1String(path)), QStringLiteral("GET"), QString());
        ASSERT_TRUE(pump_until([&] { return answered(); }, 90000));
        // Without this check, a request that merely ran into its time-out could pass for one
        // stopped by its size.
        EXPECT_EQ(owner.timeouts, 0);
        EXPECT_EQ(owner.status, 0);
        EXPECT_EQ(owner.failure, social_failure::too_large);
        EXPECT_TRUE(owner.body.isEmpty());
    }
}

#include "test_request_thread.moc"
