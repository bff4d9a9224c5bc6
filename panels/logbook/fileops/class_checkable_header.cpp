/*
 * Adds one tick box to a table header, in section 0, and flips it on clicks there. Clicks, the set
 * slots and painting share the is_checked flag. A click changes it before signalling, so a
 * receiver that asks get_checked() gets the new state, while the set slots only store and repaint,
 * so that setting the header from the rows does not come back as a click.
 */
#include "class_checkable_header.h"

#include <QPainter>
#include <QStyleOptionButton>

class_checkable_header::class_checkable_header(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), is_checked(false)
{
    // A QHeaderView built directly is not clickable by default, and without this it would emit no
    // sectionClicked.
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionClicked, this, &class_checkable_header::slot_section_clicked);
    // A double click counts as one more click.
    connect(this, &QHeaderView::sectionDoubleClicked, this, &class_checkable_header::slot_section_clicked);
}

void class_checkable_header::slot_section_clicked(int section)
{
    if (section == 0) {
        is_checked = !is_checked;
        viewport()->update();
        emit signal_checkbox_clicked(is_checked);
    }
    updateSection(0);
}

void class_checkable_header::slot_set_checked()
{
    slot_set_checked(true);
}

void class_checkable_header::slot_set_checked(bool checked)
{
    is_checked = checked;
    updateSection(0);
}

void class_checkable_header::slot_set_unchecked()
{
    slot_set_checked(false);
}

void class_checkable_header::paintSection(QPainter* painter, const QRect& rect, int logical_index) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logical_index);
    painter->restore();
    if (logical_index != 0)
        return;
    QStyleOptionButton box;
    box.initFrom(this);
    // The style's own size: a fixed 13 px cuts the box the style draws at a larger font DPI.
    box.rect = check_box_rect(logical_index);
    box.state = QStyle::State_Enabled | (is_checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
}

QRect class_checkable_header::check_box_rect(int logical_index) const
{
    if (logical_index != 0 || count() == 0)
        return QRect();
    const QSize box(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                    style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
    // The viewport position follows scrolling, so the box moves with its section. A section 30
    // wide and 24 high at 0 puts a 14 px box at 8, 5.
    const QRect section(sectionViewportPosition(0), 0, sectionSize(0), height());
    return QRect(QPoint(section.left() + (section.width() - box.width()) / 2,
                        section.top() + (section.height() - box.height()) / 2),
                 box);
}
