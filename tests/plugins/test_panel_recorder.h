#pragma once

// The shared part of the test panels: every slot call and every relayed
// signal is written down with the thread it ran on, so that a test sees which
// connections the host made, in which order and of which type.

#include "class_bl_interface.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QWidget>

class test_panel_recorder : public QWidget
{
    Q_OBJECT

public:
    test_panel_recorder(const char* panel_name, class_bl_interface* bl, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(panel_name));
        setProperty("td_bl_interface", QVariant::fromValue<void*>(bl));
        setProperty("td_parent", QVariant::fromValue<void*>(parent));
        // The load order across all test panels, kept where every library sees it.
        QStringList order = qApp->property("td_load_order").toStringList();
        order << objectName();
        qApp->setProperty("td_load_order", order);
    }

    // Entries "name(args)|gui" or "name(args)|other" (the thread it ran on).
    Q_INVOKABLE QStringList take_calls()
    {
        QMutexLocker lock(&mutex);
        QStringList out = calls;
        calls.clear();
        return out;
    }

public slots:
    void slot_change_skin(int skin_id) { record(QStringLiteral("slot_change_skin(%1)").arg(skin_id)); }

protected:
    void record(const QString& call)
    {
        const bool on_gui = QThread::currentThread() == qApp->thread();
        QMutexLocker lock(&mutex);
        calls << call + (on_gui ? QStringLiteral("|gui") : QStringLiteral("|other"));
    }
    static QString text(const class_device_property& d)
    {
        return QStringLiteral("%1/%2/%3").arg(d.device_model_name).arg(d.device_state).arg(d.protocol_set);
    }

private:
    QMutex mutex;
    QStringList calls;
};
