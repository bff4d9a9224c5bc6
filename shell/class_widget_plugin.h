/*
 * Declares a widget that reports user actions as signals and receives outside state through public
 * slots, so the window around it does the actual work. Minimising, closing, login and logout are
 * only requested here; the bar's login state changes when the matching slot is called. The private
 * part holds what is needed to redraw texts and buttons at any time, such as after a language
 * change. The owner supplies a class_bl_interface through set_bl_interface before device news is
 * expected.
 */
#pragma once

#include "class_bl_interface.h"
#include "plugin_id.h"

#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;

namespace Ui {
class class_widget_plugin;
}

// The title and navigation bar across the top of the main window: logo, the
// "more" menu (languages, About), minimise, maximise and close, the device
// status line and login button, and the six panel buttons. It keeps the
// connection, login and SIM state and the shown page's unsaved-edits flag,
// and asks before a page with unsaved edits is left.
class class_widget_plugin : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_plugin(QWidget* parent = nullptr);
    ~class_widget_plugin() override;

    void set_bl_interface(class_bl_interface* bl);

signals:
    // Emitted after unsaved edits have been settled; a click on the page already shown does not
    // emit it.
    void signal_select_panel(int page);
    void signal_min();
    // Carries the state wanted after the toggle, true for maximised.
    void signal_max(bool is_max);
    void signal_close();
    void signal_change_language(int id);
    void signal_about();
    void signal_login();
    void signal_logout();
    void signal_simulate_crash();
    void signal_turn_to_device_widget(int tab);
    void signal_set_tab_checked_in_device_setting(int tab);
    // Follows signal_content_changed(false) when the user agrees to drop the unsaved edits.
    void signal_remove_dirty();
    void signal_content_changed(bool changed);
    void signal_check_sim_status(USIM_STATUS status);
    void signal_logout_for_power_off();

public slots:
    void slot_usim_status(USIM_STATUS status);
    // When connected is false the number is ignored and the stored one is cleared. The unnamed
    // flag has no effect.
    void slot_device_status_changed(bool connected, class_device_property device, bool flag, QString msisdn);
    void slot_change_skin(int skin_id);
    void slot_change_language_by_menu(QAction* action);
    void slot_about();
    void slot_login_state_changed(bool login);
    void slot_logout_success();
    void slot_plugin_changed(UI_PLUGIN_ID id);
    // The page being edited reports here; true makes the next change to another page ask first.
    void slot_content_changed(bool changed);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    // These names must match the form's object names, since setupUi connects them by name;
    // renaming one side alone leaves the button without effect.
    void on_button_connect_clicked();
    void on_button_viewer_clicked();
    void on_button_position_setting_clicked();
    void on_button_device_setting_clicked();
    void on_button_help_clicked();
    void on_button_setting_clicked();
    void on_button_min_clicked();
    void on_button_max_clicked();
    void on_button_close_clicked();
    void on_button_login_clicked();
    void on_button_crash_clicked();

private:
    void init_more_menu();
    void init_status_area();
    void init_language_control();
    void init_panel_buttons();
    void make_missing_panel_buttons();
    void add_language_sub_menu_actions(QObject* parent, QMenu* menu);
    void change_language(int id);
    void change_language_sub_memu();
    void retranslate_texts();
    void refresh_usim_status();
    void show_usim_status();
    void show_status_text(USIM_STATUS status);
    bool confirm_quit_without_saving();
    void select_page(QPushButton* button, UI_PLUGIN_ID page);
    void uncheck_panel_buttons();
    QPushButton* panel_button(UI_PLUGIN_ID page) const;
    UI_PLUGIN_ID panel_page(const QPushButton* button) const;
    void toggle_max_restore();
    void keep_room_for_checked_tabs();
    void refit_later();

    Ui::class_widget_plugin* ui;
    // The buttons made for listed panels the form has none for, with their texts.
    struct made_button
    {
        // Owned by its parent widget in the form, not by this record.
        QPushButton* button;
        // The untranslated text from panel_info, held by pointer, so it must live as long as the
        // bar.
        const char* text;
    };
    QVector<made_button> made_buttons;
    // True while a measuring pass is queued; further requests are then dropped.
    bool tabs_refit_pending = false;
    // Not owned and null until set, so each use has to test it.
    class_bl_interface* bl_interface = nullptr;
    QMenu* menu_more = nullptr;
    QAction* action_language = nullptr;
    QMenu* menu_language = nullptr;
    QAction* action_about = nullptr;
    // Its device_state is read when texts are renewed: 0 counts as connected, anything else as
    // disconnected.
    class_device_property device;
    bool is_login = false;
    bool is_connected = false;
    bool is_content_changed = false;
    // The page taken as shown. Until the first change it is the logbook, so a click leading there
    // emits nothing.
    UI_PLUGIN_ID current_plugin = UI_PLUGIN_LOGBOOK;
    QString msisdn;
    QString language_english;
    QString language_japanese;
    QString language_chinese_simplified;
    QString language_chinese_traditional;
    // Changes with each toggle and selects the picture on the maximise button.
    bool is_max = false;
    USIM_STATUS usim_status = USIM_STATUS(0);
};
