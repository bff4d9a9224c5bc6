// Return and Escape in every dialog class the program has: Return presses the
// dialog's default button, which its skin draws apart from the others, and
// Escape ends the dialog as its Cancel does (or rejects a dialog without one;
// a running task's progress without Cancel and a busy notice stay open).
#include "class_bl_interface.h"
#include "class_init_device_name.h"
#include "class_init_time.h"
#include "class_license_agreement.h"
#include "class_login_entry.h"
#include "class_logout.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "class_user_login_main.h"
#include "class_widget_about.h"
#include "class_widget_close_switch.h"
#include "dialog_duration.h"
#include "dialog_format_convert.h"
#include "dialog_photo_show.h"
#include "dlg_facebook.h"
#include "dlg_twitter.h"
#include "edit_message.h"
#include "edit_message_twitter.h"
#include "facebook_model.h"
#include "file_alert_dlg.h"
#include "gps_marker_browser.h"
#include "program_fixture.h"
#include "twitter_model.h"
#include "viewer_copy_new_dlg.h"
#include "viewer_log_browser.h"
#include "viewer_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A dialog and what it needs alive beside it (a model, a posting model).
struct made
{
    // Does not own the dialog: own does, or for the posting editors the model in keep. It stays
    // null when no dialog was found, which the tests assert against.
    QDialog* dialog = nullptr;
    std::shared_ptr<QObject> keep;
    std::shared_ptr<QDialog> own;
};

// One row of the table both key tests run through. The buttons are given as text and looked up
// with button() in each new dialog.
struct dialog_case
{
    const char* name;
    // Builds a new dialog at each call. The table is filled before main(), when no widget may
    // exist yet, so it can hold only the recipe; the Escape test also calls it twice to compare
    // two fresh dialogs.
    std::function<made()> make;
    // Object name or text of the button Return presses; empty: none.
    const char* default_button;
    // Of the button Escape answers as; empty: Escape rejects the dialog.
    const char* cancel_button;
    // Escape leaves the dialog open (no Cancel to answer as).
    bool escape_keeps_open = false;
};

// Made at the first call, so not before a test asks for it, and kept until the program ends,
// longer than any dialog given its address.
class_bl_interface& sdk()
{
    // Never started: every device call answers with its failure code.
    static class_bl_interface instance;
    return instance;
}

template <class D, class... A>
std::function<made()> plain(A... args)
{
    // The arguments are captured by value because the lambda runs long after plain() returned; a
    // captured reference to a QString from the table would dangle. A nullptr keeps its own type on
    // the way and so still converts to a pointer parameter.
    return [=] {
        made m;
        m.own = std::make_shared<D>(args...);
        m.dialog = m.own.get();
        return m;
    };
}

std::function<made()> message_box(QMessageBox::StandardButtons buttons)
{
    return [=] {
        made m;
        m.own = std::make_shared<class_message_box>("Attention", "Do you want to go on?", buttons);
        m.dialog = m.own.get();
        return m;
    };
}

template <class D>
std::function<made()> with_sdk()
{
    return [] {
        made m;
        m.own = std::make_shared<D>(&sdk(), nullptr);
        m.dialog = m.own.get();
        return m;
    };
}

std::function<made()> log_browser(bool delete_mode)
{
    return [=] {
        // The one log model, empty: its buttons wait for a ticked log.
        made m;
        m.own = std::make_shared<viewer_log_browser>(delete_mode, viewer_model::get_instance());
        m.dialog = m.own.get();
        return m;
    };
}

// The posting editors are their models' own.
template <class Model, class Editor>
std::function<made()> posting_editor()
{
    return [] {
        made m;
        auto model = std::make_shared<Model>(nullptr);
        m.keep = model;
        // The model does not hand out its editor here, so it is searched for among the top-level
        // windows. Hidden and unmarked is the test for a new one: in the Escape test the first
        // editor is already closed but still alive when the second is made, and without the mark
        // it could be taken again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<Editor*>(w))
                if (!editor->isVisible() && !editor->property("td_test_taken").toBool()) {
                    editor->setProperty("td_test_taken", true);
                    m.dialog = editor;
                }
        return m;
    };
}

// Columns: name, recipe, button for Return, button for Escape, and whether Escape leaves the
// dialog open. Two rows need care: for Discard and Cancel, Return must press Cancel, so nothing is
// discarded by habit, and with Ok alone Escape answers as Ok. "marker details" names no cancel
// button and is not kept open, so Escape must end it as Rejected.
const dialog_case cases[] = {
    {"message box Ok Cancel", message_box(QMessageBox::Ok | QMessageBox::Cancel), "Ok", "Cancel"},
    {"message box Yes No", message_box(QMessageBox::Yes | QMessageBox::No), "Yes", "No"},
    {"message box Discard Cancel", message_box(QMessageBox::Discard | QMessageBox::Cancel), "Cancel",
     "Cancel"},
    {"message box Ok", message_box(QMessageBox::Ok), "Ok", "Ok"},
    {"message box of two texts",
     [] {
         made m;
         m.own = std::make_shared<class_message_box>("Attention", "Delete it?", "Delete", "Keep");
         m.dialog = m.own.get();
         return m;
     },
     "Delete", "Keep"},
    {"progress with Cancel", plain<class_process_dlg>(QString("Copying"), QString("%1"), nullptr, true), "",
     "button_cancel"},
    {"progress without Cancel", plain<class_process_dlg>(QString("Copying"), QString("%1"), nullptr, false),
     "", "", true},
    {"busy notice", plain<class_message_box_fade>(QString("Sending......"), false, nullptr), "", "", true},
    {"date range", plain<dialog_duration>(nullptr), "pushButton", "pushButton_2"},
    {"overwrite question", plain<file_alert_dlg>(nullptr), "btn_skip", "btn_cancel"},
    {"delete browser", log_browser(true), "btn_del", "btn_cancel"},
    {"copy or move browser", log_browser(false), "btn_copy", "btn_cancel"},
    {"copy or move question", plain<viewer_copy_new_dlg>(nullptr), "btn_copy", "cancel"},
    {"marker details", plain<gps_marker_browser>(nullptr), "btn_ok", ""},
    {"format conversion", with_sdk<Dialog_format_convert>(), "btnOK", "btnCancel"},
    {"photo viewer", plain<dialog_photo_show>(nullptr), "", "btn_close"},
    {"device name", with_sdk<class_init_device_name>(), "btnOK", "btnCancel"},
    {"device time", with_sdk<class_init_time>(), "btnOK", "btnSkip"},
    {"agreement", plain<class_license_agreement>(nullptr), "btnAccept", "btnReject"},
    {"password entry", with_sdk<class_login_entry>(), "btnOK", "btnCancel"},
    {"log-out question", plain<class_logout>(nullptr), "btnOK", "btnCancel"},
    {"first password", with_sdk<class_user_login_main>(), "btnOK", "btnCancel"},
    {"about", plain<class_widget_about>(nullptr), "button_about_ok", "button_about_close"},
    {"close choice", plain<class_widget_close_switch>(nullptr), "button_close_switch_ok",
     "button_close_switch_cancel"},
    {"Facebook sign-in", plain<dlg_facebook>(nullptr), "", "btn_close"},
    {"Twitter sign-in", plain<dlg_twitter>(nullptr), "", "btn_close"},
    {"Facebook editor", posting_editor<facebook_model, edit_message>(), "", "cancel"},
    {"Twitter editor", posting_editor<twitter_model, edit_message_twitter>(), "", "cancel"},
};

QAbstractButton* button(QDialog* dialog, const char* name_or_text)
{
    // Without this an empty name would match the first button that has no object name or no text.
    if (!*name_or_text)
        return nullptr;
    // Either the object name or the visible text counts, so message box rows can say "Ok" while
    // others use names such as "btn_copy".
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->objectName() == QLatin1String(name_or_text) || b->text() == QLatin1String(name_or_text))
            return b;
    return nullptr;
}

bool wait_for(const std::function<bool()>& condition, int timeout_ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds succeeds at once
        // without any event being handled.
        if (clock.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Shown as a user meets it: on top, with the keyboard focus where it opens.
void open(QDialog* dialog)
{
    dialog->show();
    dialog->activateWindow();
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // The result is dropped on purpose: where the platform does not activate the window this costs
    // two seconds, and type() then sends the key to the dialog itself.
    wait_for([&] { return QApplication::activeWindow() == dialog; }, 2000);
}

// A key as typed: to the widget with the focus, else to the dialog.
void type(QDialog* dialog, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    // The focus may be nowhere or in another window, and a key sent there would not test this
    // dialog.
    if (!target || target->window() != dialog)
        target = dialog;
    QTest::keyClick(target, key);
}

QImage picture_of(QAbstractButton* b)
{
    // Style sheet rules that select on a property are matched when a widget is polished, so after
    // a change of the default flag the button needs a new polish before its picture can show it.
    b->style()->unpolish(b);
    b->style()->polish(b);
    return b->grab().toImage();
}

class dialog_keys : public td_test::program_fixture
{
};

TEST_F(dialog_keys, return_presses_the_default_button_that_the_skin_draws_apart)
{
    for (const dialog_case& c : cases) {
        SCOPED_TRACE(c.name);
        made m = c.make();
        ASSERT_TRUE(m.dialog);
        open(m.dialog);
        QStringList pressed;
        // Cutting every receiver of clicked keeps the dialog open and its action from running,
        // while the click itself is still recorded.
        for (QAbstractButton* b : m.dialog->findChildren<QAbstractButton*>()) {
            // What the buttons do is each dialog's own test: here only which one.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] {
                // A nameless button is recorded by its text, the same way button() finds it, so
                // the entry can be compared directly with the table.
                pressed << (b->objectName().isEmpty() ? b->text() : b->objectName());
            });
        }
        // Null for a row without a default button, and also for a button that is no QPushButton,
        // since only that class has a default flag.
        auto* preferred = qobject_cast<QPushButton*>(button(m.dialog, c.default_button));
        if (*c.default_button) {
            ASSERT_TRUE(preferred);
            EXPECT_TRUE(preferred->isDefault());
            // Drawn as default, then with the flag off; the two pictures must differ. The flag is
            // then set again and the last call only polishes the button, so Return meets the
            // dialog in its first state.
            const QImage drawn = picture_of(preferred);
            preferred->setDefault(false);
            EXPECT_NE(picture_of(preferred), drawn) << "the default button looks like any other";
            preferred->setDefault(true);
            picture_of(preferred);
        }
        type(m.dialog, Qt::Key_Return);
        QCoreApplication::processEvents();
        // A disabled default button must swallow Return without another one being pressed, as in
        // the delete browser with no log ticked. Rows without a default expect the same: Return on
        // "progress with Cancel" must not cancel the task.
        if (preferred && preferred->isEnabled())
            EXPECT_EQ(pressed, QStringList{QString::fromLatin1(c.default_button)});
        else
            EXPECT_EQ(pressed, QStringList{});
        // The click handlers are gone, so nothing else closes the dialog before the next one asks
        // for the focus.
        m.dialog->hide();
    }
}

TEST_F(dialog_keys, escape_ends_the_dialog_as_its_cancel_does)
{
    for (const dialog_case& c : cases) {
        SCOPED_TRACE(c.name);
        made escaped = c.make();
        ASSERT_TRUE(escaped.dialog);
        open(escaped.dialog);
        // Set up before the key is sent, so that an end during the key press is counted too.
        QSignalSpy finished(escaped.dialog, &QDialog::finished);
        type(escaped.dialog, Qt::Key_Escape);
        if (c.escape_keeps_open) {
            // Gives a close that was only queued the chance to happen, so that staying open means
            // something.
            QCoreApplication::processEvents();
            EXPECT_TRUE(escaped.dialog->isVisible());
            EXPECT_EQ(finished.count(), 0);
            escaped.dialog->hide();
            continue;
        }
        // The dialog may close only after further events, so the test waits instead of looking at
        // once.
        EXPECT_TRUE(wait_for([&] { return !escaped.dialog->isVisible(); }));
        if (!*c.cancel_button) {
            EXPECT_EQ(escaped.dialog->result(), int(QDialog::Rejected));
            continue;
        }
        // A second, untouched dialog with its handlers intact shows what the real Cancel does; the
        // first one stays alive because its result is read below.
        made cancelled = c.make();
        ASSERT_TRUE(cancelled.dialog);
        open(cancelled.dialog);
        QAbstractButton* cancel = button(cancelled.dialog, c.cancel_button);
        ASSERT_TRUE(cancel);
        cancel->click();
        EXPECT_TRUE(wait_for([&] { return !cancelled.dialog->isVisible(); }));
        // The two results are compared with each other, not with Rejected, so Cancel may end a
        // dialog with any code as long as Escape gives the same.
        EXPECT_EQ(escaped.dialog->result(), cancelled.dialog->result());
    }
}

// The question after a login: Return copies, the choice that deletes
// nothing; Escape is Cancel; each tells the viewer once.
TEST_F(dialog_keys, the_copy_question_copies_on_return_and_cancels_on_escape)
{
    const struct
    {
        Qt::Key key;
        int action;
    } keys[] = {{Qt::Key_Return, viewer_copy_new_dlg::action_copy},
                {Qt::Key_Enter, viewer_copy_new_dlg::action_copy},
                {Qt::Key_Escape, viewer_copy_new_dlg::action_cancel}};
    for (const auto& k : keys) {
        // A new dialog for each key, so the count starts from zero.
        viewer_copy_new_dlg question;
        QSignalSpy action(&question, &viewer_copy_new_dlg::signal_action);
        open(&question);
        type(&question, k.key);
        ASSERT_TRUE(wait_for([&] { return !question.isVisible(); })) << k.key;
        // Exactly one: a second signal from the closing itself would tell the viewer twice. The
        // assertion also guards the at(0) below, which needs an entry.
        ASSERT_EQ(action.count(), 1) << k.key;
        EXPECT_EQ(action.at(0).at(0).toInt(), k.action) << k.key;
    }
}

} // namespace
