#include "viewer_log_browser_view.h"

#include "class_checkable_header.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

viewer_log_browser_view::viewer_log_browser_view(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void viewer_log_browser_view::setModel(QAbstractItemModel* model)
{
    if (!model) {
        QTableView::setModel(nullptr);
        return;
    }
    auto* header = new class_checkable_header(Qt::Horizontal, this);
    setHorizontalHeader(header);
    QTableView::setModel(model);
    // A click in column 0 ticks the row; elsewhere it only reports the row.
    connect(this, SIGNAL(clicked(QModelIndex)), model, SLOT(slot_click_react(QModelIndex)));
    // The columns follow their contents as rows and fonts change, and the view asks
    // for their room (minimumSizeHint) so that no column hides behind a scroll bar.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // The style's minimum would keep the tick column wider.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    fit_tick_column();
    for (int column : {5, 6, 7})
        setColumnHidden(column, true);
    header->setStretchLastSection(true);
    setDragEnabled(false);
    verticalHeader()->hide();
    // Before the dialog's own connection: the rows are ticked first, then the buttons follow.
    connect(header, SIGNAL(signal_checkbox_clicked(bool)), model, SLOT(slot_select_all(bool)));
    connect(model, SIGNAL(signal_all_checked(bool)), header, SLOT(slot_set_checked(bool)));
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, [this] { updateGeometry(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { updateGeometry(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { updateGeometry(); });
    updateGeometry();
}

QSize viewer_log_browser_view::minimumSizeHint() const
{
    QSize hint = QTableView::minimumSizeHint();
    if (!model())
        return hint;
    const QHeaderView* header = horizontalHeader();
    int width = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        width += column == 0 ? header->sectionSize(0)
                             : qMax(sizeHintForColumn(column), header->sectionSizeHint(column));
    }
    width += 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    hint.setWidth(qMax(hint.width(), width));
    return hint;
}

void viewer_log_browser_view::fit_tick_column()
{
    // 20 px, or what the style's tick box and its margins take at the font DPI in use
    // (more at 144 dpi, where 20 px cut the box).
    QStyleOptionViewItem opt;
    opt.initFrom(this);
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    opt.rect = QRect(0, 0, 200, verticalHeader()->defaultSectionSize());
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
    const int room = box.right() + 1 + qMin(box.left(), 2) + (showGrid() ? 1 : 0);
    const int header_room = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, horizontalHeader()) + 4;
    horizontalHeader()->resizeSection(0, qMax(20, qMax(room, header_room)));
}

void viewer_log_browser_view::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        if (model())
            fit_tick_column();
        updateGeometry();
    }
}
