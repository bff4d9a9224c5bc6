// The family bases that device families without a feature get: they send nothing
// (no router is set, so a send would crash), answer their code and leave every
// out-argument as it was; their indication slots invent no events.
#include "class_bl_advanced_device_setting_base.h"
#include "class_bl_contact_base.h"
#include "class_bl_fencing_base.h"
#include "class_bl_file_base.h"
#include "class_bl_general_device_setting_base.h"
#include "class_bl_positioning_setting_base.h"
#include "class_bl_setting_base.h"
#include "class_bl_sms_base.h"
#include "class_bl_status_device_base.h"
#include "norvik_error.h"

#include <QBuffer>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Out-arguments preset to values no base may write.
struct outs
{
    // The numbers run on from 77 with a different one for each scalar, so a failed check in a
    // debugger shows at once which member was written. The array starts at zero, and untouched()
    // looks at its first element, where a list filled from the front would begin.
    int i1 = 77, i2 = 78, idx[30] = {};
    // ids follows the same rule as idx: zeroed here, with element 0 standing for the whole array
    // in untouched().
    unsigned short us1 = 79, us2 = 80, ids[20] = {};
    unsigned int ui = 81;
    long long ll1 = 82, ll2 = 83;
    // There are three of these, while general_setting_get_device_time takes four such arguments.
    // Its row passes uc1 twice, which works because the base writes none of them.
    unsigned char uc1 = 84, uc2 = 85, uc3 = 86;
    char c1 = 87, c2 = 88;
    // Preset to true because false is the value a do-nothing implementation would most likely
    // write, and with false here such a write would go unnoticed.
    bool b = true;
    // Serves as output for the getters and as plain input for calls such as
    // setting_delete_history, so it needs a value that is neither empty nor likely to be produced
    // by a base.
    QString text = QStringLiteral("keep");
    // Gets its recognisable name in the constructor below, since the check compares member.name
    // and not the whole object.
    class_member member;
    // One default element in this and the following lists lets a single size check catch both
    // mistakes: a base that clears the list leaves 0, one that appends leaves 2.
    QVector<class_member> members{class_member()};
    class_msg msg;
    QList<class_msg> msgs{class_msg()};
    QList<class_msg_box> boxes{class_msg_box()};
    QList<class_contact> contacts{class_contact()};
    QList<class_contact_group> groups{class_contact_group()};
    QList<class_dir> dirs{class_dir()};
    // Left at its default, so the check on dir.size relies on a default class_dir having size 0.
    // If that default changes, every row fails, not just the file rows.
    class_dir dir;
    // A non-null address that must never be dereferenced. It is only compared, so a base that
    // stored null or a new buffer would be noticed, and one that wrote through it would most
    // likely crash.
    char* buffer = reinterpret_cast<char*>(0x1);
    // Holds one entry for the same reason as the lists: clearing or adding changes the size.
    QMultiMap<QString, QString> version{{QStringLiteral("k"), QStringLiteral("v")}};
    // Any other SIM state written by setting_status_get_usim_status shows up against this one.
    USIM_STATUS usim = USIM_STATUS_POWERED_OFF;
    class_positioning_scheduled schedule;
    fencing_num num;
    fencing_item item;

    // Sets one field in each structure that untouched() identifies by a field. The values 5, 3 and
    // 0xFFFF are arbitrary marks; they must match the ones compared there, so change both places
    // together.
    outs()
    {
        member.name = QStringLiteral("m");
        schedule.id = 5;
        num.num = 3;
        item.id = 0xFFFF;
    }

    // Tells whether a call left its arguments alone. Lists and the map are compared by size,
    // structures by one marked field and arrays by their first element. A new member of outs needs
    // a term here too, otherwise a write to it passes unseen.
    bool untouched() const
    {
        return i1 == 77 && i2 == 78 && idx[0] == 0 && us1 == 79 && us2 == 80 && ids[0] == 0 && ui == 81 &&
               ll1 == 82 && ll2 == 83 && uc1 == 84 && uc2 == 85 && uc3 == 86 && c1 == 87 && c2 == 88 && b &&
               text == QLatin1String("keep") && member.name == QLatin1String("m") && members.size() == 1 &&
               msgs.size() == 1 && boxes.size() == 1 && contacts.size() == 1 && groups.size() == 1 &&
               dirs.size() == 1 && dir.size == 0 && buffer == reinterpret_cast<char*>(0x1) &&
               version.size() == 1 && usim == USIM_STATUS_POWERED_OFF && schedule.id == 5 && num.num == 3 &&
               item.id == 0xFFFF;
    }
};

// One base operation to try. The call takes outs by reference, so the loop can inspect afterwards
// exactly the object the operation was given.
struct row
{
    // Printed with a failed check. All rows share the same two expectations in one loop, so
    // without the name a failure would not say which operation broke.
    const char* name;
    // Kept per row because the bases do not all answer alike: the positioning calls give
    // NORVIK_FAILED, and cancelling a file copy gives NORVIK_OK.
    int expected;
    // Hides the differing signatures behind one shape. A lambda that needs no output leaves its
    // outs parameter unnamed and passes constants instead.
    std::function<int(outs&)> call;
};

} // namespace

// Runs through a table of calls on nine directly constructed bases and checks two things for each:
// the return code and that the arguments stayed as preset. An operation added to a base needs its
// own row here, as nothing collects them automatically. file_get_all_dir is tested separately
// below because it does write its argument.
TEST(feature_bases, every_operation_answers_its_code_and_touches_nothing)
{
    // The bases are shared by all rows and captured by reference, so they stand before the table
    // and live until the loop is done.
    class_bl_setting_base members;
    class_bl_sms_base mail;
    class_bl_contact_base contacts;
    class_bl_file_base files;
    class_bl_status_device_base status;
    class_bl_general_device_setting_base general;
    class_bl_advanced_device_setting_base advanced;
    class_bl_positioning_setting_base positioning;
    class_bl_fencing_base fences;
    // A valid location for the calls that want one. The two get_all rows pass MEMORY_LOCATION_ALL
    // instead.
    const MEMORY_LOCATION me = MEMORY_LOCATION_ME;

    // The rows are grouped by base, in the order of the objects above. Overloads get a row each,
    // as with sms_load() and sms_load(me), because they are separate functions that could differ.
    // Most rows expect NORVIK_NOT_SUPPORTED. The seven positioning rows expect NORVIK_FAILED, and
    // file_copy_file_cancel expects NORVIK_OK. Callers may tell these codes apart, so aligning
    // them in a base is a visible change and has to be made here as well.
    const row rows[] = {
        {"setting_get_member_list", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_get_member_list(o.i1, o.i2, o.idx); }},
        {"setting_get_all_members", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_get_all_members(o.members, o.i1); }},
        {"setting_get_one_member", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_get_one_member(1, o.member); }},
        {"setting_add_member", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_add_member(o.member); }},
        {"setting_delete_member", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return members.setting_delete_member(1); }},
        {"setting_modify_member", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_modify_member(o.member); }},
        {"setting_delete_history", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_delete_history(o.text); }},
        {"setting_delete_position", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return members.setting_delete_position(o.text); }},

        {"sms_load", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_load(); }},
        {"sms_load(location)", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_load(me); }},
        {"sms_get_memory_usage", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return mail.sms_get_memory_usage(o.i1, o.i2, me); }},
        {"sms_get_all", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return mail.sms_get_all(o.msgs, MEMORY_LOCATION_ALL); }},
        {"sms_send", NORVIK_NOT_SUPPORTED, [&](outs& o) { return mail.sms_send(o.i1, o.msg); }},
        {"sms_add", NORVIK_NOT_SUPPORTED, [&](outs& o) { return mail.sms_add(o.i1, o.msg); }},
        {"sms_edit", NORVIK_NOT_SUPPORTED, [&](outs& o) { return mail.sms_edit(o.msg); }},
        {"sms_delete", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_delete(1, me, MSG_TYPE(1), 0); }},
        {"sms_delete_all", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_delete_all(me, 0); }},
        {"sms_set_status", NORVIK_NOT_SUPPORTED, [&](outs& o) { return mail.sms_set_status(o.msg, true); }},
        {"sms_get_boxes", NORVIK_NOT_SUPPORTED, [&](outs& o) { return mail.sms_get_boxes(o.boxes); }},
        {"sms_add_box", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_add_box(1, class_msg_box()); }},
        {"sms_edit_box", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_edit_box(class_msg_box()); }},
        {"sms_delete_box", NORVIK_NOT_SUPPORTED, [&](outs&) { return mail.sms_delete_box(1); }},

        {"contact_load", NORVIK_NOT_SUPPORTED, [&](outs&) { return contacts.contact_load(); }},
        {"contact_load(location)", NORVIK_NOT_SUPPORTED, [&](outs&) { return contacts.contact_load(me); }},
        {"contact_get_memory_usage", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_get_memory_usage(o.i1, o.i2, me); }},
        {"contact_get_all", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_get_all(o.contacts, MEMORY_LOCATION_ALL); }},
        {"contact_add", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_add(o.i1, class_contact()); }},
        {"contact_edit", NORVIK_NOT_SUPPORTED, [&](outs&) { return contacts.contact_edit(class_contact()); }},
        {"contact_delete", NORVIK_NOT_SUPPORTED, [&](outs&) { return contacts.contact_delete(1, me); }},
        {"contact_delete_all", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return contacts.contact_delete_all(1, me); }},
        {"contact_get_groups", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_get_groups(o.groups); }},
        {"contact_add_group", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_add_group(o.i1, class_contact_group()); }},
        {"contact_edit_group", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return contacts.contact_edit_group(class_contact_group()); }},
        {"contact_delete_group", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return contacts.contact_delete_group(1); }},
        {"contact_get_sim_field_para", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return contacts.contact_get_sim_field_para(me, 1, o.i1, o.i2); }},

        {"file_get_screen_shot", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_screen_shot(o.text); }},
        {"file_load_phone_dir", NORVIK_NOT_SUPPORTED, [&](outs&) { return files.file_load_phone_dir(); }},
        {"file_load_phone_file", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_load_phone_file(o.dir, o.dirs); }},
        {"file_get_memory_usage_phone", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_memory_usage_phone(o.ll1, o.ll2); }},
        {"file_get_memory_usage_sd_card", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_memory_usage_sd_card(o.ll1, o.ll2); }},
        {"file_delete_phone_file", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return files.file_delete_phone_file(QStringLiteral("fm/a")); }},
        {"file_get_phone_root_dir", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_phone_root_dir(o.text); }},
        {"is_phone_preset_photo_folder", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.is_phone_preset_photo_folder("x", o.b); }},
        {"is_phone_preset_audio_folder", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.is_phone_preset_audio_folder("x", o.b); }},
        {"is_phone_photo_folder", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.is_phone_photo_folder("x", o.b); }},
        {"is_phone_audio_folder", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.is_phone_audio_folder("x", o.b); }},
        {"is_phone_video_folder", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.is_phone_video_folder("x", o.b); }},
        {"file_copy_pc_file_to_phone", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return files.file_copy_pc_file_to_phone("a", "b"); }},
        {"file_copy_phone_file_to_pc", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return files.file_copy_phone_file_to_pc("a", "b", 1); }},
        {"file_copy_phone_file_to_pc_device", NORVIK_NOT_SUPPORTED,
         [&](outs&) {
             // The call needs a device to write to, and outs holds none, so an unopened buffer
             // local to the lambda stands in. For this row the return code is what counts; the
             // buffer's content is not examined.
             QBuffer out;
             return files.file_copy_phone_file_to_pc_device(out, "b", 1);
         }},
        {"file_copy_phone_file_to_phone", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return files.file_copy_phone_file_to_phone("a", "b", 1); }},
        {"file_get_phone_file_info", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_phone_file_info("a", &o.dir); }},
        {"file_get_fullfile_to_buffer", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return files.file_get_fullfile_to_buffer("a", o.buffer, o.i1); }},
        {"file_copy_file_cancel", NORVIK_OK, [&](outs&) { return files.file_copy_file_cancel(); }},

        {"setting_status_get_device_name", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_name(o.text); }},
        {"setting_status_set_device_name", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return status.setting_status_set_device_name("n"); }},
        {"setting_status_get_device_msisdn", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_msisdn(o.text); }},
        {"setting_status_get_device_email", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_email(o.text); }},
        {"setting_status_get_device_battery", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_battery(o.i1); }},
        {"setting_status_device_reset", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return status.setting_status_device_reset(); }},
        {"setting_status_get_device_version", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_version(o.version); }},
        {"setting_status_device_cmp_password", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return status.setting_status_device_cmp_password("p"); }},
        {"setting_status_device_resend_password", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return status.setting_status_device_resend_password(); }},
        {"setting_status_get_device_storage", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_device_storage(o.i1, o.i2); }},
        {"setting_status_get_usim_status", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return status.setting_status_get_usim_status(o.usim); }},

        {"general_setting_get_connect_lock", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return general.general_setting_get_connect_lock(o.i1); }},
        {"general_setting_set_connect_lock", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_set_connect_lock(1); }},
        {"general_setting_get_key_lock", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return general.general_setting_get_key_lock(o.i1); }},
        {"general_setting_set_key_lock", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_set_key_lock(1); }},
        {"general_setting_set_beep_function", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_set_beep_function(1, 2, 3); }},
        {"general_setting_get_beep_function", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return general.general_setting_get_beep_function(o.uc1, o.uc2, o.uc3); }},
        {"general_setting_preview_beep_pattern", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_preview_beep_pattern(3, 1, 5); }},
        {"general_setting_get_device_name", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return general.general_setting_get_device_name(o.text); }},
        {"general_setting_set_device_name", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_set_device_name("n"); }},
        {"general_setting_set_device_time", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_set_device_time(2014, 3, 5, 12, 30); }},
        {"general_setting_get_device_time", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return general.general_setting_get_device_time(o.us1, o.uc1, o.uc2, o.uc3, o.uc1); }},
        {"general_setting_resend_of_mail", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return general.general_setting_resend_of_mail(); }},

        {"advance_setting_get_fifo_status", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_get_fifo_status(o.i1); }},
        {"advance_setting_set_fifo", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return advanced.advance_setting_set_fifo(1); }},
        {"advance_setting_fota_get_time", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_get_time(o.c1, o.c2); }},
        {"advance_setting_fota_set_time", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_set_time(o.c1, o.c2); }},
        {"advance_setting_fota_get_new_version", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_get_new_version(o.c1); }},
        {"advance_setting_fota_get_last_update_result", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_get_last_update_result(o.i1); }},
        {"advance_setting_fota_download_new_version", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return advanced.advance_setting_fota_download_new_version(1); }},
        {"advance_setting_fota_get_is_downloading", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_get_is_downloading(o.c1); }},
        {"advance_setting_fota_get_is_package_exist", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_fota_get_is_package_exist(o.c1); }},
        {"advance_setting_get_password", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_get_password(o.text); }},
        {"advance_setting_compare_password", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_compare_password(o.text, o.b); }},
        {"advance_setting_set_password", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_set_password(o.text); }},
        {"advance_setting_set_password_for_mail", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_set_password_for_mail(o.text); }},
        {"advance_setting_resend_password", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_resend_password(o.i1); }},
        {"advance_setting_get_password_for_mail", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return advanced.advance_setting_get_password_for_mail(o.text); }},
        {"advance_setting_send_login_to_device", NORVIK_NOT_SUPPORTED,
         [&](outs&) { return advanced.advance_setting_send_login_to_device(); }},

        {"get_positioning_continous", NORVIK_FAILED,
         [&](outs& o) { return positioning.get_positioning_continous(o.us1, o.ui); }},
        {"set_positioning_continous", NORVIK_FAILED,
         [&](outs& o) { return positioning.set_positioning_continous(o.us1, o.ui); }},
        {"get_postioning_scheduled_num", NORVIK_FAILED,
         [&](outs& o) { return positioning.get_postioning_scheduled_num(o.us1, o.us2, o.ids); }},
        {"get_postioning_scheduled", NORVIK_FAILED,
         [&](outs& o) { return positioning.get_postioning_scheduled(o.schedule, 1); }},
        {"add_postioning_scheduled", NORVIK_FAILED,
         [&](outs& o) { return positioning.add_postioning_scheduled(o.schedule); }},
        {"delete_postioning_scheduled", NORVIK_FAILED,
         [&](outs&) { return positioning.delete_postioning_scheduled(1); }},
        {"edit_postioning_scheduled", NORVIK_FAILED,
         [&](outs& o) { return positioning.edit_postioning_scheduled(o.schedule); }},

        {"get_fencing_num", NORVIK_NOT_SUPPORTED, [&](outs& o) { return fences.get_fencing_num(o.num); }},
        {"get_fencing_item", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return fences.get_fencing_item(1, o.item); }},
        {"add_fencing_item", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return fences.add_fencing_item(o.item, o.us1, o.us2); }},
        {"del_fencing_item", NORVIK_NOT_SUPPORTED, [&](outs&) { return fences.del_fencing_item(1); }},
        {"modify_fencing_item", NORVIK_NOT_SUPPORTED,
         [&](outs& o) { return fences.modify_fencing_item(o.item); }},
    };
    // The checks are EXPECT and not ASSERT, so one wrong row does not hide the results of those
    // after it.
    for (const row& r : rows) {
        // A fresh set for each row. With a shared one, a single stray write would make all later
        // rows fail too and point at the wrong operations.
        outs o;
        EXPECT_EQ(r.call(o), r.expected) << r.name;
        // Has to come after the call in the line above, on the same object; a right return code
        // alone does not prove that the outputs were left alone.
        EXPECT_TRUE(o.untouched()) << r.name;
    }
}

// The exception among the bases' operations: it reports success and empties the caller's list, so
// code that walks the directory tree finds nothing to visit and needs no special case for a
// missing feature.
TEST(feature_bases, the_file_base_hands_out_an_empty_tree)
{
    class_bl_file_base files;
    // Starts with two entries, so an empty list afterwards proves that the base cleared it and did
    // not merely leave it alone.
    QList<class_dir> dirs{class_dir(), class_dir()};
    // NORVIK_OK is part of the contract here: with an error code, a caller could not treat the
    // empty list as a valid answer.
    EXPECT_EQ(files.file_get_all_dir(dirs), NORVIK_OK);
    EXPECT_TRUE(dirs.isEmpty());
}

// Frames that a working family would act on reach the bases' slots (as they do for
// device families without the feature); no signal may come of them.
TEST(feature_bases, indication_slots_invent_no_events)
{
    // Only the three bases used here as receivers are needed. They are constructed bare, with no
    // router or device, and the frames are handed straight to their slots.
    class_bl_sms_base mail;
    class_bl_status_device_base status;
    class_bl_advanced_device_setting_base advanced;
    // A plain int is enough, because the signals would be emitted and counted on this thread,
    // inside the slot call.
    int signals_seen = 0;
    // Takes no parameters, which Qt allows for a functor connected to a signal that has some. One
    // counter can therefore serve six signals with different arguments.
    auto count = [&] { ++signals_seen; };
    // All six connections must be made before the first frame is delivered, or an early signal
    // would be missed. They use member pointers, so a renamed signal stops the build and does not
    // quietly leave a connection out.
    QObject::connect(&mail, &class_bl_sms_base::signal_sms_new_arrival, count);
    QObject::connect(&status, &class_bl_status_device_base::signal_new_email_arrival, count);
    QObject::connect(&status, &class_bl_status_device_base::signal_usim_status, count);
    QObject::connect(&advanced, &class_bl_advanced_device_setting_base::signal_new_version_initiative, count);
    QObject::connect(&advanced, &class_bl_advanced_device_setting_base::signal_low_battery_initiative, count);
    QObject::connect(&advanced, &class_bl_advanced_device_setting_base::signal_download_progress_initiative,
                     count);

    // Every frame goes to every slot, 6 × 6 = 36 calls, so the slots also meet headers meant for
    // others. Some frames are just four bytes long and others carry a fifth, which covers slots
    // with and without data behind the header.
    for (const char* h : {"4b0e2800", "4bd94b00", "4bd94c0002", "4bd9410001", "4bd93701", "4bd936002a"}) {
        class_response_cmd frame;
        // The payload is the whole packet, header included.
        frame.payload = QByteArray::fromHex(h);
        // The header repeats the first four bytes. For a frame such as 4b0e2800 it equals the
        // payload; for 4bd94c0002 it leaves out the final 02.
        frame.header = frame.payload.left(4);
        // Runs parallel to slot_names: entry i is the object that owns slot i. status appears
        // twice and advanced three times because they own that many of the slots, so insert or
        // move entries in both arrays together.
        QObject* receivers[] = {&mail, &status, &status, &advanced, &advanced, &advanced};
        // Bare names without parameter lists, as invokeMethod expects. The parameter type comes
        // from Q_ARG below.
        const char* slot_names[] = {"slot_sms_new_arrival",
                                    "slot_new_email_arrival",
                                    "slot_usim_status",
                                    "slot_fota_new_version_initiative_response",
                                    "slot_fota_low_battery_initiative_response",
                                    "slot_fota_download_progress_initiative_response"};
        // The bound is written out, so it has to grow with the two arrays. The direct connection
        // runs the slot before invokeMethod returns, which means no event loop is needed.
        // invokeMethod returns false if the object has no slot of that name and parameter type;
        // without the assertion a renamed slot would never run, and the test would still pass with
        // zero signals.
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(QMetaObject::invokeMethod(receivers[i], slot_names[i], Qt::DirectConnection,
                                                  Q_ARG(class_response_cmd, frame)))
                << slot_names[i];
    }
    // Checked once after all 36 calls, and final at this point because nothing was queued. A
    // failure tells how many signals came, not which; narrow the frame list or split the counter
    // to find the source.
    EXPECT_EQ(signals_seen, 0);
}
