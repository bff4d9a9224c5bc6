#pragma once

#include <QBrush>
#include <QCalendarWidget>
#include <QDate>
#include <QList>
#include <QPen>

// The month grid of the calendar panel: a standard month calendar that also
// marks the chosen range, today (outside the range) and the dates its owner
// hands over (the days that have position logs).
class gps_calendar_ex : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit gps_calendar_ex(QWidget* parent = nullptr);

    // Marks [start, end] and repaints; the selected date and the shown month stay.
    void set_range(QDate start, QDate end);
    // A one-day range that is also the base selection (which turns the grid).
    void select_date(QDate date);
    // Replaces the marked dates; the owner repaints (updateCells()) afterwards.
    void set_log_dates(const QList<QDate>& dates);

    // Repaints every cell (protected in the base widget; the panel needs it).
    using QCalendarWidget::updateCells;

    QDate get_range_start() const { return range_start; }
    QDate get_range_end() const { return range_end; }

public slots:
    void slot_clicked(QDate date);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    // Draws the cell as the grid draws a day that is not selected.
    void paint_unselected(QPainter* painter, const QRect& rect) const;

    QDate range_start;
    QDate range_end;
    QPen log_pen;
    QBrush log_brush;
    QBrush range_brush;
    QBrush today_brush;
    QPen today_pen;
    QList<QDate> log_dates;
};
