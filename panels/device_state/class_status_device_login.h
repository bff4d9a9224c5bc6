#pragma once

#include <QLabel>
#include <QWidget>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QShowEvent;

namespace Ui {
class class_status_device_login;
}

// A label that reports a mouse release anywhere on it, with any button: the
// login page's "resend?" link.
class class_clicked_label : public QLabel
{
    Q_OBJECT

public:
    explicit class_clicked_label(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void focusOutEvent(QFocusEvent* ev) override;
};

// The status tab's login page: shows what the controller tells it (connection,
// SIM state, device name, whether the device has a password and whether its
// entry is skipped) and reports the user's login and resend requests. It talks
// to no device and never holds the device's password: with skipping set the
// field stays empty and locked.
class class_status_device_login : public QWidget
{
    Q_OBJECT

public:
    explicit class_status_device_login(QWidget* parent = nullptr);
    ~class_status_device_login() override;

    void set_sim_status(int sim_status);
    void set_login_enabled(bool enabled);
    void update_password_entry(bool skip, bool saved);

signals:
    void signal_check_password_and_check_login(QString password, bool skip);
    void signal_resent_password();
    // For the controller's renaming slot; nothing on this page emits it.
    void signal_change_device_name(QString name);

public slots:
    void slot_clear_input();
    void slot_ini_widget(bool connected, QString device_name, int sim_status, bool skip, bool saved);
    void slot_tabpage_change(int id, QString device_name);
    void slot_tab_change_skip_password(bool skip, bool saved);
    void slot_no_password();
    void slot_wrong_password();
    void slot_reset();
    void slot_change_password(bool change_result, QString new_device_name);
    void slot_check_password(bool is_correct);
    void slot_change_skin(int id);

private slots:
    void on_checkBox_show_password_clicked();
    void on_btn_login_clicked();
    void slot_btn_resent_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the message line and the password field say, so that a language
    // change says it again in the new language and changes nothing else.
    enum class message
    {
        form,
        no_device,
        powered_off,
        log_in_for_status,
        log_in,
        no_password,
        wrong_password,
    };
    enum class prompt
    {
        none,
        input,
        skipped,
    };
    void set_translated_texts();
    void update_message();
    void show_no_device();
    void show_powered_off();
    void show_disabled(message which);
    void apply_device_state(int sim_status);
    void set_message(message which, const char* style);
    void set_name_row_visible(bool visible);
    static bool is_usable(int sim_status);

    void show_message(message which);
    void show_prompt(prompt which);
    void retranslate_texts();

    Ui::class_status_device_login* ui;
    bool _connected = false;
    QString _device_name;
    bool _skip = false;
    bool _saved = false;
    int _tab_id = 0;
    int _sim_status = 0;
    message shown_message = message::form;
    prompt shown_prompt = prompt::none;
};
