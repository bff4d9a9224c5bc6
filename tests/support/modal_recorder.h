#pragma once

// Watches the modal dialogs a posting flow runs and answers them as a user
// would: a message box is read and closed with Ok, a fading notice is left to
// fade, and the test's own actions run on the editors and sign-in dialogs.
// Every dialog that comes on top, and every change of its text, is noted as
// "<class>: <text>", so a test compares the whole sequence the user saw.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace td_test {

class modal_recorder
{
public:
    using action = std::function<void(QWidget*)>;

    modal_recorder() : shows(this)
    {
        qApp->installEventFilter(&shows);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(10);
    }

    // Runs act each time a dialog of this class has been alone on top for
    // settle_ms (an editor waiting for its user), one action per time, in
    // order; no action left: nothing happens.
    void on_idle(const QString& class_name, QList<action> acts, int settle_ms = 400)
    {
        idle[class_name] = {std::move(acts), settle_ms};
    }
    // Runs act once on each new dialog of this class when it first comes up.
    void on_show(const QString& class_name, action act) { show[class_name] = std::move(act); }

    QStringList seen;

private:
    struct idle_rule
    {
        QList<action> acts;
        int settle_ms;
    };

    static QString text_of(QWidget* w)
    {
        QStringList parts;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                parts << label->text();
        return parts.join(QLatin1Char('|'));
    }

    // A dialog is noted the moment it is shown, so that one a flow closes at
    // once is not missed between two polls.
    class show_filter : public QObject
    {
    public:
        explicit show_filter(modal_recorder* owner) : owner(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                if (w->isWindow() && w->inherits("QDialog")) {
                    owner->current = nullptr; // shown again: a new visit
                    owner->note(w);
                }
            }
            return false;
        }

    private:
        modal_recorder* owner;
    };

    void poll()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) {
            current = nullptr;
            return;
        }
        note(top);
    }

    void note(QWidget* top)
    {
        const QString name = QString::fromLatin1(top->metaObject()->className());
        const QString text = text_of(top);
        if (top != current || text != current_text) {
            const bool new_dialog = top != current;
            current = top;
            current_text = text;
            on_top.restart();
            // An editor is noted once it waits for its user: a flow passing
            // through it on its way to the next dialog is no visit.
            editor_pending = idle.contains(name);
            if (!editor_pending)
                seen << (text.isEmpty() ? name : name + QStringLiteral(": ") + text);
            if (new_dialog && show.contains(name) && !shown.contains(top)) {
                shown << top;
                later(show[name], top);
            }
            if (new_dialog && name == QLatin1String("class_message_box")) {
                QPointer<QWidget> box = top;
                QTimer::singleShot(50, [box] {
                    if (!box)
                        return;
                    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                        if (b->isVisible()) {
                            b->click();
                            return;
                        }
                });
            }
            return;
        }
        if (editor_pending && on_top.elapsed() >= 150) {
            editor_pending = false;
            seen << name;
        }
        auto rule = idle.find(name);
        if (rule != idle.end() && !rule->acts.isEmpty() && on_top.elapsed() >= rule->settle_ms) {
            action act = rule->acts.takeFirst();
            on_top.restart();
            later(act, top);
        }
    }

    // An action may run a modal loop of its own (a click on Send): it runs
    // outside this timer's slot, so that the watch goes on inside that loop.
    static void later(const action& act, QWidget* w)
    {
        QPointer<QWidget> target = w;
        QTimer::singleShot(0, [act, target] {
            if (target)
                act(target);
        });
    }

    show_filter shows;
    QTimer timer;
    QPointer<QWidget> current;
    QString current_text;
    QElapsedTimer on_top;
    bool editor_pending = false;
    QMap<QString, idle_rule> idle;
    QMap<QString, action> show;
    QList<QPointer<QWidget>> shown;
};

// Clicks the push button named object_name inside w.
inline void click(QWidget* w, const char* object_name)
{
    if (auto* b = w->findChild<QPushButton*>(QLatin1String(object_name)))
        b->click();
}

} // namespace td_test
