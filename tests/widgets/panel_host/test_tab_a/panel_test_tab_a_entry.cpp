/*
 * Exports the unmangled load_plugin entry that creates tab a.
 */
#include "class_bl_interface.h"
#include "class_test_tab_a.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface*, QWidget* parent)
{
    return new class_test_tab_a(parent);
}
