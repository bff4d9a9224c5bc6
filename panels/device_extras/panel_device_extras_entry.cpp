// The one export of panel_device_extras.
#include "class_advanced_device_setting_main.h"
#include "class_bl_interface.h"

// C linkage keeps the exported name unmangled, so it can be resolved by string.
extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new class_advanced_device_setting_main(bl_interface, parent);
}
