// The one export of panel_fix_hub.
#include "class_widget_position_setting_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new class_widget_position_setting_main(bl_interface, parent);
}
