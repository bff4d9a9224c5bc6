#include "class_calendar_plugin.h"

#include "gps_calendar_ctrl.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {
// The panel's own size, its least: a larger font gets the room it needs.
const QSize popup_least_size(248, 194);
} // namespace

class_calendar_plugin::class_calendar_plugin(QWidget* parent)
    : QDateTimeEdit(parent), popup(new gps_calendar_ctrl(nullptr)), popup_shown(false)
{
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // A click outside closes the pop-up; it must not also reach the field,
    // which would open the pop-up again at once.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    connect(popup, SIGNAL(signal_popup_close(QCloseEvent*)), this, SLOT(slot_popup_close(QCloseEvent*)));
    connect(popup, SIGNAL(current_date(QDate)), this, SLOT(slot_current_date_clicked(QDate)));
    connect(this, SIGNAL(signal_set_current_date(QDate)), popup, SLOT(slot_set_selected_date(QDate)));
    popup->hide();
    // The text part of the field is a line edit of its own; a press there
    // opens the calendar too instead of placing the cursor.
    lineEdit()->installEventFilter(this);
}

// The pop-up has no parent widget, so it goes with the field.
class_calendar_plugin::~class_calendar_plugin()
{
    delete popup;
}

void class_calendar_plugin::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (popup_shown) {
        popup->hide();
        popup_shown = false;
        return;
    }
    popup->setGeometry(popup_rect());
    // Pop-ups need a transient parent on some Linux display servers.
    popup->winId();
    if (QWindow* handle = popup->windowHandle())
        handle->setTransientParent(window()->windowHandle());
    popup->show();
    emit signal_set_current_date(date());
    popup_shown = true;
}

bool class_calendar_plugin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void class_calendar_plugin::slot_current_date_clicked(QDate date)
{
    setDate(date);
    popup->hide();
    popup_shown = false;
}

void class_calendar_plugin::slot_popup_close(QCloseEvent* event)
{
    Q_UNUSED(event);
    if (sender() != this)
        popup_shown = false;
}

QRect class_calendar_plugin::popup_rect() const
{
    // The screen that shows the field, not the primary one.
    QScreen* shown_on = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!shown_on)
        shown_on = screen();
    const QRect area = shown_on ? shown_on->availableGeometry() : QRect();
    return popup_rect_in(QRect(mapToGlobal(QPoint(0, 0)), size()), popup_size(), area);
}

QSize class_calendar_plugin::popup_size() const
{
    popup->ensurePolished();
    return popup_least_size.expandedTo(popup->minimumSizeHint());
}

QRect class_calendar_plugin::popup_rect_in(const QRect& field, const QSize& size, const QRect& area)
{
    // The area's origin counts: a second screen does not begin at 0.
    int left = field.x();
    if (left + size.width() > area.x() + area.width())
        left = area.x() + area.width() - size.width();
    if (left < area.x())
        left = area.x();
    int top = field.y() + field.height();
    if (top + size.height() > area.y() + area.height())
        top = field.y() - size.height();
    if (top < area.y())
        top = area.y();
    return QRect(QPoint(left, top), size);
}
