// GPX 1.1: every "trkpt" of every "trkseg" of every "trk", in file order.
#include "class_gps_info.h"

#include "class_first_child_text.h"
#include "class_xml_scanner.h"
#include "class_xml_text_writer.h"
#include "track_number.h"
#include "track_prefetch.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QStringList>

namespace {

// The point's time: any xsd:dateTime, or the form this reader always took, where the
// character after the seconds is dropped whatever it is.
QString gpx_time_to_gps_seconds(const QString& text)
{
    if (text.isEmpty())
        return QString();
    qint64 unix_seconds = 0;
    int ms = 0;
    if (track_time::parse_xsd_date_time(text.trimmed(), unix_seconds, &ms))
        return track_time::point_time_text(unix_seconds * 1000 + ms);
    QString t = text;
    t.remove(19, 1);
    if (t.size() > 10)
        t[10] = QLatin1Char(' ');
    return class_gps_info::utc_text_to_gps_seconds(t);
}

// The same from the UTF-8 bytes of the text, read in place when they are plain ASCII.
QString gpx_time_to_gps_seconds(const QByteArray& raw)
{
    const char* p = raw.constData();
    int n = raw.size();
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(p[i]) < 0x80;
    if (ascii) {
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (n > 0 && space(*p)) {
            ++p;
            --n;
        }
        while (n > 0 && space(p[n - 1]))
            --n;
        qint64 unix_seconds = 0;
        int ms = 0;
        if (n > 0 && track_time::parse_xsd_date_time(p, n, unix_seconds, &ms)) {
            if (ms == 0)
                return track_number::integer(unix_seconds - track_time::gps_epoch_unix);
            return track_time::point_time_text(unix_seconds * 1000 + ms);
        }
    }
    return gpx_time_to_gps_seconds(class_xml_scanner::utf8(raw));
}

} // namespace

namespace {

// Follows gpx/trk/trkseg/trkpt and takes each point's first "ele" and "time".
class gpx_handler : public class_xml_handler
{
public:
    QList<gps_loc> points;
    bool root_is_gpx = false;
    bool root_seen = false;
    // What the file holds besides tracks, to say why it gave no points.
    int tracks = 0;
    int routes = 0;
    int route_points = 0;
    int waypoints = 0;
    int outside = 0; // track points with no position that may stand on the map

    void reset() override
    {
        points.clear();
        root_is_gpx = root_seen = false;
        tracks = routes = route_points = waypoints = outside = 0;
        depth = track_depth = 0;
        first_child.stop();
    }
    bool done() const override { return root_seen && !root_is_gpx; }

    void token(kind k, const class_xml_event& e) override
    {
        if (first_child.active())
            first_child.feed(k, e);
        if (k == end_element) {
            if (depth == 4 && track_depth == 4)
                finish_point();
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
            track_depth = 1;
            return;
        }
        if (depth == 2 && e.name_is(QLatin1String("wpt")))
            ++waypoints;
        else if (depth == 2 && e.name_is(QLatin1String("rte")))
            ++routes;
        else if (depth == 3 && in_route && e.name_is(QLatin1String("rtept")))
            ++route_points;
        if (depth == 2)
            in_route = e.name_is(QLatin1String("rte"));
        if (track_depth != depth - 1)
            return;
        if ((depth == 2 && e.name_is(QLatin1String("trk"))) ||
            (depth == 3 && e.name_is(QLatin1String("trkseg")))) {
            if (depth == 2)
                ++tracks;
            track_depth = depth;
        } else if (depth == 4 && e.name_is(QLatin1String("trkpt"))) {
            track_depth = depth;
            current_point = gps_loc();
            current_point.longitude = e.attribute(QLatin1String("lon"));
            current_point.latitude = e.attribute(QLatin1String("lat"));
            ele_seen = time_seen = false;
            ele_text.clear();
            time_text.clear();
        } else if (depth == 5 && !ele_seen && e.name_is(QLatin1String("ele"))) {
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
        if (!class_gps_info::is_position(current_point.longitude, current_point.latitude)) {
            ++outside;
            current_point = gps_loc();
            return;
        }
        current_point.altitude = ele_text;
        current_point.time = gpx_time_to_gps_seconds(time_text);
        qCDebug(lc_tracks).noquote() << "pos ="
                                     << '"' + current_point.longitude + "\",\"" + current_point.latitude +
                                            "\",\"" + current_point.altitude + '"';
        points.append(current_point);
        current_point = gps_loc();
    }

    int depth = 0;
    bool in_route = false;
    // How deep the open elements follow gpx/trk/trkseg/trkpt.
    int track_depth = 0;
    bool ele_seen = false;
    bool time_seen = false;
    QString ele_text;
    QByteArray time_text;
    gps_loc current_point;
    class_first_child_text first_child;
};

} // namespace

void class_gps_info::read_gpx(const QByteArray& data)
{
    gpx_handler h;
    // A point takes some 100 bytes or more: room for them all at once, not in steps.
    h.points.reserve(data.size() / 100);
    QString error;
    if (!class_xml_scanner::scan(data, h, error)) {
        fail_read(error);
        return;
    }
    if (!h.root_is_gpx) {
        fail_read(QStringLiteral("the document element is not gpx"));
        return;
    }
    _gps_info_loc.append(h.points);
    _status = 1;
    error_text.clear();
    if (h.points.isEmpty()) {
        QStringList held;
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
    const QString first_time =
        _gps_info_loc.isEmpty() ? QString() : gps_seconds_to_gpx_time(_gps_info_loc.first().time);
    if (!first_time.isEmpty())
        w.text_element("time", first_time);
    w.end_element();

    w.start_element("trk");
    w.text_element("name", QStringLiteral("Example GPX Document"));
    w.start_element("trkseg");
    if (!_gps_info_loc.isEmpty()) {
        // The points as the element calls would write them, made up from fixed pieces:
        // these are the bulk of the file.
        const int indent = w.child_indent();
        const QByteArray outer(indent, ' ');
        const QByteArray inner(indent + 3, ' ');
        const QByteArray point_start = outer + "<trkpt lat=\"";
        const QByteArray ele_start = "\">\n" + inner + "<ele>";
        const QByteArray time_start = "</ele>\n" + inner + "<time>";
        const QByteArray time_end = "Z</time>\n" + outer + "</trkpt>\n";
        const QByteArray point_end = "</ele>\n" + outer + "</trkpt>\n";
        const auto put = [&w](const QByteArray& piece) { w.ascii(piece.constData(), piece.size()); };
        track_time::date_time_writer clock;
        track_prefetch::for_each_point(_gps_info_loc, [&](const gps_loc& p) {
            put(point_start);
            w.attribute_value(p.latitude);
            w.ascii("\" lon=\"", 7);
            w.attribute_value(p.longitude);
            put(ele_start);
            w.text(p.altitude);
            qint64 ms = 0;
            if (!track_time::point_time_of(p.time, ms)) {
                // No time is invented for a point that has none.
                put(point_end);
                return;
            }
            put(time_start);
            char buf[48];
            int n = clock.write(track_time::floor_seconds(ms), 'T', buf);
            n += track_time::write_millis(track_time::millis_of(ms), buf + n);
            w.ascii(buf, n);
            put(time_end);
        });
    }
    w.end_element();
    w.end_element();
    w.end_element();
    w.finish();
    return w.bytes();
}
