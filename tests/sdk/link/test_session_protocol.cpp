// The login-session requests and the member-list reply, byte for byte.
#include "class_protocol_diag.h"
#include "test_reply.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using td_test::hex;
using td_test::reply;

} // namespace

// The table pins the whole request, padding included, since a field of the wrong width would shift
// or shorten what the device reads.
TEST(session_protocol, requests_are_byte_exact)
{
    class_protocol_diag diag;
    QString pw = QStringLiteral("abc123");
    QString ten = QStringLiteral("0123456789");
    QString empty;
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // A password field is 11 bytes, ten characters and at least one zero. The verify request puts
    // a flag byte in front, 01 with a password and 00 for the "is saved" question, which makes 12
    // bytes after the header. In the clock request the year is little-endian, de 07 for 2014, and
    // the other parts take one byte each: 0c is 12 and 1e is 30.
    const row rows[] = {
        {"login", [&](class_send_cmd& c) { return diag.make_send_login_to_device_cmd(c); },
         hex("4bd9400000000000")},
        {"logout", [&](class_send_cmd& c) { return diag.make_send_logout_to_device_cmd(c); },
         hex("4bd94700")},
        {"crash", [&](class_send_cmd& c) { return diag.make_simulate_crash_cmd(c); }, hex("4bd94500")},
        {"resend", [&](class_send_cmd& c) { return diag.make_resend_password_cmd(c); }, hex("4bd90c00")},
        {"verify", [&](class_send_cmd& c) { return diag.make_compare_password_cmd(c, pw, true); },
         hex("4bd90a00016162633132330000000000")},
        {"verify ten", [&](class_send_cmd& c) { return diag.make_compare_password_cmd(c, ten, true); },
         hex("4bd90a000130313233343536373839") + QByteArray(1, '\0')},
        {"is saved", [&](class_send_cmd& c) { return diag.make_compare_password_cmd(c, empty, false); },
         hex("4bd90a00") + QByteArray(12, '\0')},
        {"set password", [&](class_send_cmd& c) { return diag.make_set_password_cmd(c, pw); },
         hex("4bd90b00616263313233") + QByteArray(5, '\0')},
        {"clock", [&](class_send_cmd& c) { return diag.make_set_device_time_cmd(c, 2014, 3, 5, 12, 30); },
         hex("4bd90e00de0703050c1e")},
        {"member list", [&](class_send_cmd& c) { return diag.make_setting_get_member_list_cmd(c); },
         hex("4bd92000")},
    };
    for (const row& r : rows) {
        class_send_cmd c;
        // Old contents in all three fields show that these builders replace them.
        c.data = "old";
        c.header = "old";
        c.kind = class_send_cmd::KIND_AT;
        EXPECT_EQ(r.make(c), 0) << r.name;
        // Compared as hex text, so that a mismatch prints readable bytes.
        EXPECT_EQ(c.data.toHex(), r.data.toHex()) << r.name;
        EXPECT_EQ(c.header.toHex(), r.data.left(4).toHex()) << r.name;
        EXPECT_EQ(c.kind, class_send_cmd::KIND_DIAG) << r.name;
    }
}

// A password longer than its field, or not plain ASCII, is refused whole: never cut,
// never turned into other bytes, and no request is left to send.
TEST(session_protocol, passwords_outside_the_field_are_refused)
{
    class_protocol_diag diag;
    // The last entry is plain ASCII but holds a NUL, which would end the text early inside a
    // zero-padded field.
    const QString bad[] = {
        QStringLiteral("01234567890"),     // eleven characters
        QString::fromUtf8("pass\xc3\xa9"), // é
        QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"),
        QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
    };
    for (QString pw : bad) {
        // Both builders that carry a password have to refuse it, so each entry goes through the
        // two of them.
        for (int set = 0; set < 2; ++set) {
            class_send_cmd c;
            c.data = "old";
            c.header = "old";
            const int r =
                set ? diag.make_set_password_cmd(c, pw) : diag.make_compare_password_cmd(c, pw, true);
            // Only a nonzero result is required; the particular code is left open.
            EXPECT_NE(r, 0) << pw.toStdString();
            EXPECT_TRUE(c.data.isEmpty());
            EXPECT_TRUE(c.header.isEmpty());
        }
    }
}

TEST(session_protocol, member_list_reply_must_be_69_bytes)
{
    class_protocol_diag diag;
    // Status at 4, second number 7 at 5, count 2 at 7, then thirty 16-bit indexes from 9: 9 + 60 =
    // 69. Index k lies at 9 + 2 * k, which puts the thirtieth at 67.
    QByteArray good = hex("4bd92000"
                          "00"
                          "0700"
                          "0200") +
                      QByteArray(60, '\0');
    good[9] = 5;  // first index
    good[11] = 9; // second index
    good[67] = 1; // thirtieth index
    ASSERT_EQ(good.size(), 69);

    int count = -1, second = -1, indexes[30];
    // Filled with -1 so that a 0 in an unused slot proves it was written.
    std::fill(std::begin(indexes), std::end(indexes), -1);
    ASSERT_EQ(diag.parse_setting_get_member_list_cmd(count, second, indexes, reply(good)), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(indexes[0], 5);
    EXPECT_EQ(indexes[1], 9);
    EXPECT_EQ(indexes[2], 0);
    EXPECT_EQ(indexes[29], 1); // all thirty are written, whatever the count

    // The length has to match exactly: one byte more is refused just like one byte less, unlike
    // the status decoders that accept a longer reply.
    for (int size : {68, 70, 4}) {
        // For 70, left() can return only the 69 bytes there are, and the append below adds the
        // extra zero.
        QByteArray p = good.left(size);
        p.append(QByteArray(std::max(0, size - p.size()), '\0'));
        count = second = -1;
        EXPECT_EQ(diag.parse_setting_get_member_list_cmd(count, second, indexes, reply(p)), 3) << size;
        EXPECT_EQ(count, -1);
    }
    // The right length with status 1: refused by the status, with the count left at -1.
    QByteArray refused = good;
    refused[4] = 1;
    count = -1;
    EXPECT_EQ(diag.parse_setting_get_member_list_cmd(count, second, indexes, reply(refused)), 1);
    EXPECT_EQ(count, -1);
}

TEST(session_protocol, clock_reply_is_judged_by_its_status)
{
    class_protocol_diag diag;
    // A clock reply without its status counts as a plain failure, 1, not as a short read.
    EXPECT_EQ(diag.parse_set_device_time_rsp(reply(hex("4bd90e0000"))), 0);
    EXPECT_EQ(diag.parse_set_device_time_rsp(reply(hex("4bd90e0001"))), 1);
    EXPECT_EQ(diag.parse_set_device_time_rsp(reply(hex("4bd90e00"))), 1); // no status byte
}
