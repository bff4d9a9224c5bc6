#pragma once

#include "log_read_thread.h"
#include "position_item.h"
#include "track_statistics.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <memory>

class class_bl_interface;
class class_load_thread;
class class_process_dlg;
class facebook_model;
class file_alert_dlg;
class photo_marker_mapping;
class twitter_model;
class viewer_copy_new_dlg;
class viewer_thread;
class QEvent;
class QThread;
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
    // The photos of the marker at date in the log tag and of the log's other markers
    // that exist as files: their count, and the paths in the order they are shown.
    int get_markers_pic_num(const QString& date, const QString& tag);
    QStringList marker_photos(const QString& date, const QString& tag);

    // Drawing (one log; its markers again with other icons; its track line).
    bool add_markers(position_item pos_item, int focus, int list_id, bool auto_fit);
    void add_markers(const QVariant& markers_list, int icon_state, bool pan);
    void add_track_line(const QList<QVariant>& markers, const QString& tag, int focus, int list_id);
    // Clears the map and draws every checked log of every group.
    void load_chked_item();
    // A fading notice that the log just opened holds no point the map can show.
    void say_no_readable_point();
    // A fading notice that a posting button has no walk's or run's figures to post.
    void say_nothing_to_post();

    // The statistics line under the map: its first texts and the transport choices;
    // the figures of one log from its marker records; the texts again after a
    // language change.
    void init_statistics_panel();
    void calculate_calories(const QList<QVariant>& markers, const QString& path, const QString& imei);
    // The same from the points read from the log's file (every point, however few of
    // them the map was given); type is the log's type.
    void calculate_calories(const track_points& points, const QString& type, const QString& path,
                            const QString& imei);
    void retranslate_statistics();
    // The text handed to a posting model ("facebook" or "twitter": the same text).
    QString build_post_text(const QString& network);
    int get_statistics_mode() const { return statistics_mode; }
    const track_statistics& get_shown_statistics() const { return shown_statistics; }
    QString get_calories_path() const { return _calories_path; }
    const QMap<QString, int>& get_map_transport() const { return _map_transport; }

    // The map page's address: js_gps/index.html in the program folder.
    static QUrl page_url();

    bool is_logged_in() const { return logged_in; }
    bool is_page_ready() const { return page_ready; }

    // Process-wide state of the plug-in, one value per process.
    static bool first_load;       // the first load has not been started yet
    static bool location_changed; // the running load follows a change of the log location
    // Markers sent to the page in one "add_markers" at most.
    static constexpr int marker_batch_size = 4096;
    // The most markers the page is given for one log; a longer log is thinned for the
    // map, while its statistics, details and conversions use every point.
    static constexpr int display_limit = 100000;
    // The longest log drawn, in points (its points as read and held take under 100
    // bytes each); a longer one is said to be too long.
    static constexpr int largest_shown_points = 2000000;
    // The largest device log read for the map: its bytes are held whole while they are
    // read (a PC log is read from its file as it goes).
    static constexpr qint64 largest_device_log = qint64(256) << 20;
    // Why a log is not on the map.
    enum class log_refusal
    {
        none,
        too_long,   // more points than largest_shown_points, or a device log past its bound
        unreadable, // its bytes could not be read
        no_point    // no format's bytes, or no point the map can show
    };
    // The points read from the file of a log on the map (null when it is not drawn).
    const track_points* shown_points_of(const QString& tag) const;
    // The copy or move of a device's logs after a login, and its progress dialog.
    static QPointer<viewer_thread> current_viewer_thread;
    static QPointer<class_process_dlg> current_progress_dlg;

signals:
    void signal_call_js(QString name, QMap<QString, QVariant> args = QMap<QString, QVariant>());
    void signal_device_changed(bool connected);
    void signal_list_refresh();
    void signal_filter_date(QDate start, QDate end);
    // Once, when the first view is on the screen: the first load of the lists is done
    // and the map page has drawn its base map and the logs then checked. The main
    // window loads its other panels after it.
    void signal_start_view_drawn();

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
    // Photos: the page's "Photos" button, the end of a matching run, a marker's photos.
    void slot_js_open_folder();
    void slot_matched_finished();
    void slot_js_open_view(QString date, QString tag);

    // The commands on position logs: the browsers, the date range, the copy or move of
    // the device's logs after a login, one log from the map (copy, move, conversion).
    void slot_show_delete_dlg();
    void slot_show_move_dlg();
    void slot_show_search_dlg();
    void slot_new_copy_done(int action);
    void slot_new_copy_done2();
    void slot_alert(QString name);
    void slot_js_copy_log(QString path);
    void slot_js_move_log(QString path);
    void slot_js_convert_file(QString path);
    void slot_operation_done(int code);

    // The statistics line and the transport choices.
    void on_transport_currentIndexChanged(int index);
    void slot_write_transport();
    void slot_host_weight_change();
    void slot_remove_transport(QModelIndex index, position_item item);

    // Posting about the shown log.
    void slot_js_open_fb();
    void slot_js_open_twitter();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // The map's Photos, Facebook and Twitter buttons, in the interface's language.
    QMap<QString, QVariant> map_button_texts() const;
    // The keys every marker of the item's log shares.
    QMap<QString, QVariant> marker_record(const position_item& item) const;
    void send_markers(const QString& tag, const QList<QVariant>& records);
    bool line_args(int list_id, int focus, const QString& tag, QMap<QString, QVariant>& line);
    void open_marker_details(QMap<QString, QVariant> info);
    QString device_name_of(const QString& device_id);
    void redraw_as(const position_item& item, int icon_state, bool pan);
    void jump_to_today();
    // "all_clear", and the held points go with the markers.
    void clear_map();
    // A log the user ticked that is not drawn, said in a notice at once.
    void say_refusal(const QString& path, log_refusal why);
    // A log the lists ticked (a day shown, the page ready) that is not drawn: the logs
    // of one such change are named together, each once, in one notice.
    void note_refusal(const QString& path, log_refusal why);
    void say_refusals();
    // The rows every group shows now, in the groups' order.
    QList<position_item> shown_items() const;
    // Reads the logs on a worker under a progress dialog with Cancel, the GUI thread's
    // events going on; what it read goes to read_logs. False when cancelled.
    bool read_device_logs(const QStringList& paths);
    // Drops the rows that log_location does not show (the end of a load).
    void filter_by_location();
    // The location filter after a login's load, the lists rebuilt, the calendar marked,
    // and today shown.
    void settle_login_load();
    // The row of a path as the model lists it: the page's tag becomes a path only so.
    bool listed_row(const QString& path, position_item& item, QModelIndex& index) const;
    void copy_or_move_one(const QString& path, bool move);
    // Why the copy-or-move dialog would list nothing (empty when it lists a log).
    QString why_no_device_logs() const;
    // The overwrite question of a worker; its answer, or -1 when the worker ended
    // meanwhile (a logout, a cancel).
    int ask_overwrite(const QString& name, QThread* worker);
    // calculate_calories with the points read from the log's file when it was drawn.
    void statistics_of(const position_item& item);
    void set_statistics_texts(bool translated_units);
    QString calories_text(bool translated_unit) const;
    double body_weight();
    // What both sources of a log's figures do before computing them: the log's key, the
    // line shown, the log's transport chosen without storing it; the body weight read.
    double start_statistics(const QString& path, const QString& imei);

    bool logged_in = false;
    // The date filters applied so far and the last one's range.
    int filter_count = 0;
    QDate filtered_start;
    QDate filtered_end;
    bool page_ready = false;
    // The steps of the first view (signal_start_view_drawn) done so far.
    bool first_list_done = false;
    bool first_map_drawn = false;
    bool start_view_said = false;
    void start_view_step();
    // Why the last log add_markers was given is not on the map.
    log_refusal last_refusal = log_refusal::none;
    // The logs not drawn since the last notice named them, in order, and whether that
    // notice is on its way.
    QList<QPair<QString, log_refusal>> pending_refusals;
    bool refusal_notice_due = false;
    // Above 0 while a date filter ticks the logs of its range.
    int naming_refusals = 0;
    Ui::class_widget_viewer_main* ui;
    class_bl_interface* bl_interface;
    track_statistics shown_statistics;
    int statistics_mode = 0;
    QString _calories_path;
    class_load_thread* load_thread = nullptr;
    QMap<QString, int> _map_transport;
    bool transport_by_user = true;
    facebook_model* facebook = nullptr;
    twitter_model* twitter = nullptr;
    QPointer<viewer_copy_new_dlg> new_log_prompt;
    QPointer<file_alert_dlg> open_question;
    photo_marker_mapping* photo_mapping;
    // The date filter's worker while it reads, and what it read, by path, until drawn.
    QPointer<log_read_thread> running_read;
    QHash<QString, log_read_thread::read_log> read_logs;
    // The points of each drawn log by tag, held once here: the statistics are made from
    // them, and the page keeps only what it draws.
    QHash<QString, std::shared_ptr<const track_points>> shown_points;
};
