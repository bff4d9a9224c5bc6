#pragma once

#include "class_device_property.h"
#include "class_member.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QRegExpValidator>
#include <QWidget>

class QEvent;
class QLabel;
class QShowEvent;
class class_bl_interface;
class class_listmodel;

namespace Ui {
class class_member_device_setting_main;
}

// The member page of the device settings: the device's members on the left,
// the selected one's name, contact and permissions on the right, with Add,
// Save, Cancel and Delete. The list model makes every device call; the page
// decides when, what is selected and what the user sees.
class class_member_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_member_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_member_device_setting_main() override;

    class_listmodel* model() const { return list_model; }

signals:
    void signal_device_status_changed(bool connected, class_device_property device, bool notify);
    void signal_change_skin(int skin_id);
    // True while the page holds what is not on the device (a new member, or edits).
    void signal_content_changed(bool is_changed);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_select_changed(QModelIndexList selected);
    void slot_init_login_status(bool login);
    void set_detail(class_member& member);
    void get_detail(class_member& member);
    void on_add_clicked();
    void on_save_clicked();
    void on_cancel_clicked();
    void slot_text_changed();
    void on_name_textChanged(QString text);
    void slot_remove_dirty();

private slots:
    void slot_switch_tab();
    void slot_set_cancel_state(bool state);
    void on_checkBox_clicked(bool checked);
    void slot_edited();
    void on_listView_pressed(QModelIndex index);
    void on_cancel_edit_clicked();

private:
    void refresh_member_view(bool login);
    void load_members();
    void show_selection();
    void show_unsaved_in_list();
    void select_row(int row);
    void apply_extra_translations();
    void fit_fields();
    void keep_form_width();
    // The first selected row's member, and whether a row is selected at all.
    bool current_member(class_member& member) const;
    // A member being added, or the shown one edited and not saved.
    bool has_unsaved_edits();
    QModelIndexList selection() const;
    bool confirm(const QString& title, const QString& text);
    void attention(const QString& text);
    // A failed save-time check: the label turns red and is scrolled into view.
    void mark_failed(QLabel* label, QWidget* focus);
    static QString to_paragraph_html(const QString& text, int line_height);

    Ui::class_member_device_setting_main* ui;
    class_listmodel* list_model;
    QRegExpValidator phone_validator;
    QRegExpValidator email_validator;
    bool mark_missing_contact = false;
    bool loaded = false;
    bool logged_in = false;
    const char* delete_button_text;
    bool form_signals_enabled = true;
};
