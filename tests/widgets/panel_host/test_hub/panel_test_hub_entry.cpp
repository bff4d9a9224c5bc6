/*
 * Exports the unmangled load_plugin entry that creates the hub widget.
 */
#include "class_test_hub_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_test_hub_main(bl, parent);
}
