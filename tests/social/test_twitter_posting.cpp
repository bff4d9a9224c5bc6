// The viewer's Twitter posting end to end against a fake Twitter over HTTPS
// with the test CA: the credential check, the PIN flow in the authorisation
// dialog, the editor and the post, with every ending the user can meet.
#include "class_data_protection.h"
#include "edit_message_twitter.h"
#include "modal_recorder.h"
#include "social_test_env.h"
#include "twitter_fake.h"
#include "twitter_model.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "td_modal.h"

using namespace td_test;

namespace {
// These strings are the entries modal_recorder lists in seen: a dialog's name, or its name, a
// colon and the text it showed. Tests compare whole lists in order, so a reworded message or an
// extra box fails them.
const QString editor = QStringLiteral("edit_message_twitter");
const QString authorising = QStringLiteral("dlg_twitter");
const QString at_pin = QStringLiteral("dlg_twitter: Please input the pin code you got above: ");
const QString at_wait = QStringLiteral("class_message_box_fade: please wait.");
const QString at_authenticating = QStringLiteral("class_message_box_fade: Authenticating.....");
const QString at_signed_in = QStringLiteral("class_message_box_fade: Signed in successfully");
const QString at_sending = QStringLiteral("class_message_box_fade: Sending......");
const QString at_sent = QStringLiteral("class_message_box_fade: Sent successfully.");
const QString at_failed = QStringLiteral("class_message_box_fade: Sent failed.");
const QString at_expired =
    QStringLiteral("class_message_box_fade: Your password has expired, please log in again.");
const QString at_network =
    QStringLiteral("class_message_box: Failed|The network is not available,please check it and try again.");
// A refused certificate shows the network message plus one more sentence. The comparison is exact,
// so the two cases stay apart.
const QString at_certificate = at_network + QStringLiteral(" The server's certificate was refused.");
const QString at_refused =
    QStringLiteral("class_message_box: Failed|Authentication failed,please try again.");
// The last word has seven letters, which matters because the editor puts a # in front of the last
// seven characters. The line feed, %, &, + and the three-byte character test the encoding on the
// way to the server.
const QString text = QString::fromUtf8("Distance:1.50km\n50% & more +1 \xe5\xb1\xb1 pet name:Roamlet");

// The signature matches modal_recorder::action, so send and cancel can be placed directly in the
// lists of editor actions.
void send(QWidget* w)
{
    click(w, "send");
}
void cancel(QWidget* w)
{
    click(w, "cancel");
}
// Types the PIN once the authorisation page has shown it.
modal_recorder::action type_pin(const QString& pin)
{
    // The PIN is captured by value because the action runs later, when the dialog is up and the
    // argument is gone.
    return [pin](QWidget* dialog) {
        auto* panel = dialog->findChild<QWidget*>(QStringLiteral("widget_pin"));
        // The panel becomes visible once the page has been shown. If that takes more than 10 s,
        // nothing is typed and the expected list of dialogs no longer matches.
        if (!pump_until([&] { return panel->isVisible(); }, 10000))
            return;
        // The condition never holds, so this handles events for the full 100 ms.
        pump_until([] { return false; }, 100); // the user reads the PIN

        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit")), pin);
        click(dialog, "btn_pin");
    };
}

// The tests click the viewer's button through click_twitter, modal_recorder answers the dialogs,
// and twitter_fake supplies the replies. A test then compares the dialogs seen, the stored
// settings and the requests received.
class twitter_posting_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pki().ok);
        server = make_trusted_server();
        // The fake gets a plain pointer to the server. It is declared after the server and so
        // destroyed before it.
        fake = std::make_unique<twitter_fake>(server.get());
        env.set_hosts("unused.invalid", "unused.invalid", server->host());
        model = new twitter_model(&viewer, nullptr);
    }
    void TearDown() override
    {
        // The model goes first, while the viewer, the settings and the server it works with still
        // exist.
        delete model;
        // Runs after each test of this fixture, so a wrongly signed request fails even a test that
        // does not look at signatures.
        EXPECT_EQ(fake->bad_signatures, 0);
    }

    // Token and secret go through class_data_protection, while the name is written as plain text.
    // Tests read them back the same way, with key() and env.value().
    void store_account()
    {
        class_data_protection::write_secret(QStringLiteral("twitter_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_secret"),
                                            QStringLiteral("STORED_SECRET"));
        env.set(QStringLiteral("twitter_name"), QStringLiteral("stored_name"));
    }

    // One click of the viewer; the flow may go on after it returns (the
    // sign-in continues when the dialog ends), so wait until no dialog is up.
    QStringList click_twitter(modal_recorder& recorder,
                              QList<modal_recorder::action> editor_acts = {send, cancel})
    {
        // The default actions are send, then cancel. After a successful post the editor is gone
        // and cancel is not needed; after a failed one the editor comes back and cancel closes it.
        recorder.on_idle(editor, editor_acts);
        model->set_message(text);
        model->on_pushButton_clicked();
        // Without this wait a test could compare the list while the sign-in is still going on.
        pump_until([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        return recorder.seen;
    }
    QStringList click_twitter(QList<modal_recorder::action> editor_acts = {send, cancel})
    {
        // Each click gets its own recorder, so the list holds the dialogs of this click alone.
        modal_recorder recorder;
        // The PIN action is registered even when a stored account makes the sign-in unnecessary;
        // it then has no dialog to act on.
        recorder.on_show(authorising, type_pin(QString::fromLatin1(fake->pin)));
        return click_twitter(recorder, editor_acts);
    }

    QString key(const char* name) const
    {
        return class_data_protection::read_secret(QString::fromLatin1(name));
    }
    // The server keeps the requests of the whole test, so with several clicks this also contains
    // the earlier posts.
    QList<fake_request> posts() const { return server->requests_to("/1.1/statuses/update.json"); }
    QString posted_text() const
    {
        QString t = text;
        // Seven from the end is the start of "Roamlet", so "pet name:Roamlet" is expected as "pet
        // name:#Roamlet".
        return t.insert(t.size() - 7, QLatin1Char('#'));
    }

    // Declared first, so the settings are there before the other members and are removed last. The
    // time-out is 10 s unless a test shortens it.
    social_env env{10000};
    std::unique_ptr<fake_https_server> server;
    std::unique_ptr<twitter_fake> fake;
    QWidget viewer;
    twitter_model* model = nullptr;
};
} // namespace

TEST_F(twitter_posting_test, a_stored_account_is_checked_then_the_text_posted)
{
    store_account();
    EXPECT_EQ(click_twitter(), (QStringList{at_authenticating, at_signed_in, editor, at_sending, at_sent}));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts().first().form_value("status"), posted_text().toUtf8());
    // No request token was asked for, so the stored account was used without starting a new
    // sign-in.
    EXPECT_TRUE(server->requests_to("/oauth/request_token").isEmpty());
}

TEST_F(twitter_posting_test, without_an_account_the_pin_flow_signs_in_and_stores_it_protected)
{
    EXPECT_EQ(click_twitter(), (QStringList{at_wait, authorising, at_pin, at_authenticating, at_signed_in,
                                            editor, at_sending, at_sent}));
    EXPECT_EQ(key("twitter_token"), QStringLiteral("AT"));
    EXPECT_EQ(key("twitter_secret"), QStringLiteral("AT_SECRET"));
    // key() returns the readable value, so the raw setting is checked too: it must hold the
    // protected form.
    EXPECT_TRUE(class_data_protection::is_protected(env.value(QStringLiteral("twitter_token"))));
    EXPECT_TRUE(class_data_protection::is_protected(env.value(QStringLiteral("twitter_secret"))));
    EXPECT_EQ(env.value(QStringLiteral("twitter_name")), QStringLiteral("trail_walker"));
    EXPECT_EQ(oauth_value(server->requests_to("/oauth/access_token").first(), "oauth_verifier"),
              QByteArray("7654321"));
    ASSERT_EQ(posts().size(), 1);
    // The post must carry the new access token, not the request token from the first step of the
    // sign-in.
    EXPECT_EQ(oauth_value(posts().first(), "oauth_token"), QByteArray("AT"));
}

TEST_F(twitter_posting_test, an_account_the_service_calls_invalid_is_replaced_by_a_new_sign_in)
{
    store_account();
    // Status 401 with code 89 is the answer that makes the viewer give up a stored account. The
    // next test covers answers that must not do so.
    fake->verify =
        twitter_fake::reply(401, "{\"errors\":[{\"code\":89,\"message\":\"Invalid or expired token.\"}]}");
    EXPECT_EQ(click_twitter(), (QStringList{at_authenticating, at_expired, at_wait, authorising, at_pin,
                                            at_authenticating, at_signed_in, editor, at_sending, at_sent}));
    EXPECT_EQ(key("twitter_token"), QStringLiteral("AT"));
    // The fake would go on refusing the check, so a second one after the new sign-in would fail. A
    // count of one shows that fresh tokens are used without it.
    EXPECT_EQ(server->requests_to("/1.1/account/verify_credentials.json").size(), 1);
}

TEST_F(twitter_posting_test, a_rate_limit_or_server_fault_keeps_the_account)
{
    const fake_response answers[] = {
        twitter_fake::reply(429, "{\"errors\":[{\"code\":88,\"message\":\"Rate limit exceeded\"}]}"),
        twitter_fake::reply(503, "<html>Over capacity</html>", "text/html"),
    };
    // The account is stored again for each answer, so the second round does not depend on what the
    // first one left behind.
    for (const fake_response& answer : answers) {
        store_account();
        fake->verify = answer;
        // These answers say nothing about the token. The user gets the network message, and
        // neither the editor nor a new sign-in opens.
        EXPECT_EQ(click_twitter(), (QStringList{at_authenticating, at_network})) << answer.status;
        EXPECT_EQ(key("twitter_token"), QStringLiteral("STORED"));
        EXPECT_EQ(env.value(QStringLiteral("twitter_name")), QStringLiteral("stored_name"));
    }
}

TEST_F(twitter_posting_test, a_refused_sign_in_stores_nothing)
{
    // The service does not confirm the callback: no dialog opens.
    fake->request_token = twitter_fake::reply(200, "oauth_token=RT&oauth_token_secret=RS", "text/plain");
    // The reply does hold a token and secret, but without oauth_callback_confirmed=true the
    // sign-in stops before the authorisation dialog.
    EXPECT_EQ(click_twitter(), (QStringList{at_wait, at_refused}));

    // A wrong PIN.
    fake->request_token = twitter_fake::reply(
        200, "oauth_token=RT&oauth_token_secret=RS&oauth_callback_confirmed=true", "text/plain");
    {
        modal_recorder recorder;
        // The fake expects 7654321, so this PIN fails at the exchange for the access token, after
        // the dialog has accepted it.
        recorder.on_show(authorising, type_pin(QStringLiteral("1111111")));
        EXPECT_EQ(click_twitter(recorder),
                  (QStringList{at_wait, authorising, at_pin, at_authenticating, at_refused}));
    }
    // The dialog closed without a PIN.
    {
        modal_recorder recorder;
        recorder.on_show(authorising, [](QWidget* dialog) {
            auto* panel = dialog->findChild<QWidget*>(QStringLiteral("widget_pin"));
            // Waiting for the panel places the close at the PIN step and not while the page is
            // still loading.
            pump_until([&] { return panel->isVisible(); }, 10000);
            pump_until([] { return false; }, 100);
            click(dialog, "btn_close");
        });
        // The list ends at the PIN prompt: closing the dialog is the user's choice and brings no
        // failure message.
        EXPECT_EQ(click_twitter(recorder), (QStringList{at_wait, authorising, at_pin}));
    }
    // The raw setting is read here, so even a protected value left by one of the three attempts
    // would be noticed.
    EXPECT_EQ(env.value(QStringLiteral("twitter_token")), QString());
    EXPECT_EQ(env.value(QStringLiteral("twitter_name")), QString());
    EXPECT_TRUE(posts().isEmpty());
}

TEST_F(twitter_posting_test, a_refused_or_failed_post_leaves_the_editor_with_its_text)
{
    store_account();
    fake->update = {
        twitter_fake::reply(403, "{\"errors\":[{\"code\":187,\"message\":\"Status is a duplicate.\"}]}")};
    // A refusal by the service shows "Sent failed." and brings the editor back, which is the
    // second editor entry. The default cancel then closes it.
    EXPECT_EQ(click_twitter(),
              (QStringList{at_authenticating, at_signed_in, editor, at_sending, at_failed, editor}));

    // No answer within the time-out (2 s here).
    env.set(QStringLiteral("social_timeout_ms"), QStringLiteral("2000"));
    fake_response hang;
    hang.hang = true;
    fake->update = {hang};
    // Unlike the 403 above, a missing answer is reported as a network problem, but the editor
    // comes back in the same way.
    EXPECT_EQ(click_twitter(),
              (QStringList{at_authenticating, at_signed_in, editor, at_sending, at_network, editor}));

    // An empty text sends nothing.
    const int before = posts().size();
    // Clearing the field in the open editor gets round the text that click_twitter has set. The
    // send click then leaves the editor open, so it is listed once and the following cancel ends
    // it.
    auto empty_then_send = [](QWidget* w) {
        w->findChild<QTextEdit*>(QStringLiteral("textEdit"))->clear();
        click(w, "send");
    };
    EXPECT_EQ(click_twitter({empty_then_send, cancel}),
              (QStringList{at_authenticating, at_signed_in, editor}));
    EXPECT_EQ(posts().size(), before);
    EXPECT_EQ(key("twitter_token"), QStringLiteral("STORED"));
}

TEST_F(twitter_posting_test, an_api_host_whose_certificate_does_not_verify_gets_nothing)
{
    store_account();
    auto rogue = make_untrusted_server();
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    env.set(QStringLiteral("twitter_api_host"), rogue->host());
    EXPECT_EQ(click_twitter(), (QStringList{at_authenticating, at_certificate}));
    // The handshake fails before any HTTP data is sent, so the stored token does not reach this
    // server.
    EXPECT_TRUE(rogue->requests().isEmpty());
    // A certificate failure is no verdict on the account, so the token is kept for the next
    // attempt.
    EXPECT_EQ(key("twitter_token"), QStringLiteral("STORED"));
}

TEST(twitter_editor, keeps_the_text_within_the_limit)
{
    social_env env;
    QWidget viewer;
    twitter_model model(&viewer);
    struct row
    {
        const char* maxword;
        QString given;
        QString shown;
    };
    const QString long_text(150, QLatin1Char('a'));
    // The # goes in front of the last seven characters and the text is cut afterwards: twelve
    // letters become "abcde#fghijkl", and a limit of 10 leaves "abcde#fghi". Exactly seven
    // characters get it at the start, fewer get none. A limit of "0" falls back to 140; in the 150
    // letters the # would stand at position 143 and is cut off.
    const row rows[] = {
        {"140", QStringLiteral("Distance:1km pet"), QStringLiteral("Distance:#1km pet")},
        {"140", QStringLiteral("1234567"), QStringLiteral("#1234567")},
        {"140", QStringLiteral("short"), QStringLiteral("short")},
        {"10", QStringLiteral("abcdefghijkl"), QStringLiteral("abcde#fghi")},
        {"", QStringLiteral("kept"), QStringLiteral("kept")},
        {"0", long_text, QString(140, QLatin1Char('a'))},
    };
    for (const row& r : rows) {
        // The limit is set before the row's editor is built, so each editor works with its own
        // row's value.
        env.set(QStringLiteral("twitter_maxword"), QString::fromLatin1(r.maxword));
        edit_message_twitter editor(&model, &viewer);
        editor.set_content(r.given, QStringLiteral("me"));
        auto* edit = editor.findChild<QTextEdit*>(QStringLiteral("textEdit"));
        EXPECT_EQ(edit->toPlainText(), r.shown) << r.maxword << " " << r.given.toStdString();
    }

    // The last row left the limit at "0", so the typing checks set their own.
    env.set(QStringLiteral("twitter_maxword"), QStringLiteral("140"));
    // This local variable hides the string of the same name at the top of the file.
    edit_message_twitter editor(&model, &viewer);
    auto* edit = editor.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // Typing the 141st character in the middle removes it again, cursor kept.
    edit->setPlainText(QString(140, QLatin1Char('x')));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(70);
    // textCursor() returns a copy, so moving it has no effect on the editor until it is set back.
    edit->setTextCursor(cursor);
    edit->textCursor().insertText(QStringLiteral("Y"));
    // The character just typed is removed, not the last one of the text. Cutting at the end would
    // leave the Y in the middle and drop an x.
    EXPECT_EQ(edit->toPlainText(), QString(140, QLatin1Char('x')));
    // The insertion moved the cursor to 71, and taking the Y out must bring it back to 70.
    EXPECT_EQ(edit->textCursor().position(), 70);
    // Pasting ten characters into 135 keeps the first five of them.
    edit->setPlainText(QString(135, QLatin1Char('x')));
    cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    edit->textCursor().insertText(QStringLiteral("0123456789"));
    // 135 and 10 make 145, five over the limit, so "56789" is removed from the end of the pasted
    // part.
    EXPECT_EQ(edit->toPlainText(), QString(135, QLatin1Char('x')) + QStringLiteral("01234"));
    // The counter must be brought up to date after the cut: 140 allowed less 140 present is 0, not
    // the -5 of the uncut text.
    EXPECT_EQ(editor.chars_left(), 0);
}
