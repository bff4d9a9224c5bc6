/*
 * A tab whose slots write their name and argument into the shared call list, with bool true shown
 * as 1.
 */
#include "class_test_tab_a.h"

#include "class_style_sheet.h"
#include "tab_recorder.h"

class_test_tab_a::class_test_tab_a(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panel_test_tab_a"));
}

void class_test_tab_a::slot_change_skin(int skin_id)
{
    // Recorded before the style sheet is applied, so the call is listed whatever becomes of the
    // skin.
    record_call(QStringLiteral("a::slot_change_skin(%1)").arg(skin_id));
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_test_tab_a::slot_login(bool login)
{
    record_call(QStringLiteral("a::slot_login(%1)").arg(login));
}

void class_test_tab_a::slot_tab(int tab)
{
    record_call(QStringLiteral("a::slot_tab(%1)").arg(tab));
}
