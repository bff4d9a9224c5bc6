#include "@CLASS@.h"

#include "class_style_sheet.h"
#include "ui_@CLASS@.h"

#include <QEvent>

@CLASS@::@CLASS@(class_bl_interface* sdk, QWidget* parent)
    : QWidget(parent), ui(new Ui::@CLASS@), bl_interface(sdk)
{
    ui->setupUi(this);
}

@CLASS@::~@CLASS@()
{
    delete ui;
}

void @CLASS@::slot_change_skin(int skin_id)
{
    // A missing file leaves the panel as it was, with one debug line.
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void @CLASS@::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
