#pragma once

#include "position_item.h"
#include "track_statistics.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class class_bl_interface;
class class_load_thread;
class QEvent;
class QShowEvent;

namespace Ui {
class class_widget_viewer_main;
}

// The position-log viewer, page 1 of the main window: the calendar and the log lists
// on the left, the map page on the right. Every log checked in the lists is drawn on
// the map as one marker per point and one track line, in its group's colours; the
// page's messages (readiness, a marker's details) come back through the bridge.
class class_widget_viewer_main : public QWidget
{
    Q_OBJECT

public:
    class_widget_viewer_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_widget_viewer_main() override;

    // The second half of construction: the model's facade, the map page, the first load.
    void init_viewer();

    // app_config.xml's log_location as a load mode (bit 1 device, bit 2 PC).
    int log_location_mode();
    void start_load(int mode);
    void update_calendar_dates();
    void clear_track_statistics();
    void show_track_statistics();
    // The page's markers_by_tag answer for tag (the tag JSON-encoded into the call).
    void query_markers_by_tag(const QString& tag, QVariant& out);

    // Drawing (one log; its markers again with other icons; its track line).
    bool add_markers(position_item pos_item, int focus, int list_id, bool auto_fit);
    void add_markers(const QVariant& markers_list, int icon_state, bool pan);
    void add_track_line(const QList<QVariant>& markers, const QString& tag, int focus, int list_id);
    // Clears the map and draws every checked log of every group.
    void load_chked_item();

    // The map page's address: js_gps/index.html in the program folder.
    static QUrl page_url();

    bool is_logged_in() const { return logged_in; }
    bool is_page_ready() const { return page_ready; }

    // Process-wide state of the plug-in, one value per process.
    static bool first_load;       // the first load has not been started yet
    static bool location_changed; // the running load follows a change of the log location
    // Markers sent to the page in one "add_markers" at most.
    static constexpr int marker_batch_size = 4096;

signals:
    void signal_call_js(QString name, QMap<QString, QVariant> args = QMap<QString, QVariant>());
    void signal_device_changed(bool connected);
    void signal_list_refresh();
    void signal_filter_date(QDate start, QDate end);

public slots:
    void slot_remove_markers(QString tag, bool with_line);
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_script_call_back(QString name, QMap<QString, QVariant> args);
    void slot_add_to_js();
    void slot_log_location_changed();
    void slot_load_done();
    void slot_open_url(QUrl url);
    void slot_item_clicked(QModelIndex current, QModelIndex previous);
    void slot_item_index_checked(QModelIndex index, bool checked, int list_id, QModelIndex previous,
                                 bool by_user);
    void slot_gps_view_ready(bool ready);
    void slot_login_state_changed(bool ok);
    void slot_filter_date(QDate start, QDate end);
    void slot_update_device_name(QString name);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The keys every marker of the item's log shares.
    QMap<QString, QVariant> marker_record(const position_item& item) const;
    void send_markers(const QString& tag, const QList<QVariant>& records);
    bool line_args(int list_id, int focus, const QString& tag, QMap<QString, QVariant>& line);
    void open_marker_details(QMap<QString, QVariant> info);
    QString device_name_of(const QString& device_id);
    void redraw_as(const position_item& item, int icon_state, bool pan);
    void jump_to_today();

    bool logged_in = false;
    bool page_ready = false;
    Ui::class_widget_viewer_main* ui;
    class_bl_interface* bl_interface;
    track_statistics shown_statistics;
    int statistics_mode = 0;
    QString _calories_path;
    class_load_thread* load_thread = nullptr;
};
