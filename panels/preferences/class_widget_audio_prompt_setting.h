#pragma once

#include <phonon/phononnamespace.h>

#include <QString>
#include <QWidget>

class QFileDialog;
class QLineEdit;
class QPushButton;
class class_preview_player;

namespace Ui {
class class_widget_audio_prompt_setting;
}

// The alert sounds: for a device that connects, one that disconnects and a
// new message, each with its file, its mute switch and a preview. Every
// change is stored in app_config.xml at once; the connection panel plays the
// connect and disconnect sounds from there.
class class_widget_audio_prompt_setting : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_audio_prompt_setting(QWidget* parent = nullptr);
    ~class_widget_audio_prompt_setting() override;

    // Replaces the preview player (the page owns it).
    void set_player(class_preview_player* player);

public slots:
    void slot_change_skin(int skin_id);
    void slot_refresh_ctrl_value(int index);
    void slot_state_changed(Phonon::State new_state, Phonon::State old_state);
    void slot_about_to_finish();

private slots:
    void on_check_box_connect_mute_clicked();
    void on_check_box_disconnect_mute_clicked();
    void on_check_box_sms_mute_clicked();
    void on_button_connect_alert_browse_clicked();
    void on_button_disconnect_alert_browse_clicked();
    void on_button_sms_alert_browse_clicked();
    void on_button_connect_audio_ctrl_clicked();
    void on_button_disconnect_audio_ctrl_clicked();
    void on_button_new_msg_arrival_audio_ctrl_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum sound
    {
        connect_sound,
        disconnect_sound,
        message_sound,
    };
    void init_player();
    void make_file_dialog();
    void reset_play_buttons(bool connect, bool disconnect, bool message);
    void select_sound_file(QLineEdit* path_field, const QString& file_key);
    void preview(sound which);
    void write_switch(const QString& switch_key, bool muted);
    void set_config_value(const QString& key, const QString& value);
    QPushButton* play_button(sound which) const;
    QLineEdit* path_field(sound which) const;
    bool& playing(sound which);

    Ui::class_widget_audio_prompt_setting* ui;
    QFileDialog* file_dialog = nullptr;
    class_preview_player* player = nullptr;
    // The file of the last preview, as it was played.
    QString current_source;
    bool connect_playing = false;
    bool disconnect_playing = false;
    bool message_playing = false;
};
