/*
 * Turns a history type into a column layout: the slot hides all six columns, then shows and sizes
 * those that the type's row in the layout table names. A type outside 0 to 4 leaves every column
 * hidden.
 */
#include "class_tableview.h"

#include <QHeaderView>

namespace {

struct column_width
{
    int column;
    int width; // 0: the column keeps its width (it stretches)
};

struct type_columns
{
    int count;
    column_width columns[4];
};

// Time 0, subtype 1, result 2, address 3, details 4; the history type (5) is never shown.
const type_columns layouts[5] = {
    {3, {{0, 230}, {1, 180}, {3, 0}}}, {4, {{0, 150}, {1, 150}, {2, 150}, {3, 0}}},
    {3, {{0, 190}, {1, 170}, {4, 0}}}, {3, {{0, 190}, {1, 170}, {2, 0}}},
    {2, {{0, 230}, {1, 0}}},
};

} // namespace

class_tableview::class_tableview(QWidget* parent) : QTableView(parent) {}

void class_tableview::keyPressEvent(QKeyEvent*) {}

void class_tableview::slot_hiden_Column(int type)
{
    for (int c = 0; c <= 5; ++c)
        hideColumn(c);
    if (type < 0 || type > 4)
        return;
    const type_columns& layout = layouts[type];
    for (int i = 0; i < layout.count; ++i) {
        showColumn(layout.columns[i].column);
        if (layout.columns[i].width > 0)
            setColumnWidth(layout.columns[i].column, layout.columns[i].width);
    }
    horizontalHeader()->setStretchLastSection(true);
    // Row heights can depend on column widths, so they are measured after the widths are set.
    resizeRowsToContents();
}
