#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class class_widget_fade;
}

// A small frameless notice with a title, a one-line message and a place for a
// picture. Made with its texts, it fades from the first 100 ms tick and
// closes itself on the 11th (about 1.1 s after construction), shown or not;
// closing does not delete it. Showing it is the caller's business. Made with
// the parent alone it is only the bare form: no skin, texts or fade.
class class_widget_fade : public QDialog
{
    Q_OBJECT

public:
    class_widget_fade(const QString& title, const QString& text, QWidget* parent = nullptr);
    explicit class_widget_fade(QWidget* parent = nullptr);
    ~class_widget_fade() override;

protected slots:
    void slot_change_opacity();
    void slot_change_skin(int skin_id);

private:
    Ui::class_widget_fade* ui;
    QTimer* fade_timer;
    double opacity;
    double step;
};
