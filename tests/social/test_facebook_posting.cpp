// The viewer's Facebook posting end to end against a fake Facebook over
// HTTPS with the test CA: the editor, the sign-in dialog, the permission and
// name checks, the post, and every ending the user can meet.
#include "class_data_protection.h"
#include "facebook_fake.h"
#include "facebook_model.h"
#include "modal_recorder.h"
#include "social_failure.h"
#include "social_test_env.h"

#include <QLabel>
#include <QTcpServer>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace td_test;

namespace {
// These are the entries that modal_recorder writes into seen: a bare name for the editor and the
// sign-in dialog, a class name and text for the notices. They are compared exactly, so a changed
// wording in the program has to be changed here too.
const QString editor = QStringLiteral("edit_message");
const QString at_sending = QStringLiteral("class_message_box_fade: Sending......");
const QString at_sent = QStringLiteral("class_message_box_fade: Sent successfully.");
const QString at_failed = QStringLiteral("class_message_box_fade: Sent failed.");
const QString at_expired =
    QStringLiteral("class_message_box_fade: Your password has expired, please log in again.");
const QString at_signed_in = QStringLiteral("class_message_box_fade: Signed in successfully");
const QString at_network =
    QStringLiteral("class_message_box: Failed|The network is not available,please check it and try again.");
// Built from at_network, so it must stay below it: constants of one file are initialised from top
// to bottom.
const QString at_certificate = at_network + QStringLiteral(" The server's certificate was refused.");
const QString at_wait = QStringLiteral("class_message_box_fade: please wait.");
const QString at_authenticating = QStringLiteral("class_message_box_fade: Authenticating......");
const QString at_login = QStringLiteral("dlg_facebook");
// Holds what form encoding can spoil: a line break, a percent sign, an ampersand that would end
// the field, a plus that would decode to a space, and a character of three UTF-8 bytes.
const QString text = QString::fromUtf8("Distance:1.50km\n50% & more +1 \xe5\xb1\xb1");

void send(QWidget* w)
{
    click(w, "send");
}
void cancel(QWidget* w)
{
    click(w, "cancel");
}

// One fake server plays both the sign-in host and the Graph host. The model runs its dialogs
// inside the click, and the tests compare the list of windows seen, the stored account and the
// requests that reached the server.
class facebook_posting_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body but not TearDown, which then deletes a null
        // model without effect.
        ASSERT_TRUE(pki().ok);
        server = make_trusted_server();
        fake = std::make_unique<facebook_fake>(server.get());
        // The Twitter host gets a name under .invalid, a domain reserved never to resolve, so a
        // request to the wrong service fails instead of leaving the machine.
        env.set_hosts(server->host(), server->host(), "unused.invalid");
        model = new facebook_model(&viewer, nullptr);
    }
    void TearDown() override { delete model; }

    void store_account(const QString& token = QStringLiteral("STORED"))
    {
        // The token goes through the protected store while the name is a plain setting, so the two
        // are read back in different ways below.
        class_data_protection::write_secret(QStringLiteral("facebook_token"), token);
        env.set(QStringLiteral("facebook_name"), QStringLiteral("Stored Name"));
    }

    // Opens the editor with the text, sends it, and cancels once the editor
    // waits again; returns what the user saw.
    QStringList post(QList<modal_recorder::action> editor_acts = {send, cancel})
    {
        // The recorder has to live through the click, which returns only after the last dialog has
        // closed. The actions are used one for each time the editor waits: with the default, a
        // successful post uses only send, and a failed one brings the editor back for cancel.
        modal_recorder recorder;
        recorder.on_idle(editor, editor_acts);
        model->set_message(text);
        model->on_pushButton_clicked();
        return recorder.seen;
    }

    QString token() const { return class_data_protection::read_secret(QStringLiteral("facebook_token")); }
    QString name() const { return env.value(QStringLiteral("facebook_name")); }
    // Counts from the start of the test, not from the last post(), so tests that post in a loop
    // compare with the count taken before.
    QList<fake_request> posts() const { return server->requests_to("/me/feed"); }

    // Declared first and therefore destroyed last, so the program folder is there for as long as
    // the other members are.
    social_env env{10000};
    std::unique_ptr<fake_https_server> server;
    std::unique_ptr<facebook_fake> fake;
    QWidget viewer;
    facebook_model* model = nullptr;
};
} // namespace

TEST_F(facebook_posting_test, a_stored_account_posts_the_text_as_it_stands)
{
    store_account();
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_sent}));
    ASSERT_EQ(posts().size(), 1);
    // form_value gives the decoded field, so equality with the UTF-8 bytes means the text survived
    // the encoding unchanged.
    EXPECT_EQ(posts().first().form_value("message"), text.toUtf8());
    EXPECT_EQ(posts().first().form_value("access_token"), QByteArray("STORED"));
    EXPECT_EQ(posts().first().header("content-type"),
              QByteArray("application/x-www-form-urlencoded;charset=utf-8"));
    EXPECT_EQ(token(), QStringLiteral("STORED"));
}

TEST_F(facebook_posting_test, without_an_account_it_signs_in_then_posts_without_another_click)
{
    const QStringList seen = post();
    // The editor appears only once: after the sign-in the post goes on by itself, with the text
    // that was sent the first time.
    EXPECT_EQ(seen,
              (QStringList{editor, at_login, at_wait, at_authenticating, at_signed_in, at_sending, at_sent}));
    EXPECT_EQ(token(), QStringLiteral("NEW_TOKEN"));
    // Looks at the raw setting, where the token must not be readable, while token() above returns
    // it decoded.
    EXPECT_TRUE(class_data_protection::is_protected(env.value(QStringLiteral("facebook_token"))));
    EXPECT_EQ(name(), QString::fromUtf8("\xe5\xb1\xb1\xe7\x94\xb0 Taro"));
    EXPECT_EQ(viewer.findChild<QLabel*>(QStringLiteral("lb_title"))->text(), name());
    // The token rides in a header, never in an address.
    for (const fake_request& r : server->requests()) {
        // The target includes the query. The sign-in redirect does carry the token, but after a #,
        // a part that HTTP clients keep to themselves and do not send.
        EXPECT_FALSE(r.target.contains("NEW_TOKEN")) << r.target.constData();
        if (r.method == "GET" && r.path.startsWith("/me")) {
            EXPECT_EQ(r.header("authorization"), QByteArray("Bearer NEW_TOKEN"));
        }
    }
    const fake_request oauth = server->requests_to("/dialog/oauth").first();
    EXPECT_EQ(oauth.query_value("client_id"), QByteArray("test-app-id"));
    EXPECT_EQ(oauth.query_value("redirect_uri"), fake->success_page());
    EXPECT_EQ(oauth.query_value("scope"), QByteArray("publish_stream"));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts().first().form_value("access_token"), QByteArray("NEW_TOKEN"));
}

TEST_F(facebook_posting_test, an_account_the_service_no_longer_accepts_is_signed_in_again)
{
    struct row
    {
        const char* body;
        QString notice;
    };
    // The code alone does not choose the notice: the first two rows share 190, and only the one
    // whose message speaks of an expired session gets the expired text. All three lead to a new
    // sign-in.
    const row rows[] = {
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"Session has expired\"}}",
         at_expired},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"User 1 has not authorized "
         "application 2.\"}}",
         at_failed},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":200,\"message\":\"(#200) The user hasn't "
         "authorized the "
         "application to perform this action\"}}",
         at_failed},
    };
    for (const row& r : rows) {
        // Stored again for each row, as the previous round ended with NEW_TOKEN in its place.
        store_account();
        // Holds a single refusal. The repeated post finds the list empty, which the fake answers
        // with a success, hence two posts for each row.
        fake->feed = {facebook_fake::json(400, r.body)};
        const int before = posts().size();
        EXPECT_EQ(post(), (QStringList{editor, at_sending, r.notice, at_login, at_wait, at_authenticating,
                                       at_signed_in, at_sending, at_sent}))
            << r.body;
        EXPECT_EQ(posts().size() - before, 2);
        EXPECT_EQ(token(), QStringLiteral("NEW_TOKEN"));
    }
}

TEST_F(facebook_posting_test, a_refused_post_keeps_the_account_and_the_editor)
{
    struct row
    {
        fake_response feed;
        fake_response permissions;
        QStringList seen;
    };
    // The permission answer of an account that may still post. Without publish_stream in it the
    // account would be cleared, as the next test shows.
    const fake_response granted = facebook_fake::json(200, "{\"data\":[{\"publish_stream\":1}]}");
    const row rows[] = {
        // A duplicate, and a 2xx answer without the post's id.
        {facebook_fake::json(400, "{\"error\":{\"type\":\"OAuthException\",\"code\":506,\"message\":\"(#506) "
                                  "Duplicate status message\"}}"),
         granted,
         {editor, at_sending, at_failed, editor}},
        {facebook_fake::json(200, "{\"success\":true}"), granted, {editor, at_sending, at_failed, editor}},
        // An error of no listed kind: the permission check finds the account able to post.
        {facebook_fake::json(400,
                             "{\"error\":{\"type\":\"OAuthException\",\"code\":4,\"message\":\"Application "
                             "request limit reached\"}}"),
         granted,
         {editor, at_sending, at_failed, editor}},
        // A fault of the service during that check says nothing about the account.
        {facebook_fake::json(500,
                             "{\"error\":{\"type\":\"FacebookApiException\",\"code\":2,\"message\":\"Service "
                             "temporarily unavailable\"}}"),
         facebook_fake::json(503,
                             "{\"error\":{\"type\":\"FacebookApiException\",\"code\":2,\"message\":\"x\"}}"),
         {editor, at_sending, at_failed, editor}},
        // A server error without an error object is a at_network failure.
        {facebook_fake::json(502, "<html>Bad gateway</html>"),
         granted,
         {editor, at_sending, at_network, editor}},
    };
    for (const row& r : rows) {
        store_account();
        // Both answers are replaced in each round, so that no row inherits the permissions of the
        // one before.
        fake->feed = {r.feed};
        fake->permissions = r.permissions;
        EXPECT_EQ(post(), r.seen) << r.feed.body.constData();
        // The stored token must survive every row: none of these answers proves that the account
        // itself is bad.
        EXPECT_EQ(token(), QStringLiteral("STORED")) << r.feed.body.constData();
        EXPECT_EQ(name(), QStringLiteral("Stored Name"));
    }
}

TEST_F(facebook_posting_test, a_permission_withdrawn_after_a_failed_post_clears_the_account)
{
    store_account();
    fake->feed = {
        facebook_fake::json(400, "{\"error\":{\"type\":\"OAuthException\",\"code\":10,\"message\":\"x\"}}")};
    // Unlike the feed, this answer is not used up. It serves both the check after the failed post
    // and the check within the new sign-in, which therefore stops after the waiting notice and
    // before the name is asked for.
    fake->permissions = facebook_fake::json(200, "{\"data\":[{\"installed\":1}]}");
    // The sign-in that follows meets the same missing permission: it ends
    // silently with the account cleared and the editor open.
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_failed, at_login, at_wait, editor}));
    EXPECT_EQ(token(), QString());
    EXPECT_EQ(name(), QString());
}

TEST_F(facebook_posting_test, a_sign_in_that_ends_early_changes_nothing)
{
    // The redirect then carries an error_reason and no token, so there is nothing to check and the
    // permission list is never requested.
    fake->refuse = true;
    EXPECT_EQ(post(), (QStringList{editor, at_login, editor}));
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_TRUE(server->requests_to("/me/permissions").isEmpty());

    // The name request fails: the sign-in stores nothing.
    fake->refuse = false;
    // The permission check passes and only the name request fails, which is why the authenticating
    // notice is still seen. The delay keeps that notice up long enough to be recorded.
    fake->me = facebook_fake::delayed(
        facebook_fake::json(400, "{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"x\"}}"));
    EXPECT_EQ(post(),
              (QStringList{editor, at_login, at_wait, at_authenticating,
                           "class_message_box: Failed|Authentication failed,please try again.", editor}));
    EXPECT_EQ(token(), QString());
}

TEST_F(facebook_posting_test, network_failures_keep_the_account)
{
    store_account();
    // No answer within the time-out (2 s here); the late reply is never seen.
    env.set(QStringLiteral("social_timeout_ms"), QStringLiteral("2000"));
    // With hang set the fake also leaves the body empty instead of filling in its usual success.
    fake_response hang;
    hang.hang = true;
    fake->feed = {hang};
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_network, editor}));

    // A Graph host whose certificate does not verify: nothing is at_sent to it.
    auto rogue = make_untrusted_server();
    // The handler would answer, but the connection must break off during the TLS handshake, before
    // any request is sent. The empty request list below confirms it.
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    env.set(QStringLiteral("facebook_graph_host"), rogue->host());
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_certificate, editor}));
    EXPECT_TRUE(rogue->requests().isEmpty());

    // Nobody listening.
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server again leaves a number on which
    // nothing listens, so the connection is refused at once instead of timing out.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    env.set(QStringLiteral("facebook_graph_host"), "127.0.0.1:" + QString::number(port));
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_network, editor}));
    // Checked after all three failures together, so none of them may have touched the account.
    EXPECT_EQ(token(), QStringLiteral("STORED"));
    EXPECT_EQ(name(), QStringLiteral("Stored Name"));
}

TEST_F(facebook_posting_test, a_redirected_post_and_a_too_large_answer_are_failures_said_as_such)
{
    store_account();
    auto elsewhere = make_trusted_server();
    // This server would answer with a valid post id. Had the redirect been followed, the post
    // would have looked like a success.
    elsewhere->set_handler([](const fake_request&) { return facebook_fake::json(200, "{\"id\":\"1_2\"}"); });
    fake_response moved;
    moved.status = 302;
    moved.headers.append({"Location", "https://" + elsewhere->host().toLatin1() + "/me/feed"});
    // One answer for each send, in order: the redirect first, then a body one byte over the limit,
    // the smallest size that must be refused.
    fake->feed = {moved,
                  facebook_fake::json(200, QByteArray(int(class_social_failure::max_answer_bytes) + 1, ' '))};
    const QString at_redirected = QStringLiteral(
        "class_message_box: Failed|The service sent the request to another address; it was not followed and "
        "the request failed.");
    const QString at_too_large =
        QStringLiteral("class_message_box: Failed|The service's answer was too large; the request failed.");
    // Three actions, because the editor comes back after each failure: send meets the redirect,
    // send meets the large answer, and cancel ends it.
    EXPECT_EQ(post({send, send, cancel}),
              (QStringList{editor, at_sending, at_redirected, editor, at_sending, at_too_large, editor}));
    EXPECT_TRUE(elsewhere->requests().isEmpty());
    EXPECT_EQ(token(), QStringLiteral("STORED"));
}

TEST_F(facebook_posting_test, a_token_stored_in_the_clear_is_used_and_protected)
{
    // Written straight into the settings, past write_secret, so the token lies there unprotected.
    // The post must still use it, and afterwards the same key must hold the protected form.
    env.set(QStringLiteral("facebook_token"), QStringLiteral("CLEAR"));
    EXPECT_EQ(post(), (QStringList{editor, at_sending, at_sent}));
    EXPECT_EQ(posts().first().form_value("access_token"), QByteArray("CLEAR"));
    EXPECT_TRUE(class_data_protection::is_protected(env.value(QStringLiteral("facebook_token"))));
}
