#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

// Places the photos of one folder on the markers of the logs shown on the map: each
// photo gets its capture time (from its metadata, else the file's modification time)
// and joins the marker of a "CopCmd" or "DurIdo" log recorded nearest to it, at most
// 1800 s away. The viewer owns one; match_marker runs on a worker thread while the
// viewer waits under its progress dialog, everything else on the GUI thread.
class photo_marker_mapping : public QObject
{
    Q_OBJECT

public:
    enum
    {
        state_none = -11, // no run has ended, or a stop was asked for
        state_no_markers = -1,
        state_stopped = -2,
        state_finished = 0,
    };

    explicit photo_marker_mapping(QObject* parent = nullptr);
    ~photo_marker_mapping() override;

    // The photo folder, key image_file_path of app_config.xml (empty when missing).
    QString get_image_file_path();
    void set_image_file_path(const QString& folder);

    // The folder's JPEG and TIFF files (not PNG), by name without regard to case;
    // files only: no folder, pipe or device, and no subfolder is entered.
    static QStringList get_image_files(const QString& folder);
    // The photo's capture time: its original, digitized or modification date from
    // its metadata, else the file's modification time (local clock).
    static QDateTime get_photo_time(const QString& path);
    // "yyyy:MM:dd HH:mm:ss" as Exif writes it, or XMP's ISO form
    // ("yyyy-MM-ddTHH:mm[:ss[.s]][zone]", the clock reading before the zone);
    // invalid for anything else.
    static QDateTime parse_exif_time(const QString& text);
    // Markers of logs other than "CopCmd" and "DurIdo" take no photos.
    static bool is_skipped_marker(const QMap<QString, QVariant>& marker);
    // Seconds between two clock readings; both are re-labelled as UTC first.
    static int secs_apart(QDateTime& a, QDateTime& b);
    // Drops "img" from every marker that takes part.
    static void clear_marker_photos(QList<QVariant>& markers);
    void add_matched_tag(const QString& tag);

    // One run over folder's photos: attaches each photo's path to the "img" list of
    // its marker in markers. Returns the new state (0, -1 or -2).
    int match_marker(QString folder, QList<QVariant>& markers);

    QList<QVariant> get_marker_list() const { return result_markers; }
    QStringList get_matched_tags() const { return matched_tags; }
    // The photos of every result marker whose "date" is date, in list order.
    QStringList matched_photoes_in_date(const QString& date) const;
    // The photos of a clicked marker first (matched_photoes_in_date), then those of
    // the other markers of its log (tag), each marker once, in list order.
    QStringList matched_photoes_of_log(const QString& date, const QString& tag) const;
    int get_state() const { return state; }

public slots:
    void slot_stop_matching();

signals:
    void signal_matching_process(int current, int total);

private:
    QList<QVariant> result_markers;
    QStringList matched_tags;
    std::atomic<int> state;
    std::atomic<bool> run_flag;
    // Of the result markers: their photos by date text, and their places by tag.
    QHash<QString, QStringList> photos_by_date;
    QHash<QString, QList<int>> markers_by_tag;
};
