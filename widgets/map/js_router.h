#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// The object a map page finds in its window: the program calls the page through
// signal_fire, the page answers through slot_fire_back. Only these two members and
// the signal the page connects to are meant for the page.
class js_router : public QObject
{
    Q_OBJECT

public:
    explicit js_router(QObject* parent = nullptr);

    // The messages from all pages so far, counted over every router.
    static int message_count();

signals:
    void signal_fire(QString name, QMap<QString, QVariant> args);
    void signal_fire_back(QString name, QMap<QString, QVariant> args);

public slots:
    void slot_fire_back(QString name, QMap<QString, QVariant> args);

protected:
    // The page sees every public slot, QObject::deleteLater too; the router lives
    // and dies with its view, never at a page's request.
    bool event(QEvent* event) override;

private:
    QMap<QString, QVariant> last_args;
    static int counter;
};
