#pragma once

#include "gps_base_dlg.h"

#include <QString>
#include <QVariant>

namespace Ui {
class gps_marker_browser;
}

// "Positioning details" of one marker: the log's time, type, file, size, storage and
// device, for command logs a thumbnail and the count of its photos. Its buttons hand
// the log's tag back to the viewer (copy, move, convert, show the photos). Made for one
// marker; it deletes itself when it closes.
class gps_marker_browser : public gps_base_dlg
{
    Q_OBJECT

public:
    explicit gps_marker_browser(QWidget* parent = nullptr);
    ~gps_marker_browser() override;

    // Fills the dialog from the marker's map ("date", "type", "name", "size",
    // "storage", "device_name", "tag", "img", "alias_pic", "total_pic").
    void set_marker_info(const QVariant& info);

signals:
    void signal_show_pics(QString date, QString tag);
    void signal_copy(QString tag);
    void signal_move(QString tag);
    void signal_convert(QString tag);

protected slots:
    void slot_show_pics();
    void slot_copy();
    void slot_move();
    void slot_convert();

private:
    Ui::gps_marker_browser* ui;
    QString tag;
};
