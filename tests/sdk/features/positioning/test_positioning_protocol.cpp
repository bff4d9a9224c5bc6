// The positioning requests byte for byte, and the schedule and count decoders on
// short, exact, long and hostile replies.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using td_test::hex;
using td_test::le16;
using td_test::le32;
using td_test::reply;
using td_test::utf16_field;

namespace {

// Checks the positioning requests and reply decoders on byte strings alone, with no device. Tests
// copy this schedule, change one thing and compare the result with bytes put together by the
// helpers below. The end date has two sources: an add takes it from end_date and has_end_date, an
// edit from the text in end_date_ful_str. On the wire 9999-99-99 stands for no end date. The
// decoders return 0 for a good reply, 1 for a refused one and 3 for one that is too short, and a
// failed call leaves the earlier values in place.
class_positioning_scheduled walk()
{
    class_positioning_scheduled s;
    s.id = 3;
    s.number = 104;
    s.name = QStringLiteral("Walk");
    s.state = 1;
    s.start_date = QDate(2024, 4, 1);
    s.end_date = QDate(2024, 12, 31);
    s.has_end_date = true;
    s.start_time = QTime(7, 30);
    s.end_time = QTime(8, 45);
    s.interval = 15;
    s.week_days = 31;
    // The same day as end_date, so that an add and an edit of the unchanged schedule carry the
    // same end bytes, e8070c1f.
    s.end_date_ful_str = QStringLiteral("20241231");
    return s;
}

// The fields after the name as add and edit carry them, with the given end date.
QByteArray walk_tail(const char* end_hex)
{
    // In order: the state, the start date with a 2-byte year, the 4 end bytes, 07 1e 08 2d for
    // 7:30 to 8:45, the interval and the week days. That makes 16 bytes.
    return hex("01") + le16(2024) + hex("0401") + hex(end_hex) + hex("071e082d") + le16(15) + hex("1f");
}

// A schedule reply: status 0, number, name, then the given state-to-week-days bytes.
QByteArray schedule_reply(const QString& name, const QByteArray& fields)
{
    // With 16 bytes of fields the reply is 5 + 2 + 62 + 16 = 85 bytes, the shortest the decoder
    // accepts.
    return hex("4bd9270000") + le16(104) + utf16_field(name, 31) + fields;
}

// Takes plain numbers and not a QDate, because the tests need dates a QDate cannot hold, such as
// month 99 or 30 February.
QByteArray dated(int start_y, int start_m, int start_d, int end_y, int end_m, int end_d)
{
    return hex("01") + le16(start_y) + QByteArray(1, char(start_m)) + QByteArray(1, char(start_d)) +
           le16(end_y) + QByteArray(1, char(end_m)) + QByteArray(1, char(end_d)) + hex("071e082d") +
           le16(15) + hex("1f");
}

} // namespace

TEST(positioning_protocol, requests_are_byte_exact)
{
    const class_protocol_diag d;
    unsigned short interval = 30;
    // Sent as four bytes, 201c0000, while the interval has two: 30 is 1e00.
    unsigned int duration = 7200;
    class_positioning_scheduled ranged = walk();
    class_positioning_scheduled open = walk();
    open.has_end_date = false; // end_date still holds a date: it must not go out
    class_positioning_scheduled long_name = walk();
    // A schedule name that is too long is cut to 31 units, with no closing zero, and still sent; a
    // member's name would be refused.
    long_name.name = QString(40, QLatin1Char('w'));
    class_positioning_scheduled no_time = walk();
    no_time.start_time = QTime();
    class_positioning_scheduled edit_open = walk();
    edit_open.end_date_ful_str = QStringLiteral("99999999");
    edit_open.has_end_date = true; // the text decides, not the flag
    class_positioning_scheduled edit_bad = walk();
    // The text is read in parts of 4, 2 and 2 characters. "ab" is no number and goes out as month
    // 0, while year and day are kept: e807 00 1f.
    edit_bad.end_date_ful_str = QStringLiteral("2024ab31");

    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    } rows[] = {
        {"count", [&](class_send_cmd& c) { return d.make_get_postioning_scheduled_num_cmd(c); },
         hex("4bd92600")},
        {"get 0x0102", [&](class_send_cmd& c) { return d.make_get_postioning_scheduled_cmd(c, 0x0102); },
         hex("4bd927000201")},
        {"delete 7", [&](class_send_cmd& c) { return d.make_delete_postioning_scheduled_cmd(c, 7); },
         hex("4bd929000700")},
        {"get continuous", [&](class_send_cmd& c) { return d.make_get_postioning_continous_cmd(c); },
         hex("4bd92b00")},
        {"set continuous 30 s for 7200 min",
         [&](class_send_cmd& c) { return d.make_set_postioning_continous_cmd(c, interval, duration); },
         hex("4bd92c001e00201c0000")},
        {"add with a date range",
         [&](class_send_cmd& c) { return d.make_add_postioning_scheduled_cmd(c, ranged); },
         hex("4bd92800") + utf16_field("Walk", 31) + walk_tail("e8070c1f")},
        {"add without a date range: 9999-99-99",
         [&](class_send_cmd& c) { return d.make_add_postioning_scheduled_cmd(c, open); },
         hex("4bd92800") + utf16_field("Walk", 31) + walk_tail("0f276363")},
        {"add with a 40-character name: its first 31 units",
         [&](class_send_cmd& c) { return d.make_add_postioning_scheduled_cmd(c, long_name); },
         hex("4bd92800") + utf16_field(QString(31, QLatin1Char('w')), 31) + walk_tail("e8070c1f")},
        {"an unset time goes out as 00:00",
         [&](class_send_cmd& c) { return d.make_add_postioning_scheduled_cmd(c, no_time); },
         hex("4bd92800") + utf16_field("Walk", 31) + hex("01") + le16(2024) + hex("0401e8070c1f0000082d") +
             le16(15) + hex("1f")},
        {"edit with the end date from its text",
         [&](class_send_cmd& c) { return d.make_edit_postioning_scheduled_cmd(c, ranged); },
         hex("4bd92a00") + le16(3) + le16(104) + utf16_field("Walk", 31) + walk_tail("e8070c1f")},
        {"edit with 99999999",
         [&](class_send_cmd& c) { return d.make_edit_postioning_scheduled_cmd(c, edit_open); },
         hex("4bd92a00") + le16(3) + le16(104) + utf16_field("Walk", 31) + walk_tail("0f276363")},
        {"edit with a part that is not a number",
         [&](class_send_cmd& c) { return d.make_edit_postioning_scheduled_cmd(c, edit_bad); },
         hex("4bd92a00") + le16(3) + le16(104) + utf16_field("Walk", 31) + walk_tail("e807001f")},
    };
    for (const row& r : rows) {
        class_send_cmd cmd;
        // Old bytes in both fields show that a request replaces what the command held and does not
        // add to it.
        cmd.data = "stale";
        cmd.header = "stale";
        // None of these inputs is refused: the cut name, the unset time and the unreadable month
        // are sent as well.
        EXPECT_EQ(r.make(cmd), 0) << r.name;
        EXPECT_EQ(cmd.data.toHex(), r.data.toHex()) << r.name;
        EXPECT_EQ(cmd.header, r.data.left(4)) << r.name;
        EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG) << r.name;
    }
    class_send_cmd add, edit;
    d.make_add_postioning_scheduled_cmd(add, ranged);
    d.make_edit_postioning_scheduled_cmd(edit, ranged);
    // 4 header bytes, 62 for the name and 16 for the fields after it. An edit has 4 more, id and
    // number, which also moves its end date from 71 to 75.
    EXPECT_EQ(add.data.size(), 82);
    EXPECT_EQ(edit.data.size(), 86);
    EXPECT_EQ(edit.data.mid(75, 4), hex("e8070c1f")) << "the end date at 75 to 78";
    EXPECT_EQ(add.data.mid(71, 4), hex("e8070c1f")) << "the end date at 71 to 74";
}

TEST(positioning_protocol, schedule_reply_fills_all_but_the_id)
{
    const class_protocol_diag d;
    const QByteArray exact = schedule_reply("Walk", dated(2024, 4, 1, 2024, 12, 31));
    ASSERT_EQ(exact.size(), 85);

    class_positioning_scheduled s;
    // The reply carries a number but no id, so the caller has to fill in the id itself. These
    // marks show that the decoder leaves id and valid alone.
    s.id = 77;
    s.valid = 9;
    ASSERT_EQ(d.parse_get_postioning_scheduled_rsp(s, reply(exact)), 0);
    EXPECT_EQ(s.id, 77) << "the caller's id stays";
    EXPECT_EQ(s.valid, 9);
    EXPECT_EQ(s.number, 104);
    EXPECT_EQ(s.name, QStringLiteral("Walk"));
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.start_date, QDate(2024, 4, 1));
    EXPECT_EQ(s.end_date, QDate(2024, 12, 31));
    EXPECT_TRUE(s.has_end_date);
    EXPECT_EQ(s.start_time, QTime(7, 30));
    EXPECT_EQ(s.end_time, QTime(8, 45));
    EXPECT_EQ(s.interval, 15);
    EXPECT_EQ(s.week_days, 31);
    EXPECT_EQ(s.end_date_ful_str, QStringLiteral("20241231"));

    class_positioning_scheduled l = s;
    // Unlike the member replies, a schedule reply may be longer than its record. The week days are
    // its last byte, at 84, and the 0x55 bytes behind it must not leak in.
    ASSERT_EQ(d.parse_get_postioning_scheduled_rsp(l, reply(exact + QByteArray(100, '\x55'))), 0);
    EXPECT_EQ(l.week_days, 31) << "a long reply is read to the record's length";

    // A reply cut after the end hour is no schedule ending at 8:00 every day.
    EXPECT_EQ(d.parse_get_postioning_scheduled_rsp(l, reply(exact.left(81))), 3);
    // The end hour is at byte 80, so 81 bytes stop just before the end minute. The values still
    // here come from the long reply above, which shows that nothing is written before the length
    // is checked.
    EXPECT_EQ(l.end_time, QTime(8, 45));
    EXPECT_EQ(l.week_days, 31);

    class_positioning_scheduled kept = s;
    QByteArray refused = exact;
    refused[4] = 1;
    EXPECT_EQ(d.parse_get_postioning_scheduled_rsp(kept, reply(refused)), 1);
    // The bare header has no status byte to look at, so it counts as short, not as refused.
    EXPECT_EQ(d.parse_get_postioning_scheduled_rsp(kept, reply(exact.left(4))), 3);
    EXPECT_EQ(kept.name, QStringLiteral("Walk"));
    EXPECT_EQ(kept.end_date_ful_str, QStringLiteral("20241231"));
}

TEST(positioning_protocol, schedule_end_dates)
{
    const class_protocol_diag d;
    // The three expected values are separate results. The text keeps the digits as sent, padded
    // with zeros, so 8500, 1, 2 gives "85000102" even where the date is limited to 7999-12-31. The
    // flag is false for year 9999, even with a real month and day, and when the date bytes are
    // zeros. It can be true beside an invalid date, as for 30 February, so a caller must also test
    // end_date.isValid().
    struct row
    {
        const char* name;
        QByteArray fields;
        QDate end_date;
        bool has_end_date;
        const char* end_text;
    } rows[] = {
        {"end year 8500", dated(2024, 4, 1, 8500, 1, 2), QDate(7999, 12, 31), true, "85000102"},
        {"end year 8000", dated(2024, 4, 1, 8000, 12, 31), QDate(7999, 12, 31), true, "80001231"},
        {"end year 7999", dated(2024, 4, 1, 7999, 12, 31), QDate(7999, 12, 31), true, "79991231"},
        {"no date range", dated(2024, 4, 1, 9999, 99, 99), QDate(), false, "99999999"},
        {"no date range, its month and day a date", dated(2024, 4, 1, 9999, 11, 1), QDate(9999, 11, 1), false,
         "99991101"},
        {"all date bytes zero", dated(0, 0, 0, 0, 0, 0), QDate(), false, "00000000"},
        {"no start, an end", dated(0, 0, 0, 2024, 6, 1), QDate(2024, 6, 1), true, "20240601"},
        {"no start, end month only", dated(0, 0, 0, 0, 6, 0), QDate(), true, "00000600"},
        {"an end that is no date", dated(2024, 4, 1, 2024, 2, 30), QDate(), true, "20240230"},
    };
    for (const row& r : rows) {
        // A new schedule for each row, so that no date or flag from the row before can pass for a
        // decoded one.
        class_positioning_scheduled s;
        ASSERT_EQ(d.parse_get_postioning_scheduled_rsp(s, reply(schedule_reply("x", r.fields))), 0) << r.name;
        EXPECT_EQ(s.end_date, r.end_date) << r.name;
        EXPECT_EQ(s.end_date.isValid(), r.end_date.isValid()) << r.name;
        EXPECT_EQ(s.has_end_date, r.has_end_date) << r.name;
        EXPECT_EQ(s.end_date_ful_str, QLatin1String(r.end_text)) << r.name;
    }
}

TEST(positioning_protocol, a_hostile_schedule_count_stays_inside_the_id_array)
{
    const class_protocol_diag d;
    // The 500 in this reply would run far past the 20 ids the array is meant for; the count handed
    // back is 20.
    QByteArray body = hex("4bd9260000") + le16(20) + le16(500);
    for (int k = 0; k < 20; ++k)
        body += le16(k + 1);
    body += le16(999); // beyond the 20 ids
    // The 21st slot is a guard. If the decoder went one id too far, 999 would replace 0xBEEF
    // there.
    unsigned short first = 0, count = 0, ids[21] = {};
    ids[20] = 0xBEEF;
    ASSERT_EQ(d.parse_get_postioning_scheduled_num_rsp(first, count, ids, reply(body)), 0);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(ids[19], 20);
    EXPECT_EQ(ids[20], 0xBEEF) << "no 21st id is written";

    // This reply ends after a single id. The results of the call before must stay, so ids[0] is
    // still 1 and not 9.
    EXPECT_EQ(d.parse_get_postioning_scheduled_num_rsp(
                  first, count, ids, reply(hex("4bd9260000") + le16(20) + le16(2) + le16(9))),
              3)
        << "a count reply cut short";
    EXPECT_EQ(count, 20);
    EXPECT_EQ(ids[0], 1);

    unsigned short i = 0;
    unsigned int t = 0;
    // The interval is read from two bytes and the duration from four, the same widths as in the
    // set request.
    ASSERT_EQ(d.parse_get_postioning_continous_rsp(i, t, reply(hex("4bd92b0000") + le16(3600) + le32(1440))),
              0);
    EXPECT_EQ(i, 3600);
    EXPECT_EQ(t, 1440u);
}
