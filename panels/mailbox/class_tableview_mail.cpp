#include "class_tableview_mail.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

class_tableview_mail::class_tableview_mail(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The icon column is narrower than the style's smallest section.
    horizontalHeader()->setMinimumSectionSize(1);
}

void class_tableview_mail::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnWidth(0, 33);
    fit_date_column();
    horizontalHeader()->setStretchLastSection(true);
}

void class_tableview_mail::fit_date_column()
{
    if (!model())
        return;
    ensurePolished();
    // The widest digit in every place of the model's "yyyy/MM/dd hh:mm".
    const QFontMetrics fm = fontMetrics();
    QChar digit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(digit))
            digit = QLatin1Char(d);
    QString widest = QStringLiteral("0000/00/00 00:00");
    widest.replace(QLatin1Char('0'), digit);
    // As the style sizes a cell for it.
    QStyleOptionViewItem opt;
    opt.initFrom(this);
    opt.font = font();
    opt.fontMetrics = fm;
    opt.text = widest;
    opt.features = QStyleOptionViewItem::HasDisplay;
    const int needed = style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), this).width();
    // The grid's line takes a pixel of the column.
    setColumnWidth(1, qMax(150, needed + (showGrid() ? 1 : 0)));
}

void class_tableview_mail::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit_date_column();
}

void class_tableview_mail::keyPressEvent(QKeyEvent*) {}
