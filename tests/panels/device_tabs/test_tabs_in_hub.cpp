// The member, history and mail tabs inside the device-settings hub, loaded from
// the program folder as trail_desk loads them: read on their first show after a
// login on the status tab, the member tab's unsaved edits guarded by the hub's
// tab bar, and emptied by a logout. The tabs are reached by their widgets'
// names only: their classes live in the loaded libraries.
#include "hub_fixture.h"

#include <QListView>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {

class tabs_in_hub : public hub_fixture
{
protected:
    void open()
    {
        for (const char* panel : {"panel_members", "panel_history", "panel_mailbox"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
        connect_device();
        make_hub();
        report(true);
        log_in("123456");
    }
    template <typename T = QWidget>
    T* in_tab(int id, const char* name) const
    {
        T* w = tab(id)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << id << " " << name;
        return w;
    }
    int member_rows() const { return in_tab<QListView>(1, "listView")->model()->rowCount(); }
    QString member_text(int row) const
    {
        QAbstractItemModel* m = in_tab<QListView>(1, "listView")->model();
        return m->index(row, 0).data().toString();
    }
    int history_rows() const
    {
        auto* filter = qobject_cast<QSortFilterProxyModel*>(in_tab<QTableView>(4, "tableView")->model());
        return filter ? filter->sourceModel()->rowCount() : -1;
    }
    int mail_rows() const { return in_tab<QTableView>(5, "tableView")->model()->rowCount(); }
};

} // namespace

TEST_F(tabs_in_hub, each_tab_reads_the_device_on_its_first_show_after_the_login)
{
    open();
    ASSERT_NE(tab(1), nullptr);
    ASSERT_NE(tab(4), nullptr);
    ASSERT_NE(tab(5), nullptr);
    EXPECT_EQ(member_rows(), 0) << "hidden at the login: not read yet";
    // (The status tab asks for the member list at the login itself.)
    const int lists = requests_of(0x0020);

    click_tab(1);
    EXPECT_EQ(shown_page(), 1);
    ASSERT_EQ(member_rows(), 2);
    EXPECT_EQ(member_text(0), "Owner(owner)");
    EXPECT_EQ(requests_of(0x0020), lists + 1);

    click_tab(4);
    ASSERT_TRUE(td_test::pump_until([&] { return history_rows() == 5; }));
    EXPECT_TRUE(in_tab<QPushButton>(4, "export_2")->isEnabled());

    click_tab(5);
    EXPECT_EQ(mail_rows(), 3);

    // Back again: the members are read again, so that a change on the device shows.
    click_tab(1);
    EXPECT_EQ(requests_of(0x0020), lists + 2);
}

TEST_F(tabs_in_hub, leaving_the_member_tab_with_unsaved_edits_asks_and_drops_them)
{
    open();
    click_tab(1);
    auto* name = in_tab<QLineEdit>(1, "name");
    name->end(false);
    type_keys(name, "2");
    ASSERT_FALSE(dirty->isEmpty());
    EXPECT_TRUE(dirty->last().at(0).toBool()) << "the hub hands the member tab's flag on";

    QString asked;
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(asked, "Ok"));
        click_tab(4);
        finish(script);
    }
    EXPECT_EQ(asked, "Confirmation|Do you want to quit without saving?");
    EXPECT_EQ(shown_page(), 4);
    EXPECT_EQ(name->text(), "Owner") << "the tab dropped its edits";

    // A member being added is dropped the same way.
    click_tab(1);
    in_tab<QPushButton>(1, "add")->click();
    EXPECT_EQ(member_rows(), 3);
    {
        td_test::dialog_script script;
        script.then("class_message_box", press("Ok"));
        click_tab(5);
        finish(script);
    }
    EXPECT_EQ(member_rows(), 2);
    EXPECT_EQ(device_value("members", "count"), "2") << "nothing was sent";
}

TEST_F(tabs_in_hub, a_logout_empties_the_tabs_and_a_new_login_reads_them_again)
{
    open();
    click_tab(5);
    ASSERT_EQ(mail_rows(), 3);
    click_tab(1);
    ASSERT_EQ(member_rows(), 2);
    hub->slot_login_success(false);
    EXPECT_EQ(member_rows(), 0);
    EXPECT_EQ(mail_rows(), 0);
    EXPECT_FALSE(tab(1)->isEnabled());
    EXPECT_FALSE(tab(5)->isEnabled());

    hub->slot_login_success(true);
    click_tab(1);
    EXPECT_EQ(member_rows(), 2);
    click_tab(5);
    EXPECT_EQ(mail_rows(), 3);
}
