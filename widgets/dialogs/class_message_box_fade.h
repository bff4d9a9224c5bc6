#pragma once

#include <QDialog>

class QKeyEvent;
class QShowEvent;
class QTimer;

namespace Ui {
class class_message_box_fade;
}

// A modal, frameless, always-on-top one-line notice. Started at construction
// it fades out in twelve 100 ms steps and closes itself (exec() returns 0
// after about 1.2 s); not started, it stays opaque until its owner ends it.
// Each notice fades once: build a new one for every message.
class class_message_box_fade : public QDialog
{
    Q_OBJECT

public:
    class_message_box_fade(const QString& text, bool start_now, QWidget* parent = nullptr);
    ~class_message_box_fade() override;

    // Replaces the text; the fade goes on as it was.
    void set_text(const QString& text);

protected slots:
    void slot_change_opacity();
    void slot_change_skin(int skin_id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::class_message_box_fade* ui;
    QTimer* fade_timer;
    double opacity;
    double step;
};
