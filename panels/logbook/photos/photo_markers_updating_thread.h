#pragma once

#include <QMap>
#include <QModelIndexList>
#include <QString>
#include <QThread>
#include <QVariant>

class photo_marker_mapping;

// Turns a finished matching run into page calls: the markers of the ticked logs are
// removed and every marker of the result is drawn again, with the photo variant of
// its picture where it has photos. The signals reach the GUI thread queued, in the
// order they were sent, once the viewer has waited for the thread.
class photo_markers_updating_thread : public QThread
{
    Q_OBJECT

public:
    photo_markers_updating_thread(photo_marker_mapping* mapping, const QModelIndexList& rows);

    // icon_path with its picture name replaced by the variant for state (2 with
    // photo, 3 without); empty for an empty path or a name that is no ".png".
    static QString switch_marker_icon(const QString& icon_path, int state);

signals:
    void signal_add_markers(QString fun, QMap<QString, QVariant> arg = QMap<QString, QVariant>());
    void signal_remove_markers(QString tag, bool line);
    void signal_update_process(int cur, int total);

protected:
    void run() override;

private:
    photo_marker_mapping* mapping;
    QModelIndexList rows;
};
