// The one export of panel_preferences.
#include "class_widget_setting_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new class_widget_setting_main(bl_interface, parent);
}
