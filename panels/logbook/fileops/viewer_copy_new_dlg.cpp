#include "viewer_copy_new_dlg.h"
#include "ui_viewer_copy_new_dlg.h"

#include <QKeyEvent>

viewer_copy_new_dlg::viewer_copy_new_dlg(QWidget* parent)
    : gps_base_dlg(parent), ui(new Ui::viewer_copy_new_dlg)
{
    ui->setupUi(this);
    load_style_sheet();
}

viewer_copy_new_dlg::~viewer_copy_new_dlg()
{
    delete ui;
}

void viewer_copy_new_dlg::answer(int action)
{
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

void viewer_copy_new_dlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        on_cancel_clicked();
        return;
    }
    gps_base_dlg::keyPressEvent(event);
}
