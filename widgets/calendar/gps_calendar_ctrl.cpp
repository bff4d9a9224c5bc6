#include "gps_calendar_ctrl.h"
#include "ui_gps_calendar_ctrl.h"

#include "class_skin_map.h"
#include "class_style_sheet.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLocale>

gps_calendar_ctrl::gps_calendar_ctrl(QWidget* parent) : QWidget(parent), ui(new Ui::gps_calendar_ctrl)
{
    ui->setupUi(this);
    ui->dateEdit->setDate(QDate::currentDate());
    ui->calendarWidget->setNavigationBarVisible(false);
    ui->calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    apply_language_locale();
    // Runs after the grid's own range update and this panel's slot_clicked,
    // so receivers of current_date see clicked(QDate,QDate) already sent.
    connect(ui->calendarWidget, SIGNAL(clicked(QDate)), this, SIGNAL(current_date(QDate)));
    connect(ui->dateEdit, SIGNAL(dateChanged(QDate)), this, SLOT(slot_current_page_changed(QDate)));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);

    // A missing file leaves the panel unstyled, without a message.
    class_skin_map skin(this);
    class_style_sheet::apply(this, skin.get_path("common", "gps_calendar_ctrl", "qss", "skin"));
}

gps_calendar_ctrl::~gps_calendar_ctrl()
{
    delete ui;
}

QDate gps_calendar_ctrl::get_start_date() const
{
    return ui->calendarWidget->get_range_start();
}

QDate gps_calendar_ctrl::get_end_date() const
{
    return ui->calendarWidget->get_range_end();
}

QDate gps_calendar_ctrl::get_shown_date() const
{
    return ui->dateEdit->date();
}

QDate gps_calendar_ctrl::get_selected_date() const
{
    return ui->calendarWidget->selectedDate();
}

void gps_calendar_ctrl::set_display_format(const QString& format)
{
    own_format = format;
    ui->dateEdit->setDisplayFormat(format);
}

void gps_calendar_ctrl::set_log_dates(const QList<QDate>& dates)
{
    ui->calendarWidget->set_log_dates(dates);
}

void gps_calendar_ctrl::update_cells()
{
    ui->calendarWidget->updateCells();
}

void gps_calendar_ctrl::set_translucent_background()
{
    ui->background->setAttribute(Qt::WA_TranslucentBackground);
}

void gps_calendar_ctrl::step_editor(int months, int years)
{
    // QDate clamps a day missing in the target month to that month's last day.
    ui->dateEdit->setDate(ui->dateEdit->date().addMonths(months).addYears(years));
    const QDate shown = ui->dateEdit->date();
    ui->calendarWidget->setCurrentPage(shown.year(), shown.month());
}

void gps_calendar_ctrl::slot_pre_month()
{
    step_editor(-1, 0);
}

void gps_calendar_ctrl::slot_pre_year()
{
    step_editor(0, -1);
}

void gps_calendar_ctrl::slot_nxt_month()
{
    step_editor(1, 0);
}

void gps_calendar_ctrl::slot_nxt_year()
{
    step_editor(0, 1);
}

void gps_calendar_ctrl::slot_clicked(QDate date)
{
    ui->dateEdit->setDate(date);
    emit clicked(date, date);
}

void gps_calendar_ctrl::slot_set_selected_date(QDate start, QDate end)
{
    ui->calendarWidget->set_range(start, end);
    emit clicked(start, end);
}

void gps_calendar_ctrl::slot_current_page_changed(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    const int day = qMin(ui->dateEdit->date().day(), first.daysInMonth());
    ui->dateEdit->setDate(QDate(year, month, day));
}

void gps_calendar_ctrl::slot_current_page_changed(QDate date)
{
    ui->calendarWidget->setCurrentPage(date.year(), date.month());
}

void gps_calendar_ctrl::slot_set_selected_date(QDate date)
{
    ui->calendarWidget->select_date(date);
    emit clicked(date, date);
}

void gps_calendar_ctrl::slot_return_to_today()
{
    const QDate today = QDate::currentDate();
    ui->dateEdit->setDate(today);
    ui->calendarWidget->set_range(today, today);
    emit clicked(today, today);
}

void gps_calendar_ctrl::closeEvent(QCloseEvent* event)
{
    emit signal_popup_close(event);
}

void gps_calendar_ctrl::apply_language_locale()
{
    // The weekday headers come from the locale: it follows the interface's
    // language, Japanese where no translation is installed.
    //: The locale whose weekday names head the calendar, as a locale name such as en_US.
    setLocale(QLocale(tr("ja_JP")));
    // The week starts on Sunday, as it does in Japan, whatever the language
    // the names are in (a new locale resets the grid's first day to its own).
    ui->calendarWidget->setFirstDayOfWeek(Qt::Sunday);
}

void gps_calendar_ctrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        apply_language_locale();
        // The month title in the new language's form (yyyy/M, yyyy年M月, ...); the
        // shown month and the range stay as they were.
        if (own_format.isEmpty())
            ui->dateEdit->setDisplayFormat(tr("yyyy/M"));
    }
}
