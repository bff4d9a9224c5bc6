// The system's own CSV: a key line and a value line, no quoting; the points are two
// values, "lon;lat;alt" entries and times, each joined by "#".
#include "class_gps_info.h"

#include "class_xml_scanner.h"
#include "track_file.h"
#include "tracks_log.h"

#include <QHash>
#include <QVector>

#include <cstring>

namespace {

// The format has no quoting, so a separator inside a value would make the whole file
// unreadable (and its reader stops at a zero byte); such characters are written as
// blanks instead.
QString sanitised(const QString& value, const char* separators)
{
    // Each offending character is replaced one for one, so the length stays the same. With "," as
    // the separators, a name "A,B" goes out as "A B", and a reader still counts the same number of
    // values.
    QString out = value;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        // The zero test comes first because strchr also matches the terminator of the separator
        // list. The bound of 128 matters because char(u) keeps only the low byte: U+012C would
        // turn into 0x2C and be taken for a comma.
        if (u == 0 || u == '\n' || u == '\r' || (u < 128 && strchr(separators, char(u))))
            c = QLatin1Char(' ');
    }
    return out;
}

// Asks the same question as sanitised() without writing anything, so that the common text, which
// has no separator in it, is not copied. The two conditions have to stay identical, or clean()
// would let through a character that sanitised() replaces.
bool needs_sanitising(const QString& value, const char* separators)
{
    for (const QChar c : value) {
        const ushort u = c.unicode();
        if (u == 0 || u == '\n' || u == '\r' || (u < 128 && strchr(separators, char(u))))
            return true;
    }
    return false;
}

// Hands back the text itself when there is nothing to replace, which costs only a shared
// reference.
inline QString clean(const QString& value, const char* separators)
{
    return needs_sanitising(value, separators) ? sanitised(value, separators) : value;
}

} // namespace

namespace {

const char utf8_bom[] = "\xEF\xBB\xBF";

// Strict UTF-8: the bytes QString::fromUtf8 decodes without a replacement character.
bool valid_utf8(const char* text, int n)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* e = p + n;
    while (p < e) {
        // ASCII eight bytes at a time.
        while (e - p >= 8) {
            // memcpy reads the eight bytes without needing an aligned address. A set top bit in
            // any of them means a character beyond ASCII, and the code below then goes on byte by
            // byte until eight ASCII bytes in a row turn up again.
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        // The fast loop can end exactly at the end of the text, where there is no byte left to
        // read.
        if (p == e)
            break;
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        // The range allowed for the second byte, which is narrower after four of the lead bytes:
        // 0xE0 and 0xF0 exclude overlong forms, 0xED excludes surrogates, and 0xF4 excludes values
        // above U+10FFFF. For example, E0 80 80 is refused because 0x80 lies below 0xA0.
        unsigned low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            // A continuation byte with no lead byte ends up here, as do 0xC0, 0xC1 and everything
            // from 0xF5 on.
            return false;
        }
        // The length is compared first, so a character cut off by the end of the text is refused
        // before p[1] is read.
        if (e - p < length || p[1] < low || p[1] > high)
            return false;
        // The third and fourth bytes have no special ranges; they only need the 10xxxxxx pattern.
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

// A piece of the file between its separators.
struct piece
{
    // Points into the file's bytes and owns nothing, so a piece is good only as long as those
    // bytes are. A default piece, null with length 0, reads as an empty text; looking up a key
    // that the file lacks gives one.
    const char* p = nullptr;
    int n = 0;

    bool ascii() const
    {
        for (int i = 0; i < n; ++i)
            if (static_cast<unsigned char>(p[i]) >= 0x80)
                return false;
        return true;
    }
    // As the text of the whole file decoded would have it here (valid UTF-8 assumed).
    QString text() const { return ascii() ? QString::fromLatin1(p, n) : class_xml_scanner::utf8(p, n); }
    // Narrows the view and leaves the bytes alone. A value that ends a line with "\r\n" keeps its
    // "\r" after the split at "\n", and this takes it off: " 12.5\r" becomes "12.5".
    piece trimmed() const
    {
        piece t = *this;
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (t.n > 0 && space(*t.p)) {
            ++t.p;
            --t.n;
        }
        while (t.n > 0 && space(t.p[t.n - 1]))
            --t.n;
        return t;
    }
};

// Gives the end of the range, not null, when the character is not there. Callers can therefore use
// the result directly as the end of a part and compare it with e to learn whether a separator was
// found.
const char* find(const char* p, const char* e, char c)
{
    // Also keeps an empty piece with a null pointer away from memchr.
    if (p >= e)
        return e;
    const void* at = std::memchr(p, c, size_t(e - p));
    return at ? static_cast<const char*>(at) : e;
}

// A pass over a long range a few megabytes at a time, each handed back to the system
// once it has been looked at (it is read from the file again when needed).
template <typename F>
bool in_blocks(const char* p, const char* e, track_file::input* in, F f)
{
    // Four megabytes (4194304 bytes). A block is also short enough for its length to fit the int
    // that valid_utf8() takes.
    const qint64 block = qint64(1) << 22;
    while (p < e) {
        const char* end = e - p > block ? p + block : e;
        // Not inside a character.
        const char* q = end;
        // If the cut falls on a continuation byte, it moves back to the lead byte, and the whole
        // character goes to the next block. A cut between E2 and 82 AC, for instance, ends the
        // block before E2. Without this, valid text would fail the UTF-8 check at a block border.
        while (q < e && q > p && (static_cast<unsigned char>(*q) & 0xC0) == 0x80)
            --q;
        // A block made up of continuation bytes alone would move the cut back to its start, and
        // the loop would never advance. It is then cut at the full length, and f judges the bytes.
        if (q == p)
            q = end;
        // A false result from f ends the pass at once; the block it was looking at is not
        // released.
        if (!f(p, q))
            return false;
        // There is an input only when the bytes come from a file; data held in memory has no pages
        // to give back.
        if (in)
            in->release(p, q);
        p = q;
    }
    return true;
}

// The number of separators, so a range has one part more than this. Looking at single blocks is
// enough, since a one-byte separator cannot be split by a block border. An empty range gives 0.
int count(const char* p, const char* e, char c, track_file::input* in)
{
    int n = 0;
    in_blocks(p, e, in, [&n, c](const char* a, const char* b) {
        for (a = find(a, b, c); a < b; a = find(a + 1, b, c))
            ++n;
        return true;
    });
    return n;
}

// Splits a range at a separator one part at a time, keeping empty parts.
class splitter
{
public:
    splitter(const char* p, const char* e, char separator) : cursor(p), limit(e), sep(separator) {}
    bool more() const { return has_more; }
    piece next()
    {
        // A part runs up to the next separator or to the end of the range, so "a##b" gives "a", an
        // empty part and "b".
        const char* q = find(cursor, limit, sep);
        const piece part{cursor, int(q - cursor)};
        // A part that ended at a separator is followed by another, even if nothing is left: "a#"
        // gives "a" and then an empty part. This keeps the number of parts equal to count() + 1,
        // which read_csv() relies on when it walks two splitters side by side.
        has_more = q < limit;
        cursor = has_more ? q + 1 : q;
        return part;
    }
    // The start of the next part. Everything before it has been handed out, which is how
    // read_csv() knows what it may release.
    const char* at() const { return cursor; }

private:
    const char* cursor;
    const char* limit;
    char sep;
    // True from the start because even an empty range has one part, an empty one.
    bool has_more = true;
};

} // namespace

void class_gps_info::read_csv(const QByteArray& data, track_file::input* in)
{
    // As the file's text decodes: up to a zero byte, without a byte-order mark at the start.
    const char* p = data.constData();
    // The text ends at the first zero byte; whatever follows is not looked at here.
    const void* nul = std::memchr(p, 0, size_t(data.size()));
    const char* e = nul ? static_cast<const char*>(nul) : p + data.size();
    if (e - p >= 3 && std::memcmp(p, utf8_bom, 3) == 0)
        p += 3;
    // The reader below works on the raw bytes, which is right only if they are valid UTF-8.
    // Anything else is decoded as a whole and goes to read_csv_text(), which applies the same
    // rules to a QString.
    if (!in_blocks(p, e, in, [](const char* a, const char* b) { return valid_utf8(a, int(b - a)); })) {
        read_csv_text(QString::fromUtf8(data));
        return;
    }
    const char* line_end = find(p, e, '\n');
    // Every line feed starts a line, so a file that ends its value line with one counts as three
    // lines and is refused.
    const int lines = line_end == e ? 1 : count(p, e, '\n', in) + 1;
    if (lines != 2) {
        fail_read(
            QStringLiteral("a CSV track has exactly two lines, keys and values; this one has %1").arg(lines));
        return;
    }
    const char* values_start = line_end + 1;
    // The counts are compared before any value is taken. As the format has no quoting, a stray
    // comma inside a value shows up here as one value too many.
    const int key_count = count(p, line_end, ',', in) + 1;
    const int value_count = count(values_start, e, ',', in) + 1;
    if (key_count != value_count) {
        fail_read(QStringLiteral("line 2: %1 values for %2 keys").arg(value_count).arg(key_count));
        return;
    }
    // Maps each key to the place of its value in the file, so the long point columns are not
    // copied. When a key occurs twice, the later value replaces the earlier one.
    QHash<QString, piece> map;
    splitter keys(p, line_end, ',');
    splitter values(values_start, e, ',');
    // Testing only the keys is enough, because the counts were found equal above.
    while (keys.more())
        map.insert(keys.next().text(), values.next());
    // A key that is not in the file gives an empty text, so no single key is required.
    const auto get = [&](const char* key) { return map.value(QLatin1String(key)).text(); };

    _document_name = get("Document.name");
    _document_description = get("Document.description");
    _mark_name = get("Placemark.name");
    _mark_description = get("Placemark.description");
    _style_id = get("Style#id");
    _style_line_color = get("LineStyle.color");
    _style_line_width = get("LineStyle.width");
    _style_poly_color = get("PolyStyle.color");
    _mark_styleUrl = get("styleUrl");
    _mark_ls_extrude = get("extrude");
    _mark_tessellate = get("tessellate");

    // The points: coordinates entry i ("lon;lat;alt") with time entry i, when both have
    // as many entries.
    const piece coordinates = map.value(QStringLiteral("coordinates"));
    const piece times = map.value(QStringLiteral("KTQPositioningTime"));
    // Points may already be in the list. The limit counts only those added from here on, and a
    // failure takes back only those.
    const int before = _gps_info_loc.size();
    const int entries = count(coordinates.p, coordinates.p + coordinates.n, '#', in) + 1;
    // An empty coordinates column would still count as one entry, hence the test of its length. An
    // empty time column counts as one entry too, which lets it pair with a single point. If the
    // counts differ, no points are taken, but the texts above are kept and the read succeeds.
    if (coordinates.n > 0 && entries == count(times.p, times.p + times.n, '#', in) + 1) {
        _gps_info_loc.reserve(before + entries);
        splitter c(coordinates.p, coordinates.p + coordinates.n, '#');
        splitter t(times.p, times.p + times.n, '#');
        const char* c_released = coordinates.p;
        const char* t_released = times.p;
        while (c.more()) {
            const piece coordinate = c.next();
            const piece time = t.next();
            // Plain ASCII entries are parsed in place, without building strings. Both parts have
            // to qualify, since the byte overload takes the two together.
            if (coordinate.ascii() && time.ascii())
                add_csv_point(coordinate.p, coordinate.n, time.p, time.n);
            else
                add_csv_point(coordinate.text(), time.text());
            // Checked after the point has been added: with a limit of 100, the 101st point ends
            // the read. Entries that add_csv_point() skips do not count.
            if (past_limit(_gps_info_loc.size() - before)) {
                _gps_info_loc.truncate(before);
                fail_too_many();
                return;
            }
            // Releases the used part of both columns about every four megabytes of coordinates.
            // The columns are read in step but lie apart in the file, so each needs its own mark.
            if (in && c.at() - c_released > (1 << 22)) {
                in->release(c_released, c.at());
                in->release(t_released, t.at());
                c_released = c.at();
                t_released = t.at();
            }
        }
    }
    _status = 1;
    error_text.clear();
    dump();
}

// Mirrors read_csv() on decoded text: the same line and value counts, the same keys and the same
// pairing of points. A change to the format has to be made in both.
void class_gps_info::read_csv_text(const QString& text)
{
    // The references point into text, as do those in the map below, so nothing is copied until a
    // value is stored.
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    if (lines.size() != 2) {
        fail_read(QStringLiteral("a CSV track has exactly two lines, keys and values; this one has %1")
                      .arg(lines.size()));
        return;
    }
    const QVector<QStringRef> keys = lines.at(0).split(QLatin1Char(','));
    const QVector<QStringRef> values = lines.at(1).split(QLatin1Char(','));
    if (keys.size() != values.size()) {
        fail_read(QStringLiteral("line 2: %1 values for %2 keys").arg(values.size()).arg(keys.size()));
        return;
    }
    QHash<QStringRef, QStringRef> map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert(keys.at(i), values.at(i));
    const auto get = [&](const char* key) {
        // The key needs a named string because the reference used for the lookup points into it.
        const QString k = QLatin1String(key);
        const auto it = map.constFind(QStringRef(&k));
        return it == map.constEnd() ? QString() : it.value().toString();
    };

    _document_name = get("Document.name");
    _document_description = get("Document.description");
    _mark_name = get("Placemark.name");
    _mark_description = get("Placemark.description");
    _style_id = get("Style#id");
    _style_line_color = get("LineStyle.color");
    _style_line_width = get("LineStyle.width");
    _style_poly_color = get("PolyStyle.color");
    _mark_styleUrl = get("styleUrl");
    _mark_ls_extrude = get("extrude");
    _mark_tessellate = get("tessellate");
    // One point without a time has an empty time column, which still pairs with its
    // coordinates.
    const QString coordinates = get("coordinates");
    const QString times = get("KTQPositioningTime");
    if (!coordinates.isEmpty()) {
        const QVector<QStringRef> c = coordinates.splitRef(QLatin1Char('#'));
        const QVector<QStringRef> t = times.splitRef(QLatin1Char('#'));
        if (c.size() == t.size() && !c.isEmpty()) {
            const int before = _gps_info_loc.size();
            _gps_info_loc.reserve(before + c.size());
            // Entry i of both columns belongs together, so an entry that yields no point uses up
            // its time as well and the rest stay paired.
            for (int i = 0; i < c.size(); ++i) {
                add_csv_point(c.at(i).toString(), t.at(i).toString());
                if (past_limit(_gps_info_loc.size() - before)) {
                    _gps_info_loc.truncate(before);
                    fail_too_many();
                    return;
                }
            }
        }
    }
    _status = 1;
    error_text.clear();
    dump();
}

// Adds one point from an entry of exactly three parts, longitude before latitude. "12.5;48.1;"
// passes with an empty altitude, while "12.5;48.1" has only two parts and is skipped without an
// error.
void class_gps_info::add_csv_point(const QString& coordinate, const QString& time)
{
    const QVector<QStringRef> v = coordinate.splitRef(QLatin1Char(';'));
    if (v.size() != 3)
        return;
    const QStringRef longitude = v.at(0).trimmed();
    const QStringRef latitude = v.at(1).trimmed();
    // Tested before anything is appended, so a refused entry leaves no half-filled point behind.
    if (!is_position(longitude.constData(), longitude.size(), latitude.constData(), latitude.size()))
        return;
    const QStringRef altitude = v.at(2).trimmed();
    const QString t = time.trimmed();
    gps_point& p = _gps_info_loc.append();
    _gps_info_loc.set(p, FIELD_TIME, t.constData(), t.size());
    _gps_info_loc.set(p, FIELD_LONGITUDE, longitude.constData(), longitude.size());
    _gps_info_loc.set(p, FIELD_LATITUDE, latitude.constData(), latitude.size());
    _gps_info_loc.set(p, FIELD_ALTITUDE, altitude.constData(), altitude.size());
}

// The same rules as the overload for QString, applied to the bytes themselves; the two must accept
// the same entries.
void class_gps_info::add_csv_point(const char* coordinate, int coordinate_n, const char* time, int time_n)
{
    piece v[3];
    int parts = 0;
    splitter s(coordinate, coordinate + coordinate_n, ';');
    // Goes as far as a fourth part and no further: that is enough to know that the entry is wrong,
    // and v has room for only three.
    while (s.more() && parts <= 3) {
        const piece part = s.next();
        if (parts < 3)
            v[parts] = part;
        ++parts;
    }
    if (parts != 3)
        return;
    const piece longitude = v[0].trimmed();
    const piece latitude = v[1].trimmed();
    if (!is_position(longitude.p, longitude.n, latitude.p, latitude.n))
        return;
    const piece altitude = v[2].trimmed();
    const piece t = piece{time, time_n}.trimmed();
    gps_point& p = _gps_info_loc.append();
    _gps_info_loc.set_ascii(p, FIELD_TIME, t.p, t.n);
    _gps_info_loc.set_ascii(p, FIELD_LONGITUDE, longitude.p, longitude.n);
    _gps_info_loc.set_ascii(p, FIELD_LATITUDE, latitude.p, latitude.n);
    _gps_info_loc.set_ascii(p, FIELD_ALTITUDE, altitude.p, altitude.n);
}

void class_gps_info::csv_point_columns(QString& coordinates, QString& times) const
{
    coordinates.clear();
    times.clear();
    // Room for a usual point, to avoid repeated growth; longer texts still fit, as the strings
    // grow when they need to.
    coordinates.reserve(_gps_info_loc.size() * 40);
    times.reserve(_gps_info_loc.size() * 11);
    bool first = true;
    for (const gps_point& p : _gps_info_loc) {
        // The separator goes before each point but the first, so both columns hold the same number
        // of entries, even where a point has no time. Two points give
        // "12.5;48.1;300#12.6;48.2;310" and two times joined by one "#".
        if (!first) {
            coordinates += QLatin1Char('#');
            times += QLatin1Char('#');
        }
        first = false;
        coordinates += clean(_gps_info_loc.text(p, FIELD_LONGITUDE), ",#;");
        coordinates += QLatin1Char(';');
        coordinates += clean(_gps_info_loc.text(p, FIELD_LATITUDE), ",#;");
        coordinates += QLatin1Char(';');
        coordinates += clean(_gps_info_loc.text(p, FIELD_ALTITUDE), ",#;");
        // A semicolon may stay in a time, because the readers split that column only at "#".
        times += clean(_gps_info_loc.text(p, FIELD_TIME), ",#");
    }
}

QByteArray class_gps_info::build_csv() const
{
    return make_csv(nullptr);
}

QByteArray class_gps_info::make_csv(const chunk_sink* sink) const
{
    // The columns are built in full just for the log, so this is done only when debug output is
    // on.
    if (lc_tracks().isDebugEnabled()) {
        QString coordinates;
        QString times;
        csv_point_columns(coordinates, times);
        qCDebug(lc_tracks).noquote() << "coordinates:" << coordinates << "times:" << times;
    }

    // Each text goes out as UTF-8 on its own, so that a piece never splits a character;
    // with a sink, out stays about one chunk long.
    const int chunk = 1 << 18;
    QByteArray out;
    // With a sink, the spare 4096 bytes take what the last append adds beyond a chunk. Without
    // one, 51 bytes a point match the 40 and 11 used in csv_point_columns().
    out.reserve(sink ? chunk + 4096 : 512 + _gps_info_loc.size() * 51);
    const auto put = [&](const QString& text) {
        out += text.toUtf8();
        // Tested only after a whole text has been added, so a chunk can be longer than the set
        // size when that text is long.
        if (sink && out.size() >= chunk) {
            (*sink)(out);
            out.clear();
        }
    };
    const auto flush = [&] {
        if (sink && out.size() >= chunk) {
            (*sink)(out);
            out.clear();
        }
    };
    // A plain number as its bytes, anything else cleaned of the separators.
    const auto put_field = [&](const gps_point& p, int field, const char* separators) {
        char buf[24];
        // A negative length means that the field is not held as a plain number and has to go
        // through its text. A plain number cannot contain a separator, so it needs no cleaning.
        const int n = gps_point_list::plain(p, field, buf);
        if (n >= 0)
            out.append(buf, n);
        else
            out += clean(_gps_info_loc.text(p, field), separators).toUtf8();
    };
    // Times and coordinates are written by separate passes over the same list, so entry i of one
    // column belongs to entry i of the other. The result has the form that csv_point_columns()
    // gives.
    const auto put_times = [&] {
        bool first = true;
        for (const gps_point& p : _gps_info_loc) {
            if (!first)
                out += '#';
            first = false;
            put_field(p, FIELD_TIME, ",#");
            flush();
        }
    };
    const auto put_coordinates = [&] {
        bool first = true;
        for (const gps_point& p : _gps_info_loc) {
            if (!first)
                out += '#';
            first = false;
            put_field(p, FIELD_LONGITUDE, ",#;");
            out += ';';
            put_field(p, FIELD_LATITUDE, ",#;");
            out += ';';
            put_field(p, FIELD_ALTITUDE, ",#;");
            flush();
        }
    };

    // The place in this array ties a key to its value in the next one. Adding or moving a key
    // means changing both arrays, the three loop bounds or sizes that say 13, and the indexes 7
    // and 9 tested below.
    const char* const keys[13] = {"Document.description",
                                  "Document.name",
                                  "LineStyle.color",
                                  "LineStyle.width",
                                  "Placemark.description",
                                  "Placemark.name",
                                  "PolyStyle.color",
                                  "KTQPositioningTime",
                                  "Style#id",
                                  "coordinates",
                                  "extrude",
                                  "styleUrl",
                                  "tessellate"};
    // The point columns are written where their keys stand, from the points.
    const QString* const values[13] = {&_document_description,
                                       &_document_name,
                                       &_style_line_color,
                                       &_style_line_width,
                                       &_mark_description,
                                       &_mark_name,
                                       &_style_poly_color,
                                       nullptr,
                                       &_style_id,
                                       nullptr,
                                       &_mark_ls_extrude,
                                       &_mark_styleUrl,
                                       &_mark_tessellate};
    for (int i = 0; i < 13; ++i) {
        if (i)
            out += ',';
        out += keys[i];
    }
    out += '\n';
    // No line feed follows the last value, since the readers would count it as a third line and
    // refuse the file.
    for (int i = 0; i < 13; ++i) {
        if (i)
            out += ',';
        // These two entries are null in values, so they must be caught before the pointer is
        // followed.
        if (i == 7)
            put_times();
        else if (i == 9)
            put_coordinates();
        else
            put(clean(*values[i], ","));
    }
    if (sink) {
        // The last part is usually shorter than a chunk and has not been passed on yet.
        if (!out.isEmpty())
            (*sink)(out);
        return QByteArray();
    }
    return out;
}
