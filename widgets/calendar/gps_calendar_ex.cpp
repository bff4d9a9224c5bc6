#include "gps_calendar_ex.h"

#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

#include <limits>

namespace {

// A null date sorts below every valid one, so a fresh (null) range holds no day.
qint64 day_key(const QDate& d)
{
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

// One copy of the month arrows for every calendar: the style draws each calendar
// pictures of its own, in sizes up to 128 pixels (some 130 kB a calendar), and the
// suite holds a calendar on most of its pages. A button whose arrow differs from
// the one held (another style or direction) keeps its own.
void share_icon(QToolButton* button, QIcon& held)
{
    if (!button)
        return;
    const QIcon own = button->icon();
    if (own.isNull())
        return;
    const QSize small(16, 16);
    if (held.isNull() || held.availableSizes() != own.availableSizes() ||
        held.pixmap(small).toImage() != own.pixmap(small).toImage()) {
        held = own;
        return;
    }
    button->setIcon(held);
}

} // namespace

gps_calendar_ex::gps_calendar_ex(QWidget* parent)
    : QCalendarWidget(parent), log_pen(QColor(0xFF, 0xF1, 0xB6)), log_brush(QColor(0xFF, 0xF1, 0xB6)),
      range_brush(QColor(0x46, 0xCC, 0xEF)), today_brush(QColor(0x4C, 0x4C, 0x4C)),
      today_pen(QColor(0xFF, 0xFF, 0xFF))
{
    setGridVisible(true);
    QTextCharFormat saturday = weekdayTextFormat(Qt::Saturday);
    saturday.setForeground(QColor(0x49, 0x8E, 0xDC));
    setWeekdayTextFormat(Qt::Saturday, saturday);
    connect(this, SIGNAL(clicked(QDate)), this, SLOT(slot_clicked(QDate)));
    static QIcon previous_month;
    static QIcon next_month;
    share_icon(findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")), previous_month);
    share_icon(findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")), next_month);
}

void gps_calendar_ex::set_range(QDate start, QDate end)
{
    range_start = start;
    range_end = end;
    updateCells();
}

void gps_calendar_ex::select_date(QDate date)
{
    range_start = date;
    range_end = date;
    setSelectedDate(date);
}

void gps_calendar_ex::set_log_dates(const QList<QDate>& dates)
{
    log_dates = dates;
}

void gps_calendar_ex::slot_clicked(QDate date)
{
    range_start = date;
    range_end = date;
    updateCells();
}

void gps_calendar_ex::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QCalendarWidget::paintCell(painter, rect, date);

    const QRect cell_mark(QPoint(rect.left() - 1, rect.top() - 1), rect.bottomRight());
    const QString day = QString::number(date.day());
    const qint64 key = day_key(date);
    const bool in_range = day_key(range_start) <= key && key <= day_key(range_end);

    if (in_range) {
        painter->save();
        painter->setBrush(range_brush);
        painter->drawRect(cell_mark);
        painter->drawText(rect, Qt::AlignCenter, day);
        painter->restore();
    }
    if (date == QDate::currentDate() && !in_range) {
        painter->save();
        painter->setPen(today_pen);
        painter->setBrush(today_brush);
        painter->drawRect(cell_mark);
        painter->drawText(rect, Qt::AlignCenter, day);
        painter->restore();
    }
    if (log_dates.lastIndexOf(date) >= 0) {
        painter->save();
        painter->setBrush(log_brush);
        painter->setPen(log_pen);
        painter->drawRect(
            QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 2, rect.bottom() - 2)));
        painter->setPen(QColor(0, 0, 0));
        painter->drawText(rect, Qt::AlignCenter, day);
        painter->restore();
    }
}
