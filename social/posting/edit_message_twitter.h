#pragma once

#include "class_widget_frameless.h"

class twitter_model;

namespace Ui {
class edit_message_twitter;
}

// The viewer's tweet editor: the text, kept within the length limit
// twitter_maxword, Send and Cancel.
class edit_message_twitter : public class_widget_frameless
{
    Q_OBJECT

public:
    edit_message_twitter(twitter_model* model, QWidget* parent);
    ~edit_message_twitter() override;

    // Shows text with "#" before its last seven characters, and the name.
    void set_content(QString text, const QString& name);
    // How many more characters (UTF-16 code units) the text may take.
    int chars_left() const;
    int get_max_chars() const { return max_chars; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void set_name(QString name);
    void on_send_clicked();
    void on_textEdit_textChanged();

private:
    void load_style_sheet();

    Ui::edit_message_twitter* ui;
    twitter_model* model;
    int max_chars;
};
