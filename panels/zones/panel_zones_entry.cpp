// The one export of panel_zones.
#include "class_geo_fencing_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return make_geo_fencing_panel(bl_interface, parent);
}
