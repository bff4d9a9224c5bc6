// The member page end to end against the simulated device: the list read at
// login, members added, edited (the owner moving) and deleted with their
// permission flags, the device's refusals, the limit of 20, logout, and what
// the page keeps out of the debug output.
#include "class_listmodel.h"
#include "class_member_device_setting_main.h"
#include "device_tab_fixture.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Holds one page per test together with what that page reported. Most tests call open(); those
// that must prepare the device before the first read connect it and build the page themselves.
// Expectations compare two sides: the page's widgets and model, and the device's own list from
// device_members().
class members_page : public device_tab_fixture
{
protected:
    // The page was given a plain pointer from sdk.get(), so it is destroyed before the base
    // fixture takes down what it set up.
    void TearDown() override
    {
        page.reset();
        device_tab_fixture::TearDown();
    }

    // The order matters: the device is connected before the page is built, the spy exists before
    // anything can change the content, and the page is shown before the login, so the login itself
    // triggers the first read.
    void open(const QString& state = QStringLiteral("demo"))
    {
        connect_device(state);
        page = std::make_unique<class_member_device_setting_main>(sdk.get(), nullptr);
        page->resize(980, 560);
        dirty = std::make_unique<QSignalSpy>(page.get(),
                                             &class_member_device_setting_main::signal_content_changed);
        page->show();
        page->slot_init_login_status(true);
    }

    // EXPECT records the missing name but does not end the test, and the callers use the result
    // unchecked, so a wrong object name shows up as this failure followed by a null access.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    class_listmodel* model() const { return page->model(); }
    // This is the display text, so it carries the "(owner)" mark; row_member() gives the stored
    // record with its bare name, device number and flags.
    QString row_text(int row) const { return model()->index(row).data().toString(); }
    class_member row_member(int row) const { return model()->get_index(model()->index(row)); }
    // Gives -1 when no row is selected, which an expected row number can't match by accident.
    int selected_row() const
    {
        const QModelIndexList sel = find<QListView>("listView")->selectionModel()->selectedIndexes();
        return sel.isEmpty() ? -1 : sel.first().row();
    }
    // Real mouse events go to the viewport, because that is the widget of an item view that
    // receives them. This way the page's own handling of a press runs, including its question
    // about open edits. The rectangle is worked out again for the release, as the press may have
    // changed the view.
    void press_row(int row)
    {
        auto* list = find<QListView>("listView");
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(model()->index(row)).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                            list->visualRect(model()->index(row)).center());
    }
    // Looking for QAbstractButton lets one helper serve push buttons, check boxes and radio
    // buttons. QAbstractButton::click() does nothing on a disabled button, so a click with no
    // effect can mean just that.
    void click(const char* button) { find<QAbstractButton>(button)->click(); }
    // Save (or Delete) and the notice that follows.
    void click_expecting_notice(const char* button, const QString& question_button = QString())
    {
        // The expected boxes are queued in the order they open, before the click that brings them
        // up. With a question button given, the question is recorded and answered first; without
        // one, the fading notice alone is expected.
        td_test::dialog_script script;
        if (!question_button.isEmpty())
            script.then("class_message_box", note(question, question_button));
        script.then("class_message_box_fade", note(notice));
        click(button);
        finish(script);
    }

    // The device's members as its control channel lists them: name -> "index|id|0xflags".
    QMap<QString, QString> device_members()
    {
        // The first three fields are kept as one string and the fourth is the key, so a line
        // starting 2|3|0xb9|Ken becomes Ken -> "2|3|0xb9". Lines without exactly six fields are
        // skipped. Names must differ within a test, since a later line replaces an earlier one of
        // the same name.
        QMap<QString, QString> out;
        for (const QString& line : emulator().control("members").split('\n')) {
            const QStringList parts = line.split('|');
            if (parts.size() == 6)
                out.insert(parts[3], parts.mid(0, 3).join('|'));
        }
        return out;
    }

    std::unique_ptr<class_member_device_setting_main> page;
    // The first argument of the last signal tells whether unsaved changes are open. It stays null
    // in tests that don't call open(), and last() needs at least one recorded signal.
    std::unique_ptr<QSignalSpy> dirty;
    // Filled by note(). Text from class_message_box arrives as "title|text", as in "Failed|Failed
    // to save the member...", while the fading notice gives its text alone.
    QString question, notice;
};

} // namespace

TEST_F(members_page, login_while_shown_reads_the_list_owner_first)
{
    open();
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(row_text(0), "Owner(owner)");
    EXPECT_EQ(row_text(1), QString::fromUtf8("山田 花子"));
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(find<QLineEdit>("name")->text(), "Owner");
    EXPECT_EQ(find<QLineEdit>("phone_number")->text(), "09011112222");
    EXPECT_TRUE(find<QCheckBox>("checkBox")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("checkBox")->isEnabled()) << "the owner keeps the flag";
    EXPECT_FALSE(find<QPushButton>("save")->isEnabled());
    // The same button deletes a stored member and cancels a new one; its label tells which of the
    // two a click will do.
    EXPECT_EQ(find<QPushButton>("cancel")->text(), "Delete");
    EXPECT_TRUE(find<QPushButton>("add")->isEnabled());
    EXPECT_EQ(requests_of(0xD9, 0x0020), 1);
    // Two members on the device, two of these requests after the single list request.
    EXPECT_EQ(requests_of(0xD9, 0x0021), 2);

    // Shown again: read again; logged in again while shown: read at once.
    page->hide();
    page->show();
    EXPECT_EQ(requests_of(0xD9, 0x0020), 2);
    page->slot_init_login_status(true);
    EXPECT_EQ(requests_of(0xD9, 0x0020), 3);
}

TEST_F(members_page, opened_again_it_shows_what_the_device_holds_unless_edits_are_open)
{
    open();
    ASSERT_EQ(row_text(1), QString::fromUtf8("山田 花子"));
    // Changes the second member inside the simulated device without telling the page, so the new
    // name can reach the list only through another read.
    const auto rename_on_device = [this](const QString& name) {
        emulator().call([name](class_emulator_engine& e) { e.state().members.members[1].name = name; });
    };
    rename_on_device("Hanako B");
    page->hide();
    page->show();
    EXPECT_EQ(row_text(1), "Hanako B") << "changed on the device";

    // An edit still open is kept, and so is the list.
    press_row(1);
    // Puts the cursor at the end with nothing selected, so the typed key is added to the name and
    // does not replace it.
    find<QLineEdit>("name")->end(false);
    type_keys(find<QLineEdit>("name"), "!");
    rename_on_device("Hanako C");
    // Counted after the edit has begun, so any read caused by the hide and show below would raise
    // it.
    const int reads = requests_of(0xD9, 0x0020);
    page->hide();
    page->show();
    EXPECT_EQ(requests_of(0xD9, 0x0020), reads);
    // The row shows neither the device's "Hanako C" nor the typed "!": a stored member's row keeps
    // its loaded name while it is edited, unlike the row of a member being added.
    EXPECT_EQ(row_text(1), "Hanako B");
    // A member being added likewise.
    click("cancel_edit");
    click("add");
    page->hide();
    page->show();
    EXPECT_EQ(requests_of(0xD9, 0x0020), reads);
    // The two stored members hold rows 0 and 1, so the new one is row 2; with no add open the
    // result is -1.
    EXPECT_EQ(model()->find_unsaved_row(), 2);
}

TEST_F(members_page, members_are_added_edited_and_deleted_with_their_flags)
{
    open();
    click("add");
    ASSERT_EQ(model()->rowCount(), 3);
    // The proposed name is selected as a whole, so typing "Ken" replaces it and does not give
    // "member1Ken".
    EXPECT_EQ(find<QLineEdit>("name")->selectedText(), "member1");
    EXPECT_FALSE(find<QCheckBox>("checkBox")->isChecked()) << "the device has an owner";
    EXPECT_EQ(find<QPushButton>("cancel")->text(), "Cancel");
    EXPECT_FALSE(find<QPushButton>("cancel_edit")->isVisible());
    // With the list disabled, the selection can't leave the unsaved row before it is saved or
    // cancelled.
    EXPECT_FALSE(find<QListView>("listView")->isEnabled());
    // An assertion, because last() must not be called on an empty spy.
    ASSERT_FALSE(dirty->isEmpty());
    EXPECT_TRUE(dirty->last().at(0).toBool());

    type_keys(find<QLineEdit>("name"), "Ken");
    EXPECT_EQ(row_text(2), "Ken") << "the list shows the name as it is typed";
    type_keys(find<QLineEdit>("phone_number"), "09055556666");
    click("continuous_off");
    click("geofencing_off");
    click_expecting_notice("save");
    EXPECT_EQ(notice, "Saved successfully.");
    // Number 2, id 3. A member with everything allowed but not the owner has 0xfd; the two
    // permissions switched off clear 0x44 together, which leaves 0xb9.
    EXPECT_EQ(device_members().value("Ken"), "2|3|0xb9");
    EXPECT_EQ(selected_row(), 2);
    EXPECT_EQ(row_member(2).index, 2);
    EXPECT_FALSE(dirty->last().at(0).toBool());
    EXPECT_TRUE(find<QPushButton>("add")->isEnabled());

    // Ken becomes the owner: the device moves the flag, and the list follows it.
    EXPECT_TRUE(find<QCheckBox>("checkBox")->isEnabled());
    // Ken is stored and not the owner, so the box is open to him; for the present owner it is
    // locked. Ownership moves by giving it to someone else, not by taking it away.
    click("checkBox");
    EXPECT_TRUE(find<QPushButton>("save")->isEnabled());
    EXPECT_TRUE(dirty->last().at(0).toBool());
    click_expecting_notice("save");
    // The two members trade numbers while their ids stay: Ken goes from 2 to 0 and gains bit 0x02
    // (0xb9 to 0xbb), and Owner goes from 0 to 2 and loses it (0xff to 0xfd).
    EXPECT_EQ(device_members().value("Ken"), "0|3|0xbb");
    EXPECT_EQ(device_members().value("Owner"), "2|1|0xfd");
    EXPECT_EQ(row_text(0), "Ken(owner)");
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(row_member(0).index, 0);
    EXPECT_EQ(row_text(1), "Owner") << "the previous owner as the device now has it";
    // Row and device number now differ: row 1 holds number 2. A delete must therefore use the
    // member's stored number, not its row.
    EXPECT_EQ(row_member(1).index, 2);
    EXPECT_EQ(row_member(1).flags, 0xFD);

    // The previous owner is deleted by the number the device gave it.
    press_row(1);
    EXPECT_EQ(selected_row(), 1);
    click_expecting_notice("cancel", "Ok");
    EXPECT_TRUE(question.contains("Do you want to delete Owner?")) << question.toStdString();
    EXPECT_EQ(notice, "Delete successfully.");
    const QMap<QString, QString> left = device_members();
    EXPECT_FALSE(left.contains("Owner"));
    EXPECT_EQ(left.value("Ken"), "0|3|0xbb");
    // Ken and the second demo member are left. Had the delete used row 1 as the number, a
    // different member would be missing.
    EXPECT_EQ(left.size(), 2);
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(selected_row(), 1) << "the member that moved up into its place";
}

// The device gives a new owner index 0 and the previous owner the new index:
// the list takes both from the device, so that a later delete hits the right one.
TEST_F(members_page, a_new_owner_is_numbered_as_the_device_says)
{
    open();
    click("add");
    type_keys(find<QLineEdit>("name"), "Rin");
    type_keys(find<QLineEdit>("email"), "rin@example.jp");
    // Unlike the device's first member, whose box is checked and locked, a later new member can be
    // made the owner by choice.
    click("checkBox");
    EXPECT_TRUE(find<QCheckBox>("checkBox")->isChecked());
    EXPECT_EQ(row_text(2), "Rin(owner)") << "the owner mark shows at once";
    click_expecting_notice("save");
    const QMap<QString, QString> on_device = device_members();
    EXPECT_EQ(on_device.value("Rin"), "0|3|0xff");
    EXPECT_EQ(on_device.value("Owner"), "2|1|0xfd");
    ASSERT_EQ(model()->rowCount(), 3);
    // Rebuilds each row's record in the form device_members() uses and looks it up by name, so
    // number, id and flags are compared in one step. The flags are padded to two hex digits to
    // match the device's text.
    for (int row = 0; row < 3; ++row) {
        const class_member m = row_member(row);
        EXPECT_EQ(QStringLiteral("%1|%2|0x%3").arg(m.index).arg(m.id).arg(m.flags, 2, 16, QLatin1Char('0')),
                  on_device.value(m.name))
            << m.name.toStdString();
    }
    EXPECT_EQ(row_text(0), "Rin(owner)");
    EXPECT_EQ(selected_row(), 0);

    // The new owner is known to be in row 0, but the previous owner may be in either of the
    // others, so it is found by name.
    const int owner_row = row_member(1).name == "Owner" ? 1 : 2;
    press_row(owner_row);
    click_expecting_notice("cancel", "Ok");
    // Before the save Owner had number 0, which now belongs to Rin. A delete sent with the old
    // number would remove Rin and leave Owner, and these two checks would both fail.
    EXPECT_FALSE(device_members().contains("Owner"));
    EXPECT_TRUE(device_members().contains("Rin"));
}

TEST_F(members_page, a_device_without_members_starts_with_its_first_member)
{
    open("first_use");
    ASSERT_EQ(model()->rowCount(), 1);
    // The page opened the add by itself, with no click on the button: a successful read of an
    // empty list leads straight to the first member.
    EXPECT_EQ(model()->find_unsaved_row(), 0);
    EXPECT_EQ(find<QLineEdit>("name")->selectedText(), "member1");
    EXPECT_TRUE(find<QCheckBox>("checkBox")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("checkBox")->isEnabled()) << "the only member is the owner";
    for (const char* on : {"command_on", "continuous_on", "schedule_on", "manumal_on", "thirdparty_on",
                           "geofencing_on", "status_on"})
        EXPECT_TRUE(find<QRadioButton>(on)->isChecked()) << on;
    EXPECT_EQ(find<QLabel>("label_contact_title")->styleSheet(), "color: red");
    EXPECT_FALSE(find<QPushButton>("add")->isEnabled());
    EXPECT_FALSE(find<QListView>("listView")->isEnabled());

    // Cancelled, the list is empty and asks for Add.
    td_test::dialog_script script;
    script.then("class_message_box", press("Ok"));
    click("cancel");
    finish(script);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(find<QListView>("listView")->isVisible());
    EXPECT_TRUE(find<QLabel>("add_label")->isVisible());
    EXPECT_TRUE(find<QPushButton>("add")->isEnabled());
}

TEST_F(members_page, a_failed_load_shows_an_empty_list_and_is_read_again_on_the_next_show)
{
    // Built by hand, not through open(), because the refusal has to be set after connecting but
    // before the login reads the list.
    connect_device();
    emulator().control("reject 13 on=D9:0020");
    page = std::make_unique<class_member_device_setting_main>(sdk.get(), nullptr);
    // Starts before the login, as the failure is written out while the login is handled.
    td_test::debug_capture debug;
    page->show();
    page->slot_init_login_status(true);
    EXPECT_TRUE(debug.contains("vortel The member load failed!"));
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(find<QLabel>("add_label")->isVisible());
    EXPECT_TRUE(find<QPushButton>("add")->isEnabled());
    // An empty list after a failure must not be taken for a device without members, where an add
    // would begin and make its member the owner.
    EXPECT_EQ(model()->find_unsaved_row(), -1) << "no Add starts after a failed load";
    page->hide();
    page->show();
    // The refusal covered one request, so this read succeeds with nothing to undo. The refused
    // request is counted too, which makes two below.
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(requests_of(0xD9, 0x0020), 2);
}

TEST_F(members_page, a_refused_save_keeps_what_was_typed)
{
    open();
    click("add");
    type_keys(find<QLineEdit>("name"), "Ken");
    type_keys(find<QLineEdit>("phone_number"), "0905");
    // Saving a new member uses 0x0022; further down, a change to a stored one uses 0x0024 and a
    // delete 0x0023. Each refusal must name the request the next click sends.
    emulator().control("reject 13 on=D9:0022");
    td_test::debug_capture debug;
    {
        // The script lives in its own block, so it is gone before the next one is set up for the
        // following click.
        td_test::dialog_script script;
        script.then("class_message_box", note(notice, "Ok"));
        click("save");
        finish(script);
    }
    EXPECT_EQ(notice, "Failed|Failed to save the member.<br>The device did not accept the request.");
    EXPECT_TRUE(debug.contains("vortel The member save failed!"));
    EXPECT_EQ(model()->find_unsaved_row(), 2);
    EXPECT_EQ(row_text(2), "Ken");
    EXPECT_EQ(find<QLineEdit>("phone_number")->text(), "0905");
    // The device still has its two first members, although the list shows three rows.
    EXPECT_EQ(device_members().size(), 2);
    // Saved again once the device takes it.
    click_expecting_notice("save");
    EXPECT_EQ(device_members().value("Ken"), "2|3|0xfd");

    // A change and a delete the device refuses are said too; the member stays.
    find<QLineEdit>("phone_number")->clear();
    type_keys(find<QLineEdit>("phone_number"), "0906");
    emulator().control("reject 14 on=D9:0024");
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(notice, "Ok"));
        click("save");
        finish(script);
    }
    EXPECT_EQ(notice, "Failed|Failed to save the member.<br>The device did not accept the request.");
    // Drops the refused edit first, so the click on the other button below meets an unchanged
    // stored member and goes straight to the delete question.
    click("cancel_edit");
    emulator().control("reject 14 on=D9:0023");
    {
        td_test::dialog_script script;
        // Both boxes are of the same class, so their order tells them apart: the first is the
        // question, confirmed with Ok, and the second is the failure, whose text is recorded.
        script.then("class_message_box", press("Ok")).then("class_message_box", note(notice, "Ok"));
        click("cancel");
        finish(script);
    }
    EXPECT_EQ(notice, "Failed|Failed to delete the member.<br>The device did not accept the request.");
    EXPECT_EQ(row_text(2), "Ken");
    EXPECT_EQ(device_members().size(), 3);
}

TEST_F(members_page, twenty_members_disable_add_until_one_is_deleted)
{
    connect_device();
    // Fills the device before the page exists, so the first read already finds it full. The demo
    // state has 2 members, so the loop adds 18, numbered 2 to 19. The list is taken by reference,
    // or the additions would go to a copy.
    emulator().call([](class_emulator_engine& e) {
        auto& members = e.state().members.members;
        for (int i = members.size(); i < 20; ++i) {
            emulator_member m;
            m.index = static_cast<quint16>(i);
            m.id = static_cast<quint16>(100 + i);
            m.flags = 0x01;
            m.name = QStringLiteral("m%1").arg(i);
            m.phone = QString::number(1000 + i);
            members.append(m);
        }
    });
    page = std::make_unique<class_member_device_setting_main>(sdk.get(), nullptr);
    page->show();
    page->slot_init_login_status(true);
    ASSERT_EQ(model()->rowCount(), 20);
    EXPECT_FALSE(find<QPushButton>("add")->isEnabled());
    press_row(19);
    click_expecting_notice("cancel", "Ok");
    EXPECT_EQ(model()->rowCount(), 19);
    EXPECT_TRUE(find<QPushButton>("add")->isEnabled());
    // No member can move up into the place of the last row, so the selection steps back from 19 to
    // 18.
    EXPECT_EQ(selected_row(), 18) << "the new last row";
    click("add");
    // The proposed name does not count the members: the 19 left include none called member1, so
    // that name is offered.
    EXPECT_EQ(find<QLineEdit>("name")->text(), "member1");
}

TEST_F(members_page, logout_empties_the_page_and_a_disconnection_alone_changes_nothing)
{
    open();
    // Losing the connection is reported apart from the logout; the page keeps its contents and
    // stays usable until the logout arrives.
    page->slot_device_status_changed(false);
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(find<QLineEdit>("name")->text(), "Owner");
    page->slot_init_login_status(false);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(find<QLineEdit>("name")->text().isEmpty());
    EXPECT_FALSE(find<QWidget>("widget_right")->isEnabled());
    EXPECT_FALSE(dirty->last().at(0).toBool());
    // A show while logged out reads nothing.
    const int before = requests();
    page->hide();
    page->show();
    EXPECT_EQ(requests(), before);
}

TEST_F(members_page, leaving_without_saving_drops_the_new_member_and_the_edits)
{
    open();
    click("add");
    type_keys(find<QLineEdit>("name"), "Ken");
    // The slot handles both kinds of unsaved work: here it removes the unsaved row, and below it
    // puts a stored member's fields back.
    page->slot_remove_dirty();
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(model()->find_unsaved_row(), -1);
    EXPECT_EQ(selected_row(), 1) << "the last stored member";
    EXPECT_TRUE(find<QListView>("listView")->isEnabled());

    type_keys(find<QLineEdit>("name"), "x");
    EXPECT_TRUE(find<QPushButton>("save")->isEnabled());
    page->slot_remove_dirty();
    EXPECT_EQ(find<QLineEdit>("name")->text(), QString::fromUtf8("山田 花子"));
    EXPECT_FALSE(find<QPushButton>("save")->isEnabled());
}

TEST_F(members_page, pressing_another_row_after_an_edit_asks_first)
{
    open();
    // Without this the typed "2" could land elsewhere in the name; at the end it makes "Owner2",
    // which is checked after the cancelled question.
    find<QLineEdit>("name")->end(false);
    type_keys(find<QLineEdit>("name"), "2");
    EXPECT_TRUE(dirty->last().at(0).toBool());
    EXPECT_TRUE(find<QPushButton>("cancel_edit")->isEnabled());

    {
        td_test::dialog_script cancel;
        cancel.then("class_message_box", note(question, "Cancel"));
        // The press itself brings up the question, so the script has to be waiting by now. Cancel
        // must leave both the old selection and the typed text in place.
        press_row(1);
        finish(cancel);
    }
    EXPECT_TRUE(question.contains("Do you want to quit without saving?"));
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(find<QLineEdit>("name")->text(), "Owner2");

    {
        td_test::dialog_script ok;
        ok.then("class_message_box", press("Ok"));
        press_row(1);
        finish(ok);
    }
    EXPECT_EQ(selected_row(), 1);
    EXPECT_FALSE(dirty->last().at(0).toBool());
    EXPECT_EQ(device_members().value("Owner"), "0|1|0xff") << "nothing was sent";

    // Pressing the selected row does nothing.
    const int before = requests();
    press_row(1);
    td_test::pump(50); // a dialog or a request would come within it
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(requests(), before);
}

// Names are the members' own: the question shows them as written, and the
// debug output never carries them.
TEST_F(members_page, names_are_shown_as_written_and_kept_out_of_the_log)
{
    // Capturing starts before open(), so what the page writes while loading the members is
    // searched too.
    td_test::debug_capture debug;
    open();
    click("add");
    find<QLineEdit>("name")->setText("<i>Rin</i> & co");
    type_keys(find<QLineEdit>("phone_number"), "0907");
    click_expecting_notice("save");
    EXPECT_EQ(row_text(2), "<i>Rin</i> & co");
    // The saved member is still selected, so the button now means Delete and the question is about
    // this member.
    click_expecting_notice("cancel", "Ok");
    // The box's text is rich text: what it shows is the name as typed.
    QTextDocument shown;
    // The last part after '|' is the box's text without its title. Rendering it as HTML shows what
    // the user sees: an unescaped name would lose its tags and read "Rin & co".
    shown.setHtml(question.section('|', -1));
    EXPECT_EQ(shown.toPlainText(), "Do you want to delete <i>Rin</i> & co?") << question.toStdString();
    EXPECT_FALSE(device_members().contains("<i>Rin</i> & co"));

    // Proves that the load's output was captured; with nothing captured the loop below would pass
    // without checking anything.
    ASSERT_TRUE(debug.contains("vortel memberlist load _data"));
    for (const QString& line : debug.lines()) {
        for (const char* personal : {"Rin", "Owner", "owner@example.jp", "09011112222", "花子"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(personal))) << line.toStdString();
    }
}

// Run at a font DPI of 96 and of 144 (ctest): the owner's address is read whole,
// and the permission texts grow with the font DPI like the rest of the form
// (12 px letters on 20 px lines at 96 DPI).
TEST_F(members_page, a_member_s_fields_show_their_texts_whole)
{
    open();
    for (const char* name : {"label_command", "label_destination"}) {
        auto* label = find<QLabel>(name);
        QTextDocument document;
        document.setHtml(label->text());
        const QTextBlock block = document.begin();
        const QFont font = block.begin().fragment().charFormat().font();
        const qreal dpi = label->logicalDpiY();
        // A font set in points reports a pixel size of -1, so its points are converted: 9 pt gives
        // 12 px at 96 DPI and 18 px at 144 DPI, the same as the expected 12 * dpi / 96.
        const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72;
        EXPECT_NEAR(pixels, 12 * dpi / 96, 0.5) << name;
        EXPECT_NEAR(block.blockFormat().lineHeight(), 20 * dpi / 96, 0.5) << name;
    }
    for (int row = 0; row < model()->rowCount(); ++row) {
        press_row(row);
        // Lets the pending layout and paint events run, so the measuring below sees the pressed
        // row's texts.
        QApplication::processEvents();
        if (find<QLineEdit>("email")->text().isEmpty())
            continue;
        QStringList cut;
        // The whole page is measured, but only problems at the email field count here. Comparing
        // the collected list with an empty one prints them when the check fails.
        for (const QString& problem : td_test::text_fit_problems(page.get()))
            if (problem.contains(QStringLiteral("/email ")))
                cut << problem;
        EXPECT_EQ(cut, QStringList()) << row;
    }
}
