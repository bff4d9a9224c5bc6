// The advanced settings tab's account rows end to end against fake Facebook
// and Twitter servers over HTTPS with the test CA: signing each account in
// from its Login button, what a failed or abandoned sign-in leaves (the
// account stored before stays), and deleting an account; the application's
// own keys are the program's, read once for these and the viewer's posting.
#include "class_advanced_device_setting_main.h"
#include "class_data_protection.h"
#include "facebook_fake.h"
#include "facebook_model.h"
#include "modal_recorder.h"
#include "social_test_env.h"
#include "twitter_fake.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "td_modal.h"

using namespace td_test;

namespace {

// These entries are compared whole with what the recorder has seen, in order, so a list built from
// them fixes both which dialogs came and their sequence. Even the dots count: the Facebook box has
// six after "Authenticating", the Twitter box five.
const QString at_login = QStringLiteral("dlg_facebook");
const QString at_wait = QStringLiteral("class_message_box_fade: please wait.");
const QString at_fb_authenticating = QStringLiteral("class_message_box_fade: Authenticating......");
const QString at_tw_authenticating = QStringLiteral("class_message_box_fade: Authenticating.....");
const QString at_signed_in = QStringLiteral("class_message_box_fade: Signed in successfully");
// Kept apart from the refusal below because the tests tell the two endings from each other: a
// time-out, a closed port or a 500 answer ends here, while a rejected token or PIN ends in
// "Authentication failed".
const QString at_network =
    QStringLiteral("class_message_box: Failed|The network is not available,please check it and try again.");
const QString at_refused =
    QStringLiteral("class_message_box: Failed|Authentication failed,please try again.");
const QString at_authorising = QStringLiteral("dlg_twitter");
// The Twitter dialog is recorded twice, first bare and then again with this prompt once its PIN
// panel is up. Actions are hooked to the bare entry and then wait for the panel themselves.
const QString at_pin = QStringLiteral("dlg_twitter: Please input the pin code you got above: ");
const QString at_delete = QStringLiteral("class_message_box: Attention|Do you want to delete the account?");
const QString yamada = QString::fromUtf8("\xe5\xb1\xb1\xe7\x94\xb0 Taro");

// Types the PIN once the authorisation page has shown it.
modal_recorder::action type_pin(const QString& pin)
{
    // The PIN is captured by value because the action runs later, when the dialog shows, long
    // after this function has returned.
    return [pin](QWidget* dialog) {
        auto* panel = dialog->findChild<QWidget*>(QStringLiteral("widget_pin"));
        // If the panel does not appear within 10 seconds nothing is typed, and the test then fails
        // on its list of dialogs.
        if (!pump_until([&] { return panel->isVisible(); }, 10000))
            return;
        // The condition never holds, so this runs the event loop for the full 100 ms, a pause
        // between the prompt appearing and the typing.
        pump_until([] { return false; }, 100);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit")), pin);
        click(dialog, "btn_pin");
    };
}

// Each test gets two local HTTPS servers with a fake service on each, settings that point the
// program at them, and a shown page. A test presses a button, compares the dialogs met on the way,
// then checks the stored settings and the rows of the page. The page takes its account from the
// settings when it is made, so a test that stores one first has to call make_page() again.
class account_logins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal check, so that the test body does not run when the test certificates could not
        // be made.
        ASSERT_TRUE(pki().ok);
        facebook_server = make_trusted_server();
        twitter_server = make_trusted_server();
        facebook = std::make_unique<facebook_fake>(facebook_server.get());
        twitter = std::make_unique<twitter_fake>(twitter_server.get());
        // The Facebook server stands for both Facebook hosts, so the login dialog's requests and
        // the /me requests end up in one request log. The hosts are set before the page is made.
        env.set_hosts(facebook_server->host(), facebook_server->host(), twitter_server->host());
        make_page();
    }
    void TearDown() override
    {
        // The page goes first, while the servers it talks to still exist. The signature check then
        // applies to every test of the fixture, whatever else it looks at.
        page.reset();
        EXPECT_EQ(twitter->bad_signatures, 0);
    }
    // The page as the hub makes it, without a device.
    void make_page()
    {
        // The old page is destroyed before the new one is built. With the assignment alone, the
        // new page would be constructed while the old one was still alive.
        page.reset();
        page = std::make_unique<class_advanced_device_setting_main>(nullptr, nullptr);
        page->resize(980, 700);
        // Needed by shown(): in Qt a child of a window that is not shown counts as invisible,
        // whatever its own state.
        page->show();
    }

    template <typename T = QWidget>
    T* in_page(const char* name) const
    {
        // The type must match as well as the name. A failed lookup is reported with the name, and
        // null is returned.
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool shown(const char* name) const { return in_page(name)->isVisible(); }
    QString text(const char* name) const { return in_page<QLabel>(name)->text(); }

    // Clicks a button of the page and returns the dialogs the user met.
    QStringList press(const char* button, modal_recorder& recorder)
    {
        // The recorder has to exist before this click, since the dialogs may run inside it. The
        // waits after it cover what outlasts the click: up to 30 seconds for the last modal dialog
        // to close, then 50 ms of event loop for whatever follows.
        in_page<QPushButton>(button)->click();
        pump_until([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        pump_until([] { return false; }, 50);
        return recorder.seen;
    }
    QStringList press(const char* button)
    {
        modal_recorder recorder;
        // The right PIN is prepared for either service; in a Facebook sign-in the Twitter dialog
        // does not come up and the action stays unused.
        recorder.on_show(at_authorising, type_pin(QString::fromLatin1(twitter->pin)));
        return press(button, recorder);
    }

    // Reads the setting through the protection layer and gives the plain secret, whereas value()
    // gives what is stored. The tests need both: one shows that the token is right, the other that
    // it is not kept in plain form.
    QString secret(const char* key) const
    {
        return class_data_protection::read_secret(QString::fromLatin1(key));
    }
    QString value(const char* key) const { return env.value(QString::fromLatin1(key)); }
    void store_facebook()
    {
        class_data_protection::write_secret(QStringLiteral("facebook_token"), QStringLiteral("OLD_TOKEN"));
        env.set(QStringLiteral("facebook_name"), QStringLiteral("Old Name"));
    }
    void store_twitter()
    {
        class_data_protection::write_secret(QStringLiteral("twitter_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_secret"),
                                            QStringLiteral("STORED_SECRET"));
        env.set(QStringLiteral("twitter_name"), QStringLiteral("stored_name"));
    }
    // Gives an address where a connection is refused at once. Port 0 lets the system pick a free
    // port, which is noted before closing because a closed server no longer reports it.
    static QString closed_host()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        return "127.0.0.1:" + QString::number(port);
    }

    // Members are destroyed in reverse order, so the fakes go before the servers they hold
    // pointers to, and the environment goes last.
    social_env env{10000};
    std::unique_ptr<fake_https_server> facebook_server;
    std::unique_ptr<fake_https_server> twitter_server;
    std::unique_ptr<facebook_fake> facebook;
    std::unique_ptr<twitter_fake> twitter;
    std::unique_ptr<class_advanced_device_setting_main> page;
};

} // namespace

TEST_F(account_logins, facebook_signs_in_from_its_login_button_and_is_deleted_from_its_row)
{
    EXPECT_TRUE(shown("widget_facebook_login"));
    EXPECT_FALSE(shown("widget_facebook_delete"));

    // Facebook opens its login dialog first and shows the waiting box afterwards; Twitter does it
    // the other way round.
    EXPECT_EQ(press("btn_facebook_login"),
              (QStringList{at_login, at_wait, at_fb_authenticating, at_signed_in}));
    EXPECT_EQ(secret("facebook_token"), QStringLiteral("NEW_TOKEN"));
    EXPECT_TRUE(class_data_protection::is_protected(value("facebook_token")));
    EXPECT_EQ(value("facebook_name"), yamada);
    EXPECT_FALSE(shown("widget_facebook_login"));
    EXPECT_TRUE(shown("widget_facebook_delete"));
    EXPECT_EQ(text("facebook_name"), "Account: " + yamada);
    // The token rides in a header, never in an address.
    for (const fake_request& r : facebook_server->requests()) {
        EXPECT_FALSE(r.target.contains("NEW_TOKEN")) << r.target.constData();
        // The prefix takes in both /me and /me/permissions, so the permission check has to carry
        // the token in its header too.
        if (r.path.startsWith("/me")) {
            EXPECT_EQ(r.header("authorization"), QByteArray("Bearer NEW_TOKEN"));
        }
    }
    EXPECT_EQ(facebook_server->requests_to("/dialog/oauth").first().query_value("client_id"), "test-app-id");

    // A language change shows the account again.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the labels can be read straight away.
    QCoreApplication::sendEvent(page.get(), &change);
    EXPECT_EQ(text("facebook_name"), "Account: " + yamada);
    EXPECT_EQ(text("label_version_info"), "PCW_JP_KTQ_K48R_V1.0.4");

    // Delete: asked first; Cancel keeps the account, Ok empties both keys.
    when_modal([](QWidget* d) { button_with_text(d, "Cancel")->click(); });
    in_page<QPushButton>("facebook_delete")->click();
    EXPECT_EQ(secret("facebook_token"), QStringLiteral("NEW_TOKEN"));
    EXPECT_TRUE(shown("widget_facebook_delete"));
    {
        modal_recorder recorder; // answers with the first button, Ok
        EXPECT_EQ(press("facebook_delete", recorder), QStringList{at_delete});
    }
    // The stored value is checked, not the decoded one, so a protected form of an empty token
    // would not pass. In Qt a null string equals an empty one, so a removed key and an emptied key
    // both pass.
    EXPECT_EQ(value("facebook_token"), QString());
    EXPECT_EQ(value("facebook_name"), QString());
    EXPECT_TRUE(shown("widget_facebook_login"));
    EXPECT_FALSE(shown("widget_facebook_delete"));
    // A new page has only the settings to go by, so this shows that the deletion was stored and
    // not merely displayed.
    page.reset();
    make_page();
    EXPECT_TRUE(shown("widget_facebook_login"));
}

TEST_F(account_logins, the_application_id_is_read_once_for_the_program_by_the_sign_in_and_the_posting)
{
    EXPECT_EQ(press("btn_facebook_login"),
              (QStringList{at_login, at_wait, at_fb_authenticating, at_signed_in}));
    // Edited while the program runs: it takes effect after a restart, for the
    // viewer's posting too, which signs in first when there is no account.
    env.set(QStringLiteral("facebook_appid"), QStringLiteral("edited-app-id"));
    // An empty token leaves no account, which makes the posting below sign in by itself and send
    // an application id of its own.
    class_data_protection::write_secret(QStringLiteral("facebook_token"), QString());
    // Declared before the model that takes it, so it is destroyed after it.
    QWidget viewer;
    facebook_model posting(&viewer, nullptr);
    modal_recorder recorder;
    // Send starts the posting, and with it the sign-in; Cancel then closes the message dialog,
    // which would otherwise stay open.
    recorder.on_idle(QStringLiteral("edit_message"),
                     {[](QWidget* w) { click(w, "send"); }, [](QWidget* w) { click(w, "cancel"); }});
    posting.set_message(QStringLiteral("Distance:1.50km"));
    posting.on_pushButton_clicked();
    EXPECT_TRUE(recorder.seen.contains(at_signed_in)) << recorder.seen.join(" / ").toStdString();
    const QList<fake_request> sign_ins = facebook_server->requests_to("/dialog/oauth");
    // One sign-in from the page and one from the posting. Without this count the loop below could
    // pass on the page's request alone.
    ASSERT_EQ(sign_ins.size(), 2);
    for (const fake_request& r : sign_ins)
        EXPECT_EQ(QString::fromLatin1(r.query_value("client_id")), "test-app-id");
}

TEST_F(account_logins, a_failed_facebook_sign_in_keeps_the_account_stored_before)
{
    const fake_response error =
        facebook_fake::json(400, "{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"has not "
                                 "authorized application\"}}");
    // Each case replaces the answers to the two requests that follow the login, permissions first
    // and then the name. The expected dialogs show how far the attempt got: a case that fails on
    // the permissions never reaches the authenticating box. A permission not granted ends without
    // a message box.
    struct
    {
        const char* what;
        fake_response permissions;
        fake_response me;
        QStringList seen;
    } cases[] = {
        {"the service refuses the token", error, facebook->me, {at_login, at_wait, at_refused}},
        {"posting not granted",
         facebook_fake::json(200, "{\"data\":[{\"installed\":1,\"publish_stream\":0}]}"),
         facebook->me,
         {at_login, at_wait}},
        {"a fault of the service",
         facebook_fake::json(500, "<html>busy</html>"),
         facebook->me,
         {at_login, at_wait, at_network}},
        {"no name in the answer",
         facebook->permissions,
         facebook_fake::delayed(facebook_fake::json(200, "{\"id\":\"1\"}")),
         {at_login, at_wait, at_fb_authenticating, at_refused}},
        {"the name refused",
         facebook->permissions,
         facebook_fake::delayed(error),
         {at_login, at_wait, at_fb_authenticating, at_refused}},
    };
    store_facebook();
    // Made again so that the page shows the account just stored.
    make_page();
    for (const auto& c : cases) {
        facebook->permissions = c.permissions;
        facebook->me = c.me;
        modal_recorder recorder;
        // The Login button shows only without an account; the sign-in is the same.
        EXPECT_TRUE(QMetaObject::invokeMethod(page.get(), "on_btn_facebook_login_clicked"));
        pump_until([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        pump_until([] { return false; }, 50);
        EXPECT_EQ(recorder.seen, c.seen) << c.what;
        // The account is not stored afresh between cases, so checking inside the loop ties a lost
        // or changed one to the case that caused it.
        EXPECT_EQ(secret("facebook_token"), QStringLiteral("OLD_TOKEN")) << c.what;
        EXPECT_EQ(value("facebook_name"), QStringLiteral("Old Name")) << c.what;
        EXPECT_EQ(text("facebook_name"), QStringLiteral("Account: Old Name")) << c.what;
    }
}

TEST_F(account_logins, a_facebook_sign_in_that_ends_early_or_meets_no_network_stores_nothing)
{
    // Here the sign-in ends in the login dialog itself, so no token exists and no /me request may
    // follow.
    facebook->refuse = true;
    EXPECT_EQ(press("btn_facebook_login"), QStringList{at_login});
    EXPECT_TRUE(facebook_server->requests_to("/me/permissions").isEmpty());
    facebook->refuse = false;

    // No answer within the time-out (1.5 s here), then nobody listening.
    env.set(QStringLiteral("social_timeout_ms"), QStringLiteral("1500"));
    fake_response hang;
    hang.hang = true;
    facebook->permissions = hang;
    EXPECT_EQ(press("btn_facebook_login"), (QStringList{at_login, at_wait, at_network}));
    // Only the graph host is moved; the login dialog still reaches the fake server, which is why
    // the first two dialogs are the same as before.
    env.set(QStringLiteral("facebook_graph_host"), closed_host());
    EXPECT_EQ(press("btn_facebook_login"), (QStringList{at_login, at_wait, at_network}));
    EXPECT_EQ(value("facebook_token"), QString());
    EXPECT_EQ(value("facebook_name"), QString());
    EXPECT_TRUE(shown("widget_facebook_login"));
}

TEST_F(account_logins, twitter_signs_in_with_the_pin_and_is_deleted_from_its_row)
{
    EXPECT_TRUE(shown("widget_twitter_login"));
    EXPECT_FALSE(shown("widget_twitter_delete"));
    EXPECT_EQ(press("btn_twitter_login"),
              (QStringList{at_wait, at_authorising, at_pin, at_tw_authenticating, at_signed_in}));
    EXPECT_EQ(secret("twitter_token"), QStringLiteral("AT"));
    EXPECT_EQ(secret("twitter_secret"), QStringLiteral("AT_SECRET"));
    EXPECT_TRUE(class_data_protection::is_protected(value("twitter_token")));
    EXPECT_TRUE(class_data_protection::is_protected(value("twitter_secret")));
    EXPECT_EQ(value("twitter_name"), QStringLiteral("trail_walker"));
    EXPECT_TRUE(shown("widget_twitter_delete"));
    EXPECT_FALSE(shown("widget_twitter_login"));
    EXPECT_EQ(text("twitter_name"), QStringLiteral("Account: trail_walker"));

    {
        modal_recorder recorder;
        EXPECT_EQ(press("twitter_delete", recorder), QStringList{at_delete});
    }
    // Twitter keeps two secrets and a name, and the deletion has to empty all three.
    for (const char* key : {"twitter_token", "twitter_secret", "twitter_name"})
        EXPECT_EQ(value(key), QString()) << key;
    EXPECT_TRUE(shown("widget_twitter_login"));
    EXPECT_FALSE(shown("widget_twitter_delete"));
}

TEST_F(account_logins, a_failed_twitter_sign_in_keeps_the_account_stored_before)
{
    store_twitter();
    make_page();
    // Calls the slot directly, as the Login button is hidden while an account is stored, then
    // waits as press() does.
    const auto sign_in = [this](modal_recorder& recorder) {
        EXPECT_TRUE(QMetaObject::invokeMethod(page.get(), "on_btn_twitter_login_clicked"));
        pump_until([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        pump_until([] { return false; }, 50);
        return recorder.seen;
    };
    {
        modal_recorder recorder;
        recorder.on_show(at_authorising, type_pin(QStringLiteral("1111111")));
        // The PIN is judged only after the dialog has taken it, so the authenticating box comes
        // before the refusal.
        EXPECT_EQ(sign_in(recorder),
                  (QStringList{at_wait, at_authorising, at_pin, at_tw_authenticating, at_refused}))
            << "a wrong PIN";
    }
    {
        modal_recorder recorder;
        recorder.on_show(at_authorising, [](QWidget* dialog) {
            auto* panel = dialog->findChild<QWidget*>(QStringLiteral("widget_pin"));
            pump_until([&] { return panel->isVisible(); }, 10000);
            pump_until([] { return false; }, 100); // the user reads the PIN
            click(dialog, "btn_close");
        });
        EXPECT_EQ(sign_in(recorder), (QStringList{at_wait, at_authorising, at_pin}))
            << "closed without a PIN";
    }
    // This comes last because the setting stays in force. Twitter contacts its server before
    // opening the dialog, so with a closed port the authorisation dialog never appears.
    env.set(QStringLiteral("twitter_api_host"), closed_host());
    {
        modal_recorder recorder;
        EXPECT_EQ(sign_in(recorder), (QStringList{at_wait, at_network})) << "no network";
    }
    // One check covers all three attempts, since nothing restores the account between them.
    EXPECT_EQ(secret("twitter_token"), QStringLiteral("STORED"));
    EXPECT_EQ(secret("twitter_secret"), QStringLiteral("STORED_SECRET"));
    EXPECT_EQ(value("twitter_name"), QStringLiteral("stored_name"));
    EXPECT_EQ(text("twitter_name"), QStringLiteral("Account: stored_name"));
}

TEST_F(account_logins, an_account_name_from_the_service_is_shown_as_text)
{
    env.set(QStringLiteral("facebook_name"), QStringLiteral("<b>Bold</b> <img src=x>"));
    class_data_protection::write_secret(QStringLiteral("facebook_token"), QStringLiteral("T"));
    make_page();
    // This is the check that settles it: text() returns the same string in any format, while a
    // label left to detect rich text would draw the name in bold.
    EXPECT_EQ(in_page<QLabel>("facebook_name")->textFormat(), Qt::PlainText);
    EXPECT_EQ(text("facebook_name"), QStringLiteral("Account: <b>Bold</b> <img src=x>"));
}
