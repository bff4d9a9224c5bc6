#pragma once

// Answering the modal dialogs that code under test runs with exec(): one
// dialog (when_modal) or a sequence of them checked by class (dialog_script);
// and looking into a dialog.
#include "test_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace td_test {

// The button of a dialog whose text is text (a message box's buttons have no
// object names of their own), or a message box's standard button of that
// source text as the installed translation words it ("Ok" reads "OK").
inline QAbstractButton* button_with_text(QWidget* dialog, const QString& text)
{
    const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        if (b->text() == text)
            return b;
    const QString translated = QCoreApplication::translate("class_message_box", text.toUtf8().constData());
    for (QAbstractButton* b : buttons)
        if (b->text() == translated)
            return b;
    return nullptr;
}

// All visible text of a dialog's labels, joined with "|".
inline QString label_texts(QWidget* dialog)
{
    QStringList out;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out.join(QLatin1Char('|'));
}

// Answers the modal dialogs a flow under test runs with exec(), one step per
// dialog in the order they appear. A step names the dialog's class (or none:
// any dialog) and acts on it; a dialog under another one (the password entry
// below its "sent" notice) is not met again when it is on top once more. A
// dialog no step expects, or one left open that no step answers, is closed
// and the script fails, so that the test fails instead of hanging.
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
    dialog_script(const dialog_script&) = delete;
    dialog_script& operator=(const dialog_script&) = delete;

    // The next dialog must be of class_name (empty: any class); act runs on
    // it (none: only noted).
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
    // Runs as each step is taken (when_modal ends its script there).
    std::function<void()> on_step;
    // Lives as long as the script: a context for timers that must not outlive it.
    QObject* lifetime() { return &timer; }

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
        if (steps.empty() || (!steps.front().class_name.isEmpty() && steps.front().class_name != name)) {
            failure += steps.empty()
                           ? QStringLiteral("unexpected dialog %1; ").arg(name)
                           : QStringLiteral("expected %1, met %2; ").arg(steps.front().class_name, name);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        const step s = steps.front();
        steps.pop_front();
        if (on_step)
            on_step();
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

// Runs act on the next modal dialog that appears (or is open), of any class,
// within timeout_ms; after that step nothing more is watched.
inline void when_modal(dialog_script::action act, int timeout_ms = 5000)
{
    auto* script = new dialog_script;
    script->then(QString(), std::move(act));
    script->on_step = [script] { QTimer::singleShot(0, [script] { delete script; }); };
    QTimer::singleShot(timeout_ms, script->lifetime(), [script] {
        if (!script->finished())
            delete script;
    });
}

} // namespace td_test
