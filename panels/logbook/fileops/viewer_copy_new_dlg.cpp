/*
 * Packs the pressed button and the tick box into one number, signalled before the dialog closes.
 */
#include "viewer_copy_new_dlg.h"
#include "ui_viewer_copy_new_dlg.h"

#include "class_dialog_keys.h"

viewer_copy_new_dlg::viewer_copy_new_dlg(QWidget* parent)
    : gps_base_dlg(parent), ui(new Ui::viewer_copy_new_dlg)
{
    // setupUi() connects the on_..._clicked slots by object name, so renaming a button cuts its
    // slot off.
    ui->setupUi(this);
    // Return copies: the answer that deletes nothing.
    class_dialog_keys::set_default(ui->btn_copy);
    class_dialog_keys::set_cancel(this, ui->cancel);
    load_style_sheet();
}

viewer_copy_new_dlg::~viewer_copy_new_dlg()
{
    delete ui;
}

void viewer_copy_new_dlg::answer(int action)
{
    // Move with the box ticked gives 2 | 8 = 10.
    emit signal_action(action | (ui->checkBox->isChecked() ? action_dont_ask : 0));
    done(0);
}

void viewer_copy_new_dlg::on_btn_move_clicked()
{
    answer(action_move);
}

void viewer_copy_new_dlg::on_btn_copy_clicked()
{
    answer(action_copy);
}

void viewer_copy_new_dlg::on_cancel_clicked()
{
    answer(action_cancel);
}
