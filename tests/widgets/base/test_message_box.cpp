/*
 * Checks the message box from outside: which buttons a set of flags or a pair of texts produces,
 * and which code each answer gives. Helpers find the buttons through the inner QDialogButtonBox,
 * and the tests click them either on a box that was never shown, reading result(), or inside
 * exec() through a callback arranged beforehand with when_modal. The later tests cover a language
 * change during the box's life, its window flags and label, and how its style sheet is read or
 * reported missing.
 */
#include "class_message_box.h"
#include "debug_capture.h"
#include "program_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

class message_box_test : public td_test::empty_program_fixture
{
protected:
    static QList<QAbstractButton*> buttons(class_message_box& box)
    {
        // Relies on the object name "buttonBox". QDialogButtonBox lists its buttons role by role,
        // not in the order they were added overall.
        return box.findChild<QDialogButtonBox*>("buttonBox")->buttons();
    }
    static QStringList texts(class_message_box& box)
    {
        QStringList out;
        for (QAbstractButton* b : buttons(box))
            out << b->text();
        return out;
    }
    static QAbstractButton* button(class_message_box& box, const QString& text)
    {
        // The match is exact, including case, and the first hit wins; with no such text the caller
        // gets null.
        for (QAbstractButton* b : buttons(box))
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

TEST_F(message_box_test, standard_buttons_map_to_their_codes)
{
    struct
    {
        QMessageBox::StandardButton flag;
        const char* text;
    } rows[] = {{QMessageBox::Close, "Close"},     {QMessageBox::Ok, "Ok"},
                {QMessageBox::Yes, "Yes"},         {QMessageBox::YesToAll, "Yes to all"},
                {QMessageBox::No, "No"},           {QMessageBox::NoToAll, "No to all"},
                {QMessageBox::Discard, "Discard"}, {QMessageBox::Cancel, "Cancel"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // A fresh box with a single flag, so the first button is also the only one.
        class_message_box box("Hint", "text", row.flag);
        ASSERT_EQ(texts(box), QStringList{row.text});
        // click() runs the connected slots before it returns, so the result can be read without
        // exec() or an event loop.
        buttons(box).first()->click();
        EXPECT_EQ(box.result(), int(row.flag));
    }
}

TEST_F(message_box_test, buttons_appear_only_for_their_flags_in_the_fixed_order)
{
    struct
    {
        QMessageBox::StandardButtons flags;
        QStringList expected; // grouped by role, each role in the order of adding
    } cases[] = {
        {QMessageBox::Ok | QMessageBox::Cancel, {"Ok", "Cancel"}},
        {QMessageBox::Discard, {"Discard"}},
        {QMessageBox::Discard | QMessageBox::Cancel, {"Cancel", "Discard"}},
        {QMessageBox::Save | QMessageBox::Help | QMessageBox::Abort, {}},
        {QMessageBox::Ok | QMessageBox::Close, {"Close", "Ok"}}, // both accept role: Close was added first
        {QMessageBox::NoToAll | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::Yes,
         {"No", "No to all", "Yes", "Yes to all"}},
        {QMessageBox::NoButton, {}},
    };
    for (const auto& c : cases) {
        class_message_box box("Hint", "text", c.flags);
        QStringList got = texts(box);
        QStringList want = c.expected;
        // Both lists are sorted because the order across roles is not under test here, just the
        // set of buttons. Save, Help and Abort, for instance, must add nothing.
        got.sort();
        want.sort();
        EXPECT_EQ(got, want);
        // Within one role the order of adding holds.
        if (c.flags == (QMessageBox::Ok | QMessageBox::Close)) {
            // Asked afresh, since got has been sorted by now; c.expected still has the order as
            // written, Close before Ok.
            EXPECT_EQ(texts(box), c.expected);
        }
    }
}

TEST_F(message_box_test, exec_returns_the_clicked_button_and_the_box_can_run_again)
{
    class_message_box box("Confirmation", "Do you want to quit without saving?",
                          QMessageBox::Ok | QMessageBox::Cancel);
    // Must be arranged before exec(), which returns only after the click inside its own event
    // loop.
    td_test::when_modal([&](QWidget*) { button(box, "Ok")->click(); });
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
    // Given between two runs: the first text must replace the title and the second the message, in
    // the same box.
    box.set_text("Second", "again");
    td_test::when_modal([&](QWidget*) {
        EXPECT_EQ(box.findChild<QLabel*>("label_title")->text(), "Second");
        EXPECT_EQ(box.findChild<QLabel*>("label_tips")->text(), "again");
        button(box, "Cancel")->click();
    });
    EXPECT_EQ(box.exec(), int(QMessageBox::Cancel));
    // Still two buttons after two runs, so a second exec() must not add them again.
    EXPECT_EQ(texts(box).size(), 2);
}

TEST_F(message_box_test, custom_buttons_answer_yes_and_cancel_by_text)
{
    // The codes do not follow the usual meaning of the words: an accept button labelled "No"
    // answers Yes. When both labels are "Same", either button answers Cancel, because the reject
    // comparison comes last and overrides the accept one.
    struct
    {
        const char* accept;
        const char* reject;
        int accept_code;
        int reject_code;
    } cases[] = {
        {"Copy", "Move", QMessageBox::Yes, QMessageBox::Cancel},
        {"No", "Later", QMessageBox::Yes, QMessageBox::Cancel},     // accept text compared after "No"
        {"Same", "Same", QMessageBox::Cancel, QMessageBox::Cancel}, // reject text compared last
        {"Ok", "Close", QMessageBox::Yes, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accept);
        class_message_box accept_box("t", "x", c.accept, c.reject);
        // The accept role precedes the reject role in the list, so first() is the accept button
        // and last() the reject button.
        buttons(accept_box).first()->click();
        EXPECT_EQ(accept_box.result(), c.accept_code);
        // A second box, so that the code left by the first click cannot pass for the answer to
        // this one.
        class_message_box reject_box("t", "x", c.accept, c.reject);
        buttons(reject_box).last()->click();
        EXPECT_EQ(reject_box.result(), c.reject_code);
    }
}

TEST_F(message_box_test, escape_answers_cancel_or_no_and_a_window_close_returns_0)
{
    // Escape picks the way out the buttons offer: Cancel beside Ok, No beside Yes, and a lone Ok
    // answers for itself.
    const struct
    {
        QMessageBox::StandardButtons buttons;
        int escaped;
    } cases[] = {
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        class_message_box box("Hint", "text", c.buttons);
        td_test::when_modal([&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        EXPECT_EQ(box.exec(), c.escaped) << int(c.buttons);
    }
    // Two answers and no way out: Escape leaves the box open.
    class_message_box box("Hint", "text", QMessageBox::Yes | QMessageBox::YesToAll);
    bool still_open = false;
    td_test::when_modal([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        // Lets anything Escape may have queued take effect before the visibility is read.
        QApplication::processEvents();
        still_open = modal->isVisible();
        // Nothing else ends this box, and without the close exec() would never return.
        modal->close();
    });
    // 0 is neither Yes nor YesToAll, so the caller can tell a closed window from an answer.
    EXPECT_EQ(box.exec(), 0);
    EXPECT_TRUE(still_open);
}

// A box kept over a language change (the login controller keeps its
// questions): its buttons take the new language's words and still answer.
TEST_F(message_box_test, a_kept_box_words_its_buttons_anew_and_answers_after_a_language_change)
{
    // Built before the translator is installed, so its buttons start with the source texts.
    class_message_box box("Hint", "text", QMessageBox::Ok | QMessageBox::Cancel);
    QTranslator english;
    ASSERT_TRUE(english.load(td_test::dist_dir() + "/resource/language/default/english.qm"));
    QCoreApplication::installTranslator(&english);
    // QApplication posts the language change to its top-level windows; with no event loop running
    // here, it has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // This local list hides the helper of the same name, hence the loops over buttons().
    QStringList texts;
    for (QAbstractButton* b : buttons(box))
        texts << b->text();
    // The translation says "OK" where the source text says "Ok", so the capital K shows that the
    // new words have arrived.
    EXPECT_TRUE(texts.contains("OK")) << texts.join('|').toStdString();
    td_test::when_modal([](QWidget* modal) {
        QAbstractButton* ok = td_test::button_with_text(modal, "OK");
        EXPECT_NE(ok, nullptr);
        // The box is closed when the button is missing, so that a failure is reported instead of
        // leaving exec() waiting.
        if (ok)
            ok->click();
        else
            modal->close();
    });
    // The label changed but the code did not: an answer found by comparing texts has to use the
    // current words.
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
    // Back to the source texts: the box is worded anew and still answers.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    texts.clear();
    for (QAbstractButton* b : buttons(box))
        texts << b->text();
    EXPECT_TRUE(texts.contains("Ok") && texts.contains("Cancel")) << texts.join('|').toStdString();
    td_test::when_modal([](QWidget* modal) {
        QAbstractButton* ok = td_test::button_with_text(modal, "Ok");
        EXPECT_NE(ok, nullptr);
        if (ok)
            ok->click();
        else
            modal->close();
    });
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
}

TEST_F(message_box_test, frameless_on_top_and_translucent)
{
    class_message_box box("Hint", "text", QMessageBox::Ok);
    // The frameless dialog value 0x803 with Qt::WindowStaysOnTopHint, 0x40000, added.
    EXPECT_EQ(int(box.windowFlags()), 0x00040803);
    EXPECT_TRUE(box.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(box.findChild<QLabel*>("label_tips")->wordWrap());
    EXPECT_EQ(box.findChild<QLabel*>("label_tips")->alignment(), Qt::AlignCenter);
    box.set_tips_alignment(Qt::AlignLeft);
    EXPECT_EQ(box.findChild<QLabel*>("label_tips")->alignment(), Qt::AlignLeft);
}

TEST_F(message_box_test, skin_style_sheet_is_loaded_up_to_the_first_zero_byte)
{
    write("config/skin.xml",
          "<s selected_id=\"0\"><k id=\"0\" name=\"default\" display_name=\"Default\"/></s>");
    // The 34 bytes are the 33 characters and the literal's own closing zero, so the first zero is
    // at index 33. What follows must be ignored. The byte 0xE9 alone is not valid UTF-8, so the
    // expected text holds only if the file is read as Latin-1.
    write("resource/skin/default/common/class_message_box.qss",
          QByteArray("QDialog { background: #123456; }\xe9", 34) + QByteArray(1, '\0') + "garbage");
    class_message_box box("Hint", "text", QMessageBox::Ok);
    EXPECT_EQ(box.styleSheet(), QString::fromLatin1("QDialog { background: #123456; }\xe9"));
}

TEST_F(message_box_test, missing_style_sheet_leaves_the_box_unstyled_and_names_the_path)
{
    // No skin.xml is written in this test, and the path then leads to the english skin. The quotes
    // round the path are part of the logged line.
    const QString expected = QString("slot_change_skin::open qss file fail:: \"%1\"")
                                 .arg(path("resource/skin/english/common/class_message_box.qss"));
    {
        // Kept in an inner scope so that this capture has ended before the next one starts with
        // other settings.
        td_test::debug_capture debug;
        class_message_box box("Hint", "text", QMessageBox::Ok);
        EXPECT_EQ(box.styleSheet(), "");
        const QStringList lines = debug.lines();
        // Fatal on purpose: if the line were absent, indexOf would give -1 and at() would be
        // called out of range.
        ASSERT_TRUE(lines.contains(expected)) << lines.join("\n").toStdString();
        EXPECT_EQ(debug.categories_of_lines().at(lines.indexOf(expected)), "td.widgets");
    }
    // The widget library's debug lines are off unless asked for.
    td_test::debug_capture shipped(td_test::debug_capture::as_shipped);
    // The same missing sheet again, this time with the logging categories as shipped.
    class_message_box box("Hint", "text", QMessageBox::Ok);
    EXPECT_FALSE(shipped.contains("slot_change_skin::open qss file fail::"));
}

} // namespace
