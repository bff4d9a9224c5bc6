/*
 * Sends the redraw of a finished matching run as signals and touches no page itself. The removals
 * for the given rows go out first and the additions after them; the other way round, the fresh
 * markers could be removed again. Progress is sent after each marker.
 */
#include "photo_markers_updating_thread.h"

#include "log_list_style.h"
#include "photo_marker_mapping.h"
#include "position_item.h"
#include "td_log.h"
#include "viewer_model.h"

#include <QDir>

// The mapping is not owned, and the pointer is used in run, so the mapping must outlive the
// thread's work.
photo_markers_updating_thread::photo_markers_updating_thread(photo_marker_mapping* mapping,
                                                             const QModelIndexList& rows)
    : QThread(nullptr), mapping(mapping), rows(rows)
{
}

QString photo_markers_updating_thread::switch_marker_icon(const QString& icon_path, int state)
{
    if (icon_path.isEmpty())
        return QString();
    // The viewer names its pictures with "/"; the platform's separator is taken too.
    const int cut = qMax(icon_path.lastIndexOf(QLatin1Char('/')), icon_path.lastIndexOf(QDir::separator()));
    // For "img/a.png" cut is 3, which gives the name "a.png" and the folder part "img/". Without a
    // separator cut is -1, and the whole text is the name.
    const QString name = icon_path.mid(cut + 1);
    if (name.isEmpty() || !name.contains(QLatin1String(".png")))
        return QString();
    return icon_path.left(cut + 1) + get_marker_icon(name, state);
}

void photo_markers_updating_thread::run()
{
    if (!mapping || mapping->get_state() != photo_marker_mapping::state_finished) {
        // The pair -1, -1 reports that there is nothing to draw; no marker has been removed at
        // this point.
        emit signal_update_process(-1, -1);
        return;
    }
    qCDebug(TD_LOG) << "class_widget_viewer_main::update_map_mark start...";
    viewer_model* model = viewer_model::get_instance();
    for (const QModelIndex& row : rows) {
        position_item item;
        if (model->get_item(row, item))
            emit signal_remove_markers(field_text(item.path), false);
    }
    const QList<QVariant> list = mapping->get_marker_list();
    const int last = list.size() - 1;
    const QString img = QStringLiteral("img");
    const QString icon_key = QStringLiteral("marker_icon");
    const QString add_marker = QStringLiteral("add_marker");
    for (int i = 0; i < list.size(); ++i) {
        // Works on a copy, so the icon changes and removals below do not reach the mapping's
        // result.
        QMap<QString, QVariant> marker = list.at(i).toMap();
        const int photos = marker.value(img).toList().size();
        const QString icon = marker.value(icon_key).toString();
        // The first and last markers of the list keep their picture even when they have photos.
        if (photos > 0 && i != 0 && i != last)
            marker.insert(icon_key, switch_marker_icon(icon, MARKER_WITH_PHOTO));
        else if (photos == 0 && icon.contains(QLatin1String("pic.png")))
            marker.insert(icon_key, switch_marker_icon(icon, MARKER_WITHOUT_PHOTO));
        // The view's one-off moves of an earlier drawing are not marker data: the map
        // stays where the user has it.
        marker.remove(QStringLiteral("auto_fit"));
        marker.remove(QStringLiteral("pan_to"));
        emit signal_add_markers(add_marker, marker);
        emit signal_update_process(i + 1, list.size());
    }
    qCDebug(TD_LOG) << "class_widget_viewer_main::update_map_mark ended";
}
