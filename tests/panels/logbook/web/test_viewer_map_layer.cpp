// The viewer's layer of the map page (panels/logbook/web/td_viewer.js) on the
// page alone, on the offscreen platform: the logs' markers and lines by tag, the
// markers' records and clicks, and the Photos, Facebook and Twitter buttons.
#include "js_arguments.h"
#include "map_page_fixture.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Drives the map page through its real entrances: records go in with send(), the page's answers
// come back from evaluated script, and clicks are made on the view itself and awaited as messages.
// Most tests begin with open_map(); those that need a different start load the page, wait for
// LOADED, send init_gps_view and wait for GPS_READY, in that order. The tag ties a log's markers
// and its line together, and state() gives the counts that the tests compare after a change. The
// helpers only build or unpack records, so what a test checks is the page's own bookkeeping and
// drawing.
class viewer_layer : public map_page_fixture
{
protected:
    // Returned by value, so a test can add marks such as auto_fit or pan_to before sending it. The
    // name is the part of the tag after its last slash: "/logs/x/SipCmd_9.nmea" gives
    // "SipCmd_9.nmea", and a tag without a slash gives the whole tag.
    static QMap<QString, QVariant> marker(const QString& tag, double lat, double lng, const QString& date,
                                          const QString& icon = QStringLiteral("log_point_1_normal.png"))
    {
        QMap<QString, QVariant> m;
        m.insert(QStringLiteral("lat"), lat);
        m.insert(QStringLiteral("lng"), lng);
        m.insert(QStringLiteral("date"), date);
        m.insert(QStringLiteral("type"), QStringLiteral("CopCmd"));
        m.insert(QStringLiteral("size"), QStringLiteral("1.0KB"));
        m.insert(QStringLiteral("tag"), tag);
        m.insert(QStringLiteral("name"), tag.section(QLatin1Char('/'), -1));
        // The icon is a full path into the built program's folder, because the page loads the
        // picture from there and the click test waits until that loading is over.
        m.insert(QStringLiteral("marker_icon"),
                 td_test::dist_dir() + QStringLiteral("/resource/pic/default/viewer/") + icon);
        m.insert(QStringLiteral("storage"), QStringLiteral("PC"));
        m.insert(QStringLiteral("device_id"), QStringLiteral("356938035643809"));
        return m;
    }

    // Sends the line as whole marker records, from which the page has to take the positions. The
    // zoom test sends the other form, with separate lists of lat and lng.
    void add_polyline(const QString& tag, const QVariantList& records,
                      const QString& colour = QStringLiteral("#10ABDE"))
    {
        QMap<QString, QVariant> line;
        line.insert(QStringLiteral("latlng"), records);
        line.insert(QStringLiteral("tag"), tag);
        line.insert(QStringLiteral("color"), colour);
        send(QStringLiteral("add_polyline"), line);
    }

    // The page's state and the layer's logs, markers and lines.
    QVariantMap state()
    {
        // The base's values go in first, so where both answers have a key, the layer's value
        // replaces the page's.
        QVariantMap s = map_page_fixture::state();
        const QVariantMap own = eval(QStringLiteral("td_viewer_state()")).toMap();
        for (auto i = own.begin(); i != own.end(); ++i)
            s.insert(i.key(), i.value());
        return s;
    }

    // A script that gives no number counts as 0 here, so a check for 0 buttons means something
    // only beside one that finds them.
    int buttons() { return eval(QStringLiteral("document.querySelectorAll('.td-button').length")).toInt(); }
};

// A record without a date adds an empty string instead of being skipped, so the list is as long as
// the answer and a comparison also shows a missing field.
QStringList dates(const QVariant& answer)
{
    QStringList out;
    for (const QVariant& r : answer.toList())
        out << r.toMap().value(QStringLiteral("date")).toString();
    return out;
}

// Wraps each record in a QVariant, since add_polyline() takes a list of variants, and keeps the
// order, which is the order of the line's points.
QVariantList as_list(const QList<QMap<QString, QVariant>>& records)
{
    QVariantList out;
    for (const auto& r : records)
        out << QVariant(r);
    return out;
}

// Follows two logs through adding, removing, adding again and clearing. The counts show that
// markers and lines are held separately under a tag, and that work on one log leaves the other as
// it was.
TEST_F(viewer_layer, markers_and_lines_are_added_and_removed_by_tag)
{
    open_map();
    const QString a = QStringLiteral("/logs/356938035643809/CopCmd_1.kml");
    const QString b = QStringLiteral("fs:/position/DurIdo_2.gpx");
    QList<QMap<QString, QVariant>> ra = {marker(a, 35.60, 139.70, QStringLiteral("2024-05-01 10:00:00")),
                                         marker(a, 35.61, 139.71, QStringLiteral("2024-05-01 10:00:10")),
                                         marker(a, 35.62, 139.72, QStringLiteral("2024-05-01 10:00:20"))};
    QList<QMap<QString, QVariant>> rb = {marker(b, 34.70, 135.50, QStringLiteral("2024-05-02 09:00:00")),
                                         marker(b, 34.71, 135.51, QStringLiteral("2024-05-02 09:00:05"))};
    // The line sent after these markers has the same tag, so it joins their log: two tags with
    // markers and lines make 2 logs, not 4, with 3 + 2 = 5 markers.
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
    // Compares the keys that were sent, so the page may add fields of its own to a record without
    // failing the test.
    for (int i = 0; i < 3; ++i)
        for (const QString& key : ra.at(i).keys())
            EXPECT_EQ(back.at(i).toMap().value(key), ra.at(i).value(key)) << key.toStdString();
    QString all = QStringLiteral("all_markers");
    EXPECT_EQ(dates(view->evaluate_script(all)),
              QStringList({"2024-05-01 10:00:00", "2024-05-01 10:00:10", "2024-05-01 10:00:20",
                           "2024-05-02 09:00:00", "2024-05-02 09:00:05"}));

    // The tag alone names the log to remove from; the same map serves for the markers and later
    // for the line.
    QMap<QString, QVariant> tag_a;
    tag_a.insert(QStringLiteral("tag"), a);
    send(QStringLiteral("remove_markers"), tag_a);
    s = state();
    // The three markers of the first log are gone and the two of the second remain.
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 2) << "the line stays until it is removed itself";
    by_tag = js_arguments::call(QStringLiteral("markers_by_tag"), {a});
    EXPECT_TRUE(view->evaluate_script(by_tag).toList().isEmpty());
    send(QStringLiteral("remove_polyline"), tag_a);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 1);
    // A log lasts as long as it has markers or a line. With its markers already removed, taking
    // the line away ends it, and 2 logs become 1.
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), 1);

    // Markers sent again after a removal (a redraw with other icons) come back once.
    for (const auto& r : ra)
        send(QStringLiteral("add_marker"), r);
    by_tag = js_arguments::call(QStringLiteral("markers_by_tag"), {a});
    // Three and not six: the removal kept no old records that the new ones would be added to.
    EXPECT_EQ(view->evaluate_script(by_tag).toList().size(), 3);

    // Needs no tag. At this point one log has markers without a line and the other has both, so
    // both kinds of log are cleared.
    send(QStringLiteral("all_clear"));
    s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 0);
    EXPECT_TRUE(view->evaluate_script(all).toList().isEmpty());
}

// Nothing waits between the send and the query, so each answer must already hold the marker sent
// just before it. A page that took messages later than queries would come out one short in some
// round.
TEST_F(viewer_layer, queries_answer_what_was_sent_just_before_in_order)
{
    open_map();
    const QString tag = QStringLiteral("/logs/x/SipCmd_9.nmea");
    for (int i = 0; i < 50; ++i) {
        // The number is padded to two digits, so i = 7 gives "2024-01-01 00:00:07". Each date is
        // different, and the last one in the answer shows that the order was kept.
        send(QStringLiteral("add_marker"),
             marker(tag, 35 + i * 0.001, 139,
                    QStringLiteral("2024-01-01 00:00:%1").arg(i, 2, 10, QLatin1Char('0'))));
        QString q = js_arguments::call(QStringLiteral("markers_by_tag"), {tag});
        const QVariantList answer = view->evaluate_script(q).toList();
        // Stops the test on a wrong size, so that last() below is not called on an empty list.
        ASSERT_EQ(answer.size(), i + 1);
        EXPECT_EQ(answer.last().toMap().value(QStringLiteral("date")).toString(),
                  QStringLiteral("2024-01-01 00:00:%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // A tag the page has not seen.
    QString none = js_arguments::call(QStringLiteral("markers_by_tag"), {QStringLiteral("nothing")});
    EXPECT_TRUE(view->evaluate_script(none).toList().isEmpty());
}

// The two marks differ in what they do: auto_fit brings the whole track into view and may change
// the zoom, while pan_to brings the one marker to the middle.
TEST_F(viewer_layer, marks_of_auto_fit_and_pan_to_move_the_view)
{
    open_map();
    const QString tag = QStringLiteral("/logs/fit.kml");
    auto first = marker(tag, 43.0, 141.3, QStringLiteral("2024-01-01 00:00:00"));
    auto last = marker(tag, 43.01, 141.31, QStringLiteral("2024-01-01 00:01:00"));
    // The mark has no value; the presence of the key must be enough for the page. It goes on the
    // last marker, because the fit has to include the markers sent before it.
    last.insert(QStringLiteral("auto_fit"), QVariant());
    send(QStringLiteral("add_marker"), first);
    send(QStringLiteral("add_marker"), last);
    EXPECT_GE(state().value(QStringLiteral("zoom")).toInt(), 13) << "fitted to a track a kilometre long";
    // This is the midpoint between the two markers, and it must land near the middle of the view.
    // The fit is allowed 30 pixels, whereas the pan below is held to 2.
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

// Each of these tags would break a script that simply put it between quotes: a quote ends the
// string, a backslash changes the next character, and a line break cuts the literal. Pasted as it
// stands, the seventh would give markers_by_tag("/logs/");all_clear();("") and empty the map.
TEST_F(viewer_layer, tags_with_quotes_line_breaks_and_separators_stay_one_argument)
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
    // The markers share one position and date, so the tag is the only thing that tells them apart.
    for (const QString& tag : tags)
        send(QStringLiteral("add_marker"), marker(tag, 35, 139, QStringLiteral("2024-01-01 00:00:00")));
    // Eight tags must make eight logs. If CR LF were turned into LF on the way, the third and
    // fourth tags would become one and the count would be 7.
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), tags.size());
    for (const QString& tag : tags) {
        QString q = js_arguments::call(QStringLiteral("markers_by_tag"), {tag});
        const QVariantList answer = view->evaluate_script(q).toList();
        ASSERT_EQ(answer.size(), 1) << q.toStdString();
        // The tag must come back character for character, since finding the record shows only that
        // the query and the stored tag were changed alike.
        EXPECT_EQ(answer.first().toMap().value(QStringLiteral("tag")).toString(), tag);
    }
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), tags.size()) << "no tag ran as script";
}

TEST_F(viewer_layer, a_click_on_a_marker_sends_its_record)
{
    open_map();
    const QString tag = QStringLiteral("/logs/click.kml");
    auto a = marker(tag, 35.0, 139.0, QStringLiteral("2024-03-03 03:03:03"));
    // A different picture and position from the first marker; its auto_fit brings both into view,
    // which the clicks below need.
    auto b = marker(tag, 35.05, 139.05, QStringLiteral("2024-03-03 03:04:00"),
                    QStringLiteral("log_point_1_end.png"));
    b.insert(QStringLiteral("auto_fit"), QVariant());
    send(QStringLiteral("add_marker"), a);
    send(QStringLiteral("add_marker"), b);
    // Pictures load asynchronously; the click needs their size.
    ASSERT_TRUE(td_test::pump_until([&] {
        const QVariantMap s = state();
        // The marker count is checked as well, because a page that has no markers yet also has no
        // icons loading.
        return s.value(QStringLiteral("markers")).toInt() == 2 &&
               s.value(QStringLiteral("icons_loading")).toInt() == 0;
    }));
    // Page pixels are used directly as widget coordinates, which relies on the view showing the
    // page unscaled from its top left corner.
    const QVariantMap p = eval(QStringLiteral("td_map_point(35.05, 139.05)")).toMap();
    const QPoint at(qRound(p.value(QStringLiteral("x")).toDouble()),
                    qRound(p.value(QStringLiteral("y")).toDouble()));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(wait_for(QStringLiteral("OPEN_INFO_WINDOW"), 1, 3000));
    const QMap<QString, QVariant> info = messages.last().second;
    EXPECT_EQ(info.value(QStringLiteral("date")).toString(), QStringLiteral("2024-03-03 03:04:00"));
    EXPECT_EQ(info.value(QStringLiteral("tag")).toString(), tag);
    EXPECT_EQ(info.value(QStringLiteral("device_id")).toString(), QStringLiteral("356938035643809"));
    // marker() puts no alias_pic into the record, so this field has to be added by the page when
    // it answers a click.
    EXPECT_TRUE(info.contains(QStringLiteral("alias_pic")));
    // A click beside every marker sends nothing.
    // Then a click on the other marker: its message is the next one only if the
    // click beside sent none.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(60, 60));
    const QVariantMap pa = eval(QStringLiteral("td_map_point(35.0, 139.0)")).toMap();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(qRound(pa.value(QStringLiteral("x")).toDouble()),
                             qRound(pa.value(QStringLiteral("y")).toDouble())));
    // The number is the total since the messages were last cleared, not the number of new ones, so
    // the second message is waited for with 2.
    ASSERT_TRUE(wait_for(QStringLiteral("OPEN_INFO_WINDOW"), 2, td_test::wait_ms));
    EXPECT_EQ(messages.last().second.value(QStringLiteral("date")).toString(),
              QStringLiteral("2024-03-03 03:03:03"));
    // Two clicks on markers make exactly two messages; one from the click beside them would make
    // three.
    EXPECT_EQ(count(QStringLiteral("OPEN_INFO_WINDOW")), 2);
}

TEST_F(viewer_layer, the_page_buttons_send_their_messages)
{
    open_map();
    const QStringList expected = {QStringLiteral("OPEN_FOLDER"), QStringLiteral("OPEN_FACE_BOOK"),
                                  QStringLiteral("OPEN_TWITTER")};
    // The buttons are found by their order in the document, so the list of expected messages has
    // to follow that order.
    for (int i = 0; i < expected.size(); ++i) {
        // Takes the middle of the button from its laid out rectangle, so the test does not depend
        // on where the style sheet puts the buttons.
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

TEST_F(viewer_layer, a_layer_that_takes_the_page_over_shows_it_without_the_buttons)
{
    open_map();
    // Shows that the selector finds the three buttons on a normal page, which gives the later
    // checks for 0 their meaning.
    EXPECT_EQ(buttons(), 3);
    // The page again with a layer that takes it over, as the fence layer does.
    messages.clear();
    view->load_page(page_url());
    // The messages were cleared before the reload; otherwise the LOADED of the first page would
    // end this wait at once.
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    // The layer has to be added between LOADED and init_gps_view, since its init() is to be called
    // during that start. Its answer of true is what takes the page over.
    eval(QStringLiteral("td_map_extend({init: function () { return true; }})"));
    send(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    ASSERT_TRUE(wait_for(QStringLiteral("GPS_READY")));
    EXPECT_EQ(buttons(), 0);
    // New texts for buttons that are not there change nothing.
    send(QStringLiteral("set_texts"),
         {{QStringLiteral("texts"), QVariantMap{{QStringLiteral("photos"), 1}}}});
    EXPECT_EQ(buttons(), 0);
}

// Loads the page itself instead of calling open_map(), because the first texts have to travel in
// the init_gps_view message.
TEST_F(viewer_layer, the_buttons_take_the_programs_texts_and_new_ones_on_a_language_switch)
{
    view->load_page(page_url());
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    QMap<QString, QVariant> init = gps_view::tile_settings();
    // No text is given for the Facebook button, which must then keep the page's own. The Twitter
    // text contains markup to show that it is not read as HTML.
    init.insert(QStringLiteral("texts"),
                QVariantMap{{QStringLiteral("photos"), QStringLiteral("写真")},
                            {QStringLiteral("twitter"), QStringLiteral("<b>T</b>")}});
    send(QStringLiteral("init_gps_view"), init);
    ASSERT_TRUE(wait_for(QStringLiteral("GPS_READY")));
    // A node list has no map() of its own, so the one of Array is borrowed. Reading textContent
    // tells the cases apart: "<b>T</b>" set as HTML would come back as "T".
    const QString texts = QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.td-button'), "
                                         "function (b) { return b.textContent; })");
    EXPECT_EQ(eval(texts).toStringList(),
              QStringList({QStringLiteral("写真"), QStringLiteral("Facebook"), QStringLiteral("<b>T</b>")}))
        << "texts stay text";
    send(QStringLiteral("set_texts"),
         {{QStringLiteral("texts"), QVariantMap{{QStringLiteral("facebook"), QStringLiteral("F")}}}});
    // Only the text named in the message changes; the two others keep what the start gave them.
    EXPECT_EQ(eval(texts).toStringList(),
              QStringList({QStringLiteral("写真"), QStringLiteral("F"), QStringLiteral("<b>T</b>")}));
}

TEST_F(viewer_layer, without_its_map_library_the_page_has_no_markers_to_give)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    // Copies the page's own files and leaves the map library out, so the page opens from a folder
    // in which the library cannot be found.
    for (const char* name : {"index.html", "td_map.js", "td_map.css", "td_viewer.js"})
        ASSERT_TRUE(QFile::copy(page_folder() + QLatin1Char('/') + QLatin1String(name),
                                copy.path() + QLatin1Char('/') + QLatin1String(name)));
    view->load_page(QUrl::fromLocalFile(copy.path() + QStringLiteral("/index.html")));
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    // The page still reports LOADED, so a caller is not left waiting, and says in the message that
    // the map did not load.
    EXPECT_FALSE(messages.last().second.value(QStringLiteral("load")).toBool());
    for (QString call : {QStringLiteral("all_markers"), QStringLiteral("markers_by_tag(\"x\")"),
                         QStringLiteral("marker_icons_by_tag(\"x\")")}) {
        const QVariant answer = view->evaluate_script(call);
        // An undefined answer would also turn into an empty list, so validity is checked first:
        // the page must give a real, empty list.
        EXPECT_TRUE(answer.isValid()) << call.toStdString();
        EXPECT_TRUE(answer.toList().isEmpty()) << call.toStdString();
    }
    accept_console_lines(); // the missing Leaflet is the test's own doing
}

// The map's + and - buttons with a long track on the map: each zoom is over within a
// frame of its start instead of after an animation of a dozen frames, and the track
// is on the map at every frame the test sees on the way there.
TEST_F(viewer_layer, the_zoom_buttons_show_the_next_level_at_once_with_the_track_on_the_map)
{
    open_map();
    const QString tag = QStringLiteral("/logs/356938035643809/CopCmd_zoom.gpx");
    QVariantList lat, lng;
    // The track climbs about 0.06 degrees north and 0.072 east, with a wave of 0.0005 degrees on
    // it that repeats about every 942 points, some 21 times in all. It is long enough to make
    // drawing costly.
    for (int i = 0; i < 20000; ++i) {
        lat << 35.68 + 3e-6 * i + 0.0005 * std::sin(i / 150.0);
        lng << 139.76 + 3.6e-6 * i;
    }
    // The line goes as two lists of equal length, where item i of each makes one point.
    QMap<QString, QVariant> line;
    line.insert(QStringLiteral("tag"), tag);
    line.insert(QStringLiteral("lat"), lat);
    line.insert(QStringLiteral("lng"), lng);
    line.insert(QStringLiteral("color"), QStringLiteral("#E92F2F"));
    send(QStringLiteral("add_polyline"), line);
    // The time fits one point a second: 19999 seconds after midnight is 05:33:19.
    auto last =
        marker(tag, lat.last().toDouble(), lng.last().toDouble(), QStringLiteral("2024-01-01 05:33:19"));
    auto first =
        marker(tag, lat.first().toDouble(), lng.first().toDouble(), QStringLiteral("2024-01-01 00:00:00"));
    // The mark is on the marker sent last, so both ends of the track are on the map when the view
    // is fitted.
    last.insert(QStringLiteral("auto_fit"), QVariant());
    send(QStringLiteral("add_marker"), first);
    send(QStringLiteral("add_marker"), last);

    // Pixels of the track's red in the view as painted now.
    const auto track_pixels = [this]() {
        const QImage image = view->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The line's #E92F2F is 233, 47, 47 and passes these limits. Edge pixels blended
                // with a light map fall out, so the count is lower than the area the line covers.
                n += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return n;
    };
    ASSERT_TRUE(td_test::pump_until([&]() { return track_pixels() > 500; }, 10000)) << "the track is drawn";
    const int fitted = state().value(QStringLiteral("zoom")).toInt();
    // The page counts the frames at which it is between two levels.
    eval(
        QStringLiteral("window.zoom_frames = 0; (function tick() { if (td_map_state().zooming) ++zoom_frames;"
                       " requestAnimationFrame(tick); })();"));
    // Finds the buttons by the class names of Leaflet's zoom control, which end in "in" and "out".
    const auto button = [this](const char* which) {
        const QVariantMap r =
            eval(
                QStringLiteral("(function(){var b=document.querySelector('.leaflet-control-zoom-%1')"
                               ".getBoundingClientRect();return {x:b.left+b.width/2,y:b.top+b.height/2};})()")
                    .arg(QLatin1String(which)))
                .toMap();
        return QPoint(qRound(r.value(QStringLiteral("x")).toDouble()),
                      qRound(r.value(QStringLiteral("y")).toDouble()));
    };
    struct step
    {
        const char* button;
        int zoom;
    };
    // One level in, back to the fitted one, then one further out, so both directions are tried and
    // the last step reaches a level not shown before. The fitted level must have one above and one
    // below it.
    for (const step& s : {step{"in", fitted + 1}, step{"out", fitted}, step{"out", fitted - 1}}) {
        // The counting loop in the page goes on running, so the counter is set back before each
        // click to count that step alone.
        eval(QStringLiteral("zoom_frames = 0"));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, button(s.button));
        int fewest = INT_MAX;
        ASSERT_TRUE(td_test::pump_until(
            [&]() {
                // Counts the painted track before asking for the state, so each round of the wait
                // adds a sample, the last one included. The smallest count shows whether the track
                // was missing in between.
                fewest = std::min(fewest, track_pixels());
                const QVariantMap now = state();
                // Both are needed: the level must be the new one, and the page must no longer be
                // between two levels.
                return now.value(QStringLiteral("zoom")).toInt() == s.zoom &&
                       !now.value(QStringLiteral("zooming")).toBool();
            },
            10000))
            << "zoom " << s.button << " to " << s.zoom;
        // The limit is well below the 500 pixels taken as drawn at the start, as part of the track
        // leaves the view or shrinks with a zoom. It is there to catch a track that is gone.
        EXPECT_GT(fewest, 100) << "zoom " << s.button << ": a frame without the track";
        const int between = eval(QStringLiteral("zoom_frames")).toInt();
        EXPECT_LE(between, 2) << "zoom " << s.button << " animated";
        EXPECT_GT(track_pixels(), 300) << "zoom " << s.button << ": the track at the new level";
    }
}

// A log's markers drawn at one zoom level, then added to, and cut by a restyle: every
// level the map goes to afterwards draws them as they are now.
TEST_F(viewer_layer, markers_follow_their_log_at_every_zoom_level_after_additions_and_cuts)
{
    open_map();
    const QString tag = QStringLiteral("/logs/356938035643809/CopCmd_sea.gpx");
    const QString folder = td_test::dist_dir() + QStringLiteral("/resource/pic/default/viewer/");
    // Start, middle and end picture in this order; the restyle further down names the start
    // picture as the first item.
    const QVariantList icons = {folder + QStringLiteral("log_point_1_start.png"),
                                folder + QStringLiteral("log_point_1_normal.png"),
                                folder + QStringLiteral("log_point_1_end.png")};
    // Rows of markers out at sea, where the map is one colour: piece b a row north of a,
    // within the view of the level above.
    const auto piece = [&](double lat, double lng0, int n, bool starts, bool ends) {
        // Sends a row of markers in columns: what they share once, then lists in which item i
        // belongs to marker i. The number also serves as the seconds of the date, so n must stay
        // at 60 or below.
        QVariantList lats, lngs;
        QStringList dates;
        for (int i = 0; i < n; ++i) {
            lats << lat;
            lngs << lng0 + 0.002 * i;
            dates << QStringLiteral("2024-01-01 00:00:%1").arg(i, 2, 10, QLatin1Char('0'));
        }
        QMap<QString, QVariant> args;
        args.insert(QStringLiteral("tag"), tag);
        args.insert(QStringLiteral("shared"), QVariantMap{{QStringLiteral("tag"), tag}});
        args.insert(QStringLiteral("lat"), lats);
        args.insert(QStringLiteral("lng"), lngs);
        args.insert(QStringLiteral("date"), dates.join(QLatin1Char('\n')));
        args.insert(QStringLiteral("marker_icon"), icons);
        args.insert(QStringLiteral("starts"), starts);
        args.insert(QStringLiteral("ends"), ends);
        // Only the piece that starts the log moves the view. A later piece must be drawn in the
        // view as it is, or the zoom levels compared below would change.
        args.insert(QStringLiteral("auto_fit"), starts);
        send(QStringLiteral("add_markers"), args);
    };
    // Whether anything but the sea is painted around a position.
    const auto drawn_at = [this](double lat, double lng) {
        const QVariantMap p =
            eval(QStringLiteral("td_map_point(%1, %2)").arg(lat, 0, 'f', 6).arg(lng, 0, 'f', 6)).toMap();
        const int cx = qRound(p.value(QStringLiteral("x")).toDouble()),
                  cy = qRound(p.value(QStringLiteral("y")).toDouble());
        const QImage image = view->grab().toImage();
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) {
                // Positions outside the view are passed over, so a marker that has left the view
                // counts as not drawn.
                if (!image.rect().contains(x, y))
                    continue;
                const QColor c = image.pixelColor(x, y);
                // The differences of the three channels from the sea's colour are added up. A
                // shade off by 20 in each channel gives 60 and still counts as sea; a marker's
                // colours go beyond that.
                if (std::abs(c.red() - 0xb7) + std::abs(c.green() - 0xd3) + std::abs(c.blue() - 0xe9) > 60)
                    return true;
            }
        return false;
    };
    const auto zoom_by = [this](int levels) { eval(QStringLiteral("td_map_zoom_by(%1)").arg(levels)); };
    // Both numbers are inclusive, and equal ones check a single marker. Each marker takes a new
    // picture of the view, so a long range is slow.
    const auto all_drawn = [&](double lat, double lng0, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (!drawn_at(lat, lng0 + 0.002 * i))
                return false;
        return true;
    };
    const double a = 30.0, b = 30.01;
    // Forty markers from 150.0 to 150.078 east. The ten of the second piece run from 150.03 to
    // 150.048, inside that stretch, so they are in view without a new fit.
    piece(a, 150.0, 40, true, false);
    ASSERT_TRUE(td_test::pump_until([&]() { return all_drawn(a, 150.0, 0, 39); })) << "piece a drawn";
    // Two levels seen: each is kept thinned.
    zoom_by(1);
    zoom_by(-1);
    // Comes after both levels have been shown, so what was kept for them lacks these markers and
    // must be brought up to date.
    piece(b, 150.03, 10, false, true);
    EXPECT_TRUE(td_test::pump_until([&]() { return all_drawn(b, 150.03, 0, 9); }))
        << "piece b at the first level";
    zoom_by(1);
    EXPECT_TRUE(td_test::pump_until([&]() { return all_drawn(b, 150.03, 0, 9); }))
        << "piece b at the level seen before it came";

    // A middle picture with no new one ends the log at its second marker.
    QMap<QString, QVariant> restyle;
    // Each part maps an old picture to its new one. Start has an entry and is changed, while the
    // empty maps for middle and end leave those markers without a picture, which cuts them.
    restyle.insert(QStringLiteral("tag"), tag);
    restyle.insert(QStringLiteral("start"),
                   QVariantMap{{icons.at(0).toString(), folder + QStringLiteral("log_point_2_start.png")}});
    restyle.insert(QStringLiteral("middle"), QVariantMap());
    restyle.insert(QStringLiteral("end"), QVariantMap());
    send(QStringLiteral("restyle_markers"), restyle);
    // Of the 40 + 10 markers, the first alone is left.
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 1);
    // From one level above the fitted one this goes to the fitted level, then one below it that
    // has not been shown yet, then back.
    for (int levels : {-1, -1, 1}) {
        zoom_by(levels);
        EXPECT_TRUE(td_test::pump_until([&]() { return drawn_at(a, 150.0); }))
            << "the first marker, zoom " << levels;
        // Marker 20 of the first row and marker 5 of the second both lie at 150.04 east, far from
        // the first marker, so its picture cannot be taken for one of them. They are checked after
        // the wait, when the level has been drawn.
        EXPECT_FALSE(all_drawn(a, 150.0, 20, 20) || all_drawn(b, 150.03, 5, 5))
            << "a cut marker, zoom " << levels;
    }
}

} // namespace
