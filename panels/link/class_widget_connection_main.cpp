/*
 * Holds the connection pages and passes the device widget's startup and shutdown results on to the
 * rest of the program. Each result updates current_device, may change connected and play an alert,
 * and leaves as one status signal. An alert goes through play_alert, which reads its file and
 * switch from the configuration, and then play_audio_prompt, which checks the file before the
 * player gets it.
 */
#include "class_widget_connection_main.h"

#include "class_alert_player.h"
#include "class_config_xml.h"
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "class_table_model_device_record.h"
#include "class_widget_refresh_devices.h"
#include "ui_class_widget_connection_main.h"

#include <QFileInfo>

class_widget_connection_main::class_widget_connection_main(QWidget* parent)
    : QWidget(parent), bl_interface(nullptr), ui(new Ui::class_widget_connection_main),
      current_device(class_table_model_device_record::empty_device()), player(nullptr), connected(false)
{
    ui->setupUi(this);
    player = new class_alert_player_phonon(this);
    // Starts on page 0, whatever page the form has selected.
    ui->stacked_widget_connection_main->setCurrentIndex(0);

    // The direct connection makes the page change before the emit returns, so code after the emit
    // can count on the new page.
    connect(this, &class_widget_connection_main::signal_select_panel, ui->stacked_widget_connection_main,
            &QStackedWidget::setCurrentIndex, Qt::DirectConnection);
    connect(this, &class_widget_connection_main::signal_change_skin, ui->widget_refresh_devices,
            &class_widget_refresh_devices::slot_change_skin);
    connect(ui->widget_refresh_devices, &class_widget_refresh_devices::signal_sdk_startup_result, this,
            &class_widget_connection_main::slot_sdk_startup_result);
    connect(ui->widget_refresh_devices, &class_widget_refresh_devices::signal_sdk_shutdown_result, this,
            &class_widget_connection_main::slot_sdk_shutdown_result);
    connect(ui->widget_refresh_devices, &class_widget_refresh_devices::signal_change_panel, this,
            &class_widget_connection_main::slot_change_panel, Qt::DirectConnection);
}

class_widget_connection_main::~class_widget_connection_main()
{
    delete ui;
}

void class_widget_connection_main::set_bl_interface(class_bl_interface* sdk)
{
    bl_interface = sdk;
    ui->widget_refresh_devices->set_bl_interface(sdk);
}

// Takes ownership: the old player is deleted and the new one becomes a child of this widget. Null
// turns the sounds off, as play_audio_prompt checks for it.
void class_widget_connection_main::set_alert_player(class_alert_player* new_player)
{
    // Setting the same player again must stop here, or the delete below would destroy the object
    // about to be kept.
    if (new_player == player)
        return;
    delete player;
    player = new_player;
    if (player)
        player->setParent(this);
}

void class_widget_connection_main::slot_change_skin(int skin_id)
{
    // The signal carries the skin on to the device widget, and is sent only when this widget's own
    // style sheet was applied.
    if (class_style_sheet::apply_or_report(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        emit signal_change_skin(skin_id);
}

void class_widget_connection_main::slot_sdk_startup_result(NORVIK_ERROR is_success,
                                                           class_device_property device_property)
{
    current_device = device_property;
    // The alert goes first: the main program's handling of the change may run
    // the first-use dialogs before this call returns.
    if (is_success == NORVIK_OK) {
        connected = true;
        slot_play_connect_audio_prompt();
    }
    emit signal_device_status_changed(is_success == NORVIK_OK, current_device, false);
}

void class_widget_connection_main::slot_sdk_shutdown_result(bool, bool is_device_notify)
{
    // Page 0 is showing before the alert and the status signal go out.
    emit signal_select_panel(0);
    current_device = class_table_model_device_record::empty_device();
    // A shutdown result may arrive with nothing connected. The flag, set by a successful start and
    // cleared here, keeps such a result silent.
    if (connected) {
        connected = false;
        slot_play_disconnect_audio_prompt();
    }
    emit signal_device_status_changed(false, current_device, is_device_notify);
}

void class_widget_connection_main::slot_change_panel(int index)
{
    ui->stacked_widget_connection_main->setCurrentIndex(index);
    // Draws the page at once instead of at the next pass of the event loop, so it is visible even
    // if the caller goes on to block.
    ui->stacked_widget_connection_main->repaint();
}

void class_widget_connection_main::slot_device_status_changed(bool) {}

void class_widget_connection_main::slot_play_connect_audio_prompt()
{
    play_alert(QStringLiteral("connect_alert_file"), QStringLiteral("connect_alert_switch"));
}

void class_widget_connection_main::slot_play_disconnect_audio_prompt()
{
    play_alert(QStringLiteral("disconnect_alert_file"), QStringLiteral("disconnect_alert_switch"));
}

void class_widget_connection_main::play_alert(const QString& file_key, const QString& switch_key)
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    const QString file = config.get_value(file_key);
    // Only the exact text "1" switches the alert on; another value or an empty one keeps it
    // silent.
    if (config.get_value(switch_key) != QLatin1String("1"))
        return;
    play_audio_prompt(file);
}

void class_widget_connection_main::play_audio_prompt(const QString& file_path)
{
    // A relative name (the shipped defaults) lies under the program's folder.
    // A file that is not there is skipped quietly.
    const QString path =
        QFileInfo(file_path).isRelative() ? class_program_dir::resolve(file_path) : file_path;
    // An empty name counts as relative and would resolve against the program's folder, so it is
    // ruled out separately. isFile also rejects a folder.
    if (file_path.isEmpty() || !QFileInfo(path).isFile() || !player)
        return;
    player->play(path);
}

void class_widget_connection_main::slot_current_plugin_changed(int index)
{
    emit signal_current_plugin_changed(index);
}

void class_widget_connection_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // tr looks the title up again, now in the newly installed language.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}
