#pragma once

// Answers the modal dialogs a flow under test runs with exec(), one step per
// dialog in the order they appear. A step names the dialog's class and acts on
// it (types, clicks, unplugs the device ...); a dialog under another one (the
// password entry below its "sent" notice) is not met again when it is on top
// once more.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

class dialog_script
{
public:
    using action = std::function<void(QWidget*)>;

    dialog_script() : hides(this)
    {
        qApp->installEventFilter(&hides);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(10);
        since_change.start();
    }

    // The next dialog must be of class_name; act runs on it (none: only noted).
    dialog_script& then(const QString& class_name, action act = nullptr)
    {
        steps.push_back({class_name, std::move(act)});
        return *this;
    }

    // The class names of the dialogs met, in order.
    QStringList seen;
    // Why the script went wrong; empty while all is well.
    QString failure;
    bool finished() const { return steps.empty(); }

private:
    // A dialog hidden and shown again between two polls (a flow that starts
    // over) is met again: hiding forgets it at once.
    class hide_filter : public QObject
    {
    public:
        explicit hide_filter(dialog_script* owner) : owner(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                owner->open.erase(std::remove(owner->open.begin(), owner->open.end(), watched),
                                  owner->open.end());
            return false;
        }

    private:
        dialog_script* owner;
    };

    struct step
    {
        QString class_name;
        action act;
    };

    void poll()
    {
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); }),
                   open.end());
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            since_change.restart();
            return;
        }
        for (const QPointer<QWidget>& w : open) {
            if (w != modal)
                continue;
            // A dialog left open that no step answers would hold the flow (and
            // the test) for ever: it is closed, and the script fails.
            if (since_change.elapsed() > stall_ms) {
                failure += QStringLiteral("stalled at %1; ")
                               .arg(QString::fromLatin1(modal->metaObject()->className()));
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                since_change.restart();
            }
            return;
        }
        since_change.restart();
        open.push_back(modal);
        const QString name = QString::fromLatin1(modal->metaObject()->className());
        seen << name;
        if (steps.empty() || steps.front().class_name != name) {
            failure += steps.empty()
                           ? QStringLiteral("unexpected dialog %1; ").arg(name)
                           : QStringLiteral("expected %1, met %2; ").arg(steps.front().class_name, name);
            // Closed, so that the flow under test ends and the test fails instead of hanging.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        const step s = steps.front();
        steps.pop_front();
        // Acted on outside this poll, so that a dialog the action opens is
        // answered too (a timer does not fire again inside its own handler).
        if (s.act)
            QTimer::singleShot(0, modal, [act = s.act, target = QPointer<QWidget>(modal)] {
                if (target)
                    act(target);
            });
    }

    static constexpr int stall_ms = 5000;
    QTimer timer;
    QElapsedTimer since_change;
    std::deque<step> steps;
    std::vector<QPointer<QWidget>> open;
    hide_filter hides;
};
