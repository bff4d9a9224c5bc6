/*
 * Lets the user choose, mute and preview the alert sounds, and writes each choice to
 * app_config.xml as it is made. The three rows share their code: a value of the sound enum selects
 * the button, path field and playing flag to work on. A preview click goes to the player, whose
 * state changes come back later and return the buttons to their play icon. The controls are filled
 * from the file when the settings stack switches to this page, not in the constructor.
 */
#include "class_widget_audio_prompt_setting.h"

#include "class_config_xml.h"
#include "class_preview_player.h"
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "ui_class_widget_audio_prompt_setting.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

class_widget_audio_prompt_setting::class_widget_audio_prompt_setting(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_audio_prompt_setting)
{
    ui->setupUi(this);
    // Needs the widgets that setupUi() has just made, since it sets the icons of the play buttons.
    init_player();
}

class_widget_audio_prompt_setting::~class_widget_audio_prompt_setting()
{
    delete ui;
}

void class_widget_audio_prompt_setting::init_player()
{
    reset_play_buttons(true, true, true);
    set_player(new class_preview_player_phonon(this));
}

void class_widget_audio_prompt_setting::make_file_dialog()
{
    // Made at the first choice of a file, not with the page at every start.
    file_dialog = new QFileDialog(this, QString(), QString(), QString());
    file_dialog->setViewMode(QFileDialog::List);
    // Several files can be marked in this mode; select_sound_file() takes the first one.
    file_dialog->setFileMode(QFileDialog::ExistingFiles);
    file_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog: the platform's may not show the page's labels.
    file_dialog->setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    file_dialog->setWindowTitle(tr("Open File"));
    file_dialog->setNameFilter(tr("Wav(*.wav)"));
}

void class_widget_audio_prompt_setting::set_player(class_preview_player* new_player)
{
    // Setting the same player again must end here, or the delete below would destroy the player
    // that is about to be used.
    if (new_player == player)
        return;
    // Deleting the old player also drops its connections, so it can no longer reset the buttons. A
    // null new_player is allowed: preview() then changes the button and flag without playing
    // anything.
    delete player;
    player = new_player;
    if (!player)
        return;
    player->setParent(this);
    connect(player, &class_preview_player::stateChanged, this,
            &class_widget_audio_prompt_setting::slot_state_changed);
    connect(player, &class_preview_player::aboutToFinish, this,
            &class_widget_audio_prompt_setting::slot_about_to_finish);
}

QPushButton* class_widget_audio_prompt_setting::play_button(sound which) const
{
    switch (which) {
    case connect_sound:
        return ui->button_connect_audio_ctrl;
    case disconnect_sound:
        return ui->button_disconnect_audio_ctrl;
    case message_sound:
        break;
    }
    return ui->button_new_msg_arrival_audio_ctrl;
}

QLineEdit* class_widget_audio_prompt_setting::path_field(sound which) const
{
    switch (which) {
    case connect_sound:
        return ui->line_edit_connect_audio_prompt;
    case disconnect_sound:
        return ui->line_edit_disconnect_audio_prompt;
    case message_sound:
        break;
    }
    return ui->line_edit_sms_audio_prompt;
}

// Returns a reference, so that preview() and reset_play_buttons() change the flag itself.
bool& class_widget_audio_prompt_setting::playing(sound which)
{
    switch (which) {
    case connect_sound:
        return connect_playing;
    case disconnect_sound:
        return disconnect_playing;
    case message_sound:
        break;
    }
    return message_playing;
}

void class_widget_audio_prompt_setting::reset_play_buttons(bool connect, bool disconnect, bool message)
{
    const QIcon play = style()->standardIcon(QStyle::SP_MediaPlay);
    // Indexed by the sound enum, so the order here must stay that of its values. For example,
    // (false, true, true) leaves the connect button alone and resets the other two.
    const bool flags[] = {connect, disconnect, message};
    for (sound s : {connect_sound, disconnect_sound, message_sound}) {
        if (!flags[s])
            continue;
        play_button(s)->setIcon(play);
        playing(s) = false;
    }
}

void class_widget_audio_prompt_setting::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_audio_prompt_setting::slot_refresh_ctrl_value(int index)
{
    // The index is that of the settings stack, where this page is 1; a switch to another page
    // reads nothing.
    if (index != 1)
        return;
    class_config_xml config(QStringLiteral("app_config.xml"));
    const struct
    {
        const char* file_key;
        const char* switch_key;
        QLineEdit* field;
        QCheckBox* mute;
    } rows[] = {
        {"connect_alert_file", "connect_alert_switch", ui->line_edit_connect_audio_prompt,
         ui->check_box_connect_mute},
        {"disconnect_alert_file", "disconnect_alert_switch", ui->line_edit_disconnect_audio_prompt,
         ui->check_box_disconnect_mute},
        {"sms_alert_file", "sms_alert_switch", ui->line_edit_sms_audio_prompt, ui->check_box_sms_mute},
    };
    for (const auto& row : rows) {
        row.field->setText(config.get_value(QLatin1String(row.file_key)));
        // Only a sound switched on in so many words plays: anything else is
        // shown as muted, as the connection panel treats it.
        row.mute->setChecked(config.get_value(QLatin1String(row.switch_key)).toInt() != 1);
    }
}

void class_widget_audio_prompt_setting::slot_state_changed(Phonon::State new_state, Phonon::State)
{
    switch (new_state) {
    case Phonon::StoppedState:
    case Phonon::BufferingState:
    case Phonon::PausedState:
    case Phonon::ErrorState:
        // The signal does not say which sound it concerns, but one player serves all three rows,
        // so when it halts none of them is playing.
        reset_play_buttons(true, true, true);
        break;
    case Phonon::LoadingState:
    case Phonon::PlayingState:
        break;
    }
}

void class_widget_audio_prompt_setting::slot_about_to_finish()
{
    // Comes shortly before the end of the sound; a stopped state that follows resets the buttons
    // again, which changes nothing more.
    reset_play_buttons(true, true, true);
}

void class_widget_audio_prompt_setting::set_config_value(const QString& key, const QString& value)
{
    // An empty value leaves the stored entry as it is, so this method cannot be used to clear a
    // setting.
    if (value.isEmpty())
        return;
    class_config_xml config(QStringLiteral("app_config.xml"));
    config.set_value(key, value);
}

void class_widget_audio_prompt_setting::write_switch(const QString& switch_key, bool muted)
{
    // The box says muted while the file says switched on, so the value is inverted: a checked box
    // stores "0", which slot_refresh_ctrl_value() shows as checked again.
    set_config_value(switch_key, muted ? QStringLiteral("0") : QStringLiteral("1"));
}

// setupUi() connects the on_..._clicked slots by name, so renaming the widget or the slot breaks
// the connection without a compile error. clicked() follows a user's action, not setChecked(), so
// filling the page does not write the switches back.
void class_widget_audio_prompt_setting::on_check_box_connect_mute_clicked()
{
    write_switch(QStringLiteral("connect_alert_switch"), ui->check_box_connect_mute->isChecked());
}

void class_widget_audio_prompt_setting::on_check_box_disconnect_mute_clicked()
{
    write_switch(QStringLiteral("disconnect_alert_switch"), ui->check_box_disconnect_mute->isChecked());
}

void class_widget_audio_prompt_setting::on_check_box_sms_mute_clicked()
{
    write_switch(QStringLiteral("sms_alert_switch"), ui->check_box_sms_mute->isChecked());
}

void class_widget_audio_prompt_setting::select_sound_file(QLineEdit* field, const QString& file_key)
{
    QString result;
    if (!file_dialog)
        make_file_dialog();
    // The texts are set at every opening because the dialog is kept, and the language may have
    // changed since it was last shown.
    file_dialog->setNameFilter(tr("Wav(*.wav)"));
    file_dialog->setWindowTitle(tr("Open File"));
    file_dialog->setLabelText(QFileDialog::LookIn, tr("Look in:"));
    file_dialog->setLabelText(QFileDialog::FileName, tr("File name:"));
    file_dialog->setLabelText(QFileDialog::FileType, tr("Files of type:"));
    file_dialog->setLabelText(QFileDialog::Accept, tr("Open"));
    file_dialog->setLabelText(QFileDialog::Reject, tr("Cancel"));
    file_dialog->setDirectory(class_program_dir::path() + QStringLiteral("/resource/sound"));
    if (file_dialog->exec() == QDialog::Accepted) {
        const QStringList files = file_dialog->selectedFiles();
        if (!files.isEmpty())
            result = files.first();
    }
    // Still empty when the dialog was cancelled: both the field and the stored path keep their old
    // value.
    if (result.isEmpty())
        return;
    // The dialog gives an absolute path, which preview() later plays as it stands.
    field->setText(result);
    set_config_value(file_key, result);
}

void class_widget_audio_prompt_setting::on_button_connect_alert_browse_clicked()
{
    select_sound_file(ui->line_edit_connect_audio_prompt, QStringLiteral("connect_alert_file"));
}

void class_widget_audio_prompt_setting::on_button_disconnect_alert_browse_clicked()
{
    select_sound_file(ui->line_edit_disconnect_audio_prompt, QStringLiteral("disconnect_alert_file"));
}

void class_widget_audio_prompt_setting::on_button_sms_alert_browse_clicked()
{
    select_sound_file(ui->line_edit_sms_audio_prompt, QStringLiteral("sms_alert_file"));
}

void class_widget_audio_prompt_setting::preview(sound which)
{
    // Resets the other two rows and spares this one, whose flag decides below between stop and
    // play. With the connect sound playing, a click on disconnect clears the connect flag, finds
    // its own flag false and starts the new sound.
    reset_play_buttons(which != connect_sound, which != disconnect_sound, which != message_sound);
    // A relative name (the shipped defaults) lies under the program's folder,
    // as the connection panel plays it.
    const QString text = path_field(which)->text();
    // An empty text also counts as relative; it is kept empty here so that it does not become a
    // path under the program's folder.
    current_source =
        QFileInfo(text).isRelative() && !text.isEmpty() ? class_program_dir::resolve(text) : text;
    bool& is_playing = playing(which);
    if (is_playing) {
        play_button(which)->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        // The button and flag are settled before stop(), so a state change sent during that call
        // finds nothing left to alter.
        is_playing = false;
        if (player)
            player->stop();
        return;
    }
    play_button(which)->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Set before play(), so that a failure reported afterwards turns the button back rather than
    // being overwritten here.
    is_playing = true;
    if (player)
        player->play(current_source);
}

void class_widget_audio_prompt_setting::on_button_connect_audio_ctrl_clicked()
{
    preview(connect_sound);
}

void class_widget_audio_prompt_setting::on_button_disconnect_audio_ctrl_clicked()
{
    preview(disconnect_sound);
}

void class_widget_audio_prompt_setting::on_button_new_msg_arrival_audio_ctrl_clicked()
{
    preview(message_sound);
}

void class_widget_audio_prompt_setting::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The dialog does not exist before the first browse. Its other texts are renewed in
        // select_sound_file().
        if (file_dialog)
            file_dialog->setWindowTitle(tr("Open File"));
    }
}
