/*
 * Joins the tab bar and the settings pages and relays signals between them and the owner of this
 * widget. The user's choices travel up from the general page, while a skin to apply comes down
 * through slot_change_skin() and is handed on to the parts. The tab bar's panel number selects the
 * page in the stack, and the stack's change of page makes the pages reload their controls.
 */
#include "class_widget_setting_main.h"

#include "class_style_sheet.h"
#include "ui_class_widget_setting_main.h"

#include <QEvent>

class_widget_setting_main::class_widget_setting_main(class_bl_interface* sdk, QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_setting_main), bl_interface(sdk)
{
    ui->setupUi(this);
    auto* tab_bar = ui->widget_setting_plugin;
    auto* general = ui->widget_setting_general;
    auto* alerts = ui->widget_setting_prompt;
    auto* stack = ui->stacked_widget_setting;
    // The number is used directly as the stack index, and the pages test for it too: 0 is general,
    // 1 is alerts. Reordering the pages in the form means changing those tests.
    connect(tab_bar, &class_widget_setting_plugin::signal_select_panel, stack,
            &QStackedWidget::setCurrentIndex);
    connect(general, &class_widget_general_setting::signal_change_language, this,
            &class_widget_setting_main::slot_change_language);
    connect(general, &class_widget_general_setting::signal_change_skin, this,
            &class_widget_setting_main::signal_change_skin);
    connect(general, &class_widget_general_setting::signal_change_style, this,
            &class_widget_setting_main::signal_change_style);
    connect(general, &class_widget_general_setting::signal_change_font, this,
            &class_widget_setting_main::signal_change_font);
    // The way down has a signal of its own, apart from signal_change_skin, which carries the
    // user's choice up.
    connect(this, &class_widget_setting_main::signal_change_skin_setting, general,
            &class_widget_general_setting::slot_change_skin);
    connect(this, &class_widget_setting_main::signal_change_skin_setting, alerts,
            &class_widget_audio_prompt_setting::slot_change_skin);
    connect(this, &class_widget_setting_main::signal_change_skin_setting, tab_bar,
            &class_widget_setting_plugin::slot_change_skin);
    connect(this, &class_widget_setting_main::signal_device_status_changed, tab_bar,
            &class_widget_setting_plugin::slot_device_status_changed);
    // Both pages hear of every switch and ignore an index that is not theirs. These connections
    // must precede the setCurrentIndex() below, or the first load would be missed.
    connect(stack, &QStackedWidget::currentChanged, general,
            &class_widget_general_setting::slot_refresh_ctrl_value);
    connect(stack, &QStackedWidget::currentChanged, alerts,
            &class_widget_audio_prompt_setting::slot_refresh_ctrl_value);
    // The form leaves an empty page current: this is a real change, so the
    // general page loads its controls at once.
    stack->setCurrentIndex(0);
}

class_widget_setting_main::~class_widget_setting_main()
{
    delete ui;
}

void class_widget_setting_main::slot_change_language(int language_id)
{
    emit signal_change_language(language_id);
}

void class_widget_setting_main::slot_change_skin(int skin_id)
{
    // The parts follow only when the container's own style sheet exists.
    if (class_style_sheet::apply_or_report(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        emit signal_change_skin_setting(skin_id);
}

void class_widget_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt passes the language change on to the child widgets, where the general and alert pages
    // translate themselves.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(QString());
}
