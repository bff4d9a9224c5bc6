#pragma once

#include "class_widget_frameless_no_move.h"

namespace Ui {
class class_widget_about;
}

// The modal dialog that shows the program's version.
class class_widget_about : public class_widget_frameless_no_move
{
    Q_OBJECT

public:
    explicit class_widget_about(QWidget* parent = nullptr);
    ~class_widget_about() override;

    // The version is part of the program, not of any file.
    static const char* const version_text;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_change_skin(int skin_id);
    void on_button_about_close_clicked();
    void on_button_about_ok_clicked();

private:
    void keep_notice_words();

    Ui::class_widget_about* ui;
};
