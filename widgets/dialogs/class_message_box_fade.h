#pragma once

#include <QDialog>

class QKeyEvent;
class QMouseEvent;
class QShowEvent;
class QTimer;

namespace Ui {
class class_message_box_fade;
}

// A modal, frameless, always-on-top one-line notice. A started notice is a
// message to read: it stays fully shown for 3 s from its show, then fades
// out in twelve 100 ms steps and closes itself (exec() returns 0 after about
// 4.2 s); a click on it or Return, Enter, Space or Escape closes it at once,
// as read. Not started, it is a busy notice that stays opaque until its
// owner ends it. Each notice fades once: build a new one for every message.
class class_message_box_fade : public QDialog
{
    Q_OBJECT

public:
    class_message_box_fade(const QString& text, bool start_now, QWidget* parent = nullptr);
    ~class_message_box_fade() override;

    // Replaces the text; the fade goes on as it was.
    void set_text(const QString& text);

    // How long a started notice stays fully shown before it fades.
    static constexpr int read_ms = 3000;

protected slots:
    void slot_change_opacity();
    void slot_change_skin(int skin_id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::class_message_box_fade* ui;
    QTimer* fade_timer;
    QTimer* read_timer;
    bool started;
    double opacity;
    double step;
};
