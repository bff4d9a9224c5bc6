/*
 * Matches a folder's photos to markers by time and keeps the outcome for later lookups. A run in
 * match_marker clears old photos from the markers, lists the files, indexes the marker times, and
 * adds each photo's path to the nearest marker's "img" list. Only a run that gets to its end
 * copies the markers to result_markers and fills the tables by date and tag, which the
 * matched_photoes methods read. The state and the run flag are atomic because a stop may come from
 * another thread while a run is going on.
 */
#include "photo_marker_mapping.h"

#include "class_config_xml.h"
#include "class_image_metadata.h"
#include "log_list_style.h"
#include "photo_marker_index.h"
#include "td_log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>

namespace {

const QString image_path_key = QStringLiteral("image_file_path");

} // namespace

// Until a run ends the state is state_none, so a redraw asked for too early finds no finished
// result.
photo_marker_mapping::photo_marker_mapping(QObject* parent)
    : QObject(parent), state(state_none), run_flag(true)
{
}

photo_marker_mapping::~photo_marker_mapping() = default;

QString photo_marker_mapping::get_image_file_path()
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    return config.get_value(image_path_key);
}

// A failed write is only logged; the caller is not told and the earlier stored value is what a
// later read has to go by.
void photo_marker_mapping::set_image_file_path(const QString& folder)
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    if (!config.set_value(image_path_key, folder))
        qCWarning(TD_LOG) << "photo_marker_mapping: the photo folder was not stored in" << config.file_path();
}

QStringList photo_marker_mapping::get_image_files(const QString& folder)
{
    QStringList out;
    // QDir takes an empty path as the working directory, whose pictures would otherwise be listed.
    if (folder.isEmpty())
        return out;
    QDir dir(folder);
    // QDir compares name patterns without regard to case by default, so "*.jpg" also finds
    // "A.JPG".
    static const QStringList patterns = {
        QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"), QStringLiteral("*.jpe"), QStringLiteral("*.jfif"),
        QStringLiteral("*.jfi"),  QStringLiteral("*.jif"), QStringLiteral("*.tif"), QStringLiteral("*.tiff")};
    // Files only: a folder (or a pipe, which would hang the reader) named like a
    // photo is no photo.
    const QStringList names = dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QString separator = QDir::separator();
    const QString prefix = folder.endsWith(separator) ? folder : folder + separator;
    out.reserve(names.size());
    for (const QString& name : names)
        out << prefix + name;
    return out;
}

QDateTime photo_marker_mapping::parse_exif_time(const QString& text)
{
    QDate date;
    QTime time;
    if (photo_marker_index::parse_clock_text(text, QLatin1Char(':'), QLatin1Char(' '), date, time))
        return QDateTime(date, time);
    // XMP writes dates in the ISO form; the clock reading counts, as for Exif.
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2})T(\\d{2}:\\d{2})(:\\d{2}(\\.\\d+)?)?(Z|[+-]\\d{2}:?\\d{2})?$"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return QDateTime();
    // Group 3 holds the seconds with any fraction: ":07.25" is cut to ":07", and a missing group
    // becomes ":00". So "2023-05-04T10:20" is read as "2023-05-04 10:20:00".
    const QString seconds = m.capturedLength(3) ? m.captured(3).mid(0, 3) : QStringLiteral(":00");
    // The pattern checks only digits and separators; this call turns down a month 13 or an hour
    // 25.
    if (!photo_marker_index::parse_clock_text(m.captured(1) + QLatin1Char(' ') + m.captured(2) + seconds,
                                              QLatin1Char('-'), QLatin1Char(' '), date, time))
        return QDateTime();
    return QDateTime(date, time);
}

QDateTime photo_marker_mapping::get_photo_time(const QString& path)
{
    // Stays invalid until one of the sources gives a readable time. The order matters: each later
    // date is tried only when those before it did not parse, and the file's own time comes last.
    QDateTime time;
    {
        class_image_metadata meta;
        if (meta.open_file(path)) {
            time = parse_exif_time(meta.get_date_time_original());
            if (!time.isValid())
                time = parse_exif_time(meta.get_date_time_digitized());
            if (!time.isValid())
                time = parse_exif_time(meta.get_date_time());
        } else {
            qCDebug(TD_LOG) << "photo_marker_mapping: can not read:" << meta.get_error_string();
        }
    }
    // For a file that no longer exists lastModified is invalid too, so callers must test the
    // result.
    if (!time.isValid())
        time = QFileInfo(path).lastModified();
    return time;
}

// The index and clear_marker_photos both ask here, so every marker that can receive photos is also
// one that gets cleared before a run.
bool photo_marker_mapping::is_skipped_marker(const QMap<QString, QVariant>& marker)
{
    return !is_command_log(marker.value(QStringLiteral("type")).toString());
}

// Changes the caller's two objects: the new time spec keeps date and time as they read, so 10:00
// and 10:30 are 1800 apart whatever zones they carried.
int photo_marker_mapping::secs_apart(QDateTime& a, QDateTime& b)
{
    a.setTimeSpec(Qt::UTC);
    b.setTimeSpec(Qt::UTC);
    return int(std::llabs(a.secsTo(b)));
}

void photo_marker_mapping::clear_marker_photos(QList<QVariant>& markers)
{
    const QString img = QStringLiteral("img");
    for (QVariant& v : markers) {
        QMap<QString, QVariant> marker = v.toMap();
        // Only a marker that has photos is written back: a copy of every map costs.
        if (!marker.contains(img) || is_skipped_marker(marker))
            continue;
        marker.remove(img);
        // toMap gave a copy, so the removal reaches the list only through this assignment.
        v = marker;
    }
}

// Keeps the tags in the order of their first match, without empty ones or duplicates.
void photo_marker_mapping::add_matched_tag(const QString& tag)
{
    if (tag.isEmpty() || matched_tags.contains(tag))
        return;
    matched_tags << tag;
}

int photo_marker_mapping::match_marker(QString folder, QList<QVariant>& markers)
{
    qCDebug(TD_LOG) << "matched_marks______\n" << markers;
    run_flag = true;
    // The former results go before the early return below, so the lookups can not answer from an
    // older run.
    result_markers.clear();
    matched_tags.clear();
    photos_by_date.clear();
    markers_by_tag.clear();
    if (markers.isEmpty()) {
        state = state_no_markers;
        emit signal_matching_process(-1, -1);
        return state_no_markers;
    }
    // Without this a second run would append its photos to those of the first.
    clear_marker_photos(markers);
    const QStringList files = get_image_files(folder);
    const int total = files.size();
    emit signal_matching_process(0, total);
    // Every marker's time is read once; each photo then finds its marker by a search.
    const photo_marker_index index(markers);
    const QString img = QStringLiteral("img");
    const QString tag = QStringLiteral("tag");
    int handled = 0;
    bool stopped = false;
    for (const QString& file : files) {
        // The flag is looked at once before each photo: the photo in hand is completed first, and
        // a stop that comes during the last photo no longer changes the outcome.
        if (!run_flag) {
            stopped = true;
            break;
        }
        const QDateTime time = get_photo_time(file);
        // A file without any time (gone since it was listed) joins no marker.
        const int best = time.isValid() ? index.nearest(photo_marker_index::clock_seconds(time)) : -1;
        if (best >= 0) {
            QMap<QString, QVariant> marker = markers.at(best).toMap();
            add_matched_tag(marker.value(tag).toString());
            QList<QVariant> photos = marker.value(img).toList();
            photos << file;
            marker.insert(img, photos);
            // The map and its photo list are copies, so both are put back, the list into the map
            // and the map into the markers.
            markers[best] = marker;
        }
        // Photos that found no marker count too, so the progress reaches total.
        emit signal_matching_process(++handled, total);
    }
    // After a stop the caller's markers keep the photos attached so far, while result_markers and
    // both tables stay empty.
    if (stopped) {
        qCDebug(TD_LOG) << "photo_marker_mapping::match_marker==== user clicked cancel!";
        state = state_stopped;
        return state_stopped;
    }
    result_markers = markers;
    for (int i = 0; i < result_markers.size(); ++i) {
        const QMap<QString, QVariant> marker = result_markers.at(i).toMap();
        const QList<QVariant> photos = marker.value(img).toList();
        if (photos.isEmpty())
            continue;
        // Markers with the same date text share one entry, and their photos are joined in list
        // order.
        QStringList& of_date = photos_by_date[marker.value(QStringLiteral("date")).toString()];
        for (const QVariant& p : photos)
            of_date << p.toString();
        // These are places in result_markers, so they hold only as long as that list is not
        // reordered or replaced without refilling the table.
        markers_by_tag[marker.value(tag).toString()] << i;
    }
    qCDebug(TD_LOG) << "matched_marks______OK\n" << result_markers;
    state = state_finished;
    return state_finished;
}

QStringList photo_marker_mapping::matched_photoes_in_date(const QString& date) const
{
    qCDebug(TD_LOG) << "matched_photoes_in_date" << date;
    const QStringList out = photos_by_date.value(date);
    qCDebug(TD_LOG) << "matched_photoes_in_date" << out;
    return out;
}

QStringList photo_marker_mapping::matched_photoes_of_log(const QString& date, const QString& tag) const
{
    QStringList out = matched_photoes_in_date(date);
    const QString date_key = QStringLiteral("date");
    for (int i : markers_by_tag.value(tag)) {
        const QMap<QString, QVariant> marker = result_markers.at(i).toMap();
        // Photos of markers with this date are already in out from the lookup above; adding them
        // here would show them twice.
        if (marker.value(date_key).toString() == date)
            continue;
        for (const QVariant& p : marker.value(QStringLiteral("img")).toList())
            out << p.toString();
    }
    return out;
}

// Only asks for the stop. A run that notices the flag then replaces state_none with state_stopped.
void photo_marker_mapping::slot_stop_matching()
{
    state = state_none;
    run_flag = false;
}
