/*
 * Builds the dialog from its generated form, applies the selected skin's "main" sheet and writes
 * the built-in version into its label. Both buttons only close it, so no result is kept.
 */
#include "class_widget_about.h"

#include "class_dialog_keys.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_text_wrap.h"
#include "ui_class_widget_about.h"

#include <QEvent>

const char* const class_widget_about::version_text = "PCW_JP_KTQ_K48R_V1.0.4";

class_widget_about::class_widget_about(QWidget* parent)
    : class_widget_frameless_no_move(parent), ui(new Ui::class_widget_about)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->button_about_ok);
    class_dialog_keys::set_cancel(this, ui->button_about_close);
    // The main window makes a new dialog for each opening, so it reads the selected skin itself
    // rather than relying on an earlier change signal.
    slot_change_skin(class_skin_map().get_selected_id());
    ui->label_about_version->setText(QString::fromLatin1(version_text));
    keep_notice_words();
}

// The notice breaks between words only (ソフトウェア stays whole).
void class_widget_about::keep_notice_words()
{
    // Works on the label's current text, so it must run after setupUi or retranslateUi has filled
    // it.
    ui->label_about_notice->setText(class_text_wrap::keep_words(ui->label_about_notice->text()));
}

class_widget_about::~class_widget_about()
{
    delete ui;
}

void class_widget_about::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(this,
                                       class_style_sheet::skin_path(this, skin_id, QStringLiteral("main")));
}

void class_widget_about::on_button_about_close_clicked()
{
    close();
}

void class_widget_about::on_button_about_ok_clicked()
{
    close();
}

void class_widget_about::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Rewrites the labels from the form, so the version and the notice's word breaks must be
        // set again afterwards.
        ui->retranslateUi(this);
        ui->label_about_version->setText(QString::fromLatin1(version_text));
        keep_notice_words();
    }
}
