// The mail requests byte for byte, and the list, message and indication decoders on
// short, exact, long and hostile replies.
#include "class_protocol_diag.h"
#include "test_reply.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using td_test::get;
using td_test::hex;
using td_test::put;
using td_test::reply;

// A message reply (0x23) of 1090 bytes carrying one part.
QByteArray message_part(quint32 storage, quint32 total, const QByteArray& part, bool more, quint32 index = 7)
{
    // The reply has a fixed length: 706 bytes of fields, then a text field of 384, which makes
    // 1090. The decoder refuses a reply one byte shorter or longer, so each replace below must
    // write as many bytes as it removes, and a part may hold at most 384 bytes.
    QByteArray p(1090, '\0');
    p.replace(0, 4, hex("4b0e2300"));
    put(p, 7, storage);
    put(p, 15, index);
    put(p, 19, total);
    put(p, 23, 1); // unread
    put(p, 27, 1); // a received message
    // Year, month, day, hour, minute and second take two bytes each from offset 33, so the month
    // sits at 35, where the impossible-date case later writes 13.
    const quint16 when[] = {2014, 3, 5, 9, 7, 30};
    for (int i = 0; i < 6; ++i)
        put(p, 33 + 2 * i, when[i], 2);
    p[45] = more ? 1 : 0;
    // The length field is set from the real size here; the bounds test overwrites it afterwards to
    // make the field and the bytes disagree.
    put(p, 50, quint32(part.size()));
    p.replace(56, 11, "09012345678");
    p.replace(706, part.size(), part);
    return p;
}

QByteArray utf16(const QString& s)
{
    // Naming the SIM store selects UTF-16, two bytes a unit, so 300 units give 600 bytes. Text for
    // the device memory is encoded as UTF-8 instead.
    return class_protocol_diag_q31_sms::encode_body(s, MEMORY_LOCATION_SM);
}

} // namespace

TEST(mail_protocol, fixed_requests_are_byte_exact)
{
    // The lambdas in the table hold this object by reference, so it must outlive the loop that
    // runs them.
    class_protocol_diag d;
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // Numbers go out low byte first in four bytes: message 102 is 66 00 00 00 and offset 512 is 00
    // 02 00 00. The part request has a single byte between the command and the store code, so its
    // later fields start at odd offsets.
    const row rows[] = {
        {"box", [&](class_send_cmd& c) { return d.make_sms_get_box_cmd_q31(c, MEMORY_LOCATION_ME, 0); },
         hex("4b0e2000"
             "06000000"
             "00000000") +
             QByteArray(64, '\0')},
        {"list page", [&](class_send_cmd& c) { return d.make_sms_load_cmd_q31(c, MEMORY_LOCATION_SM, 3, 2); },
         hex("4b0e2100"
             "05000000"
             "03000000"
             "02000000")},
        {"usage",
         [&](class_send_cmd& c) { return d.make_sms_get_memory_usage_cmd_andriod(c, MEMORY_LOCATION_OTHER); },
         hex("4b0e2200"
             "07000000"
             "00000000")},
        {"usage, unknown store",
         [&](class_send_cmd& c) { return d.make_sms_get_memory_usage_cmd_q31(c, MEMORY_LOCATION_ALL); },
         hex("4b0e2200"
             "00000000"
             "00000000")},
        {"part",
         [&](class_send_cmd& c) { return d.make_sms_get_cmd_q31(c, 1, 102, 1, MEMORY_LOCATION_ME, 512); },
         hex("4b0e2300"
             "00"
             "06000000"
             "01000000"
             "66000000"
             "00020000"
             "00010000")},
        {"mark unread",
         [&](class_send_cmd& c) {
             // The last field is the inverse of the bool: false (unread) is sent as 1, and true
             // (read) as 0.
             return d.make_sms_set_status_cmd_q31(c, 0, 101, MEMORY_LOCATION_ME, false);
         },
         hex("4b0e2500"
             "06000000"
             "65000000"
             "00000000"
             "01000000")},
        {"mark read",
         [&](class_send_cmd& c) { return d.make_sms_set_status_cmd_q31(c, 3, 9, MEMORY_LOCATION_SM, true); },
         hex("4b0e2500"
             "05000000"
             "09000000"
             "03000000"
             "00000000")},
        {"delete",
         [&](class_send_cmd& c) {
             // The box goes out before the message id, although the id comes first among the
             // arguments: 104 is the 68 in the last field.
             return d.make_sms_delete_cmd_q31(c, 104, MEMORY_LOCATION_ME, MSG_TYPE(1), 1);
         },
         hex("4b0e2600"
             "06000000"
             "01000000"
             "68000000")},
        {"delete, unknown store",
         [&](class_send_cmd& c) {
             // A delete with an unknown store is still built, with store code 0. The last
             // argument, 0 here, fills the second field, which shows that the type argument of 1
             // is not what is sent there.
             return d.make_sms_delete_cmd_q31(c, 1, MEMORY_LOCATION(3), MSG_TYPE(1), 0);
         },
         hex("4b0e2600"
             "00000000"
             "00000000"
             "01000000")},
        {"delete all",
         [&](class_send_cmd& c) { return d.make_sms_delete_all_cmd_q31(c, MEMORY_LOCATION_ME, 1); },
         hex("4b0e2700"
             "06000000"
             "01000000")},
    };
    for (const row& r : rows) {
        class_send_cmd c;
        // All three members start with wrong values, so a builder that appends to the old data, or
        // forgets to set the header or the kind, fails the comparisons below.
        c.data = "old";
        c.header = "old";
        c.kind = class_send_cmd::KIND_AT;
        EXPECT_EQ(r.make(c), 0) << r.name;
        EXPECT_EQ(c.data.toHex(), r.data.toHex()) << r.name;
        // The header repeats the first four bytes of the data, which are the command id.
        EXPECT_EQ(c.header.toHex(), r.data.left(4).toHex()) << r.name;
        EXPECT_EQ(c.kind, class_send_cmd::KIND_DIAG) << r.name;
    }

    // Box, list and part requests name one store; for any other nothing is built.
    for (MEMORY_LOCATION bad : {MEMORY_LOCATION(0), MEMORY_LOCATION(3), MEMORY_LOCATION_ALL}) {
        class_send_cmd c;
        // The old bytes must be gone after a refusal, so a caller that ignores the result 3 has no
        // stale request left to send.
        c.data = "old";
        EXPECT_EQ(d.make_sms_get_box_cmd_q31(c, bad, 0), 3);
        EXPECT_TRUE(c.data.isEmpty());
        EXPECT_EQ(d.make_sms_load_cmd_q31(c, bad, 0, 0), 3);
        EXPECT_EQ(d.make_sms_get_cmd_q31(c, 0, 1, 1, bad, 0), 3);
        EXPECT_TRUE(c.data.isEmpty());
    }
}

TEST(mail_protocol, codes_map_both_ways)
{
    // The 99 is a marker: a failed mapping must return false and leave the output as it was.
    unsigned int storage = 99;
    EXPECT_FALSE(class_protocol_diag_q31_sms::memory_location_to_storage_type(storage, MEMORY_LOCATION_ALL));
    EXPECT_EQ(storage, 99u);
    const struct
    {
        MEMORY_LOCATION location;
        unsigned int code;
    } stores[] = {{MEMORY_LOCATION_ME, 6}, {MEMORY_LOCATION_SM, 5}, {MEMORY_LOCATION_OTHER, 7}};
    for (const auto& s : stores) {
        EXPECT_TRUE(class_protocol_diag_q31_sms::memory_location_to_storage_type(storage, s.location));
        EXPECT_EQ(storage, s.code);
        EXPECT_EQ(class_protocol_diag_q31_sms::storage_type_to_memory_location(s.code), s.location);
    }
    // Code 0 belongs to no store and maps to location 0, which is none of the three locations in
    // the table.
    EXPECT_EQ(class_protocol_diag_q31_sms::storage_type_to_memory_location(0), 0);

    // device status code -> status, folder -> the code and folder code sent back
    const struct
    {
        quint32 code;
        int status, folder;
        quint32 folder_code;
    } statuses[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 4, 3, 3}, {3, 8, 1, 1}, {4, 16, 2, 2}};
    // The status is one bit, 1 shifted left by the device code: code 3 gives 8. The folder numbers
    // differ by direction: code 2 reads as folder 3, code 3 as folder 1 and code 4 as folder 2,
    // while codes 0 and 1 both stay in folder 0.
    for (const auto& s : statuses) {
        class_msg m;
        class_protocol_diag_q31_sms::status_from_device(s.code, m);
        EXPECT_EQ(m.status, s.status) << s.code;
        EXPECT_EQ(m.folder, s.folder) << s.code;
        EXPECT_EQ(class_protocol_diag_q31_sms::status_to_device(s.status), s.code);
        EXPECT_EQ(class_protocol_diag_q31_sms::status_to_folder_code(s.status), s.folder_code);
    }
    class_msg odd;
    odd.folder = 5;
    // Code 9 is outside the table: the status is cleared to 0, but the folder set beforehand
    // stays.
    class_protocol_diag_q31_sms::status_from_device(9, odd);
    EXPECT_EQ(odd.status, 0);
    EXPECT_EQ(odd.folder, 5) << "an unknown code leaves the folder";
    // 63 has several status bits set and equals no single status; it falls to codes 4 and 2, the
    // same pair that status 16 gives.
    EXPECT_EQ(class_protocol_diag_q31_sms::status_to_device(63), 4u);
    EXPECT_EQ(class_protocol_diag_q31_sms::status_to_folder_code(63), 2u);

    const struct
    {
        quint32 code;
        int type;
    } types[] = {{1, 1}, {0, 2}, {4, 8}, {5, 16}};
    for (const auto& t : types) {
        EXPECT_EQ(class_protocol_diag_q31_sms::type_from_device(t.code), t.type);
        EXPECT_EQ(class_protocol_diag_q31_sms::type_to_device(t.type), t.code);
    }
    // The two fallbacks are not inverses: an unknown device code reads as type 0, yet type 0 is
    // sent as code 1, which would read back as type 1.
    EXPECT_EQ(class_protocol_diag_q31_sms::type_from_device(3), 0);
    EXPECT_EQ(class_protocol_diag_q31_sms::type_to_device(0), 1u);
}

// The 300-unit example: 600 bytes of UTF-16 go out as 256, 256 and 88 at 0, 256 and 512.
TEST(mail_protocol, a_send_of_300_units_goes_in_three_parts)
{
    class_protocol_diag d;
    class_msg m;
    m.number = QStringLiteral("09012345678");
    QString body;
    // The pattern repeats every 80 units, or 160 bytes. That does not divide the 256-byte step, so
    // a part copied from a neighbouring part's offset would not match.
    for (int i = 0; i < 300; ++i)
        body.append(QChar(0x3042 + i % 80));
    m.body = body;
    const QByteArray text = utf16(body);
    ASSERT_EQ(text.size(), 600);

    // The builder takes both variables by reference and moves them past the bytes it used, so the
    // loop must not advance them itself. The remaining count runs 600, 344, 88, 0.
    const char* position = text.constData();
    int remaining = text.size();
    const int lengths[] = {256, 256, 88};
    for (int part = 0; part < 3; ++part) {
        class_send_cmd c;
        // The offset is passed separately and is not worked out from the position, so the caller
        // must keep the two in step.
        ASSERT_EQ(d.make_sms_send_cmd_q31(c, position, remaining, unsigned(part * 256), m), 0);
        const QByteArray& p = c.data;
        // Every part has the same size, 95 bytes of fields and a text field of 384, even though
        // only 256 text bytes at most are sent in one part here.
        ASSERT_EQ(p.size(), 479);
        EXPECT_EQ(p.left(4).toHex(), "4b0e2400");
        EXPECT_EQ(c.header.toHex(), "4b0e2400");
        EXPECT_EQ(p.mid(4, 3).toHex(), "000000") << "a send: no store, no edit flag";
        EXPECT_EQ(get(p, 7), 6u);
        EXPECT_EQ(get(p, 11), 2u);
        EXPECT_EQ(get(p, 15), 0u);
        // The flag follows from what is left after this part: 344 and 88 bytes set it, 0 clears
        // it.
        EXPECT_EQ(int(p[19]), part < 2 ? 1 : 0) << "more parts follow";
        EXPECT_EQ(int(p[20]), 0) << "UTF-16";
        EXPECT_EQ(get(p, 21), 2u);
        EXPECT_EQ(get(p, 25), 1u);
        EXPECT_EQ(p.mid(29, 12), QByteArray(12, '\0'));
        // The total is that of the whole text and is repeated in each part; only the offset at 45
        // and the length at 49 change.
        EXPECT_EQ(get(p, 41), 600u);
        EXPECT_EQ(get(p, 45), unsigned(part * 256));
        EXPECT_EQ(get(p, 49), unsigned(lengths[part]));
        EXPECT_EQ(get(p, 53, 2), 11u);
        EXPECT_EQ(p.mid(55, 11), QByteArray("09012345678"));
        // The number field is 40 bytes from offset 55, so 11 digits leave 29 zero bytes before the
        // text at 95.
        EXPECT_EQ(p.mid(66, 29), QByteArray(29, '\0'));
        EXPECT_EQ(p.mid(95, lengths[part]), text.mid(part * 256, lengths[part]));
        // The unused end of the text field must be zero: 128 bytes after a full part and 296 after
        // the last one, which carries 88.
        EXPECT_EQ(p.mid(95 + lengths[part]), QByteArray(479 - 95 - lengths[part], '\0'));
    }
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(position, text.constData() + 600);

    class_msg nobody = m;
    nobody.number.clear();
    class_send_cmd c;
    position = text.constData();
    remaining = 600;
    // Without a recipient the result is 1. The text must stay unconsumed, so that a call with a
    // number can still start at the first byte.
    EXPECT_EQ(d.make_sms_send_cmd_q31(c, position, remaining, 0, nobody), 1);
    EXPECT_TRUE(c.data.isEmpty());
    EXPECT_EQ(remaining, 600) << "nothing built, nothing consumed";
}

TEST(mail_protocol, a_store_carries_the_message_fields)
{
    class_protocol_diag d;
    class_msg m;
    m.index = 42;
    m.status = 8;
    m.msg_type = 16;
    m.location = MEMORY_LOCATION_ME;
    m.number = QStringLiteral("0123456789012345678901234567890123456789-cut"); // 44 characters
    m.time = QDateTime(QDate(2014, 3, 5), QTime(12, 30, 45));
    // The accented letter takes two bytes in UTF-8, so five characters make six bytes. This tells
    // a byte count from a character count in the length fields.
    m.body = QString::fromUtf8("héllo");
    const QByteArray text = m.body.toUtf8();
    const char* position = text.constData();
    int remaining = text.size();

    class_send_cmd c;
    // The last argument selects add (true) or edit (false); the byte at offset 6 is its inverse, 1
    // for an edit.
    ASSERT_EQ(d.make_sms_add_edit_cmd_q31(c, position, remaining, 0, m, false), 0);
    const QByteArray& p = c.data;
    ASSERT_EQ(p.size(), 479);
    EXPECT_EQ(p.mid(4, 3).toHex(), "000101") << "store, edit";
    EXPECT_EQ(get(p, 7), 6u);
    EXPECT_EQ(get(p, 11), 1u) << "folder code of status 8";
    EXPECT_EQ(get(p, 15), 42u);
    EXPECT_EQ(int(p[19]), 0);
    EXPECT_EQ(int(p[20]), 4) << "UTF-8 in the device memory";
    // Status 8 is sent as code 3 here and as folder code 1 at offset 11, while type 16 becomes
    // code 5 in the next field.
    EXPECT_EQ(get(p, 21), 3u);
    EXPECT_EQ(get(p, 25), 5u);
    const quint32 when[] = {2014, 3, 5, 12, 30, 45};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(get(p, 29 + 2 * i, 2), when[i]) << i;
    EXPECT_EQ(get(p, 41), 6u) << "bytes of the whole UTF-8 text";
    EXPECT_EQ(get(p, 49), 6u);
    EXPECT_EQ(get(p, 53, 2), 40u) << "a longer number is cut to its field";
    EXPECT_EQ(p.mid(55, 40), m.number.left(40).toLatin1());
    EXPECT_EQ(p.mid(95, 6), text);
    EXPECT_EQ(remaining, 0);

    // An add to the SIM: UTF-16, add flag clear, a draft carries no time.
    class_msg sim = m;
    sim.location = MEMORY_LOCATION_SM;
    sim.status = 16;
    const QByteArray wide = utf16(sim.body);
    // The call before moved the position to the end of its text, so both variables must be set
    // again for each new message.
    position = wide.constData();
    remaining = wide.size();
    ASSERT_EQ(d.make_sms_add_edit_cmd_q31(c, position, remaining, 0, sim, true), 0);
    EXPECT_EQ(c.data.mid(4, 3).toHex(), "000100");
    EXPECT_EQ(get(c.data, 7), 5u);
    EXPECT_EQ(get(c.data, 11), 2u);
    EXPECT_EQ(int(c.data[20]), 0);
    EXPECT_EQ(get(c.data, 21), 4u);
    // The copy still holds the time of the first message, yet all twelve time bytes are zero.
    EXPECT_EQ(c.data.mid(29, 12), QByteArray(12, '\0'));
    // The same five characters now count as ten bytes, because the SIM text is UTF-16.
    EXPECT_EQ(get(c.data, 41), 10u);

    // An empty text is one part of length 0.
    class_msg empty = m;
    empty.body.clear();
    // With nothing remaining, even a null position is accepted; the request is still built, with
    // the more flag clear.
    position = nullptr;
    remaining = 0;
    ASSERT_EQ(d.make_sms_add_edit_cmd_q31(c, position, remaining, 0, empty, true), 0);
    EXPECT_EQ(get(c.data, 41), 0u);
    EXPECT_EQ(get(c.data, 49), 0u);
    EXPECT_EQ(int(c.data[19]), 0);
}

TEST(mail_protocol, list_entries_are_kept_by_type_and_end_at_the_end_id)
{
    class_protocol_diag d;
    // An entry needs 954 bytes: the text field starts at 698 and is 256 long. The id is at 14 and
    // the type at 22.
    QByteArray entry(954, '\0');
    entry.replace(0, 4, hex("4b0e2100"));
    put(entry, 14, 101);
    put(entry, 22, 1);
    // Three characters of three UTF-8 bytes each replace exactly nine bytes, which keeps the entry
    // at its full length.
    entry.replace(698, 9, QString::fromUtf8("件名あ").toUtf8());

    QList<q31_diag_load_sms_list_rsp> list;
    // The decoder appends to the caller's list, so entries collect over the calls of this test and
    // a skipped or failed reply must leave the count alone.
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(entry)), 0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().message_id(), 101u);
    EXPECT_EQ(list.first().text(), QString::fromUtf8("件名あ"));

    QByteArray other = entry;
    put(other, 22, 2);
    // A skipped entry still returns 0, so a caller goes on to the next one instead of taking it
    // for an error or the end.
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(other)), 0);
    EXPECT_EQ(list.size(), 1) << "an entry of another type is not kept";

    // A text that fills its 256 bytes without a zero is read no further than its field.
    QByteArray full = entry + QByteArray(10, 'Z');
    // The ten Z bytes follow directly after the field. A decoder that looked for a terminating
    // zero would take them into the text.
    full.replace(698, 256, QByteArray(256, 'a'));
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(full)), 0);
    EXPECT_EQ(list.last().text(), QString(256, QLatin1Char('a')));

    QByteArray end = entry;
    put(end, 14, 0xFFFFFFFFu);
    // The id with all bits set marks the end and gives 11, a result distinct from both success and
    // a malformed reply.
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(end)), 11);
    // Cut short, an entry is neither a message nor the end of the list.
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(end.left(953))), 3);
    // The type occupies bytes 22 to 25, so 25 bytes hold only three of its four.
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(entry.left(25))), 3) << "no whole type field";
    EXPECT_EQ(d.parse_sms_load_cmd_q31(list, reply(hex("4b0e2100"))), 3);
    // Only the first entry and the full-length one were kept; the end marker and the cut replies
    // added nothing.
    EXPECT_EQ(list.size(), 2);
}

TEST(mail_protocol, message_parts_assemble_a_body_in_its_encoding)
{
    class_protocol_diag d;
    const QString text = QString::fromUtf8("明日の集合場所は駅前です。") + QString(100, QLatin1Char('x'));
    const QByteArray utf8 = text.toUtf8();
    class_msg m;
    // The offset carries the progress from one call to the next and must start at 0 for each
    // message. The text is 139 bytes in UTF-8, so it goes from 0 to 100 and then to 139.
    unsigned int offset = 0;
    int more = -1;
    const quint32 total = quint32(utf8.size());
    ASSERT_EQ(d.parse_sms_get_cmd_q31(m, reply(message_part(6, total, utf8.left(100), true)), offset, more),
              0);
    EXPECT_EQ(offset, 100u);
    EXPECT_EQ(more, 1);
    EXPECT_TRUE(m.body.isEmpty()) << "the body is set with the last part";
    ASSERT_EQ(d.parse_sms_get_cmd_q31(m, reply(message_part(6, total, utf8.mid(100), false)), offset, more),
              0);
    EXPECT_EQ(offset, total);
    EXPECT_EQ(more, 0);
    EXPECT_EQ(m.body, text);
    EXPECT_EQ(m.location, MEMORY_LOCATION_ME);
    EXPECT_EQ(m.index, 7);
    EXPECT_EQ(m.number, QStringLiteral("09012345678"));
    // Device code 1 is mapped on the way in, to status 2 in folder 0; the raw code is not what the
    // message holds.
    EXPECT_EQ(m.status, 2);
    EXPECT_EQ(m.folder, 0);
    EXPECT_EQ(m.msg_type, 1);
    EXPECT_EQ(m.time, QDateTime(QDate(2014, 3, 5), QTime(9, 7, 30)));

    // The SIM keeps UTF-16; a character split between parts survives.
    const QByteArray wide = utf16(text);
    class_msg s;
    offset = 0;
    ASSERT_EQ(d.parse_sms_get_cmd_q31(s, reply(message_part(5, quint32(wide.size()), wide.left(255), true)),
                                      offset, more),
              0);
    ASSERT_EQ(d.parse_sms_get_cmd_q31(s, reply(message_part(5, quint32(wide.size()), wide.mid(255), false)),
                                      offset, more),
              0);
    EXPECT_EQ(s.location, MEMORY_LOCATION_SM);
    EXPECT_EQ(s.body, text);

    // An impossible date gives an invalid time.
    QByteArray bad_date = message_part(6, 1, "a", false);
    put(bad_date, 35, 13, 2);
    class_msg t;
    offset = 0;
    // A bad date does not fail the call: the message is still delivered, only without a usable
    // time.
    ASSERT_EQ(d.parse_sms_get_cmd_q31(t, reply(bad_date), offset, more), 0);
    EXPECT_FALSE(t.time.isValid());
}

TEST(mail_protocol, message_parts_outside_their_bounds_are_not_copied)
{
    class_protocol_diag d;
    const QByteArray part(200, 'p');
    struct row
    {
        const char* name;
        std::function<void(QByteArray&)> change;
        unsigned int start;
        int result;
        unsigned int offset; // after the call
    };
    // Two outcomes are told apart. Result 0 with an unmoved offset means the reply was accepted
    // but its part was not copied; a nonzero result rejects the whole reply. Length 385 is one
    // more than the text field holds, and 200 bytes from offset 0 overrun a total of 150. Offset
    // 0xFFFFFF00 already lies far beyond the total of 1000.
    const row rows[] = {
        {"a good part", [](QByteArray&) {}, 0, 0, 200},
        {"part longer than a reply holds", [](QByteArray& p) { put(p, 50, 385); }, 0, 0, 0},
        {"part beyond the total", [](QByteArray& p) { put(p, 19, 150); }, 0, 0, 0},
        {"part of length 0", [](QByteArray& p) { put(p, 50, 0); }, 0, 0, 0},
        {"total of 0", [](QByteArray& p) { put(p, 19, 0); }, 0, 0, 0},
        {"offset near the end of 32 bits", [](QByteArray&) {}, 0xFFFFFF00u, 0, 0xFFFFFF00u},
        {"total no message can have", [](QByteArray& p) { put(p, 19, 0x7FFFFFFFu); }, 0, 3, 0},
        {"total of 2^32 - 1", [](QByteArray& p) { put(p, 19, 0xFFFFFFFFu); }, 0, 3, 0},
        {"refused", [](QByteArray& p) { put(p, 5, 1, 2); }, 0, 1, 0},
        {"a byte short", [](QByteArray& p) { p.chop(1); }, 0, 3, 0},
        {"a byte long", [](QByteArray& p) { p.append('\0'); }, 0, 3, 0},
    };
    for (const row& r : rows) {
        QByteArray p = message_part(6, 1000, part, true);
        // Each row spoils one thing in a reply that would otherwise be accepted, so the outcome
        // can be put down to that change.
        r.change(p);
        class_msg m;
        m.number = QStringLiteral("untouched");
        unsigned int offset = r.start;
        int more = -1;
        EXPECT_EQ(d.parse_sms_get_cmd_q31(m, reply(p), offset, more), r.result) << r.name;
        EXPECT_EQ(offset, r.offset) << r.name;
        // A rejected reply must leave the outputs alone: the more flag keeps its -1 marker and the
        // message its old number. For an accepted reply neither is promised.
        if (r.result != 0) {
            EXPECT_EQ(more, -1) << r.name;
            EXPECT_EQ(m.number, QStringLiteral("untouched")) << r.name;
        }
    }

    // A later part cannot grow the buffer the first part sized.
    class_msg m;
    unsigned int offset = 0;
    int more = 0;
    // The first part fixes the buffer at its total of 10 and fills it completely, although the
    // reply says that more follows.
    ASSERT_EQ(d.parse_sms_get_cmd_q31(m, reply(message_part(6, 10, "0123456789", true)), offset, more), 0);
    ASSERT_EQ(offset, 10u);
    EXPECT_EQ(
        d.parse_sms_get_cmd_q31(m, reply(message_part(6, 400, QByteArray(300, 'q'), false)), offset, more),
        0);
    // The second reply claims a total of 400, which would have room for 10 + 300 bytes, but the
    // first total still counts. Nothing is copied, and the closing flag finishes the body with the
    // ten bytes already there.
    EXPECT_EQ(offset, 10u);
    EXPECT_EQ(m.body, QStringLiteral("0123456789"));
}

TEST(mail_protocol, delete_all_and_indication_decoders)
{
    class_protocol_diag d;
    EXPECT_EQ(d.parse_sms_delete_all_cmd_q31(reply(hex("4b0e270000000000"))), 0);
    // The status is the two-byte value at offset 6; a nonzero one gives 1, as does a reply that
    // ends before it.
    EXPECT_EQ(d.parse_sms_delete_all_cmd_q31(reply(hex("4b0e270000000100"))), 1);
    EXPECT_EQ(d.parse_sms_delete_all_cmd_q31(reply(hex("4b0e27000000"))), 1) << "no status";

    QByteArray ind(310, '\0');
    ind.replace(0, 4, hex("4b0e2800"));
    // The fields hold different values, so a decoder that swapped two of them would be noticed.
    // The store and type stay device codes here and are not mapped.
    put(ind, 6, 6);
    put(ind, 10, 1);
    put(ind, 14, 2);
    put(ind, 18, 555);
    put(ind, 278, 17);
    q31_diag_new_sms_ind x;
    ASSERT_EQ(d.parse_sms_new_arrival_ind_q31(x, reply(ind)), 0);
    EXPECT_EQ(x.storage_code, 6u);
    EXPECT_EQ(x.type_code, 1u);
    EXPECT_EQ(x.box, 2);
    EXPECT_EQ(x.message_id, 555u);
    EXPECT_EQ(x.delete_index, 17u);

    q31_diag_new_sms_ind cut;
    // The message id ends at byte 22, which makes this the shortest indication accepted; the
    // delete index at 278 is far beyond it.
    ASSERT_EQ(d.parse_sms_new_arrival_ind_q31(cut, reply(ind.left(22))), 0);
    EXPECT_EQ(cut.message_id, 555u);
    EXPECT_EQ(cut.delete_index, 0u) << "a missing delete index reads as zero";
    EXPECT_EQ(d.parse_sms_new_arrival_ind_q31(cut, reply(ind.left(21))), 1) << "no whole message id";
    QByteArray other = ind;
    // Only the command byte changes; the length and fields stay valid, so the refusal rests on the
    // command id alone.
    other[2] = 0x27;
    EXPECT_EQ(d.parse_sms_new_arrival_ind_q31(cut, reply(other)), 1);
}
