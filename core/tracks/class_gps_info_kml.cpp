// KML 2.2: the system's own layout (one "lon,lat,alt" tuple per line of one
// "coordinates" element, paired line by line with a "KTQPositioningTime" element) and
// the standard one (white-space separated tuples, altitude optional, any number of
// "coordinates" elements).
#include "class_gps_info.h"

#include "class_first_child_text.h"
#include "class_xml_scanner.h"
#include "class_xml_text_writer.h"
#include "track_number.h"
#include "track_prefetch.h"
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

template <typename C>
class kml_points
{
public:
    explicit kml_points(QList<gps_loc>& out) : points_out(out) {}

    // One "coordinates" text and the time text that pairs with it line by line, both
    // trimmed as a whole first.
    void add(span<C> coordinates, span<C> times)
    {
        line_cursor<C> lines(coordinates.trimmed());
        line_cursor<C> time_lines(times.trimmed());
        while (lines.more()) {
            const span<C> whole = lines.next();
            const span<C> time_line = time_lines.next();
            // The usual line, "lon,lat,alt" without a blank, in one look.
            int first = -1;
            int second = -1;
            if (plain_tuple(whole, first, second)) {
                const span<C> lon{whole.p, first};
                const span<C> lat{whole.p + first + 1, second - first - 1};
                const span<C> alt{whole.p + second + 1, whole.n - second - 1};
                if (!lon.is_text(no_fix) && !lat.is_text(no_fix))
                    append(time_of(time_line), lon, lat, alt.text());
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
                    append(time_of(time_line), lon, lat, alt.text());
                    continue;
                }
            }
            add_tuples(line, time_line);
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

    void add_tuples(const span<C>& line, const span<C>& time_line)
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
        const QString time = tuples.size() == 1 ? time_of(time_line) : QString();
        for (const span<C>& tuple : tuples) {
            span<C> v[3];
            const int count = tuple.split3(v);
            if (count != 2 && count != 3)
                continue;
            if (v[0].n == 0 || v[1].n == 0 || v[0].is_text(no_fix) || v[1].is_text(no_fix))
                continue;
            // KML's altitude defaults to 0 when it is left out.
            append(time, v[0], v[1], count == 3 ? v[2].text() : QStringLiteral("0"));
        }
    }

    // The time line with its commas removed, trimmed, read as an ISO time.
    QString time_of(const span<C>& time_line)
    {
        span<C> t = time_line.trimmed();
        while (t.n > 0 && (is(t.p[t.n - 1], ',') || is_space(t.p[t.n - 1])))
            --t.n;
        if (t.n == 0)
            return QString();
        if (!has_comma(t.p, t.n)) {
            qint64 unix_seconds = 0;
            if (read_iso(t.p, t.n, unix_seconds))
                return track_number::integer(unix_seconds - track_time::gps_epoch_unix);
            return class_gps_info::iso_time_to_gps_seconds(t.text());
        }
        QString text = time_line.text();
        text.remove(QLatin1Char(','));
        return class_gps_info::iso_time_to_gps_seconds(text.trimmed());
    }

    void append(QString time, const span<C>& lon, const span<C>& lat, QString alt)
    {
        QString longitude = lon.text();
        QString latitude = lat.text();
        if (!class_gps_info::is_position(longitude, latitude))
            return;
        // Moved into place: a copy into the list would count every string up and down.
        points_out.append(gps_loc());
        gps_loc& p = points_out.last();
        p.time = std::move(time);
        p.longitude = std::move(longitude);
        p.latitude = std::move(latitude);
        p.altitude = std::move(alt);
    }

    bool read_iso(const char* p, int n, qint64& unix_seconds) { return iso_reader.read(p, n, unix_seconds); }
    static bool read_iso(const QChar* p, int n, qint64& unix_seconds)
    {
        return track_time::parse_iso_with_zone(p, n, unix_seconds);
    }

    QList<gps_loc>& points_out;
    track_time::iso_zone_reader iso_reader;
};

// Cuts the points from one coordinates text and its time text: as bytes when both are
// plain ASCII (the usual case, and no copy of the document's text), else as QString.
void add_points(QList<gps_loc>& out, const QByteArray& coordinates, const QByteArray& times)
{
    // Usually one point a line: growing the list in steps would copy it over and over.
    int lines = 0;
    int time_lines = 0;
    if (ascii_lines(coordinates, lines) && ascii_lines(times, time_lines)) {
        out.reserve(out.size() + lines + 1);
        kml_points<char>(out).add(span<char>{coordinates.constData(), coordinates.size()},
                                  span<char>{times.constData(), times.size()});
        return;
    }
    out.reserve(out.size() + coordinates.count('\n') + 1);
    const QString c = class_xml_scanner::utf8(coordinates);
    const QString t = class_xml_scanner::utf8(times);
    kml_points<QChar>(out).add(span<QChar>{c.constData(), c.size()}, span<QChar>{t.constData(), t.size()});
}

// Whether a coordinates text holds one tuple only (no blank inside it).
bool single_tuple(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const char c : t)
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            return false;
    return true;
}

// One gx:Track's points: its i-th "when" pairs with its i-th "gx:coord"
// ("lon lat [alt]", separated by blanks).
void add_track_points(QList<gps_loc>& out, const QVector<QByteArray>& whens,
                      const QVector<QByteArray>& coords)
{
    out.reserve(out.size() + coords.size());
    for (int i = 0; i < coords.size(); ++i) {
        const QList<QByteArray> v = coords.at(i).simplified().split(' ');
        if (v.size() != 2 && v.size() != 3)
            continue;
        gps_loc p;
        p.longitude = class_xml_scanner::utf8(v.at(0));
        p.latitude = class_xml_scanner::utf8(v.at(1));
        if (!class_gps_info::is_position(p.longitude, p.latitude))
            continue;
        p.altitude = v.size() == 3 ? class_xml_scanner::utf8(v.at(2)) : QStringLiteral("0");
        if (i < whens.size())
            p.time = class_gps_info::iso_time_to_gps_seconds(class_xml_scanner::utf8(whens.at(i).trimmed()));
        out.append(p);
    }
}

// Something that holds points, in document order: a "coordinates" element or a gx:Track.
struct geometry
{
    bool track = false;
    int record = -1;    // coordinates: index into the coordinates record
    int placemark = -1; // the Placemark it belongs to, or -1
    QVector<QByteArray> whens;
    QVector<QByteArray> coords;
};

// Gathers, in one pass, what the texts and the points are taken from.
class kml_handler : public class_xml_handler
{
public:
    tag_record records[tag_count];
    int style_count = 0;
    bool style_has_id = false;
    QString style_id;
    QVector<geometry> geometries;
    QVector<QByteArray> placemark_when; // each Placemark's TimeStamp/when
    int coordinates_elements = 0;
    int tracks = 0;

    void reset() override
    {
        for (tag_record& r : records)
            r = tag_record();
        style_count = 0;
        style_has_id = false;
        style_id.clear();
        geometries.clear();
        placemark_when.clear();
        coordinates_elements = tracks = 0;
        open_kinds.clear();
        open_ids.clear();
        open_placemarks.clear();
        track_geometry = -1;
        next_id = 0;
        first_child.stop();
        collect_target = nullptr;
    }

    void token(kind k, const class_xml_event& e) override
    {
        if (first_child.active())
            first_child.feed(k, e);
        if (collect_target && k == characters && open_kinds.size() == collect_depth) {
            collect(e);
            return;
        }
        if (k == end_element) {
            if (collect_target && open_kinds.size() == collect_depth)
                collect_target = nullptr;
            if (open_kinds.size() == track_depth)
                track_geometry = -1;
            open_kinds.removeLast();
            open_ids.removeLast();
            open_placemarks.removeLast();
            return;
        }
        if (k != start_element)
            return;
        // Points' texts hold no elements; one inside ends the text (and nothing kept
        // points into a list that the new element may grow).
        collect_target = nullptr;
        const int placemark = open_placemarks.isEmpty() ? -1 : open_placemarks.last();
        int own_placemark = placemark;
        const tag t = tag_of(e);
        const parent_kind kind = t == tag_none ? parent_kind_of(e) : parent_none;
        if (t != tag_none) {
            tag_record& rec = records[t];
            ++rec.count;
            if (rec.count <= 2 || t == tag_coordinates || t == tag_time) {
                element_value v;
                if (!open_kinds.isEmpty()) {
                    v.parent = open_kinds.last();
                    v.parent_id = open_ids.last();
                }
                rec.items.append(v);
                // The points' texts are all of the element's text, a comment inside
                // them notwithstanding; the other texts are its first child's.
                if (t == tag_coordinates || t == tag_time)
                    begin_collect(&rec.items.last().raw);
                else
                    first_child.begin(&rec.items.last().value);
                if (t == tag_coordinates) {
                    ++coordinates_elements;
                    geometry g;
                    g.record = rec.items.size() - 1;
                    g.placemark = placemark;
                    geometries.append(g);
                }
            }
        } else if (t == tag_none && e.name_is(name("Style"))) {
            if (++style_count == 1) {
                style_has_id = e.has_attribute(QLatin1String("id"));
                style_id = e.attribute(QLatin1String("id"));
            }
        } else if (kind == parent_placemark) {
            own_placemark = placemark_when.size();
            placemark_when.append(QByteArray());
        } else if (e.name_is(name("gx:Track")) || e.name_is(name("Track"))) {
            ++tracks;
            geometry g;
            g.track = true;
            g.placemark = placemark;
            geometries.append(g);
            track_geometry = geometries.size() - 1;
            track_depth = open_kinds.size() + 1;
        } else if (track_geometry >= 0 && open_kinds.size() == track_depth) {
            if (e.name_is(name("when"))) {
                geometries[track_geometry].whens.append(QByteArray());
                begin_collect(&geometries[track_geometry].whens.last());
            } else if (e.name_is(name("gx:coord")) || e.name_is(name("coord"))) {
                geometries[track_geometry].coords.append(QByteArray());
                begin_collect(&geometries[track_geometry].coords.last());
            }
        } else if (placemark >= 0 && !open_kinds.isEmpty() && open_kinds.last() == parent_time_stamp &&
                   records[tag_time].count == 0 && e.name_is(name("when"))) {
            // Not once the system's own times were seen: its TimeStamps repeat them.
            begin_collect(&placemark_when[placemark]);
        }
        open_kinds.append(kind);
        open_ids.append(next_id++);
        open_placemarks.append(own_placemark);
    }

private:
    void begin_collect(QByteArray* target)
    {
        collect_target = target;
        collect_target->clear();
        collect_depth = open_kinds.size() + 1;
    }
    // Text and CDATA alike; while the document lives its own bytes where they need
    // no decoding.
    void collect(const class_xml_event& e)
    {
        const char* p = nullptr;
        int n = 0;
        if (collect_target->isEmpty() && e.raw_text(p, n))
            *collect_target = QByteArray::fromRawData(p, n);
        else
            collect_target->append(e.text().toUtf8());
    }

    QVector<int> open_kinds; // the parent_kind of each open element
    QVector<int> open_ids;
    QVector<int> open_placemarks; // the Placemark each open element belongs to
    int next_id = 0;
    int track_geometry = -1;
    int track_depth = 0;
    QByteArray* collect_target = nullptr;
    int collect_depth = 0;
    class_first_child_text first_child;
};

} // namespace

void class_gps_info::read_kml(const QByteArray& data)
{
    kml_handler h;
    QString error;
    if (!class_xml_scanner::scan(data, h, error)) {
        fail_read(error);
        return;
    }
    const tag_record* records = h.records;
    const int style_count = h.style_count;
    const bool style_has_id = h.style_has_id;
    const QString& style_id = h.style_id;

    _document_name = element_text(records[tag_name], parent_document);
    _document_description = element_text(records[tag_description], parent_document);
    _style_id = style_count == 1 && style_has_id ? style_id.trimmed() : QString();
    _style_line_color = element_text(records[tag_color], parent_line_style);
    _style_line_width = element_text(records[tag_width], parent_line_style);
    _style_poly_color = element_text(records[tag_color], parent_poly_style);
    _mark_name = element_text(records[tag_name], parent_placemark);
    _mark_description = element_text(records[tag_description], parent_placemark);
    _mark_styleUrl = element_text(records[tag_style_url], parent_none);
    _mark_ls_extrude = element_text(records[tag_extrude], parent_none);
    _mark_tessellate = element_text(records[tag_tessellate], parent_none);

    const tag_record& coordinates = records[tag_coordinates];
    const tag_record& times = records[tag_time];
    // A Placemark's TimeStamp is the time of its one point.
    const auto stamp_of = [&h](const geometry& g, const QByteArray& text) {
        if (g.placemark < 0 || h.placemark_when.at(g.placemark).isEmpty() || !single_tuple(text))
            return QByteArray();
        return h.placemark_when.at(g.placemark);
    };
    if (h.coordinates_elements == 1 && h.tracks == 0) {
        const element_value* time = element_of(times, parent_none);
        const QByteArray& text = coordinates.items.at(0).raw;
        if (time) {
            add_points(_gps_info_loc, text, time->raw);
        } else {
            const QByteArray stamp = stamp_of(h.geometries.at(0), text);
            add_points(_gps_info_loc, text, stamp.isEmpty() ? QByteArray() : stamp.trimmed() + ',');
        }
    } else {
        // Several tracks or places: each pairs with the one time element beside it, if any.
        QHash<int, int> time_of_parent; // parent id -> index into times, -1 when several
        for (int i = 0; i < times.items.size(); ++i) {
            const int parent = times.items.at(i).parent_id;
            if (parent < 0)
                continue;
            auto it = time_of_parent.find(parent);
            if (it == time_of_parent.end())
                time_of_parent.insert(parent, i);
            else
                it.value() = -1;
        }
        // The system's own layout carries its times beside its coordinates; the
        // placemarks that repeat each point with a TimeStamp for other programs are
        // not read a second time.
        const bool own = times.count > 0;
        for (const geometry& g : h.geometries) {
            if (g.track) {
                add_track_points(_gps_info_loc, g.whens, g.coords);
                continue;
            }
            const element_value& c = coordinates.items.at(g.record);
            const bool beside = c.parent_id >= 0 && time_of_parent.contains(c.parent_id);
            if (own && !beside)
                continue;
            const int t = beside ? time_of_parent.value(c.parent_id) : -1;
            if (t >= 0) {
                add_points(_gps_info_loc, c.raw, times.items.at(t).raw);
            } else {
                const QByteArray stamp = stamp_of(g, c.raw);
                add_points(_gps_info_loc, c.raw, stamp.isEmpty() ? QByteArray() : stamp.trimmed() + ',');
            }
        }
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
        const gps_loc& p = _gps_info_loc.first();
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
    const auto put_tuple = [&w](const gps_loc& p) {
        w.text(p.longitude);
        w.ascii(",", 1);
        w.text(p.latitude);
        w.ascii(",", 1);
        w.text(altitude_field(p.altitude, ","));
    };
    w.begin_text_element("coordinates");
    track_prefetch::for_each_point(_gps_info_loc, [&](const gps_loc& p) {
        put_tuple(p);
        w.ascii("\n", 1);
        qint64 ms = 0;
        times.push_back(track_time::point_time_of(p.time, ms) ? ms : no_time);
    });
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
    track_prefetch::for_each_point(_gps_info_loc, [&](const gps_loc& p) {
        put(place_start);
        if (const int length = stamp(i++, buf)) {
            put(stamp_start);
            w.ascii(buf, length);
            put(stamp_end);
        }
        put(point_start);
        put_tuple(p);
        put(point_end);
    });
    w.end_element();
    w.end_element();
    w.finish();
    return w.bytes();
}
