#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QCloseEvent;
class QEvent;

namespace Ui {
class gps_calendar_ctrl;
}

// The calendar panel (248 x 194, larger where a larger font needs it): a
// year and month navigation bar over the
// month grid gps_calendar_ex. It reports the day or range the user chose.
// Used embedded (the viewer's date filter, the date range dialog) and as the
// parentless pop-up of class_calendar_plugin.
class gps_calendar_ctrl : public QWidget
{
    Q_OBJECT

public:
    explicit gps_calendar_ctrl(QWidget* parent = nullptr);
    ~gps_calendar_ctrl() override;

    QDate get_start_date() const;
    QDate get_end_date() const;
    // The editor's date: the shown month with the kept day number.
    QDate get_shown_date() const;
    // The grid's own selected date.
    QDate get_selected_date() const;
    void set_display_format(const QString& format);
    // Marks the dates; call update_cells() to show them.
    void set_log_dates(const QList<QDate>& dates);
    void update_cells();
    void set_translucent_background();

signals:
    void clicked(QDate start, QDate end);
    void current_date(QDate date);
    void signal_popup_close(QCloseEvent* event);

public slots:
    void slot_pre_month();
    void slot_pre_year();
    void slot_nxt_month();
    void slot_nxt_year();
    void slot_clicked(QDate date);
    void slot_set_selected_date(QDate start, QDate end);
    void slot_current_page_changed(int year, int month);
    void slot_current_page_changed(QDate date);
    void slot_set_selected_date(QDate date);
    void slot_return_to_today();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void apply_language_locale();
    void step_editor(int months, int years);

    Ui::gps_calendar_ctrl* ui;
    // A display format the owner chose, kept over a language switch.
    QString own_format;
};
