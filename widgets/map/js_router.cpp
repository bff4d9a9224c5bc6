/*
 * Relays a page's message to the program as signal_fire_back, counting it on the way, and outlives
 * deleteLater.
 */
#include "js_router.h"

#include "td_log.h"

#include <QDebug>
#include <QEvent>

int js_router::counter = 0;

js_router::js_router(QObject* parent) : QObject(parent) {}

int js_router::message_count()
{
    return counter;
}

void js_router::slot_fire_back(QString name, QMap<QString, QVariant> args)
{
    last_args = args;
    ++counter;
    qCDebug(TD_LOG) << "couter:" << counter << " fire back: " << name;
    emit signal_fire_back(name, QMap<QString, QVariant>(last_args));
}

bool js_router::event(QEvent* event)
{
    // Reported as handled without reaching QObject, which would delete the router here; a direct
    // delete still works.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
