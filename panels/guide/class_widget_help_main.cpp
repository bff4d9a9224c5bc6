/*
 * Builds the help page from its form and paints the LED table into one of the labels. The table is
 * a picture with its texts drawn in, so it is made at construction and again on each language
 * change.
 */
#include "class_widget_help_main.h"

#include "class_led_table.h"
#include "class_style_sheet.h"
#include "ui_class_widget_help_main.h"

#include <QDesktopServices>
#include <QEvent>
#include <QPixmap>
#include <QUrl>

class_widget_help_main::class_widget_help_main(class_bl_interface* sdk, QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_help_main), bl_interface(sdk)
{
    // The pictures are built into this library.
    Q_INIT_RESOURCE(panel_guide);
    // Besides creating the widgets, setupUi() connects slots named on_<object>_<signal>, which is
    // how the link's slot is reached.
    ui->setupUi(this);
    show_led_table();
}

void class_widget_help_main::show_led_table()
{
    // Painted here rather than shipped as a picture: its texts follow the language.
    ui->label_7->setStyleSheet(QString());
    ui->label_7->setPixmap(QPixmap::fromImage(class_led_table::paint(devicePixelRatioF())));
}

class_widget_help_main::~class_widget_help_main()
{
    // Frees the form's holder of pointers; the widgets themselves are children of the page.
    delete ui;
}

QString class_widget_help_main::support_url()
{
    return QStringLiteral("https://www.roamlet.example/support/manual/");
}

void class_widget_help_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

// The address carried by the clicked link is ignored in favour of support_url().
void class_widget_help_main::on_lb_overView_3_linkActivated(QString)
{
    QDesktopServices::openUrl(QUrl(support_url()));
}

void class_widget_help_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        show_led_table();
    }
}
