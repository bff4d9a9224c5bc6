#pragma once

#include "gps_point_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace track_file {
class input;
}

// One position log in memory: its points and the descriptive texts of a KML or CSV
// source, with the readers and writers of the four track formats.
//
// Kinds: 0 KML, 1 NMEA, 2 GPX, 3 CSV. Status: -1 cleared (or input not opened, or a
// write of an unknown kind), 1 read, -2 read failed, 2 written, -3 output not written.
class class_gps_info : public QObject
{
    Q_OBJECT

public:
    enum
    {
        KIND_KML = 0,
        KIND_NMEA = 1,
        KIND_GPX = 2,
        KIND_CSV = 3
    };

    explicit class_gps_info(QObject* parent = nullptr);

    void clear();
    void parse(const QByteArray& data, int kind);
    void read_file(const QString& path, int kind);
    void write_file(const QString& path, int kind);

    int convert_buffer(const QByteArray& data, const QString& out_path, int from_kind, int to_kind);
    int convert_file(const QString& in_path, const QString& out_path, int from_kind, int to_kind);

    int get_status() const { return _status; }
    // Why the last read or write failed (the line and column for XML); empty after a success.
    QString get_error() const { return error_text; }
    // The points as texts: a copy of each, for short tracks.
    QList<gps_loc> get_points() const;
    // The points as held, without a copy.
    const gps_point_list& points() const { return _gps_info_loc; }
    int point_count() const { return _gps_info_loc.size(); }
    // The most points a read takes: one that finds more stops there and fails, and
    // too_many_points() says so. 0 (the start) for no bound.
    void set_point_limit(int most) { point_limit = most; }
    bool too_many_points() const { return over_limit; }
    void set_path_log(bool path_log) { _path_log = path_log; }
    bool is_path_log() const { return _path_log; }

    // The file contents each writer produces, without touching the disk.
    QByteArray build_kml() const;
    QByteArray build_gpx() const;
    QByteArray build_nmea() const;
    QByteArray build_csv() const;

    void write_kml(const QString& path);
    void write_nmea(const QString& path);
    void write_gpx(const QString& path);
    void write_csv(const QString& path);

    void csv_point_columns(QString& coordinates, QString& times) const;
    void dump() const;

    // Time and coordinate conversions shared with the viewer.
    static QDateTime gps_seconds_to_utc(const QString& seconds);
    static QDateTime gps_seconds_to_date_time(const QString& seconds);
    static QString gps_seconds_to_kml_time(const QString& seconds);
    static QString gps_seconds_to_gpx_time(const QString& seconds);
    static QString iso_time_to_gps_seconds(const QString& text);
    static QString utc_text_to_gps_seconds(const QString& text);
    static void nmea_to_degrees(double& value);
    // Whether a point may stand there: finite numbers within +-180 east and +-90 north.
    // Anything else (a number out of range, NaN, infinity, no number) is no point.
    static bool is_position(double longitude, double latitude)
    {
        return longitude >= -180 && longitude <= 180 && latitude >= -90 && latitude <= 90;
    }
    static bool is_position(const QString& longitude, const QString& latitude);
    static bool is_position(const QChar* longitude, int longitude_n, const QChar* latitude, int latitude_n);
    static bool is_position(const char* longitude, int longitude_n, const char* latitude,
                            int latitude_n); // ASCII
    // The altitude as a field of a format that separates its fields with the given
    // characters (and line ends): as it stands, trimmed, or empty when it would still
    // break the field apart (a text no reader takes for an altitude anyway).
    static QString altitude_field(const QString& altitude, const char* separators);
    static QString degrees_to_nmea(double degrees);
    static QString make_gprmc(const gps_loc& point);
    static QString make_gpgga(const gps_loc& point);

    // The descriptive texts of a KML or CSV source.
    QString _document_name;
    QString _document_description;
    QString _style_id;
    QString _style_line_color;
    QString _style_line_width;
    QString _style_poly_color;
    QString _mark_name;
    QString _mark_description;
    QString _mark_styleUrl;
    QString _mark_ls_extrude;
    QString _mark_tessellate;

private:
    // Each reader reads data; from a file, in gives the pages it has passed back.
    void parse(const QByteArray& data, int kind, track_file::input* in);
    void read_kml(const QByteArray& data, track_file::input* in);
    void read_nmea(const QByteArray& data, track_file::input* in);
    void read_gpx(const QByteArray& data, track_file::input* in);
    void read_csv(const QByteArray& data, track_file::input* in);
    // The CSV reader for a text that is not plain UTF-8.
    void read_csv_text(const QString& text);
    void add_csv_point(const QString& coordinate, const QString& time);
    void add_csv_point(const char* coordinate, int coordinate_n, const char* time, int time_n); // ASCII
    // Whether the points read so far go past the limit; a reader stops there.
    bool past_limit(int points) const { return point_limit > 0 && points > point_limit; }
    void fail_too_many();
    // The writers' content, piece by piece to sink when one is given (then the result
    // is empty; a piece lives only for the call), else whole.
    using chunk_sink = std::function<void(const QByteArray&)>;
    QByteArray make_kml(const chunk_sink* sink) const;
    QByteArray make_gpx(const chunk_sink* sink) const;
    QByteArray make_nmea(const chunk_sink* sink) const;
    QByteArray make_csv(const chunk_sink* sink) const;
    void save(const QString& path, QByteArray (class_gps_info::*make)(const chunk_sink*) const);
    int convert_read(const QString& out_path, int to_kind);
    void fail_read(const QString& why);

    gps_point_list _gps_info_loc;
    int point_limit = 0;
    bool over_limit = false;
    bool _path_log = false;
    int _status = -1;
    QString error_text;
    // After a read that found no points: what the input held instead, if it says.
    QString no_points_cause;
};
