#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace Ui {
class class_widget_general_setting;
}

// The general application settings: language, skin, font, what closing the
// main window does and, where the installation enables it, the widget style.
// Every choice is stored at once and, for language, skin, style and font,
// passed on to the main window, which applies it to the whole application.
// The skin and language lists hold each entry's id, which is what is stored
// and selected.
class class_widget_general_setting : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_general_setting(QWidget* parent = nullptr);
    ~class_widget_general_setting() override;

signals:
    void signal_change_language(int language_id);
    void signal_change_skin(int skin_id);
    void signal_change_style(QString style);
    void signal_change_font();

public slots:
    void slot_change_skin(int skin_id);
    void slot_refresh_ctrl_value(int index);

private slots:
    void on_combo_box_language_activated(int row);
    void on_combo_box_skin_activated(int row);
    void on_combo_box_style_activated(int row);
    void on_radio_button_min_clicked();
    void on_radio_button_exit_clicked();
    void on_radio_button_ask_clicked();
    void on_button_font_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void load_language_list();
    void load_skin_list();
    void load_style_list();
    void load_font();
    void set_config_value(const QString& key, const QString& value);

    Ui::class_widget_general_setting* ui;
    QStringList style_list;
    QFont current_font;
};
