/*
 * Checks class_protocol_diag in both directions: builders that fill a class_send_cmd, and decoders
 * that read little-endian fields at fixed offsets behind a four-byte header. The helpers at the
 * top put replies together from a header, fields and zero padding, so a test can place a value at
 * an exact offset or stop a byte short. Decoders return 0 for success, but their failure codes
 * differ, and the tables pin the code for each case. Outputs are reference parameters, and several
 * tests look at them after a failure too, because callers may depend on the old value being kept.
 */
#include "class_protocol_diag.h"
#include "test_reply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using td_test::hex;
using td_test::reply;

// Header, then the given bytes, then zeros up to size.
QByteArray packet(const char* header_hex, const QByteArray& body, int size = 0)
{
    // The size counts the header as well: one status byte with size 49 gets 44 zeros behind it. A
    // size below the content changes nothing, so a packet is padded but never cut.
    QByteArray p = hex(header_hex) + body;
    if (p.size() < size)
        p.append(QByteArray(size - p.size(), '\0'));
    return p;
}

// Low byte first: 300 is 0x012C and becomes 2c 01.
QByteArray le16(int v)
{
    return QByteArray().append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
// The wide parameter takes signed and unsigned 32-bit values alike; -3 becomes fd ff ff ff, which
// reads back as 0xFFFFFFFD in an unsigned field.
QByteArray le32(qint64 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}
// Copies the double in the host's own byte order, so it matches the little-endian integers around
// it only on a little-endian machine.
QByteArray f64(double v)
{
    char b[8];
    std::memcpy(b, &v, 8);
    return QByteArray(b, 8);
}

} // namespace

TEST(protocol_diag, connection_and_test_requests_are_byte_exact)
{
    class_protocol_diag diag;
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
        QByteArray header;
    };
    const row rows[] = {
        {"heartbeat", [&](class_send_cmd& c) { return diag.make_heartbeat_cmd_q31_3(c); }, hex("4bc90100"),
         hex("4bc90100")},
        {"disconnect", [&](class_send_cmd& c) { return diag.make_disconnect_cmd_q31_3(c); }, hex("4bc90200"),
         hex("4bc90200")},
        {"connect", [&](class_send_cmd& c) { return diag.make_connect_cmd_q31_3(c); },
         hex("4bc9070000000000"), hex("4bc90700")},
        {"test", [&](class_send_cmd& c) { return diag.make_test_cmd(c); }, hex("4b440100000000"),
         hex("4b440100")},
        {"name", [&](class_send_cmd& c) { return diag.make_get_handshake_device_name_cmd(c); },
         hex("4bc90300"), hex("4bc90300")},
    };
    for (const row& x : rows) {
        class_send_cmd cmd;
        // Starts from the wrong kind, so that the builder has to set KIND_DIAG itself.
        cmd.kind = class_send_cmd::KIND_AT;
        // The name builder appends, so stale text would stay in front of its bytes; the other
        // builders have to replace it.
        if (std::strcmp(x.name, "name") != 0) {
            cmd.data = "stale";
            cmd.header = "stale";
        }
        EXPECT_EQ(x.make(cmd), 0) << x.name;
        EXPECT_EQ(cmd.data, x.data) << x.name;
        EXPECT_EQ(cmd.header, x.header) << x.name;
        EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG) << x.name;
    }
    // The name request appends to what the record holds.
    class_send_cmd cmd;
    cmd.data = hex("aa");
    cmd.header = hex("bb");
    diag.make_get_handshake_device_name_cmd(cmd);
    EXPECT_EQ(cmd.data, hex("aa4bc90300"));
    EXPECT_EQ(cmd.header, hex("bb4bc90300"));
}

TEST(protocol_diag, connection_replies_decode)
{
    class_protocol_diag diag;
    struct row
    {
        QByteArray payload;
        int connect;
    };
    // The answer is the 32-bit value at 4: 0 and 1 both count as connected, 2 gives 9, and the
    // other values tried give 1. The last two rows end before the value is whole.
    const row rows[] = {
        {hex("4bc9070000000000"), 0}, {hex("4bc9070001000000"), 0},
        {hex("4bc9070002000000"), 9}, {hex("4bc9070005000000"), 1},
        {hex("4bc90700ffffffff"), 1}, {hex("4bc9070000000000ffff"), 0}, // extra bytes are not looked at
        {hex("4bc90700"), 1}, // no answer value: refused, not read as 0
        {hex("4bc9070000"), 1},
    };
    for (const row& x : rows)
        EXPECT_EQ(diag.parse_connect_cmd_q31_3(reply(x.payload)), x.connect) << x.payload.toHex().constData();

    // These replies carry no status; the returned header is the whole answer, so each decoder
    // refuses the header of the other.
    EXPECT_EQ(diag.parse_heartbeat_cmd_q31_3(reply(hex("4bc90100"))), 0);
    EXPECT_EQ(diag.parse_heartbeat_cmd_q31_3(reply(hex("4bc90100ff"))), 0);
    EXPECT_EQ(diag.parse_heartbeat_cmd_q31_3(reply(hex("4bc90200"))), 1);
    EXPECT_EQ(diag.parse_disconnect_cmd_q31_3(reply(hex("4bc90200"))), 0);
    EXPECT_EQ(diag.parse_disconnect_cmd_q31_3(reply(hex("4bc90100"))), 1);
}

TEST(protocol_diag, device_name_is_the_text_at_4_up_to_32_bytes)
{
    class_protocol_diag diag;
    struct row
    {
        QByteArray payload;
        QString name;
    };
    // Fills the field completely with no NUL in it, so only the limit of 32 keeps "tail" out of
    // the name.
    const QByteArray full(32, 'N');
    const row rows[] = {
        {packet("4bc90300", "RL-Q31", 36), "RL-Q31"},
        {packet("4bc90300", full + "tail"), QString(32, 'N')},
        {packet("4bc90300", "ab\0cd"), "ab"},
        {hex("4bc90300"), ""},
    };
    for (const row& x : rows) {
        // The decoder appends to the caller's string, so a caller that wants the name alone has to
        // pass an empty one.
        QString name = "pre:";
        EXPECT_EQ(diag.parse_get_handshake_device_name_res(name, reply(x.payload)), 0);
        EXPECT_EQ(name, "pre:" + x.name);
    }
}

// Every decoder that is judged by the device's status byte at 4: a reply without
// that byte fails, other statuses fail, status 0 succeeds (also with extra bytes)
// once the reply holds its whole record; a read cut short fails with 3.
TEST(protocol_diag, status_decoders_fail_on_short_replies_and_nonzero_status)
{
    class_protocol_diag d;
    fencing_num num;
    fencing_item item;
    // Twenty slots, because the schedule decoder fills twenty ids whatever the count says.
    unsigned short a = 0, b = 0, ids[20] = {};
    unsigned int u = 0;
    int i = 0, j = 0;
    char c = 0, e = 0;
    struct row
    {
        const char* name;
        std::function<int(const class_response_cmd&)> parse;
        // Returned for a nonzero status, and by the decoders with no further fields also when the
        // status itself is missing.
        int failure;
        // Length of the whole reply with its header. For the fence count that is 4 + 1 + 2 + 2 +
        // 20 * 2 = 49, for the storage reply 4 + 1 + 4 + 4 = 13.
        int record = 5; // the status byte alone
    };
    const row rows[] = {
        {"modify fence", [&](auto& r) { return d.parse_modify_fencing_item_cmd(r); }, 1},
        {"delete fence", [&](auto& r) { return d.parse_del_fencing_item_cmd(r); }, 1},
        {"add fence", [&](auto& r) { return d.parse_add_fencing_item_cmd(r, a, b); }, 1, 9},
        {"fence count", [&](auto& r) { return d.parse_get_fencing_num_cmd(r, num); }, 1, 49},
        {"fence item", [&](auto& r) { return d.parse_get_fencing_item_cmd(r, item); }, 1, 270},
        {"set continuous", [&](auto& r) { return d.parse_set_postioning_continous_rsp(r); }, 1},
        {"get continuous", [&](auto& r) { return d.parse_get_postioning_continous_rsp(a, u, r); }, 1, 11},
        {"schedule count", [&](auto& r) { return d.parse_get_postioning_scheduled_num_rsp(a, b, ids, r); }, 1,
         49},
        {"add schedule", [&](auto& r) { return d.parse_add_postioning_scheduled_rsp(a, b, r); }, 1, 9},
        {"edit schedule", [&](auto& r) { return d.parse_edit_postioning_scheduled_rsp(r); }, 1},
        {"delete schedule", [&](auto& r) { return d.parse_delete_postioning_scheduled_rsp(r); }, 1},
        {"logout", [&](auto& r) { return d.parse_send_logout_to_device_rsp(r); }, 1},
        {"crash", [&](auto& r) { return d.parse_simulate_crash_rsp(r); }, 1},
        {"set password", [&](auto& r) { return d.parse_set_password_rsp(r); }, 3},
        {"set mail password", [&](auto& r) { return d.parse_set_password_for_mail_rsp(r); }, 3},
        {"set fifo", [&](auto& r) { return d.parse_set_fifo_rsp(r); }, 1},
        {"get fifo", [&](auto& r) { return d.parse_get_fifo_rsp(i, r); }, 1, 6},
        {"new version", [&](auto& r) { return d.parse_fota_get_new_version_rsp(r, c); }, 1, 6},
        {"download", [&](auto& r) { return d.parse_fota_download_new_version_rsp(r); }, 1},
        {"get fota time", [&](auto& r) { return d.parse_fota_get_time_rsp(r, c, e); }, 1, 7},
        {"set fota time", [&](auto& r) { return d.parse_fota_set_time_rsp(r); }, 1},
        {"storage", [&](auto& r) { return d.parse_device_get_storage_cmd(r, i, j); }, 1, 13},
        {"battery", [&](auto& r) { return d.parse_get_device_battery_cmd(r, i); }, 1, 7},
        {"reset", [&](auto& r) { return d.parse_device_all_reset_cmd(r); }, 1},
        {"device name", [&](auto& r) { return d.parse_set_device_name_cmd(r); }, 1},
    };
    for (const row& x : rows) {
        // A decoder with fields behind the status reports a missing status as a cut read, 3; one
        // that reads the status alone uses its own failure code.
        const int cut = x.record > 5 ? 3 : x.failure;
        EXPECT_EQ(x.parse(reply(hex("4bd93000"))), cut) << x.name << ": header only";
        EXPECT_EQ(x.parse(reply(hex("4bd9"))), cut) << x.name << ": cut header";
        // The status is judged before the rest of the record is asked for: five bytes with status
        // 1 give the decoder's failure code, not 3.
        EXPECT_EQ(x.parse(reply(packet("4bd93000", hex("01")))), x.failure) << x.name << ": status 1";
        EXPECT_EQ(x.parse(reply(packet("4bd93000", hex("00")))), x.record > 5 ? 3 : 0)
            << x.name << ": status 0 alone";
        // For a record of 5 the requested size is 4, which the packet already exceeds, so this is
        // the same five-byte reply as above and succeeds.
        EXPECT_EQ(x.parse(reply(packet("4bd93000", hex("00"), x.record - 1))), x.record > 5 ? 3 : 0)
            << x.name << ": a byte short";
        EXPECT_EQ(x.parse(reply(packet("4bd93000", hex("00"), x.record))), 0)
            << x.name << ": the whole record";
        // 400 is beyond the longest record, 270, so each decoder meets bytes it has no field for.
        EXPECT_EQ(x.parse(reply(packet("4bd93000", hex("00"), 400))), 0) << x.name << ": longer reply";
    }
}

// Decoders whose output at 4 is the device's whole answer fail when it is missing.
TEST(protocol_diag, answer_decoders_need_their_answer)
{
    class_protocol_diag d;
    int i = -1;
    char c = 'x', e = 'x';
    USIM_STATUS s = USIM_STATUS_NO_CARD;

    // The login answer is a 32-bit value, so one byte of it is still too short. Both short replies
    // give 1 and leave the result at -1.
    EXPECT_EQ(d.parse_send_login_to_device_rsp(reply(hex("4bd94000")), i), 1);
    EXPECT_EQ(d.parse_send_login_to_device_rsp(reply(hex("4bd9400002")), i), 1);
    EXPECT_EQ(i, -1);
    // The value 2 is handed out while the call returns 0, so a caller has to look at both.
    EXPECT_EQ(d.parse_send_login_to_device_rsp(reply(packet("4bd94000", le32(2))), i), 0);
    EXPECT_EQ(i, 2);

    EXPECT_EQ(d.parse_device_get_usim_status_cmd(reply(hex("4bd94a00")), s), 3);
    EXPECT_EQ(s, USIM_STATUS_NO_CARD);
    EXPECT_EQ(d.parse_device_get_usim_status_cmd(reply(hex("4bd94a0005")), s), 0);
    EXPECT_EQ(s, USIM_STATUS_READY_5);

    EXPECT_EQ(d.parse_resend_password_rsp(reply(hex("4bd90c00")), i), 3);
    EXPECT_EQ(d.parse_resend_password_rsp(reply(hex("4bd90c0003")), i), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d.parse_fota_get_is_downloading_rsp(reply(hex("4bd94800")), c), 3);
    EXPECT_EQ(d.parse_fota_get_is_downloading_rsp(reply(hex("4bd9480001")), c), 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d.parse_fota_get_is_package_exist_rsp(reply(hex("4bd94900")), c), 3);
    EXPECT_EQ(d.parse_fota_get_last_update_result_rsp(reply(hex("4bd93800")), i), 3);
    EXPECT_EQ(d.parse_fota_get_last_update_result_rsp(reply(hex("4bd9380007")), i), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d.parse_fota_low_battery_rsp(reply(hex("4bd93700")), c), 1);
    // Only the state at 4 is required. The percent behind it is missing here, and the decoder
    // still succeeds and overwrites the 'x' with 0.
    EXPECT_EQ(d.parse_fota_download_status_rsp(reply(hex("4bd9360002")), c, e), 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(e, 0) << "the trailing percent is zero-filled";
}

TEST(protocol_diag, password_comparisons)
{
    class_protocol_diag d;
    struct row
    {
        const char* payload;
        // With status 0 at byte 4, the results 0 to 3 at byte 5 become 4 to 7, and a result of 4
        // falls back to 1.
        int advanced; // parse_compare_password_rsp
        // 0 only when status and result are both zero. The two decoders agree on short replies:
        // "4bd90a0000" lacks its result and gives 3, while "4bd90a0001" has already failed by its
        // status and gives 1.
        int status;   // parse_device_cmp_password_cmd
    };
    const row rows[] = {
        {"4bd90a000000", 4, 0}, {"4bd90a000001", 5, 1}, {"4bd90a000002", 6, 1},
        {"4bd90a000003", 7, 1}, {"4bd90a000004", 1, 1}, {"4bd90a000100", 1, 1},
        {"4bd90a0000", 3, 3},   {"4bd90a00", 3, 3},     {"4bd90a0001", 1, 1},
    };
    for (const row& x : rows) {
        EXPECT_EQ(d.parse_compare_password_rsp(reply(hex(x.payload))), x.advanced) << x.payload;
        EXPECT_EQ(d.parse_device_cmp_password_cmd(reply(hex(x.payload))), x.status) << x.payload;
    }
}

TEST(protocol_diag, fixed_position_outputs)
{
    class_protocol_diag d;
    unsigned short a = 0, b = 0;
    unsigned int u = 0;
    int i = 0, j = 0;
    char c = 0, e = 0;

    // The first number lies at 5 and the second at 7, straight after the status; 300 needs both of
    // its bytes.
    ASSERT_EQ(d.parse_add_fencing_item_cmd(reply(packet("4bd92f00", hex("00") + le16(7) + le16(300))), a, b),
              0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 300);

    fencing_num num;
    // 0x1234 has two different bytes, so reading them in the wrong order would show. With the
    // twenty ids the packet comes to exactly 49 bytes.
    QByteArray body = hex("00") + le16(0x1234) + le16(3);
    for (int k = 0; k < 20; ++k)
        body += le16(100 + k);
    ASSERT_EQ(d.parse_get_fencing_num_cmd(reply(packet("4bd92d00", body)), num), 0);
    EXPECT_EQ(num.reserved, 0x1234);
    EXPECT_EQ(num.num, 3);
    EXPECT_EQ(num.ids[0], 100);
    EXPECT_EQ(num.ids[19], 119);

    unsigned short ids[20] = {};
    // The schedule reply has the same layout as the fence count, so one body serves both decoders.
    ASSERT_EQ(d.parse_get_postioning_scheduled_num_rsp(a, b, ids, reply(packet("4bd92600", body))), 0);
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(ids[19], 119);

    ASSERT_EQ(d.parse_get_postioning_continous_rsp(
                  a, u, reply(packet("4bd92b00", hex("00") + le16(30) + le32(7200)))),
              0);
    EXPECT_EQ(a, 30);
    EXPECT_EQ(u, 7200u);

    // Both counts are signed 32-bit values, at 5 and 9; -5 shows that the sign is kept.
    ASSERT_EQ(
        d.parse_device_get_storage_cmd(reply(packet("4bd94200", hex("00") + le32(-5) + le32(1000))), i, j),
        0);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(j, 1000);
    ASSERT_EQ(d.parse_get_device_battery_cmd(reply(packet("4bd90400", hex("00") + le16(87))), i), 0);
    EXPECT_EQ(i, 87);
    ASSERT_EQ(d.parse_get_fifo_rsp(i, reply(hex("4bd911000001"))), 0);
    EXPECT_EQ(i, 1);
    ASSERT_EQ(d.parse_fota_get_time_rsp(reply(hex("4bd93400000203")), c, e), 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(e, 3);

    // Failed decoders leave their outputs as they were.
    a = b = 55;
    // The reply is complete and its numbers are readable, yet status 2 alone keeps them from being
    // stored.
    EXPECT_EQ(d.parse_add_fencing_item_cmd(reply(packet("4bd92f00", hex("02") + le16(7) + le16(300))), a, b),
              1);
    EXPECT_EQ(a, 55);
    EXPECT_EQ(b, 55);
}

TEST(protocol_diag, fence_item_circles_end_at_the_first_zero_radius)
{
    class_protocol_diag d;
    QByteArray body = hex("00") + le16(42);
    QByteArray name;
    // The name is 16-bit characters, low byte first, in a field of 62 bytes from offset 7; the
    // zeros after "Park" end it.
    for (QChar ch : QString("Park"))
        name += le16(ch.unicode());
    body += name + QByteArray(62 - name.size(), '\0');
    for (int k = 0; k < 10; ++k) {
        const int radius = (k == 3) ? 0 : 100 + k; // circle 4 and later are not used
        // A circle takes 8 + 8 + 2 = 18 bytes, so the ten run from offset 69 up to 249.
        body += f64(139.0 + k) + f64(35.0 + k) + le16(radius);
    }
    // The remaining 21 bytes, in the order the checks below read them. The hex pairs are plain
    // binary, not decimal digits: 63 is 99, 11 is 17 and 7f is 127.
    body += hex("01") + le16(2024) + hex("0203") + le16(9999) + hex("6363") + hex("08091011") + le16(15) +
            hex("7f03010205") + hex("06");
    // Checks the test's own packet first, so that a slip in the layout above is not taken for a
    // decoder failure.
    ASSERT_EQ(body.size() + 4, 270);

    fencing_item item;
    item.id = 0xFFFF;
    ASSERT_EQ(d.parse_get_fencing_item_cmd(reply(packet("4bd92e00", body)), item), 0);
    EXPECT_EQ(item.id, 0) << "the item is zeroed first";
    EXPECT_EQ(item.number, 42);
    EXPECT_EQ(item.name[0], 'P');
    EXPECT_EQ(item.name[3], 'k');
    EXPECT_EQ(item.name[4], 0);
    EXPECT_DOUBLE_EQ(item.circles[0].longitude, 139.0);
    EXPECT_DOUBLE_EQ(item.circles[2].latitude, 37.0);
    EXPECT_EQ(item.circles[2].radius, 102);
    // The packet holds radii 104 to 109 for circles 5 to 10 and a longitude for circle 4, so zeros
    // here prove that reading stopped at the zero radius.
    for (int k = 3; k < 10; ++k) {
        EXPECT_EQ(item.circles[k].radius, 0) << k;
        EXPECT_DOUBLE_EQ(item.circles[k].longitude, 0.0) << k;
    }
    EXPECT_EQ(item.option, 1);
    EXPECT_EQ(item.start_year, 2024);
    EXPECT_EQ(item.start_month, 2);
    EXPECT_EQ(item.start_day, 3);
    EXPECT_EQ(item.end_year, 9999);
    EXPECT_EQ(item.end_month, 99);
    EXPECT_EQ(item.end_day, 99);
    EXPECT_EQ(item.start_hour, 8);
    EXPECT_EQ(item.end_minute, 0x11);
    EXPECT_EQ(item.interval, 15);
    EXPECT_EQ(item.week_days, 127);
    EXPECT_EQ(item.notify, 3);
    EXPECT_EQ(item.beep, 1);
    EXPECT_EQ(item.volume, 2);
    EXPECT_EQ(item.pattern, 5);
    EXPECT_EQ(item.duration, 6);
}

TEST(protocol_diag, mail_decoders_check_length_and_status)
{
    class_protocol_diag d;
    int i = -7, j = -7;
    unsigned int a = 0, b = 0, c = 0;

    // The used count is the first output but the second number in the packet, so the two are
    // easily swapped.
    ASSERT_EQ(d.parse_sms_get_memory_usage_res_andriod(
                  i, j, reply(packet("4b0e2200", le16(0) + le32(50) + le32(12)))),
              0);
    EXPECT_EQ(i, 12) << "used: i32 at 10";
    EXPECT_EQ(j, 50) << "total: i32 at 6";
    // A nonzero status settles the result even though both counts are missing; only a zero status
    // makes their absence a 3.
    EXPECT_EQ(d.parse_sms_get_memory_usage_res_andriod(i, j, reply(packet("4b0e2200", le16(1)))), 1);
    EXPECT_EQ(d.parse_sms_get_memory_usage_res_andriod(i, j, reply(hex("4b0e220000"))), 3)
        << "no whole status";
    EXPECT_EQ(d.parse_sms_get_memory_usage_res_andriod(i, j, reply(packet("4b0e2200", le16(0) + le32(50)))),
              3)
        << "no used count";
    EXPECT_EQ(i, 12);

    i = -7;
    EXPECT_EQ(d.parse_sms_get_box_cmd_q31(i, reply(packet("4b0e2000", {}, 275))), 3);
    // The count lies at 10. A negative one is refused with its own code, 10, and the output keeps
    // its -7.
    EXPECT_EQ(d.parse_sms_get_box_cmd_q31(i, reply(packet("4b0e2000", QByteArray(6, '\0') + le32(-1), 276))),
              10);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d.parse_sms_get_box_cmd_q31(i, reply(packet("4b0e2000", QByteArray(6, '\0') + le32(4), 276))),
              0);
    EXPECT_EQ(i, 4);

    EXPECT_EQ(d.parse_sms_add_cmd_q31(i, reply(packet("4b0e2400", {}, 169))), 3);
    // One byte stands before the status here, so it is read from 5; the new id follows at 4 + 14 =
    // 18.
    EXPECT_EQ(d.parse_sms_add_cmd_q31(i, reply(packet("4b0e2400", hex("00") + le16(1), 170))), 12);
    EXPECT_EQ(d.parse_sms_add_cmd_q31(i, reply(packet("4b0e2400", QByteArray(14, '\0') + le32(77), 170))), 0);
    EXPECT_EQ(i, 77);

    // Three 32-bit ids at 10, 14 and 18, behind a zero status. The packet then ends at 22, short
    // of the 170 bytes that a full reply has.
    const QByteArray ids = QByteArray(6, '\0') + le32(1) + le32(2) + le32(-3);
    EXPECT_EQ(d.parse_sms_edit_cmd_q31(a, b, c, reply(hex("4b0e240000"))), 3) << "no status";
    EXPECT_EQ(d.parse_sms_edit_cmd_q31(a, b, c, reply(packet("4b0e2400", ids))), 3) << "cut after the ids";
    EXPECT_EQ(d.parse_sms_edit_cmd_q31(a, b, c, reply(packet("4b0e2400", hex("00") + le16(1), 170))), 1);
    ASSERT_EQ(d.parse_sms_edit_cmd_q31(a, b, c, reply(packet("4b0e2400", ids, 170))), 0);
    EXPECT_EQ(c, 0xFFFFFFFDu);

    int k = 0;
    // Sets the low byte of the status at 5, leaving the length and the ids as they were.
    QByteArray sent = packet("4b0e2400", ids, 170);
    sent[5] = 1;
    EXPECT_EQ(d.parse_sms_send_cmd_q31(a, b, k, reply(sent)), 13);
    EXPECT_EQ(k, -3) << "outputs are written whatever the status";
    EXPECT_EQ(d.parse_sms_send_cmd_q31(a, b, k, reply(packet("4b0e2400", ids))), 3);

    EXPECT_EQ(d.parse_sms_set_status_cmd_q31(reply(hex("4b0e25000000"))), 0);
    EXPECT_EQ(d.parse_sms_set_status_cmd_q31(reply(hex("4b0e25000100"))), 1);
    // A missing status gives 1 here, where the add, edit and delete decoders give 3 for a short
    // reply.
    EXPECT_EQ(d.parse_sms_set_status_cmd_q31(reply(hex("4b0e2500"))), 1);

    // This status sits at 6, and the reply needs all eight bytes: seven give 3 even though the
    // bytes present are zero.
    EXPECT_EQ(d.parse_sms_delete_cmd_q31(reply(hex("4b0e260000000000"))), 0);
    EXPECT_EQ(d.parse_sms_delete_cmd_q31(reply(hex("4b0e260000000100"))), 14);
    EXPECT_EQ(d.parse_sms_delete_cmd_q31(reply(hex("4b0e2600000000"))), 3);
}
