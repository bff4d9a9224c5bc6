/*
 * Lets the user set the device's clock from a date editor and separate hour and minute editors.
 * load_pc_time fills them from the computer and load_device_time then replaces what the device
 * reports validly, so they are called in that order. OK joins the three editors into one local
 * time and sends it, while Skip sends nothing. Both end in close(), so the dialog's result does
 * not say whether the clock was set.
 */
#include "class_init_time.h"

#include "class_bl_interface.h"
#include "class_dialog_keys.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_init_time.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QTextCharFormat>

// A function at global scope, because Q_INIT_RESOURCE cannot be used inside a namespace. The call
// keeps the resources available when they are linked in from a static library.
static void init_accounts_resources()
{
    Q_INIT_RESOURCE(panel_accounts);
}

class_init_time::class_init_time(class_bl_interface* bl_interface, QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::class_init_time), bl_interface(bl_interface)
{
    // Comes before setupUi, so that images the form names can be found while it is built.
    init_accounts_resources();
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnSkip);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    // calendarWidget() is null when the date editor has no calendar popup.
    if (QCalendarWidget* calendar = ui->dateEdit->calendarWidget()) {
        QTextCharFormat saturday = calendar->weekdayTextFormat(Qt::Saturday);
        saturday.setForeground(QColor(73, 142, 220));
        calendar->setWeekdayTextFormat(Qt::Saturday, saturday);
    }
}

class_init_time::~class_init_time()
{
    delete ui;
}

// Each time editor holds a whole QTime of which one part counts: at 14:37 teHour gets 14:00 and
// teMinute gets 00:37.
void class_init_time::load_pc_time()
{
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateEdit->setDate(now.date());
    ui->teHour->setTime(QTime(now.time().hour(), 0, 0));
    ui->teMinute->setTime(QTime(0, now.time().minute(), 0));
}

// When the read fails, the editors keep what they showed before.
void class_init_time::load_device_time()
{
    quint16 year = 0;
    quint8 month = 0, day = 0, hour = 0, minute = 0;
    if (bl_interface->general_setting_get_device_time(year, month, day, hour, minute) != NORVIK_OK)
        return;
    // An impossible date or time is not taken: the editors keep the computer's.
    const QDate date(year, month, day);
    if (date.isValid())
        ui->dateEdit->setDate(date);
    // Hour and minute are judged apart: hour 25 with minute 10 leaves the hour editor alone but
    // still sets the minute to 10.
    if (QTime::isValid(hour, 0, 0))
        ui->teHour->setTime(QTime(hour, 0, 0));
    if (QTime::isValid(0, minute, 0))
        ui->teMinute->setTime(QTime(0, minute, 0));
    qCDebug(TD_LOG) << QString::asprintf("class_init_time year:%d, month:%d, day:%d, hour:%d, minute:%d",
                                         year, month, day, hour, minute);
}

void class_init_time::on_btnOK_clicked()
{
    // Takes the hour from one editor and the minute from the other. Seconds are zero, so the
    // device is set to the start of the chosen minute.
    const QTime time(ui->teHour->time().hour(), ui->teMinute->time().minute(), 0, 0);
    QDateTime date_time(ui->dateEdit->date(), time, Qt::LocalTime);
    const int result = bl_interface->device_connection_init_time(date_time);
    qCDebug(TD_LOG) << "User manager#Init time return:" << result;
    // The first use goes on either way, but a clock that was not set stamps
    // every later log wrongly: the user is told.
    if (result != NORVIK_OK) {
        class_message_box_fade notice(tr("The device time could not be set."), true, nullptr);
        box.run(notice);
    }
    close();
}

void class_init_time::on_btnSkip_clicked()
{
    close();
}

void class_init_time::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_init_time::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // setupUi sets the form's texts only once, so a language change needs this call; the notice in
    // on_btnOK_clicked is translated when it is made.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
