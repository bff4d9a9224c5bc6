/*
 * Fades a frameless dialog out and closes it: the constructor with texts styles the form, fills
 * its labels and starts a repeating 100 ms timer, and every timeout lowers the window opacity by a
 * growing amount until none is left. opacity and step carry over from tick to tick and are not set
 * back, so one object fades once.
 */
#include "class_widget_fade.h"
#include "ui_class_widget_fade.h"

#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_window_icon.h"

#include <QTimer>

class_widget_fade::class_widget_fade(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), ui(new Ui::class_widget_fade), fade_timer(nullptr), opacity(1.0), step(0.0)
{
    ui->setupUi(this);
    class_window_icon::apply(this);
    {
        class_skin_map skin(this);
        slot_change_skin(skin.get_selected_id());
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    ui->label_fade_title->setText(title);
    ui->label_fade_body_hint_content->setText(text);

    fade_timer = new QTimer(this);
    fade_timer->setSingleShot(false);
    connect(fade_timer, SIGNAL(timeout()), this, SLOT(slot_change_opacity()));
    fade_timer->start(100);
}

class_widget_fade::class_widget_fade(QWidget* parent)
    : QDialog(parent), ui(new Ui::class_widget_fade), fade_timer(nullptr), opacity(1.0), step(0.0)
{
    ui->setupUi(this);
    class_window_icon::apply(this);
}

class_widget_fade::~class_widget_fade()
{
    delete ui;
}

void class_widget_fade::slot_change_opacity()
{
    // The loss grows by 0.01 a tick: 0.95, 0.89, 0.82 and so on to 0.05 after the tenth, then
    // -0.10, which qBound turns into 0 and which ends the fade.
    opacity -= 0.05 + step;
    step += 0.01;
    setWindowOpacity(qBound(0.0, opacity, 1.0));
    repaint();
    update();
    if (opacity <= 0) {
        fade_timer->stop();
        close();
    }
}

void class_widget_fade::slot_change_skin(int skin_id)
{
    class_skin_map skin(this);
    class_style_sheet::apply_or_report(
        this,
        skin.get_path(skin_id, "common", QString::fromLatin1(metaObject()->className()), "qss", "skin"));
}
