// The family rule of the facade, over every device operation: before a start 9
// (the login-session group 4), after the device went away 16, and under a protocol
// set that did not build the family 3; a family the set built with its base gives
// the base's answer.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QBuffer>

using namespace facade_test;

namespace {

// Sorts the operations by which expected answer applies to them. The tests treat CONNECTION apart
// before a start, and the families named in built_by_at_sets apart under set 400. The values are
// compared by name only, so their order carries no meaning.
enum FAMILY
{
    MEMBERS,
    MAIL,
    CONTACTS,
    FILES,
    STATUS,
    ADVANCED,
    GENERAL,
    POSITIONING,
    FENCES,
    CONNECTION
};

// One row of the table that the three tests walk. A row holds no expected answer for a state: each
// test works that out from the family, and one of them also from base_answer.
struct operation
{
    // Printed when a row fails. The loops call through a std::function, so without it a failure
    // would not say which operation gave the wrong answer.
    const char* name;
    // A wrong family here makes the row expect the wrong code: a CONNECTION row expects 4 before a
    // start, where any other expects 9.
    FAMILY family;
    // The answer of the family's base, where the AT sets build it.
    int base_answer;
    // Runs the operation on the facade it is given and returns the answer code. The arguments are
    // bound by reference to the args object the table was built from, so that object must outlive
    // the row.
    std::function<int(class_bl_interface&)> call;
};

// Arguments for every call; their values do not matter to the rule.
struct args
{
    // The numbers and arrays start at zero, so a call that reads an argument before it refuses
    // never meets an indeterminate value. Many rows share the same field, so its content after a
    // call means nothing to the next row.
    int i1 = 0, i2 = 0, idx[30] = {};
    unsigned short us1 = 0, us2 = 0, ids[20] = {};
    unsigned int ui = 0;
    long long ll1 = 0, ll2 = 0;
    unsigned char uc1 = 0, uc2 = 0, uc3 = 0;
    char c1 = 0, c2 = 0;
    bool b = false;
    // Passed to getters as well as to calls that take a password or a key, so it begins as a plain
    // non-empty string.
    QString text = QStringLiteral("123456");
    // A valid date and time, the same moment that the general_setting_set_device_time row spells
    // out in numbers.
    QDateTime time = QDateTime(QDate(2014, 3, 5), QTime(12, 30));
    class_member member;
    QVector<class_member> members;
    class_msg msg;
    QList<class_msg> msgs;
    QList<class_msg_box> boxes;
    QList<class_contact> contacts;
    QList<class_contact_group> groups;
    QList<class_dir> dirs;
    class_dir dir;
    // Stays null because the file_get_fullfile_to_buffer row expects no success in the three
    // states: 9 before a start, 16 after the unplug and 4 from the base. No memory therefore has
    // to be provided or released.
    char* buffer = nullptr;
    QMultiMap<QString, QString> version;
    // Needs a starting value like the numbers above, since an enum member without one would be
    // indeterminate.
    USIM_STATUS usim = USIM_STATUS_READY;
    class_positioning_scheduled schedule;
    fencing_num num;
    fencing_item item;
};

// Builds the table anew on each call. The lambdas refer to the caller's args object, not to a
// copy, so the returned rows stay usable after this function ends, but only while that object
// lives. A new facade operation that follows the family rule needs a row here to be covered in all
// three states.
std::vector<operation> all_operations(args& a)
{
    const MEMORY_LOCATION me = MEMORY_LOCATION_ME;
    // Used by the two reads that span the stores, sms_get_all and contact_get_all; the other rows
    // that name a location use me.
    const MEMORY_LOCATION all = MEMORY_LOCATION_ALL;
    using s = class_bl_interface;
    // Each row gives name, family, base answer and call. The third column decides the outcome only
    // for families the AT sets build. For example, file_copy_file_cancel has 0 there, so it must
    // succeed under set 400, yet it still answers 9 before a start and 16 after an unplug. A
    // get_fencing_num row with 4 expects 3 under set 400, because FENCES is not built.
    return {
        {"setting_get_member_list", MEMBERS, 4,
         [&](s& x) { return x.setting_get_member_list(a.i1, a.i2, a.idx); }},
        {"setting_get_all_members", MEMBERS, 4,
         [&](s& x) { return x.setting_get_all_members(a.members, a.i1); }},
        {"setting_get_one_member", MEMBERS, 4, [&](s& x) { return x.setting_get_one_member(0, a.member); }},
        {"setting_add_member", MEMBERS, 4, [&](s& x) { return x.setting_add_member(a.member); }},
        {"setting_delete_member", MEMBERS, 4, [&](s& x) { return x.setting_delete_member(1); }},
        {"setting_modify_member", MEMBERS, 4, [&](s& x) { return x.setting_modify_member(a.member); }},
        {"setting_delete_history", MEMBERS, 4, [&](s& x) { return x.setting_delete_history(a.text); }},
        {"setting_delete_position", MEMBERS, 4, [&](s& x) { return x.setting_delete_position(a.text); }},

        {"sms_load", MAIL, 4, [&](s& x) { return x.sms_load(); }},
        {"sms_get_memory_usage", MAIL, 4, [&](s& x) { return x.sms_get_memory_usage(a.i1, a.i2, me); }},
        {"sms_get_all", MAIL, 4, [&](s& x) { return x.sms_get_all(a.msgs, all); }},
        {"sms_send", MAIL, 4, [&](s& x) { return x.sms_send(a.i1, a.msg); }},
        {"sms_add", MAIL, 4, [&](s& x) { return x.sms_add(a.i1, a.msg); }},
        {"sms_edit", MAIL, 4, [&](s& x) { return x.sms_edit(a.msg); }},
        {"sms_delete", MAIL, 4, [&](s& x) { return x.sms_delete(1, me, MSG_TYPE(1), 0); }},
        {"sms_delete_all", MAIL, 4, [&](s& x) { return x.sms_delete_all(me, 0); }},
        {"sms_set_status", MAIL, 4, [&](s& x) { return x.sms_set_status(a.msg, true); }},
        {"sms_get_boxes", MAIL, 4, [&](s& x) { return x.sms_get_boxes(a.boxes); }},
        {"sms_add_box", MAIL, 4, [&](s& x) { return x.sms_add_box(1, class_msg_box()); }},
        {"sms_edit_box", MAIL, 4, [&](s& x) { return x.sms_edit_box(class_msg_box()); }},
        {"sms_delete_box", MAIL, 4, [&](s& x) { return x.sms_delete_box(1); }},

        {"contact_load", CONTACTS, 4, [&](s& x) { return x.contact_load(); }},
        {"contact_get_memory_usage", CONTACTS, 4,
         [&](s& x) { return x.contact_get_memory_usage(a.i1, a.i2, me); }},
        {"contact_get_all", CONTACTS, 4, [&](s& x) { return x.contact_get_all(a.contacts, all); }},
        {"contact_add", CONTACTS, 4, [&](s& x) { return x.contact_add(a.i1, class_contact()); }},
        {"contact_edit", CONTACTS, 4, [&](s& x) { return x.contact_edit(class_contact()); }},
        {"contact_delete", CONTACTS, 4, [&](s& x) { return x.contact_delete(1, me); }},
        {"contact_delete_all", CONTACTS, 4, [&](s& x) { return x.contact_delete_all(1, me); }},
        {"contact_get_groups", CONTACTS, 4, [&](s& x) { return x.contact_get_groups(a.groups); }},
        {"contact_add_group", CONTACTS, 4,
         [&](s& x) { return x.contact_add_group(a.i1, class_contact_group()); }},
        {"contact_edit_group", CONTACTS, 4,
         [&](s& x) { return x.contact_edit_group(class_contact_group()); }},
        {"contact_delete_group", CONTACTS, 4, [&](s& x) { return x.contact_delete_group(1); }},
        {"contact_get_sim_field_para", CONTACTS, 4,
         [&](s& x) { return x.contact_get_sim_field_para(me, 1, a.i1, a.i2); }},

        {"file_get_screen_shot", FILES, 4, [&](s& x) { return x.file_get_screen_shot(a.text); }},
        {"file_get_memory_usage_phone", FILES, 4,
         [&](s& x) { return x.file_get_memory_usage_phone(a.ll1, a.ll2); }},
        {"file_get_memory_usage_sd_card", FILES, 4,
         [&](s& x) { return x.file_get_memory_usage_sd_card(a.ll1, a.ll2); }},
        {"file_load_phone_dir", FILES, 4, [&](s& x) { return x.file_load_phone_dir(); }},
        {"file_get_all_phone_dir", FILES, 0, [&](s& x) { return x.file_get_all_phone_dir(a.dirs); }},
        {"file_load_phone_file", FILES, 4, [&](s& x) { return x.file_load_phone_file(a.dir, a.dirs); }},
        {"file_get_phone_root_dir", FILES, 4, [&](s& x) { return x.file_get_phone_root_dir(a.text); }},
        {"file_get_phone_file_info", FILES, 4,
         [&](s& x) { return x.file_get_phone_file_info("fm/a", &a.dir); }},
        {"is_phone_video_folder", FILES, 4, [&](s& x) { return x.is_phone_video_folder("fm/video/", a.b); }},
        {"is_phone_audio_folder", FILES, 4, [&](s& x) { return x.is_phone_audio_folder("fm/audio/", a.b); }},
        {"is_phone_photo_folder", FILES, 4, [&](s& x) { return x.is_phone_photo_folder("fm/photo/", a.b); }},
        {"is_phone_preset_audio_folder", FILES, 4,
         [&](s& x) { return x.is_phone_preset_audio_folder("fm/audio/ring/", a.b); }},
        {"is_phone_preset_photo_folder", FILES, 4,
         [&](s& x) { return x.is_phone_preset_photo_folder("fm/photo/wallpaper/", a.b); }},
        {"file_delete_phone_file", FILES, 4, [&](s& x) { return x.file_delete_phone_file("fm/a"); }},
        {"file_copy_pc_file_to_phone", FILES, 4,
         [&](s& x) { return x.file_copy_pc_file_to_phone("/nowhere", "fm/a"); }},
        {"file_copy_phone_file_to_phone", FILES, 4,
         [&](s& x) { return x.file_copy_phone_file_to_phone("fm/a", "fm/b", 1); }},
        {"file_copy_phone_file_to_pc", FILES, 4,
         [&](s& x) { return x.file_copy_phone_file_to_pc("/nowhere", "fm/a", 1); }},
        {"file_copy_phone_file_to_pc_device", FILES, 4,
         [&](s& x) {
             // The target is made inside the call, so each run has its own and it lives until the
             // operation returns. It is opened for writing so that a refusal comes from the family
             // rule and not from a closed device.
             QBuffer out;
             out.open(QIODevice::WriteOnly);
             return x.file_copy_phone_file_to_pc_device(out, "fm/a", 1);
         }},
        {"file_copy_file_cancel", FILES, 0, [&](s& x) { return x.file_copy_file_cancel(); }},
        {"file_get_fullfile_to_buffer", FILES, 4,
         [&](s& x) { return x.file_get_fullfile_to_buffer("fm/a", a.buffer, a.i1); }},

        {"setting_status_get_device_name", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_name(a.text); }},
        {"setting_status_set_device_name", STATUS, 4,
         [&](s& x) { return x.setting_status_set_device_name("n"); }},
        {"setting_status_get_device_msisdn", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_msisdn(a.text); }},
        {"setting_status_get_device_email", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_email(a.text); }},
        {"setting_status_get_device_battery", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_battery(a.i1); }},
        {"setting_status_device_reset", STATUS, 4, [&](s& x) { return x.setting_status_device_reset(); }},
        {"setting_status_get_device_version", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_version(a.version); }},
        {"setting_status_check_password", STATUS, 4,
         [&](s& x) { return x.setting_status_check_password("123456"); }},
        {"setting_status_get_device_storage", STATUS, 4,
         [&](s& x) { return x.setting_status_get_device_storage(a.i1, a.i2); }},
        {"setting_status_get_usim_status", STATUS, 4,
         [&](s& x) { return x.setting_status_get_usim_status(a.usim); }},

        {"advance_setting_get_fifo_status", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_get_fifo_status(a.i1); }},
        {"advance_setting_set_fifo_status", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_set_fifo_status(1); }},
        {"advance_setting_fota_get_time", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_get_time(a.c1, a.c2); }},
        {"advance_setting_fota_set_time", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_set_time(a.c1, a.c2); }},
        {"advance_setting_fota_get_new_version", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_get_new_version(a.c1); }},
        {"advance_setting_fota_get_last_update_result", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_get_last_update_result(a.i1); }},
        {"advance_setting_fota_download_new_version", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_download_new_version(0); }},
        {"advance_setting_fota_get_is_downloading", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_get_is_downloading(a.c1); }},
        {"advance_setting_fota_get_is_package_exist", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_fota_get_is_package_exist(a.c1); }},
        {"advance_setting_get_password", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_get_password(a.text); }},
        {"advance_setting_compare_password", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_compare_password(a.text, a.b); }},
        {"advance_setting_set_password", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_set_password(a.text); }},
        {"advance_setting_set_password_for_mail", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_set_password_for_mail(a.text); }},
        {"advance_setting_get_password_for_mail", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_get_password_for_mail(a.text); }},
        {"advance_setting_resend_password", ADVANCED, 4,
         [&](s& x) { return x.advance_setting_resend_password(a.i1); }},

        {"general_setting_get_connect_lock", GENERAL, 4,
         [&](s& x) { return x.general_setting_get_connect_lock(a.i1); }},
        {"general_setting_set_connect_lock", GENERAL, 4,
         [&](s& x) { return x.general_setting_set_connect_lock(1); }},
        {"general_setting_get_key_lock", GENERAL, 4,
         [&](s& x) { return x.general_setting_get_key_lock(a.i1); }},
        {"general_setting_set_key_lock", GENERAL, 4, [&](s& x) { return x.general_setting_set_key_lock(1); }},
        {"general_setting_set_beep_function", GENERAL, 4,
         [&](s& x) { return x.general_setting_set_beep_function(1, 2, 3); }},
        {"general_setting_get_beep_function", GENERAL, 4,
         [&](s& x) { return x.general_setting_get_beep_function(a.uc1, a.uc2, a.uc3); }},
        {"general_setting_preview_beep_pattern", GENERAL, 4,
         [&](s& x) { return x.general_setting_preview_beep_pattern(3, 1, 5); }},
        {"general_setting_get_device_name", GENERAL, 4,
         [&](s& x) { return x.general_setting_get_device_name(a.text); }},
        {"general_setting_set_device_name", GENERAL, 4,
         [&](s& x) { return x.general_setting_set_device_name("n"); }},
        {"general_setting_set_device_time", GENERAL, 4,
         [&](s& x) { return x.general_setting_set_device_time(2014, 3, 5, 12, 30); }},
        {"general_setting_get_device_time", GENERAL, 4,
         [&](s& x) { return x.general_setting_get_device_time(a.us1, a.uc1, a.uc2, a.uc3, a.uc1); }},
        {"general_setting_resend_of_mail", GENERAL, 4,
         [&](s& x) { return x.general_setting_resend_of_mail(); }},
        {"perview_fencing_beep", GENERAL, 4, [&](s& x) { return x.perview_fencing_beep(3, 1, 5); }},

        {"position_setting_get_positioning_continous", POSITIONING, 3,
         [&](s& x) { return x.position_setting_get_positioning_continous(a.us1, a.ui); }},
        {"position_setting_set_positioning_continous", POSITIONING, 3,
         [&](s& x) { return x.position_setting_set_positioning_continous(a.us1, a.ui); }},
        {"position_setting_get_postioning_scheduled_num", POSITIONING, 3,
         [&](s& x) { return x.position_setting_get_postioning_scheduled_num(a.us1, a.us2, a.ids); }},
        {"position_setting_get_postioning_scheduled", POSITIONING, 3,
         [&](s& x) { return x.position_setting_get_postioning_scheduled(a.schedule, 1); }},
        {"position_setting_add_postioning_scheduled", POSITIONING, 3,
         [&](s& x) { return x.position_setting_add_postioning_scheduled(a.schedule); }},
        {"position_setting_delete_postioning_scheduled", POSITIONING, 3,
         [&](s& x) { return x.position_setting_delete_postioning_scheduled(1); }},
        {"position_setting_edit_postioning_scheduled", POSITIONING, 3,
         [&](s& x) { return x.position_setting_edit_postioning_scheduled(a.schedule); }},

        {"get_fencing_num", FENCES, 4, [&](s& x) { return x.get_fencing_num(a.num); }},
        {"get_fencing_item", FENCES, 4, [&](s& x) { return x.get_fencing_item(1, a.item); }},
        {"add_fencing_item", FENCES, 4, [&](s& x) { return x.add_fencing_item(a.item); }},
        {"del_fencing_item", FENCES, 4, [&](s& x) { return x.del_fencing_item(1); }},
        {"modify_fencing_item", FENCES, 4, [&](s& x) { return x.modify_fencing_item(a.item); }},

        {"device_connection_send_login_to_device", CONNECTION, 0,
         [&](s& x) { return x.device_connection_send_login_to_device(a.i1); }},
        {"device_connection_logout_device", CONNECTION, 0,
         [&](s& x) { return x.device_connection_logout_device(); }},
        {"device_connection_resend_password", CONNECTION, 0,
         [&](s& x) { return x.device_connection_resend_password(a.i1); }},
        {"device_connection_verify_password", CONNECTION, 0,
         [&](s& x) { return x.device_connection_verify_password(a.text, a.b); }},
        {"device_connection_set_password", CONNECTION, 0,
         [&](s& x) { return x.device_connection_set_password(a.text); }},
        {"device_connection_init_time", CONNECTION, 0,
         [&](s& x) { return x.device_connection_init_time(a.time); }},
        {"device_connection_is_member_list_empty", CONNECTION, 0,
         [&](s& x) { return x.device_connection_is_member_list_empty(a.b); }},
        {"device_connection_is_password_saved", CONNECTION, 0,
         [&](s& x) { return x.device_connection_is_password_saved(a.b); }},
        {"device_connection_simulate_crash", CONNECTION, 0,
         [&](s& x) { return x.device_connection_simulate_crash(); }},
    };
}

// What the AT sets build: the four oldest families, with their bases.
bool built_by_at_sets(FAMILY f)
{
    // Decides between the two answers under set 400: true takes the row's base_answer, false means
    // 3. So sms_load (MAIL) expects 4 and setting_status_device_reset (STATUS) expects 3. If an AT
    // set starts to build another family, it has to be added here, and the base answers of its
    // rows then begin to count.
    return f == MEMBERS || f == MAIL || f == CONTACTS || f == FILES;
}

// Adds the shared arguments and the checks on operations that cannot be table rows. GoogleTest
// makes a new object for each test, so values written into the arguments by one test do not reach
// the next.
class families : public fixture
{
protected:
    // The operations that stand outside the family rule, the same in every state.
    void expect_exceptions(const char* state)
    {
        // Expected to give the same code before a start and after an unplug, where a FILES row
        // would have to give 9 and then 16, so it would fail as a table row.
        EXPECT_EQ(sdk->file_rename_phone_file("fm/a", "fm/b"), NORVIK_NOT_SUPPORTED) << state;
        // Succeeds even with no device started, so its answer does not depend on a connection. The
        // state text tells which of the three tests a failure came from.
        EXPECT_EQ(sdk->get_me_current_language(), NORVIK_OK) << state;
    }

    // Belongs to the test object and so outlives the tables built inside the test bodies, which
    // keep references to it.
    args a;
};

} // namespace

// Never calls startup, so the facade has no connection at all. The login-session operations answer
// 4 here and the rest 9, whatever base_answer says.
TEST_F(families, before_a_start)
{
    // Kept in a variable because both the size check and the loop need it.
    const auto ops = all_operations(a);
    // Guards against rows being lost, which the loop alone would not notice: an empty table would
    // pass it. The table has 112 rows, so dropping more than two fails here.
    EXPECT_GE(ops.size(), 110u);
    // EXPECT rather than ASSERT lets the loop go on after a wrong answer, so one run names every
    // operation that breaks the rule.
    for (const operation& op : ops)
        EXPECT_EQ(op.call(*sdk), op.family == CONNECTION ? 4 : 9) << op.name;
    // Returns a plain bool and no answer code, so it cannot be a row and is checked by itself in
    // each state.
    EXPECT_FALSE(sdk->device_connection_get_login_status());
    expect_exceptions("before a start");
    // Comes last so that it covers the table and the exceptions alike: a call that gave the right
    // code but still reached the device would show here.
    EXPECT_TRUE(emu.device().requests().empty());
}

// The facade stays started when its device goes, which is why the answer is 16 and not the 9 of a
// facade never started. Here the rule has no exception by family: CONNECTION rows expect 16 too.
TEST_F(families, after_the_device_went_away)
{
    // Has to stop the test on failure: without a start there is no connection to lose, and every
    // row would report a misleading mismatch.
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    // Waits as well as unplugs, because a call made before the facade has noticed the drop could
    // still be treated as connected.
    unplug_and_wait();
    // The table is a temporary here; the range-for keeps it alive until the loop ends.
    for (const operation& op : all_operations(a))
        EXPECT_EQ(op.call(*sdk), 16) << op.name;
    EXPECT_FALSE(sdk->device_connection_get_login_status());
    expect_exceptions("after an unplug");
}

// Tells a family that is missing from one that is present only as its base. With set 400,
// contact_load reaches the base and answers 4, file_get_all_phone_dir reaches it and answers 0,
// and device_connection_logout_device finds no family and answers 3.
TEST_F(families, under_a_protocol_set_that_did_not_build_the_family)
{
    // Set 400 is started on the AT port; the diagnostic port does not answer its greeting, and the
    // start would fail there.
    ASSERT_EQ(sdk->startup(at_device(400)), NORVIK_OK);
    // Has to come after the start and before the loop. It drops whatever the start itself left in
    // the record, so that the final check speaks only of the operations.
    emu.device().clear_requests();
    for (const operation& op : all_operations(a))
        EXPECT_EQ(op.call(*sdk), built_by_at_sets(op.family) ? op.base_answer : 3) << op.name;
    // No login-session family exists under this set, so the status must read false and not fail in
    // some other way.
    EXPECT_FALSE(sdk->device_connection_get_login_status());
    expect_exceptions("under protocol set 400");
    // The record was emptied after the start, so a single request here means that an operation or
    // one of the exceptions went out to the device.
    EXPECT_TRUE(emu.device().requests().empty()) << "the bases send nothing";
}
