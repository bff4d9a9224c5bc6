/*
 * Builds the plainest panel: it adds no slots or signals, so its entries come from the inherited
 * slot_change_skin alone.
 */
#include "test_panel_recorder.h"

class class_widget_help_main : public test_panel_recorder
{
    Q_OBJECT
public:
    class_widget_help_main(class_bl_interface* bl, QWidget* parent)
        : test_panel_recorder("panel_guide", bl, parent)
    {
    }
};

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl, QWidget* parent)
{
    return new class_widget_help_main(bl, parent);
}

#include "panel_guide.moc"
