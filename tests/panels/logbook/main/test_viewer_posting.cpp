// The map's "Facebook" and "Twitter" buttons: the viewer hands the text made from the
// shown figures to its posting models, which post it to fake services over HTTPS with
// the test CA (stored accounts); no figures shown, nothing opens.
#include "class_config_xml.h"
#include "class_data_protection.h"
#include "facebook_fake.h"
#include "modal_recorder.h"
#include "social_test_env.h"
#include "track_statistics.h"
#include "twitter_fake.h"
#include "viewer_fixture.h"

using viewer_test::fixture;

namespace {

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
        facebook_server = td_test::make_trusted_server();
        twitter_server = td_test::make_trusted_server();
        facebook = std::make_unique<td_test::facebook_fake>(facebook_server.get());
        twitter = std::make_unique<td_test::twitter_fake>(twitter_server.get());
        qunsetenv("https_proxy");
        qunsetenv("HTTPS_PROXY");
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
        class_data_protection::write_secret(QStringLiteral("facebook_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_token"), QStringLiteral("STORED"));
        class_data_protection::write_secret(QStringLiteral("twitter_secret"),
                                            QStringLiteral("STORED_SECRET"));
    }

    std::unique_ptr<td_test::fake_https_server> facebook_server, twitter_server;
    std::unique_ptr<td_test::facebook_fake> facebook;
    std::unique_ptr<td_test::twitter_fake> twitter;
};

} // namespace

TEST_F(posting, the_buttons_post_the_shown_figures_and_nothing_without_them)
{
    const QString walk = add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(8, 0)), 120, "kml");
    open_viewer();
    show_day(day);

    // No figures shown: nothing opens, nothing is sent.
    {
        td_test::modal_recorder recorder;
        viewer->slot_script_call_back(QStringLiteral("OPEN_FACE_BOOK"), {});
        viewer->slot_script_call_back(QStringLiteral("OPEN_TWITTER"), {});
        td_test::pump(200);
        EXPECT_TRUE(recorder.seen.isEmpty()) << recorder.seen.join('\n').toStdString();
    }
    EXPECT_TRUE(facebook_server->requests().isEmpty());
    EXPECT_TRUE(twitter_server->requests().isEmpty());

    viewer_model* model = viewer_model::get_instance();
    QModelIndex row;
    for (int r = 0; r < model->rowCount(); ++r)
        if (field_text(model->get_item_at(r).path) == walk)
            row = model->index(r, 0);
    viewer->slot_item_clicked(row, QModelIndex());
    ASSERT_EQ(viewer->get_statistics_mode(), 1);
    const QString text = viewer->build_post_text(QStringLiteral("facebook"));
    ASSERT_TRUE(text.startsWith(QLatin1String("Distance:"))) << text.toStdString();
    ASSERT_TRUE(text.endsWith(QLatin1String("kcal\npet name:Roamlet"))) << text.toStdString();

    {
        td_test::modal_recorder recorder;
        recorder.on_idle(QStringLiteral("edit_message"), {send, cancel});
        viewer->slot_script_call_back(QStringLiteral("OPEN_FACE_BOOK"), {});
        EXPECT_TRUE(recorder.seen.contains(QStringLiteral("class_message_box_fade: Sent successfully.")))
            << recorder.seen.join('\n').toStdString();
    }
    const QList<td_test::fake_request> feed = facebook_server->requests_to("/me/feed");
    ASSERT_EQ(feed.size(), 1);
    EXPECT_EQ(feed.first().form_value("message"), text.toUtf8());

    {
        td_test::modal_recorder recorder;
        recorder.on_idle(QStringLiteral("edit_message_twitter"), {send, cancel});
        viewer->slot_script_call_back(QStringLiteral("OPEN_TWITTER"), {});
        td_test::pump_until(
            [&] { return !twitter_server->requests_to("/1.1/statuses/update.json").isEmpty(); }, 10000);
        td_test::pump(500);
    }
    const QList<td_test::fake_request> tweets = twitter_server->requests_to("/1.1/statuses/update.json");
    ASSERT_EQ(tweets.size(), 1);
    // The tweet editor makes the closing name a hashtag.
    QString tweet = viewer->build_post_text(QStringLiteral("twitter"));
    EXPECT_EQ(tweet, text);
    tweet.insert(tweet.size() - 7, QLatin1Char('#'));
    EXPECT_EQ(QString::fromUtf8(tweets.first().form_value("status")), tweet);
    EXPECT_EQ(twitter->bad_signatures, 0);
}
