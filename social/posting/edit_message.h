#pragma once

#include "class_widget_frameless.h"

class facebook_model;

namespace Ui {
class edit_message;
}

// The viewer's Facebook message editor: the text to post, the account name,
// Send and Cancel.
class edit_message : public class_widget_frameless
{
    Q_OBJECT

public:
    edit_message(facebook_model* model, QWidget* parent);
    ~edit_message() override;

    void set_content(const QString& text, const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void set_name(QString name);
    void on_send_clicked();

private:
    Ui::edit_message* ui;
    facebook_model* model;
};
