#pragma once

#include "gps_base_dlg.h"

#include <QDate>
#include <QList>

namespace Ui {
class dialog_duration;
}

// The period whose position logs the viewer shows: a start and an end day, each
// clicked in its own calendar, on which the days with logs are marked. OK reports the
// pair through signal_set_duration when the end lies after the start; it filters
// nothing itself.
class dialog_duration : public gps_base_dlg
{
    Q_OBJECT

public:
    explicit dialog_duration(QWidget* parent = nullptr);
    ~dialog_duration() override;

    void set_log_dates(const QList<QDate>& dates);
    // The range the search starts from (the viewer's): each field shows its day, and
    // its calendar opens at that day's month with the day chosen, so that the fields,
    // the calendars and what OK reports agree before any click.
    void set_dates(const QDate& start, const QDate& end);

signals:
    void signal_set_duration(QDate start, QDate end);

private slots:
    void slot_set_duration();
    void slot_ui_update(QDate date);

private:
    QString date_text(const QDate& date) const;
    // The date fields hold any date of the format in the font in use.
    void fit_date_fields();

    Ui::dialog_duration* ui;
    // The days the From and To fields show: what OK reports, whatever month the
    // calendars were paged to since.
    QDate start_date;
    QDate end_date;
};
