#pragma once

#include <QList>
#include <QString>
#include <QThread>
#include <QVariant>

class photo_marker_mapping;

// One matching run of the viewer's photo_marker_mapping, off the GUI thread, over the
// thread's own copy of the page's markers.
class photo_process_thread : public QThread
{
    Q_OBJECT

public:
    photo_process_thread(photo_marker_mapping* mapping, const QList<QVariant>& markers, const QString& folder,
                         QObject* parent = nullptr);

protected:
    void run() override;

private:
    photo_marker_mapping* mapping;
    QList<QVariant> markers;
    QString folder;
};
