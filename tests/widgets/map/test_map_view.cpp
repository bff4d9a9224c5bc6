// The web map view, its bridge and the real map page, on the offscreen platform.
#include "gps_page.h"
#include "js_arguments.h"
#include "map_page_fixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>

namespace {

QStringList dates(const QVariant& answer)
{
    QStringList out;
    for (const QVariant& r : answer.toList())
        out << r.toMap().value(QStringLiteral("date")).toString();
    return out;
}

QVariantList as_list(const QList<QMap<QString, QVariant>>& records)
{
    QVariantList out;
    for (const auto& r : records)
        out << QVariant(r);
    return out;
}

} // namespace

TEST_F(map_page_fixture, page_reports_loaded_then_ready_and_finds_the_bridge_at_once)
{
    const int before = js_router::message_count();
    open_map();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).first, QStringLiteral("LOADED"));
    EXPECT_EQ(messages.at(1).first, QStringLiteral("GPS_READY"));
    EXPECT_EQ(js_router::message_count(), before + 2);
    // The router's debug line, as its stream writes it.
    EXPECT_TRUE(capture.contains(QStringLiteral("couter: %1  fire back:  \"GPS_READY\"").arg(before + 2)))
        << capture.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(state().value(QStringLiteral("ready")).toBool());
    // The offline base map arrives after the page said it is ready.
    EXPECT_TRUE(
        td_test::pump_until([&]() { return state().value(QStringLiteral("base_map")).toBool(); }, 10000));
    // A second init (the page loaded again by its owner) only says ready again.
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    EXPECT_EQ(count(QStringLiteral("GPS_READY")), 2);
}

TEST_F(map_page_fixture, a_page_loaded_again_and_again_hears_each_call_once)
{
    // Pages replaced in quick succession, as the viewer's start and first show do.
    for (int i = 0; i < 4; ++i) {
        view->load_page(page_url());
        if (i % 2)
            ASSERT_TRUE(wait_for(QStringLiteral("LOADED"), count(QStringLiteral("LOADED")) + 1));
    }
    messages.clear();
    open_map();
    for (int i = 0; i < 20; ++i)
        send(QStringLiteral("add_marker"), marker(QStringLiteral("/logs/again.kml"), 35 + i * 0.01, 139,
                                                  QStringLiteral("2024-01-01 00:00:00")));
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 20);
    // A reload from the context menu starts a new document in the same page.
    view->page()->triggerAction(QWebPage::Reload);
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED"), count(QStringLiteral("LOADED")) + 1));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    send(QStringLiteral("add_marker"),
         marker(QStringLiteral("/logs/again.kml"), 35, 139, QStringLiteral("2024-01-01")));
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 1);
}

TEST_F(map_page_fixture, markers_and_lines_are_added_and_removed_by_tag)
{
    open_map();
    const QString a = QStringLiteral("/logs/356938035643809/CopCmd_1.kml");
    const QString b = QStringLiteral("fs:/position/DurIdo_2.gpx");
    QList<QMap<QString, QVariant>> ra = {marker(a, 35.60, 139.70, QStringLiteral("2024-05-01 10:00:00")),
                                         marker(a, 35.61, 139.71, QStringLiteral("2024-05-01 10:00:10")),
                                         marker(a, 35.62, 139.72, QStringLiteral("2024-05-01 10:00:20"))};
    QList<QMap<QString, QVariant>> rb = {marker(b, 34.70, 135.50, QStringLiteral("2024-05-02 09:00:00")),
                                         marker(b, 34.71, 135.51, QStringLiteral("2024-05-02 09:00:05"))};
    for (const auto& r : ra)
        send(QStringLiteral("add_marker"), r);
    add_polyline(a, as_list(ra));
    for (const auto& r : rb)
        send(QStringLiteral("add_marker"), r);
    add_polyline(b, as_list(rb), QStringLiteral("#E92F2F"));

    QVariantMap s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 5);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 2);

    // Records come back as they were sent, in order; all_markers in the order of the logs.
    QString by_tag = js_arguments::call(QStringLiteral("markers_by_tag"), {a});
    const QVariantList back = view->evaluate_script(by_tag).toList();
    ASSERT_EQ(back.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (const QString& key : ra.at(i).keys())
            EXPECT_EQ(back.at(i).toMap().value(key), ra.at(i).value(key)) << key.toStdString();
    QString all = QStringLiteral("all_markers");
    EXPECT_EQ(dates(view->evaluate_script(all)),
              QStringList({"2024-05-01 10:00:00", "2024-05-01 10:00:10", "2024-05-01 10:00:20",
                           "2024-05-02 09:00:00", "2024-05-02 09:00:05"}));

    QMap<QString, QVariant> tag_a;
    tag_a.insert(QStringLiteral("tag"), a);
    send(QStringLiteral("remove_markers"), tag_a);
    s = state();
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 2) << "the line stays until it is removed itself";
    by_tag = js_arguments::call(QStringLiteral("markers_by_tag"), {a});
    EXPECT_TRUE(view->evaluate_script(by_tag).toList().isEmpty());
    send(QStringLiteral("remove_polyline"), tag_a);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 1);
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), 1);

    // Markers sent again after a removal (a redraw with other icons) come back once.
    for (const auto& r : ra)
        send(QStringLiteral("add_marker"), r);
    by_tag = js_arguments::call(QStringLiteral("markers_by_tag"), {a});
    EXPECT_EQ(view->evaluate_script(by_tag).toList().size(), 3);

    send(QStringLiteral("all_clear"));
    s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 0);
    EXPECT_TRUE(view->evaluate_script(all).toList().isEmpty());
}

TEST_F(map_page_fixture, queries_answer_what_was_sent_just_before_in_order)
{
    open_map();
    const QString tag = QStringLiteral("/logs/x/SipCmd_9.nmea");
    for (int i = 0; i < 50; ++i) {
        send(QStringLiteral("add_marker"),
             marker(tag, 35 + i * 0.001, 139,
                    QStringLiteral("2024-01-01 00:00:%1").arg(i, 2, 10, QLatin1Char('0'))));
        QString q = js_arguments::call(QStringLiteral("markers_by_tag"), {tag});
        const QVariantList answer = view->evaluate_script(q).toList();
        ASSERT_EQ(answer.size(), i + 1);
        EXPECT_EQ(answer.last().toMap().value(QStringLiteral("date")).toString(),
                  QStringLiteral("2024-01-01 00:00:%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // A tag the page has not seen, and a function the page lacks.
    QString none = js_arguments::call(QStringLiteral("markers_by_tag"), {QStringLiteral("nothing")});
    EXPECT_TRUE(view->evaluate_script(none).toList().isEmpty());
    QString missing = QStringLiteral("no_such_function");
    EXPECT_FALSE(view->evaluate_script(missing).isValid());
    accept_console_lines(); // the failed call above is the test's own doing
}

TEST_F(map_page_fixture, marks_of_auto_fit_and_pan_to_move_the_view)
{
    open_map();
    const QString tag = QStringLiteral("/logs/fit.kml");
    auto first = marker(tag, 43.0, 141.3, QStringLiteral("2024-01-01 00:00:00"));
    auto last = marker(tag, 43.01, 141.31, QStringLiteral("2024-01-01 00:01:00"));
    last.insert(QStringLiteral("auto_fit"), QVariant());
    send(QStringLiteral("add_marker"), first);
    send(QStringLiteral("add_marker"), last);
    EXPECT_GE(state().value(QStringLiteral("zoom")).toInt(), 13) << "fitted to a track a kilometre long";
    const QVariantMap p = eval(QStringLiteral("td_map_point(43.005, 141.305)")).toMap();
    EXPECT_NEAR(p.value(QStringLiteral("x")).toDouble(), 400, 30);
    EXPECT_NEAR(p.value(QStringLiteral("y")).toDouble(), 300, 30);

    auto pan = marker(QStringLiteral("/logs/pan.kml"), 26.2, 127.7, QStringLiteral("2024-01-01 00:00:00"));
    pan.insert(QStringLiteral("pan_to"), QVariant());
    send(QStringLiteral("add_marker"), pan);
    const QVariantMap q = eval(QStringLiteral("td_map_point(26.2, 127.7)")).toMap();
    EXPECT_NEAR(q.value(QStringLiteral("x")).toDouble(), 400, 2);
    EXPECT_NEAR(q.value(QStringLiteral("y")).toDouble(), 300, 2);
}

TEST_F(map_page_fixture, tags_with_quotes_line_breaks_and_separators_stay_one_argument)
{
    open_map();
    const QStringList tags = {
        QStringLiteral("/logs/a\"b.kml"),
        QStringLiteral("/logs/a\\b.kml"),
        QStringLiteral("/logs/a\nb.kml"),
        QStringLiteral("/logs/a\r\nb.kml"),
        QStringLiteral("/logs/a\u2028b.kml"),
        QStringLiteral("/logs/a\u2029b.kml"),
        QStringLiteral("/logs/\");all_clear();(\""),
        QStringLiteral("/logs/</script><b>x.kml"),
    };
    for (const QString& tag : tags)
        send(QStringLiteral("add_marker"), marker(tag, 35, 139, QStringLiteral("2024-01-01 00:00:00")));
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), tags.size());
    for (const QString& tag : tags) {
        QString q = js_arguments::call(QStringLiteral("markers_by_tag"), {tag});
        const QVariantList answer = view->evaluate_script(q).toList();
        ASSERT_EQ(answer.size(), 1) << q.toStdString();
        EXPECT_EQ(answer.first().toMap().value(QStringLiteral("tag")).toString(), tag);
    }
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), tags.size()) << "no tag ran as script";
}

TEST_F(map_page_fixture, a_click_on_a_marker_sends_its_record)
{
    open_map();
    const QString tag = QStringLiteral("/logs/click.kml");
    auto a = marker(tag, 35.0, 139.0, QStringLiteral("2024-03-03 03:03:03"));
    auto b = marker(tag, 35.05, 139.05, QStringLiteral("2024-03-03 03:04:00"),
                    QStringLiteral("log_point_1_end.png"));
    b.insert(QStringLiteral("auto_fit"), QVariant());
    send(QStringLiteral("add_marker"), a);
    send(QStringLiteral("add_marker"), b);
    // Pictures load asynchronously; the click needs their size.
    QTest::qWait(300);
    const QVariantMap p = eval(QStringLiteral("td_map_point(35.05, 139.05)")).toMap();
    const QPoint at(qRound(p.value(QStringLiteral("x")).toDouble()),
                    qRound(p.value(QStringLiteral("y")).toDouble()));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(wait_for(QStringLiteral("OPEN_INFO_WINDOW"), 1, 3000));
    const QMap<QString, QVariant> info = messages.last().second;
    EXPECT_EQ(info.value(QStringLiteral("date")).toString(), QStringLiteral("2024-03-03 03:04:00"));
    EXPECT_EQ(info.value(QStringLiteral("tag")).toString(), tag);
    EXPECT_EQ(info.value(QStringLiteral("device_id")).toString(), QStringLiteral("356938035643809"));
    EXPECT_TRUE(info.contains(QStringLiteral("alias_pic")));
    // A click beside every marker sends nothing.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(60, 60));
    QTest::qWait(100);
    EXPECT_EQ(count(QStringLiteral("OPEN_INFO_WINDOW")), 1);
}

TEST_F(map_page_fixture, the_page_buttons_send_their_messages)
{
    open_map();
    const QStringList expected = {QStringLiteral("OPEN_FOLDER"), QStringLiteral("OPEN_FACE_BOOK"),
                                  QStringLiteral("OPEN_TWITTER")};
    for (int i = 0; i < expected.size(); ++i) {
        const QVariantMap r =
            eval(
                QStringLiteral("(function(){var b=document.querySelectorAll('.td-button')[%1]"
                               ".getBoundingClientRect();return {x:b.left+b.width/2,y:b.top+b.height/2};})()")
                    .arg(i))
                .toMap();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(r.value(QStringLiteral("x")).toDouble()),
                                 qRound(r.value(QStringLiteral("y")).toDouble())));
        ASSERT_TRUE(wait_for(expected.at(i), 1, 3000)) << expected.at(i).toStdString();
    }
}

TEST_F(map_page_fixture, resizing_the_view_tells_the_page_its_size)
{
    open_map();
    QSignalSpy calls(view.get(), &gps_view::signal_call_script_fun);
    view->resize(600, 400);
    QCoreApplication::processEvents();
    ASSERT_GE(calls.size(), 1);
    const QList<QVariant> last = calls.last();
    EXPECT_EQ(last.at(0).toString(), QStringLiteral("view_resized"));
    const QVariantMap size = last.at(1).toMap();
    EXPECT_EQ(size.value(QStringLiteral("width")).toInt(), 600);
    EXPECT_EQ(size.value(QStringLiteral("height")).toInt(), 400);
    const QVariantMap s = state();
    EXPECT_EQ(s.value(QStringLiteral("width")).toInt(), 600);
    EXPECT_EQ(s.value(QStringLiteral("height")).toInt(), 400);

    calls.clear();
    view->slot_url_finished(false);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.last().at(1).toMap().value(QStringLiteral("width")).toInt(), 600);
}

TEST_F(map_page_fixture, evaluate_script_completes_the_call_text)
{
    open_map();
    QString call = QStringLiteral("all_markers");
    EXPECT_EQ(view->evaluate_script(call).toList().size(), 0);
    EXPECT_EQ(call, QStringLiteral("all_markers()"));
    QString kept = QStringLiteral("markers_by_tag(\"x\")");
    view->evaluate_script(kept);
    EXPECT_EQ(kept, QStringLiteral("markers_by_tag(\"x\")"));
    eval(QStringLiteral("window.func1 = function (a, b) { return a + b; }"));
    QString f = QStringLiteral("func1");
    EXPECT_EQ(view->evaluate_script(f, QStringLiteral("1,2")).toInt(), 3);
    EXPECT_EQ(f, QStringLiteral("func1(1,2)"));
}

TEST_F(map_page_fixture, the_context_menu_offers_reload_only)
{
    auto* page = view->page();
    EXPECT_EQ(page->action(QWebPage::Reload)->text(), QStringLiteral("reload"));
    for (auto a : {QWebPage::Stop, QWebPage::Copy, QWebPage::Forward, QWebPage::Back})
        EXPECT_FALSE(page->action(a)->isVisible());
    EXPECT_TRUE(gps_page::user_agent().startsWith(QLatin1String("trail_desk/")));
    EXPECT_FALSE(page->settings()->testAttribute(QWebSettings::PluginsEnabled));
}

TEST_F(map_page_fixture, the_bridge_goes_only_to_the_page_that_was_loaded)
{
    // Another local file outside the page's folder, and a page that navigates away.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QFile f(other.path() + QStringLiteral("/other.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><script>document.title = typeof main_windows_obj;</script></body></html>");
    f.close();
    QUrl url = QUrl::fromLocalFile(f.fileName());

    // Loaded through load_page it is the page of this view: it gets the bridge.
    view->load_page(url);
    ASSERT_TRUE(td_test::pump_until([&]() { return !view->title().isEmpty(); }, 5000));
    EXPECT_EQ(view->title(), QStringLiteral("object"));

    // The map page navigating to that file gets none.
    open_map();
    eval(QStringLiteral("window.location.href = %1").arg(js_arguments::string_literal(url.toString())));
    ASSERT_TRUE(td_test::pump_until([&]() { return view->title() == QStringLiteral("undefined"); }, 5000))
        << view->title().toStdString();
    EXPECT_TRUE(capture.contains(QStringLiteral("gps_view: no bridge for")));
}

TEST_F(map_page_fixture, a_page_without_its_map_library_says_so)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    for (const char* name : {"index.html", "td_map.js", "td_map.css"})
        ASSERT_TRUE(QFile::copy(td_test::dist_dir() + QStringLiteral("/js_gps/") + QLatin1String(name),
                                copy.path() + QLatin1Char('/') + QLatin1String(name)));
    view->load_page(QUrl::fromLocalFile(copy.path() + QStringLiteral("/index.html")));
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    EXPECT_FALSE(messages.last().second.value(QStringLiteral("load")).toBool());
    accept_console_lines(); // the missing script files are the test's own doing
}

TEST_F(map_page_fixture, reloads_back_off_and_stop_at_their_limit)
{
    view->set_reload_policy(40, 3);
    int loads = 0;
    QObject::connect(view.get(), &QWebView::loadStarted, [&]() { ++loads; });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(view->reload_with_backoff(page_url()));
    EXPECT_FALSE(view->reload_with_backoff(page_url())) << "one pending reload at a time";
    ASSERT_TRUE(td_test::pump_until([&]() { return loads == 1; }, 2000));
    EXPECT_GE(clock.elapsed(), 40);
    clock.restart();
    ASSERT_TRUE(view->reload_with_backoff(page_url()));
    ASSERT_TRUE(td_test::pump_until([&]() { return loads == 2; }, 2000));
    EXPECT_GE(clock.elapsed(), 80);
    ASSERT_TRUE(view->reload_with_backoff(page_url()));
    ASSERT_TRUE(td_test::pump_until([&]() { return loads == 3; }, 2000));
    EXPECT_FALSE(view->reload_with_backoff(page_url())) << "the limit is reached";
    QTest::qWait(400);
    EXPECT_EQ(loads, 3);
    view->reset_reload_backoff();
    EXPECT_TRUE(view->reload_with_backoff(page_url()));
    ASSERT_TRUE(td_test::pump_until([&]() { return loads == 4; }, 2000));
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
}

TEST(js_arguments, string_literals_cannot_end_early)
{
    struct
    {
        QString text;
        QString literal;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("\"plain\"")},
        {QStringLiteral("a\"b"), QStringLiteral("\"a\\\"b\"")},
        {QStringLiteral("a\\b"), QStringLiteral("\"a\\\\b\"")},
        {QStringLiteral("a\nb\rc\td"), QStringLiteral("\"a\\nb\\rc\\td\"")},
        {QStringLiteral("a\u2028b\u2029c"), QStringLiteral("\"a\\u2028b\\u2029c\"")},
        {QStringLiteral("</script>"), QStringLiteral("\"\\u003c/script>\"")},
        {QString(QChar(0x01)), QStringLiteral("\"\\u0001\"")},
        {QStringLiteral("日本"), QStringLiteral("\"日本\"")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(js_arguments::string_literal(c.text), c.literal) << c.text.toStdString();
    EXPECT_EQ(js_arguments::call(QStringLiteral("f"), {QStringLiteral("a"), QStringLiteral("b\"")}),
              QStringLiteral("f(\"a\",\"b\\\"\")"));
}

TEST(gps_view_settings, tile_server_settings_are_checked)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    QDir(program.path()).mkpath(QStringLiteral("config"));
    td_test::program_folder_scope scope(program.path());
    struct
    {
        QByteArray url;
        QByteArray zoom;
        QString expected_url;
        int expected_zoom;
    } cases[] = {
        {"https://tile.example.org/{z}/{x}/{y}.png", "18",
         QStringLiteral("https://tile.example.org/{z}/{x}/{y}.png"), 18},
        {"http://tile.example.org/{z}/{x}/{y}.png", "18", QString(), 18},
        {"https://tile.example.org/tiles.png", "", QString(), 19},
        {"javascript:alert(1)//{z}{x}{y}", "99", QString(), 19},
        {"", "x", QString(), 19},
    };
    for (const auto& c : cases) {
        QFile f(program.path() + QStringLiteral("/config/app_config.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<config><tile_url>" + c.url + "</tile_url><tile_max_zoom>" + c.zoom +
                "</tile_max_zoom><tile_attribution_url>file:///etc/passwd</tile_attribution_url></config>");
        f.close();
        QFile::remove(class_user_dir::config_path() + QStringLiteral("/app_config.xml"));
        const auto s = gps_view::tile_settings();
        EXPECT_EQ(s.value(QStringLiteral("tile_url")).toString(), c.expected_url) << c.url.constData();
        EXPECT_EQ(s.value(QStringLiteral("tile_max_zoom")).toInt(), c.expected_zoom);
        EXPECT_TRUE(s.value(QStringLiteral("tile_attribution_url")).toString().isEmpty());
    }
}

TEST_F(map_page_fixture, the_page_cannot_delete_the_bridge)
{
    open_map();
    // QtWebKit shows the page every public slot, QObject's deleteLater among them.
    eval(QStringLiteral("main_windows_obj.deleteLater()"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    eval(QStringLiteral("main_windows_obj.slot_fire_back('STILL_HERE', {})"));
    EXPECT_EQ(count(QStringLiteral("STILL_HERE")), 1);
}
