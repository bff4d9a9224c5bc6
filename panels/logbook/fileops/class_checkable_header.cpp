#include "class_checkable_header.h"

#include <QPainter>
#include <QStyleOptionButton>

class_checkable_header::class_checkable_header(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), is_checked(false)
{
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
    box.rect = QRect(3, 3, 13, 13);
    box.state = QStyle::State_Enabled | (is_checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawControl(QStyle::CE_CheckBox, &box, painter);
}
