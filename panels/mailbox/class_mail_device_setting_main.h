#pragma once

#include "class_device_property.h"
#include "class_msg.h"

#include <QModelIndex>
#include <QWidget>

class QEvent;
class QShowEvent;
class QUrl;
class class_bl_interface;
class class_tableview_model;

namespace Ui {
class class_mail_device_setting_main;
}

// The mail page of the device settings: the mail in the device's memory on
// the left, the clicked message's time and text on the right, and Retrieve,
// which asks the device to send its mail again. Reads the list on the first
// show after a login and takes in new mail as the SDK reports it.
class class_mail_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_mail_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_mail_device_setting_main() override;

    class_tableview_model* model() const { return list_model; }
    // The text of a message as the detail pane shows it: HTML paragraphs with
    // every character of the text escaped, and its web addresses as links.
    static QString to_detail_html(const QString& text, int line_height);
    // The links a click may open: web addresses only.
    static bool may_open(const QUrl& url);

signals:
    void signal_device_status_changed(bool connected, class_device_property device, bool notify);
    void signal_change_skin(int skin_id);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void clear_text();
    void slot_init_login_status(bool login);
    void on_tableView_clicked(QModelIndex index);
    void on_pushButton_clicked();
    void slot_sms_new_arrival(class_msg message, unsigned int delete_index);
    void slot_anchor_clicked(const QUrl& url);

private:
    void update_widget_state(bool enable);
    void load_list();
    void show_detail(const class_msg& message);

    Ui::class_mail_device_setting_main* ui;
    class_bl_interface* bl_interface;
    class_tableview_model* list_model;
    bool loaded = false;
    bool logged_in = false;
    // The message the detail pane shows, written anew in a new language.
    class_msg shown;
    bool showing = false;
};
