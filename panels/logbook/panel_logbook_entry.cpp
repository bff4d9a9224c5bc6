/*
 * Exports the plugin's entry point with an unmangled name and returns the viewer already
 * initialised.
 */
#include "class_widget_viewer_main.h"

#include <QtGlobal>

class class_bl_interface;

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    auto* viewer = new class_widget_viewer_main(bl_interface, parent);
    viewer->init_viewer();
    return viewer;
}
