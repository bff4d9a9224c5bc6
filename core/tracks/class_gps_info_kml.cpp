// KML 2.2: the system's own layout (one "lon,lat,alt" tuple per line of one
// "coordinates" element, paired line by line with a "KTQPositioningTime" element) and
// the standard one (white-space separated tuples, altitude optional, any number of
// "coordinates" elements).
#include "class_gps_info.h"

#include "class_first_child_text.h"
#include "class_xml_scanner.h"
#include "class_xml_text_writer.h"
#include "track_array.h"
#include "track_file.h"
#include "track_number.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString kml_namespace = QStringLiteral("http://www.opengis.net/kml/2.2");

// An element name of known length: the handler compares several per element, and a
// length that differs answers at once.
template <int N>
constexpr QLatin1String name(const char (&text)[N])
{
    return QLatin1String(text, N - 1);
}

enum tag
{
    tag_none = -1,
    tag_name,
    tag_description,
    tag_color,
    tag_width,
    tag_style_url,
    tag_extrude,
    tag_tessellate,
    tag_coordinates,
    tag_time,
    tag_count
};

tag tag_of(const class_xml_event& e)
{
    static const QLatin1String names[tag_count] = {
        name("name"),       name("description"), name("color"),
        name("width"),      name("styleUrl"),    name("extrude"),
        name("tessellate"), name("coordinates"), name("KTQPositioningTime")};
    for (int i = 0; i < tag_count; ++i)
        if (e.name_is(names[i]))
            return tag(i);
    return tag_none;
}

// The parents that texts are asked for by, and the elements the points are found by:
// kept as codes on the stack of open elements rather than as their names.
enum parent_kind
{
    parent_none = 0, // any other element, or none
    parent_document,
    parent_placemark,
    parent_line_style,
    parent_poly_style,
    parent_time_stamp
};

parent_kind parent_kind_of(const class_xml_event& e)
{
    if (e.name_is(name("Placemark")))
        return parent_placemark;
    if (e.name_is(name("TimeStamp")))
        return parent_time_stamp;
    if (e.name_is(name("Document")))
        return parent_document;
    if (e.name_is(name("LineStyle")))
        return parent_line_style;
    if (e.name_is(name("PolyStyle")))
        return parent_poly_style;
    return parent_none;
}

struct element_value
{
    int parent = parent_none; // the parent element, parent_none for the root
    int parent_id = -1;
    QString value;  // value of the first child node
    QByteArray raw; // the same as UTF-8, for the point elements
};

struct tag_record
{
    int count = 0;
    QVector<element_value> items; // the first two, or all for the point elements
};

// Text by tag and parent: one element gives its text whatever its parent; two give the
// text of the first whose parent has the name asked for; anything else gives nothing.
const element_value* element_of(const tag_record& r, parent_kind parent)
{
    if (r.count == 1)
        return &r.items.at(0);
    if (r.count == 2 && parent != parent_none) {
        for (const element_value& e : r.items)
            if (e.parent == parent)
                return &e;
    }
    return nullptr;
}

QString element_text(const tag_record& r, parent_kind parent)
{
    const element_value* e = element_of(r, parent);
    return e ? e->value.trimmed() : QString();
}

// Characters of the point texts: QChar, or char for texts all in ASCII, which are cut
// up as the document's own bytes.
inline bool is_space(QChar c)
{
    return c.isSpace();
}
inline bool is_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool is(QChar c, char ascii)
{
    return c == QLatin1Char(ascii);
}
inline bool is(char c, char ascii)
{
    return c == ascii;
}
inline QString text_of(const QChar* p, int n)
{
    return QString(p, n);
}
inline QString text_of(const char* p, int n)
{
    // Short ASCII texts, several per point: widened in place rather than through the
    // general conversion.
    if (n <= 0 || n > 32)
        return QString::fromLatin1(p, n);
    QString s(n, Qt::Uninitialized);
    ushort* d = reinterpret_cast<ushort*>(s.data());
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<unsigned char>(p[i]);
    return s;
}

// Whether the bytes are all ASCII, and how many line feeds they hold: one pass over
// the whole coordinates text, sixteen bytes at a time.
bool ascii_lines(const QByteArray& bytes, int& lines)
{
    const char* p = bytes.constData();
    const char* e = p + bytes.size();
    qint64 count = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    while (e - p >= 16) {
        // Line feeds counted in sixteen byte-wide counters, added up before they overflow.
        __m128i counters = _mm_setzero_si128();
        __m128i high = _mm_setzero_si128();
        for (int round = 0; round < 255 && e - p >= 16; ++round, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            high = _mm_or_si128(high, v);
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(v, lf));
        }
        if (_mm_movemask_epi8(high))
            return false;
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; p < e; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
        count += *p == '\n';
    }
    lines = int(count);
    return true;
}

// A range of characters of a text that the points are cut from.
template <typename C>
struct span
{
    const C* p = nullptr;
    int n = 0;

    span trimmed() const
    {
        span s = *this;
        while (s.n > 0 && is_space(*s.p)) {
            ++s.p;
            --s.n;
        }
        while (s.n > 0 && is_space(s.p[s.n - 1]))
            --s.n;
        return s;
    }
    bool has_space() const
    {
        for (int i = 0; i < n; ++i)
            if (is_space(p[i]))
                return true;
        return false;
    }
    bool is_text(const char* ascii_text) const
    {
        const int len = int(std::strlen(ascii_text));
        if (len != n)
            return false;
        for (int i = 0; i < n; ++i)
            if (!is(p[i], ascii_text[i]))
                return false;
        return true;
    }
    QString text() const { return text_of(p, n); }

    // Splits at ","; returns the number of parts, of which the first three land in out.
    int split3(span (&out)[3]) const
    {
        int count = 0;
        int start = 0;
        for (int i = 0; i <= n && count <= 3; ++i) {
            if (i == n || is(p[i], ',')) {
                if (count < 3)
                    out[count] = span{p + start, i - start};
                ++count;
                start = i + 1;
            }
        }
        return count;
    }
};

inline const char* line_end(const char* p, const char* e)
{
    const void* lf = std::memchr(p, '\n', size_t(e - p));
    return lf ? static_cast<const char*>(lf) : e;
}
inline const QChar* line_end(const QChar* p, const QChar* e)
{
    while (p < e && *p != QLatin1Char('\n'))
        ++p;
    return p;
}

inline bool has_comma(const char* p, int n)
{
    return std::memchr(p, ',', size_t(n)) != nullptr;
}
inline bool has_comma(const QChar* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] == QLatin1Char(','))
            return true;
    return false;
}

// Splits a text into lines one at a time, keeping empty ones.
template <typename C>
class line_cursor
{
public:
    explicit line_cursor(span<C> text) : cursor(text.p), limit(text.p + text.n) {}
    // The next line; an empty span once the text has no more lines.
    span<C> next()
    {
        if (!has_more)
            return span<C>();
        const C* q = line_end(cursor, limit);
        const span<C> line{cursor, int(q - cursor)};
        has_more = q < limit;
        cursor = q + 1;
        return line;
    }
    bool more() const { return has_more; }

private:
    const C* cursor;
    const C* limit;
    bool has_more = true;
};

// The device writes this for both values of a position without a fix.
const char no_fix[] = "65535.00000000000000";

// A time of a point as the list holds it, made before its point is.
struct held_time
{
    quint64 value = 0;
    quint8 tag = 0;
};

held_time held(const gps_point& p)
{
    return held_time{p.value[FIELD_TIME], p.tag[FIELD_TIME]};
}

// Times by line, nine bytes each.
class held_times
{
public:
    size_t size() const { return tags.size(); }
    bool empty() const { return tags.empty(); }
    void reserve(size_t n)
    {
        values.reserve(n);
        tags.reserve(n);
    }
    void push_back(const held_time& t)
    {
        values.push_back(t.value);
        tags.push_back(t.tag);
    }
    held_time operator[](size_t i) const { return held_time{values[i], tags[i]}; }

private:
    track_array<quint64> values;
    track_array<quint8> tags;
};

// Where the points read from coordinates texts and tracks came from: runs of points of
// one geometry (in document order), and for each point the line it stood on (for a
// track, the index of its gx:coord; -1 for a line of several tuples, which has no
// time), kept in its time until the times are known.
class point_runs
{
public:
    struct run
    {
        qint32 geometry;
        qint32 first; // its first point in the list
    };

    gps_point& add(gps_point_list& out, int geometry, int line)
    {
        if (runs.empty() || runs[runs.size() - 1].geometry != geometry)
            runs.push_back(run{geometry, out.size()});
        gps_point& p = out.append();
        p.value[FIELD_TIME] = quint64(qint64(line) + 1);
        return p;
    }
    // The line of a point added, and its time made empty.
    static int take_line(gps_point& p)
    {
        const int line = int(qint64(p.value[FIELD_TIME])) - 1;
        p.value[FIELD_TIME] = 0;
        return line;
    }

    track_array<run> runs;
};

// Cuts the points from one coordinates text, each with the line it stands on; the
// times come from their own text (times_of), paired by line once the document is read.
template <typename C>
class kml_points
{
public:
    kml_points(gps_point_list& out, point_runs& runs, int geometry, track_file::input* in)
        : points_out(out), runs_out(runs), geometry_id(geometry), input(in)
    {
    }

    // The coordinates text, trimmed as a whole first.
    void add(span<C> coordinates)
    {
        line_cursor<C> lines(coordinates.trimmed());
        int line_no = -1;
        const C* released = coordinates.p;
        while (lines.more()) {
            const span<C> whole = lines.next();
            ++line_no;
            if (input && whole.p - released > (1 << 22)) {
                release(released, whole.p);
                released = whole.p;
            }
            // The usual line, "lon,lat,alt" without a blank, in one look.
            int first = -1;
            int second = -1;
            if (plain_tuple(whole, first, second)) {
                const span<C> lon{whole.p, first};
                const span<C> lat{whole.p + first + 1, second - first - 1};
                const span<C> alt{whole.p + second + 1, whole.n - second - 1};
                if (!lon.is_text(no_fix) && !lat.is_text(no_fix))
                    append(line_no, lon, lat, alt);
                continue;
            }
            const span<C> line = whole.trimmed();
            if (line.n == 0)
                continue;
            // The system's own line, also when blanks stand around the commas.
            span<C> parts[3];
            if (line.split3(parts) == 3) {
                const span<C> lon = parts[0].trimmed(), lat = parts[1].trimmed(), alt = parts[2].trimmed();
                if (!lon.has_space() && !lat.has_space() && !alt.has_space()) {
                    if (parts[0].is_text(no_fix) || parts[1].is_text(no_fix))
                        continue;
                    append(line_no, lon, lat, alt);
                    continue;
                }
            }
            add_tuples(line, line_no);
        }
    }

private:
    // True when the line is not empty, holds no blank and exactly two commas, at first
    // and second.
    static bool plain_tuple(const span<C>& line, int& first, int& second)
    {
        int commas = 0;
        for (int i = 0; i < line.n; ++i) {
            const C c = line.p[i];
            if (is(c, ',')) {
                if (++commas == 1)
                    first = i;
                else if (commas == 2)
                    second = i;
                else
                    return false;
            } else if (is_space(c)) {
                return false;
            }
        }
        return commas == 2;
    }

    void add_tuples(const span<C>& line, int line_no)
    {
        QVector<span<C>> tuples;
        int start = -1;
        for (int i = 0; i <= line.n; ++i) {
            const bool space = i == line.n || is_space(line.p[i]);
            if (space && start >= 0) {
                tuples.append(span<C>{line.p + start, i - start});
                start = -1;
            } else if (!space && start < 0) {
                start = i;
            }
        }
        // A line of one tuple keeps its time line.
        const int time_line = tuples.size() == 1 ? line_no : -1;
        static const C zero[1] = {C('0')};
        for (const span<C>& tuple : tuples) {
            span<C> v[3];
            const int count = tuple.split3(v);
            if (count != 2 && count != 3)
                continue;
            if (v[0].n == 0 || v[1].n == 0 || v[0].is_text(no_fix) || v[1].is_text(no_fix))
                continue;
            // KML's altitude defaults to 0 when it is left out.
            append(time_line, v[0], v[1], count == 3 ? v[2] : span<C>{zero, 1});
        }
    }

    void append(int line_no, const span<C>& lon, const span<C>& lat, const span<C>& alt)
    {
        if (!class_gps_info::is_position(lon.p, lon.n, lat.p, lat.n))
            return;
        gps_point& p = runs_out.add(points_out, geometry_id, line_no);
        set(p, FIELD_LONGITUDE, lon);
        set(p, FIELD_LATITUDE, lat);
        set(p, FIELD_ALTITUDE, alt);
    }

    void set(gps_point& p, int field, const span<char>& s) { points_out.set_ascii(p, field, s.p, s.n); }
    void set(gps_point& p, int field, const span<QChar>& s) { points_out.set(p, field, s.p, s.n); }
    void release(const char* from, const char* to) { input->release(from, to); }
    void release(const QChar*, const QChar*) {}

    gps_point_list& points_out;
    point_runs& runs_out;
    const int geometry_id;
    track_file::input* input;
};

// The times of a time text, one a line (the text trimmed as a whole first): each line
// with its commas removed, trimmed, read as an ISO time.
template <typename C>
class kml_times
{
public:
    kml_times(gps_point_list& list, held_times& out, track_file::input* in)
        : points(list), times(out), input(in)
    {
    }

    void add(span<C> text)
    {
        line_cursor<C> lines(text.trimmed());
        const C* released = text.p;
        while (lines.more()) {
            const span<C> line = lines.next();
            times.push_back(time_of(line));
            if (input && line.p - released > (1 << 22)) {
                release(released, line.p);
                released = line.p;
            }
        }
    }

    held_time time_of(const span<C>& time_line)
    {
        span<C> t = time_line.trimmed();
        while (t.n > 0 && (is(t.p[t.n - 1], ',') || is_space(t.p[t.n - 1])))
            --t.n;
        if (t.n == 0)
            return held_time();
        gps_point scratch = {};
        if (!has_comma(t.p, t.n)) {
            qint64 unix_seconds = 0;
            if (read_iso(t.p, t.n, unix_seconds)) {
                points.set_integer(scratch, FIELD_TIME, unix_seconds - track_time::gps_epoch_unix);
                return held(scratch);
            }
            points.set(scratch, FIELD_TIME, class_gps_info::iso_time_to_gps_seconds(t.text()));
            return held(scratch);
        }
        QString text = time_line.text();
        text.remove(QLatin1Char(','));
        points.set(scratch, FIELD_TIME, class_gps_info::iso_time_to_gps_seconds(text.trimmed()));
        return held(scratch);
    }

private:
    bool read_iso(const char* p, int n, qint64& unix_seconds) { return iso_reader.read(p, n, unix_seconds); }
    static bool read_iso(const QChar* p, int n, qint64& unix_seconds)
    {
        return track_time::parse_iso_with_zone(p, n, unix_seconds);
    }

    void release(const char* from, const char* to) { input->release(from, to); }
    void release(const QChar*, const QChar*) {}

    gps_point_list& points;
    held_times& times;
    track_file::input* input;
    track_time::iso_zone_reader iso_reader;
};

// The points of one coordinates text: as bytes when it is plain ASCII (the usual case,
// and no copy of the document's text), else as QString.
void add_points(gps_point_list& out, point_runs& runs, int geometry, const QByteArray& coordinates,
                track_file::input* in)
{
    // Usually one point a line: growing the list in steps would copy it over and over.
    int lines = 0;
    if (ascii_lines(coordinates, lines)) {
        out.reserve(out.size() + lines + 1);
        kml_points<char>(out, runs, geometry, in)
            .add(span<char>{coordinates.constData(), coordinates.size()});
        return;
    }
    const QString c = class_xml_scanner::utf8(coordinates);
    kml_points<QChar>(out, runs, geometry, nullptr).add(span<QChar>{c.constData(), c.size()});
}

void add_times(gps_point_list& list, held_times& out, const QByteArray& times, track_file::input* in)
{
    int lines = 0;
    if (ascii_lines(times, lines)) {
        out.reserve(out.size() + size_t(lines) + 1);
        kml_times<char>(list, out, in).add(span<char>{times.constData(), times.size()});
        return;
    }
    const QString t = class_xml_scanner::utf8(times);
    kml_times<QChar>(list, out, nullptr).add(span<QChar>{t.constData(), t.size()});
}

// Whether a coordinates text holds one tuple only (no blank inside it once trimmed).
bool single_tuple(const QByteArray& text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* p = text.constData();
    const char* e = p + text.size();
    while (p < e && space(*p))
        ++p;
    while (e > p && space(e[-1]))
        --e;
    if (p == e)
        return false;
    for (; p < e; ++p)
        if (space(*p))
            return false;
    return true;
}

// The time of a Placemark's TimeStamp, read as the time line of its one point.
held_time stamp_time(gps_point_list& list, const QByteArray& when)
{
    held_times one;
    add_times(list, one, when.trimmed() + ',', nullptr);
    return one.empty() ? held_time() : one[0];
}

// One gx:coord of a gx:Track ("lon lat [alt]", separated by blanks), the index-th.
void add_track_point(gps_point_list& out, point_runs& runs, int geometry, int index, const QByteArray& coord)
{
    const QList<QByteArray> v = coord.simplified().split(' ');
    if (v.size() != 2 && v.size() != 3)
        return;
    const QString longitude = class_xml_scanner::utf8(v.at(0));
    const QString latitude = class_xml_scanner::utf8(v.at(1));
    if (!class_gps_info::is_position(longitude, latitude))
        return;
    gps_point& p = runs.add(out, geometry, index);
    out.set(p, FIELD_LONGITUDE, longitude);
    out.set(p, FIELD_LATITUDE, latitude);
    if (v.size() == 3)
        out.set(p, FIELD_ALTITUDE, class_xml_scanner::utf8(v.at(2)));
    else
        out.set_ascii(p, FIELD_ALTITUDE, "0", 1);
}

// Something that holds points, in document order: a "coordinates" element or a gx:Track.
// Small: a document may hold a million.
struct geometry
{
    qint32 placemark = -1;  // the Placemark it belongs to, or -1
    qint32 parent_id = -1;  // coordinates: its parent element
    qint32 first_point = 0; // where its points began in the list
    qint32 track = -1;      // a track: its index in tracks_read, else -1
    bool single = false;    // coordinates: one tuple only
    bool dropped = false;   // its points are known not to be taken
};

// What a gx:Track has given so far.
struct track_read
{
    int coords = 0; // its gx:coord elements
    held_times whens;
};

// A KTQPositioningTime element: its parent and its times by line.
struct time_element
{
    int parent_id = -1;
    held_times lines;
};

// Gathers, in one pass, the texts and the points: each coordinates text becomes points
// as soon as it is complete, so that nothing of the document is held for them.
class kml_handler : public class_xml_handler
{
public:
    kml_handler(gps_point_list& points, track_file::input* input, int most)
        : out(points), base(points.size()), in(input), limit(most)
    {
    }

    tag_record records[tag_count];
    int style_count = 0;
    bool style_has_id = false;
    QString style_id;
    track_array<geometry> geometries;
    std::vector<time_element> times;
    QHash<int, int> times_of_parent; // parent id -> its time elements
    std::vector<track_read> tracks_read;
    point_runs origins;
    // Each Placemark's TimeStamp/when: whether it had one, and its time.
    track_array<held_time> placemark_stamp;
    track_array<bool> placemark_has_when;
    int coordinates_elements = 0;
    int tracks = 0;
    bool over = false;

    void reset() override
    {
        out.truncate(base);
        for (tag_record& r : records)
            r = tag_record();
        style_count = 0;
        style_has_id = false;
        style_id.clear();
        geometries.clear();
        times.clear();
        times_of_parent.clear();
        tracks_read.clear();
        origins.runs.clear();
        placemark_stamp.clear();
        placemark_has_when.clear();
        coordinates_elements = tracks = 0;
        over = false;
        open_kinds.clear();
        open_ids.clear();
        open_placemarks.clear();
        track_geometry = -1;
        next_id = 0;
        first_child.stop();
        collecting = nothing;
        collected = QByteArray();
        awaiting.clear();
    }
    bool done() const override { return over; }

    void token(kind k, const class_xml_event& e) override
    {
        if (first_child.active())
            first_child.feed(k, e);
        if (collecting != nothing && k == characters && open_kinds.size() == collect_depth) {
            collect(e);
            return;
        }
        if (k == end_element) {
            if (collecting != nothing && open_kinds.size() == collect_depth)
                end_collect();
            if (open_kinds.size() == track_depth)
                track_geometry = -1;
            decide(open_ids.last());
            if (open_kinds.last() == parent_placemark)
                forget_placemark(open_placemarks.last());
            open_kinds.removeLast();
            open_ids.removeLast();
            open_placemarks.removeLast();
            if (in)
                in->release_before(e.where());
            return;
        }
        if (k != start_element)
            return;
        // Points' texts hold no elements; one inside ends the text.
        end_collect();
        const int placemark = open_placemarks.isEmpty() ? -1 : open_placemarks.last();
        int own_placemark = placemark;
        const tag t = tag_of(e);
        const parent_kind kind = t == tag_none ? parent_kind_of(e) : parent_none;
        const int parent_id = open_ids.isEmpty() ? -1 : open_ids.last();
        if (t != tag_none) {
            tag_record& rec = records[t];
            ++rec.count;
            if (t == tag_coordinates) {
                ++coordinates_elements;
                geometry g;
                g.placemark = placemark;
                g.parent_id = parent_id;
                g.first_point = out.size();
                geometries.push_back(g);
                awaiting.push_back(int(geometries.size()) - 1);
                begin_collect(coordinates_text, int(geometries.size()) - 1);
            } else if (t == tag_time) {
                time_element te;
                te.parent_id = parent_id;
                times.push_back(std::move(te));
                ++times_of_parent[parent_id];
                begin_collect(time_text, int(times.size()) - 1);
            } else if (rec.count <= 2) {
                element_value v;
                if (!open_kinds.isEmpty()) {
                    v.parent = open_kinds.last();
                    v.parent_id = open_ids.last();
                }
                rec.items.append(v);
                first_child.begin(&rec.items.last().value);
            }
        } else if (t == tag_none && e.name_is(name("Style"))) {
            if (++style_count == 1) {
                style_has_id = e.has_attribute(QLatin1String("id"));
                style_id = e.attribute(QLatin1String("id"));
            }
        } else if (kind == parent_placemark) {
            own_placemark = int(placemark_stamp.size());
            placemark_stamp.push_back(held_time());
            placemark_has_when.push_back(false);
        } else if (e.name_is(name("gx:Track")) || e.name_is(name("Track"))) {
            ++tracks;
            geometry g;
            g.track = int(tracks_read.size());
            g.placemark = placemark;
            g.first_point = out.size();
            tracks_read.emplace_back();
            geometries.push_back(g);
            track_geometry = int(geometries.size()) - 1;
            track_depth = open_kinds.size() + 1;
        } else if (track_geometry >= 0 && open_kinds.size() == track_depth) {
            if (e.name_is(name("when")))
                begin_collect(track_when, track_geometry);
            else if (e.name_is(name("gx:coord")) || e.name_is(name("coord")))
                begin_collect(track_coord, track_geometry);
        } else if (placemark >= 0 && !open_kinds.isEmpty() && open_kinds.last() == parent_time_stamp &&
                   records[tag_time].count == 0 && e.name_is(name("when"))) {
            // Not once the system's own times were seen: its TimeStamps repeat them.
            begin_collect(placemark_when_text, placemark);
        }
        open_kinds.append(kind);
        open_ids.append(next_id++);
        open_placemarks.append(own_placemark);
    }

    // The time source of every geometry, once the whole document is read: the points
    // of the geometries taken, in document order, with their times.
    void finish()
    {
        end_collect();
        // Points come in the order of their geometries unless geometries were nested.
        bool ordered = true;
        for (size_t r = 1; r < origins.runs.size() && ordered; ++r)
            ordered = origins.runs[r - 1].geometry <= origins.runs[r].geometry;
        if (!ordered)
            put_in_order();
        const bool one = coordinates_elements == 1 && tracks == 0;
        // Several tracks or places: each pairs with the one time element beside it, if any.
        QHash<int, int> time_of_parent; // parent id -> index into times, -1 when several
        for (int i = 0; i < int(times.size()); ++i) {
            const int parent = times[size_t(i)].parent_id;
            if (parent < 0)
                continue;
            auto it = time_of_parent.find(parent);
            if (it == time_of_parent.end())
                time_of_parent.insert(parent, i);
            else
                it.value() = -1;
        }
        // The system's own layout carries its times beside its coordinates; the
        // placemarks that repeat each point with a TimeStamp for other programs are not
        // read a second time.
        const bool own = records[tag_time].count > 0;
        struct source
        {
            const held_times* lines = nullptr;
            held_time stamp;
            bool stamped = false;
            bool taken = true;
        };
        std::vector<source> sources(geometries.size());
        for (size_t i = 0; i < geometries.size(); ++i) {
            const geometry& g = geometries[i];
            source& s = sources[i];
            if (g.dropped) {
                s.taken = false;
                continue;
            }
            if (g.track >= 0) {
                s.lines = &tracks_read[size_t(g.track)].whens;
                continue;
            }
            int t = -1;
            if (one) {
                if (records[tag_time].count == 1)
                    t = 0;
            } else {
                const bool beside = g.parent_id >= 0 && time_of_parent.contains(g.parent_id);
                if (own && !beside) {
                    s.taken = false;
                    continue;
                }
                t = beside ? time_of_parent.value(g.parent_id) : -1;
            }
            if (t >= 0) {
                s.lines = &times[size_t(t)].lines;
            } else if (g.placemark >= 0 && placemark_has_when[size_t(g.placemark)] && g.single) {
                s.stamp = placemark_stamp[size_t(g.placemark)];
                s.stamped = true;
            }
        }
        int w = base;
        const int n = out.size();
        for (size_t r = 0; r < origins.runs.size(); ++r) {
            const source& s = sources[size_t(origins.runs[r].geometry)];
            const int end = r + 1 < origins.runs.size() ? origins.runs[r + 1].first : n;
            for (int k = origins.runs[r].first; k < end; ++k) {
                gps_point& p = out[k];
                const int line = point_runs::take_line(p);
                if (!s.taken)
                    continue;
                held_time time;
                if (line >= 0) {
                    if (s.lines && size_t(line) < s.lines->size())
                        time = (*s.lines)[size_t(line)];
                    else if (s.stamped && line == 0)
                        time = s.stamp;
                }
                p.value[FIELD_TIME] = time.value;
                p.tag[FIELD_TIME] = time.tag;
                if (w != k)
                    out[w] = p;
                ++w;
            }
        }
        out.truncate(w);
        origins.runs.clear();
    }

private:
    enum collect_kind
    {
        nothing,
        coordinates_text,
        time_text,
        track_when,
        track_coord,
        placemark_when_text
    };

    void begin_collect(collect_kind what, int index)
    {
        collecting = what;
        collect_index = index;
        collected.clear();
        collect_depth = open_kinds.size() + 1;
    }
    // Text and CDATA alike; while the document lives its own bytes where they need
    // no decoding.
    void collect(const class_xml_event& e)
    {
        const char* p = nullptr;
        int n = 0;
        if (collected.isEmpty() && e.raw_text(p, n))
            collected = QByteArray::fromRawData(p, n);
        else
            collected.append(e.text().toUtf8());
    }
    // The text is complete: what it holds is read now.
    void end_collect()
    {
        if (collecting == nothing)
            return;
        const collect_kind what = collecting;
        collecting = nothing;
        switch (what) {
        case coordinates_text: {
            geometry& g = geometries[size_t(collect_index)];
            g.single = g.placemark >= 0 && single_tuple(collected);
            add_points(out, origins, collect_index, collected, in);
            break;
        }
        case time_text:
            add_times(out, times[size_t(collect_index)].lines, collected, in);
            break;
        case track_when: {
            held_times& whens = tracks_read[size_t(geometries[size_t(collect_index)].track)].whens;
            gps_point scratch = {};
            out.set(scratch, FIELD_TIME,
                    class_gps_info::iso_time_to_gps_seconds(class_xml_scanner::utf8(collected.trimmed())));
            whens.push_back(held(scratch));
            break;
        }
        case track_coord: {
            track_read& t = tracks_read[size_t(geometries[size_t(collect_index)].track)];
            add_track_point(out, origins, collect_index, t.coords++, collected);
            break;
        }
        case placemark_when_text:
            placemark_has_when[size_t(collect_index)] = !collected.isEmpty();
            placemark_stamp[size_t(collect_index)] = stamp_time(out, collected);
            break;
        case nothing:
            break;
        }
        collected = QByteArray();
        over = over || (limit > 0 && out.size() - base - dropped_points > limit);
    }

    // An element ends: the coordinates inside it whose parent it is are complete, and
    // so is what stands beside them. Those that cannot be taken whatever follows (the
    // system's own layout with times elsewhere, and more than one geometry) go now.
    void decide(int element_id)
    {
        while (!awaiting.empty() && geometries[size_t(awaiting.back())].parent_id == element_id) {
            const int index = awaiting.back();
            awaiting.pop_back();
            if (records[tag_time].count == 0 || (coordinates_elements < 2 && tracks == 0) ||
                times_of_parent.contains(element_id))
                continue;
            geometry& g = geometries[size_t(index)];
            g.dropped = true;
            // Its points are the last ones read, unless other geometries came inside it.
            track_array<point_runs::run>& runs = origins.runs;
            const bool none = out.size() == g.first_point;
            const bool own_run = !runs.empty() && runs[runs.size() - 1].geometry == index &&
                                 runs[runs.size() - 1].first == g.first_point;
            if (index + 1 == int(geometries.size()) && (none || own_run)) {
                out.truncate(g.first_point);
                if (own_run)
                    runs.truncate(runs.size() - 1);
                // Nothing refers to it any more: its place goes too.
                geometries.truncate(size_t(index));
            } else {
                for (size_t r = 0; r < runs.size(); ++r)
                    if (runs[r].geometry == index)
                        dropped_points +=
                            (r + 1 < runs.size() ? runs[r + 1].first : out.size()) - runs[r].first;
            }
        }
    }
    // A Placemark ends: its time is kept only while a geometry inside it is.
    void forget_placemark(int index)
    {
        if (index < 0 || size_t(index) + 1 != placemark_stamp.size())
            return;
        if (!geometries.empty() && geometries[geometries.size() - 1].placemark == index)
            return;
        placemark_stamp.truncate(size_t(index));
        placemark_has_when.truncate(size_t(index));
    }
    // Nested geometries: the runs of points sorted by geometry, keeping their order.
    void put_in_order()
    {
        track_array<point_runs::run>& runs = origins.runs;
        const int n = out.size();
        std::vector<size_t> order(runs.size());
        for (size_t r = 0; r < runs.size(); ++r)
            order[r] = r;
        std::stable_sort(order.begin(), order.end(),
                         [&runs](size_t a, size_t b) { return runs[a].geometry < runs[b].geometry; });
        gps_point_list sorted;
        track_array<point_runs::run> sorted_runs;
        for (size_t r : order) {
            const int end = r + 1 < runs.size() ? runs[r + 1].first : n;
            sorted_runs.push_back(point_runs::run{runs[r].geometry, base + sorted.size()});
            for (int k = runs[r].first; k < end; ++k)
                sorted.append(out, k);
        }
        out.truncate(base);
        for (int i = 0; i < sorted.size(); ++i)
            out.append(sorted, i);
        runs = std::move(sorted_runs);
    }

    gps_point_list& out;
    const int base;
    track_file::input* in;
    const int limit;
    int dropped_points = 0;
    QVector<int> open_kinds; // the parent_kind of each open element
    QVector<int> open_ids;
    QVector<int> open_placemarks; // the Placemark each open element belongs to
    std::vector<int> awaiting;    // coordinates geometries whose parent has not ended
    int next_id = 0;
    int track_geometry = -1;
    int track_depth = 0;
    collect_kind collecting = nothing;
    int collect_index = -1;
    QByteArray collected;
    int collect_depth = 0;
    class_first_child_text first_child;
};

} // namespace

void class_gps_info::read_kml(const QByteArray& data, track_file::input* in)
{
    kml_handler h(_gps_info_loc, in, point_limit);
    const int before = _gps_info_loc.size();
    QString error;
    if (!class_xml_scanner::scan(data, h, error)) {
        _gps_info_loc.truncate(before);
        fail_read(error);
        return;
    }
    if (h.over) {
        _gps_info_loc.truncate(before);
        fail_too_many();
        return;
    }
    const tag_record* records = h.records;
    _document_name = element_text(records[tag_name], parent_document);
    _document_description = element_text(records[tag_description], parent_document);
    _style_id = h.style_count == 1 && h.style_has_id ? h.style_id.trimmed() : QString();
    _style_line_color = element_text(records[tag_color], parent_line_style);
    _style_line_width = element_text(records[tag_width], parent_line_style);
    _style_poly_color = element_text(records[tag_color], parent_poly_style);
    _mark_name = element_text(records[tag_name], parent_placemark);
    _mark_description = element_text(records[tag_description], parent_placemark);
    _mark_styleUrl = element_text(records[tag_style_url], parent_none);
    _mark_ls_extrude = element_text(records[tag_extrude], parent_none);
    _mark_tessellate = element_text(records[tag_tessellate], parent_none);
    h.finish();
    if (past_limit(_gps_info_loc.size() - before)) {
        _gps_info_loc.truncate(before);
        fail_too_many();
        return;
    }
    _status = 1;
    error_text.clear();
    dump();
}

QByteArray class_gps_info::make_kml(const chunk_sink* sink) const
{
    class_xml_text_writer w;
    w.set_sink(sink);
    w.reserve(sink ? (1 << 18) + 4096 : 1024 + _gps_info_loc.size() * 200);
    w.processing_instruction("xml", "version=\"1.0\" encoding=\"UTF-8\"");
    w.start_element("kml");
    w.attribute("xmlns", kml_namespace);

    if (!_path_log && _gps_info_loc.size() == 1) {
        const gps_loc p = _gps_info_loc.loc(0);
        const QString time = gps_seconds_to_kml_time(p.time);
        w.start_element("Placemark");
        w.text_element("name", QStringLiteral("Simple placemark"));
        w.text_element("description", QString());
        // The standard place of the time, for other programs; ours is beside the point.
        if (!time.isEmpty()) {
            w.start_element("TimeStamp");
            w.text_element("when", time);
            w.end_element();
        }
        w.start_element("Point");
        w.text_element("coordinates", p.longitude + QLatin1Char(',') + p.latitude + QLatin1Char(',') +
                                          altitude_field(p.altitude, ","));
        w.text_element("KTQPositioningTime", time + QLatin1Char(','));
        w.end_element();
        w.end_element();
        w.end_element();
        w.finish();
        return w.bytes();
    }

    w.start_element("Document");
    w.text_element("name", QStringLiteral("Paths"));
    w.text_element("description", QString());
    w.start_element("Style");
    w.attribute("id", QStringLiteral("yellowLineGreenPoly"));
    w.start_element("LineStyle");
    w.text_element("color", QStringLiteral("7f00ffff"));
    w.text_element("width", QStringLiteral("4"));
    w.end_element();
    w.start_element("PolyStyle");
    w.text_element("color", QStringLiteral("7f00ffff"));
    w.end_element();
    w.end_element();
    // No points, no path: an empty coordinates element reads elsewhere as a point at 0,0.
    if (_gps_info_loc.isEmpty()) {
        w.end_element();
        w.end_element();
        w.finish();
        return w.bytes();
    }
    w.start_element("Placemark");
    w.text_element("name", QStringLiteral("Absolute Extruded"));
    w.text_element("description", QString());
    w.text_element("styleUrl", QStringLiteral("#yellowLineGreenPoly"));
    w.start_element("LineString");
    w.text_element("extrude", QStringLiteral("1"));
    w.text_element("tessellate", QStringLiteral("1"));

    // The coordinates and times are written twice, for the path and for the
    // placemarks after it, each time from the points: kept for the second pass, they
    // would cost a long track some 80 bytes a point on top of the points themselves.
    const qint64 no_time = std::numeric_limits<qint64>::min();
    const int n = _gps_info_loc.size();
    std::vector<qint64> times;
    times.reserve(size_t(n));
    // A plain number as its bytes; anything else escaped as the writer does it.
    const auto put_field = [&w, this](const gps_point& p, int field) {
        char plain[24];
        const int length = gps_point_list::plain(p, field, plain);
        if (length >= 0)
            w.ascii(plain, length);
        else if (field == FIELD_ALTITUDE)
            w.text(altitude_field(_gps_info_loc.text(p, field), ","));
        else
            w.text(_gps_info_loc.text(p, field));
    };
    const auto put_tuple = [&](const gps_point& p) {
        put_field(p, FIELD_LONGITUDE);
        w.ascii(",", 1);
        put_field(p, FIELD_LATITUDE);
        w.ascii(",", 1);
        put_field(p, FIELD_ALTITUDE);
    };
    w.begin_text_element("coordinates");
    for (const gps_point& p : _gps_info_loc) {
        put_tuple(p);
        w.ascii("\n", 1);
        qint64 ms = 0;
        times.push_back(_gps_info_loc.time_of(p, ms) ? ms : no_time);
    }
    w.end_text_element("coordinates");

    // The wall clock at +09:00, each time followed by ","; a point without a time has
    // the "," alone, so that the lines still pair.
    track_time::date_time_writer clock;
    const auto stamp = [&](int i, char* buf) {
        if (times[size_t(i)] == no_time)
            return 0;
        const qint64 ms = times[size_t(i)] + track_time::japan_offset * 1000;
        int length = clock.write(track_time::floor_seconds(ms), 'T', buf);
        length += track_time::write_millis(track_time::millis_of(ms), buf + length);
        std::memcpy(buf + length, "+09:00", 6);
        return length + 6;
    };
    char buf[32];
    w.begin_text_element("KTQPositioningTime");
    for (int i = 0; i < n; ++i) {
        w.ascii(buf, stamp(i, buf));
        w.ascii(",\n", 2);
    }
    w.end_text_element("KTQPositioningTime");
    w.end_element();
    w.end_element();

    // Each point again as a placemark with the standard TimeStamp, so that other
    // programs read the times too; our reader takes the path above only. One line
    // each: they are as many as the points.
    const QByteArray outer(w.child_indent(), ' ');
    const QByteArray place_start = outer + "<Placemark>";
    const QByteArray stamp_start = "<TimeStamp><when>";
    const QByteArray stamp_end = "</when></TimeStamp>";
    const QByteArray point_start = "<Point><coordinates>";
    const QByteArray point_end = "</coordinates></Point></Placemark>\n";
    const auto put = [&w](const QByteArray& piece) { w.ascii(piece.constData(), piece.size()); };
    int i = 0;
    for (const gps_point& p : _gps_info_loc) {
        put(place_start);
        if (const int length = stamp(i++, buf)) {
            put(stamp_start);
            w.ascii(buf, length);
            put(stamp_end);
        }
        put(point_start);
        put_tuple(p);
        put(point_end);
    }
    w.end_element();
    w.end_element();
    w.finish();
    return w.bytes();
}
