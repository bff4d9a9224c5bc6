#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace td_test {

// Debug output collected while an object of this type lives (one at a time).
class debug_capture
{
public:
    debug_capture()
    {
        lines().clear();
        previous = qInstallMessageHandler(&debug_capture::handler);
    }
    ~debug_capture() { qInstallMessageHandler(previous); }
    debug_capture(const debug_capture&) = delete;
    debug_capture& operator=(const debug_capture&) = delete;

    // Every line so far, oldest first.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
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
    static void handler(QtMsgType, const QMessageLogContext&, const QString& msg) { lines() << msg; }
    QtMessageHandler previous = nullptr;
};

} // namespace td_test
