/*
 * Builds a hub widget with three stacked pages and a tab bar, and lets class_panel_host load the
 * tabs and wire them by rows. The hub and tab bar slots record their calls, so a test can read
 * from one list what reached whom.
 */
#include "class_test_hub_main.h"

#include "class_panel_host.h"
#include "tab_recorder.h"

#include <QGridLayout>
#include <QStackedWidget>

const panel_list& test_hub_tabs();

namespace {

// The hub's own rows after its tabs are loaded, merged with the tabs' late
// rows by number.
const panel_row hub_rows[] = {
    {11, "tab_bar", "signal_select(int)", "hub", "slot_select(int)", false, Qt::AutoConnection},
};

} // namespace

void class_test_tab_bar::slot_content_changed(bool changed)
{
    record_call(QStringLiteral("tab_bar::slot_content_changed(%1)").arg(changed));
}

class_test_hub_main::class_test_hub_main(class_bl_interface* bl, QWidget* parent) : QWidget(parent)
{
    pages = new QStackedWidget(this);
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(pages);
        new QGridLayout(page);
        pages->addWidget(page);
    }
    tab_bar = new class_test_tab_bar(this);
    tab_bar->setObjectName(QStringLiteral("tab_bar"));
    // Rows name their ends by text, so "hub" and "tab_bar" are registered before load_all() and
    // connect_late_rows() use them.
    tabs = new class_panel_host(this, "class_test_hub_main", test_hub_tabs());
    tabs->set_endpoint("hub", this);
    tabs->set_endpoint("tab_bar", tab_bar);
    tabs->load_all(bl, this, pages);
    // Row 11 falls between tab b's 10 and tab a's 12, so the hub's slot runs between theirs.
    tabs->connect_late_rows(hub_rows, std::size(hub_rows));
}

class_test_hub_main::~class_test_hub_main()
{
    // Deleted here, while pages and tab_bar still exist; QWidget's destructor removes those
    // children later.
    delete tabs;
}

void class_test_hub_main::slot_change_skin(int skin_id)
{
    emit signal_change_skin(skin_id);
}

void class_test_hub_main::slot_select(int tab)
{
    record_call(QStringLiteral("hub::slot_select(%1)").arg(tab));
}
