// The member and log-deletion requests, byte for byte, and their reply decoders
// with short, exact and long replies and hostile counts.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"

#include <functional>

using td_test::hex;
using td_test::le16;
using td_test::reply;
using td_test::utf16_field;

namespace {

// Checks the wire format of the member and log-deletion commands without a device. Requests from
// the make methods are compared with byte strings built by hand, and the parse methods are fed
// built replies. Numbers travel low byte first, flags as one byte per bit, and member texts as
// UTF-16 in fields of fixed size. The decoders tested here return 0 for a good reply, 1 for one
// whose status or result is not zero, and 3 for one of the wrong length. This sample gives its
// fields different values, so that swapped fields or bytes show up.
class_member sample_member()
{
    class_member m;
    m.index = 7;
    m.id = 0x1234;
    m.name = QString::fromUtf8("山田");
    m.email = QStringLiteral("y@example.jp");
    m.phone = QStringLiteral("09012345678");
    // 0x8D sets bits 0, 2, 3 and 7.
    m.flags = 0x8D; // commands, continuous, scheduled, status
    return m;
}

// Spreads the flags over eight bytes, lowest bit first: 0x8D becomes 01 00 01 01 00 00 00 01.
QByteArray flag_bytes(quint8 flags)
{
    QByteArray b;
    for (int bit = 0; bit < 8; ++bit)
        b.append(char((flags >> bit) & 1));
    return b;
}

// A one-member reply: status, id, flags, then the three fields.
QByteArray one_member_reply(quint8 status, int id, const QByteArray& flags, const QString& name,
                            const QString& email = QString(), const QString& phone = QString())
{
    // utf16_field counts in 2-byte units, so the reply is 4 + 1 + 2 + 8 + 62 + 258 + 24 = 359
    // bytes, the exact length the decoder asks for.
    return hex("4bd92100") + QByteArray(1, char(status)) + le16(id) + flags + utf16_field(name, 31) +
           utf16_field(email, 129) + utf16_field(phone, 12);
}

} // namespace

TEST(members_protocol, requests_are_byte_exact)
{
    class_protocol_diag d;
    class_member m = sample_member();
    QString history = QStringLiteral("fm/history_log.txt");
    QString position = QString::fromUtf8("fs:/fm/ログ.log");
    const QByteArray texts = utf16_field(m.name, 31) + utf16_field(m.email, 129) + utf16_field(m.phone, 12);

    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // Two rows show how numbers are cut and ordered: index 0x10007 goes out as 0700, its low 16
    // bits only, and 258, which is 0x0102, as 0201. The padding of the position row is worked out
    // from the UTF-8 size because its three katakana take three bytes each.
    const row rows[] = {
        {"list", [&](class_send_cmd& c) { return d.make_setting_get_member_list_cmd(c); }, hex("4bd92000")},
        {"one", [&](class_send_cmd& c) { return d.make_setting_get_one_member_cmd(c, 0x10007); },
         hex("4bd921000700")},
        {"delete", [&](class_send_cmd& c) { return d.make_setting_delete_member_cmd(c, 258); },
         hex("4bd923000201")},
        {"add", [&](class_send_cmd& c) { return d.make_setting_add_member_cmd(c, m); },
         hex("4bd92200") + flag_bytes(0x8D) + texts},
        {"modify", [&](class_send_cmd& c) { return d.make_setting_modify_member_cmd(c, m); },
         hex("4bd924000700") + le16(0x1234) + flag_bytes(0x8D) + texts},
        {"history", [&](class_send_cmd& c) { return d.make_setting_history_delete_cmd(c, history); },
         hex("4bd93b00") + history.toUtf8() + QByteArray(512 - 18, '\0')},
        {"position", [&](class_send_cmd& c) { return d.make_setting_position_delete_cmd(c, position); },
         hex("4bd93d00") + position.toUtf8() + QByteArray(512 - position.toUtf8().size(), '\0')},
    };
    for (const row& x : rows)
        td_test::expect_request(x.name, x.make, x.data);
    class_send_cmd add, modify;
    d.make_setting_add_member_cmd(add, m);
    d.make_setting_modify_member_cmd(modify, m);
    // Both carry 344 bytes of text. Add puts 4 header and 8 flag bytes before them, 356 in all;
    // modify has 4 more for index and id, 360.
    EXPECT_EQ(add.data.size(), 356);
    EXPECT_EQ(modify.data.size(), 360);
    // The offsets follow from the field sizes: 4 + 8 = 12 for the name, 12 + 62 = 74 for the
    // e-mail, 74 + 258 = 332 for the phone. In a modify they are each 4 higher.
    EXPECT_EQ(add.data.mid(12, 4), utf16_field(m.name, 2)) << "name at 12";
    // The explicit length 2 is needed, since a byte array made from the bare literal would end at
    // the zero.
    EXPECT_EQ(add.data.mid(74, 2), QByteArray("y\0", 2)) << "e-mail at 74";
    EXPECT_EQ(add.data.mid(332, 2), QByteArray("0\0", 2)) << "phone at 332";
    EXPECT_EQ(modify.data.mid(16, 4), utf16_field(m.name, 2)) << "name at 16";
    EXPECT_EQ(modify.data.mid(78, 2), QByteArray("y\0", 2));
    EXPECT_EQ(modify.data.mid(336, 2), QByteArray("0\0", 2));
}

TEST(members_protocol, texts_fill_their_fields_and_longer_ones_are_refused)
{
    class_protocol_diag d;
    class_member m;
    // The three texts are one unit shorter than their fields of 31, 129 and 12 units, which leaves
    // room for just the closing zero.
    m.name = QString(30, QLatin1Char('n'));
    m.email = QString(128, QLatin1Char('e'));
    m.phone = QString(11, QLatin1Char('1'));
    class_send_cmd cmd;
    ASSERT_EQ(d.make_setting_add_member_cmd(cmd, m), 0);
    EXPECT_EQ(cmd.data.mid(12, 62), utf16_field(m.name, 30) + QByteArray(2, '\0'))
        << "30 characters fill 60 bytes, then a zero unit";
    // Byte 330 is the last unit of the e-mail field, right before the phone at 332. The phone's
    // own last unit is at 354, the end of the 356 bytes.
    EXPECT_EQ(cmd.data.mid(74 + 256, 2), QByteArray(2, '\0'));
    EXPECT_EQ(cmd.data.mid(332 + 22, 2), QByteArray(2, '\0'));

    // One unit more in any field: refused, nothing to send.
    const std::function<void(class_member&)> longer[] = {
        [](class_member& x) { x.name += QLatin1Char('n'); },
        [](class_member& x) { x.email += QLatin1Char('e'); },
        [](class_member& x) { x.phone += QLatin1Char('1'); },
    };
    for (const auto& grow : longer) {
        // Starts again from the member that fits and lengthens one field, so that field alone
        // causes the refusal.
        class_member big = m;
        grow(big);
        for (int modify = 0; modify < 2; ++modify) {
            class_send_cmd c;
            // Old content shows that a refusal empties the command; a caller that ignores the
            // result then has no earlier request left to send.
            c.data = "stale";
            EXPECT_NE(
                modify ? d.make_setting_modify_member_cmd(c, big) : d.make_setting_add_member_cmd(c, big), 0);
            EXPECT_TRUE(c.data.isEmpty());
            EXPECT_TRUE(c.header.isEmpty());
        }
    }

    // Log names: 512 UTF-8 bytes fill the field; one more, or a zero character that
    // would make the device read another name, is refused.
    QString full(512, QLatin1Char('a'));
    QString over(513, QLatin1Char('a'));
    QString with_zero = QStringLiteral("fm/a") + QChar(0) + QStringLiteral("b");
    class_send_cmd log;
    // Unlike a member text, a log name may fill its field with no closing zero: 512 bytes plus the
    // header make 516.
    EXPECT_EQ(d.make_setting_history_delete_cmd(log, full), 0);
    EXPECT_EQ(log.data.size(), 516);
    EXPECT_NE(d.make_setting_history_delete_cmd(log, over), 0);
    // The command still held the 516 accepted bytes before this refused call.
    EXPECT_TRUE(log.data.isEmpty());
    EXPECT_NE(d.make_setting_position_delete_cmd(log, over), 0);
    EXPECT_NE(d.make_setting_history_delete_cmd(log, with_zero), 0);
    EXPECT_NE(d.make_setting_position_delete_cmd(log, with_zero), 0);
    EXPECT_TRUE(log.data.isEmpty());
}

TEST(members_protocol, replies_must_have_their_exact_length_and_a_zero_status)
{
    class_protocol_diag d;
    struct row
    {
        const char* name;
        QByteArray header;
        int length;
        std::function<int(const class_response_cmd&)> parse;
    };
    // The lambdas below share these outputs, so they must be reset before a case that expects them
    // untouched.
    int a = -7, b = -7, idx[30];
    class_member m;
    const row rows[] = {
        {"list", hex("4bd92000"), 69,
         [&](const class_response_cmd& r) { return d.parse_setting_get_member_list_cmd(a, b, idx, r); }},
        {"one", hex("4bd92100"), 359,
         [&](const class_response_cmd& r) { return d.parse_setting_get_one_member_cmd(m, r); }},
        {"add", hex("4bd92200"), 9,
         [&](const class_response_cmd& r) { return d.parse_setting_add_member_cmd(a, b, r); }},
        {"delete", hex("4bd92300"), 5,
         [&](const class_response_cmd& r) { return d.parse_setting_delete_member_cmd(b, r); }},
        {"modify", hex("4bd92400"), 5,
         [&](const class_response_cmd& r) { return d.parse_setting_modify_member_cmd(b, r); }},
        {"history", hex("4bd93b00"), 8,
         [&](const class_response_cmd& r) { return d.parse_setting_history_delete_cmd(b, r); }},
        {"position", hex("4bd93d00"), 8,
         [&](const class_response_cmd& r) { return d.parse_setting_position_delete_cmd(b, r); }},
    };
    for (const row& x : rows) {
        // A body of zeros is enough for a good reply: the length is right and the status is 0.
        const QByteArray good = x.header + QByteArray(x.length - 4, '\0');
        EXPECT_EQ(x.parse(reply(good)), 0) << x.name;
        for (const QByteArray& wrong :
             {good.left(x.length - 1), good + QByteArray(1, '\0'), x.header, QByteArray()}) {
            // The good reply above has written to the outputs, so they go back to known values for
            // each wrong length.
            a = b = -7;
            m = class_member();
            EXPECT_EQ(x.parse(reply(wrong)), 3) << x.name << " of " << wrong.size() << " bytes";
            EXPECT_EQ(a, -7) << x.name;
            // "name" is the text a new class_member starts with, so finding it here means the
            // decoder wrote nothing.
            EXPECT_EQ(m.name, QStringLiteral("name")) << x.name;
        }
        QByteArray refused = good;
        // Byte 4 is the status, or in the two log replies the low byte of the 32-bit result. The
        // length is still right, so the answer is 1 and not 3.
        refused[4] = 1;
        a = -7;
        m = class_member();
        EXPECT_EQ(x.parse(reply(refused)), 1) << x.name;
        // Only a is checked: b is where the delete, modify and log decoders put the status, and
        // they do so for a refusal too.
        EXPECT_EQ(a, -7) << x.name;
        EXPECT_EQ(m.name, QStringLiteral("name")) << x.name;
    }

    // The status of delete and modify, the 32-bit result of a log deletion, reach the caller.
    int status = -1;
    EXPECT_EQ(d.parse_setting_delete_member_cmd(status, reply(hex("4bd9230005"))), 1);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(d.parse_setting_modify_member_cmd(status, reply(hex("4bd9240000"))), 0);
    EXPECT_EQ(status, 0);
    // The bytes 00 00 00 01 are 0x01000000. A decoder that looked at the first byte only would
    // take this for success.
    EXPECT_EQ(d.parse_setting_history_delete_cmd(status, reply(hex("4bd93b0000000001"))), 1);
    EXPECT_EQ(status, 0x01000000);
}

TEST(members_protocol, the_member_list_never_counts_past_its_30_indexes)
{
    class_protocol_diag d;
    QByteArray body;
    for (int i = 0; i < 30; ++i)
        body += le16(100 + i);
    struct row
    {
        int count_on_wire;
        int count;
    };
    // Counts up to 30 pass as they are; 31 and 65535 come back as 30, so a caller may loop to
    // count over its 30 slots.
    for (const row& x : {row{0, 0}, row{2, 2}, row{30, 30}, row{31, 30}, row{0xFFFF, 30}}) {
        int count = -1, second = -1, idx[30] = {};
        ASSERT_EQ(
            d.parse_setting_get_member_list_cmd(
                count, second, idx, reply(hex("4bd9200000") + le16(0xBEEF) + le16(x.count_on_wire) + body)),
            0);
        EXPECT_EQ(count, x.count) << x.count_on_wire;
        // 0xBEEF has its top bit set and must come back as 48879, not as a negative number.
        EXPECT_EQ(second, 0xBEEF);
        EXPECT_EQ(idx[0], 100) << "all 30 indexes are written whatever the count";
        EXPECT_EQ(idx[29], 129);
    }
}

TEST(members_protocol, one_member_reads_its_texts_and_ors_its_flags)
{
    class_protocol_diag d;
    const QString name = QString::fromUtf8("山田 花子");
    QByteArray owner_set = flag_bytes(0x02);
    owner_set[1] = 7; // any non-zero byte sets its bit

    class_member m;
    m.index = 3;
    // The result below is 0x40 | 0x81 = 0xC1. A caller that wants just the device's flags must
    // hand in a member whose flags are 0.
    m.flags = 0x40; // kept: bits are ORed in, never cleared
    ASSERT_EQ(d.parse_setting_get_one_member_cmd(
                  m, reply(one_member_reply(0, 0x0102, flag_bytes(0x81), name, "h@example.jp", "0901"))),
              0);
    EXPECT_EQ(m.id, 0x0102);
    EXPECT_EQ(m.name, name);
    EXPECT_EQ(m.email, QStringLiteral("h@example.jp"));
    EXPECT_EQ(m.phone, QStringLiteral("0901"));
    EXPECT_EQ(m.flags, 0xC1);
    EXPECT_EQ(m.index, 3) << "the index is not the decoder's";

    // The owner bit: from the owner byte, or whenever the member handed in has index 0.
    struct row
    {
        int index;
        QByteArray flags;
        quint8 expected;
    };
    // With index 0 the owner bit comes out set although the flag bytes are zeros; with -1 it stays
    // clear. The owner byte 7 gives 0x02 for both indexes, so its value is not copied into the
    // flags.
    for (const row& x : {row{0, flag_bytes(0), 0x02}, row{-1, flag_bytes(0), 0}, row{5, owner_set, 0x02},
                         row{-1, owner_set, 0x02}}) {
        class_member o;
        o.index = x.index;
        ASSERT_EQ(d.parse_setting_get_one_member_cmd(o, reply(one_member_reply(0, 1, x.flags, "o"))), 0);
        EXPECT_EQ(o.flags, x.expected) << x.index;
    }

    // A field without a zero unit is read to its end, never beyond.
    QByteArray full = one_member_reply(0, 1, flag_bytes(0), QString(31, QLatin1Char('x')), "e", "p");
    class_member f;
    ASSERT_EQ(d.parse_setting_get_one_member_cmd(f, reply(full)), 0);
    // The e-mail "e" follows the name directly, so reading past the field would add that letter.
    // It also means that a read can return a 31-character name, one longer than an add accepts.
    EXPECT_EQ(f.name, QString(31, QLatin1Char('x')));
    EXPECT_EQ(f.email, QStringLiteral("e"));
}
