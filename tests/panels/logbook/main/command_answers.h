#pragma once

// Answers the dialogs the viewer's commands run while they run, and notes all it saw:
// the overwrite questions of a copy or move (the next code of a list, Cancel when it
// is empty), the conversion dialog (the chosen format, then OK, or Cancel), its
// overwrite confirmation (Overwrite or Cancel), message boxes (OK) and the fading
// notices (closed at once). The progress dialogs of the commands are noted with their
// titles.
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "dialog_format_convert.h"
#include "file_alert_dlg.h"
#include "td_modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>

namespace viewer_test {

class command_answers
{
public:
    command_answers() : shows(this)
    {
        qApp->installEventFilter(&shows);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(2);
    }
    ~command_answers() { qApp->removeEventFilter(&shows); }
    command_answers(const command_answers&) = delete;
    command_answers& operator=(const command_answers&) = delete;

    std::deque<int> overwrite;               // file_alert_dlg codes
    QString format = QStringLiteral(".gpx"); // chosen in the conversion dialog; empty: Cancel
    bool confirm_overwrite = true;           // the conversion's "Overwrite" question

    QStringList questions;     // overwrite questions of a copy or move
    QStringList confirmations; // the conversion's overwrite questions
    QStringList offered;       // the formats the last conversion dialog offered
    QStringList notices;       // fading notices
    QStringList boxes;         // other message boxes: their label texts
    QStringList progress;      // titles of the progress dialogs seen
    std::function<void(class_process_dlg*)> on_progress;

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* question = qobject_cast<file_alert_dlg*>(w)) {
                questions << question->findChild<QLabel*>(QStringLiteral("label_content"))->text();
                const int answer = overwrite.empty() ? 0 : overwrite.front();
                if (!overwrite.empty())
                    overwrite.pop_front();
                question->done(answer);
            } else if (auto* convert = qobject_cast<Dialog_format_convert*>(w)) {
                if (convert == answered)
                    continue;
                answered = convert;
                auto* box = convert->findChild<QComboBox*>(QStringLiteral("cb_format"));
                offered.clear();
                for (int i = 0; i < box->count(); ++i)
                    offered << box->itemText(i);
                if (format.isEmpty() || box->findText(format) < 0) {
                    convert->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                    continue;
                }
                box->setCurrentIndex(box->findText(format));
                // Clicked from the timer, as a user would: the dialog runs its own loops.
                QTimer::singleShot(0, convert->findChild<QPushButton*>(QStringLiteral("btnOK")),
                                   &QPushButton::click);
            } else if (auto* notice = qobject_cast<class_message_box_fade*>(w)) {
                // The viewer's own busy notice of a load ends with the load.
                const QString text = notice->findChild<QLabel*>(QStringLiteral("label_message"))->text();
                if (text == QLatin1String("Loading..."))
                    continue;
                notices << text;
                notice->close();
            } else if (auto* box = qobject_cast<class_message_box*>(w)) {
                if (QAbstractButton* yes = td_test::button_with_text(box, QStringLiteral("Overwrite"))) {
                    confirmations << td_test::label_texts(box);
                    if (confirm_overwrite)
                        yes->click();
                    else
                        td_test::button_with_text(box, QStringLiteral("Cancel"))->click();
                } else {
                    boxes << td_test::label_texts(box);
                    box->done(QMessageBox::Ok);
                }
            } else if (auto* dialog = qobject_cast<class_process_dlg*>(w)) {
                if (on_progress)
                    on_progress(dialog);
            }
        }
    }

    // A progress dialog is noted as it is shown: a short task closes it between polls.
    class show_filter : public QObject
    {
    public:
        explicit show_filter(command_answers* owner) : owner(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                if (auto* dialog = qobject_cast<class_process_dlg*>(watched))
                    if (dialog != owner->last_progress) {
                        owner->last_progress = dialog;
                        // The date filter reading its day's device logs is no command's.
                        const QString title =
                            dialog->findChild<QLabel*>(QStringLiteral("label_title"))->text();
                        if (title != QLatin1String("Reading..."))
                            owner->progress << title;
                    }
            return false;
        }

    private:
        command_answers* owner;
    };

    QTimer timer;
    show_filter shows;
    QPointer<Dialog_format_convert> answered;
    QPointer<class_process_dlg> last_progress;
};

} // namespace viewer_test
