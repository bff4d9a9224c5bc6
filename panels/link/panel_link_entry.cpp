// The one export of panel_link.
#include "class_bl_interface.h"
#include "class_widget_connection_main.h"

// C linkage keeps the exported name unmangled; a null parent leaves the caller owning the widget.
extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    auto* widget = new class_widget_connection_main(parent);
    widget->set_bl_interface(bl_interface);
    return widget;
}
