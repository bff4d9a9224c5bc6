// The system's own CSV: a key line and a value line, no quoting; the points are two
// values, "lon;lat;alt" entries and times, each joined by "#".
#include "class_gps_info.h"

#include "tracks_log.h"

#include <QHash>
#include <QVector>

namespace {

// The format has no quoting, so a separator inside a value would make the whole file
// unreadable (and its reader stops at a zero byte); such characters are written as
// blanks instead.
QString sanitised(const QString& value, const char* separators)
{
    QString out = value;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        if (u == 0 || u == '\n' || u == '\r' || (u < 128 && strchr(separators, char(u))))
            c = QLatin1Char(' ');
    }
    return out;
}

bool needs_sanitising(const QString& value, const char* separators)
{
    for (const QChar c : value) {
        const ushort u = c.unicode();
        if (u == 0 || u == '\n' || u == '\r' || (u < 128 && strchr(separators, char(u))))
            return true;
    }
    return false;
}

inline QString clean(const QString& value, const char* separators)
{
    return needs_sanitising(value, separators) ? sanitised(value, separators) : value;
}

} // namespace

void class_gps_info::read_csv(const QByteArray& data)
{
    const QString text = QString::fromUtf8(data);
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
    add_csv_points(get("coordinates"), get("KTQPositioningTime"), _gps_info_loc);
    _status = 1;
    error_text.clear();
    dump();
}

void class_gps_info::add_csv_points(const QString& coordinates, const QString& times,
                                    QList<gps_loc>& out) const
{
    // One point without a time has an empty time column, which still pairs with its
    // coordinates.
    if (coordinates.isEmpty())
        return;
    const QVector<QStringRef> c = coordinates.splitRef(QLatin1Char('#'));
    const QVector<QStringRef> t = times.splitRef(QLatin1Char('#'));
    if (c.size() != t.size() || c.isEmpty())
        return;
    out.reserve(out.size() + c.size());
    for (int i = 0; i < c.size(); ++i) {
        const QVector<QStringRef> v = c.at(i).split(QLatin1Char(';'));
        if (v.size() != 3)
            continue;
        gps_loc p;
        p.longitude = v.at(0).trimmed().toString();
        p.latitude = v.at(1).trimmed().toString();
        if (!is_position(p.longitude, p.latitude))
            continue;
        p.time = t.at(i).trimmed().toString();
        p.altitude = v.at(2).trimmed().toString();
        out.append(p);
    }
}

void class_gps_info::csv_point_columns(QString& coordinates, QString& times) const
{
    coordinates.clear();
    times.clear();
    coordinates.reserve(_gps_info_loc.size() * 40);
    times.reserve(_gps_info_loc.size() * 11);
    bool first = true;
    for (const gps_loc& p : _gps_info_loc) {
        if (!first) {
            coordinates += QLatin1Char('#');
            times += QLatin1Char('#');
        }
        first = false;
        coordinates += clean(p.longitude, ",#;");
        coordinates += QLatin1Char(';');
        coordinates += clean(p.latitude, ",#;");
        coordinates += QLatin1Char(';');
        coordinates += clean(p.altitude, ",#;");
        times += clean(p.time, ",#");
    }
}

QByteArray class_gps_info::build_csv() const
{
    return make_csv(nullptr);
}

QByteArray class_gps_info::make_csv(const chunk_sink* sink) const
{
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
    out.reserve(sink ? chunk + 4096 : 512 + _gps_info_loc.size() * 51);
    const auto put = [&](const QString& text) {
        out += text.toUtf8();
        if (sink && out.size() >= chunk) {
            (*sink)(out);
            out.clear();
        }
    };
    const auto put_times = [&] {
        bool first = true;
        for (const gps_loc& p : _gps_info_loc) {
            if (!first)
                out += '#';
            first = false;
            put(clean(p.time, ",#"));
        }
    };
    const auto put_coordinates = [&] {
        bool first = true;
        for (const gps_loc& p : _gps_info_loc) {
            if (!first)
                out += '#';
            first = false;
            put(clean(p.longitude, ",#;") + QLatin1Char(';') + clean(p.latitude, ",#;") + QLatin1Char(';') +
                clean(p.altitude, ",#;"));
        }
    };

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
    for (int i = 0; i < 13; ++i) {
        if (i)
            out += ',';
        if (i == 7)
            put_times();
        else if (i == 9)
            put_coordinates();
        else
            put(clean(*values[i], ","));
    }
    if (sink) {
        if (!out.isEmpty())
            (*sink)(out);
        return QByteArray();
    }
    return out;
}
