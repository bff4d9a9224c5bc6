// The web map view, its bridge and the real map page, on the offscreen platform,
// with a layer of the test's own (td_test_layer.js) where one is needed.
#include "class_map_network.h"
#include "gps_page.h"
#include "js_arguments.h"
#include "map_page_fixture.h"
#include "test_pki.h"
#include "web_engine_media.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>
#include <QWebSettings>

#include <dlfcn.h>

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
        send(QStringLiteral("test_count"));
    EXPECT_EQ(eval(QStringLiteral("td_test_layer_state().counted")).toInt(), 20);
    // A reload from the context menu starts a new document in the same page.
    view->page()->triggerAction(QWebPage::Reload);
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED"), count(QStringLiteral("LOADED")) + 1));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    send(QStringLiteral("test_count"));
    EXPECT_EQ(eval(QStringLiteral("td_test_layer_state().counted")).toInt(), 1);
}

TEST_F(map_page_fixture, layers_hear_of_the_map_and_add_their_own_messages)
{
    open_map();
    QVariantMap heard = eval(QStringLiteral("td_test_layer_state()")).toMap();
    const QVariantList init = heard.value(QStringLiteral("init")).toList();
    ASSERT_EQ(init.size(), 1);
    EXPECT_TRUE(init.first().toMap().value(QStringLiteral("map")).toBool());
    EXPECT_EQ(init.first().toMap().value(QStringLiteral("zoom")).toInt(),
              gps_view::tile_settings().value(QStringLiteral("tile_max_zoom")).toInt());
    // Every layer hears, after all inits, that none took the page over.
    const QVariantList ready = heard.value(QStringLiteral("ready")).toList();
    ASSERT_EQ(ready.size(), 2);
    for (const QVariant& r : ready)
        EXPECT_FALSE(r.toMap().value(QStringLiteral("taken")).toBool());
    // What the page lends its layers: its projection and outline layer.
    const QVariantMap services = heard.value(QStringLiteral("services")).toMap();
    EXPECT_DOUBLE_EQ(services.value(QStringLiteral("unit_x")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(services.value(QStringLiteral("unit_y")).toDouble(), 0.5);
    EXPECT_TRUE(services.value(QStringLiteral("outline_layer")).toBool());

    // A layer's message reaches it and its answer the program.
    send(QStringLiteral("test_echo"), {{QStringLiteral("n"), 7}});
    ASSERT_TRUE(wait_for(QStringLiteral("TEST_ECHO")));
    EXPECT_EQ(messages.last().second.value(QStringLiteral("n")).toInt(), 7);
    // A name the page or an earlier layer has stays theirs.
    send(QStringLiteral("test_count"));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    heard = eval(QStringLiteral("td_test_layer_state()")).toMap();
    EXPECT_EQ(heard.value(QStringLiteral("counted")).toInt(), 1);
    EXPECT_EQ(heard.value(QStringLiteral("own_init_gps_view")).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("GPS_READY")), 2);
    EXPECT_EQ(heard.value(QStringLiteral("init")).toList().size(), 1) << "a second init makes no second map";
}

TEST_F(map_page_fixture, a_layer_that_takes_the_page_over_is_heard_by_every_layer)
{
    open_map({{QStringLiteral("take_page"), true}});
    const QVariantList ready = eval(QStringLiteral("td_test_layer_state().ready")).toList();
    ASSERT_EQ(ready.size(), 2);
    EXPECT_EQ(ready.at(0).toMap().value(QStringLiteral("layer")).toString(), QStringLiteral("first"));
    for (const QVariant& r : ready)
        EXPECT_TRUE(r.toMap().value(QStringLiteral("taken")).toBool()) << "also the layer loaded before it";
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
    QString call = QStringLiteral("td_map_state");
    EXPECT_TRUE(view->evaluate_script(call).toMap().value(QStringLiteral("ready")).toBool());
    EXPECT_EQ(call, QStringLiteral("td_map_state()"));
    QString kept = QStringLiteral("td_map_point(35, 139)");
    EXPECT_TRUE(view->evaluate_script(kept).toMap().contains(QStringLiteral("x")));
    EXPECT_EQ(kept, QStringLiteral("td_map_point(35, 139)"));
    eval(QStringLiteral("window.func1 = function (a, b) { return a + b; }"));
    QString f = QStringLiteral("func1");
    EXPECT_EQ(view->evaluate_script(f, QStringLiteral("1,2")).toInt(), 3);
    EXPECT_EQ(f, QStringLiteral("func1(1,2)"));
    // A function the page lacks.
    QString missing = QStringLiteral("no_such_function");
    EXPECT_FALSE(view->evaluate_script(missing).isValid());
    accept_console_lines(); // the failed call above is the test's own doing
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
    ASSERT_TRUE(copy_page_files(copy.path(), {"index.html", "td_map.js", "td_map.css"}));
    view->load_page(QUrl::fromLocalFile(copy.path() + QStringLiteral("/index.html")));
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    EXPECT_FALSE(messages.last().second.value(QStringLiteral("load")).toBool());
    accept_console_lines(); // the missing script files are the test's own doing
}

TEST_F(map_page_fixture, an_empty_view_emptied_again_keeps_its_page_and_a_map_gives_way_to_a_fresh_blank_one)
{
    const auto blank_shown = [&]() { return view->url().toString() == QLatin1String("about:blank"); };
    view->show_blank();
    ASSERT_TRUE(td_test::pump_until(blank_shown, 5000));
    const QPointer<QWebPage> blank = view->page();
    view->show_blank();
    EXPECT_EQ(view->page(), blank.data()) << "the blank page shown was kept";
    // A reload still pending is dropped all the same.
    ASSERT_TRUE(view->reload_with_backoff(page_url()));
    view->show_blank();
    EXPECT_EQ(view->page(), blank.data());
    EXPECT_TRUE(view->reload_with_backoff(page_url())) << "no reload was pending any more";
    view->show_blank();

    open_map();
    EXPECT_TRUE(blank.isNull()) << "the map came in a fresh page";
    const QPointer<QWebPage> map = view->page();
    view->show_blank();
    EXPECT_TRUE(map.isNull()) << "the map gave way to a fresh page";
    EXPECT_TRUE(td_test::pump_until(blank_shown, 5000));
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
    QTest::qWait(400); // longer than the next pause would be: a load would start within it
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

// The page says once that the offline base map is drawn, the frame after it, and not
// while a layer is busy; with no base map to be had it says so all the same.
TEST_F(map_page_fixture, the_page_says_when_its_base_map_is_drawn_once_no_layer_is_busy)
{
    open_map({{QStringLiteral("test_busy"), true}});
    ASSERT_TRUE(td_test::pump_until([&]() { return state().value(QStringLiteral("base_map")).toBool(); }));
    td_test::pump(300); // a wrong notice would come within it
    EXPECT_EQ(count(QStringLiteral("MAP_DRAWN")), 0) << "said while a layer was busy";
    send(QStringLiteral("test_busy"), {{QStringLiteral("busy"), false}});
    ASSERT_TRUE(wait_for(QStringLiteral("MAP_DRAWN")));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    td_test::pump(300); // a second notice would come within it
    EXPECT_EQ(count(QStringLiteral("MAP_DRAWN")), 1);

    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    // Everything but the offline base map.
    ASSERT_TRUE(copy_page_files(copy.path(), {"index.html", "td_map.js", "td_map.css", "td_test_layer.js",
                                              "leaflet/leaflet.js", "leaflet/leaflet.css"}));
    messages.clear();
    view->load_page(QUrl::fromLocalFile(copy.path() + QStringLiteral("/index.html")));
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    ASSERT_TRUE(wait_for(QStringLiteral("MAP_DRAWN")));
    EXPECT_FALSE(state().value(QStringLiteral("base_map")).toBool());
    accept_console_lines(); // "offline map not found": the test's own doing
}

// The outline layer (the offline map's land and borders, the track lines) leaves out
// what cannot change the view: shapes out of it, and runs of points beyond one of its
// edges. What it draws is the shape drawn whole, pixel for pixel.
TEST_F(map_page_fixture, outlines_draw_in_the_view_as_the_whole_shape_would)
{
    open_map();
    for (const char* kind : {"around", "star", "hole", "line"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(eval(QStringLiteral("td_test_outline_start('%1')").arg(QLatin1String(kind))).toBool());
        QVariantMap result;
        ASSERT_TRUE(td_test::pump_until(
            [&]() {
                result = eval(QStringLiteral("td_test_outline_result()")).toMap();
                return !result.isEmpty();
            },
            5000));
        EXPECT_EQ(result.value(QStringLiteral("differ")).toInt(), 0);
        const int painted = result.value(QStringLiteral("painted")).toInt();
        const int pixels = result.value(QStringLiteral("pixels")).toInt();
        EXPECT_GT(painted, pixels / 50) << "too little drawn to tell";
        if (qstrcmp(kind, "around") == 0)
            EXPECT_EQ(painted, pixels) << "the view lies inside the shape";
    }
}

namespace {

// A tile as the server gives it: a real PNG, padded after its end to size bytes.
QByteArray tile_of(int size)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 240));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (png.size() < size)
        png.append(QByteArray(size - png.size(), '\0'));
    return png;
}

} // namespace

// Tiles come from a tile server of the test's own. One that answers within the
// bound is drawn; an answer over it, said by its length or only by what comes,
// is ended at once and the tile stays empty, and the log says so.
TEST_F(map_page_fixture, tiles_over_the_bound_are_refused_and_said)
{
    ASSERT_TRUE(td_test::trust_test_ca());
    auto server = td_test::make_trusted_server();
    ASSERT_TRUE(server);
    const qint64 bound = class_map_network::max_answer_bytes;
    struct
    {
        const char* name;
        td_test::fake_response answer;
        bool drawn;
    } cases[] = {
        {"a tile of the bound's size",
         [&] {
             td_test::fake_response r;
             r.body = tile_of(int(bound));
             return r;
         }(),
         true},
        {"a tile a byte over it",
         [&] {
             td_test::fake_response r;
             r.body = tile_of(int(bound) + 1);
             return r;
         }(),
         false},
        {"one over it without a length",
         [&] {
             td_test::fake_response r;
             r.body = tile_of(int(bound) + 1);
             r.no_length = true;
             return r;
         }(),
         false},
        {"100 MB said, then nothing",
         [&] {
             td_test::fake_response r;
             r.body = tile_of(0).left(10);
             r.said_length = 100 * 1024 * 1024;
             r.keep_open = true;
             return r;
         }(),
         false},
    };
    view->resize(300, 300);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.answer.content_type = "image/png";
        const td_test::fake_response answer = c.answer;
        server->set_handler([answer](const td_test::fake_request&) { return answer; });
        write_config(QStringLiteral("https://%1/{z}/{x}/{y}.png").arg(server->host()));
        const int refusals_before = capture.count(QStringLiteral("refused"));
        messages.clear();
        const int asked_before = server->requests().size();
        open_map();
        QVariantMap tiles;
        ASSERT_TRUE(td_test::pump_until(
            [&] {
                tiles =
                    eval(QStringLiteral("(function () {"
                                        "  var t = document.querySelectorAll('img.leaflet-tile'), n = 0, "
                                        "shown = 0, hidden = 0;"
                                        "  for (var i = 0; i < t.length; ++i) {"
                                        "    if (t[i].style.visibility === 'hidden') ++hidden;"
                                        "    else if (t[i].complete && t[i].naturalWidth === 256) ++shown;"
                                        "    ++n;"
                                        "  }"
                                        "  return {all: n, shown: shown, hidden: hidden};"
                                        "})()"))
                        .toMap();
                const int all = tiles.value(QStringLiteral("all")).toInt();
                return all > 0 &&
                       tiles.value(c.drawn ? QStringLiteral("shown") : QStringLiteral("hidden")).toInt() ==
                           all;
            },
            20000))
            << "tiles: " << tiles.value(QStringLiteral("all")).toInt() << " shown "
            << tiles.value(QStringLiteral("shown")).toInt() << " hidden "
            << tiles.value(QStringLiteral("hidden")).toInt();
        EXPECT_GT(server->requests().size(), asked_before);
        const bool said = capture.count(QStringLiteral("refused")) > refusals_before;
        EXPECT_EQ(said, !c.drawn) << capture.lines().join(QLatin1Char('\n')).toStdString();
        accept_console_lines(); // a refused tile is a failed load in the page's eyes
    }
}

// A page's first script makes the web engine ask for GStreamer, only to know whether it
// could play media; it is turned away and GStreamer stays untouched, while anyone else
// (the sound players' back-end) still gets it.
TEST_F(map_page_fixture, the_pages_start_no_media_framework)
{
    using gst_is_initialized_fn = int (*)();
    using gst_init_check_fn = int (*)(int*, char***, void**);
    open_map();
    EXPECT_TRUE(web_engine_media::refused()) << "the web engine asked";
    auto is_initialized = reinterpret_cast<gst_is_initialized_fn>(dlsym(RTLD_DEFAULT, "gst_is_initialized"));
    ASSERT_NE(is_initialized, nullptr) << "the web engine links GStreamer";
    EXPECT_EQ(is_initialized(), 0);
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebSettings::MediaEnabled));
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebSettings::WebAudioEnabled));

    auto init = reinterpret_cast<gst_init_check_fn>(dlsym(RTLD_DEFAULT, "gst_init_check"));
    ASSERT_NE(init, nullptr);
    EXPECT_NE(init(nullptr, nullptr, nullptr), 0);
    EXPECT_NE(is_initialized(), 0);
}
