// The member page's editing rules and the list's name-width rule, as tables:
// the widths and cuts of names, the validators, the flags in the editor, the
// owner box, the save-time checks and the default names; and the list model's
// answers when the device refuses or renumbers, over a facade of the tests' own.
#include "class_listmodel.h"
#include "class_member_device_setting_main.h"
#include "fake_member_device.h"
#include "program_fixture.h"
#include "td_modal.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The ellipsis is one UTF-16 unit but two width units, so a cut name keeps at most 27 units in
// front of it to stay within 29.
const QString ellipsis = QString(QChar(0x2026));

QString repeat(const QString& s, int n)
{
    return s.repeated(n);
}

} // namespace

// --- the name-width rule ---

TEST(member_names, are_cut_to_29_width_units)
{
    const QString smile = QString::fromUtf8("😀"); // two units, four wide
    struct row
    {
        // The rows sit on both sides of the limit, and the owner mark takes 7 of the 29 units. An
        // owner of 22 gives 22 + 7 = 29 and stays. An owner of 23 gives 30, so 20 are kept: 20 + 2
        // + 7 = 29. Fifteen full-width characters are 30 wide and 13 are kept, 26 + 2 = 28, since
        // a fourteenth would make 30.
        const char* what;
        QString name;
        // With this set the model has to add the mark from the flag; the name itself does not hold
        // it.
        bool owner;
        // In the surrogate rows the first half of the pair would still fit by width, 25 + 2 = 27,
        // or 18 + 2 = 20 before the mark. The expected text drops the pair whole, because half of
        // it is no character.
        QString shown;
    } rows[] = {
        {"29 half-width units stay", repeat("a", 29), false, repeat("a", 29)},
        {"30 are cut to 27 and the ellipsis", repeat("a", 30), false, repeat("a", 27) + ellipsis},
        {"an owner of 22 with its mark is 29", repeat("a", 22), true, repeat("a", 22) + "(owner)"},
        {"an owner of 23 keeps 20", repeat("a", 23), true, repeat("a", 20) + ellipsis + "(owner)"},
        {"a name ending in the mark is cut like an owner", repeat("b", 23) + "(owner)", false,
         repeat("b", 20) + ellipsis + "(owner)"},
        {"15 full-width keep 13", repeat(QString::fromUtf8("あ"), 15), false,
         repeat(QString::fromUtf8("あ"), 13) + ellipsis},
        {"an owner of 10 full-width stays", repeat(QString::fromUtf8("あ"), 10), true,
         repeat(QString::fromUtf8("あ"), 10) + "(owner)"},
        {"half-width katakana count 1", repeat(QString::fromUtf8("ｱ"), 29), false,
         repeat(QString::fromUtf8("ｱ"), 29)},
        {"the ellipsis itself counts 2", repeat("a", 28) + ellipsis, false, repeat("a", 27) + ellipsis},
        {"a tab counts 2", repeat("a", 28) + "\t", false, repeat("a", 27) + ellipsis},
        {"a character beyond the BMP counts 4", repeat("a", 26) + smile, false, repeat("a", 26) + ellipsis},
        {"a surrogate pair is never split", repeat("a", 25) + smile + "ab", false,
         repeat("a", 25) + ellipsis},
        {"nor before the owner mark", repeat("a", 18) + smile + "ab", true,
         repeat("a", 18) + ellipsis + "(owner)"},
        {"empty", QString(), false, QString()},
    };
    for (const row& r : rows) {
        class_member m;
        m.index = 1;
        m.name = r.name;
        // Bit 0x02 makes the member the owner; 0x01 is a flag that must not bring the mark.
        m.flags = r.owner ? 0x02 : 0x01;
        // Appending and showing a row need no device, so the model gets a null facade here.
        class_listmodel model(nullptr);
        model.append_member(m);
        // Both ways to the shown text must agree: the model adds the mark from the flag, while the
        // static function gets it as part of the string and has to recognise it there.
        EXPECT_EQ(model.index(0).data().toString(), r.shown) << r.what;
        EXPECT_EQ(class_listmodel::get_name_string(r.owner ? r.name + "(owner)" : r.name), r.shown) << r.what;
    }
}

// The half-width set is the pattern's, unit by unit over the whole BMP.
TEST(member_names, half_width_is_exactly_the_pattern)
{
    // The class matches one UTF-16 unit between the anchors, so lone surrogates are tested like
    // any other unit and must come out as not half-width.
    const QRegExp pattern(
        QStringLiteral("^[\\x0020-\\x007E\\xFF61-\\xFF9F\\xFFA0-\\xFFDC\\x2985-\\x2986\\x00A2-"
                       "\\x00A3\\x00A5-\\x00A6\\x00AC\\x00AF\\x20A9\\xFFE8-\\xFFEE]$"),
        Qt::CaseSensitive, QRegExp::RegExp);
    // Counts what the pattern itself accepts, so that a pattern read in another way than meant
    // cannot pass merely because the function agrees with it.
    int half = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString c(QChar(static_cast<ushort>(u)));
        const bool expected = pattern.exactMatch(c);
        // An assertion and not an expectation: the first unit that differs ends the test, instead
        // of up to 65536 failures being printed.
        ASSERT_EQ(class_listmodel::is_half_width(c), expected) << std::hex << u;
        half += expected ? 1 : 0;
    }
    // One term for each range of the pattern in its order, 235 in all: 0x20 to 0x7E is 95, 0xFF61
    // to 0xFF9F is 63, 0xFFA0 to 0xFFDC is 61, and so on to the 7 of 0xFFE8 to 0xFFEE.
    EXPECT_EQ(half, 95 + 63 + 61 + 2 + 2 + 2 + 1 + 1 + 1 + 7);
    // The function answers for a single character; two half-width ones together are not
    // half-width.
    EXPECT_FALSE(class_listmodel::is_half_width(QStringLiteral("ab")));
}

// --- the list model's own rules ---

TEST(member_model, default_names_take_the_first_free_number)
{
    // Blanks are ignored wherever they stand, so "member 2" takes number 2 and "mem ber1" takes
    // number 1. Otherwise the name must match exactly: neither "Member1" nor "member1x" takes
    // number 1. In the second row 1, 2 and 4 are taken, which leaves 3.
    struct row
    {
        QStringList names;
        QString expected;
    } rows[] = {
        {{}, "member1"},
        {{"member1", "member 2", "member4"}, "member3"},
        {{"Member1", "member1x"}, "member1"},
        {{"mem ber1"}, "member2"},
    };
    for (const row& r : rows) {
        class_listmodel model(nullptr);
        for (const QString& n : r.names) {
            class_member m;
            m.name = n;
            model.append_member(m);
        }
        EXPECT_EQ(model.next_default_name(), r.expected) << r.names.join(",").toStdString();
    }
    // With numbers 1 to 20 all taken there is no free one to offer, and the name comes back
    // without a number.
    class_listmodel full(nullptr);
    for (int n = 1; n <= 20; ++n) {
        class_member m;
        m.name = "member" + QString::number(n);
        full.append_member(m);
    }
    EXPECT_EQ(full.next_default_name(), "member");
}

TEST(member_model, an_empty_list_has_no_owner_and_nothing_unsaved)
{
    class_listmodel model(nullptr);
    // The spies show that a removal with nothing to remove is silent: views attached to the model
    // see neither a removed row nor a reset.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    EXPECT_EQ(model.owner_row(), -1);
    EXPECT_EQ(model.find_unsaved_row(), -1);
    EXPECT_FALSE(model.remove_unsaved());
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(model.next_default_name(), "member1");
    // An empty selection is refused, not taken as some default row.
    EXPECT_FALSE(model.delete_member({}));
}

TEST(member_model, duplicates_leave_out_the_selected_row_and_new_members)
{
    // The answer is a sum: 1 for a phone another member has, 2 for an e-mail, 3 for both. The two
    // may belong to different members, as in the row "both", where the phone is Hana's and the
    // e-mail the owner's.
    fake_member_device device;
    device.members = {fake_member_device::member(0, "Owner", "0901", 0xFF, "o@x.jp"),
                      fake_member_device::member(1, "Hana", "0902", 0x0D, "h@x.jp")};
    class_listmodel model(&device);
    ASSERT_TRUE(model.load());
    // This becomes row 2, the selected row in most cases below. It never reaches the device, so
    // its phone must not count as taken when row 0 is the one being edited.
    class_member unsaved;
    unsaved.phone = "0903";
    model.append_member(unsaved);
    struct row
    {
        const char* what;
        // The row being edited, left out of the search so that a member does not collide with its
        // own contact.
        int selected;
        QString phone, email;
        int expected;
    } rows[] = {
        {"another's phone", 2, "0901", "", 1},
        {"another's e-mail", 2, "", "h@x.jp", 2},
        {"both", 2, "0902", "o@x.jp", 3},
        {"letter case differs", 2, "", "H@x.jp", 0},
        {"its own contact", 1, "0902", "h@x.jp", 0},
        {"a new member's phone is no duplicate", 0, "0903", "", 0},
        {"empty fields match nothing", 2, "", "", 0},
    };
    for (const row& r : rows) {
        class_member m;
        m.phone = r.phone;
        m.email = r.email;
        EXPECT_EQ(model.check_duplicates(m, {model.index(r.selected)}), r.expected) << r.what;
    }
}

TEST(member_model, device_answers_that_go_wrong)
{
    // The steps share one device and one model, and each starts from the rows the step before left
    // behind, so their order matters.
    fake_member_device device;
    device.members = {fake_member_device::member(0, "Owner", "0901", 0xFF),
                      fake_member_device::member(1, "Hana", "0902", 0x0D)};
    class_listmodel model(&device);
    ASSERT_TRUE(model.load());

    // A refused add keeps the new row unsaved.
    class_member m = fake_member_device::member(-1, "Ken", "0903", 0xFD);
    model.append_member(m);
    device.add_answer = NORVIK_FAILED;
    // The device refused, so the row keeps its place at the end and can be saved again.
    EXPECT_EQ(model.add_member(m, {model.index(2)}), -1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.find_unsaved_row(), 2);

    // A new row is dropped without asking the device.
    EXPECT_TRUE(model.delete_member({model.index(2)}));
    // The row has no counterpart on the device, so a delete call for it would have nothing to
    // find.
    EXPECT_EQ(device.delete_calls, 0);
    // A refused delete keeps the row.
    device.delete_answer = NORVIK_FAILED;
    EXPECT_FALSE(model.delete_member({model.index(1)}));
    EXPECT_EQ(model.rowCount(), 2);
    device.delete_answer = -1;

    // A change of owner whose re-read fails empties the list (-2).
    device.fail_reads_after = device.list_calls;
    // The limit was just set to the reads made so far, so the next one fails. The modify call
    // itself still works: on the device Hana becomes the owner and the previous owner loses the
    // flag.
    class_member hana = model.get_index(model.index(1));
    hana.flags |= 0x02;
    EXPECT_EQ(model.modify_member(hana, {model.index(1)}), -2);
    // The rows held before the change no longer match the device, so none are kept.
    EXPECT_EQ(model.rowCount(), 0);

    // The device took it but the re-read lacks the member (-3): the list as read, owner first.
    device.fail_reads_after = -1;
    // This read brings back what the device stored during the failed step: Hana is the owner now
    // and takes row 0, which puts the previous owner in row 1.
    ASSERT_TRUE(model.load());
    // From here the device keeps "Owner~" for "Owner", so the re-read holds the new owner but not
    // under the name that was sent.
    device.renames = true;
    class_member owner_again = model.get_index(model.index(1));
    owner_again.flags |= 0x02;
    EXPECT_EQ(model.modify_member(owner_again, {model.index(1)}), -3);
    ASSERT_EQ(model.rowCount(), 2);
    // Even when the saved member cannot be found again, the list keeps its rule that the owner
    // stands first.
    EXPECT_EQ(model.get_index(model.index(0)).flags & 0x02, 0x02);
}

// Adding an owner while another is the owner takes both members' numbers from
// the device, which may renumber them however it does.
TEST(member_model, a_new_owner_is_read_back_not_guessed)
{
    fake_member_device device;
    device.members = {fake_member_device::member(0, "Owner", "0901", 0xFF),
                      fake_member_device::member(1, "Hana", "0902", 0x0D)};
    class_listmodel model(&device);
    ASSERT_TRUE(model.load());
    // Index -1 marks a member the device has not numbered yet; 0xFF includes the owner bit, which
    // is what makes the add need a re-read.
    class_member m = fake_member_device::member(-1, "Ken", "0903", 0xFF);
    model.append_member(m);
    // This device gives the new owner index 7 and leaves the previous owner its
    // numbers: whatever it says is what the list shows.
    device.next_index = 7;
    device.next_id = 70;
    const int reads = device.list_calls;
    EXPECT_EQ(model.add_member(m, {model.index(2)}), 0);
    // Exactly one read follows the add, and it supplies the numbers of every row.
    EXPECT_EQ(device.list_calls, reads + 1);
    ASSERT_EQ(model.rowCount(), 3);
    // The device appended Ken last, yet he is in row 0, because the list puts the owner first
    // whatever the device's order.
    EXPECT_EQ(model.get_index(model.index(0)).name, "Ken");
    EXPECT_EQ(model.get_index(model.index(0)).index, 7);
    EXPECT_EQ(model.get_index(model.index(0)).id, 70);
    EXPECT_EQ(model.get_index(model.index(1)).name, "Owner");
    EXPECT_EQ(model.get_index(model.index(1)).index, 0) << "not the new member's numbers";
    EXPECT_EQ(model.get_index(model.index(1)).id, 1);
}

// --- the editor, on the page ---

namespace {

// Runs the real page over the fake device, which outlives the page: it is declared first, and
// TearDown drops the page before the base fixture is taken down.
class member_editor : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        device.members = {fake_member_device::member(0, "Owner", "09011112222", 0xFF, "owner@example.jp"),
                          fake_member_device::member(1, "Hana", "09033334444", 0x0D, "hana@example.jp")};
    }
    void TearDown() override
    {
        page.reset();
        td_test::program_fixture::TearDown();
    }
    // Ends with the list loaded from the device, so set device.members before calling it. When a
    // page is already open, reset it first: the assignment would build the new page while the old
    // one still exists.
    void open()
    {
        page = std::make_unique<class_member_device_setting_main>(&device, nullptr);
        page->show();
        page->slot_init_login_status(true);
    }
    // Looks through all descendants by object name; a widget that is missing or not a T is
    // reported by that name.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString style(const char* label) const { return find<QLabel>(label)->styleSheet(); }
    // Sends one key press for each character, so a field can refuse a single character and still
    // take the next ones, as with a user typing. The events are delivered directly and are handled
    // by the time this returns.
    static void type(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    // Starts a new member on the open page; the new row goes to the end of the list and stays
    // unsaved until the device takes it.
    void add()
    {
        find<QPushButton>("add")->click();
        ASSERT_EQ(page->model()->find_unsaved_row(), page->model()->rowCount() - 1);
    }

    fake_member_device device;
    std::unique_ptr<class_member_device_setting_main> page;
};

} // namespace

TEST_F(member_editor, the_fields_take_only_what_the_device_keeps)
{
    open();
    add();
    struct row
    {
        // The phone takes digits only and at most 11, so "09a1+2-3" keeps 09123. The e-mail takes
        // blanks but no kanji and stops at 128 characters; the name takes both and stops at 30.
        const char* field;
        QString typed;
        QString kept;
    } rows[] = {
        {"phone_number", "09a1+2-3", "09123"},
        {"phone_number", "123456789012", "12345678901"},
        {"email", "a b@x.jp", "a b@x.jp"},
        {"email", QString::fromUtf8("山田@x.jp"), "@x.jp"},
        {"email", repeat("e", 129), repeat("e", 128)},
        {"name", repeat("n", 31), repeat("n", 30)},
        {"name", QString::fromUtf8("山田 花子"), QString::fromUtf8("山田 花子")},
    };
    for (const row& r : rows) {
        auto* field = find<QLineEdit>(r.field);
        field->clear();
        type(field, r.typed);
        EXPECT_EQ(field->text(), r.kept) << r.field << " " << r.typed.toStdString();
    }
}

// Each flag bit has its widget: the owner box for bit 1, a pair of radio buttons for the others.
TEST_F(member_editor, flags_map_to_their_widgets_and_back)
{
    open();
    // Both arrays are indexed by bit number, so an entry's position is its meaning. The null in
    // the second one stands for bit 1, which is a single check box without an opposite button.
    const char* on[8] = {"command_on", "checkBox",      "continuous_on", "schedule_on",
                         "manumal_on", "thirdparty_on", "geofencing_on", "status_on"};
    const char* off[8] = {"command_off", nullptr,          "continuous_off", "schedule_off",
                          "manumal_off", "thirdparty_off", "geofencing_off", "status_off"};
    // No flag, each bit alone, all but the owner bit, all, and the mixture 0x5A, which sets bits
    // 1, 3, 4 and 6. The single bits would show two widgets that had been swapped.
    for (int flags : {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xFD, 0xFF, 0x5A}) {
        class_member m = fake_member_device::member(1, "x", "1", static_cast<quint8>(flags));
        page->set_detail(m);
        for (int bit = 0; bit < 8; ++bit) {
            const bool set = flags & (1 << bit);
            EXPECT_EQ(find<QAbstractButton>(on[bit])->isChecked(), set) << flags << " bit " << bit;
            if (off[bit]) {
                EXPECT_EQ(find<QAbstractButton>(off[bit])->isChecked(), !set) << flags << " bit " << bit;
            }
        }
        class_member read;
        page->get_detail(read);
        EXPECT_EQ(read.flags, flags);
        // The editor does not hand back the numbers of the member it was given, here index 1 and
        // id 2; whoever saves has to take them from the list.
        EXPECT_EQ(read.index, -1);
        EXPECT_EQ(read.id, 0);
    }
}

TEST_F(member_editor, the_owner_box_follows_the_owner_rules)
{
    struct row
    {
        const char* what;
        // A new member comes on top of these, so 19 stored ones make it the twentieth.
        int stored_members; // the owner first
        bool unsaved;
        bool owner_flag;
        // The box is locked where the flag is set and must stay: for the stored owner, the only
        // member, and a twentieth member that has it. Without the flag it can always be ticked,
        // even by the twentieth.
        bool enabled;
    } rows[] = {
        {"the only member, new", 0, true, true, false},
        {"a new member among others", 4, true, true, true},
        {"a new member without the flag", 4, true, false, true},
        {"the twentieth, new, with the flag", 19, true, true, false},
        {"the twentieth, new, without the flag", 19, true, false, true},
        {"the stored owner", 2, false, true, false},
        {"another stored member", 2, false, false, true},
    };
    for (const row& r : rows) {
        device.members.clear();
        for (int i = 0; i < r.stored_members; ++i)
            device.members.append(fake_member_device::member(i, "m" + QString::number(i), QString::number(i),
                                                             i == 0 ? 0xFF : 0xFD));
        // The old page goes first, and the new one reads the changed members when it opens.
        page.reset();
        open();
        if (r.unsaved) {
            // With nothing stored the page starts a new member by itself, as the check below at
            // row 0 shows, so Add is pressed only when there are others.
            if (r.stored_members > 0)
                add();
            ASSERT_EQ(page->model()->find_unsaved_row(), r.stored_members) << r.what;
        }
        class_member m = fake_member_device::member(r.unsaved ? -1 : 1, "x", "1", r.owner_flag ? 0xFF : 0xFD);
        page->set_detail(m);
        EXPECT_EQ(find<QCheckBox>("checkBox")->isEnabled(), r.enabled) << r.what;
    }
}

TEST_F(member_editor, save_checks_mark_the_field_and_send_nothing)
{
    struct row
    {
        const char* what;
        QString name, phone, email;
        // The label that must turn red when Save refuses; it also decides below which outcome is
        // checked.
        const char* red; // null: every check passes
        const char* focus;
        QString message;
    } rows[] = {
        {"a name of blanks", "   ", "0905", "", "label_name", "name", QString()},
        {"no contact", "Ken", " ", "", "label_contact_title", "phone_number",
         "Contact is not entered,please input a contact."},
        {"another's phone", "Ken", "09011112222", "", "label_phone", "phone_number",
         "The contact is already exist,please reset."},
        {"another's e-mail", "Ken", "", "owner@example.jp", "label_email", "email",
         "The contact is already exist,please reset."},
        {"both: the phone has the focus", "Ken", "09033334444", "owner@example.jp", "label_phone",
         "phone_number", "The contact is already exist,please reset."},
        {"an e-mail in other letters", " Ken ", "", "Owner@example.jp", nullptr, nullptr, QString()},
    };
    for (const row& r : rows) {
        page.reset();
        open();
        add();
        // Text set this way is not filtered as typed keys are, so the lone blank given as a phone
        // still reaches the check, which must treat it as no contact.
        find<QLineEdit>("name")->setText(r.name);
        find<QLineEdit>("phone_number")->setText(r.phone);
        find<QLineEdit>("email")->setText(r.email);
        const int adds = device.add_calls;
        // The answers to the dialogs are set up before Save is clicked, because a modal dialog can
        // hold the click until it is closed.
        td_test::dialog_script script;
        QString said;
        if (!r.message.isEmpty())
            script.then("class_message_box", [&](QWidget* d) {
                said = td_test::label_texts(d);
                td_test::button_with_text(d, "Ok")->click();
            });
        else if (!r.red)
            script.then("class_message_box_fade");
        find<QPushButton>("save")->click();
        // Waits until the scripted dialogs have been dealt with and none is left open, so that the
        // next row does not start under an old one.
        ASSERT_TRUE(td_test::pump_until([&] {
            return script.finished() && !QApplication::activeModalWidget();
        })) << r.what;
        EXPECT_TRUE(script.failure.isEmpty()) << r.what << script.failure.toStdString();
        // The row that passes has to stay last in the table: the device is not refilled between
        // rows, and the member it stores would move the unsaved row of later ones from 2 to 3.
        if (!r.red) {
            EXPECT_EQ(device.add_calls, adds + 1) << r.what;
            EXPECT_EQ(device.members.last().name, "Ken") << "trimmed";
            continue;
        }
        EXPECT_EQ(device.add_calls, adds) << r.what;
        EXPECT_EQ(style(r.red), "color: red") << r.what;
        // Asks the page for its own focus child, which does not depend on the window being active
        // on the desktop.
        EXPECT_EQ(page->focusWidget(), find<QWidget>(r.focus)) << r.what;
        if (!r.message.isEmpty()) {
            EXPECT_TRUE(said.contains(r.message)) << r.what << said.toStdString();
        }
        EXPECT_EQ(page->model()->find_unsaved_row(), 2) << "still being added: " << r.what;
    }
}

// While typing, the labels show what Save would refuse, and nothing is said.
TEST_F(member_editor, typing_marks_the_fields_at_once)
{
    open();
    add();
    EXPECT_EQ(style("label_contact_title"), "color: red") << "a new member has no contact yet";
    // The owner's phone: it is a duplicate, but it is a contact, so the mark moves from the
    // contact title to the phone label.
    find<QLineEdit>("phone_number")->setText("09011112222");
    EXPECT_EQ(style("label_phone"), "color: red");
    EXPECT_EQ(style("label_contact_title"), "color: #000000");
    // One digit less, and the number matches nobody, which must clear the mark again.
    find<QLineEdit>("phone_number")->setText("0901111222");
    EXPECT_EQ(style("label_phone"), "color: #000000");
    find<QLineEdit>("name")->setText("  ");
    EXPECT_EQ(style("label_name"), "color: red");
    find<QLineEdit>("email")->setText("hana@example.jp");
    EXPECT_EQ(style("label_email"), "color: red");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Save stays enabled although the name and the e-mail are marked; the refusal comes only when
    // it is clicked.
    EXPECT_TRUE(find<QPushButton>("save")->isEnabled());
}

// A re-read that fails after the device took a new owner empties the list; the
// page reads the device again on its next show instead of keeping it empty.
TEST_F(member_editor, a_failed_reread_is_read_again_on_the_next_show)
{
    open();
    QSignalSpy dirty(page.get(), &class_member_device_setting_main::signal_content_changed);
    ASSERT_EQ(page->model()->rowCount(), 2);
    // Selects Hana, who is not the owner, so that the click on the owner box turns the flag on and
    // the save becomes a change of owner.
    find<QListView>("listView")
        ->selectionModel()
        ->select(page->model()->index(1), QItemSelectionModel::ClearAndSelect);
    find<QCheckBox>("checkBox")->click();
    // Set only now, after the page has made its reads, so that the one failing is the re-read
    // after the save.
    device.fail_reads_after = device.list_calls;
    find<QPushButton>("save")->click();
    EXPECT_EQ(page->model()->rowCount(), 0);
    ASSERT_FALSE(dirty.isEmpty());
    EXPECT_FALSE(dirty.last().at(0).toBool()) << "the device took the change: nothing is unsaved";
    device.fail_reads_after = -1;
    const int reads = device.list_calls;
    page->hide();
    page->show();
    // Showing the page again costs one read, no more.
    EXPECT_EQ(device.list_calls, reads + 1);
    ASSERT_EQ(page->model()->rowCount(), 2);
    // The change did reach the device: Hana is the owner there and so comes first, although she is
    // second in the device's own order.
    EXPECT_EQ(page->model()->get_index(page->model()->index(0)).name, "Hana");
}
