// The map's "Facebook" and "Twitter" buttons: the viewer hands the text made from the
// shown figures to its posting models, which post it to fake services over HTTPS with
// the test CA (stored accounts); with no figures shown a notice says what to choose and
// nothing opens.
#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_language_map.h"
#include "class_message_box_fade.h"
#include "facebook_fake.h"
#include "language_font.h"
#include "modal_recorder.h"
#include "social_test_env.h"
#include "track_statistics.h"
#include "twitter_fake.h"
#include "viewer_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTranslator>
#include <QWebView>

#include <functional>

using viewer_test::fixture;

namespace {

// Drives the viewer's posting path from the script callback a map button makes, through the modal
// editor or sign-in dialog, to requests recorded by local servers. The set-up aims the host
// settings, CA file and stored secrets at those servers, and only then does a test open the
// viewer. Modal windows are handled by a recorder that has to be armed before the callback,
// because the Facebook click returns only after its dialogs are done. Settings live in a config
// file, so a change made by one step stays in force for the next.
const QDate day(2024, 5, 1);

void send(QWidget* w)
{
    td_test::click(w, "send");
}
void cancel(QWidget* w)
{
    td_test::click(w, "cancel");
}

class posting : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_TRUE(td_test::pki().ok);
        // The fakes take raw pointers to the servers and the settings below need their addresses,
        // so the servers come first.
        facebook_server = td_test::make_trusted_server();
        twitter_server = td_test::make_trusted_server();
        facebook = std::make_unique<td_test::facebook_fake>(facebook_server.get());
        twitter = std::make_unique<td_test::twitter_fake>(twitter_server.get());
        // HTTP libraries commonly read either spelling; an inherited proxy could draw the requests
        // away from the local servers.
        qunsetenv("https_proxy");
        qunsetenv("HTTPS_PROXY");
        // Sign-in and Graph calls share one server, so its request list covers both. A failed
        // write ends the set-up, and googletest then skips the test body.
        for (const auto& kv : QList<QPair<QString, QString>>{{"facebook_login_host", facebook_server->host()},
                                                             {"facebook_graph_host", facebook_server->host()},
                                                             {"twitter_api_host", twitter_server->host()},
                                                             {"social_ca_file", td_test::pki().ca_file},
                                                             {"social_timeout_ms", "10000"},
                                                             {"facebook_appid", "test-app-id"},
                                                             {"twitter_appid", "test-consumer-key"},
                                                             {"twitter_appsecret", "test-consumer-secret"},
                                                             {"facebook_name", "Stored Name"},
                                                             {"twitter_name", "stored_name"},
                                                             {"host_weight", "60"}})
            ASSERT_TRUE(class_config_xml(QStringLiteral("app_config.xml")).set_value(kv.first, kv.second));
        // With these secrets in place a post starts with an account. The second test overwrites a
        // token with an empty string to bring up the sign-in.
        class_data_protection::write_secret(QStringLiteral("facebook_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_secret"),
                                            QStringLiteral("STORED_SECRET"));
    }

    // Members are destroyed in reverse order, so the servers, declared first, outlive the fakes
    // that were given their pointers.
    std::unique_ptr<td_test::fake_https_server> facebook_server, twitter_server;
    std::unique_ptr<td_test::facebook_fake> facebook;
    std::unique_ptr<td_test::twitter_fake> twitter;
};

} // namespace

// The refusals come first: the checks for empty request lists hold only until something has been
// posted.
TEST_F(posting, the_buttons_post_the_shown_figures_and_nothing_without_them)
{
    const QString walk = add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(8, 0)), 120, "kml");
    open_viewer();
    show_day(day);

    // No walk's or run's figures shown: each button says what to choose, and nothing
    // opens or is sent.
    for (const char* button : {"OPEN_FACE_BOOK", "OPEN_TWITTER"}) {
        SCOPED_TRACE(button);
        td_test::modal_recorder recorder;
        const QString said =
            QStringLiteral("class_message_box_fade: To post, first choose a walk or a run in the log list.");
        viewer->slot_script_call_back(QLatin1String(button), {});
        EXPECT_TRUE(td_test::pump_until([&] { return recorder.seen.contains(said); }, 5000))
            << recorder.seen.join('\n').toStdString();
        // Gone once it has faded, with no dialog after it.
        EXPECT_TRUE(td_test::pump_until(
            [&] {
                // One visible notice keeps the wait going. An empty list counts as gone too, so it
                // doesn't matter whether a faded notice is hidden or deleted.
                for (auto* notice : viewer->findChildren<class_message_box_fade*>())
                    if (notice->isVisible())
                        return false;
                return true;
            },
            10000));
        // Equality, not contains: a second notice or any recorded dialog would make the list
        // longer and fail here.
        EXPECT_EQ(recorder.seen, QStringList{said});
    }
    EXPECT_TRUE(facebook_server->requests().isEmpty());
    EXPECT_TRUE(twitter_server->requests().isEmpty());

    viewer->slot_item_clicked(row_of(walk), QModelIndex());
    // Mode 1 means the click produced figures. Without them the buttons below would only show the
    // notice again.
    ASSERT_EQ(viewer->get_statistics_mode(), 1);
    const QString text = viewer->build_post_text(QStringLiteral("facebook"));
    ASSERT_TRUE(text.startsWith(QLatin1String("Distance:"))) << text.toStdString();
    ASSERT_TRUE(text.endsWith(QLatin1String("kcal\npet name:Roamlet"))) << text.toStdString();

    {
        td_test::modal_recorder recorder;
        recorder.on_idle(QStringLiteral("edit_message"), {send, cancel});
        viewer->slot_script_call_back(QStringLiteral("OPEN_FACE_BOOK"), {});
        // Not pumped: the Facebook post has to be answered and reported before the callback
        // returns, unlike the Twitter one below.
        EXPECT_TRUE(recorder.seen.contains(QStringLiteral("class_message_box_fade: Sent successfully.")))
            << recorder.seen.join('\n').toStdString();
    }
    const QList<td_test::fake_request> feed = facebook_server->requests_to("/me/feed");
    // Exactly one catches a double post, and stopping here keeps first() from being called on an
    // empty list.
    ASSERT_EQ(feed.size(), 1);
    EXPECT_EQ(feed.first().form_value("message"), text.toUtf8());

    {
        td_test::modal_recorder recorder;
        recorder.on_idle(QStringLiteral("edit_message_twitter"), {send, cancel});
        viewer->slot_script_call_back(QStringLiteral("OPEN_TWITTER"), {});
        // The recorder lives only to the end of this block, so both the request and its success
        // notice are awaited inside it.
        EXPECT_TRUE(td_test::pump_until(
            [&] { return !twitter_server->requests_to("/1.1/statuses/update.json").isEmpty(); }));
        // The answer handled.
        EXPECT_TRUE(td_test::pump_until([&] {
            return recorder.seen.contains(QStringLiteral("class_message_box_fade: Sent successfully."));
        })) << recorder.seen.join('\n').toStdString();
    }
    const QList<td_test::fake_request> tweets = twitter_server->requests_to("/1.1/statuses/update.json");
    ASSERT_EQ(tweets.size(), 1);
    // The tweet editor makes the closing name a hashtag.
    QString tweet = viewer->build_post_text(QStringLiteral("twitter"));
    EXPECT_EQ(tweet, text);
    // "Roamlet" has 7 letters, so size() - 7 is the index of its R and "pet name:Roamlet" becomes
    // "pet name:#Roamlet". Another pet name needs another offset.
    tweet.insert(tweet.size() - 7, QLatin1Char('#'));
    EXPECT_EQ(QString::fromUtf8(tweets.first().form_value("status")), tweet);
    EXPECT_EQ(twitter->bad_signatures, 0);
}

// The program's font rule is in force from its start; a font change sets the
// application's style sheet again and polishes every widget the style sheet
// has met, and so may a language change, which also retranslates every window.
// Neither may meet what a posting left behind: editors opened and cancelled
// with and without a failure message, and the sign-in dialogs deleted after
// their end.
TEST_F(posting, after_posts_that_failed_or_were_cancelled_the_font_and_the_language_change)
{
    // The application object outlives this test, so its style must not leak into later ones. The
    // destructor also runs when an ASSERT returns early. The font is saved before the first apply,
    // and the style sheet is cleared before the font is put back so that its font rule no longer
    // applies.
    struct restore_style
    {
        QFont font = QApplication::font();
        ~restore_style()
        {
            qApp->setStyleSheet(QString());
            QApplication::setFont(font);
        }
    } restore;
    // QFile::copy never overwrites, so this also fails if the file is already there.
    ASSERT_TRUE(QFile::copy(td_test::dist_dir() + QStringLiteral("/config/language.xml"),
                            class_program_dir::path() + QStringLiteral("/config/language.xml")));
    language_font::apply(*qApp, QStringLiteral("QObject{font: 10pt \"DejaVu Sans\";}"));
    const QString walk = add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(8, 21)), 120, "kml");
    open_viewer();
    show_day(day);
    viewer->slot_item_clicked(row_of(walk), QModelIndex());
    ASSERT_EQ(viewer->get_statistics_mode(), 1);

    // Listening without a port lets the system pick a free one. It is read before close(), after
    // which serverPort() gives 0; connections to it should then be refused at once instead of
    // running into the timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobody = QStringLiteral("127.0.0.1:") + QString::number(closed.serverPort());
    closed.close();
    auto set = [](const char* key, const QString& value) {
        class_config_xml(QStringLiteral("app_config.xml")).set_value(QLatin1String(key), value);
    };

    // Whoever watches a sign-in dialog's web view (the style sheet does) must
    // hear of its end.
    QObject watcher;
    int views = 0, ended = 0;
    auto watch = [&](QWidget* dialog) {
        for (QWebView* v : dialog->findChildren<QWebView*>()) {
            ++views;
            // The watcher is the connection's context: once it is gone, a view destroyed later
            // can't run the lambda and touch counters that no longer exist.
            QObject::connect(v, &QObject::destroyed, &watcher, [&] { ++ended; });
        }
    };
    auto type_pin = [&](QWidget* dialog) {
        // Watched before the wait, so the view is counted even if the PIN panel never appears.
        watch(dialog);
        auto* panel = dialog->findChild<QWidget*>(QStringLiteral("widget_pin"));
        if (!td_test::pump_until([&] { return panel->isVisible(); }, 10000))
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QString::fromLatin1(twitter->pin));
        td_test::click(dialog, "btn_pin");
    };
    // The host is switched only at the moment of sending, so everything before it, opening the
    // editor included, still reaches the fake.
    auto send_unreachable = [&](QWidget* editor) {
        set("twitter_api_host", nobody);
        send(editor);
    };
    const QString network = QStringLiteral(
        "class_message_box: Failed|The network is not available,please check it and try again.");

    struct row
    {
        const char* what;
        std::function<void()> prepare;
        const char* button;
        QString editor;
        // One action for each expected appearance of the editor: a failed send brings it back, so
        // {send, cancel} means two and {cancel} one. The wait in the loop relies on this size.
        QList<td_test::modal_recorder::action> acts;
        bool failure_shown;
    };
    // The order matters because settings carry over. The login host stays unreachable after the
    // first row, so the second stores the token again. The fourth signs in to Twitter, and the
    // last posts with that account.
    const row rows[] = {
        {"Facebook, no account, the sign-in page unreachable",
         [&] {
             class_data_protection::write_secret(QStringLiteral("facebook_token"), QString());
             set("facebook_login_host", nobody);
         },
         "OPEN_FACE_BOOK",
         QStringLiteral("edit_message"),
         {send, cancel},
         true},
        {"Facebook, stored account, the Graph host unreachable",
         [&] {
             class_data_protection::write_secret(QStringLiteral("facebook_token"), QStringLiteral("STORED"));
             set("facebook_graph_host", nobody);
         },
         "OPEN_FACE_BOOK",
         QStringLiteral("edit_message"),
         {send, cancel},
         true},
        {"Facebook, cancelled at once",
         [] {},
         "OPEN_FACE_BOOK",
         QStringLiteral("edit_message"),
         {cancel},
         false},
        {"Twitter, signed in with the PIN, then cancelled",
         [&] { class_data_protection::write_secret(QStringLiteral("twitter_token"), QString()); },
         "OPEN_TWITTER",
         QStringLiteral("edit_message_twitter"),
         {cancel},
         false},
        {"Twitter, the post's host unreachable",
         [] {},
         "OPEN_TWITTER",
         QStringLiteral("edit_message_twitter"),
         {send_unreachable, cancel},
         true},
    };
    for (const row& r : rows) {
        r.prepare();
        // A new recorder for each row starts the editor count at zero and drops the previous row's
        // actions.
        td_test::modal_recorder recorder;
        recorder.on_idle(r.editor, r.acts);
        recorder.on_show(QStringLiteral("dlg_facebook"), watch);
        recorder.on_show(QStringLiteral("dlg_twitter"), type_pin);
        viewer->slot_script_call_back(QString::fromLatin1(r.button), {});
        // A Twitter sign-in goes on after the click has returned.
        ASSERT_TRUE(td_test::pump_until(
            [&] {
                // Both conditions are needed: no modal window is open before a Twitter sign-in has
                // begun either, and the last editor is already counted while its cancel is still
                // to come.
                return QApplication::activeModalWidget() == nullptr &&
                       recorder.seen.count(r.editor) == r.acts.size();
            },
            30000))
            << r.what << "\n"
            << recorder.seen.join('\n').toStdString();
        // Checked both ways: a cancelled row must not show the network message.
        EXPECT_EQ(recorder.seen.contains(network), r.failure_shown) << r.what << "\n"
                                                                    << recorder.seen.join('\n').toStdString();
    }
    // One from the Facebook sign-in of the first row and one from the Twitter sign-in of the
    // fourth; the other rows must use the stored account.
    EXPECT_EQ(views, 2);
    // Pumped because a deferred deletion happens only when the event loop runs.
    EXPECT_TRUE(td_test::pump_until([&] { return ended == views; }, 10000))
        << ended << " of " << views << " sign-in views told their end";

    // "Change Font ..." → 11, as the main window applies it.
    language_font::apply(*qApp, QStringLiteral("QObject{font: 11pt \"DejaVu Sans\";}"));
    EXPECT_EQ(viewer->font().pointSize(), 11);

    // A language of another CJK face: the style sheet is applied again too.
    auto* editor = viewer->findChild<QWidget*>(QStringLiteral("edit_message"));
    // The Facebook editor is still a child of the viewer after its posts, so its button text shows
    // whether a closed editor is retranslated.
    ASSERT_NE(editor, nullptr);
    auto* send_button = editor->findChild<QPushButton*>(QStringLiteral("send"));
    const QString english = send_button->text();
    class_language_map languages;
    // Stays -1 if the name isn't found, which stops the test before a path is asked for.
    int chinese = -1;
    for (auto it = languages.language_map.cbegin(); it != languages.language_map.cend(); ++it)
        if (it->name == QLatin1String("chinese_simplified"))
            chinese = it.key();
    ASSERT_GE(chinese, 0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(languages.get_qm_path(chinese)));
    QCoreApplication::installTranslator(&translator);
    language_font::follow_language(*qApp, chinese);
    // Language change events reach the widgets through the event loop, hence the wait. Any text
    // other than the English one will do.
    EXPECT_TRUE(td_test::pump_until([&] { return send_button->text() != english; }, 10000));
    // The style sheet applied for the new language must keep the 11 points chosen before, not fall
    // back to 10.
    EXPECT_EQ(viewer->font().pointSize(), 11);
    // Removal sends a second language change, and without a translation the source texts return,
    // so the closed editor has to follow both ways.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(td_test::pump_until([&] { return send_button->text() == english; }, 10000));
}
