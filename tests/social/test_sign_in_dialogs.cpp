// The two sign-in dialogs with their web views on the offscreen platform,
// loading pages from fake servers over HTTPS with the test CA.
#include "dlg_facebook.h"
#include "dlg_twitter.h"
#include "modal_recorder.h"
#include "sns_webview.h"
#include "social_test_env.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <gtest/gtest.h>

#include <functional>

#include "td_modal.h"

using namespace td_test;

namespace {
// Shared ground of the dialog tests: one trusted server plays every host the settings name, and
// each test gives it a handler before loading a page.
class sign_in_dialog_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pki().ok);
        server = make_trusted_server();
        // All three host settings point to the same server, so a handler can tell requests apart
        // only by path or query.
        env.set_hosts(server->host(), server->host(), server->host());
    }

    // A login host whose OAuth dialog answers with a redirect to target.
    void redirect_to(const QByteArray& target)
    {
        // The target is captured by value because the handler runs long after this function has
        // returned.
        server->set_handler([target](const fake_request& r) {
            fake_response out;
            out.content_type = "text/html";
            if (r.path == "/dialog/oauth") {
                out.status = 302;
                out.headers.append({"Location", target});
            } else {
                out.body = "<html><body>ok</body></html>";
            }
            return out;
        });
    }

    // Must be built from the same host as the settings, since the dialog accepts a token only on
    // the configured login host.
    QByteArray redirect() const
    {
        return "https://" + server->host().toLatin1() + "/connect/login_success.html";
    }

    // Opens the dialog on the OAuth address and waits until it ends (or ms).
    int run_facebook(dlg_facebook& dialog, int ms = 10000)
    {
        // The spy is set up before the dialog opens, so an early end is not missed. The result is
        // the dialog's own code, 1 with a token and 0 without, or -1 if it was still open when the
        // time ran out.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.open();
        QString url = "https://" + server->host() + "/dialog/oauth?client_id=id&redirect_uri=" + redirect() +
                      "&scope=publish_stream&response_type=token&display=popup";
        dialog.load_url(url);
        if (!pump_until([&] { return !finished.isEmpty(); }, ms))
            return -1;
        return finished.first().first().toInt();
    }

    social_env env;
    std::unique_ptr<fake_https_server> server;
};
} // namespace

TEST_F(sign_in_dialog_test, facebook_takes_the_token_from_the_redirect)
{
    redirect_to(redirect() + "#access_token=EAAB%2Fx&expires_in=5183");
    dlg_facebook dialog;
    EXPECT_EQ(run_facebook(dialog), 1);
    // The token comes out percent-decoded, "EAAB%2Fx" as "EAAB/x", and stops at the "&" before
    // expires_in.
    EXPECT_EQ(dialog.get_token(), QStringLiteral("EAAB/x"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(server->requests_to("/dialog/oauth").size(), 1);
}

TEST_F(sign_in_dialog_test, facebook_ends_without_a_token_when_the_user_refuses)
{
    redirect_to(redirect() + "?error_reason=user_denied&error=access_denied");
    dlg_facebook dialog;
    // The refusal arrives in the query and not in the fragment, and ends the dialog with 0 as
    // closing it does.
    EXPECT_EQ(run_facebook(dialog), 0);
    EXPECT_EQ(dialog.get_token(), QString());
}

TEST_F(sign_in_dialog_test, facebook_ignores_a_token_on_any_other_address)
{
    redirect_to("https://" + server->host().toLatin1() +
                "/elsewhere.html#access_token=STOLEN&expires_in=5183");
    dlg_facebook dialog;
    // Staying open can only be shown by waiting, so the full 1.5 seconds pass here; the limit is
    // short for that reason.
    EXPECT_EQ(run_facebook(dialog, 1500), -1) << "the dialog must stay open";
    // Proves that the redirect was followed and the dialog did meet the address with the token.
    // Without it the test would also pass if the page had never been reached.
    EXPECT_FALSE(server->requests_to("/elsewhere.html").isEmpty());
    EXPECT_EQ(dialog.get_token(), QString());
    click(&dialog, "btn_close");
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(sign_in_dialog_test, facebook_reports_a_page_that_fails_to_load)
{
    // The login host's certificate is from a CA nobody trusts.
    auto rogue = make_untrusted_server();
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    // The login host is moved to the untrusted server too, so the failure comes from the
    // certificate and not from an address that differs from the settings.
    env.set("facebook_login_host", rogue->host());
    // Has to exist before the load fails, as it notes the message boxes shown from then on as
    // "class: title|text".
    modal_recorder recorder;
    dlg_facebook dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QString url = "https://" + rogue->host() + "/dialog/oauth?client_id=id";
    dialog.load_url(url);
    ASSERT_TRUE(pump_until([&] { return !finished.isEmpty(); }, 10000));
    EXPECT_EQ(finished.first().first().toInt(), 0);
    EXPECT_TRUE(rogue->requests().isEmpty());
    // The last sentence of the message is added for a certificate failure; the test without a
    // network expects the same text lacking it.
    EXPECT_TRUE(
        recorder.seen.contains("class_message_box: Failed|The network is not available,please check it and "
                               "try again. The server's certificate was refused."))
        << recorder.seen.join('\n').toStdString();
}

TEST_F(sign_in_dialog_test, without_a_network_only_the_programs_message_shows)
{
    // A port on this machine that nobody listens on: the load fails at once.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    modal_recorder recorder;
    dlg_facebook dialog;
    // A marker that is not empty: if no message box ever shows, the closing comparison with an
    // empty text fails instead of passing by accident.
    QString behind = "(no message)";
    // The page text has to be read while the message is up, because the dialog ends after it.
    // Empty text means that no error page of the web view stands behind the message.
    recorder.on_show("class_message_box", [&](QWidget*) {
        behind = dialog.findChild<QWebView*>()->page()->mainFrame()->toPlainText();
    });
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QString url = "https://127.0.0.1:" + QString::number(port) + "/dialog/oauth?client_id=";
    dialog.load_url(url);
    ASSERT_TRUE(pump_until([&] { return !finished.isEmpty(); }, 10000));
    EXPECT_TRUE(recorder.seen.contains(
        "class_message_box: Failed|The network is not available,please check it and try again."))
        << recorder.seen.join('\n').toStdString();
    EXPECT_EQ(behind, QString()) << "the page behind the message: " << behind.toStdString();
}

TEST_F(sign_in_dialog_test, twitter_shows_the_pin_panel_and_ends_with_the_typed_pin)
{
    // Only a request with oauth_token=RT gets the page with the PIN, so the panel also proves that
    // the query reached the server unchanged.
    server->set_handler([](const fake_request& r) {
        fake_response out;
        out.content_type = "text/html";
        out.body =
            r.query_value("oauth_token") == "RT"
                ? "<html><body><p>Enter this PIN</p><kbd aria-labelledby=\"code-desc\"><code>7654321</code>"
                  "</kbd><a id=\"file\" href=\"file:///etc/passwd\">x</a></body></html>"
                : "<html><body>no pin here</body></html>";
        return out;
    });
    dlg_twitter dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QString url = "https://" + server->host() + "/oauth/authorize?oauth_token=RT";
    dialog.load_url(url);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* panel = dialog.findChild<QWidget*>(QStringLiteral("widget_pin"));
    // The page holds a PIN, yet the field must still be empty when the panel appears.
    ASSERT_TRUE(pump_until([&] { return panel->isVisible(); }, 10000));
    EXPECT_TRUE(field->text().isEmpty()) << "the PIN is typed by the user, not filled in";

    // A blank PIN does nothing; Enter with the PIN between blanks ends it.
    click(&dialog, "btn_pin");
    // The field is empty at this point, so the button has nothing to accept and the dialog stays
    // open.
    EXPECT_TRUE(finished.isEmpty());
    QTest::keyClicks(field, QStringLiteral("  7654321 "));
    QTest::keyClick(field, Qt::Key_Return);
    // No events are pumped between the key and this check: Return has to end the dialog within the
    // key press itself.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), 1);
    EXPECT_EQ(dialog.get_pin(), QStringLiteral("7654321"));
}

TEST_F(sign_in_dialog_test, twitter_close_ends_without_a_pin_and_a_failed_page_is_noted)
{
    auto rogue = make_untrusted_server();
    rogue->set_handler([](const fake_request&) { return fake_response(); });
    dlg_twitter dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QString url = "https://" + rogue->host() + "/oauth/authorize?oauth_token=RT";
    dialog.load_url(url);
    // The load result is true until a load fails, so this waits for the failure. The dialog stays
    // open after it, unlike the Facebook one, and has to be closed by hand.
    ASSERT_TRUE(pump_until([&] { return !dialog.get_load_result(); }, 10000));
    // Typed text must not count as a PIN when the dialog is closed instead of confirmed, so
    // get_pin() is expected to stay empty below.
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("123"));
    click(&dialog, "btn_close");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), 0);
    EXPECT_EQ(dialog.get_pin(), QString());
    EXPECT_TRUE(rogue->requests().isEmpty());
}

TEST(sns_links, only_https_links_are_followed)
{
    EXPECT_TRUE(class_sns_dialog::is_followable(QUrl("https://example.com/a")));
    // The blank page is the one exception to the https rule.
    EXPECT_TRUE(class_sns_dialog::is_followable(QUrl("about:blank")));
    for (const char* url :
         {"http://example.com/", "file:///etc/passwd", "data:text/html,x", "javascript:alert(1)"})
        EXPECT_FALSE(class_sns_dialog::is_followable(QUrl(url))) << url;
}

TEST_F(sign_in_dialog_test, a_right_press_never_reaches_the_page)
{
    sns_webview view;
    // The size makes sure that the point (50, 50) used for the clicks lies inside the view and on
    // the 200 pixel high body.
    view.resize(300, 200);
    view.show();
    bool loaded = false;
    QObject::connect(&view, &QWebView::loadFinished, [&](bool ok) { loaded = ok; });
    view.setHtml(QStringLiteral("<html><body style='margin:0;height:200px' "
                                "onmousedown='document.title += event.button'></body></html>"));
    // The clicks have to wait for the load, as the page's mouse handler does not exist before it.
    ASSERT_TRUE(pump_until([&] { return loaded; }));
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 50));
    pump_until([] { return false; }, 50);
    // The page adds each button number to its title, and the right button is number 2. Had both
    // presses arrived, the title would be "20".
    EXPECT_EQ(view.title(), QStringLiteral("0")) << "only the left press (button 0) reached the page";
}

TEST_F(sign_in_dialog_test, a_double_click_on_the_title_bar_maximises_and_restores)
{
    dlg_facebook dialog;
    EXPECT_FALSE(dialog.styleSheet().isEmpty()) << "the dialog's style file of the default skin";
    dialog.show();
    // Taken after show(), so it is the geometry the second double click has to bring back exactly.
    const QRect before = dialog.geometry();
    // The point (5, 5) lies in the title bar and (5, 200) further down lies below it.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog.geometry(), before);
    // Below the title bar a double click does nothing.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_EQ(dialog.geometry(), before);
    // Escape closes it as its close button does.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(sns_links, the_web_view_offers_only_reload)
{
    sns_webview view;
    EXPECT_EQ(view.pageAction(QWebPage::Reload)->text(), QStringLiteral("reload"));
    // The actions are hidden and not removed: pageAction() still returns each of them, which lets
    // the test ask for its visibility.
    for (QWebPage::WebAction hidden :
         {QWebPage::Stop, QWebPage::Back, QWebPage::Forward, QWebPage::Undo, QWebPage::Redo, QWebPage::Copy})
        EXPECT_FALSE(view.pageAction(hidden)->isVisible());
}

TEST_F(sign_in_dialog_test, an_ended_dialog_hears_no_more_of_its_page_and_its_views_end_is_still_told)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nobody("https://127.0.0.1:" + QString::number(closed.serverPort()) + "/");
    closed.close();
    struct row
    {
        const char* name;
        std::function<QDialog*()> make;
        std::function<bool(QDialog*)> load_result;
    };
    // Each row pairs a maker with the reader for the same class. The static_cast is valid only
    // because of that pairing, so a new row must keep the two in step.
    const row rows[] = {
        {"dlg_facebook", [] { return new dlg_facebook; },
         [](QDialog* d) { return static_cast<dlg_facebook*>(d)->get_load_result(); }},
        {"dlg_twitter", [] { return new dlg_twitter; },
         [](QDialog* d) { return static_cast<dlg_twitter*>(d)->get_load_result(); }},
    };
    for (const row& r : rows) {
        modal_recorder recorder;
        // Made on the heap because the test deletes it midway to see what happens to its view.
        QDialog* dialog = r.make();
        auto* view = dialog->findChild<QWebView*>();
        auto* bar = dialog->findChild<QProgressBar*>();
        bool view_ended = false;
        QObject watcher;
        // The watcher is the context object of the connection, so the link goes away with it at
        // the end of the row and the lambda cannot write to a dead view_ended.
        QObject::connect(view, &QObject::destroyed, &watcher, [&] { view_ended = true; });
        dialog->open();
        // Closing only hides the dialog. The object and its view live on, which is what makes a
        // load after the end possible.
        click(dialog, "btn_close");
        ASSERT_FALSE(dialog->isVisible()) << r.name;

        // The dialog's own slots would run before this spy's.
        const int shown_progress = bar->value();
        QSignalSpy loaded(view, &QWebView::loadFinished);
        view->load(nobody);
        ASSERT_TRUE(pump_until([&] { return !loaded.isEmpty(); }, 10000)) << r.name;
        EXPECT_FALSE(loaded.first().first().toBool()) << r.name;
        // The load failed, as the line before shows, but the dialog must not have noted it: the
        // result keeps its value of true.
        EXPECT_TRUE(r.load_result(dialog)) << r.name;
        EXPECT_EQ(bar->value(), shown_progress) << r.name;

        // The view goes with its dialog, and its destroyed signal is sent during the delete, so
        // the flag can be checked without pumping events.
        delete dialog;
        EXPECT_TRUE(view_ended) << r.name;
        EXPECT_TRUE(recorder.seen.filter(QStringLiteral("class_message_box")).isEmpty())
            << r.name << "\n"
            << recorder.seen.join('\n').toStdString();
    }
}
