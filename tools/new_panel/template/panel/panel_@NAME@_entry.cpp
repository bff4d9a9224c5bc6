// The one export of panel_@NAME@.
#include "@CLASS@.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new @CLASS@(bl_interface, parent);
}
