/*
 * Lets the user choose two days in two calendars and hands the pair out as a signal. start_date
 * and end_date are the state everything meets in: the constructor seeds them from the calendars,
 * set_dates() and calendar clicks overwrite them together with their text fields, and OK reads
 * only them. Whatever changes one of these dates must also update its field, or OK reports a day
 * the user does not see.
 */
#include "dialog_duration.h"
#include "ui_dialog_duration.h"

#include "class_dialog_keys.h"
#include "class_message_box.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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
    // Taken before the calendars are connected, so the dates and fields hold a pair even if the
    // user clicks nothing.
    start_date = ui->widget->get_selected_date();
    end_date = ui->widget_2->get_selected_date();
    ui->label_4->setText(date_text(start_date));
    ui->label_5->setText(date_text(end_date));
    fit_date_fields();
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

void dialog_duration::set_dates(const QDate& start, const QDate& end)
{
    // One invalid day rejects the pair, so the previous range stays whole instead of being half
    // replaced.
    if (!start.isValid() || !end.isValid())
        return;
    start_date = start;
    end_date = end;
    const struct
    {
        gps_calendar_ctrl* calendar;
        QLineEdit* field;
        QDate day;
    } sides[] = {{ui->widget, ui->label_4, start}, {ui->widget_2, ui->label_5, end}};
    for (const auto& side : sides) {
        // Chosen as a click chooses it: the grid's day and the month editor's.
        side.calendar->slot_set_selected_date(side.day);
        side.calendar->slot_clicked(side.day);
        side.field->setText(date_text(side.day));
    }
}

void dialog_duration::fit_date_fields()
{
    for (QLineEdit* field : {ui->label_4, ui->label_5}) {
        // A style sheet's font reaches the field only when it is polished; measured earlier, the
        // text width could belong to another font.
        field->ensurePolished();
        const QFontMetrics fm = field->fontMetrics();
        // The widest a date of the format can be: the widest digit in every place.
        QChar digit = QLatin1Char('0');
        for (char d = '1'; d <= '9'; ++d)
            if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(digit))
                digit = QLatin1Char(d);
        // A two-digit month and day give the longest text: with yyyy/M/d this is 2000/12/28, which
        // becomes 8888/88/88 if 8 is the widest digit.
        QString widest = date_text(QDate(2000, 12, 28));
        for (QChar& c : widest)
            if (c.isDigit())
                c = digit;
        QStyleOptionFrame opt;
        opt.initFrom(field);
        opt.lineWidth =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field) : 0;
        const QMargins m = field->textMargins();
        // A line edit keeps 2 px each side of its text inside the frame.
        const int text = fm.horizontalAdvance(widest) + 4 + m.left() + m.right();
        const QSize room =
            field->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, fm.height()), field);
        // The width only ever grows here, so a larger minimum set in the form is kept.
        field->setMinimumWidth(qMax(field->minimumWidth(), room.width()));
    }
}

void dialog_duration::slot_ui_update(QDate date)
{
    // Both calendars share this slot, so it works only when called through their signals; without
    // a sender the day would go to the end date.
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
    // Equal days are refused too: 5 March to 5 March brings up the message, and the dialog stays
    // open with both days kept for correction.
    if (end_date > start_date) {
        // The pair travels in the signal alone: close() does not accept the dialog, so its result
        // does not tell OK from Cancel.
        emit signal_set_duration(start_date, end_date);
        close();
        return;
    }
    class_message_box box(tr("Attention"),
                          tr("The end time must be later than start time,please reset the end time."),
                          QMessageBox::Ok, nullptr);
    box.exec();
}
