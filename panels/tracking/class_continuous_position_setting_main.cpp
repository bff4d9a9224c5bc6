/*
 * Edits two device settings, the positioning interval and the total positioning time, each split
 * over two spin boxes. Showing the page or logging in while it is visible reads the device into
 * the boxes and keeps the values read as a baseline. Each later edit is compared with that
 * baseline to switch the buttons and report unsaved changes. Save moves the baseline once the
 * device accepts the values, Cancel reads the device again, and a logout or lost device resets
 * everything. The ready flag is off while code fills the boxes, so that filling does not count as
 * editing.
 */
#include "class_continuous_position_setting_main.h"

#include "class_failure_message.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_continuous_position_setting_main.h"

#include <QEvent>
#include <QShowEvent>

namespace {

// The interval is in seconds, up to one hour; the time is in minutes, up to 24 hours.
const unsigned short interval_min = 10;
const unsigned short interval_max = 3600;
const unsigned int time_min = 1;
const unsigned int time_max = 1440;

bool is_valid(unsigned short interval, unsigned int time)
{
    // The time must cover at least one interval: 1 minute with 90 seconds fails, as 60 < 90. The
    // range tests come first, which keeps the multiplication small.
    return interval >= interval_min && interval <= interval_max && time >= time_min && time <= time_max &&
           time * 60 >= interval;
}

} // namespace

class_continuous_position_setting_main::class_continuous_position_setting_main(class_bl_interface* sdk,
                                                                               QWidget* parent)
    : QWidget(parent), ui(new Ui::class_continuous_position_setting), bl_interface(sdk)
{
    ui->setupUi(this);
    // After the form's by-name slots, so that a field's own handler runs first.
    for (class_spinbox* box : {ui->sBoxHourTim, ui->sBoxMinuteTim, ui->sBoxMinuteInt, ui->sBoxSecondInt})
        connect(box, SIGNAL(valueChanged(int)), this, SLOT(slot_spinBox_valueChanged(int)));
    ui->sBoxHourTim->setSpecialValueText(QStringLiteral("0"));
    set_buttons_enabled(false);
    // Nothing to edit until the device has been read.
    set_editable(false);
}

class_continuous_position_setting_main::~class_continuous_position_setting_main()
{
    delete ui;
}

bool class_continuous_position_setting_main::logged_in() const
{
    return bl_interface && bl_interface->device_connection_get_login_status();
}

void class_continuous_position_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window; reading the device then would overwrite unsaved edits.
    if (event->spontaneous())
        return;
    show_from_device();
}

void class_continuous_position_setting_main::show_from_device()
{
    // Defaults go in first, so a failed read does not leave older values in the boxes.
    set_defaults();
    // A failed read leaves the fields disabled; the next show reads again.
    set_editable(logged_in() && load_from_device());
    set_buttons_enabled(false);
}

void class_continuous_position_setting_main::set_defaults()
{
    // Each setValue can run the shared slot with only some boxes filled; with ready off it just
    // recolours the hints.
    ready = false;
    ui->sBoxMinuteInt->setValue(0);
    ui->sBoxSecondInt->setValue(10);
    ui->sBoxHourTim->setValue(0);
    ui->sBoxMinuteTim->setValue(1);
    ready = true;
}

bool class_continuous_position_setting_main::load_from_device()
{
    unsigned short interval = 0;
    unsigned int time = 0;
    const int status = bl_interface ? bl_interface->position_setting_get_positioning_continous(interval, time)
                                    : int(NORVIK_NOT_SUPPORTED);
    qCDebug(TD_LOG) << "Positioning continous#showEvent return:" << status << ".pos_interval:" << interval
                    << "pos_time:" << time;
    if (status != NORVIK_OK)
        return false;
    ready = false;
    // The baseline keeps the raw device value even where the boxes show a default. An interval of
    // 0 shows 10 seconds, yet later edits are compared with 0.
    loaded_interval = interval;
    loaded_time = time;
    // 95 becomes 1 minute 35 seconds. The lower bound is 1, not interval_min, so a too short
    // device value is passed to the boxes rather than replaced.
    if (interval >= 1 && interval <= interval_max) {
        ui->sBoxMinuteInt->setValue(interval / 60);
        ui->sBoxSecondInt->setValue(interval % 60);
    } else if (interval == 0) {
        ui->sBoxMinuteInt->setValue(0);
        ui->sBoxSecondInt->setValue(10);
    }
    if (time >= 1 && time <= time_max) {
        ui->sBoxHourTim->setValue(int(time / 60));
        ui->sBoxMinuteTim->setValue(int(time % 60));
    } else if (time == 0) {
        ui->sBoxHourTim->setValue(0);
        ui->sBoxMinuteTim->setValue(1);
    }
    ready = true;
    return true;
}

void class_continuous_position_setting_main::set_editable(bool editable)
{
    for (class_spinbox* box : {ui->sBoxMinuteInt, ui->sBoxSecondInt, ui->sBoxHourTim, ui->sBoxMinuteTim})
        box->setEnabled(editable);
}

void class_continuous_position_setting_main::set_buttons_enabled(bool enabled)
{
    ui->btnSave->setEnabled(enabled);
    ui->btnCancel->setEnabled(enabled);
}

unsigned short class_continuous_position_setting_main::shown_interval() const
{
    return static_cast<unsigned short>(ui->sBoxMinuteInt->value() * 60 + ui->sBoxSecondInt->value());
}

unsigned int class_continuous_position_setting_main::shown_time() const
{
    return static_cast<unsigned int>(ui->sBoxHourTim->value() * 60 + ui->sBoxMinuteTim->value());
}

void class_continuous_position_setting_main::slot_spinBox_valueChanged(int value)
{
    Q_UNUSED(value);
    const unsigned short interval = shown_interval();
    const unsigned int time = shown_time();
    // Compares totals, so returning to the loaded values reports false and disables the buttons
    // again.
    if (ready) {
        const bool changed = interval != loaded_interval || time != loaded_time;
        emit signal_continous_pos_changed(changed);
        set_buttons_enabled(changed);
    }
    ui->lbIntervalPromot->setStyleSheet(interval >= interval_min && interval <= interval_max
                                            ? QStringLiteral("color:black;")
                                            : QStringLiteral("color:red;"));
    // This hint also depends on the interval: 5 minutes turns red beside an interval of 10
    // minutes, as 300 < 600.
    ui->lbTimePromot->setStyleSheet(time < time_min || time > time_max || time * 60 < interval
                                        ? QStringLiteral("color:red;")
                                        : QStringLiteral("color:black;"));
}

void class_continuous_position_setting_main::on_btnSave_clicked()
{
    unsigned short interval = shown_interval();
    unsigned int time = shown_time();
    // The red hints already say which value is wrong.
    if (!is_valid(interval, time))
        return;
    // Also guards the call below against a null bl_interface.
    if (!logged_in())
        return;
    qCDebug(TD_LOG) << "interval:" << interval << " time:" << time;
    const int status = bl_interface->position_setting_set_positioning_continous(interval, time);
    qCDebug(TD_LOG) << "Positioning continous#set_positioning_continous return:" << status;
    // On failure the baseline and buttons stay as they were, so the edits still count as unsaved
    // and can be saved again.
    if (status != NORVIK_OK) {
        class_failure_message::show(tr("Failed to save the continuous positioning settings."),
                                    class_failure_message::device_cause(status));
        return;
    }
    loaded_interval = shown_interval();
    loaded_time = shown_time();
    emit signal_continous_pos_changed(false);
    set_buttons_enabled(false);
    class_message_box_fade notice(tr("Saved successfully."), true);
    notice.exec();
}

void class_continuous_position_setting_main::on_btnCancel_clicked()
{
    // When the device cannot be read the edits stay, and so does their flag.
    if (!logged_in() || !load_from_device())
        return;
    // The reload ran with ready off, so the boxes reported nothing and the flag must be cleared
    // here.
    emit signal_continous_pos_changed(false);
    set_buttons_enabled(false);
}

void class_continuous_position_setting_main::on_sBoxMinuteInt_valueChanged(int value)
{
    // 60 minutes is already the maximum, so 59:30 stepped up becomes 60:00, not 3630 seconds.
    // Seconds added afterwards are left alone, and is_valid refuses them on saving.
    if (value == 60)
        ui->sBoxSecondInt->setValue(0);
}

void class_continuous_position_setting_main::on_sBoxHourTim_valueChanged(int value)
{
    // 24 hours is already the full 1440 minutes.
    if (value == 24)
        ui->sBoxMinuteTim->setValue(0);
}

void class_continuous_position_setting_main::on_sBoxMinuteTim_valueChanged(int value)
{
    Q_UNUSED(value);
}

void class_continuous_position_setting_main::on_sBoxSecondInt_valueChanged(int value)
{
    Q_UNUSED(value);
}

void class_continuous_position_setting_main::slot_login_status_changed(bool login)
{
    if (!login) {
        clear_page();
        return;
    }
    // A hidden page is read by showEvent when it next appears.
    if (isVisible())
        show_from_device();
}

void class_continuous_position_setting_main::slot_device_status_changed(bool connected)
{
    // A new connection alone loads nothing; reading waits for a login or a show.
    if (!connected)
        clear_page();
}

void class_continuous_position_setting_main::clear_page()
{
    // The Save button doubles as the record of unsaved changes, so it must be read before it is
    // disabled below.
    const bool was_changed = ui->btnSave->isEnabled();
    set_defaults();
    loaded_interval = 0;
    loaded_time = 0;
    set_editable(false);
    set_buttons_enabled(false);
    // Only a shown page's flag is the title bar's; a hidden one was reported clean when it was left.
    if (was_changed && isVisible())
        emit signal_continous_pos_changed(false);
}

void class_continuous_position_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_continuous_position_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Renews the form's texts in place; the values in the boxes stay.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
