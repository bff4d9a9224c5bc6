#pragma once

#include <QTimeEdit>

class QKeyEvent;

// A time field that takes no pasted text and announces every key it handled,
// so that its owner can tell typing from the step buttons and the wheel.
class class_manual_timeedit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit class_manual_timeedit(QWidget* parent = nullptr);

signals:
    void signal_key_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
