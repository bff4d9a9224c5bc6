#pragma once

#include "class_bl_interface.h"
#include "geocoding_answer.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class QEvent;
class QHideEvent;
class QNetworkReply;
class QShowEvent;
class class_fencing_data_model;
class class_fencing_view;
class class_geocoding_service;
class QLabel;
class gps_view;
class line_edit_ex;

namespace Ui {
class class_geo_fencing_main;
}

// The geo-fences (at most 10, of at most 10 circles each): the list on the left,
// the selected fence's circles on the web map, the address search above the
// map and the fence's details below it. The device is read and written only
// while the user is logged in, and only through the fence model; a logout or a
// lost device empties the page.
class class_geo_fencing_main : public QWidget
{
    Q_OBJECT

public:
    class_geo_fencing_main(class_bl_interface* sdk, QWidget* parent);
    ~class_geo_fencing_main() override;

    // The page's calls that wait for the map to be ready.
    using page_call = QPair<QString, QMap<QString, QVariant>>;
    const QList<page_call>& queued_page_calls() const { return pending_calls; }
    bool is_loaded() const { return loaded; }
    // The map page, the file js_gps/index.html of the program folder.
    static QUrl page_url();

    // The form and the map read into a record (id, second value and switch 0).
    fencing_item collect_item();
    bool is_same_fence(fencing_item a, fencing_item b);
    static bool is_same_circles(fencing_item a, fencing_item b);

signals:
    // Declared for the host; never emitted.
    void signal_device_status_changed(bool connected, class_device_property device_property,
                                      bool is_device_notify);
    void signal_call_js(QString name, QMap<QString, QVariant> args = QMap<QString, QVariant>());
    void signal_save_commited(fencing_item item);
    void signal_save_fake_commited(fencing_item item);
    void signal_modify_commited(fencing_item item);
    void signal_del_commited(QModelIndex index);
    void signal_perview_beep(quint8 volume, quint8 pattern, quint8 duration);
    // True while the form holds edits that are not on the device.
    void signal_content_changed(bool is_changed);

public slots:
    void slot_change_skin(int skin_id);
    void slot_open_url(QUrl url);
    void slot_alert(int row);
    void slot_device_status_changed(bool connected);
    void slot_detail_show(bool show);
    void slot_add_to_js();
    void slot_script_call_back(QString name, QMap<QString, QVariant> args);
    void slot_set_data(QModelIndex index);
    void slot_save_item();
    void slot_add_item();
    void slot_beep_play();
    void slot_del_item();
    void slot_ui_restriction_1();
    void slot_ui_restriction_1(int value);
    void slot_ui_restriction_2();
    void slot_ui_restriction_3();
    void slot_ui_restriction_4();
    void slot_week_checked(bool checked);
    void slot_day_checked(bool checked);
    void slot_data_changed(int operation, bool done);
    // Drops unsaved edits and the unsaved fence (the user agreed to leave them).
    void slot_remove_dirty();
    void slot_login_status_changed(bool logged_in);
    void slot_click_react(QModelIndex index);
    void slot_address_changed(QString text);
    void slot_address_query(QNetworkReply* reply);
    void slot_set_address(QString address);
    void slot_add_area();
    void on_btn_cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connect_panel();
    bool logged_in() const;
    class_fencing_data_model* model() const;
    void show_item(fencing_item item);
    void refresh_current_item();
    void select_item(int row);
    // Reads every fence from the device and shows the one at row (or the last).
    void load_fences(int row = 0);
    QString new_item_name();
    // Logout or a lost device: nothing of the device stays on the page.
    void clear_page();
    // The state with no fence shown.
    void show_empty();
    void update_add_button();
    void set_address_field_enabled(bool enabled);
    void set_clean();
    void set_edited();
    bool shown_fence_unsaved();
    bool confirm(const QString& text);
    void notice(const QString& text);
    void failure(const QString& text);
    void address_answered(const QString& asked, QNetworkReply* reply);
    void keep_hint_words();
    void retranslate_own_texts();
    // Why the last address search found nothing to offer, said under the field.
    enum class address_failure
    {
        none,
        unreachable,
        certificate,
        refused,
        unreadable,
        too_large,
        timed_out,
    };
    void say_address_failure(address_failure failure, int http_status = 0);
    QString address_failure_text() const;

    QList<page_call> pending_calls;
    QNetworkAccessManager network_manager;
    bool loaded = false;
    Ui::class_geo_fencing_main* ui;
    class_bl_interface* bl_interface = nullptr;
    int last_clicked_row = -1;
    class_geocoding_service* geocoder = nullptr;
    // The places of the last answer, for the address picked from it.
    QList<geocoding_place> offered_places;
    // Filling the form from a record: the unsaved-edits check waits for the end.
    bool filling = false;
    QLabel* address_status = nullptr;
    address_failure shown_failure = address_failure::none;
    int shown_http_status = 0;
};

// What load_plugin makes: the panel, with the process's fence model given the
// facade and set on the panel's list.
QWidget* make_geo_fencing_panel(class_bl_interface* sdk, QWidget* parent);
