/*
 * Gives callers one object through which a class_send_cmd is filled for a device operation and the
 * class_response_cmd that comes back is decoded. A make_ method writes the record to send, and a
 * parse_ method later reads the reply, writing its findings into the caller's reference arguments.
 * The object holds no port and sends nothing itself, so order, timing and the pairing of request
 * with decoder rest with the caller. The forwarders hand back the family's int as it is. Their
 * only shared data are the family pointers, set once in the constructor.
 */
#pragma once

#include "class_diag_header.h"
#include "class_protocol_diag_advanced_device_setting.h"
#include "class_protocol_diag_contact.h"
#include "class_protocol_diag_fencing.h"
#include "class_protocol_diag_file.h"
#include "class_protocol_diag_file_q31_3.h"
#include "class_protocol_diag_general_device_setting.h"
#include "class_protocol_diag_positionning_setting.h"
#include "class_protocol_diag_q31_sms.h"
#include "class_protocol_diag_setting.h"
#include "class_protocol_diag_status_device.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>
#include <QString>

// The one entry point through which the SDK builds DIAG requests and decodes DIAG
// replies. It builds the connection and test packets itself and forwards every
// feature operation unchanged to the protocol object of its command family.
// Neither it nor the family objects keep state between calls.
//
// Each family's forwarders stand in their own block below, in the family's order.
class DEVLINK_EXPORT class_protocol_diag : public QObject
{
    Q_OBJECT
public:
    // The family objects are created here, before a forwarder can run, so the forwarders use their
    // pointers without a null test.
    explicit class_protocol_diag(QObject* parent = nullptr);

    // Packet header: 0x4B, the subsystem, the command code low byte first.
    enum SUBSYSTEM
    {
        // The values are taken from class_diag_header, not written again, so the two enums cannot
        // drift apart.
        SUBSYSTEM_MAIL = class_diag_header::SUBSYSTEM_MAIL,
        SUBSYSTEM_FILE = class_diag_header::SUBSYSTEM_FILE,
        SUBSYSTEM_TEST = class_diag_header::SUBSYSTEM_TEST,
        SUBSYSTEM_CONTACT = class_diag_header::SUBSYSTEM_CONTACT,
        SUBSYSTEM_CONNECTION = class_diag_header::SUBSYSTEM_CONNECTION,
        SUBSYSTEM_SETTING = class_diag_header::SUBSYSTEM_SETTING
    };
    // Static, so a header can be made without a protocol object. Subsystem 0xC9 with command 7
    // gives 4B C9 07 00; a command 0x0123 ends in 23 01.
    static QByteArray make_header(quint8 subsystem, quint16 command)
    {
        return class_diag_header::make(subsystem, command);
    }

    // --- connection (0xC9) and test (0x44) ---
    int make_heartbeat_cmd_q31_3(class_send_cmd& cmd) const;
    // The packet is the bare header 4B C9 02 00, which is also what the reply must begin with.
    int make_disconnect_cmd_q31_3(class_send_cmd& cmd) const;
    // Appends to what the record already holds.
    int make_get_handshake_device_name_cmd(class_send_cmd& cmd) const;
    // Eight bytes go out, 4B C9 07 00 and four zeros, and only the first four are expected back,
    // because the device puts its answer where the zeros were.
    int make_connect_cmd_q31_3(class_send_cmd& cmd) const;
    // Seven bytes go out; only the first four are expected back.
    int make_test_cmd(class_send_cmd& cmd) const;

    // Answers 0 when the reply begins with the heartbeat header and 1 when it does not; bytes
    // after the fourth are not looked at.
    int parse_heartbeat_cmd_q31_3(const class_response_cmd& response) const;
    // The same test against the disconnect header, so a heartbeat reply handed in here answers 1.
    int parse_disconnect_cmd_q31_3(const class_response_cmd& response) const;
    // 0 when the device accepts (0 or 1), 9 when it is busy with a call (2), 1 otherwise.
    int parse_connect_cmd_q31_3(const class_response_cmd& response) const;
    // Appends to name, so start with an empty string unless a prefix is wanted. The answer is 0
    // even when no name was found; test the string instead.
    int parse_get_handshake_device_name_res(QString& name, const class_response_cmd& response) const;

    // --- fences, class_protocol_diag_fencing ---
    int make_get_fencing_num_cmd(class_send_cmd& cmd) const
    {
        return m_fencing->make_get_fencing_num_cmd(cmd);
    }
    // id has 16 bits, and a wider int is narrowed before it is forwarded: 65537 arrives as 1.
    int make_get_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const
    {
        return m_fencing->make_get_fencing_item_cmd(cmd, id);
    }
    // item is the caller's own object, passed by non-const reference, so a temporary will not bind
    // and the object may differ after the call.
    int make_add_fencing_item_cmd(class_send_cmd& cmd, fencing_item& item) const
    {
        return m_fencing->make_add_fencing_item_cmd(cmd, item);
    }
    // Here item is a copy, unlike in the add request, so assigning to its fields further down does
    // not reach the caller's object.
    int make_modify_fencing_item_cmd(class_send_cmd& cmd, fencing_item item) const
    {
        return m_fencing->make_modify_fencing_item_cmd(cmd, item);
    }
    // Takes the same 16-bit id as the item request, with the same narrowing of wider ints.
    int make_del_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const
    {
        return m_fencing->make_del_fencing_item_cmd(cmd, id);
    }
    // The fence decoders take the reply first and the outputs after it; the positioning decoders
    // below have it the other way round.
    int parse_get_fencing_num_cmd(const class_response_cmd& r, fencing_num& num) const
    {
        return m_fencing->parse_get_fencing_num_cmd(r, num);
    }
    // The caller's item is handed on without being reset here, so do not rely on its fields when
    // the answer reports a failure.
    int parse_get_fencing_item_cmd(const class_response_cmd& r, fencing_item& item) const
    {
        return m_fencing->parse_get_fencing_item_cmd(r, item);
    }
    // id and number have the same type, so the compiler will not notice when they are swapped: id
    // comes first.
    int parse_add_fencing_item_cmd(const class_response_cmd& r, unsigned short& id,
                                   unsigned short& number) const
    {
        return m_fencing->parse_add_fencing_item_cmd(r, id, number);
    }
    // No output argument: the returned int is the whole outcome, so it must not be dropped.
    int parse_modify_fencing_item_cmd(const class_response_cmd& r) const
    {
        return m_fencing->parse_modify_fencing_item_cmd(r);
    }
    // As with the modify reply, the outcome is in the returned int alone.
    int parse_del_fencing_item_cmd(const class_response_cmd& r) const
    {
        return m_fencing->parse_del_fencing_item_cmd(r);
    }

    // --- positioning, class_protocol_diag_positionning_setting ---
    int make_get_postioning_continous_cmd(class_send_cmd& cmd) const
    {
        return m_positionning->make_get_postioning_continous_cmd(cmd);
    }
    // interval and duration are non-const references, so the caller needs variables of exactly
    // these types and should not count on them being unchanged afterwards.
    int make_set_postioning_continous_cmd(class_send_cmd& cmd, unsigned short& interval,
                                          unsigned int& duration) const
    {
        return m_positionning->make_set_postioning_continous_cmd(cmd, interval, duration);
    }
    // Its reply belongs to parse_get_postioning_scheduled_num_rsp, the decoder that also delivers
    // ids; the single-schedule decoder has other outputs.
    int make_get_postioning_scheduled_num_cmd(class_send_cmd& cmd) const
    {
        return m_positionning->make_get_postioning_scheduled_num_cmd(cmd);
    }
    // One id per request, so reading several schedules takes one request and one reply for each.
    int make_get_postioning_scheduled_cmd(class_send_cmd& cmd, unsigned short id) const
    {
        return m_positionning->make_get_postioning_scheduled_cmd(cmd, id);
    }
    // schedule is passed by non-const reference, so the family can write to the caller's object;
    // keep a copy if the original values still matter.
    int make_add_postioning_scheduled_cmd(class_send_cmd& cmd, class_positioning_scheduled& schedule) const
    {
        return m_positionning->make_add_postioning_scheduled_cmd(cmd, schedule);
    }
    // Same argument types as the add request, so a mix-up of the two compiles; only the method
    // name decides which one is built.
    int make_edit_postioning_scheduled_cmd(class_send_cmd& cmd, class_positioning_scheduled& schedule) const
    {
        return m_positionning->make_edit_postioning_scheduled_cmd(cmd, schedule);
    }
    int make_delete_postioning_scheduled_cmd(class_send_cmd& cmd, unsigned short id) const
    {
        return m_positionning->make_delete_postioning_scheduled_cmd(cmd, id);
    }
    // Outputs first, reply last. The types differ, so using the order of the fence decoders is a
    // compile error.
    int parse_get_postioning_scheduled_rsp(class_positioning_scheduled& schedule,
                                           const class_response_cmd& r) const
    {
        return m_positionning->parse_get_postioning_scheduled_rsp(schedule, r);
    }
    // a and b have the types of interval and duration in the set request, in the same order, but
    // the widths differ, so the variables must match exactly.
    int parse_get_postioning_continous_rsp(unsigned short& a, unsigned int& b,
                                           const class_response_cmd& r) const
    {
        return m_positionning->parse_get_postioning_continous_rsp(a, b, r);
    }
    int parse_set_postioning_continous_rsp(const class_response_cmd& r) const
    {
        return m_positionning->parse_set_postioning_continous_rsp(r);
    }
    // ids is a bare pointer to storage the caller owns. No capacity goes with it, so the room has
    // to be settled before the call.
    int parse_get_postioning_scheduled_num_rsp(unsigned short& a, unsigned short& b, unsigned short* ids,
                                               const class_response_cmd& r) const
    {
        return m_positionning->parse_get_postioning_scheduled_num_rsp(a, b, ids, r);
    }
    // Both outputs are unsigned short, so only their order tells them apart.
    int parse_add_postioning_scheduled_rsp(unsigned short& a, unsigned short& b,
                                           const class_response_cmd& r) const
    {
        return m_positionning->parse_add_postioning_scheduled_rsp(a, b, r);
    }
    int parse_edit_postioning_scheduled_rsp(const class_response_cmd& r) const
    {
        return m_positionning->parse_edit_postioning_scheduled_rsp(r);
    }
    // Nothing but the returned int reports whether the deletion worked.
    int parse_delete_postioning_scheduled_rsp(const class_response_cmd& r) const
    {
        return m_positionning->parse_delete_postioning_scheduled_rsp(r);
    }

    // --- general settings, class_protocol_diag_general_device_setting ---
    int make_get_device_time_cmd(class_send_cmd& cmd) const
    {
        return m_general->make_get_device_time_cmd(cmd);
    }
    // The outputs have the types and the order of the set request's arguments, so a time read here
    // can be passed straight on to make_set_device_time_cmd.
    int parse_get_device_time_rsp(const class_response_cmd& r, unsigned short& year, unsigned char& month,
                                  unsigned char& day, unsigned char& hour, unsigned char& minute) const
    {
        return m_general->parse_get_device_time_rsp(r, year, month, day, hour, minute);
    }
    // The values go on as given, with no calendar check at this level. month to minute are single
    // bytes, so an int of 256 arrives as 0.
    int make_set_device_time_cmd(class_send_cmd& cmd, unsigned short year, unsigned char month,
                                 unsigned char day, unsigned char hour, unsigned char minute) const
    {
        return m_general->make_set_device_time_cmd(cmd, year, month, day, hour, minute);
    }
    int parse_set_device_time_rsp(const class_response_cmd& r) const
    {
        return m_general->parse_set_device_time_rsp(r);
    }
    // The personal name goes through the general settings family; make_get_device_name_cmd is a
    // separate request of the status family with a decoder of its own.
    int make_get_personal_device_name_cmd(class_send_cmd& cmd) const
    {
        return m_general->make_get_personal_device_name_cmd(cmd);
    }
    // name comes before the reply here, while parse_get_device_name_cmd takes the reply first.
    int parse_get_personal_device_name_cmd(QString& name, const class_response_cmd& r) const
    {
        return m_general->parse_get_personal_device_name_cmd(name, r);
    }
    // name is a by-value QString; Qt shares the text until someone writes to it, so the copy costs
    // little and the caller's string stays untouched.
    int make_set_personal_device_name_cmd(class_send_cmd& cmd, QString name) const
    {
        return m_general->make_set_personal_device_name_cmd(cmd, name);
    }
    int parse_set_personal_device_name_cmd(const class_response_cmd& r) const
    {
        return m_general->parse_set_personal_device_name_cmd(r);
    }
    // The three bytes share one type and go on in the order given, so a swapped pair would go
    // unnoticed here.
    int make_preview_beep_pattern_cmd(class_send_cmd& cmd, unsigned char b1, unsigned char b2,
                                      unsigned char b3) const
    {
        return m_general->make_preview_beep_pattern_cmd(cmd, b1, b2, b3);
    }
    int parse_preview_beep_pattern_rsp(const class_response_cmd& r) const
    {
        return m_general->parse_preview_beep_pattern_rsp(r);
    }
    int make_get_beep_function_cmd(class_send_cmd& cmd) const
    {
        return m_general->make_get_beep_function_cmd(cmd);
    }
    // Delivers the three bytes in the order make_set_beep_function_cmd takes them, so one can be
    // changed and the other two written back as read.
    int parse_get_beep_function_rsp(const class_response_cmd& r, unsigned char& b1, unsigned char& b2,
                                    unsigned char& b3) const
    {
        return m_general->parse_get_beep_function_rsp(r, b1, b2, b3);
    }
    // Takes all three values at once; to change a single one, read the others first with the get
    // request.
    int make_set_beep_function_cmd(class_send_cmd& cmd, unsigned char b1, unsigned char b2,
                                   unsigned char b3) const
    {
        return m_general->make_set_beep_function_cmd(cmd, b1, b2, b3);
    }
    int parse_set_beep_function_rsp(const class_response_cmd& r) const
    {
        return m_general->parse_set_beep_function_rsp(r);
    }
    // Belongs to the general settings family although it concerns mail; the mail family m_sms is
    // not involved.
    int make_resend_of_mail_cmd(class_send_cmd& cmd) const { return m_general->make_resend_of_mail_cmd(cmd); }
    int parse_resend_of_mail_rsp(const class_response_cmd& r) const
    {
        return m_general->parse_resend_of_mail_rsp(r);
    }

    // --- advanced settings, login and firmware update, class_protocol_diag_advanced_device_setting ---
    int make_compare_password_cmd(class_send_cmd& cmd, QString& password, bool check) const
    {
        // The status family has a password comparison of its own, make_device_cmp_password_cmd.
        // Decode a reply with the family that built the request.
        return m_advanced->make_compare_password_cmd(cmd, password, check);
    }
    // password is a non-const reference, so a string literal will not bind; pass a QString
    // variable.
    int make_set_password_cmd(class_send_cmd& cmd, QString& password) const
    {
        return m_advanced->make_set_password_cmd(cmd, password);
    }
    // Its decoder, parse_resend_password_rsp, delivers an answer value besides the returned int,
    // so the caller has two results to look at.
    int make_resend_password_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_resend_password_cmd(cmd);
    }
    // Decode with parse_send_login_to_device_rsp, which has an extra answer output that the logout
    // decoder lacks.
    int make_send_login_to_device_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_send_login_to_device_cmd(cmd);
    }
    int make_simulate_crash_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_simulate_crash_cmd(cmd);
    }
    int make_send_logout_to_device_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_send_logout_to_device_cmd(cmd);
    }
    // The family spells these methods with FIFO in capitals, so a case-sensitive search for the
    // lower-case name ends at this class.
    int make_get_fifo_cmd(class_send_cmd& cmd) const { return m_advanced->make_get_FIFO_cmd(cmd); }
    int make_set_fifo_cmd(class_send_cmd& cmd, unsigned char value) const
    {
        return m_advanced->make_set_FIFO_cmd(cmd, value);
    }
    // The device password and the mail password have separate requests and decoders. Their
    // signatures are alike, so the compiler will not catch a mix-up.
    int make_get_password_cmd(class_send_cmd& cmd) const { return m_advanced->make_get_password_cmd(cmd); }
    int make_get_password_for_mail_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_get_password_for_mail_cmd(cmd);
    }
    // Same arguments as make_set_password_cmd but another password; the method name is the only
    // difference a caller sees.
    int make_set_password_for_mail_cmd(class_send_cmd& cmd, QString& password) const
    {
        return m_advanced->make_set_password_for_mail_cmd(cmd, password);
    }
    int make_fota_get_new_version_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_fota_get_new_version_cmd(cmd);
    }
    // answer is a single byte handed on unchanged; an int of 256 or more loses its upper bits on
    // the way in.
    int make_fota_download_new_version_cmd(class_send_cmd& cmd, unsigned char answer) const
    {
        return m_advanced->make_fota_download_new_version_cmd(cmd, answer);
    }
    int make_fota_get_is_downloading_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_fota_get_is_downloading_cmd(cmd);
    }
    int make_fota_get_is_package_exist_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_fota_get_is_package_exist_cmd(cmd);
    }
    int make_fota_get_last_update_result_cmd(class_send_cmd& cmd) const
    {
        return m_advanced->make_fota_get_last_update_result_cmd(cmd);
    }
    int make_fota_get_time_cmd(class_send_cmd& cmd) const { return m_advanced->make_fota_get_time_cmd(cmd); }
    // cmd stands last here, while the other builders of this class take it first. hour and minute
    // are non-const char references, so literals will not bind.
    int make_fota_set_time_cmd(char& hour, char& minute, class_send_cmd& cmd) const
    {
        return m_advanced->make_fota_set_time_cmd(hour, minute, cmd);
    }
    int parse_get_password_rsp(const class_response_cmd& r, QString& password) const
    {
        return m_advanced->parse_get_password_rsp(r, password);
    }
    // Same signature as parse_get_password_rsp; choose by the request that was sent, since the
    // types give no hint.
    int parse_get_password_for_mail_rsp(const class_response_cmd& r, QString& password) const
    {
        return m_advanced->parse_get_password_for_mail_rsp(r, password);
    }
    // Fills a whole class_fota_new_version. The similarly named parse_fota_get_new_version_rsp
    // yields one char of state instead, so the two are not interchangeable.
    int parse_fota_new_version_rsp(const class_response_cmd& r, class_fota_new_version& version) const
    {
        return m_advanced->parse_fota_new_version_rsp(r, version);
    }
    // value comes before the reply, unlike in most decoders of this block.
    int parse_get_fifo_rsp(int& value, const class_response_cmd& r) const
    {
        return m_advanced->parse_get_FIFO_rsp(value, r);
    }
    int parse_set_fifo_rsp(const class_response_cmd& r) const { return m_advanced->parse_set_FIFO_rsp(r); }
    int parse_set_password_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_set_password_rsp(r);
    }
    // There is no separate flag for the comparison: what the reply says about it can reach the
    // caller only through the returned int.
    int parse_compare_password_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_compare_password_rsp(r);
    }
    // The returned int and answer are separate results, and a caller that checks only one of them
    // misses the other.
    int parse_resend_password_rsp(const class_response_cmd& r, int& answer) const
    {
        return m_advanced->parse_resend_password_rsp(r, answer);
    }
    int parse_set_password_for_mail_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_set_password_for_mail_rsp(r);
    }
    // Like the resend reply this has two results, the returned int and answer; the logout decoder
    // below has the int alone.
    int parse_send_login_to_device_rsp(const class_response_cmd& r, int& answer) const
    {
        return m_advanced->parse_send_login_to_device_rsp(r, answer);
    }
    int parse_send_logout_to_device_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_send_logout_to_device_rsp(r);
    }
    int parse_simulate_crash_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_simulate_crash_rsp(r);
    }
    // state is a plain char, whose sign depends on the platform: a byte of 0x80 or more may come
    // out negative.
    int parse_fota_get_new_version_rsp(const class_response_cmd& r, char& state) const
    {
        return m_advanced->parse_fota_get_new_version_rsp(r, state);
    }
    int parse_fota_download_new_version_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_fota_download_new_version_rsp(r);
    }
    // downloading is a char, not a bool, and a bool variable will not bind to the reference.
    int parse_fota_get_is_downloading_rsp(const class_response_cmd& r, char& downloading) const
    {
        return m_advanced->parse_fota_get_is_downloading_rsp(r, downloading);
    }
    int parse_fota_get_is_package_exist_rsp(const class_response_cmd& r, char& exists) const
    {
        return m_advanced->parse_fota_get_is_package_exist_rsp(r, exists);
    }
    // The int handed back and result are different values; storing both in one variable would lose
    // one of them.
    int parse_fota_get_last_update_result_rsp(const class_response_cmd& r, int& result) const
    {
        return m_advanced->parse_fota_get_last_update_result_rsp(r, result);
    }
    // a and b are the char types that make_fota_set_time_cmd takes as its first two arguments.
    int parse_fota_get_time_rsp(const class_response_cmd& r, char& a, char& b) const
    {
        return m_advanced->parse_fota_get_time_rsp(r, a, b);
    }
    int parse_fota_set_time_rsp(const class_response_cmd& r) const
    {
        return m_advanced->parse_fota_set_time_rsp(r);
    }
    // state and percent are both char, so swapping them compiles; state comes first.
    int parse_fota_download_status_rsp(const class_response_cmd& r, char& state, char& percent) const
    {
        return m_advanced->parse_fota_download_status_rsp(r, state, percent);
    }
    int parse_fota_low_battery_rsp(const class_response_cmd& r, char& value) const
    {
        return m_advanced->parse_fota_low_battery_rsp(r, value);
    }

    // --- device status, class_protocol_diag_status_device ---
    int make_get_device_name_cmd(class_send_cmd& cmd) const
    {
        // The family calls this request make_get_device_gps_name_cmd, although its set and parse
        // counterparts have no gps in their names. Look for that name when following the call.
        return m_status->make_get_device_gps_name_cmd(cmd);
    }
    // Sets the name of the status family; make_set_personal_device_name_cmd is the other setter,
    // with the same argument types.
    int make_set_device_name_cmd(class_send_cmd& cmd, QString name) const
    {
        return m_status->make_set_device_name_cmd(cmd, name);
    }
    int make_get_device_msisdn_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_get_device_msisdn_cmd(cmd);
    }
    int make_get_device_email_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_get_device_email_cmd(cmd);
    }
    int make_get_device_battery_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_get_device_battery_cmd(cmd);
    }
    // Nothing at this level asks for a password or a confirmation first; whether the request may
    // be sent is the caller's decision.
    int make_device_all_reset_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_device_all_reset_cmd(cmd);
    }
    // password is taken by value here, so a literal or a temporary will do, unlike in
    // make_compare_password_cmd.
    int make_device_cmp_password_cmd(class_send_cmd& cmd, QString password) const
    {
        return m_status->make_device_cmp_password_cmd(cmd, password);
    }
    int make_device_get_version_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_device_get_version_cmd(cmd);
    }
    int make_device_get_storage_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_device_get_storage_cmd(cmd);
    }
    int make_device_get_usim_status_cmd(class_send_cmd& cmd) const
    {
        return m_status->make_device_get_usim_status_cmd(cmd);
    }
    // Reply first, output second, as in the other decoders of this block.
    int parse_get_device_name_cmd(const class_response_cmd& r, QString& name) const
    {
        return m_status->parse_get_device_name_cmd(r, name);
    }
    int parse_get_device_msisdn_cmd(const class_response_cmd& r, QString& msisdn) const
    {
        return m_status->parse_get_device_msisdn_cmd(r, msisdn);
    }
    int parse_get_device_email_cmd(const class_response_cmd& r, QString& email) const
    {
        return m_status->parse_get_device_email_cmd(r, email);
    }
    // A QMultiMap can hold several values under one key. value() returns only the most recently
    // inserted of them, so use values() where a key may repeat.
    int parse_device_get_version_cmd(const class_response_cmd& r, QMultiMap<QString, QString>& version) const
    {
        return m_status->parse_device_get_version_cmd(r, version);
    }
    int parse_set_device_name_cmd(const class_response_cmd& r) const
    {
        return m_status->parse_set_device_name_cmd(r);
    }
    int parse_get_device_battery_cmd(const class_response_cmd& r, int& level) const
    {
        return m_status->parse_get_device_battery_cmd(r, level);
    }
    // The outcome is the returned int alone.
    int parse_device_all_reset_cmd(const class_response_cmd& r) const
    {
        return m_status->parse_device_all_reset_cmd(r);
    }
    int parse_device_cmp_password_cmd(const class_response_cmd& r) const
    {
        return m_status->parse_device_cmp_password_cmd(r);
    }
    // a and b are both int, so only their position tells the two figures apart.
    int parse_device_get_storage_cmd(const class_response_cmd& r, int& a, int& b) const
    {
        return m_status->parse_device_get_storage_cmd(r, a, b);
    }
    int parse_device_get_usim_status_cmd(const class_response_cmd& r, USIM_STATUS& status) const
    {
        return m_status->parse_device_get_usim_status_cmd(r, status);
    }

    // --- members and log deletion, class_protocol_diag_setting ---
    int make_setting_get_member_list_cmd(class_send_cmd& cmd) const
    {
        return m_setting->make_setting_get_member_list_cmd(cmd);
    }
    // indexes is a bare pointer to an array the caller supplies, and its capacity is not passed
    // on. count and second are both int, so their order matters.
    int parse_setting_get_member_list_cmd(int& count, int& second, int* indexes,
                                          const class_response_cmd& r) const
    {
        return m_setting->parse_setting_get_member_list_cmd(count, second, indexes, r);
    }
    // Asks for a single member, so a whole list takes one request and one reply per index.
    int make_setting_get_one_member_cmd(class_send_cmd& cmd, int index) const
    {
        return m_setting->make_setting_get_one_member_cmd(cmd, index);
    }
    int parse_setting_get_one_member_cmd(class_member& member, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_get_one_member_cmd(member, r);
    }
    // member is a non-const reference, so the family works on the caller's object, not on a copy.
    int make_setting_add_member_cmd(class_send_cmd& cmd, class_member& member) const
    {
        return m_setting->make_setting_add_member_cmd(cmd, member);
    }
    // index comes before id; both are int, and a swap would compile.
    int parse_setting_add_member_cmd(int& index, int& id, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_add_member_cmd(index, id, r);
    }
    int make_setting_modify_member_cmd(class_send_cmd& cmd, class_member& member) const
    {
        return m_setting->make_setting_modify_member_cmd(cmd, member);
    }
    // Two results, status and the returned int. Give status a value before the call if it is read
    // after a failure, since nothing is assigned to it here.
    int parse_setting_modify_member_cmd(int& status, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_modify_member_cmd(status, r);
    }
    int make_setting_delete_member_cmd(class_send_cmd& cmd, int index) const
    {
        return m_setting->make_setting_delete_member_cmd(cmd, index);
    }
    int parse_setting_delete_member_cmd(int& status, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_delete_member_cmd(status, r);
    }
    // The position delete request below has the same signature, so passing the wrong record type
    // by mistake is not a compile error; check the method name.
    int make_setting_history_delete_cmd(class_send_cmd& cmd, QString& name) const
    {
        return m_setting->make_setting_history_delete_cmd(cmd, name);
    }
    int parse_setting_history_delete_cmd(int& result, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_history_delete_cmd(result, r);
    }
    int make_setting_position_delete_cmd(class_send_cmd& cmd, QString& name) const
    {
        return m_setting->make_setting_position_delete_cmd(cmd, name);
    }
    // Its signature equals that of the history decoder, so pair it by hand with the position
    // request.
    int parse_setting_position_delete_cmd(int& result, const class_response_cmd& r) const
    {
        return m_setting->parse_setting_position_delete_cmd(result, r);
    }

    // --- device mail, class_protocol_diag_q31_sms ---
    int make_sms_get_memory_usage_cmd_andriod(class_send_cmd& cmd, MEMORY_LOCATION location) const
    {
        return m_sms->make_sms_get_memory_usage_cmd_andriod(cmd, location);
    }
    // The andriod and q31 forms take the same arguments. The choice made here also fixes the
    // decoder: use the one with the same suffix for the reply.
    int make_sms_get_memory_usage_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location) const
    {
        return m_sms->make_sms_get_memory_usage_cmd_q31(cmd, location);
    }
    // used comes before total; both are int, so a swap would go unnoticed by the compiler.
    int parse_sms_get_memory_usage_res_andriod(int& used, int& total, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_get_memory_usage_res_andriod(used, total, r);
    }
    int parse_sms_get_memory_usage_res_q31(int& used, int& total, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_get_memory_usage_res_q31(used, total, r);
    }
    // value is forwarded untouched; its meaning is settled in the mail family, not here.
    int make_sms_get_box_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, int value) const
    {
        return m_sms->make_sms_get_box_cmd_q31(cmd, location, value);
    }
    int parse_sms_get_box_cmd_q31(int& box, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_get_box_cmd_q31(box, r);
    }
    // page is unsigned while box is signed: a page of -1 would go on as 4294967295.
    int make_sms_load_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, int box, unsigned int page) const
    {
        return m_sms->make_sms_load_cmd_q31(cmd, location, box, page);
    }
    // The caller's list is handed on as it is; this level neither clears it nor limits its length.
    int parse_sms_load_cmd_q31(QList<q31_diag_load_sms_list_rsp>& entries, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_load_cmd_q31(entries, r);
    }
    // box, id, type and offset are all integers that convert into each other silently, so keep to
    // the order given; location stands between type and offset.
    int make_sms_get_cmd_q31(class_send_cmd& cmd, int box, unsigned int id, unsigned int type,
                             MEMORY_LOCATION location, unsigned int offset) const
    {
        return m_sms->make_sms_get_cmd_q31(cmd, box, id, type, location, offset);
    }
    // One call decodes one reply and nothing loops here. offset has the type make_sms_get_cmd_q31
    // takes, and since this object remembers nothing, the caller must keep it between requests.
    int parse_sms_get_cmd_q31(class_msg& message, const class_response_cmd& r, unsigned int& offset,
                              int& more) const
    {
        return m_sms->parse_sms_get_cmd_q31(message, r, offset, more);
    }
    // text and remaining are references, so the family can move the caller's pointer and count
    // forward. Pass a working copy of the pointer when the start of the buffer is needed later,
    // for example to free it.
    int make_sms_add_edit_cmd_q31(class_send_cmd& cmd, const char*& text, int& remaining, unsigned int offset,
                                  const class_msg& message, bool add) const
    {
        return m_sms->make_sms_add_edit_cmd_q31(cmd, text, remaining, offset, message, add);
    }
    int parse_sms_add_cmd_q31(int& id, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_add_cmd_q31(id, r);
    }
    // The three outputs share one type, so nothing but their order separates them.
    int parse_sms_edit_cmd_q31(unsigned int& a, unsigned int& b, unsigned int& c,
                               const class_response_cmd& r) const
    {
        return m_sms->parse_sms_edit_cmd_q31(a, b, c, r);
    }
    // Takes the same pointer and count references as the add and edit request, but has no add
    // flag.
    int make_sms_send_cmd_q31(class_send_cmd& cmd, const char*& text, int& remaining, unsigned int offset,
                              const class_msg& message) const
    {
        return m_sms->make_sms_send_cmd_q31(cmd, text, remaining, offset, message);
    }
    // c is a signed int while a and b are unsigned; the variables must match, because a non-const
    // reference does not convert.
    int parse_sms_send_cmd_q31(unsigned int& a, unsigned int& b, int& c, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_send_cmd_q31(a, b, c, r);
    }
    // folder and index are neighbours and convert into each other silently, so a swap compiles:
    // folder first, then index.
    int make_sms_set_status_cmd_q31(class_send_cmd& cmd, unsigned int folder, int index,
                                    MEMORY_LOCATION location, bool read) const
    {
        return m_sms->make_sms_set_status_cmd_q31(cmd, folder, index, location, read);
    }
    int parse_sms_set_status_cmd_q31(const class_response_cmd& r) const
    {
        return m_sms->parse_sms_set_status_cmd_q31(r);
    }
    // index comes first and box last, both int, with the two typed arguments between them.
    int make_sms_delete_cmd_q31(class_send_cmd& cmd, int index, MEMORY_LOCATION location, MSG_TYPE type,
                                int box) const
    {
        return m_sms->make_sms_delete_cmd_q31(cmd, index, location, type, box);
    }
    int parse_sms_delete_cmd_q31(const class_response_cmd& r) const
    {
        return m_sms->parse_sms_delete_cmd_q31(r);
    }
    // Has no index argument: location and box alone say what is to go. box is unsigned here but
    // signed in the single delete.
    int make_sms_delete_all_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, unsigned int box) const
    {
        return m_sms->make_sms_delete_all_cmd_q31(cmd, location, box);
    }
    int parse_sms_delete_all_cmd_q31(const class_response_cmd& r) const
    {
        return m_sms->parse_sms_delete_all_cmd_q31(r);
    }
    // Decodes an indication, not an answer to a request, so there is no builder for it in this
    // class.
    int parse_sms_new_arrival_ind_q31(q31_diag_new_sms_ind& indication, const class_response_cmd& r) const
    {
        return m_sms->parse_sms_new_arrival_ind_q31(indication, r);
    }

    // --- contacts, class_protocol_diag_contact ---
    int make_get_contact_volume_cmd(class_send_cmd& cmd, MEMORY_LOCATION location) const
    {
        return m_contact->make_get_contact_volume_cmd(cmd, location);
    }
    int parse_get_contact_volume_cmd(_andriod_get_contact_volume_rsp_type record,
                                     const class_response_cmd& r) const
    {
        return m_contact->parse_get_contact_volume_cmd(record, r);
    }
    // field is forwarded unchecked by this level; the reply's two values come out through
    // parse_get_sim_field_param_cmd.
    int make_get_sim_field_param_cmd(class_send_cmd& cmd, MEMORY_LOCATION location, int field) const
    {
        return m_contact->make_get_sim_field_param_cmd(cmd, location, field);
    }
    // first and second are both int, so keep them in the order in which they are declared.
    int parse_get_sim_field_param_cmd(int& first, int& second, const class_response_cmd& r) const
    {
        return m_contact->parse_get_sim_field_param_cmd(first, second, r);
    }
    int make_get_contact_index_list_cmd(class_send_cmd& cmd, MEMORY_LOCATION location) const
    {
        return m_contact->make_get_contact_index_list_cmd(cmd, location);
    }
    // The list goes on as the caller left it; nothing is cleared at this level.
    int parse_get_contact_index_list_cmd(QList<int>& indexes, const class_response_cmd& r) const
    {
        return m_contact->parse_get_contact_index_list_cmd(indexes, r);
    }
    // index and offset are neighbouring ints, so a swap compiles: index selects the contact and
    // offset follows it.
    int make_read_contact_cmd(class_send_cmd& cmd, MEMORY_LOCATION location, int index, int offset) const
    {
        return m_contact->make_read_contact_cmd(cmd, location, index, offset);
    }
    // offset, total, text and done are the caller's variables because this object keeps nothing
    // between replies; a contact that arrives in several parts needs the same ones each time.
    int parse_read_contact_cmd(class_contact& contact, const class_response_cmd& r, int& offset, int& total,
                               QByteArray& text, bool& done) const
    {
        return m_contact->parse_read_contact_cmd(contact, r, offset, total, text, done);
    }
    // operation, remaining and chunk_number are non-const references and so can change with each
    // call, while contact and vcard are const. Progress from chunk to chunk can live only in those
    // three variables.
    int make_add_modifiy_contact_cmd(class_send_cmd& cmd, int& operation, int& remaining,
                                     const class_contact& contact, int& chunk_number,
                                     const QByteArray& vcard) const
    {
        return m_contact->make_add_modifiy_contact_cmd(cmd, operation, remaining, contact, chunk_number,
                                                       vcard);
    }
    // operation is passed by value here, so the decoder can read it but not change the caller's
    // variable as the builder can.
    int parse_add_modifiy_contact_cmd(int operation, int& index, const class_response_cmd& r) const
    {
        return m_contact->parse_add_modifiy_contact_cmd(operation, index, r);
    }
    int make_delete_contact_cmd(class_send_cmd& cmd, int index, MEMORY_LOCATION location) const
    {
        return m_contact->make_delete_contact_cmd(cmd, index, location);
    }
    // index is an input here, not a result: it is passed by value and cannot bring anything back.
    int parse_delete_contact_cmd(int index, const class_response_cmd& r) const
    {
        return m_contact->parse_delete_contact_cmd(index, r);
    }
    // group_number has 16 bits, so an int of 65536 arrives as 0.
    int make_get_contact_group_cmd(class_send_cmd& cmd, quint16 group_number) const
    {
        return m_contact->make_get_contact_group_cmd(cmd, group_number);
    }
    int parse_get_contact_group_cmd(QList<class_contact_group>& groups, const class_response_cmd& r) const
    {
        return m_contact->parse_get_contact_group_cmd(groups, r);
    }
    int make_edit_contact_group_cmd(class_send_cmd& cmd, int operation) const
    {
        return m_contact->make_edit_contact_group_cmd(cmd, operation);
    }
    // operation goes in by value and only id comes out, as with the contact add and modify reply.
    int parse_edit_contact_group_cmd(int operation, int& id, const class_response_cmd& r) const
    {
        return m_contact->parse_edit_contact_group_cmd(operation, id, r);
    }

    // --- file system, class_protocol_diag_file and class_protocol_diag_file_q31_3 ---
    int make_get_phone_file_system_info_cmd(class_send_cmd& cmd, QString path) const
    {
        return m_file->make_get_phone_file_system_info_cmd(cmd, path);
    }
    // out has a record type of its own for this reply, so handing in the record of another file
    // operation does not compile.
    int parse_get_phone_file_system_info_res(const class_response_cmd& r,
                                             efs2_diag_statfs_rsp_type& out) const
    {
        return m_file->parse_get_phone_file_system_info_res(r, out);
    }
    int make_get_phone_file_info_cmd(class_send_cmd& cmd, QString path) const
    {
        return m_file->make_get_phone_file_info_cmd(cmd, path);
    }
    int parse_get_phone_file_info_res(const class_response_cmd& r, efs2_diag_stat_rsp_type& out) const
    {
        return m_file->parse_get_phone_file_info_res(r, out);
    }
    int make_open_phone_dir_cmd(class_send_cmd& cmd, QString path) const
    {
        return m_file->make_open_phone_dir_cmd(cmd, path);
    }
    int parse_open_phone_dir_res(const class_response_cmd& r, efs2_diag_opendir_rsp_type& out) const
    {
        return m_file->parse_open_phone_dir_res(r, out);
    }
    // dirp refers to an open directory, so this request belongs between the open and the close of
    // that directory.
    int make_read_phone_dir_cmd(class_send_cmd& cmd, int dirp, int seqno) const
    {
        return m_file->make_read_phone_dir_cmd(cmd, dirp, seqno);
    }
    int parse_read_phone_dir_res(const class_response_cmd& r, efs2_diag_readdir_rsp_type& out) const
    {
        return m_file->parse_read_phone_dir_res(r, out);
    }
    // Needs the dirp of the open directory, not its path, so the caller has to keep the handle
    // until then.
    int make_close_phone_dir_cmd(class_send_cmd& cmd, int dirp) const
    {
        return m_file->make_close_phone_dir_cmd(cmd, dirp);
    }
    int parse_close_phone_dir_res(const class_response_cmd& r, efs2_diag_closedir_rsp_type& out) const
    {
        return m_file->parse_close_phone_dir_res(r, out);
    }
    // Works from a path instead of a dirp, so no open or close request frames it. first and index
    // share a type and can be swapped unnoticed.
    int make_load_phone_dir_cmd(class_send_cmd& cmd, unsigned short first, unsigned short index,
                                QString path) const
    {
        return m_file->make_load_phone_dir_cmd(cmd, first, index, path);
    }
    int parse_load_phone_dir_res(const class_response_cmd& r, diag_load_phone_dir_rsp& out) const
    {
        return m_file->parse_load_phone_dir_res(r, out);
    }
    // oflag and mode are both int and go on unchanged: oflag first, then mode.
    int make_open_phone_file_cmd(class_send_cmd& cmd, QString path, int oflag, int mode) const
    {
        return m_file->make_open_phone_file_cmd(cmd, path, oflag, mode);
    }
    int parse_open_phone_file_res(const class_response_cmd& r, efs2_diag_open_rsp_type& out) const
    {
        return m_file->parse_open_phone_file_res(r, out);
    }
    // nbyte comes before offset, and both are unsigned int. The write request has offset directly
    // after fd, so do not carry the order over from one to the other.
    int make_read_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int nbyte, unsigned int offset) const
    {
        return m_file->make_read_phone_file_cmd(cmd, fd, nbyte, offset);
    }
    int parse_read_phone_file_res(const class_response_cmd& r, efs2_diag_read_rsp_type& out) const
    {
        return m_file->parse_read_phone_file_res(r, out);
    }
    // No length argument is needed, because a QByteArray carries its size; zero bytes in the data
    // do not end it.
    int make_write_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int offset, QByteArray data) const
    {
        return m_file->make_write_phone_file_cmd(cmd, fd, offset, data);
    }
    int parse_write_phone_file_res(const class_response_cmd& r, efs2_diag_write_rsp_type& out) const
    {
        return m_file->parse_write_phone_file_res(r, out);
    }
    // Takes the fd, so it has to come after the last read or write on that file.
    int make_close_phone_file_cmd(class_send_cmd& cmd, int fd) const
    {
        return m_file->make_close_phone_file_cmd(cmd, fd);
    }
    int parse_close_phone_file_res(const class_response_cmd& r, efs2_diag_close_rsp_type& out) const
    {
        return m_file->parse_close_phone_file_res(r, out);
    }
    int make_delete_phone_file_cmd(class_send_cmd& cmd, QString path) const
    {
        return m_file->make_delete_phone_file_cmd(cmd, path);
    }
    // out is the rmdir record type, not one named after file deletion, so declare the variable
    // accordingly.
    int parse_delete_phone_file_res(const class_response_cmd& r, efs2_diag_rmdir_rsp_type& out) const
    {
        return m_file->parse_delete_phone_file_res(r, out);
    }
    // The q31 family's UTF-8 forms; their replies go to the decoders above.
    int make_get_phone_file_system_info_cmd_q31_3(class_send_cmd& cmd, QString path) const
    {
        return m_file_q31_3->make_get_phone_file_system_info_cmd(cmd, path);
    }
    int make_get_phone_file_info_cmd_q31_3(class_send_cmd& cmd, QString path) const
    {
        return m_file_q31_3->make_get_phone_file_info_cmd(cmd, path);
    }
    // Only the requests that carry a path have a second form. Reading and closing a directory send
    // numbers, so the plain builders serve both families there.
    int make_open_phone_dir_cmd_q31_3(class_send_cmd& cmd, QString path) const
    {
        return m_file_q31_3->make_open_phone_dir_cmd(cmd, path);
    }
    // Same argument order as make_load_phone_dir_cmd; just the family object behind the call
    // differs.
    int make_load_phone_dir_cmd_q31_3(class_send_cmd& cmd, unsigned short first, unsigned short index,
                                      QString path) const
    {
        return m_file_q31_3->make_load_phone_dir_cmd(cmd, first, index, path);
    }
    // Reading, writing and closing the file afterwards use the plain builders, which take the fd
    // and no path.
    int make_open_phone_file_cmd_q31_3(class_send_cmd& cmd, QString path, int oflag, int mode) const
    {
        return m_file_q31_3->make_open_phone_file_cmd(cmd, path, oflag, mode);
    }
    // Its signature equals the plain one, so the compiler cannot tell when the wrong family is
    // used.
    int make_delete_phone_file_cmd_q31_3(class_send_cmd& cmd, QString path) const
    {
        return m_file_q31_3->make_delete_phone_file_cmd(cmd, path);
    }

    // The family objects, for code that needs one directly.
    class_protocol_diag_q31_sms* sms() const { return m_sms; }
    // The pointers stay owned by this object: do not delete them, and do not use them after it is
    // gone.
    class_protocol_diag_contact* contact() const { return m_contact; }
    class_protocol_diag_file* file() const { return m_file; }
    // The methods of this object lack the _q31_3 suffix, so make_open_phone_dir_cmd exists here
    // and on file() alike; the accessor decides the form.
    class_protocol_diag_file_q31_3* file_q31_3() const { return m_file_q31_3; }
    class_protocol_diag_setting* setting() const { return m_setting; }
    class_protocol_diag_positionning_setting* positionning_setting() const { return m_positionning; }
    class_protocol_diag_fencing* fencing() const { return m_fencing; }
    // Calls made directly on this object must use the family's own spelling, such as
    // make_get_FIFO_cmd.
    class_protocol_diag_advanced_device_setting* advanced_device_setting() const { return m_advanced; }
    class_protocol_diag_status_device* status_device() const { return m_status; }
    class_protocol_diag_general_device_setting* general_device_setting() const { return m_general; }

private:
    // The constructor initialises these pointers in this order. Members are initialised as
    // declared, whatever the list says, so move both together. In a const forwarder the pointer is
    // const but the object behind it is not, so the family's methods need not be const.
    class_protocol_diag_q31_sms* m_sms;
    class_protocol_diag_contact* m_contact;
    class_protocol_diag_file* m_file;
    class_protocol_diag_file_q31_3* m_file_q31_3;
    class_protocol_diag_setting* m_setting;
    class_protocol_diag_positionning_setting* m_positionning;
    class_protocol_diag_fencing* m_fencing;
    class_protocol_diag_advanced_device_setting* m_advanced;
    class_protocol_diag_status_device* m_status;
    class_protocol_diag_general_device_setting* m_general;
};
