// The fence records as the geo-fencing form and the map page exchange them, and
// the geocoding service's request and answer: no widget, no device.
#include "fence_record.h"
#include "geocoding_answer.h"

#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Circles lie 0.01 degree apart with radii 100, 101 and so on. None of them is zero, so a circle
// count covers exactly the ones asked for, and the slots after them stay as new_fence left them.
// The count must not go past the record's circle array, since nothing here checks it.
fencing_item fence(const QString& name, int circles)
{
    fencing_item f = fence_record::new_fence(name, QDate(2024, 5, 10));
    for (int k = 0; k < circles; ++k)
        f.circles[k] = {139.7 + k * 0.01, 35.6 + k * 0.01, qint16(100 + k)};
    return f;
}

// The parameters are QVariant so that a row can hand over a number, a NaN or a word, as a script
// page could.
QVariantMap page_circle(QVariant lat, QVariant lng, QVariant radius)
{
    return {{"lat", lat}, {"lng", lng}, {"radius", radius}};
}

TEST(fence_record_test, names_are_cut_to_the_field_and_read_to_their_terminator)
{
    fencing_item f;
    // Each 山 is one UTF-16 unit, so 40 of them overrun the field. The cut comes at 30 because the
    // last of the 31 units, index 30, is kept for the terminator.
    fence_record::set_name(f, QString(40, QChar(u'山')));
    EXPECT_EQ(fence_record::name_of(f), QString(30, QChar(u'山')));
    EXPECT_EQ(f.name[30], 0);
    // A device name of 31 units without a terminator is read whole, and shown cut to 30.
    for (quint16& unit : f.name)
        unit = 'a';
    // With no terminator to stop at, name_of has to stop at the end of the array, or it would read
    // on into the fields behind the name.
    EXPECT_EQ(fence_record::name_of(f).size(), 31);
    EXPECT_EQ(fence_record::name_of(fence_record::as_shown(f)).size(), 30);
}

TEST(fence_record_test, the_new_fence_is_the_template)
{
    const fencing_item f = fence_record::new_fence("name1", QDate(2024, 5, 10));
    // 0xFFFF marks a fence the device has not stored yet; the model replaces it with the device's
    // own id after a successful save.
    EXPECT_EQ(f.id, 0xFFFF);
    EXPECT_EQ(f.number, 0);
    EXPECT_EQ(fence_record::name_of(f), "name1");
    EXPECT_EQ(fence_record::circle_count(f), 0);
    EXPECT_EQ(f.option, 1);
    EXPECT_EQ(QDate(f.start_year, f.start_month, f.start_day), QDate(2024, 5, 10));
    // The open end, 9999-99-99, is not a calendar date, so its parts are compared one by one
    // instead of through QDate as the start is.
    EXPECT_EQ(f.end_year, 9999);
    EXPECT_EQ(f.end_month, 99);
    EXPECT_EQ(f.end_day, 99);
    EXPECT_EQ(f.start_hour + f.start_minute + f.end_hour + f.end_minute, 0);
    EXPECT_EQ(f.interval, 10);
    // 127 is the seven low bits set, one for each day of the week.
    EXPECT_EQ(f.week_days, 127);
    EXPECT_EQ(f.notify, 3);
    EXPECT_EQ(f.beep, 0);
    EXPECT_EQ(f.volume, 3);
    EXPECT_EQ(f.pattern, 1);
    EXPECT_EQ(f.duration, 10);
}

TEST(fence_record_test, a_record_is_written_only_when_complete)
{
    struct row
    {
        const char* what;
        std::function<void(fencing_item&)> change;
        bool valid;
    };
    // Rows change one thing in a fence that is otherwise complete. "no circle" clears only the
    // first radius and leaves 101 and 102 behind it, so a zero in the first slot is enough to
    // leave the fence without circles. The interval is tried on both sides of its limits, 1 and
    // 1440.
    const row rows[] = {
        {"complete", [](fencing_item&) {}, true},
        {"no name", [](fencing_item& f) { fence_record::set_name(f, ""); }, false},
        {"no circle", [](fencing_item& f) { f.circles[0].radius = 0; }, false},
        {"no day", [](fencing_item& f) { f.week_days = 0; }, false},
        {"interval 0", [](fencing_item& f) { f.interval = 0; }, false},
        {"interval 1", [](fencing_item& f) { f.interval = 1; }, true},
        {"interval 1440", [](fencing_item& f) { f.interval = 1440; }, true},
        {"interval 1441", [](fencing_item& f) { f.interval = 1441; }, false},
        {"no beep duration", [](fencing_item& f) { f.duration = 0; }, false},
        {"a refused circle", [](fencing_item& f) { f.circles[1].radius = fence_record::refused_radius; },
         false},
        {"a negative radius", [](fencing_item& f) { f.circles[2].radius = -300; }, false},
        {"radius 32767", [](fencing_item& f) { f.circles[2].radius = 32767; }, true},
        {"a centre off the globe", [](fencing_item& f) { f.circles[0].latitude = 91; }, false},
        {"a NaN centre", [](fencing_item& f) { f.circles[1].longitude = std::nan(""); }, false},
        {"notify 0", [](fencing_item& f) { f.notify = 0; }, true},
    };
    for (const row& r : rows) {
        // Built anew for each row, so that one row's damage cannot decide the next row's result.
        fencing_item f = fence("Home", 3);
        r.change(f);
        EXPECT_EQ(fence_record::valid_for_device(f), r.valid) << r.what;
    }
}

TEST(fence_record_test, the_page_circles_are_taken_ten_at_most_and_refused_out_of_range)
{
    QVariantList answer;
    // Latitudes run from 35 to 46 and radii from 100 to 111. The tenth entry, k = 9, is therefore
    // 44.0 with radius 109, and the last two entries are left out.
    for (int k = 0; k < 12; ++k)
        answer << page_circle(35.0 + k, 139.0, 100 + k);
    fencing_item f;
    fence_record::set_circles_from_page(f, answer);
    EXPECT_EQ(fence_record::circle_count(f), 10);
    EXPECT_DOUBLE_EQ(f.circles[9].latitude, 44.0);
    EXPECT_EQ(f.circles[9].radius, 109);

    struct row
    {
        const char* what;
        QVariantMap entry;
        qint16 radius;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The radius is stored as a qint16, so the range check must come before the narrowing: 70000
    // cut to 16 bits would be 4464, a radius that looks quite normal, and 32768 would turn
    // negative.
    const row rows[] = {
        {"radius 1", page_circle(35.0, 139.0, 1), 1},
        {"radius 32767", page_circle(35.0, 139.0, 32767), 32767},
        {"radius 32768", page_circle(35.0, 139.0, 32768), fence_record::refused_radius},
        {"radius 70000", page_circle(35.0, 139.0, 70000), fence_record::refused_radius},
        {"radius 0", page_circle(35.0, 139.0, 0), fence_record::refused_radius},
        {"radius -5", page_circle(35.0, 139.0, -5), fence_record::refused_radius},
        {"radius NaN", page_circle(35.0, 139.0, nan), fence_record::refused_radius},
        {"radius 300.4", page_circle(35.0, 139.0, 300.4), 300},
        {"radius missing", QVariantMap{{"lat", 35.0}, {"lng", 139.0}}, fence_record::refused_radius},
        {"radius a word", page_circle(35.0, 139.0, "wide"), fence_record::refused_radius},
        {"latitude 90.5", page_circle(90.5, 139.0, 100), fence_record::refused_radius},
        {"longitude -181", page_circle(35.0, -181.0, 100), fence_record::refused_radius},
        {"latitude NaN", page_circle(nan, 139.0, 100), fence_record::refused_radius},
        {"centre missing", QVariantMap{{"radius", 100}}, fence_record::refused_radius},
    };
    for (const row& r : rows) {
        // A good circle goes first, to show that a refused neighbour does not disturb it. On the
        // first pass f still holds the ten circles from above, so slot 2 reads 0 only if the old
        // ones are cleared.
        fence_record::set_circles_from_page(f, QVariantList{page_circle(1.0, 2.0, 50), r.entry});
        EXPECT_EQ(f.circles[0].radius, 50) << r.what;
        // A refused entry keeps its slot and carries the refused mark; it is not dropped, and its
        // radius is not forced into range.
        EXPECT_EQ(f.circles[1].radius, r.radius) << r.what;
        EXPECT_EQ(f.circles[2].radius, 0) << r.what;
        if (r.radius == fence_record::refused_radius) {
            EXPECT_FALSE(fence_record::valid_for_device(f)) << r.what;
        }
    }
    // Not a list: no circles, whatever was there.
    for (const QVariant& other :
         {QVariant(), QVariant("all"), QVariant(QVariantMap{{"lat", 1}}), QVariant(3)}) {
        // f comes in with the circles of the last row, so the first pass shows that old circles
        // are removed and not merely left alone.
        fence_record::set_circles_from_page(f, other);
        EXPECT_EQ(fence_record::circle_count(f), 0);
    }
}

TEST(fence_record_test, a_circle_left_in_place_keeps_the_device_centre_and_a_moved_one_is_rounded)
{
    fencing_item device = fence("Home", 0);
    device.circles[0] = {139.767, 35.681, 300};
    device.circles[1] = {139.7000001234567, 35.6900007654321, 150}; // finer than the unit: kept as it is
    // Centres are matched by value, not by slot: the reordered case puts the device's second
    // circle into slot 0. Had it been rounded, its latitude 35.6900007654321 would come out as
    // 35.690001. The radius is taken from the page even where the centre is the device's. A centre
    // that matches none is rounded to six decimals, so 35.68123456789 becomes 35.681235.
    const struct
    {
        const char* what;
        fencing_circle from_page;
        fencing_circle sent;
    } cases[] = {
        {"wrap noise", {139.76700000000005, 35.681, 300}, {139.767, 35.681, 300}},
        {"noise below", {139.76699999999994, 35.68099999999999, 300}, {139.767, 35.681, 300}},
        {"radius changed only", {139.76700000000005, 35.681, 500}, {139.767, 35.681, 500}},
        {"the other circle, reordered",
         {139.7000001234567, 35.6900007654321, 150},
         {139.7000001234567, 35.6900007654321, 150}},
        {"moved", {139.76800000000003, 35.68123456789, 300}, {139.768, 35.681235, 300}},
        {"west and south", {-70.1234564, -33.9876545, 80}, {-70.123456, -33.987655, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fencing_item item = device;
        for (fencing_circle& circle : item.circles)
            circle = fencing_circle();
        // Only one circle comes from the page. Slot 1 must still be empty afterwards, as a circle
        // the user removed must not return from the device's record.
        item.circles[0] = c.from_page;
        fence_record::keep_device_centres(item, device);
        // Compared bit for bit: the device must get its own value back.
        EXPECT_EQ(item.circles[0].longitude, c.sent.longitude);
        // EXPECT_DOUBLE_EQ would be too lenient here: it allows four units in the last place, and
        // 35.68099999999999 is within that distance of 35.681.
        EXPECT_EQ(item.circles[0].latitude, c.sent.latitude);
        EXPECT_EQ(item.circles[0].radius, c.sent.radius);
        EXPECT_EQ(item.circles[1].radius, 0);
    }
    // A new fence has no device centres: every circle is rounded.
    fencing_item added = fence("New", 0);
    added.circles[0] = {139.76700000000005, 35.6812345678, 100};
    fence_record::keep_device_centres(added, fencing_item());
    EXPECT_EQ(added.circles[0].longitude, 139.767);
    EXPECT_EQ(added.circles[0].latitude, 35.681235);
}

TEST(fence_record_test, fences_compare_by_what_the_form_shows)
{
    const fencing_item a = fence("Home", 3);
    fencing_item b = a;
    b.id = 7;
    b.number = 9;
    b.option = 0;
    EXPECT_TRUE(fence_record::same_fence(a, b)) << "id, second value and switch do not count";
    b = a;
    b.circles[1].latitude += 0.5e-10;
    b.circles[2].longitude -= 1e-10;
    EXPECT_TRUE(fence_record::same_fence(a, b)) << "within 1e-10";
    // The latitude is now 1.05e-9 away from the original, about ten times the tolerance.
    b.circles[1].latitude += 1e-9;
    EXPECT_FALSE(fence_record::same_circles(a, b));
    b = a;
    // A difference with NaN is NaN, and no comparison with a limit holds for it. The comparison
    // therefore cannot report such a centre; valid_for_device is what rejects it.
    b.circles[0].latitude = std::nan("");
    EXPECT_TRUE(fence_record::same_circles(a, b)) << "NaN cannot be told apart";

    const std::vector<std::pair<const char*, std::function<void(fencing_item&)>>> changes = {
        {"name case", [](fencing_item& f) { fence_record::set_name(f, "home"); }},
        {"radius", [](fencing_item& f) { f.circles[0].radius += 1; }},
        {"circle added",
         [](fencing_item& f) {
             // Slot 3 is the first free one after the three circles of a, so the count goes from 3
             // to 4.
             f.circles[3] = {1, 1, 1};
         }},
        {"start day", [](fencing_item& f) { f.start_day += 1; }},
        {"end hour", [](fencing_item& f) { f.end_hour = 5; }},
        {"end year", [](fencing_item& f) { f.end_year = 2025; }},
        {"interval", [](fencing_item& f) { f.interval = 11; }},
        {"days", [](fencing_item& f) { f.week_days = 1; }},
        {"notify", [](fencing_item& f) { f.notify = 1; }},
        {"beep", [](fencing_item& f) { f.beep = 1; }},
        {"volume", [](fencing_item& f) { f.volume = 1; }},
        {"pattern", [](fencing_item& f) { f.pattern = 6; }},
        {"duration", [](fencing_item& f) { f.duration = 60; }},
    };
    for (const auto& change : changes) {
        // A fresh copy each time, so the difference found comes from this one change.
        fencing_item c = a;
        change.second(c);
        EXPECT_FALSE(fence_record::same_fence(a, c)) << change.first;
    }
}

TEST(fence_record_test, device_values_the_form_cannot_show_are_clamped_for_display)
{
    fencing_item f = fence("Home", 2);
    f.volume = 0;
    f.pattern = 7;
    f.duration = 200;
    f.interval = 2000;
    f.start_hour = 25;
    f.end_minute = 75;
    f.week_days = 0xFF;
    f.notify = 9;
    f.beep = 4;
    f.circles[1].radius = -40;
    f.circles[0].latitude = std::nan("");
    // Month 13 is brought down to 12 first, and day 40 then to that month's last day, which gives
    // 2024-12-31.
    f.end_year = 2024;
    f.end_month = 13;
    f.end_day = 40;
    // The day limit depends on month and year: 31 February becomes the 29th, as 2024 is a leap
    // year. This start is before the end above, so it is not moved any further.
    f.start_year = 2024;
    f.start_month = 2;
    f.start_day = 31;
    const fencing_item shown = fence_record::as_shown(f);
    EXPECT_EQ(shown.volume, 1);
    // The index runs against the volume: 0 is shown as 1 and sits at index 2, while 4 counts as
    // the loudest, 3, at index 0. Patterns run the same way as their index, one less after
    // clamping, so 7 becomes 6 at index 5.
    EXPECT_EQ(fence_record::volume_index(f.volume), 2) << "Small";
    EXPECT_EQ(shown.pattern, 6);
    EXPECT_EQ(fence_record::pattern_index(f.pattern), 5);
    EXPECT_EQ(fence_record::pattern_index(0), 0);
    EXPECT_EQ(fence_record::volume_index(4), 0) << "Large";
    EXPECT_EQ(shown.duration, 60);
    EXPECT_EQ(shown.interval, 1440);
    EXPECT_EQ(shown.start_hour, 23);
    EXPECT_EQ(shown.end_minute, 59);
    EXPECT_EQ(shown.week_days, 127);
    // An unknown notify value falls back to 0 and not to the nearest known one, unlike beep, where
    // 4 becomes 1.
    EXPECT_EQ(shown.notify, 0);
    EXPECT_EQ(shown.beep, 1);
    // Raised to 1 and not to 0, because a radius of 0 would end the list and lose the circle.
    EXPECT_EQ(shown.circles[1].radius, 1);
    EXPECT_EQ(shown.circles[0].latitude, 0);
    EXPECT_EQ(QDate(shown.start_year, shown.start_month, shown.start_day), QDate(2024, 2, 29));
    EXPECT_EQ(QDate(shown.end_year, shown.end_month, shown.end_day), QDate(2024, 12, 31));
    // Values the form holds stay as they are.
    const fencing_item plain = fence("Home", 3);
    // as_shown must leave an ordinary record alone, or comparing the shown fence with the stored
    // one would find a change nobody made.
    EXPECT_TRUE(fence_record::same_fence(plain, fence_record::as_shown(plain)));
    // No date range: year 9999, whatever month and day.
    fencing_item open = plain;
    open.end_month = 12;
    EXPECT_EQ(fence_record::as_shown(open).end_month, 99);
    // An end before the start: the form takes the start back to it.
    fencing_item back = plain;
    // The fence starts on 2024-05-10, so an end of 2024-05-01 lies before it and the start moves
    // to the first of May.
    back.end_year = 2024;
    back.end_month = 5;
    back.end_day = 1;
    const fencing_item back_shown = fence_record::as_shown(back);
    EXPECT_EQ(QDate(back_shown.start_year, back_shown.start_month, back_shown.start_day), QDate(2024, 5, 1));
    // Circles after the first of radius 0 are not the fence's.
    fencing_item gap = fence("Home", 5);
    // The radii are 100, 101, 0, 103 and 104: two circles count, and the 103 behind the gap must
    // be cleared as well.
    gap.circles[2].radius = 0;
    EXPECT_EQ(fence_record::circle_count(fence_record::as_shown(gap)), 2);
    EXPECT_EQ(fence_record::as_shown(gap).circles[3].radius, 0);
}

TEST(geocoding_answer_test, the_request_has_the_service_path_and_every_text_as_a_query_value)
{
    // Key and address both contain characters that have a meaning in a URL. Left unescaped,
    // "&sensor=true" would become a parameter of its own and "#" would cut off everything after
    // it.
    const QUrl url =
        geocoding_answer::request_url("geo.example.org:8443", "k&y=1", "東京 1-2&sensor=true#x+y");
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "geo.example.org");
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(url.path(), "/maps/api/geocode/xml");
    const QByteArray encoded = url.toEncoded();
    // The plus sign has to go out as %2B, since a bare + in a query is commonly read as a space.
    EXPECT_TRUE(encoded.contains("?address=%E6%9D%B1%E4%BA%AC%201-2%26sensor%3Dtrue%23x%2By&sensor=false&"
                                 "language=ja&region=jp&key=k%26y%3D1"))
        << encoded.constData();
    EXPECT_EQ(url.fragment(), QString());
    const QUrlQuery query(url);
    // Address, sensor, language, region and key: the "sensor=true" inside the address must not add
    // a sixth item.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 5);
    // No key configured: no key sent.
    EXPECT_FALSE(geocoding_answer::request_url("geo.example.org", "", "a").toEncoded().contains("key="));
    // The host setting may hold a name and an optional port from 1 to 65535, nothing else. A
    // scheme, path or user name in it gives an invalid URL, so callers have to check isValid
    // before sending.
    for (const char* host :
         {"", "https://geo.example.org", "geo.example.org/x", "user@geo.example.org", "geo example",
          "geo.example.org:0", "geo.example.org:70000", "geo.example.org:", ".geo"})
        EXPECT_FALSE(geocoding_answer::request_url(host, "", "a").isValid()) << host;
    EXPECT_TRUE(geocoding_answer::valid_host("127.0.0.1:443"));
}

TEST(geocoding_answer_test, the_answer_gives_every_formatted_address_with_its_place)
{
    // The second result gives its place before its address and lng before lat, so the reader
    // cannot depend on the order of elements. The three addresses outside a result test the text
    // rule: only text before the first child element counts, and an address left blank by that is
    // dropped.
    const QByteArray body = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>locality</type>
  <formatted_address>日本、東京都千代田区丸の内１丁目</formatted_address>
  <geometry><location><lat>35.6812</lat><lng>139.7671</lng></location></geometry>
 </result>
 <result>
  <geometry><location_type>APPROXIMATE</location_type><location><lng>135.5</lng><lat>34.7</lat></location></geometry>
  <formatted_address>大阪 &amp; "梅田" &lt;b&gt;</formatted_address>
 </result>
 <result>
  <formatted_address>No place</formatted_address>
  <geometry><location><lat>95</lat><lng>10</lng></location></geometry>
 </result>
 <formatted_address><b>child first</b>skipped</formatted_address>
 <formatted_address>   </formatted_address>
 <formatted_address>text first<b>kept</b></formatted_address>
</GeocodeResponse>)";
    const QList<geocoding_place> places = geocoding_answer::read(body);
    // Three results and "text first"; the address that opens with a child element and the one of
    // spaces are left out.
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[0].address, "日本、東京都千代田区丸の内１丁目");
    EXPECT_TRUE(places[0].located);
    EXPECT_DOUBLE_EQ(places[0].lat, 35.6812);
    EXPECT_DOUBLE_EQ(places[0].lng, 139.7671);
    EXPECT_EQ(places[1].address, "大阪 & \"梅田\" <b>");
    EXPECT_TRUE(places[1].located);
    EXPECT_DOUBLE_EQ(places[1].lat, 34.7);
    EXPECT_EQ(places[2].address, "No place");
    // An impossible coordinate costs the entry only its place; the address is still listed.
    EXPECT_FALSE(places[2].located) << "a latitude of 95 is no place";
    EXPECT_EQ(places[3].address, "text first");
    EXPECT_FALSE(places[3].located);

    // A document that breaks off gives nothing at all, even though the third one has an address
    // before its error. An empty list therefore does not tell a broken answer from one with no
    // results.
    for (const QByteArray& bad : {QByteArray(), QByteArray("not xml"),
                                  QByteArray("<a><formatted_address>x</a>"), QByteArray("{\"results\": []}")})
        EXPECT_TRUE(geocoding_answer::read(bad).isEmpty()) << bad.constData();
    EXPECT_TRUE(
        geocoding_answer::read("<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>").isEmpty());
}

} // namespace
