#include "dialog_duration.h"
#include "ui_dialog_duration.h"

#include "class_dialog_keys.h"
#include "class_message_box.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"

dialog_duration::dialog_duration(QWidget* parent) : gps_base_dlg(parent), ui(new Ui::dialog_duration)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->pushButton);
    class_dialog_keys::set_cancel(this, ui->pushButton_2);
    load_style_sheet();
    for (gps_calendar_ctrl* calendar : {ui->widget, ui->widget_2}) {
        class_skin_map skin;
        class_style_sheet::apply(calendar,
                                 skin.get_path(0, QStringLiteral("viewer"),
                                               QString::fromLatin1(calendar->metaObject()->className()),
                                               QStringLiteral("qss"), QStringLiteral("skin")));
    }
    start_date = ui->widget->get_selected_date();
    end_date = ui->widget_2->get_selected_date();
    ui->label_4->setText(date_text(start_date));
    ui->label_5->setText(date_text(end_date));
    connect(ui->widget, &gps_calendar_ctrl::current_date, this, &dialog_duration::slot_ui_update);
    connect(ui->pushButton, &QPushButton::clicked, this, &dialog_duration::slot_set_duration);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->widget_2, &gps_calendar_ctrl::current_date, this, &dialog_duration::slot_ui_update);
}

dialog_duration::~dialog_duration()
{
    delete ui;
}

QString dialog_duration::date_text(const QDate& date) const
{
    return date.toString(tr("yyyy/M/d"));
}

void dialog_duration::set_log_dates(const QList<QDate>& dates)
{
    ui->widget->set_log_dates(dates);
    ui->widget_2->set_log_dates(dates);
    ui->widget->update_cells();
    ui->widget_2->update_cells();
}

void dialog_duration::set_shown_month(const QDate& date)
{
    if (!date.isValid())
        return;
    ui->widget->slot_current_page_changed(date);
    ui->widget_2->slot_current_page_changed(date);
}

void dialog_duration::slot_ui_update(QDate date)
{
    if (sender() == ui->widget) {
        start_date = date;
        ui->label_4->setText(date_text(date));
    } else {
        end_date = date;
        ui->label_5->setText(date_text(date));
    }
}

void dialog_duration::slot_set_duration()
{
    if (end_date > start_date) {
        emit signal_set_duration(start_date, end_date);
        close();
        return;
    }
    class_message_box box(tr("Attention"),
                          tr("The end time must be later than start time,please reset the end time."),
                          QMessageBox::Ok, nullptr);
    box.exec();
}
