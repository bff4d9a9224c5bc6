#pragma once

#include <QLabel>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// The photo dialog's content area: it paints its style sheet's background and says
// on which half of it the mouse moves.
class photo_view : public QWidget
{
    Q_OBJECT

public:
    explicit photo_view(QWidget* parent = nullptr);

signals:
    void signal_photo_view_mouse_move_left();
    void signal_photo_view_mouse_move_right();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The label that holds the photo, with the same mouse signals as its area.
class photo_view_label : public QLabel
{
    Q_OBJECT

public:
    explicit photo_view_label(QWidget* parent = nullptr);

signals:
    void signal_photo_view_mouse_move_left();
    void signal_photo_view_mouse_move_right();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
