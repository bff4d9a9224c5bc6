#pragma once

#include <QDialog>
#include <QString>

class QEvent;
class QKeyEvent;

namespace Ui {
class class_process_dlg;
}

// The modal progress dialog of the suite's long tasks: a title, a tips line, a
// counter line (3/10 or 30%), a bar and an optional Cancel button. The task runs on
// a worker whose progress signal reaches one of the progress slots; the dialog ends
// only through Cancel (or Escape while Cancel is shown), the two-argument progress
// slot or its owner.
// Texts are shown as plain text: a tips line may carry a file name from the device.
class class_process_dlg : public QDialog
{
    Q_OBJECT

public:
    class_process_dlg(const QString& title, const QString& tips, QWidget* parent = nullptr,
                      bool show_cancel = true, bool show_percent = false, bool show_cur_tip = true);
    ~class_process_dlg() override;

    // The tips of later progress updates (the label changes at the next update).
    void set_tips(const QString& tips);

signals:
    void signal_cancel_clicked();
    void signal_process_done();

public slots:
    void changeEvent(QEvent* event) override;
    void slot_data_loading(int current, int total);
    void slot_date_process(int current, int total);
    void slot_change_skin(int skin_id);
    void on_button_cancel_clicked();
    // The tips with their lowest place marker (%1) replaced by text.
    void slot_data_loading(int current, int total, QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_tips(const QString& text);
    void set_bar_range(int current, int total);
    // Counter line and bar value; false when the update stops there (a positive
    // count without a total).
    bool show_count(int current, int total);

    Ui::class_process_dlg* ui;
    QString tips;
    bool show_percent;
};
