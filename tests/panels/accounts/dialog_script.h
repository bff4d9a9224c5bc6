#pragma once

// Answers the modal dialogs a flow under test runs with exec(), one step per
// dialog in the order they appear. A step names the dialog's class and acts on
// it (types, clicks, unplugs the device ...); a dialog under another one (the
// password entry below its "sent" notice) is not met again when it is on top
// once more.
#include <QApplication>
#include <QDialog>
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

    dialog_script()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(10);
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
        if (!modal || !modal->isVisible())
            return;
        for (const QPointer<QWidget>& w : open)
            if (w == modal)
                return;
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

    QTimer timer;
    std::deque<step> steps;
    std::vector<QPointer<QWidget>> open;
};
