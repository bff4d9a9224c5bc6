#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace td_test {

// Debug output collected while an object of this type lives (one at a time),
// from every thread.
class debug_capture
{
public:
    debug_capture()
    {
        {
            QMutexLocker lock(&mutex());
            all().clear();
        }
        previous = qInstallMessageHandler(&debug_capture::handler);
    }
    ~debug_capture() { qInstallMessageHandler(previous); }
    debug_capture(const debug_capture&) = delete;
    debug_capture& operator=(const debug_capture&) = delete;

    // Every line so far, oldest first.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return all();
    }
    bool contains(const QString& part) const { return count(part) > 0; }
    int count(const QString& part) const
    {
        int n = 0;
        for (const QString& l : lines())
            n += l.contains(part) ? 1 : 0;
        return n;
    }

private:
    static QStringList& all()
    {
        static QStringList lines;
        return lines;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& msg)
    {
        QMutexLocker lock(&mutex());
        all() << msg;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace td_test
