// The general settings requests byte for byte, and their reply decoders on short,
// exact and long replies.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using td_test::hex;
using td_test::le16;
using td_test::reply;
using td_test::utf16_field;

// Exercises the request builders and reply decoders of class_protocol_diag directly, with no
// device or router. Two tests use tables whose rows wrap one builder or decoder in a lambda, so a
// single loop applies the same checks to all of them. Decoders that return data give 0 for a good
// status, 1 for a failure status and 3 for a reply too short for its record; decoders that return
// a status alone give 1 when it is missing. On a failure status the name is left alone, while the
// clock and beep values are still written.
TEST(general_protocol, requests_are_byte_exact)
{
    // The object is const, so the builders and decoders used here must be const methods and cannot
    // keep state from one call to the next.
    const class_protocol_diag d;
    const QString forty = QString(40, QLatin1Char('n'));
    struct row
    {
        const char* name;
        // The lambdas capture d and forty by reference, which holds because the table is used up
        // before this function returns.
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    } rows[] = {
        {"get name", [&](class_send_cmd& c) { return d.make_get_personal_device_name_cmd(c); },
         hex("4bd90000")},
        {"set name", [&](class_send_cmd& c) { return d.make_set_personal_device_name_cmd(c, "Taro"); },
         hex("4bd90100") + utf16_field("Taro", 31)},
        {"set a 40-character name: its first 31 units",
         [&](class_send_cmd& c) { return d.make_set_personal_device_name_cmd(c, forty); },
         hex("4bd90100") + utf16_field(forty.left(31), 31)},
        {"a surrogate pair the field cannot hold whole is left out",
         [&](class_send_cmd& c) {
             // 30 letters and a surrogate pair make 32 units. Cutting at 31 would send the first
             // half of the pair alone, so the cut moves back to 30 and the last unit of the field
             // is zero.
             return d.make_set_personal_device_name_cmd(c, QString(30, 'a') +
                                                               QString::fromUtf8("\xF0\x9F\x98\x80"));
         },
         hex("4bd90100") + utf16_field(QString(30, 'a'), 31)},
        {"get clock", [&](class_send_cmd& c) { return d.make_get_device_time_cmd(c); }, hex("4bd90d00")},
        {"set clock 2014-03-05 12:30",
         [&](class_send_cmd& c) { return d.make_set_device_time_cmd(c, 2014, 3, 5, 12, 30); },
         hex("4bd90e00de0703050c1e")},
        {"resend mail", [&](class_send_cmd& c) { return d.make_resend_of_mail_cmd(c); }, hex("4bd91300")},
        {"get beep", [&](class_send_cmd& c) { return d.make_get_beep_function_cmd(c); }, hex("4bd93200")},
        {"set beep 1, 2, 3", [&](class_send_cmd& c) { return d.make_set_beep_function_cmd(c, 1, 2, 3); },
         hex("4bd93300010203")},
        {"preview 3, 1, 5", [&](class_send_cmd& c) { return d.make_preview_beep_pattern_cmd(c, 3, 1, 5); },
         hex("4bd93900030105")},
    };
    for (const row& r : rows) {
        class_send_cmd cmd;
        // Data, header and kind are filled with wrong values first, so a builder that forgets to
        // set one of them, or appends to old data, fails the checks below.
        cmd.data = "stale";
        cmd.header = "stale";
        cmd.kind = class_send_cmd::KIND_AT;
        EXPECT_EQ(r.make(cmd), 0) << r.name;
        // Both sides are compared as hex text, so a failure prints readable bytes.
        EXPECT_EQ(cmd.data.toHex(), r.data.toHex()) << r.name;
        // The header is a copy of the first four bytes of the data, which still contains them.
        EXPECT_EQ(cmd.header, r.data.left(4)) << r.name;
        EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG) << r.name;
    }
    class_send_cmd name;
    d.make_set_personal_device_name_cmd(name, forty);
    // 4 header bytes and 31 units of 2 bytes make 66, whatever the length of the name given.
    EXPECT_EQ(name.data.size(), 66);
}

TEST(general_protocol, device_name_reply)
{
    const class_protocol_diag d;
    QString name = QStringLiteral("keep");

    // A full name reply has 67 bytes: 4 of header, 1 of status and 62 of name field.
    EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(hex("4bd9000000") + utf16_field("Kumo", 31))),
              0);
    EXPECT_EQ(name, QStringLiteral("Kumo"));

    const QString full = QString::fromUtf8("山田太郎のロームレットは三十一文字ちょうどの名前ですよね、はい");
    // The literal must fill the field exactly. One character fewer would leave a zero unit at the
    // end, and the case without a terminator would no longer be tested.
    ASSERT_EQ(full.size(), 31);
    const QByteArray exact = hex("4bd9000000") + utf16_field(full, 31);
    ASSERT_EQ(exact.size(), 67);
    EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(exact)), 0);
    EXPECT_EQ(name, full) << "a field without a zero unit ends with the field";
    EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(exact + utf16_field("tail", 8))), 0);
    EXPECT_EQ(name, full) << "bytes beyond the field are not read";

    name = QStringLiteral("keep");
    // The whole field is present here, so it is the status alone that keeps the name from being
    // written.
    EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(hex("4bd9000001") + utf16_field("Kumo", 31))),
              1);
    EXPECT_EQ(name, QStringLiteral("keep"));
    // A reply that stops before its record ends is a failed read (3), not a name
    // read as far as it goes: 4B D9 00 00 00 41 is no device called "A".
    for (const QByteArray& cut : {hex("4bd90000"), hex("4bd9000000"), hex("4bd900000041"), exact.left(66)}) {
        // The cuts leave 4, 5, 6 and 66 bytes: no status, no name, half a unit, and one byte short
        // of the full record. The first also gives 3, whereas the decoders of status replies give
        // 1 for a missing status.
        EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(cut)), 3) << cut.size();
        EXPECT_EQ(name, QStringLiteral("keep")) << cut.size();
    }
    EXPECT_EQ(d.parse_get_personal_device_name_cmd(name, reply(hex("4bd9000000") + utf16_field("", 31))), 0);
    EXPECT_EQ(name, QString()) << "an empty name field is an empty name";
}

TEST(general_protocol, clock_and_beep_replies)
{
    const class_protocol_diag d;
    unsigned short year = 1;
    unsigned char month = 1, day = 1, hour = 1, minute = 1;
    EXPECT_EQ(
        d.parse_get_device_time_rsp(reply(hex("4bd90d0000de0703050c1e")), year, month, day, hour, minute), 0);
    EXPECT_EQ(year, 2014);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 30);

    // Cut short, the clock is not read: its missing hour and minute are not 00:00.
    EXPECT_EQ(d.parse_get_device_time_rsp(reply(hex("4bd90d0000df070406")), year, month, day, hour, minute),
              3)
        << "a 9-byte clock reply";
    // The cut reply carried DF 07, which is 2015. The year still being 2014 shows that the length
    // is judged before anything is written.
    EXPECT_EQ(year, 2014);
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 30);

    EXPECT_EQ(
        d.parse_get_device_time_rsp(reply(hex("4bd90d0001df0704060d1fffff")), year, month, day, hour, minute),
        1);
    // Status 1 gives result 1, but DF 07 has become 2015 and 1F has become 31. A caller must
    // therefore look at the result before using the values; the two FF bytes at the end are
    // ignored.
    EXPECT_EQ(year, 2015) << "the values are written whatever the status";
    EXPECT_EQ(minute, 31);

    unsigned char b1 = 9, b2 = 9, b3 = 9;
    EXPECT_EQ(d.parse_get_beep_function_rsp(reply(hex("4bd9320000010203")), b1, b2, b3), 0);
    EXPECT_EQ(b1, 1);
    EXPECT_EQ(b2, 2);
    EXPECT_EQ(b3, 3);
    // Six bytes hold the status and one of the three values. The record needs eight, so the lone 3
    // is not stored in b1.
    EXPECT_EQ(d.parse_get_beep_function_rsp(reply(hex("4bd932000003")), b1, b2, b3), 3);
    EXPECT_EQ(d.parse_get_beep_function_rsp(reply(hex("4bd93200")), b1, b2, b3), 3);
    EXPECT_EQ(b1 + b2 + b3, 6) << "a short reply writes nothing";
    // Status 2 also comes back as 1, so the result tells success from failure and does not pass on
    // the device's own number. The values 4, 5 and 6 are written all the same.
    EXPECT_EQ(d.parse_get_beep_function_rsp(reply(hex("4bd9320002040506ff")), b1, b2, b3), 1);
    EXPECT_EQ(b3, 6);
}

TEST(general_protocol, status_replies)
{
    const class_protocol_diag d;
    struct row
    {
        const char* name;
        std::function<int(const class_response_cmd&)> parse;
    } rows[] = {
        {"set name", [&](const class_response_cmd& r) { return d.parse_set_personal_device_name_cmd(r); }},
        {"set clock", [&](const class_response_cmd& r) { return d.parse_set_device_time_rsp(r); }},
        {"set beep", [&](const class_response_cmd& r) { return d.parse_set_beep_function_rsp(r); }},
        {"preview", [&](const class_response_cmd& r) { return d.parse_preview_beep_pattern_rsp(r); }},
        {"resend mail", [&](const class_response_cmd& r) { return d.parse_resend_of_mail_rsp(r); }},
    };
    for (const row& r : rows) {
        // The same bytes, with command number 0, serve all five decoders, so these decoders go by
        // the status and do not compare the command in the header.
        EXPECT_EQ(r.parse(reply(hex("4bd9000000"))), 0) << r.name;
        EXPECT_EQ(r.parse(reply(hex("4bd900000000ffff"))), 0) << r.name << ": a long reply";
        EXPECT_EQ(r.parse(reply(hex("4bd9000002"))), 1) << r.name;
        // With no data record to cut short, a missing status counts as a plain failure, 1, and not
        // as the 3 of the data decoders.
        EXPECT_EQ(r.parse(reply(hex("4bd90000"))), 1) << r.name << ": no status";
        EXPECT_EQ(r.parse(reply(QByteArray())), 1) << r.name << ": empty";
    }
}
