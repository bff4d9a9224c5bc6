#pragma once

// What the test tabs and the test hub share: every call is written into one
// list that all their libraries see (a property of the application object).
#include <QApplication>
#include <QStringList>
#include <QVariant>

inline void record_call(const QString& call)
{
    QStringList calls = qApp->property("td_calls").toStringList();
    calls << call;
    qApp->setProperty("td_calls", calls);
}

inline QStringList take_calls()
{
    const QStringList calls = qApp->property("td_calls").toStringList();
    qApp->setProperty("td_calls", QVariant());
    return calls;
}
