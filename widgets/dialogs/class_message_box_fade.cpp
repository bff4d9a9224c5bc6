#include "class_message_box_fade.h"
#include "ui_class_message_box_fade.h"

#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_window_icon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

class_message_box_fade::class_message_box_fade(const QString& text, bool start_now, QWidget* parent)
    : QDialog(parent), ui(new Ui::class_message_box_fade), fade_timer(nullptr), read_timer(nullptr),
      started(start_now), opacity(1.0), step(0.0)
{
    ui->setupUi(this);
    class_window_icon::apply(this);
    {
        class_skin_map skin(this);
        slot_change_skin(skin.get_selected_id());
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    ui->label_message->setText(text);

    fade_timer = new QTimer(this);
    fade_timer->setSingleShot(false);
    connect(fade_timer, SIGNAL(timeout()), this, SLOT(slot_change_opacity()));
    // The time to read it runs from its show, so a notice shown late is not
    // half faded already; precise, so that it is never cut short.
    read_timer = new QTimer(this);
    read_timer->setSingleShot(true);
    read_timer->setTimerType(Qt::PreciseTimer);
    read_timer->setInterval(read_ms);
    connect(read_timer, &QTimer::timeout, this, [this] { fade_timer->start(100); });
}

class_message_box_fade::~class_message_box_fade()
{
    delete ui;
}

void class_message_box_fade::set_text(const QString& text)
{
    ui->label_message->setText(text);
}

void class_message_box_fade::slot_change_opacity()
{
    opacity -= 0.035 + step;
    step += 0.01;
    setWindowOpacity(qBound(0.0, opacity, 1.0));
    repaint();
    update();
    if (opacity <= 0) {
        fade_timer->stop();
        close();
    }
}

void class_message_box_fade::slot_change_skin(int skin_id)
{
    class_skin_map skin(this);
    class_style_sheet::apply_or_report(
        this,
        skin.get_path(skin_id, "common", QString::fromLatin1(metaObject()->className()), "qss", "skin"));
}

void class_message_box_fade::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        // Read; a busy notice is its owner's to end.
        if (started)
            close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void class_message_box_fade::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    if (started)
        close();
}

void class_message_box_fade::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A notice whose fade ended before it was shown would otherwise sit there
    // invisible and modal, blocking the program: end it at once.
    if (opacity <= 0)
        QTimer::singleShot(0, this, &QWidget::close);
    else if (started && !read_timer->isActive() && !fade_timer->isActive())
        read_timer->start();
}
