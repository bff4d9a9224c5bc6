// GPX 1.1: every "trkpt" of every "trkseg" of every "trk", in file order.
#include "class_gps_info.h"

#include "class_first_child_text.h"
#include "class_xml_scanner.h"
#include "class_xml_text_writer.h"
#include "track_file.h"
#include "track_number.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QStringList>

namespace {

// The point's time: any xsd:dateTime, or the form this reader always took, where the
// character after the seconds is dropped whatever it is.
QString gpx_time_to_gps_seconds(const QString& text)
{
    // A point without a time keeps an empty one.
    if (text.isEmpty())
        return QString();
    qint64 unix_seconds = 0;
    int ms = 0;
    // Seconds and milliseconds are joined into one count: 1700000000 s and 250 ms give
    // 1700000000250.
    if (track_time::parse_xsd_date_time(text.trimmed(), unix_seconds, &ms))
        return track_time::point_time_text(unix_seconds * 1000 + ms);
    QString t = text;
    // Position 19 is the character after the seconds, and position 10 the one between date and
    // time. "2023-11-14T22:13:20X", which is no xsd:dateTime, becomes "2023-11-14 22:13:20". A
    // shorter text is left as it is by remove(), and the size test guards the second access.
    t.remove(19, 1);
    if (t.size() > 10)
        t[10] = QLatin1Char(' ');
    return class_gps_info::utc_text_to_gps_seconds(t);
}

} // namespace

namespace {

// The time of a point from the UTF-8 bytes of its "time" text, read in place when they
// are plain ASCII.
void set_gpx_time(gps_point_list& out, gps_point& p, const QByteArray& raw)
{
    // The trimming below moves only this pointer and the length, so no string is built for the
    // usual time.
    const char* c = raw.constData();
    int n = raw.size();
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(c[i]) < 0x80;
    if (ascii) {
        const auto space = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
        while (n > 0 && space(*c)) {
            ++c;
            --n;
        }
        while (n > 0 && space(c[n - 1]))
            --n;
        qint64 unix_seconds = 0;
        int ms = 0;
        // An all-blank text has length 0 by now and is left to the general path.
        if (n > 0 && track_time::parse_xsd_date_time(c, n, unix_seconds, &ms)) {
            out.set_time(p, unix_seconds * 1000 + ms);
            return;
        }
    }
    // Takes what the quick path could not: text with other characters, and times in the older
    // form. The standard form is tried once more there, after decoding.
    out.set(p, FIELD_TIME, gpx_time_to_gps_seconds(class_xml_scanner::utf8(raw)));
}

// A coordinate attribute of a track point: its bytes where they need no decoding.
struct coordinate_text
{
    // Points into the bytes of the document and is meaningful only while ascii is true; otherwise
    // text holds the value.
    const char* p = nullptr;
    int n = 0;
    QString text; // when not plain ASCII
    bool ascii = false;

    // The same object serves one point after another, so what the last one left is cleared first.
    // Finding the bytes is not enough: they must also be ASCII, because finish_point() passes them
    // on with set_ascii().
    void take(const class_xml_event& e, QLatin1String name)
    {
        text.clear();
        ascii = false;
        if (e.raw_attribute(name, p, n)) {
            ascii = true;
            for (int i = 0; i < n && ascii; ++i)
                ascii = static_cast<unsigned char>(p[i]) < 0x80;
            if (ascii)
                return;
        }
        text = e.attribute(name);
    }
    QString string() const { return ascii ? QString::fromLatin1(p, n) : text; }
};

// Follows gpx/trk/trkseg/trkpt and takes each point's first "ele" and "time", as it goes.
class gpx_handler : public class_xml_handler
{
public:
    gpx_handler(gps_point_list& points, track_file::input* input, int most)
        : out(points), base(points.size()), in(input), limit(most)
    {
    }

    bool root_is_gpx = false;
    bool root_seen = false;
    bool over = false; // more points than the limit
    // What the file holds besides tracks, to say why it gave no points.
    int tracks = 0;
    int routes = 0;
    int route_points = 0;
    int waypoints = 0;
    int outside = 0; // track points with no position that may stand on the map

    // Only the points of this scan; those that were in the list before are not counted against the
    // limit.
    int points() const { return out.size() - base; }

    // Puts back the state from before the first token, including the points already added, so that
    // a scan that starts over does not add them twice.
    void reset() override
    {
        out.truncate(base);
        root_is_gpx = root_seen = over = false;
        tracks = routes = route_points = waypoints = outside = 0;
        depth = track_depth = 0;
        first_child.stop();
    }
    // Ends the scan early for a wrong document element or for too many points. root_seen is needed
    // because root_is_gpx is also false before the first element has been read.
    bool done() const override { return (root_seen && !root_is_gpx) || over; }

    void token(kind k, const class_xml_event& e) override
    {
        // Fed before anything else, so the start tag that calls begin() further down is not part
        // of its own text, while the end tag still reaches it.
        if (first_child.active())
            first_child.feed(k, e);
        if (k == end_element) {
            // Both depths are 4 only at the end of a trkpt that lies under gpx, trk and trkseg.
            // The point is finished before its bytes are released, as its coordinates may still
            // point to them.
            if (depth == 4 && track_depth == 4) {
                finish_point();
                if (in)
                    in->release_before(e.where());
            }
            // Steps back only when the element being closed is itself on the path. At the end of
            // an "ele", depth is 5 and track_depth 4, so the point stays open.
            if (track_depth == depth)
                --track_depth;
            --depth;
            return;
        }
        if (k != start_element)
            return;
        ++depth;
        if (depth == 1) {
            root_seen = true;
            root_is_gpx = e.name_is(QLatin1String("gpx"));
            // Set whatever the name is, since done() ends the scan when the document element is
            // not gpx.
            track_depth = 1;
            return;
        }
        // These counts serve only the message for a file without points; they do not depend on the
        // track path.
        if (depth == 2 && e.name_is(QLatin1String("wpt")))
            ++waypoints;
        else if (depth == 2 && e.name_is(QLatin1String("rte")))
            ++routes;
        else if (depth == 3 && in_route && e.name_is(QLatin1String("rtept")))
            ++route_points;
        // Set anew by each child of the document element, so a "trk" after a "rte" turns it off.
        if (depth == 2)
            in_route = e.name_is(QLatin1String("rte"));
        // Goes on only if the parent is on the path. A "time" inside the "extensions" of a point
        // has depth 6 while track_depth is 4, so it is not taken for the point's own time.
        if (track_depth != depth - 1)
            return;
        if ((depth == 2 && e.name_is(QLatin1String("trk"))) ||
            (depth == 3 && e.name_is(QLatin1String("trkseg")))) {
            if (depth == 2)
                ++tracks;
            track_depth = depth;
        } else if (depth == 4 && e.name_is(QLatin1String("trkpt"))) {
            track_depth = depth;
            longitude.take(e, QLatin1String("lon"));
            latitude.take(e, QLatin1String("lat"));
            // Cleared for each point, or one without an altitude or a time would take over those
            // of the point before it.
            ele_seen = time_seen = false;
            ele_text.clear();
            time_text.clear();
        } else if (depth == 5 && !ele_seen && e.name_is(QLatin1String("ele"))) {
            // Marked at the start tag, so an empty first "ele" still counts as the first and a
            // second one is ignored.
            ele_seen = true;
            first_child.begin(&ele_text);
        } else if (depth == 5 && !time_seen && e.name_is(QLatin1String("time"))) {
            time_seen = true;
            first_child.begin(&time_text);
        }
    }

private:
    void finish_point()
    {
        // The bytes are used only when both coordinates have them; in a mixed pair, both are
        // compared as strings.
        const bool placed =
            longitude.ascii && latitude.ascii
                ? class_gps_info::is_position(longitude.p, longitude.n, latitude.p, latitude.n)
                : class_gps_info::is_position(longitude.string(), latitude.string());
        // A point without a usable position is counted and left out, and the read goes on.
        if (!placed) {
            ++outside;
            return;
        }
        gps_point& p = out.append();
        if (longitude.ascii)
            out.set_ascii(p, FIELD_LONGITUDE, longitude.p, longitude.n);
        else
            out.set(p, FIELD_LONGITUDE, longitude.text);
        if (latitude.ascii)
            out.set_ascii(p, FIELD_LATITUDE, latitude.p, latitude.n);
        else
            out.set(p, FIELD_LATITUDE, latitude.text);
        out.set(p, FIELD_ALTITUDE, ele_text);
        // Without a time text the field is left unset, which make_gpx() later finds through
        // time_of().
        if (!time_text.isEmpty())
            set_gpx_time(out, p, time_text);
        if (lc_tracks().isDebugEnabled())
            qCDebug(lc_tracks).noquote()
                << "pos ="
                << '"' + longitude.string() + "\",\"" + latitude.string() + "\",\"" + ele_text + '"';
        // Strictly more than the limit: with 100, the 101st point sets it. The point is already in
        // the list then, and read_gpx() takes it out with the others.
        over = limit > 0 && points() > limit;
    }

    gps_point_list& out;
    // The size of the list before the scan, to which reset() cuts it back.
    const int base;
    track_file::input* in;
    const int limit;
    // The number of open elements: 0 outside the document, 1 inside gpx, 4 inside a track point.
    int depth = 0;
    bool in_route = false;
    // How deep the open elements follow gpx/trk/trkseg/trkpt.
    int track_depth = 0;
    bool ele_seen = false;
    bool time_seen = false;
    coordinate_text longitude;
    coordinate_text latitude;
    QString ele_text;
    QByteArray time_text;
    class_first_child_text first_child;
};

} // namespace

void class_gps_info::read_gpx(const QByteArray& data, track_file::input* in)
{
    gpx_handler h(_gps_info_loc, in, point_limit);
    const int before = _gps_info_loc.size();
    QString error;
    // A syntax error can come after many good points. They are taken back, so a failed read leaves
    // the list as it was before.
    if (!class_xml_scanner::scan(data, h, error)) {
        _gps_info_loc.truncate(before);
        fail_read(error);
        return;
    }
    // Has to be asked separately, because a scan stopped by done() can return without an error.
    if (h.over) {
        _gps_info_loc.truncate(before);
        fail_too_many();
        return;
    }
    if (!h.root_is_gpx) {
        _gps_info_loc.truncate(before);
        fail_read(QStringLiteral("the document element is not gpx"));
        return;
    }
    // A well-formed GPX file without track points is a successful read; the reason for the empty
    // result goes into no_points_cause.
    _status = 1;
    error_text.clear();
    if (h.points() == 0) {
        QStringList held;
        // Points in the wrong place say more than the tracks around them, so the number of tracks
        // is given only when there were no such points. Two routes with 40 points in all and three
        // waypoints give "only 2 routes of 40 points and 3 waypoints".
        if (h.outside)
            held << QStringLiteral("%1 track points without a valid position").arg(h.outside);
        else if (h.tracks)
            held << QStringLiteral("%1 tracks without points").arg(h.tracks);
        if (h.routes)
            held << QStringLiteral("%1 routes of %2 points").arg(h.routes).arg(h.route_points);
        if (h.waypoints)
            held << QStringLiteral("%1 waypoints").arg(h.waypoints);
        no_points_cause = held.isEmpty() ? QStringLiteral("the GPX file holds no track")
                                         : QStringLiteral("the GPX file holds no track points, only ") +
                                               held.join(QLatin1String(" and "));
    }
}

QByteArray class_gps_info::make_gpx(const chunk_sink* sink) const
{
    class_xml_text_writer w;
    w.set_sink(sink);
    // With a sink, room for one chunk and some spare; without one, a guess of 120 bytes a point,
    // so that a long track does not keep growing the buffer.
    w.reserve(sink ? (1 << 18) + 4096 : 1024 + _gps_info_loc.size() * 120);
    w.processing_instruction("xml", " version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ");
    w.start_element("gpx");
    w.attribute("xmlns", QStringLiteral("http://www.topografix.com/GPX/1/1"));
    w.attribute("xmlns:gpxx", QStringLiteral("http://www.garmin.com/xmlschemas/GpxExtensions/v3"));
    w.attribute("xmlns:gpxtpx", QStringLiteral("http://www.garmin.com/xmlschemas/TrackPointExtension/v1"));
    // GPX 1.1 requires both.
    w.attribute("version", QStringLiteral("1.1"));
    w.attribute("creator", QStringLiteral("trail_desk"));

    // The schema has no link without href, and puts the time under metadata itself.
    w.start_element("metadata");
    w.text_element("name", QStringLiteral("name1"));
    // The time of the first point in the list, which need not be the earliest. The list is tested
    // first, as an empty one has no point 0.
    const QString first_time =
        _gps_info_loc.isEmpty() ? QString() : gps_seconds_to_gpx_time(_gps_info_loc.text(0, FIELD_TIME));
    if (!first_time.isEmpty())
        w.text_element("time", first_time);
    w.end_element();

    w.start_element("trk");
    w.text_element("name", QStringLiteral("Example GPX Document"));
    w.start_element("trkseg");
    // A track without points still gets its empty trkseg.
    if (!_gps_info_loc.isEmpty()) {
        // The points as the element calls would write them, made up from fixed pieces:
        // these are the bulk of the file.
        const int indent = w.child_indent();
        const QByteArray outer(indent, ' ');
        // Three blanks more than the trkpt, to match the indentation of the elements that the
        // writer makes itself.
        const QByteArray inner(indent + 3, ' ');
        const QByteArray point_start = outer + "<trkpt lat=\"";
        const QByteArray ele_start = "\">\n" + inner + "<ele>";
        const QByteArray time_start = "</ele>\n" + inner + "<time>";
        const QByteArray time_end = "Z</time>\n" + outer + "</trkpt>\n";
        const QByteArray point_end = "</ele>\n" + outer + "</trkpt>\n";
        const auto put = [&w](const QByteArray& piece) { w.ascii(piece.constData(), piece.size()); };
        track_time::date_time_writer clock;
        // A plain number as its bytes; anything else escaped as the writer does it.
        char plain[24];
        // Without a plain number, the text may hold characters that would end the attribute, so it
        // goes through attribute_value().
        const auto put_attribute = [&](const gps_point& p, int field) {
            const int n = gps_point_list::plain(p, field, plain);
            if (n >= 0)
                w.ascii(plain, n);
            else
                w.attribute_value(_gps_info_loc.text(p, field));
        };
        for (const gps_point& p : _gps_info_loc) {
            put(point_start);
            put_attribute(p, FIELD_LATITUDE);
            // The 7 is the length of this piece: it closes lat and opens lon. It has to follow any
            // change to the text.
            w.ascii("\" lon=\"", 7);
            put_attribute(p, FIELD_LONGITUDE);
            put(ele_start);
            const int n_alt = gps_point_list::plain(p, FIELD_ALTITUDE, plain);
            if (n_alt >= 0)
                w.ascii(plain, n_alt);
            else
                w.text(_gps_info_loc.text(p, FIELD_ALTITUDE));
            qint64 ms = 0;
            // The piece chosen here also closes "ele": point_end does so and ends the point, while
            // time_start does so and opens "time".
            if (!_gps_info_loc.time_of(p, ms)) {
                // No time is invented for a point that has none.
                put(point_end);
                continue;
            }
            put(time_start);
            char buf[48];
            // The count is split into whole seconds and a rest, so 1700000000250 gives
            // 2023-11-14T22:13:20 and 250 ms. The second call appends right after the first, and
            // the "Z" for UTC comes from time_end.
            int n = clock.write(track_time::floor_seconds(ms), 'T', buf);
            n += track_time::write_millis(track_time::millis_of(ms), buf + n);
            w.ascii(buf, n);
            put(time_end);
        }
    }
    // Closes trkseg, trk and gpx, in that order.
    w.end_element();
    w.end_element();
    w.end_element();
    w.finish();
    return w.bytes();
}
