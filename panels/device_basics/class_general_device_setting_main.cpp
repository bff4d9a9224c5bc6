/*
 * Edits a device's name, beep and clock together with two program settings, and tracks whether the
 * form differs from what was last loaded or saved. A load fills the widgets and then sets
 * baseline; later edits reach update_dirty_state, which compares a fresh snapshot with baseline
 * and switches the save and cancel buttons. While ready is clear the panel itself is writing to
 * the widgets, and that comparison is skipped. logged_in and connected decide how much of the form
 * a snapshot and a save cover, so a connection has to be reported before the login that loads the
 * device's values.
 */
#include "class_general_device_setting_main.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_failure_message.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_general_device_setting_main.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTextCharFormat>

namespace {

// One minute, to match the 60 seconds update_timeedit adds per tick; changing one without the
// other makes the shown clock run at the wrong speed.
const int clock_tick_ms = 60000;
// Matches 0.1 to 0.9 and 1.0 to 999.9, with exactly one decimal. During typing the validator also
// lets beginnings such as "75." or "0." stand, which is why the text is looked at again for the
// label colour and in the save.
const char* const weight_pattern = "^([0][.][1-9]|[1-9][0-9]{0,2}[.][0-9])$";
const QString app_config = QStringLiteral("app_config.xml");
const QString log_location_key = QStringLiteral("log_location");
const QString host_weight_key = QStringLiteral("host_weight");
const char* const red_label = "QLabel { color : red; }";
const char* const black_label = "QLabel { color : black; }";

// Volume codes of the device: 3 larger, 2 standard, 1 small (the list's order).
int volume_index_of(unsigned char code)
{
    switch (code) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return 0;
    default:
        // An index of -1 clears the list's selection, and volume_code then falls back to the raw
        // device value: a code of 4 shows nothing and is written back as 4.
        return -1;
    }
}

bool weight_invalid(const QString& text)
{
    return text.isEmpty() || text.toDouble() == 0 || text == QLatin1String("0.");
}

} // namespace

// A field added to the snapshot must be compared here as well, or editing it alone never enables
// the save button.
bool general_setting_snapshot::operator==(const general_setting_snapshot& o) const
{
    return device_name == o.device_name && volume_index == o.volume_index &&
           pattern_index == o.pattern_index && beep_seconds == o.beep_seconds &&
           log_location == o.log_location && host_weight == o.host_weight && year == o.year &&
           month == o.month && day == o.day && hour == o.hour && minute == o.minute;
}

class_general_device_setting_main::class_general_device_setting_main(class_bl_interface* bl_interface,
                                                                     QWidget* parent)
    : QWidget(parent), ui(new Ui::class_general_device_setting_main), bl_interface(bl_interface)
{
    // setupUi also connects the slots named on_<widget>_<signal>, which is why the save, cancel,
    // preview and beeping time handlers have no connect below. Renaming such a widget or slot
    // breaks its connection without a compile error.
    ui->setupUi(this);

    // The timer is a member and a child of this widget at once. Members are destroyed before
    // QWidget deletes its children, so the timer has left the child list by then and is not
    // deleted twice.
    clock_timer.setParent(this);
    clock_timer.setObjectName(QStringLiteral("clock_timer"));
    clock_timer.start(clock_tick_ms);
    connect(&clock_timer, &QTimer::timeout, this, &class_general_device_setting_main::update_timeedit);

    // Hour and minute are two separate time fields: 14:35 is held as 14:00 in the first and 00:35
    // in the second. shown_clock joins the halves and show_clock splits them.
    ui->spinbox_device_hour->setTimeRange(QTime(0, 0), QTime(23, 0));
    ui->spinbox_device_minute->setTimeRange(QTime(0, 0), QTime(0, 59));
    ui->spinbox_beeping_time->setRange(0, 60);
    ui->combo_box_log_location->setCurrentIndex(2);
    ui->line_edit_weight->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QLatin1String(weight_pattern)), ui->line_edit_weight));

    connect(ui->line_edit_device_name, &QLineEdit::textChanged, this,
            &class_general_device_setting_main::slot_ui_restriction);
    connect(ui->line_edit_weight, &QLineEdit::textChanged, this,
            &class_general_device_setting_main::slot_ui_restriction);
    // Qt returns null here when the date field has no calendar popup.
    if (QCalendarWidget* calendar = ui->date_edit_device_date->calendarWidget()) {
        QTextCharFormat saturday;
        saturday.setForeground(QColor(73, 142, 220));
        calendar->setWeekdayTextFormat(Qt::Saturday, saturday);
    }
    for (QComboBox* list :
         {ui->combo_box_beeping_volume, ui->combo_box_beeping_sound, ui->combo_box_log_location})
        connect(list, &QComboBox::currentTextChanged, this,
                &class_general_device_setting_main::slot_widget_value_changed);
    connect(ui->spinbox_beeping_time, &QSpinBox::textChanged, this,
            &class_general_device_setting_main::slot_widget_value_changed);
    for (QDateTimeEdit* field : {static_cast<QDateTimeEdit*>(ui->date_edit_device_date),
                                 static_cast<QDateTimeEdit*>(ui->spinbox_device_hour),
                                 static_cast<QDateTimeEdit*>(ui->spinbox_device_minute)})
        connect(field, &QDateTimeEdit::dateTimeChanged, this,
                &class_general_device_setting_main::slot_time_widget_value_changed);

    ui->button_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
}

class_general_device_setting_main::~class_general_device_setting_main()
{
    clock_timer.stop();
    baseline = general_setting_snapshot();
    delete ui;
}

// A device value the lists cannot show selects nothing; it goes back to the
// device as it came unless the user picks another.
unsigned char class_general_device_setting_main::volume_code() const
{
    switch (ui->combo_box_beeping_volume->currentIndex()) {
    case 0:
        return 3;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return device_volume;
    }
}

unsigned char class_general_device_setting_main::pattern_code() const
{
    // Codes start at 1 and list indexes at 0, so index 2 is sent as code 3. With nothing selected,
    // the code read from the device is returned unchanged.
    const int index = ui->combo_box_beeping_sound->currentIndex();
    return index < 0 ? device_pattern : static_cast<unsigned char>(index + 1);
}

// Starts from an empty snapshot, so fields that do not apply keep their defaults and compare equal
// on both sides. Without a login and a connection, just the weight and the log location are filled
// in.
void class_general_device_setting_main::take_snapshot(general_setting_snapshot& snapshot) const
{
    snapshot = general_setting_snapshot();
    snapshot.host_weight = ui->line_edit_weight->text();
    // The choice, not its text: a language change renames the items and edits nothing.
    snapshot.log_location = QString::number(ui->combo_box_log_location->currentIndex());
    if (!(logged_in && connected))
        return; // the logged-out view: only the two program settings count
    snapshot.device_name = ui->line_edit_device_name->text();
    // A cleared selection, index -1, becomes 255 in the eight-bit field, which stays distinct from
    // the real choices 0 to 2.
    snapshot.volume_index = static_cast<quint8>(ui->combo_box_beeping_volume->currentIndex());
    snapshot.pattern_index = static_cast<quint8>(ui->combo_box_beeping_sound->currentIndex());
    snapshot.beep_seconds = static_cast<quint8>(ui->spinbox_beeping_time->value());
    const QDate date = ui->date_edit_device_date->date();
    snapshot.year = static_cast<quint16>(date.year());
    snapshot.month = static_cast<quint8>(date.month());
    snapshot.day = static_cast<quint8>(date.day());
    snapshot.hour = static_cast<quint8>(ui->spinbox_device_hour->time().hour());
    snapshot.minute = static_cast<quint8>(ui->spinbox_device_minute->time().minute());
}

void class_general_device_setting_main::update_dirty_state()
{
    general_setting_snapshot now;
    take_snapshot(now);
    // Before the first show, and during the panel's own fills, nothing is signalled and the
    // buttons stay as they are.
    if (!shown || !ready)
        return;
    const bool changed = now != baseline;
    emit signal_general_setting_changed(changed);
    ui->button_save->setEnabled(changed);
    ui->btn_cancel->setEnabled(changed);
}

// Makes the present widget contents the new baseline, without reading anything back from the
// device. It follows a successful save; a load sets baseline by itself.
void class_general_device_setting_main::set_clean()
{
    take_snapshot(baseline);
    emit signal_general_setting_changed(false);
    ui->button_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
}

void class_general_device_setting_main::slot_ui_restriction()
{
    // An empty name is marked red only if the device answered for it; a name that could not be
    // read is cleared by the load and must not look like the user's mistake.
    const bool name_missing = name_known && ui->line_edit_device_name->text().isEmpty();
    ui->label_name->setStyleSheet(QLatin1String(name_missing ? red_label : black_label));
    ui->label_weight->setStyleSheet(
        QLatin1String(weight_invalid(ui->line_edit_weight->text()) ? red_label : black_label));
    update_dirty_state();
}

void class_general_device_setting_main::on_spinbox_beeping_time_valueChanged(int value)
{
    // Zero lies within the spin box's range but is no valid beeping time: the label turns red and
    // the save stops early. If the beep group is unread, the label stays black, since that group
    // is not written.
    beep_time_valid = value != 0;
    ui->label_06->setStyleSheet(QLatin1String(beep_time_valid || !beep_known ? black_label : red_label));
}

void class_general_device_setting_main::slot_widget_value_changed(QString value)
{
    Q_UNUSED(value);
    update_dirty_state();
}

void class_general_device_setting_main::slot_time_widget_value_changed(QDateTime value)
{
    Q_UNUSED(value);
    // The panel's own fills and ticks run with ready clear; only the user sets the clock.
    if (ready)
        clock_edited = true;
    update_dirty_state();
}

void class_general_device_setting_main::set_name_known(bool known)
{
    name_known = known;
    ui->line_edit_device_name->setEnabled(known);
}

void class_general_device_setting_main::set_beep_known(bool known)
{
    beep_known = known;
    for (QWidget* w :
         {static_cast<QWidget*>(ui->combo_box_beeping_sound),
          static_cast<QWidget*>(ui->combo_box_beeping_volume),
          static_cast<QWidget*>(ui->spinbox_beeping_time), static_cast<QWidget*>(ui->button_preview)})
        w->setEnabled(known);
    // Called directly because setValue emits nothing when the value stays the same, while the
    // label's colour also depends on beep_known, which has just changed.
    on_spinbox_beeping_time_valueChanged(ui->spinbox_beeping_time->value());
}

void class_general_device_setting_main::set_time_known(bool known)
{
    // Besides locking the fields, a false value here keeps the clock out of a save.
    time_known = known;
    for (QWidget* w :
         {static_cast<QWidget*>(ui->date_edit_device_date), static_cast<QWidget*>(ui->spinbox_device_hour),
          static_cast<QWidget*>(ui->spinbox_device_minute)})
        w->setEnabled(known);
}

void class_general_device_setting_main::read_app_settings(QString& log_location, QString& host_weight)
{
    class_config_xml config(app_config);
    log_location = config.get_value(log_location_key);
    host_weight = config.get_value(host_weight_key);
    // The setting is stored as the list's index, so "2" selects the third item. Text that is not a
    // number converts to 0 and selects the first; an index outside the list leaves the current
    // choice alone.
    const int index = log_location.toInt();
    if (index >= 0 && index < ui->combo_box_log_location->count())
        ui->combo_box_log_location->setCurrentIndex(index);
    ui->line_edit_weight->setText(host_weight);
}

// A group the device does not answer for is emptied and locked: what an
// earlier device showed there must neither stay on screen nor be saved.
void class_general_device_setting_main::load_settings()
{
    // The fills below emit change signals. With ready clear they neither mark the clock as edited
    // nor compare half-filled widgets with the old baseline.
    ready = false;
    QString name;
    if (bl_interface && bl_interface->general_setting_get_device_name(name) == NORVIK_OK) {
        ui->line_edit_device_name->setText(name);
        set_name_known(true);
    } else {
        qCDebug(TD_LOG) << "Get device name fail.";
        ui->line_edit_device_name->clear();
        set_name_known(false);
    }

    unsigned char volume = 0, pattern = 0, seconds = 0;
    // Cleared before the read, so that a failed read leaves no codes of an earlier device for
    // volume_code and pattern_code to fall back on.
    device_volume = device_pattern = 0;
    if (bl_interface &&
        bl_interface->general_setting_get_beep_function(volume, pattern, seconds) == NORVIK_OK) {
        device_volume = volume;
        device_pattern = pattern;
        // Codes 1 to 6 map to indexes 0 to 5. Another code, such as 7, selects nothing and
        // survives in device_pattern.
        ui->combo_box_beeping_sound->setCurrentIndex(pattern >= 1 && pattern <= 6 ? pattern - 1 : -1);
        ui->spinbox_beeping_time->setValue(seconds);
        ui->combo_box_beeping_volume->setCurrentIndex(volume_index_of(volume));
        set_beep_known(true);
    } else {
        qCDebug(TD_LOG) << "Get beeping setting fail.";
        ui->combo_box_beeping_sound->setCurrentIndex(-1);
        ui->combo_box_beeping_volume->setCurrentIndex(-1);
        ui->spinbox_beeping_time->setValue(0);
        set_beep_known(false);
    }

    QDateTime device_clock;
    const bool clock_read = read_device_clock(device_clock);
    clock_edited = false;
    if (clock_read) {
        show_clock(device_clock);
        // The shown clock turns its minutes from this read, as the device's does.
        clock_timer.start(clock_tick_ms);
        set_time_known(true);
    } else {
        qCDebug(TD_LOG) << "Get device time fail.";
        // The PC's clock in place of the unknown one; it is not written.
        show_clock(QDateTime::currentDateTime());
        set_time_known(false);
    }

    QString log_location, host_weight;
    read_app_settings(log_location, host_weight);
    // Refreshes the label colours by hand: setText emits nothing for unchanged text, and the
    // name's signal fired before name_known was updated. As ready is still clear, the buttons are
    // not touched.
    slot_ui_restriction();
    // Must come after the last fill and before ready is set, or the loaded values themselves would
    // count as edits.
    take_snapshot(baseline);
    ready = true;
}

void class_general_device_setting_main::apply_logged_out_view()
{
    ready = false;
    for (QWidget* w :
         {ui->widget_02, ui->widget_03, ui->widget_04, ui->widget_05, ui->widget_10, ui->widget_11})
        w->hide();
    QString log_location, host_weight;
    read_app_settings(log_location, host_weight);
    // Device fields stay at their defaults, which is also what take_snapshot leaves in them while
    // logged_in or connected is false. The two program settings are taken as the stored texts
    // rather than from the widgets.
    baseline = general_setting_snapshot();
    baseline.log_location = log_location;
    baseline.host_weight = host_weight;
    ready = true;
}

void class_general_device_setting_main::show_device_sections()
{
    for (QWidget* w :
         {ui->widget_02, ui->widget_03, ui->widget_04, ui->widget_05, ui->widget_10, ui->widget_11})
        w->show();
}

void class_general_device_setting_main::reload()
{
    // The panel's own flag is not enough: the login status is asked again, so a login that has
    // ended meanwhile does not lead to device reads.
    if (logged_in && bl_interface && bl_interface->device_connection_get_login_status()) {
        show_device_sections();
        load_settings();
    } else {
        apply_logged_out_view();
    }
}

void class_general_device_setting_main::notice(const QString& text)
{
    class_message_box_fade box(text, true);
    box.exec();
}

bool class_general_device_setting_main::save_app_settings(const QString& log_location,
                                                          const QString& host_weight)
{
    class_config_xml config(app_config);
    // Has to be read before set_value overwrites it. The location signal goes out for a real
    // change only, whereas the weight signal follows each successful write, even of an equal
    // weight.
    const bool location_changed = config.get_value(log_location_key) != log_location;
    const bool location_saved = config.set_value(log_location_key, log_location);
    const bool weight_saved = config.set_value(host_weight_key, host_weight);
    if (location_saved && location_changed) {
        qCDebug(TD_LOG) << "class_general_device_setting_main: log_location is now" << log_location;
        emit signal_log_location_changed();
    }
    if (weight_saved)
        emit signal_host_weight_change();
    // Both writes are attempted even if the first fails, so one setting may be stored when false
    // is returned. The user has been told by then, and the callers simply stop.
    if (location_saved && weight_saved)
        return true;
    qCDebug(TD_LOG) << "class_general_device_setting_main: the settings could not be written to"
                    << config.file_path();
    notice(tr("Failed to save the settings."));
    return false;
}

void class_general_device_setting_main::on_button_save_clicked()
{
    const QString log_location = QString::number(ui->combo_box_log_location->currentIndex());
    // Logged out, the save ends with the program settings, and no device call is made.
    if (!logged_in) {
        if (!save_app_settings(log_location, ui->line_edit_weight->text()))
            return;
        set_clean();
        notice(tr("Saved successfully."));
        return;
    }

    // Checked before anything is written, so a beeping time of 0 leaves the program settings
    // untouched as well.
    if (beep_known && !beep_time_valid)
        return;
    const QString name = ui->line_edit_device_name->text();
    QString weight = ui->line_edit_weight->text();
    // Completes a half-typed weight: "75." becomes "75.0" in the field and in the file. "0."
    // becomes "0.0", which the next check refuses.
    if (weight.endsWith(QLatin1Char('.'))) {
        weight += QLatin1Char('0');
        ui->line_edit_weight->setText(weight);
    }
    if (weight.isEmpty() || weight.toDouble() == 0 || weight == QLatin1String("0.0")) {
        class_message_box box(tr("Attention"), tr("Please input your weight (0.1 to 999.9 kg)."),
                              QMessageBox::Ok);
        box.exec();
        return;
    }
    if (!save_app_settings(log_location, weight))
        return;
    if (!connected) {
        notice(tr("Saved successfully."));
        set_clean();
        return;
    }
    if (name_known && name.isEmpty())
        return;

    // What reached the device so far, and what is still to go, for the notice
    // of a save that stops part-way. An unread group is not written, nor an
    // untouched clock: the device's own runs on, with its seconds.
    QStringList saved{tr("log location"), tr("weight")};
    // The order must match the order of the writes below, since each success moves the first entry
    // to saved. With an unread beep group the list is device name, clock; if the clock then fails,
    // the notice names the device name as saved and the clock as not saved.
    QStringList pending;
    if (name_known)
        pending << tr("device name");
    if (beep_known)
        pending << tr("beep");
    const bool send_clock = time_known && clock_edited;
    if (send_clock)
        pending << tr("clock");
    // Captures the lists by reference, so the notice shows them as they are when a write fails,
    // not as they were here.
    const auto stop = [&](const char* debug_line, int status) {
        qCDebug(TD_LOG) << debug_line;
        save_failed(status, saved, pending);
    };
    if (!bl_interface) {
        save_failed(NORVIK_NOT_STARTED, saved, pending);
        return;
    }
    if (name_known) {
        const int status = bl_interface->general_setting_set_device_name(name);
        if (status != NORVIK_OK)
            return stop("Save device name fail.", status);
        saved << pending.takeFirst();
        // Sent once the device has accepted the name, so listeners do not show one it refused. It
        // stands even if a later group fails.
        emit signal_update_device_name(name);
    }
    if (beep_known) {
        const int status = bl_interface->general_setting_set_beep_function(
            volume_code(), pattern_code(), static_cast<unsigned char>(ui->spinbox_beeping_time->value()));
        if (status != NORVIK_OK)
            return stop("Save beep setting fail.", status);
        saved << pending.takeFirst();
    }
    if (send_clock) {
        const QDateTime clock = shown_clock();
        const QDate date = clock.date();
        const int status = bl_interface->general_setting_set_device_time(
            static_cast<unsigned short>(date.year()), static_cast<unsigned char>(date.month()),
            static_cast<unsigned char>(date.day()), static_cast<unsigned char>(clock.time().hour()),
            static_cast<unsigned char>(clock.time().minute()));
        if (status != NORVIK_OK)
            return stop("Save device time fail.", status);
        saved << pending.takeFirst();
    }
    notice(tr("Saved successfully."));
    // Cleared only after every write has succeeded. After a failure the flag and the old baseline
    // remain, so another save sends the clock again, along with the groups that had already gone
    // through.
    clock_edited = false;
    set_clean();
}

void class_general_device_setting_main::save_failed(int status, const QStringList& saved,
                                                    const QStringList& not_saved)
{
    // The save began with the device there: a device now gone was unplugged during it.
    const QString cause = status == NORVIK_NOT_CONNECTED ? tr("The device was unplugged.")
                                                         : class_failure_message::device_cause(status);
    const QString separator = tr(", ");
    QStringList lines{cause};
    if (!saved.isEmpty())
        lines << tr("Saved: %1.").arg(saved.join(separator));
    if (!not_saved.isEmpty())
        lines << tr("Not saved: %1.").arg(not_saved.join(separator));
    class_failure_message::show(tr("Failed to save the device settings."), lines);
}

bool class_general_device_setting_main::read_device_clock(QDateTime& clock)
{
    unsigned short year = 0;
    unsigned char month = 0, day = 0, hour = 0, minute = 0;
    if (!bl_interface ||
        bl_interface->general_setting_get_device_time(year, month, day, hour, minute) != NORVIK_OK)
        return false;
    // A successful call can still deliver an impossible clock, such as 30 February or hour 24. It
    // is treated like a failed read, and clock is left unassigned.
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59)
        return false;
    // Plain calendar arithmetic: the device's clock knows no PC time zone.
    clock = QDateTime(date, QTime(hour, minute), Qt::UTC);
    return true;
}

QDateTime class_general_device_setting_main::shown_clock() const
{
    // UTC is used here as in read_device_clock, so adding a minute cannot skip or repeat an hour
    // at a daylight saving change.
    return QDateTime(
        ui->date_edit_device_date->date(),
        QTime(ui->spinbox_device_hour->time().hour(), ui->spinbox_device_minute->time().minute()), Qt::UTC);
}

void class_general_device_setting_main::show_clock(const QDateTime& clock)
{
    // Each setter may emit a change signal while the other fields still hold old values, so
    // callers clear ready first; otherwise the fill would pass for a user's edit.
    ui->date_edit_device_date->setDate(clock.date());
    ui->spinbox_device_hour->setTime(QTime(clock.time().hour(), 0));
    ui->spinbox_device_minute->setTime(QTime(0, clock.time().minute()));
}

void class_general_device_setting_main::on_btn_cancel_clicked()
{
    // The buttons are switched off here because reload works with ready clear and does not update
    // them. Edits are dropped by reading the device and the program settings again.
    emit signal_general_setting_changed(false);
    ui->button_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    reload();
}

void class_general_device_setting_main::on_button_preview_clicked()
{
    // Sends the values on screen, saved or not, so a beep can be tried before saving.
    if (!bl_interface || bl_interface->general_setting_preview_beep_pattern(
                             volume_code(), pattern_code(),
                             static_cast<unsigned char>(ui->spinbox_beeping_time->value())) != NORVIK_OK)
        qCDebug(TD_LOG) << "Preview fail.";
}

// The shown clock runs on as the device's does, a minute at a time, across
// midnight into the next day; the tick alone never marks the form changed.
void class_general_device_setting_main::update_timeedit()
{
    qCDebug(TD_LOG) << "update time";
    // Keeps the tick from setting clock_edited. A flag the user's edit has already set is left
    // alone, so that clock is still sent by a save, advanced by the minutes passed.
    ready = false;
    // Going through a full date and time carries the overflow: 2023/12/31 23:59 becomes 2024/01/01
    // 00:00, which stepping the minute field alone would not do.
    show_clock(shown_clock().addSecs(60));
    general_setting_snapshot now;
    take_snapshot(now);
    // Just the clock fields move into baseline. Copying the whole snapshot would swallow other
    // unsaved edits: a beeping time changed from 10 to 15 must still compare against 10.
    baseline.year = now.year;
    baseline.month = now.month;
    baseline.day = now.day;
    baseline.hour = now.hour;
    baseline.minute = now.minute;
    clock_timer.start(clock_tick_ms);
    ready = true;
}

void class_general_device_setting_main::slot_login_status_changed(bool login)
{
    baseline = general_setting_snapshot();
    // Set before the load, because take_snapshot reads it to decide whether device fields belong
    // in the new baseline.
    logged_in = login;
    if (login) {
        show_device_sections();
        load_settings();
    } else {
        apply_logged_out_view();
    }
}

void class_general_device_setting_main::slot_device_status_changed(bool is_connected)
{
    // A new connection reads nothing yet; baseline stays empty until the login or the next show
    // loads the form. A disconnection switches to the logged-out view at once.
    baseline = general_setting_snapshot();
    connected = is_connected;
    if (!is_connected) {
        // A login ends with its device.
        logged_in = false;
        apply_logged_out_view();
    }
}

void class_general_device_setting_main::slot_change_skin(int skin_id)
{
    // If the style sheet could not be applied, the skin change is not passed on.
    if (!class_style_sheet::apply_or_report(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        return;
    emit signal_change_skin(skin_id);
}

void class_general_device_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shown = true;
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored; reloading then would discard unsaved edits. A show made by the program does reload
    // the form.
    if (event->spontaneous())
        return;
    reload();
}

void class_general_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // New texts for the same values: the renamed items reach no check of changes.
    const bool was_ready = ready;
    ready = false;
    ui->retranslateUi(this);
    // Set after retranslateUi, so these fixed formats stand in every language whatever the
    // translation writes to the fields.
    ui->spinbox_device_hour->setDisplayFormat(QStringLiteral("HH"));
    ui->spinbox_device_minute->setDisplayFormat(QStringLiteral("mm"));
    ui->date_edit_device_date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // Restores the earlier value instead of setting true, so a language change does not enable
    // change tracking that was off before it.
    ready = was_ready;
}
