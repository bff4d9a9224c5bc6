/*
 * Runs a settings page that mixes values held by a connected device with values kept in
 * app_config.xml. Showing the page, a login or Cancel reads the values into the widgets and
 * records them in saved_settings; edits are then compared with that reference to switch Save and
 * Cancel and to announce unsaved changes. Save checks the passwords first, writes setting by
 * setting, and keeps the old reference for what failed. The firmware update is driven by signals
 * of the interface object: a request opens a modal box, and the answer, a timer or an unplug
 * closes it. dirty_armed has to be false while code fills the widgets.
 */
#include "class_advanced_device_setting_main.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "class_style_sheet.h"
#include "class_user_dir.h"
#include "facebook_sign_in_model.h"
#include "td_log.h"
#include "twitter_sign_in_model.h"
#include "ui_class_advanced_device_setting_main.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileDialog>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTimer>

namespace {

// The class_config_xml objects below are opened on this name for one task and then dropped, so no
// settings are cached between calls.
const QString app_config = QStringLiteral("app_config.xml");
const QString key_image_path = QStringLiteral("image_file_path");
const QString key_skip_check = QStringLiteral("skip_check_popup");
const QString key_facebook_token = QStringLiteral("facebook_token");
const QString key_facebook_name = QStringLiteral("facebook_name");
const QString key_twitter_token = QStringLiteral("twitter_token");
const QString key_twitter_secret = QStringLiteral("twitter_secret");
const QString key_twitter_name = QStringLiteral("twitter_name");
const char* const pc_version = "PCW_JP_KTQ_K48R_V1.0.4";
// The validator lets a shorter text be typed, since it may still grow into a match, and stops the
// eleventh character. Five characters are therefore possible in the field, and check_passwords has
// to ask for a full match.
const char* const device_password_pattern = "^[A-Za-z0-9]{6,10}$";
// Matches 0 to 4 characters, so a match alone does not prove a complete password; check_passwords
// compares the length with mail_password_size as well.
const char* const mail_password_pattern = "^[A-Za-z0-9]{0,4}$";
constexpr int mail_password_size = 4;
// Counted in characters of the marked-up text, so tags and entities use up part of each hundred.
constexpr int line_break_every = 100;

QString paragraph(const QString& text)
{
    // The text goes in unescaped and is read as markup, so text from outside has to be escaped by
    // the caller first.
    return QStringLiteral("<p style='line-height:18px'>") + text + QStringLiteral("</p>");
}

// A line break at pos would cut a tag, an entity or a surrogate pair: the
// first place after it that cuts none.
int safe_break(const QString& text, int pos)
{
    // A '<' before pos with no '>' after it means that pos lies inside a tag. In "ab<br>cd" with
    // pos 4 the tag opens at 2 and closes at 5, so the result is 6. pos must be at least 1,
    // because a search start of -1 would mean the end of the string.
    const int tag_open = text.lastIndexOf(QLatin1Char('<'), pos - 1);
    if (tag_open >= 0 && text.lastIndexOf(QLatin1Char('>'), pos - 1) < tag_open) {
        const int close = text.indexOf(QLatin1Char('>'), pos);
        // A tag that never closes leaves no place to break; the text's size tells break_lines to
        // stop.
        return close < 0 ? text.size() : close + 1;
    }
    // The same test for an entity, limited to 10 characters so that a lone '&' far back is not
    // taken for one. With "&amp;" starting at 98 and pos 100, the ';' is at 102 and the break
    // moves to 103.
    const int amp = text.lastIndexOf(QLatin1Char('&'), pos - 1);
    if (amp >= 0 && pos - amp <= 10 && text.lastIndexOf(QLatin1Char(';'), pos - 1) < amp) {
        // An '&' without a near ';' is plain text and falls through to the next test.
        const int semi = text.indexOf(QLatin1Char(';'), pos);
        if (semi >= 0 && semi - amp <= 10)
            return semi + 1;
    }
    // A character outside the basic plane takes two QChars; a break between them would leave two
    // invalid halves.
    if (pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate())
        return pos + 1;
    return pos;
}

} // namespace

// The interface may be null: the calls made through sdk test it first and treat null like a failed
// call. The page does not own it and does not delete it.
class_advanced_device_setting_main::class_advanced_device_setting_main(class_bl_interface* bl_interface,
                                                                       QWidget* parent)
    : QWidget(parent), ui(new Ui::class_advanced_device_setting_main), sdk(bl_interface),
      facebook_login(nullptr), twitter_login(nullptr)
{
    // Besides creating the widgets, setupUi connects slots by name, such as on_btn_save_clicked to
    // btn_save. Renaming a button or its slot breaks that link without a compile error.
    ui->setupUi(this);

    facebook_login = new facebook_sign_in_model(this, nullptr);
    connect(facebook_login, &facebook_sign_in_model::token_change, this,
            &class_advanced_device_setting_main::slot_load_facebook);
    // token_change tells only of later changes, so an account that is already stored has to be
    // shown once by hand.
    slot_load_facebook();
    twitter_login = new twitter_sign_in_model(this, nullptr);
    connect(twitter_login, &twitter_sign_in_model::token_change, this,
            &class_advanced_device_setting_main::slot_load_twitter);
    slot_load_twitter();

    download_accepted = false;
    device_connected = false;
    logged_in = false;
    dirty_armed = false;
    // Signal arguments of these types must be known to Qt's meta-type system before a queued
    // connection can copy them from one thread to another.
    qRegisterMetaType<class_fota_new_version>("class_fota_new_version");
    qRegisterMetaType<USB_DEVICE_PLUG_STATUS>("USB_DEVICE_PLUG_STATUS");

    init_password_fields();

    if (sdk) {
        connect(sdk, &class_bl_interface::signal_new_version_initiative, this,
                &class_advanced_device_setting_main::slot_reseived_new_version_info);
        connect(sdk, &class_bl_interface::signal_low_battery_initiative, this,
                &class_advanced_device_setting_main::slot_low_battery_reseived);
        connect(sdk, &class_bl_interface::signal_download_progress_initiative, this,
                &class_advanced_device_setting_main::slot_download_progress_reseived);
        connect(sdk, &class_bl_interface::signal_device_plug_changed, this,
                &class_advanced_device_setting_main::slot_device_plug_out);
    }

    // textChanged also fires when code empties a field, unlike textEdited, so the handler runs
    // during fills too and relies on dirty_armed to stay quiet.
    for (QLineEdit* field : {ui->line_edit_password, ui->line_edit_password_cnfm, ui->line_edit_pw_mail,
                             ui->line_edit_pw_mail_cnfm})
        connect(field, &QLineEdit::textChanged, this,
                &class_advanced_device_setting_main::slot_password_text_changed);
    // clicked comes from the user and not from setChecked, so code that changes the box has to
    // enable or disable the time fields itself, as load_skip_settings does.
    connect(ui->checkbox_set_time, &QCheckBox::clicked, this,
            &class_advanced_device_setting_main::slot_is_set_fota_time);

    // One time of day is split over two time editors, each using just its own part: 07:45 is held
    // as 07:00 in the first and 00:45 in the second. The ranges keep the unused part at zero.
    ui->spinbox_fota_hour->setTimeRange(QTime(0, 0), QTime(23, 0));
    ui->spinbox_fota_minte->setTimeRange(QTime(0, 0), QTime(0, 59));
    ui->label_pw_not_mach->setStyleSheet(QStringLiteral("color:red"));
    ui->label_pw_mail_not_mach->setStyleSheet(QStringLiteral("color:red"));
    ui->btn_skip_check_on->setChecked(true);
    // Texts that come from the services, the device or the settings file are
    // never read as markup.
    for (QLabel* label : {ui->facebook_name, ui->twitter_name, ui->label_pw_for_mail, ui->label_version_info})
        label->setTextFormat(Qt::PlainText);

    connect_value_signals();
    // Signed out until the hub reports a login: the device's sections wait hidden.
    hide_device_groups();
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);

    // Single shot and started anew for each version check, so one check can time out once at most.
    version_timer = new QTimer(this);
    version_timer->setSingleShot(true);
    connect(version_timer, &QTimer::timeout, this,
            &class_advanced_device_setting_main::slot_version_check_timeout);
}

class_advanced_device_setting_main::~class_advanced_device_setting_main()
{
    // The sign-in models outlive no page here: their dialogs are its children.
    delete facebook_login;
    delete twitter_login;
    // Frees just the struct of pointers; the widgets are children of the page and are destroyed by
    // QWidget.
    delete ui;
}

// The radio buttons report user clicks only, while the combo box and the time editors also report
// changes made by code. Those arrive during a fill and are held back by dirty_armed.
void class_advanced_device_setting_main::connect_value_signals()
{
    // The string form picks the QString overload of currentIndexChanged. It is checked at run
    // time, so a misspelt name shows up as a warning and a dead connection, not as a compile
    // error.
    connect(ui->comBoxImagePos, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(slot_widget_value_change(QString)));
    for (QRadioButton* b : {ui->btn_fifo_on, ui->btn_fifo_off, ui->btn_skip_pw_on, ui->btn_skip_pw_off,
                            ui->btn_skip_check_on, ui->btn_skip_check_off})
        connect(b, &QRadioButton::clicked, this,
                &class_advanced_device_setting_main::slot_bool_widget_value_change);
    for (QTimeEdit* t : {ui->spinbox_fota_hour, ui->spinbox_fota_minte})
        connect(t, &QTimeEdit::dateTimeChanged, this,
                &class_advanced_device_setting_main::slot_time_widget_value_change);
}

// Fill and unsaved changes ---------------------------------------------------

void class_advanced_device_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Filling again then would throw away what the user has typed but not saved.
    if (event->spontaneous())
        return;
    fill();
}

// Reads the page again from its sources and makes the result the new reference. Unsaved edits are
// lost, which is what Cancel relies on.
void class_advanced_device_setting_main::fill()
{
    // Filling fires the change signals widget by widget; while armed, they would compare a
    // half-filled page with the old reference and report changes the user never made.
    dirty_armed = false;
    // Both the login last reported to this page and the interface's own status must agree before
    // the device is read; otherwise the page falls back to the program settings.
    if (logged_in && sdk && sdk->device_connection_get_login_status()) {
        show_device_groups();
        load_device_settings();
    } else {
        signed_out_fill();
    }
    dirty_armed = true;
    // What was shown before is gone: the page holds what it just read.
    show_dirty(false);
    ui->btn_update->setEnabled(true);
    slot_load_facebook();
    slot_load_twitter();
}

// Leaves the two program settings as the only usable ones. They are also the two values
// same_as_saved compares while signed out, so the reference needs nothing more.
void class_advanced_device_setting_main::signed_out_fill()
{
    hide_device_groups();
    clear_password_fields();
    load_skip_settings();
    load_local_settings();
    // The reference is built after the loads because it is taken from what the widgets now show.
    saved_settings.reset();
    saved_settings.image_path = ui->comBoxImagePos->currentText();
    saved_settings.show_check_popup = ui->btn_skip_check_on->isChecked();
}

// The list must match the one in hide_device_groups, or a section would stay hidden after a login
// or visible after a logout.
void class_advanced_device_setting_main::show_device_groups()
{
    for (QWidget* w : {ui->widget_4, ui->widget_5, ui->widget_6, ui->widget_7, ui->widget_10, ui->widget_11,
                       ui->widget_12, ui->widget_13, ui->widget_16, ui->widget_17})
        w->show();
}

void class_advanced_device_setting_main::hide_device_groups()
{
    for (QWidget* w : {ui->widget_4, ui->widget_5, ui->widget_6, ui->widget_7, ui->widget_10, ui->widget_11,
                       ui->widget_12, ui->widget_13, ui->widget_16, ui->widget_17})
        w->hide();
}

void class_advanced_device_setting_main::load_local_settings()
{
    ui->label_version_info->setText(QLatin1String(pc_version));
    // A mismatch note from a refused save would otherwise stay on show over freshly emptied
    // fields.
    ui->label_pw_not_mach->hide();
    ui->label_pw_mail_not_mach->hide();
    load_image_folder();
}

void class_advanced_device_setting_main::load_image_folder()
{
    // The combo box holds one folder at most, so its current text is the chosen folder wherever
    // the page reads it.
    ui->comBoxImagePos->clear();
    class_config_xml config(app_config);
    QString folder = config.get_value(key_image_path);
    // No folder chosen yet: the one the viewer's Photos proposes, shown and
    // stored only when the user saves this page, so that Photos still asks.
    if (folder.isEmpty()) {
        folder = class_user_dir::proposed_photo_folder();
        qCDebug(TD_LOG) << "--------" << folder;
    }
    ui->comBoxImagePos->insertItem(0, folder);
    ui->comBoxImagePos->setCurrentIndex(0);
}

void class_advanced_device_setting_main::clear_password_fields()
{
    for (QLineEdit* field : {ui->line_edit_password, ui->line_edit_password_cnfm, ui->line_edit_pw_mail,
                             ui->line_edit_pw_mail_cnfm}) {
        field->setText(QString());
        // check_passwords considers only modified fields, so an emptied field has to count as
        // untouched.
        field->setModified(false);
    }
}

// Works as the first step of load_device_settings: it blanks the page so that a read that fails
// later cannot leave older values on show. It is also the one place where the FIFO status is read.
void class_advanced_device_setting_main::cancel_save_setting()
{
    ui->comBoxImagePos->clear();
    clear_password_fields();
    ui->spinbox_fota_hour->setTime(QTime(0, 0));
    ui->spinbox_fota_minte->setTime(QTime(0, 0));
    load_skip_settings();

    int fifo = 0;
    // A missing interface gets an error code of its own, so the failure branch below covers both
    // cases.
    const int r = sdk ? sdk->advance_setting_get_fifo_status(fifo) : NORVIK_NOT_STARTED;
    if (r == NORVIK_OK) {
        // Just the value 1 means on; another number the device may report is shown as off.
        set_choice(ui->btn_fifo_on, ui->btn_fifo_off, fifo == 1 ? 1 : 0);
    } else {
        // Unknown: no choice is shown, and Save leaves the device's setting alone.
        qCDebug(TD_LOG) << "get fifo failed" << r;
        set_choice(ui->btn_fifo_on, ui->btn_fifo_off, -1);
    }

    // Puts back a stored folder only; load_image_folder, which runs later in the device load,
    // fills the box again and supplies the proposed folder when none is stored.
    const QString folder = class_config_xml(app_config).get_value(key_image_path);
    if (!folder.isEmpty())
        ui->comBoxImagePos->insertItem(0, folder);
}

// Blanks the page, fills it from app_config.xml and the device, and takes the reference at the
// end. A failed read does not end the load: each value falls back on its own to an empty, unknown
// or zero display.
void class_advanced_device_setting_main::load_device_settings()
{
    cancel_save_setting();
    load_skip_settings();
    load_local_settings();
    load_last_update_result();
    load_update_time();

    QString mail_password;
    if (sdk && sdk->advance_setting_get_password_for_mail(mail_password) == NORVIK_OK) {
        show_mail_password(mail_password);
    } else {
        qCDebug(TD_LOG) << "get password for mail failed";
        show_mail_password(QString());
    }
    refresh_device_version();
    // Has to come last, or values filled later would count as changes. Password fields are not
    // captured, so the reference holds them empty and a single typed character already differs.
    saved_settings = capture_settings();
}

// A failed read empties the map instead of keeping the old one, so that the IMEI of an earlier
// device cannot be used as the key for this one.
void class_advanced_device_setting_main::refresh_device_version()
{
    QMultiMap<QString, QString> version;
    const int r = sdk ? sdk->setting_status_get_device_version(version) : NORVIK_NOT_STARTED;
    if (r == NORVIK_OK) {
        device_version = version;
    } else {
        qCDebug(TD_LOG) << "get device version failed" << r;
        device_version.clear();
    }
}

// Empty when no version data was read or the entry is missing; the skip-password code then finds
// no key.
QString class_advanced_device_setting_main::device_imei() const
{
    return device_version.value(QStringLiteral("Device_IMEI"));
}

// The mail-command password is never shown: only how many characters it has;
// --- where none was read, as for the last update result.
void class_advanced_device_setting_main::show_mail_password(const QString& password)
{
    // The length is kept, not the text, so that a change of language can draw the label again
    // without asking the device.
    mail_password_length = password.size();
    show_mail_password_length();
}

void class_advanced_device_setting_main::show_mail_password_length()
{
    // A password of 4 characters appears as "****"; length 0 covers both an empty password and a
    // failed read.
    ui->label_pw_for_mail->setText(mail_password_length > 0 ? QString(mail_password_length, QLatin1Char('*'))
                                                            : QStringLiteral("---"));
}

// Reads what the widgets show, without the passwords. For the two on/off pairs the known flags
// separate off from not known: with neither button checked, fifo_on and fifo_known are both false,
// while a checked off button gives false and true.
class_advanced_setting class_advanced_device_setting_main::capture_settings() const
{
    class_advanced_setting s;
    s.image_path = ui->comBoxImagePos->currentText();
    s.fifo_on = ui->btn_fifo_on->isChecked();
    s.fifo_known = ui->btn_fifo_on->isChecked() || ui->btn_fifo_off->isChecked();
    s.skip_password = ui->btn_skip_pw_on->isChecked();
    s.skip_password_known = ui->btn_skip_pw_on->isChecked() || ui->btn_skip_pw_off->isChecked();
    s.show_check_popup = ui->btn_skip_check_on->isChecked();
    s.set_update_time = ui->checkbox_set_time->isChecked();
    // Without the tick the time stays empty in the record, so a time that is merely displayed
    // takes no part in the comparison.
    if (s.set_update_time) {
        s.update_hour = QString::number(ui->spinbox_fota_hour->time().hour());
        s.update_minute = QString::number(ui->spinbox_fota_minte->time().minute());
    }
    return s;
}

// Adds the typed passwords for comparing only. saved_settings is filled from capture_settings
// instead, so typed passwords do not end up in the reference.
class_advanced_setting class_advanced_device_setting_main::snapshot() const
{
    class_advanced_setting s = capture_settings();
    s.password = ui->line_edit_password->text();
    s.password_confirm = ui->line_edit_password_cnfm->text();
    s.mail_password = ui->line_edit_pw_mail->text();
    s.mail_password_confirm = ui->line_edit_pw_mail_cnfm->text();
    return s;
}

bool class_advanced_device_setting_main::same_as_saved(const class_advanced_setting& now) const
{
    const class_advanced_setting& was = saved_settings;
    // Signed out, the device's sections are hidden and the reference holds only these two values;
    // comparing the others could report a change the user cannot see.
    if (!signed_in())
        return now.image_path == was.image_path && now.show_check_popup == was.show_check_popup;
    bool same = now.set_update_time == was.set_update_time && now.image_path == was.image_path &&
                now.fifo_on == was.fifo_on && now.fifo_known == was.fifo_known &&
                now.skip_password == was.skip_password &&
                now.skip_password_known == was.skip_password_known &&
                now.show_check_popup == was.show_check_popup && now.password == was.password &&
                now.password_confirm == was.password_confirm && now.mail_password == was.mail_password &&
                now.mail_password_confirm == was.mail_password_confirm;
    // The time counts when the tick is set on both sides. It is compared as numbers, so "7" and
    // "07" would be equal.
    if (same && now.set_update_time && was.set_update_time)
        same = now.update_hour.toInt() == was.update_hour.toInt() &&
               now.update_minute.toInt() == was.update_minute.toInt();
    return same;
}

// Compares the whole page instead of noting that an edit happened, so choosing the old value again
// takes the unsaved mark away.
void class_advanced_device_setting_main::check_dirty()
{
    const class_advanced_setting now = snapshot();
    // Signals caused by a fill still arrive here and must not reach the buttons or the listeners.
    if (!dirty_armed)
        return;
    show_dirty(!same_as_saved(now));
}

// The signal and the two buttons change together, so the page's own state and what its listeners
// show cannot drift apart.
void class_advanced_device_setting_main::show_dirty(bool changed)
{
    emit signal_advance_setting_changed(changed);
    ui->btn_save->setEnabled(changed);
    ui->btn_cancel->setEnabled(changed);
}

void class_advanced_device_setting_main::slot_widget_value_change(QString value)
{
    Q_UNUSED(value);
    check_dirty();
}

void class_advanced_device_setting_main::slot_bool_widget_value_change(bool checked)
{
    Q_UNUSED(checked);
    check_dirty();
}

void class_advanced_device_setting_main::slot_time_widget_value_change(QDateTime value)
{
    Q_UNUSED(value);
    check_dirty();
}

void class_advanced_device_setting_main::on_btn_cancel_clicked()
{
    emit signal_advance_setting_changed(false);
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    // Cancel does not restore remembered values but reads the sources again, so it also picks up
    // what has changed on the device in the meantime.
    fill();
}

void class_advanced_device_setting_main::slot_login_status_changed(bool login)
{
    qCDebug(TD_LOG) << "class_advanced_device_setting_main::slot_login_status_changed" << login;
    saved_settings.reset();
    logged_in = login;
    dirty_armed = false;
    if (login) {
        // The IMEI must be known before the loads below, because load_skip_settings builds its key
        // from it; with an empty version map the skip choice would be locked.
        refresh_device_version();
        show_device_groups();
        load_device_settings();
        load_skip_settings();
        load_local_settings();
    } else {
        // Must precede signed_out_fill, whose load_skip_settings would otherwise still find the
        // key of the device that logged out.
        device_version.clear();
        show_mail_password(QString());
        signed_out_fill();
    }
    dirty_armed = true;
    show_dirty(false);
}

void class_advanced_device_setting_main::slot_device_status_changed(bool connected)
{
    saved_settings.reset();
    device_connected = connected;
    // A connection alone loads nothing; the device's values are read at the login report or at a
    // later show of the page.
    if (connected)
        return;
    dirty_armed = false;
    logged_in = false;
    // Nothing of the device that went stays in the page, and nothing waits for it.
    device_version.clear();
    show_mail_password(QString());
    clear_password_fields();
    hide_device_groups();
    version_timer->stop();
    version_check_pending = false;
    download_accepted = false;
    // The wait box and the progress dialog each run a nested event loop inside an earlier call.
    // Ending both with result 0 lets on_btn_update_clicked and download_new_version return.
    emit signal_wait_dlg_changed(0);
    close_progress();
    saved_settings.image_path = ui->comBoxImagePos->currentText();
    saved_settings.show_check_popup = ui->btn_skip_check_on->isChecked();
    dirty_armed = true;
    show_dirty(false);
}

// Save -----------------------------------------------------------------------

void class_advanced_device_setting_main::save_notice(const QString& text)
{
    class_message_box_fade box(text, true, nullptr);
    box.exec();
}

// Each setting is written on its own and a failure does not stop the next one; the names are
// collected for a single message. Only the password check can end the save before anything is
// written.
void class_advanced_device_setting_main::on_btn_save_clicked()
{
    bool send_password = false, send_mail_password = false;
    // Signed out the check is skipped and both send flags stay false, which is harmless because
    // the device part below does not run either.
    if (signed_in() && !check_passwords(send_password, send_mail_password))
        return;

    // A copy is needed because saved_settings is replaced after the writes, and the entries that
    // failed are then put back from here.
    const class_advanced_setting before = saved_settings;
    QStringList failed;
    bool check_popup_failed = false, image_failed = false, skip_failed = false, fifo_failed = false,
         password_failed = false, mail_failed = false, time_failed = false;
    if (!save_skip_check_popup()) {
        check_popup_failed = true;
        failed << tr("check pop-up");
    }
    if (!class_config_xml(app_config).set_value(key_image_path, ui->comBoxImagePos->currentText())) {
        image_failed = true;
        failed << tr("image folder");
    }

    if (signed_in()) {
        if (!save_skip_password()) {
            skip_failed = true;
            failed << tr("password skipping");
        }
        // A setting the device could not be read for and the user did not
        // choose is left as the device has it.
        if (ui->buttonGroup->checkedButton()) {
            const unsigned char fifo = ui->btn_fifo_on->isChecked() ? 1 : 0;
            if (!sdk || sdk->advance_setting_set_fifo_status(fifo) != NORVIK_OK) {
                qCDebug(TD_LOG) << "Save FIFO fail.";
                fifo_failed = true;
                failed << tr("log deletion");
            }
        }
        if (send_password && !save_password()) {
            password_failed = true;
            failed << tr("device password");
        }
        if (send_mail_password && !save_mail_password()) {
            mail_failed = true;
            failed << tr("password for mail command");
        }
        // Without the tick no time is sent, and the device keeps the one it has.
        if (ui->checkbox_set_time->isChecked() && !save_update_time()) {
            time_failed = true;
            failed << tr("update time");
        }
    }

    // A password that was written is not kept in the page; one that failed
    // stays (masked) for another try.
    if (!password_failed) {
        // Emptying the fields runs check_dirty against the old reference; the show_dirty at the
        // end of the save sets the final state.
        ui->line_edit_password->setText(QString());
        ui->line_edit_password_cnfm->setText(QString());
    }
    if (!mail_failed) {
        ui->line_edit_pw_mail->setText(QString());
        ui->line_edit_pw_mail_cnfm->setText(QString());
    }

    if (failed.isEmpty())
        save_notice(tr("Save successfully."));
    else {
        class_message_box box(tr("Failed"),
                              tr("These settings could not be saved: %1.").arg(failed.join(", ")),
                              QMessageBox::Ok, nullptr);
        box.exec();
    }

    // What was saved is the new reference; what failed keeps the old one, so
    // that the page stays unsaved.
    saved_settings = capture_settings();
    if (check_popup_failed)
        saved_settings.show_check_popup = before.show_check_popup;
    // If just the folder could not be written, the reference keeps the old path while the box
    // shows the new one. The two differ, so Save stays enabled for another try.
    if (image_failed)
        saved_settings.image_path = before.image_path;
    if (skip_failed) {
        saved_settings.skip_password = before.skip_password;
        saved_settings.skip_password_known = before.skip_password_known;
    }
    if (fifo_failed) {
        saved_settings.fifo_on = before.fifo_on;
        saved_settings.fifo_known = before.fifo_known;
    }
    if (time_failed) {
        saved_settings.set_update_time = before.set_update_time;
        saved_settings.update_hour = before.update_hour;
        saved_settings.update_minute = before.update_minute;
    }
    // A failed password needs no entry above: the reference holds the password fields empty, so
    // the text left in the page differs by itself.
    if (failed.isEmpty())
        show_dirty(false);
    else
        show_dirty(!same_as_saved(snapshot()));
}

// Picture folder and accounts ------------------------------------------------

void class_advanced_device_setting_main::on_btn_browse_image_loc_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString(), ui->comBoxImagePos->currentText(), QFileDialog::ShowDirsOnly);
    // The dialog returns an empty string when it is cancelled; the folder shown so far then stays.
    if (folder.isEmpty())
        return;
    // Emptying and refilling the box fires currentIndexChanged, which is what marks the page as
    // changed. Nothing is stored until Save.
    ui->comBoxImagePos->clear();
    ui->comBoxImagePos->insertItem(0, folder);
    ui->comBoxImagePos->setCurrentIndex(0);
}

void class_advanced_device_setting_main::slot_load_facebook()
{
    // Only whether a token is stored matters here; it is never opened.
    class_config_xml config(app_config);
    const bool stored = !config.get_value(key_facebook_token).isEmpty();
    // The login and delete panels are opposites, so exactly one of them is chosen, depending on
    // whether a token is stored.
    ui->widget_facebook_login->setVisible(!stored);
    ui->widget_facebook_delete->setVisible(stored);
    if (stored)
        ui->facebook_name->setText(tr("Account: ") + config.get_value(key_facebook_name));
}

// The token alone decides, as for Facebook; the secret stored beside it is not looked at.
void class_advanced_device_setting_main::slot_load_twitter()
{
    class_config_xml config(app_config);
    const bool stored = !config.get_value(key_twitter_token).isEmpty();
    ui->widget_twitter_login->setVisible(!stored);
    ui->widget_twitter_delete->setVisible(stored);
    if (stored)
        ui->twitter_name->setText(tr("Account: ") + config.get_value(key_twitter_name));
}

void class_advanced_device_setting_main::on_btn_facebook_login_clicked()
{
    // Nothing is read back here: a new token is announced by token_change, which runs
    // slot_load_facebook and switches the panels.
    facebook_login->on_pushButton_clicked();
}

void class_advanced_device_setting_main::on_btn_twitter_login_clicked()
{
    twitter_login->on_pushButton_clicked();
}

void class_advanced_device_setting_main::on_facebook_delete_clicked()
{
    class_message_box box(tr("Attention"), tr("Do you want to delete the account?"),
                          QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    // Closing the box in another way than with Ok also leaves the account as it is.
    if (box.exec() != QMessageBox::Ok)
        return;
    class_data_protection::write_secret(key_facebook_token, QString());
    class_config_xml(app_config).set_value(key_facebook_name, QString());
    ui->widget_facebook_login->show();
    ui->widget_facebook_delete->hide();
}

void class_advanced_device_setting_main::on_twitter_delete_clicked()
{
    class_message_box box(tr("Attention"), tr("Do you want to delete the account?"),
                          QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    if (box.exec() != QMessageBox::Ok)
        return;
    // A Twitter sign-in is stored as a token and its secret, so both are overwritten, followed by
    // the name shown with them.
    class_data_protection::write_secret(key_twitter_token, QString());
    class_data_protection::write_secret(key_twitter_secret, QString());
    class_config_xml(app_config).set_value(key_twitter_name, QString());
    ui->widget_twitter_login->show();
    ui->widget_twitter_delete->hide();
}

// Skin and language ----------------------------------------------------------

void class_advanced_device_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_advanced_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi puts the form's own texts back into the labels. Those filled at run time are
    // therefore set again below, from values kept in members, so no device read is needed.
    ui->retranslateUi(this);
    slot_load_facebook();
    slot_load_twitter();
    // What the page read stays on show in the new language.
    ui->label_version_info->setText(QLatin1String(pc_version));
    show_mail_password_length();
    show_last_update_result();
}

// Passwords and password skipping ---------------------------------------------

void class_advanced_device_setting_main::init_password_fields()
{
    // One validator serves both fields of a pair. The page is its parent and deletes it, since
    // setValidator does not take ownership.
    auto* device =
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(device_password_pattern)), this);
    auto* mail =
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(mail_password_pattern)), this);
    for (QLineEdit* field : {ui->line_edit_password, ui->line_edit_password_cnfm}) {
        field->setEchoMode(QLineEdit::Password);
        field->setValidator(device);
    }
    for (QLineEdit* field : {ui->line_edit_pw_mail, ui->line_edit_pw_mail_cnfm}) {
        field->setEchoMode(QLineEdit::Password);
        field->setValidator(mail);
    }
}

void class_advanced_device_setting_main::slot_password_text_changed()
{
    // Turns the label red while the length is incomplete: 1 to 5 characters are red, 6 and more
    // are black. 0 is black too, because an empty field means that the password is not to be
    // changed.
    const int device_length = ui->line_edit_password->text().size();
    ui->label_2->setStyleSheet(device_length >= 1 && device_length <= 5 ? QStringLiteral("color:red")
                                                                        : QStringLiteral("color:black"));
    // The same hint for the 4-character password: 1 to 3 characters are red, 0 and 4 are black.
    const int mail_length = ui->line_edit_pw_mail->text().size();
    ui->label_3->setStyleSheet(mail_length >= 1 && mail_length <= 3 ? QStringLiteral("color:red")
                                                                    : QStringLiteral("color:black"));
    check_dirty();
}

bool class_advanced_device_setting_main::is_password_confirmed() const
{
    return ui->line_edit_password->text() == ui->line_edit_password_cnfm->text();
}

bool class_advanced_device_setting_main::is_mail_password_confirmed() const
{
    return ui->line_edit_pw_mail->text() == ui->line_edit_pw_mail_cnfm->text();
}

// The result is always false, so a caller can refuse and leave in one statement. The section is
// scrolled into view before the message opens, and the focus is set after it closes, because a
// modal box takes the focus while it is open.
bool class_advanced_device_setting_main::refuse_password(QWidget* group, QWidget* field, const QString& text)
{
    ui->scrollArea->ensureWidgetVisible(group, 50, 50);
    class_message_box box(tr("Attention"), text, QMessageBox::Ok, nullptr);
    box.exec();
    field->setFocus();
    return false;
}

// A password is sent only when it was typed, has the length the device
// keeps and matches its confirmation; anything else ends the save before a
// single value is written.
bool class_advanced_device_setting_main::check_passwords(bool& send_password, bool& send_mail_password)
{
    send_password = false;
    send_mail_password = false;
    QLineEdit* password = ui->line_edit_password;
    // Modified means typed by the user, since setText clears that mark. An empty field is no
    // request to change the password, so it passes without being sent.
    if (password->isModified() && !password->text().isEmpty()) {
        int at = 0;
        QString text = password->text();
        // validate takes its text by non-const reference, hence the local copy. Five letters are
        // only an intermediate state for the pattern and are refused here.
        if (password->validator()->validate(text, at) != QValidator::Acceptable) {
            ui->label_2->setStyleSheet(QStringLiteral("color:red"));
            return refuse_password(ui->widget_11, password,
                                   tr("The new password must be 6 to 10 letters or digits."));
        }
        if (!is_password_confirmed()) {
            ui->label_pw_not_mach->show();
            ui->scrollArea->ensureWidgetVisible(ui->widget_11, 50, 50);
            // Just the confirmation is emptied; the new password stays, so the user has to repeat
            // one field only.
            ui->line_edit_password_cnfm->setText(QString());
            ui->line_edit_password_cnfm->setFocus();
            return false;
        }
        ui->label_pw_not_mach->hide();
        send_password = true;
    }
    // Reached only when the device password is absent or accepted, so the user is told of one
    // problem at a time.
    QLineEdit* mail = ui->line_edit_pw_mail;
    if (mail->isModified() && !mail->text().isEmpty()) {
        if (mail->text().size() != mail_password_size) {
            ui->label_3->setStyleSheet(QStringLiteral("color:red"));
            return refuse_password(ui->widget_13, mail,
                                   tr("The new password for mail commands must be 4 letters or digits."));
        }
        if (!is_mail_password_confirmed()) {
            ui->label_pw_mail_not_mach->show();
            ui->scrollArea->ensureWidgetVisible(ui->widget_13, 50, 50);
            ui->line_edit_pw_mail_cnfm->setText(QString());
            ui->line_edit_pw_mail_cnfm->setFocus();
            return false;
        }
        ui->label_pw_mail_not_mach->hide();
        send_mail_password = true;
    }
    return true;
}

bool class_advanced_device_setting_main::save_password()
{
    qCDebug(TD_LOG) << "set pw";
    QString password = ui->line_edit_password->text();
    const bool ok = sdk && sdk->advance_setting_set_password(password) == NORVIK_OK;
    if (!ok)
        qCDebug(TD_LOG) << "Save password fail.";
    return ok;
}

bool class_advanced_device_setting_main::save_mail_password()
{
    qCDebug(TD_LOG) << "set pw for mail";
    QString password = ui->line_edit_pw_mail->text();
    const bool ok = sdk && sdk->advance_setting_set_password_for_mail(password) == NORVIK_OK;
    // The new length is taken from the text just written, which saves reading the password back
    // from the device.
    if (ok)
        show_mail_password(password);
    else
        qCDebug(TD_LOG) << "Save password for mail fail.";
    return ok;
}

// choice 1 checks on, 0 off, -1 neither (the value is not known).
void class_advanced_device_setting_main::set_choice(QWidget* on, QWidget* off, int choice)
{
    // The casts are not checked at run time: both arguments must be buttons, or the calls below
    // have undefined behaviour.
    auto* on_button = static_cast<QAbstractButton*>(on);
    auto* off_button = static_cast<QAbstractButton*>(off);
    QButtonGroup* group = on_button->group();
    if (choice < 0) {
        // An exclusive group does not let its checked button be unchecked, so it is opened for a
        // moment and closed again to restore the either-or behaviour.
        if (group)
            group->setExclusive(false);
        on_button->setChecked(false);
        off_button->setChecked(false);
        if (group)
            group->setExclusive(true);
        return;
    }
    (choice ? on_button : off_button)->setChecked(true);
}

// Runs for signed-in and signed-out fills alike. Besides the two skip choices it resets the
// update-time controls and the download state.
void class_advanced_device_setting_main::load_skip_settings()
{
    class_config_xml config(app_config);
    // Skipping is remembered per device: without a proper IMEI there is no
    // key to read or write, and the choice is not offered.
    const QString key = class_config_xml::skip_password_key(device_imei());
    if (key.isEmpty()) {
        set_choice(ui->btn_skip_pw_on, ui->btn_skip_pw_off, -1);
    } else {
        // A missing or non-numeric entry converts to 0, so a device seen for the first time starts
        // with skipping off.
        set_choice(ui->btn_skip_pw_on, ui->btn_skip_pw_off, config.get_value(key).toInt() != 0 ? 1 : 0);
    }
    ui->btn_skip_pw_on->setEnabled(!key.isEmpty());
    ui->btn_skip_pw_off->setEnabled(!key.isEmpty());
    // The stored flag says skip while the buttons say show, so the meaning is turned round: a
    // stored 1 checks the off button.
    if (config.get_value(key_skip_check).toInt() != 0)
        ui->btn_skip_check_off->setChecked(true);
    else
        ui->btn_skip_check_on->setChecked(true);

    // setChecked does not emit clicked, so slot_is_set_fota_time will not run and the two time
    // fields have to be disabled here.
    ui->checkbox_set_time->setChecked(false);
    ui->spinbox_fota_hour->setEnabled(false);
    ui->spinbox_fota_minte->setEnabled(false);
    ui->btn_update->setEnabled(true);
    download_accepted = false;
}

// Writes the reverse of what the page displays: off is stored as "1", and on, or no choice, as
// "0".
bool class_advanced_device_setting_main::save_skip_check_popup()
{
    return class_config_xml(app_config)
        .set_value(key_skip_check, ui->buttonGroup_3->checkedButton() == ui->btn_skip_check_off
                                       ? QStringLiteral("1")
                                       : QStringLiteral("0"));
}

bool class_advanced_device_setting_main::save_skip_password()
{
    const QString key = class_config_xml::skip_password_key(device_imei());
    // Having nothing to write counts as success; otherwise Save would name password skipping as
    // failed for a device without a usable IMEI.
    if (key.isEmpty() || !ui->buttonGroup_2->checkedButton())
        return true;
    return class_config_xml(app_config)
        .set_value(key, ui->buttonGroup_2->checkedButton() == ui->btn_skip_pw_on ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
}

// Firmware update --------------------------------------------------------------

void class_advanced_device_setting_main::notice(const QString& text)
{
    class_message_box box(tr("Attention"), text, QMessageBox::Ok, nullptr);
    box.exec();
}

void class_advanced_device_setting_main::load_last_update_result()
{
    // The device's code 0 means success, 1 failure and 2 no known result; another value leaves
    // last_result as it was. A failed read is treated like code 2.
    int result = 0;
    if (!sdk || sdk->advance_setting_fota_get_last_update_result(result) != NORVIK_OK) {
        qCDebug(TD_LOG) << "get_last update_result failed";
        last_result = update_result::unknown;
    } else if (result == 0) {
        last_result = update_result::success;
    } else if (result == 1) {
        last_result = update_result::failed;
    } else if (result == 2) {
        last_result = update_result::unknown;
    }
    show_last_update_result();
}

// Works from last_result alone, so that changeEvent can show the text in a new language without
// asking the device again.
void class_advanced_device_setting_main::show_last_update_result()
{
    switch (last_result) {
    case update_result::success:
        ui->label_retsult_info->setText(tr("Success"));
        break;
    case update_result::failed:
        ui->label_retsult_info->setText(tr("Failed"));
        break;
    case update_result::unknown:
        ui->label_retsult_info->setText(QStringLiteral("---"));
        break;
    case update_result::none:
        break;
    }
}

void class_advanced_device_setting_main::load_update_time()
{
    char hour = 0, minute = 0;
    if (!sdk || sdk->advance_setting_fota_get_time(hour, minute) != NORVIK_OK) {
        qCDebug(TD_LOG) << "get fota time failed";
        // A call that failed may already have written one of the values, so both are set back.
        hour = 0;
        minute = 0;
    }
    // char can be signed: a byte of 255 would become -1 and slip past the upper limits below. As
    // an unsigned value it is 255 and is rejected.
    const int h = static_cast<unsigned char>(hour), m = static_cast<unsigned char>(minute);
    // Hour 24 is not a valid QTime; 24:00 and values out of range are shown as 00:00.
    if ((h == 24 && m == 0) || h > 23 || m > 59) {
        ui->spinbox_fota_hour->setTime(QTime(0, 0));
        ui->spinbox_fota_minte->setTime(QTime(0, 0));
        return;
    }
    ui->spinbox_fota_hour->setTime(QTime(h, 0));
    ui->spinbox_fota_minte->setTime(QTime(0, m));
}

bool class_advanced_device_setting_main::save_update_time()
{
    // The ranges set in the constructor keep the values within 0 to 23 and 0 to 59, so the casts
    // to char lose nothing.
    char hour = static_cast<char>(ui->spinbox_fota_hour->time().hour());
    char minute = static_cast<char>(ui->spinbox_fota_minte->time().minute());
    if (sdk && sdk->advance_setting_fota_set_time(hour, minute) == NORVIK_OK)
        return true;
    qCDebug(TD_LOG) << "set fota time failed";
    return false;
}

// A failed query gives 0, the same as no download, so on_btn_update_clicked goes on and finds out
// from its own request whether the device responds.
int class_advanced_device_setting_main::is_downloading()
{
    char downloading = 0;
    if (!sdk || sdk->advance_setting_fota_get_is_downloading(downloading) != NORVIK_OK) {
        qCDebug(TD_LOG) << "fota_get_is downloading failed!";
        return 0;
    }
    return downloading;
}

int class_advanced_device_setting_main::is_package_exist()
{
    char exists = 0;
    if (!sdk || sdk->advance_setting_fota_get_is_package_exist(exists) != NORVIK_OK) {
        qCDebug(TD_LOG) << "fota_get_is package_exist failed!";
        return 0;
    }
    return exists;
}

// True means that the request was taken, not that a version exists; the answer comes later through
// slot_reseived_new_version_info.
bool class_advanced_device_setting_main::request_new_version()
{
    char state = 0;
    if (!sdk || sdk->advance_setting_fota_get_new_version(state) != NORVIK_OK) {
        qCDebug(TD_LOG) << "fota_get_new_version failed!";
        return false;
    }
    return true;
}

void class_advanced_device_setting_main::slot_is_set_fota_time()
{
    const bool ticked = ui->checkbox_set_time->isChecked();
    ui->spinbox_fota_hour->setEnabled(ticked);
    ui->spinbox_fota_minte->setEnabled(ticked);
    // The tick itself is part of the comparison, so setting it marks the page as changed even if
    // the time was not touched.
    check_dirty();
}

void class_advanced_device_setting_main::on_btn_update_clicked()
{
    if (is_downloading() == 1) {
        notice(tr("Software update work in progress, please wait."));
        return;
    }
    ui->btn_update->setEnabled(false);
    if (is_package_exist() == 1)
        return;
    // Must be cleared before the request: if it were still set from an earlier check, the new
    // answer would be dropped as late.
    version_check_timed_out = false;
    if (!request_new_version()) {
        // The device was not asked: nothing will answer, so there is nothing to wait for.
        notice(tr("The device could not be asked for a new version, please try again."));
        ui->btn_update->setEnabled(true);
        return;
    }
    // The box has no buttons; it is meant to be closed by signal_wait_dlg_changed from one of the
    // slots that end the wait.
    class_message_box box(tr("Checking......"),
                          paragraph(tr("Checking latest software version, please wait.")),
                          QMessageBox::StandardButtons(), nullptr);
    // A direct connection closes the box within the emit, so the emitting slot can open its own
    // message right after. The connection ends when the local box is destroyed.
    connect(this, &class_advanced_device_setting_main::signal_wait_dlg_changed, &box, &QDialog::done,
            Qt::DirectConnection);
    // Set before exec, because the time-out slot ignores a time-out that arrives while no check is
    // pending.
    version_check_pending = true;
    version_timer->start(version_check_timeout_ms);
    // Blocks in a nested event loop. The time-out slot runs inside that loop, so this call returns
    // only after that slot's own message has been closed.
    box.exec();
    version_timer->stop();
    version_check_pending = false;
}

void class_advanced_device_setting_main::slot_version_check_timeout()
{
    // The answer, a low battery or an unplug may have ended the wait already; the user must not
    // get a network message then.
    if (!version_check_pending)
        return;
    qCDebug(TD_LOG) << "fota version check: no answer in" << version_check_timeout_ms << "ms";
    version_check_pending = false;
    // Lets slot_reseived_new_version_info recognise an answer that still arrives after this
    // message.
    version_check_timed_out = true;
    emit signal_wait_dlg_changed(0);
    notice(paragraph(tr("The nework is not available, please check and try again.")));
    ui->btn_update->setEnabled(true);
}

// Puts a line break after about every 100 characters. In 250 plain characters the first goes in at
// 100, which makes 252, and the second at 200; the next position, 300, is past the end.
QString class_advanced_device_setting_main::break_lines(QString text)
{
    int pos = line_break_every;
    while (pos < text.size()) {
        const int at = safe_break(text, pos);
        if (at >= text.size())
            break;
        text.insert(at, QStringLiteral("\r\n"));
        // When a long tag pushes the break far back, the next position must still lie beyond it: a
        // break moved from 100 to 230 continues at 233, not at 200.
        pos = qMax(pos + line_break_every, at + 3);
    }
    return text;
}

void class_advanced_device_setting_main::slot_reseived_new_version_info(class_fota_new_version version)
{
    // The answer to a check that already timed out: the user was told, and
    // nothing waits for it.
    if (version_check_timed_out && !download_accepted) {
        qCDebug(TD_LOG) << "fota version answer after the time-out, ignored";
        return;
    }
    version_timer->stop();
    version_check_pending = false;
    // Closes the wait box first, so that the messages below do not open on top of it.
    emit signal_wait_dlg_changed(0);
    // The byte selects the case: 0 no network, 1 a version to offer, 2 already up to date, 3 an
    // update in progress. After 0, 2 and a declined 1 the update button is enabled again; 3 leaves
    // it as it is.
    const int state = static_cast<unsigned char>(version.state);
    qCDebug(TD_LOG) << "fota new version state=" << state;
    switch (state) {
    case 0:
        notice(paragraph(tr("The nework is not available, please check and try again.")));
        ui->btn_update->setEnabled(true);
        if (download_accepted) {
            // The network was lost during an accepted download, so this is reported like a failed
            // download: status 2 drives the progress display to its end and shows the failure
            // message.
            slot_download_progress_reseived(2, 100);
            download_accepted = false;
        }
        break;
    case 1: {
        // The description comes from the device and is escaped before it is joined to the markup.
        // Breaks are added afterwards, which is why safe_break has to step over entities such as
        // "&lt;".
        const QString text =
            break_lines(QStringLiteral("<p style='line-height:18px;margin:0px;text-align:left'>") +
                        version.description.toHtmlEscaped() + QStringLiteral("<br>") +
                        tr("The system needs to update, download ? Note that no function is available during "
                           "the update.") +
                        QStringLiteral("</p>"));
        class_message_box question(tr("Attention"), text, QMessageBox::Ok | QMessageBox::Cancel, nullptr);
        question.set_tips_alignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (question.exec() == QMessageBox::Ok) {
            // Set before the call, because download_new_version blocks in its dialog and the slots
            // that run meanwhile test this flag or clear it.
            download_accepted = true;
            download_new_version(true);
        } else {
            // Declining is sent to the device too; the result of that call is not needed and is
            // ignored.
            download_new_version(false);
            ui->btn_update->setEnabled(true);
        }
        break;
    }
    case 2:
        notice(paragraph(tr("Your software is already the latest version, no update is required.")));
        ui->btn_update->setEnabled(true);
        break;
    case 3:
        notice(tr("Software update work in progress, please wait."));
        break;
    default:
        break;
    }
}

void class_advanced_device_setting_main::download_new_version(bool start)
{
    const int r = sdk ? sdk->advance_setting_fota_download_new_version(start ? 1 : 0) : NORVIK_NOT_STARTED;
    if (!start)
        return;
    if (r != NORVIK_OK) {
        qCDebug(TD_LOG) << "fota_download_new_version cmd failed!";
        download_accepted = false;
        notice(tr("Software update failed."));
        ui->btn_update->setEnabled(true);
        return;
    }
    qCDebug(TD_LOG) << "fota_download_new_version start!";
    class_process_dlg dialog(tr("Downloading..."), QString(), this, false, true, true);
    // Gives close_progress a way to end the exec below from the slots for low battery and lost
    // connection.
    progress_dialog = &dialog;
    // The dialog is local and is fed by signals while exec runs; slot_data_loading is overloaded,
    // so the version with two integers is named.
    connect(this, &class_advanced_device_setting_main::signal_software_downloading, &dialog,
            QOverload<int, int>::of(&class_process_dlg::slot_data_loading));
    connect(this, &class_advanced_device_setting_main::signal_device_plug_out, &dialog, &QDialog::done);
    dialog.exec();
}

void class_advanced_device_setting_main::close_progress()
{
    if (progress_dialog)
        progress_dialog->done(0);
}

void class_advanced_device_setting_main::slot_download_progress_reseived(int status, int percent)
{
    qCDebug(TD_LOG) << "HHHHHHHHHH starus=" << status << "percent=" << percent;
    // Status 0 is progress, 1 the end of the download and 2 a failure; another status changes
    // nothing. Both 1 and 2 send the full count and drop the accepted state.
    switch (status) {
    case 0:
        // Limits the percentage for the display: 130 is sent as 100 and -5 as 0.
        emit signal_software_downloading(qBound(0, percent, 100), 100);
        break;
    case 1:
        emit signal_software_downloading(100, 100);
        download_accepted = false;
        break;
    case 2:
        emit signal_software_downloading(100, 100);
        download_accepted = false;
        notice(tr("Software update failed."));
        break;
    default:
        break;
    }
}

void class_advanced_device_setting_main::slot_low_battery_reseived()
{
    version_timer->stop();
    version_check_pending = false;
    emit signal_wait_dlg_changed(0);
    // The device will not download: a progress dialog waiting for it would never close.
    download_accepted = false;
    // Both dialogs are closed before the message, because notice blocks until the user confirms it
    // and they would stay open behind it.
    close_progress();
    notice(tr("Your battery level is too low. Please retry after your device is charged enough."));
    ui->btn_update->setEnabled(true);
}

void class_advanced_device_setting_main::slot_device_plug_out(USB_DEVICE_PLUG_STATUS status)
{
    // Plugging in is reported by the same signal and needs no action here.
    if (status != usb_device_removed)
        return;
    version_timer->stop();
    version_check_pending = false;
    download_accepted = false;
    emit signal_wait_dlg_changed(0);
    // Ends the progress dialog, which has done connected to this signal, while the emit before it
    // ends the wait box. With neither open, the signals reach no dialog, so the slot can run at
    // any time.
    emit signal_device_plug_out(0);
}
