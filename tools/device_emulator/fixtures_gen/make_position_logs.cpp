// Writes the position logs of the simulated device's "used" state, the control file
// that lists them and the list of logs the device lets a PC delete (device.ini): eight days of a user's
// walks, runs, rides and single fixes around Tokyo, of every log kind in each of the device's four formats.
//
//   make_position_logs STATE_FOLDER
//
// The tracks follow real streets at a walker's, runner's or rider's pace, with the
// wander of a GPS fix; everything is computed from fixed seeds, so every build
// writes the same bytes.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Used twice: it names the folder under fm/ that holds the logs, and the control file's header
// repeats it after "IMEI:". Both come from this one constant, so they always agree.
const char imei[] = "356938035643809";
const char title[] = "Taro's Roamlet";
const char model[] = "RL-Q31";
constexpr int jst = 9 * 3600;
// Subtracted from Unix seconds in write_csv, the only format here that counts time from this date.
constexpr qint64 gps_epoch = 315964800; // 1980-01-06 00:00:00 UTC in Unix seconds

struct waypoint
{
    double lat;
    double lon;
};

// along() needs at least two points, because it reads the points at both ends of a leg even for
// the first fix. A route may end where it began, as palace_run does: progress is measured as
// distance covered, not by position.
struct route
{
    QVector<waypoint> points;
    double altitude; // metres, around which the fixes vary
};

// Streets and paths the user takes.
const route commute = {{{35.68124, 139.76712}, // Tokyo Station, Marunouchi side
                        {35.68302, 139.76431},
                        {35.68410, 139.76122}, // Wadakura gate
                        {35.68751, 139.75900},
                        {35.69020, 139.75680}, // Takebashi
                        {35.69238, 139.75410},
                        {35.69545, 139.75163}}, // Kudanshita
                       18};
const route evening_walk = {{{35.69545, 139.75163}, // Kudanshita
                             {35.69490, 139.75420},
                             {35.69431, 139.75640},
                             {35.69588, 139.75808}}, // Jimbocho
                            22};
const route palace_run = {{{35.67790, 139.75270}, // Sakuradamon
                           {35.68070, 139.74690},
                           {35.68400, 139.74400}, // Hanzomon
                           {35.68780, 139.74420},
                           {35.69050, 139.74500}, // Chidorigafuchi
                           {35.69110, 139.75090},
                           {35.69040, 139.75630}, // Takebashi
                           {35.68530, 139.76260}, // Otemon
                           {35.68000, 139.76000}, // Babasakimon
                           {35.67790, 139.75270}},
                          24};
const route river_ride = {{{35.71060, 139.79660}, // Asakusa, Azuma bridge
                           {35.70620, 139.79500},
                           {35.70350, 139.79250}, // Kuramae
                           {35.69880, 139.79090},
                           {35.69600, 139.79150}, // Ryogoku
                           {35.68900, 139.79380},
                           {35.68300, 139.79600}, // Kiyosumi
                           {35.67400, 139.79100},
                           {35.66400, 139.78400}}, // Tsukishima
                          6};
const route park_walk = {{{35.67160, 139.69490}, // Yoyogi Park, Harajuku gate
                          {35.67380, 139.69310},
                          {35.67510, 139.69600},
                          {35.67270, 139.69860},
                          {35.67020, 139.70270}}, // Harajuku
                         38};

const waypoint home = {35.70290, 139.57970};    // Kichijoji
const waypoint lunch = {35.69480, 139.75320};   // near the office
const waypoint shop = {35.69050, 139.70050};    // Shinjuku
const waypoint asakusa = {35.71480, 139.79660}; // Senso-ji

// One position at one moment. The time stays in UTC here, and each writer turns it into the form
// its format wants.
struct fix
{
    qint64 utc; // Unix seconds
    double lat;
    double lon;
    double alt;
};

// A small fixed-seed generator for the wander of the fixes.
class noise
{
public:
    // The multiplication spreads neighbouring seeds such as 1 and 2 over the whole 32-bit range,
    // so logs with consecutive seeds don't begin with similar wander. Unsigned overflow simply
    // wraps.
    explicit noise(quint32 seed) : state(seed * 2654435761u + 1) {}
    // A linear congruential step modulo 2^32. The lowest 8 bits, the least random ones of such a
    // generator, are dropped; the remaining 24-bit value divided by 2^23 lies from 0 to just under
    // 2, so the result can be -1 but never 1.
    double next() // -1 .. 1
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 23) - 1.0;
    }

private:
    quint32 state;
};

// Treats the ground as flat, which is accurate enough for legs of a few hundred metres. A degree
// of longitude shrinks with the cosine of the latitude: near 35.68 degrees, 0.001 degree is about
// 111 m northwards but only about 90 m eastwards.
double metres_between(const waypoint& a, const waypoint& b)
{
    const double k = 111320.0;
    const double dy = (b.lat - a.lat) * k;
    const double dx = (b.lon - a.lon) * k * std::cos(a.lat * M_PI / 180.0);
    return std::sqrt(dx * dx + dy * dy);
}

// Fixes every interval seconds from start along the route at about speed m/s, to its end.
QVector<fix> along(const route& r, qint64 start, double speed, int interval, quint32 seed)
{
    // One generator serves the whole track, so the order of the draws is part of the output. Each
    // fix draws latitude, longitude and altitude, in that order because a braced list is evaluated
    // left to right, and then the pace. An extra draw would change everything after it.
    noise n(seed);
    // at[i] is the distance in metres from the start of the route to point i, so it never
    // decreases and its last element is the length of the route.
    QVector<double> at{0};
    for (int i = 1; i < r.points.size(); ++i)
        at.append(at.last() + metres_between(r.points[i - 1], r.points[i]));
    QVector<fix> out;
    double travelled = 0;
    double pace = 1;
    // The loop has no condition of its own: a fix is added first and the end is tested afterwards,
    // so even the shortest route yields a fix at its end. It finishes only if speed and interval
    // are above zero.
    for (qint64 t = start;; t += interval) {
        // Capped at the route's length, so the last fix lies at the final point, apart from its
        // wander, instead of beyond it.
        const double d = qMin(travelled, at.last());
        // Finds the leg that contains d: the first one whose end is not before d. With at = {0,
        // 200, 500} and d = 275 this gives seg 2, and f below becomes 75 / 300 = 0.25.
        int seg = 1;
        while (seg < at.size() - 1 && at[seg] < d)
            ++seg;
        // Two equal neighbouring points make a leg of length zero; the test avoids dividing by it.
        const double f = at[seg] > at[seg - 1] ? (d - at[seg - 1]) / (at[seg] - at[seg - 1]) : 0;
        const waypoint& a = r.points[seg - 1];
        const waypoint& b = r.points[seg];
        // Some 3 m of wander, and a hill or two.
        out.append({t, a.lat + (b.lat - a.lat) * f + n.next() * 0.000027,
                    a.lon + (b.lon - a.lon) * f + n.next() * 0.000033,
                    r.altitude + 4 * std::sin(d / 700.0) + n.next() * 1.5});
        // This comparison of doubles is reliable, because the qMin above returns at.last() itself
        // once the end is reached.
        if (d >= at.last())
            break;
        // The pace drifts: lights, a slope, a breath.
        pace = qBound(0.6, pace + n.next() * 0.15, 1.3);
        // Sets the distance for the next fix. The commute at 1.35 m/s with a fix every 20 s moves
        // 27 m at pace 1, and between 16.2 m and 35.1 m at the limits of the pace.
        travelled += speed * pace * interval;
    }
    return out;
}

QVector<fix> single(const waypoint& w, double altitude, qint64 at, quint32 seed)
{
    noise n(seed);
    return {{at, w.lat + n.next() * 0.00004, w.lon + n.next() * 0.00005, altitude + n.next() * 2}};
}

QDateTime local(qint64 utc)
{
    // A fixed offset rather than the machine's own time zone, so file names and times come out the
    // same wherever the program runs.
    return QDateTime::fromSecsSinceEpoch(utc, Qt::OffsetFromUTC, jst);
}

QByteArray num(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

// Builds the degrees-and-minutes form of NMEA: 35.68124 with 2 degree digits becomes "3540.8744",
// since 0.68124 * 60 = 40.8744. Minutes below ten get a leading zero to keep the field 7 wide. The
// sign is dropped here; write_nmea adds the hemisphere letter.
QByteArray nmea_angle(double degrees, int degree_digits)
{
    const double a = std::fabs(degrees);
    const int d = int(a);
    const double minutes = (a - d) * 60;
    QByteArray text = QByteArray::number(d).rightJustified(degree_digits, '0');
    return text + num(minutes, 4).rightJustified(7, '0');
}

// The checksum is the XOR of the characters between "$" and "*", neither of them included, so the
// body must be passed without them. It is padded to two digits: a sum of 7 is written "07".
QByteArray nmea_sentence(const QByteArray& body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + '\n';
}

// The start time in the metadata is that of the first fix, so the list must not be empty. The kind
// goes in unescaped and must therefore hold no XML markup characters.
QByteArray write_gpx(const QByteArray& kind, const QVector<fix>& fixes)
{
    auto z = [](qint64 t) {
        return QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
            .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))
            .toLatin1();
    };
    QByteArray out = "<?xml  version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                     "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"" +
                     QByteArray(model) + "\">\n   <metadata>\n      <name>" + kind + "</name>\n      <time>" +
                     z(fixes.first().utc) + "</time>\n   </metadata>\n   <trk>\n      <name>" + kind +
                     "</name>\n      <trkseg>\n";
    for (const fix& f : fixes)
        out += "         <trkpt lat=\"" + num(f.lat, 6) + "\" lon=\"" + num(f.lon, 6) +
               "\">\n            <ele>" + num(f.alt, 1) + "</ele>\n            <time>" + z(f.utc) +
               "</time>\n         </trkpt>\n";
    return out + "      </trkseg>\n   </trk>\n</gpx>\n";
}

// Positions and times go into two separate lists filled in the same pass: the nth time belongs to
// the nth coordinate. Longitude comes first, as KML wants, and the times are local with their
// offset, such as 2014-03-05T08:21:00+09:00.
QByteArray write_kml(const QByteArray& kind, const QVector<fix>& fixes)
{
    QByteArray coordinates, times;
    for (const fix& f : fixes) {
        coordinates += num(f.lon, 6) + ',' + num(f.lat, 6) + ',' + num(f.alt, 1) + '\n';
        times += local(f.utc).toString(Qt::ISODate).toLatin1() + ",\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
           "   <Document>\n      <name>" +
           kind + "</name>\n      <description></description>\n      <Placemark>\n         <name>" + kind +
           "</name>\n         <description></description>\n         <LineString>\n"
           "            <tessellate>1</tessellate>\n            <coordinates>" +
           coordinates + "</coordinates>\n            <KTQPositioningTime>" + times +
           "</KTQPositioningTime>\n         </LineString>\n      </Placemark>\n   </Document>\n</kml>\n";
}

// Each fix becomes two sentences with the same time and position, because only RMC carries the
// date and only GGA the altitude. The kind appears nowhere in the content, so a log in this format
// shows it only in its file name and its control record.
QByteArray write_nmea(const QVector<fix>& fixes)
{
    QByteArray out;
    for (const fix& f : fixes) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(f.utc, Qt::UTC);
        const QByteArray hms = t.toString(QStringLiteral("HHmmss")).toLatin1() + ".000";
        const QByteArray lat = nmea_angle(f.lat, 2) + (f.lat < 0 ? ",S" : ",N");
        const QByteArray lon = nmea_angle(f.lon, 3) + (f.lon < 0 ? ",W" : ",E");
        out += nmea_sentence("GPRMC," + hms + ",A," + lat + ',' + lon + ",,," +
                             t.toString(QStringLiteral("ddMMyy")).toLatin1() + ",,");
        out += nmea_sentence("GPGGA," + hms + ',' + lat + ',' + lon + ",1,,," + num(f.alt, 0) + ",,,,");
    }
    return out;
}

QByteArray write_csv(const QByteArray& kind, const QVector<fix>& fixes)
{
    // Commas separate the three columns, so the parts of a coordinate are joined with ";" and the
    // fixes with "#". Both lists have one entry per fix, in the same order.
    QByteArrayList times, coordinates;
    for (const fix& f : fixes) {
        // A plain difference of seconds: 2014-02-26 07:00 in Tokyo is 1393365600 in Unix time and
        // 1077400800 here.
        times << QByteArray::number(f.utc - gps_epoch);
        coordinates << num(f.lon, 6) + ';' + num(f.lat, 6) + ';' + num(f.alt, 1);
    }
    // Two lines, keys and values, and nothing after them.
    return "Document.name,KTQPositioningTime,coordinates\n" + kind + ',' + times.join('#') + ',' +
           coordinates.join('#');
}

// The fixes must be in time order and not empty: main takes the log's start and end from the first
// and the last one.
struct log_entry
{
    QByteArray kind;
    QVector<fix> fixes;
};

// Writes the lowest byte first whatever the host's byte order: 1000 (0x3E8) becomes E8 03 00 00.
// The shifts work on an unsigned copy.
void put_le32(char* at, qint32 v)
{
    const quint32 u = quint32(v);
    for (int i = 0; i < 4; ++i)
        at[i] = char((u >> (8 * i)) & 0xFF);
}

// Cuts text that is too long and writes neither padding nor a terminator, so the target must
// already be filled with zeros, as ctrl is.
void put_text(char* at, const QByteArray& text, int width)
{
    std::memcpy(at, text.constData(), size_t(qMin(text.size(), width)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_position_logs STATE_FOLDER\n");
        return 2;
    }
    const QString state = QString::fromLocal8Bit(argv[1]);
    const QString folder_on_device = QStringLiteral("fm/") + QLatin1String(imei);
    const QString folder = state + QStringLiteral("/files/") + folder_on_device;
    // Creates the missing parents too, among them files/fm, where the control file is written at
    // the end. A folder that already exists is no error.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_position_logs: cannot make %s\n", qPrintable(folder));
        return 1;
    }

    // Eight days up to the device's clock (2014-03-05 12:30 local time).
    QVector<log_entry> logs;
    const QDate first(2014, 2, 26);
    // Every log takes the next seed, so each has its own wander. Adding or removing a log in the
    // middle shifts the seeds of all later ones and changes their bytes.
    quint32 seed = 1;
    for (QDate day = first; day <= QDate(2014, 3, 5); day = day.addDays(1)) {
        auto at = [&](int h, int m) {
            return QDateTime(day, QTime(h, m), Qt::OffsetFromUTC, jst).toSecsSinceEpoch();
        };
        // Qt counts the days from Monday = 1 to Sunday = 7.
        const bool weekend = day.dayOfWeek() >= 6;
        // The device's clock stands at 12:30 on this day, so the evening walk at 18:34 would lie
        // in its future and is left out.
        const bool last_day = day == QDate(2014, 3, 5);
        if (!weekend) {
            logs.append({"Schedule", single(home, 55, at(7, 0), seed++)});
            logs.append({"DurIdo", along(commute, at(8, 21), 1.35, 20, seed++)});
            logs.append({"SipCmd", single(lunch, 20, at(12, 10) + 7, seed++)});
            if (!last_day)
                logs.append({"CopCmd", along(evening_walk, at(18, 34), 1.25, 30, seed++)});
            if (day.dayOfWeek() == 4 || day.dayOfWeek() == 1)
                logs.append({"SipMan", single(shop, 40, at(19, 48) + 21, seed++)});
        } else {
            logs.append({"DurIdo", along(palace_run, at(7, 32), 2.8, 15, seed++)});
            logs.append({"DurIdo", along(river_ride, at(13, 40), 4.6, 20, seed++)});
            logs.append({"SipMan", single(asakusa, 8, at(16, 5) + 43, seed++)});
            // Sunday's walk starts at 10:15 but is added after the ride and the 16:05 fix, so the
            // logs, and with them the control records, are not strictly in order of time.
            if (day.dayOfWeek() == 7)
                logs.append({"CopCmd", along(park_walk, at(10, 15), 1.2, 30, seed++)});
        }
    }

    // Every kind used above must appear here, since its position serves as the index into
    // per_kind, which has one counter for each of the five.
    const QList<QByteArray> kinds = {"CopCmd", "DurIdo", "SipCmd", "SipMan", "Schedule"};
    // The order must match the cases of the switch below, as the same number picks both the writer
    // and the extension.
    const char* const extensions[] = {"gpx", "kml", "nmea", "csv"};
    int per_kind[5] = {};
    QByteArrayList names;
    // One header and one record per log, 179 bytes each: the 32 logs above give 33 * 179 = 5907
    // bytes. The zeros also end and pad the text fields.
    QByteArray ctrl(179 * (logs.size() + 1), '\0');
    // The header holds the number of records at 0, the IMEI text at 4 and the title at 54; the
    // title's 125 bytes end exactly at 179.
    put_le32(ctrl.data(), logs.size());
    put_text(ctrl.data() + 4, QByteArray("IMEI:") + imei, 50);
    put_text(ctrl.data() + 54, QByteArray(title), 125);
    for (int i = 0; i < logs.size(); ++i) {
        const log_entry& log = logs[i];
        // Each kind goes through the four formats in turn.
        const int k = kinds.indexOf(log.kind);
        // The kind's index shifts where its cycle starts: DurIdo (1) begins with kml, then nmea,
        // csv and gpx. The rarest kind, SipMan, has four logs, just enough to appear in every
        // format.
        const int format = (k + per_kind[k]++) % 4;
        QByteArray content;
        switch (format) {
        case 0:
            content = write_gpx(log.kind, log.fixes);
            break;
        case 1:
            content = write_kml(log.kind, log.fixes);
            break;
        case 2:
            content = write_nmea(log.fixes);
            break;
        default:
            content = write_csv(log.kind, log.fixes);
        }
        const QDateTime start = local(log.fixes.first().utc);
        const QDateTime end = local(log.fixes.last().utc);
        // The kind, then start and end to the second. A single fix has both the same, as in
        // SipCmd2014022612100720140226121007.nmea. No two logs of a kind start at the same second,
        // so no file overwrites another.
        const QByteArray name = log.kind + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
                                end.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + '.' +
                                extensions[format];
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
            std::fprintf(stderr, "make_position_logs: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // Record i follows the header. Its fields are the name at 0, size at 128, kind at 132,
        // start at 153 and end at 166; bytes 165 and 178 stay zero and end the two 12-digit times.
        char* r = ctrl.data() + 179 * (i + 1);
        // The same full device path goes into the record and into device.ini, so the two lists
        // match. The longest here has 64 characters, well within the field's 128 bytes.
        names << "fs:/" + folder_on_device.toLatin1() + '/' + name;
        put_text(r, names.last(), 128);
        put_le32(r + 128, content.size());
        put_text(r + 132, log.kind, 21);
        put_text(r + 153, start.toString(QStringLiteral("yyyyMMddHHmm")).toLatin1(), 12);
        put_text(r + 166, end.toString(QStringLiteral("yyyyMMddHHmm")).toLatin1(), 12);
    }
    // The device deletes a log that its list names: the state's [members] logs.
    QFile ini(state + QStringLiteral("/device.ini"));
    if (!ini.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_position_logs: no device.ini in %s\n", qPrintable(state));
        return 1;
    }
    QByteArray settings = ini.readAll();
    ini.close();
    // The search includes both line breaks, so the section header must stand alone on its line and
    // cannot be the first line of the file.
    const int members = settings.indexOf("\n[members]\n");
    // A second run on the same state stops here, because the first one has added the key; start
    // again from a fresh device.ini. The key is looked for in the whole file, not just in this
    // section.
    if (members < 0 || settings.contains("\nlogs =") || settings.contains("\nlogs=")) {
        std::fprintf(stderr, "make_position_logs: device.ini needs a [members] section without logs\n");
        return 1;
    }
    // The searched text is 11 characters long, so the new line lands directly below the section
    // header.
    settings.insert(members + 11, "logs = " + names.join(", ") + '\n');
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) || ini.write(settings) != settings.size()) {
        std::fprintf(stderr, "make_position_logs: cannot write device.ini\n");
        return 1;
    }

    // Written last, so exit code 0 means that the logs, device.ini and this file were all written.
    QFile ctrl_file(state + QStringLiteral("/files/fm/__position_log_ctrl.ctrl"));
    if (!ctrl_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || ctrl_file.write(ctrl) != ctrl.size()) {
        std::fprintf(stderr, "make_position_logs: cannot write the control file\n");
        return 1;
    }
    return 0;
}
