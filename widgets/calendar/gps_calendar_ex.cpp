#include "gps_calendar_ex.h"

#include <QAbstractItemView>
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

void gps_calendar_ex::paint_unselected(QPainter* painter, const QRect& rect) const
{
    const QAbstractItemView* view = findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return;
    QModelIndex cell;
    for (int row = 0; row < model->rowCount() && !cell.isValid(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (view->visualRect(model->index(row, column)) == rect) {
                cell = model->index(row, column);
                break;
            }
    if (!cell.isValid())
        return;
    // As the grid draws a day that is not selected: its format's colours and font.
    const QVariant background = cell.data(Qt::BackgroundRole);
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    const QVariant font = cell.data(Qt::FontRole);
    const QVariant alignment = cell.data(Qt::TextAlignmentRole);
    painter->save();
    painter->fillRect(rect, background.isValid() ? background.value<QBrush>() : view->palette().base());
    painter->setPen(foreground.isValid() ? foreground.value<QBrush>().color()
                                         : view->palette().text().color());
    if (font.isValid())
        painter->setFont(font.value<QFont>());
    painter->drawText(rect, alignment.isValid() ? alignment.toInt() : int(Qt::AlignCenter),
                      cell.data(Qt::DisplayRole).toString());
    painter->restore();
}

void gps_calendar_ex::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QCalendarWidget::paintCell(painter, rect, date);

    const QRect cell_mark(QPoint(rect.left() - 1, rect.top() - 1), rect.bottomRight());
    const QString day = QString::number(date.day());
    const qint64 key = day_key(date);
    const bool in_range = day_key(range_start) <= key && key <= day_key(range_end);

    // The base widget draws its own selected day highlighted: the last day clicked,
    // which a range set since (today, a date search) no longer holds. The range is the
    // day chosen, so that day is drawn as any other.
    if (!in_range && date == selectedDate())
        paint_unselected(painter, rect);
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
