#include "class_process_dlg.h"
#include "ui_class_process_dlg.h"

#include "class_dialog_keys.h"
#include "class_skin_map.h"
#include "class_sleep_thread.h"
#include "class_style_sheet.h"
#include "class_text_wrap.h"
#include "class_window_fit.h"
#include "class_window_icon.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace {

// The tips with their place marker filled by the current item's name; tips without a
// marker are shown as they are (QString::arg would warn about them).
QString filled(const QString& tips, const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[0-9]"));
    return tips.contains(marker) ? tips.arg(text) : tips;
}

} // namespace

class_process_dlg::class_process_dlg(const QString& title, const QString& tips_text, QWidget* parent,
                                     bool show_cancel, bool percent, bool show_cur_tip)
    : QDialog(parent), ui(new Ui::class_process_dlg), show_percent(false)
{
    ui->setupUi(this);
    class_window_icon::apply(this);
    ui->button_cancel->setVisible(show_cancel);
    // Escape cancels as the button does; Return, meant for a question, never
    // stops a running task.
    ui->button_cancel->setAutoDefault(false);
    class_dialog_keys::set_cancel(this, ui->button_cancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    // Polished first: a parent with a style sheet of its own would otherwise take over
    // the buttons and fonts at the first show.
    ensurePolished();
    {
        class_skin_map skin(this);
        slot_change_skin(skin.get_selected_id());
    }
    // Room for a long file name and the tips after it.
    ui->label_tips->setMinimumHeight(2 * ui->label_tips->fontMetrics().lineSpacing());
    ui->label_title->setText(title);
    // Wrapped between words only: Chinese and Japanese break between any two characters.
    tips = class_text_wrap::keep_words(tips_text);
    // No item yet: the marker is never shown as it stands.
    show_tips(filled(tips, QString()));
    show_percent = percent;
    ui->label_cur_tip->setVisible(show_cur_tip);
    // Its form is laid out for short English tips: it grows to the room its
    // lines ask for in the language and font in use, wrapped ones included.
    class_window_fit::keep_fitting(this);
}

void class_process_dlg::show_tips(const QString& text)
{
    ui->label_tips->setText(text);
}

class_process_dlg::~class_process_dlg()
{
    delete ui;
}

void class_process_dlg::set_tips(const QString& tips_text)
{
    tips = class_text_wrap::keep_words(tips_text);
}

void class_process_dlg::set_bar_range(int current, int total)
{
    if (current == 0 && total >= 1)
        ui->progressBar->setMaximum(100);
}

bool class_process_dlg::show_count(int current, int total)
{
    // In 64 bits: a count past 21474836 would overflow c * 100 in 32.
    const qint64 scaled = static_cast<qint64>(current) * 100;
    if (!show_percent)
        ui->label_cur_tip->setText(QString::number(current) + QLatin1Char('/') + QString::number(total));
    else if (total > 0)
        ui->label_cur_tip->setText(QString::number(static_cast<qint64>(scaled / static_cast<double>(total))) +
                                   QLatin1Char('%'));
    else
        ui->label_cur_tip->clear(); // no share of nothing; such an update ends the dialog anyway
    if (current > 0 && total > 0) {
        // A value outside the bar's range leaves the bar as it was.
        ui->progressBar->setValue(static_cast<int>(scaled / total));
    } else if (current > 0) {
        return false;
    }
    return true;
}

void class_process_dlg::slot_date_process(int current, int total)
{
    show_tips(tips);
    if (current == -1 || total == -1 || total == 0)
        emit signal_process_done();
    set_bar_range(current, total);
    if (!show_count(current, total))
        return;
    if (current == total)
        emit signal_process_done();
}

void class_process_dlg::slot_data_loading(int current, int total, QString text)
{
    if (current == -1 || total == -1 || total == 0)
        emit signal_process_done();
    set_bar_range(current, total);
    show_tips(filled(tips, text));
    if (!show_count(current, total))
        return;
    if (current == total)
        emit signal_process_done();
}

void class_process_dlg::slot_data_loading(int current, int total)
{
    show_tips(tips);
    if ((current == -1 && total == -1) || total == 0 || total == 1)
        done(0);
    set_bar_range(current, total);
    if (!show_count(current, total))
        return;
    if (current == total) {
        // The full bar stays on screen for a moment before the dialog goes.
        if (isVisible())
            repaint();
        class_sleep_thread pause(500);
        pause.start(QThread::InheritPriority);
        pause.wait();
        done(0);
    }
}

void class_process_dlg::slot_change_skin(int skin_id)
{
    class_skin_map skin(this);
    class_style_sheet::apply_or_report(this, skin.get_path(skin_id, QStringLiteral("common"),
                                                           QString::fromLatin1(metaObject()->className()),
                                                           QStringLiteral("qss"), QStringLiteral("skin")));
}

void class_process_dlg::on_button_cancel_clicked()
{
    emit signal_cancel_clicked();
    done(0);
}

void class_process_dlg::keyPressEvent(QKeyEvent* event)
{
    if (class_dialog_keys::escape(this, event, false))
        return;
    QDialog::keyPressEvent(event);
}

void class_process_dlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->label_tips->clear();
        ui->label_cur_tip->clear();
    }
}
