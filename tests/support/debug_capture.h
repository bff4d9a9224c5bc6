#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace td_test {

// Debug output collected while an object of this type lives (one at a time),
// from every thread. The program's own categories ("td.*", off by default for
// debug) are turned on meanwhile, unless the test looks at them as they ship.
class debug_capture
{
public:
    enum categories
    {
        td_debug_on,
        as_shipped,
    };
    explicit debug_capture(categories which = td_debug_on)
    {
        {
            QMutexLocker lock(&mutex());
            all().clear();
            line_categories().clear();
        }
        if (which == td_debug_on)
            QLoggingCategory::setFilterRules(QStringLiteral("td.*.debug=true"));
        previous = qInstallMessageHandler(&debug_capture::handler);
    }
    ~debug_capture()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    debug_capture(const debug_capture&) = delete;
    debug_capture& operator=(const debug_capture&) = delete;

    // Every line so far, oldest first.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return all();
    }
    // The category of each line, in the same order.
    static QStringList categories_of_lines()
    {
        QMutexLocker lock(&mutex());
        return line_categories();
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
    static QStringList& line_categories()
    {
        static QStringList names;
        return names;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& msg)
    {
        QMutexLocker lock(&mutex());
        all() << msg;
        line_categories() << QString::fromLatin1(context.category ? context.category : "");
    }
    QtMessageHandler previous = nullptr;
};

} // namespace td_test
