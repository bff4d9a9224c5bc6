// The contacts requests byte for byte and their decoders on short, exact, long and
// hostile replies.
#include "class_protocol_diag.h"
#include "test_reply.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using td_test::get;
using td_test::hex;
using td_test::put;
using td_test::reply;

// A read reply (0x08) of 542 bytes.
QByteArray read_reply(quint32 storage, quint32 index, quint32 total, quint32 offset, const QByteArray& text)
{
    // The fields take 30 bytes and the text area 512, which makes 542. The two status bytes at
    // offset 12 stay zero, which the decoder takes as success. The text must fit the 512, or
    // replace() would lengthen the array.
    QByteArray p(542, '\0');
    p.replace(0, 4, hex("4bc80800"));
    put(p, 4, storage);
    put(p, 8, index);
    put(p, 18, total);
    put(p, 22, offset);
    put(p, 26, quint32(text.size()));
    p.replace(30, text.size(), text);
    return p;
}

} // namespace

// Each builder gets a command holding old contents and must replace data, header and kind: data
// becomes exactly the expected packet and header its first four bytes. A second part hands the
// builders memories they refuse.
TEST(contacts_protocol, requests_are_byte_exact)
{
    class_protocol_diag d;
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // Numbers travel low byte first: offset 1024 (0x400) appears as 00040000, group id 0x0102 as
    // 0201. The read request ends with 512 (0x200), the chunk size. Delete takes the index before
    // the memory but sends the memory first, and given MEMORY_LOCATION_ALL it still builds a
    // packet, with memory code 0, unlike the builders in the loop further down.
    const row rows[] = {
        {"index list, SIM",
         [&](class_send_cmd& c) { return d.make_get_contact_index_list_cmd(c, MEMORY_LOCATION_SM); },
         hex("4bc80600"
             "00000000")},
        {"index list, device",
         [&](class_send_cmd& c) { return d.make_get_contact_index_list_cmd(c, MEMORY_LOCATION_ME); },
         hex("4bc80600"
             "01000000")},
        {"read",
         [&](class_send_cmd& c) { return d.make_read_contact_cmd(c, MEMORY_LOCATION_OTHER, 5, 1024); },
         hex("4bc80800"
             "02000000"
             "05000000"
             "00040000"
             "00020000")},
        {"delete", [&](class_send_cmd& c) { return d.make_delete_contact_cmd(c, 9, MEMORY_LOCATION_ME); },
         hex("4bc80900"
             "01000000"
             "09000000")},
        {"delete, unknown memory",
         [&](class_send_cmd& c) { return d.make_delete_contact_cmd(c, 9, MEMORY_LOCATION_ALL); },
         hex("4bc80900"
             "00000000"
             "09000000")},
        {"group request", [&](class_send_cmd& c) { return d.make_get_contact_group_cmd(c, 0x0102); },
         hex("4bc80a00"
             "0201")},
        {"group write", [&](class_send_cmd& c) { return d.make_edit_contact_group_cmd(c, 1); },
         hex("4bc80b00"
             "01000000") +
             QByteArray(46, '\0')},
        {"SIM field",
         [&](class_send_cmd& c) { return d.make_get_sim_field_param_cmd(c, MEMORY_LOCATION_SM, 8); },
         hex("4bc80c00"
             "00000000"
             "08000000")},
        {"memory usage",
         [&](class_send_cmd& c) { return d.make_get_contact_volume_cmd(c, MEMORY_LOCATION_ME); },
         hex("4bc80d00"
             "01000000")},
    };
    for (const row& r : rows) {
        class_send_cmd c;
        c.data = "old";
        c.header = "old";
        c.kind = class_send_cmd::KIND_AT;
        EXPECT_EQ(r.make(c), 0) << r.name;
        EXPECT_EQ(c.data.toHex(), r.data.toHex()) << r.name;
        EXPECT_EQ(c.header.toHex(), r.data.left(4).toHex()) << r.name;
        EXPECT_EQ(c.kind, class_send_cmd::KIND_DIAG) << r.name;
    }

    // Requests that name a memory build nothing for one the device does not have.
    for (MEMORY_LOCATION bad : {MEMORY_LOCATION(0), MEMORY_LOCATION(3), MEMORY_LOCATION_ALL}) {
        // The command is not reset between calls: the first refusal has to clear data and the
        // later ones have to leave it empty, so no stale request remains to be sent.
        class_send_cmd c;
        c.data = "old";
        EXPECT_NE(d.make_get_contact_index_list_cmd(c, bad), 0);
        EXPECT_TRUE(c.data.isEmpty());
        EXPECT_NE(d.make_read_contact_cmd(c, bad, 1, 0), 0);
        EXPECT_NE(d.make_get_sim_field_param_cmd(c, bad, 8), 0);
        EXPECT_NE(d.make_get_contact_volume_cmd(c, bad), 0);
        EXPECT_TRUE(c.data.isEmpty());
        class_contact nowhere;
        nowhere.location = bad;
        int op = 0, remaining = 10, chunk = 0;
        EXPECT_NE(d.make_add_modifiy_contact_cmd(c, op, remaining, nowhere, chunk, QByteArray(10, 'v')), 0);
        EXPECT_TRUE(c.data.isEmpty());
    }
}

// The 1200-byte example: three chunks of 512, 512 and 176 bytes, each carrying size 1200.
TEST(contacts_protocol, a_1200_byte_vcard_is_written_in_three_chunks)
{
    class_protocol_diag d;
    QByteArray vcard(1200, '\0');
    // A repeating alphabet makes a chunk cut at the wrong place visible: offset 512 falls on S
    // (512 % 26 = 18) and offset 1024 on K (1024 % 26 = 10), so the three chunks start with
    // different letters.
    for (int i = 0; i < vcard.size(); ++i)
        vcard[i] = char('A' + i % 26);
    class_contact contact;
    contact.location = MEMORY_LOCATION_ME;
    contact.index = 33;

    const int lengths[] = {512, 512, 176};
    for (int operation : {0, 1}) {
        // remaining and chunk are the state of the transfer. The builder moves both, while the
        // loop hands them back untouched with the whole text each time, starting from the full
        // size and chunk 0.
        int remaining = vcard.size();
        int chunk = 0;
        for (int i = 0; i < 3; ++i) {
            class_send_cmd c;
            ASSERT_EQ(d.make_add_modifiy_contact_cmd(c, operation, remaining, contact, chunk, vcard), 0);
            const QByteArray& p = c.data;
            // The packet does not shrink with its text: 32 bytes of fields plus a 512-byte area,
            // also for the last chunk of 176.
            ASSERT_EQ(p.size(), 544);
            EXPECT_EQ(p.left(4).toHex(), "4bc80700");
            EXPECT_EQ(get(p, 4), unsigned(operation));
            // The memory code is sent twice, here and at offset 16; the SIM contact below expects
            // 0 in both places.
            EXPECT_EQ(get(p, 8), 1u);
            EXPECT_EQ(get(p, 12), operation == 1 ? 33u : 0u) << "the index goes only with a modify";
            EXPECT_EQ(get(p, 16), 1u) << "device memory";
            EXPECT_EQ(get(p, 20), 1200u);
            EXPECT_EQ(get(p, 24), unsigned(i * 512));
            EXPECT_EQ(get(p, 28), unsigned(lengths[i]));
            EXPECT_EQ(p.mid(32, lengths[i]), vcard.mid(i * 512, lengths[i]));
            EXPECT_EQ(p.mid(32 + lengths[i]), QByteArray(512 - lengths[i], '\0'));
        }
        EXPECT_EQ(remaining, 0);
        // After three chunks the counter stands at 2: it names the last chunk built and does not
        // count them.
        EXPECT_EQ(chunk, 2);
    }

    // A SIM contact, and an empty text as one chunk of length 0.
    contact.location = MEMORY_LOCATION_SM;
    // remaining is 0 from the start, yet one packet must still be built, so a loop testing
    // remaining before its first call would send nothing for an empty text.
    int operation = 0, remaining = 0, chunk = 0;
    class_send_cmd c;
    ASSERT_EQ(d.make_add_modifiy_contact_cmd(c, operation, remaining, contact, chunk, QByteArray()), 0);
    EXPECT_EQ(get(c.data, 8), 0u);
    EXPECT_EQ(get(c.data, 16), 0u);
    EXPECT_EQ(get(c.data, 20), 0u);
    EXPECT_EQ(get(c.data, 28), 0u);
    EXPECT_EQ(remaining, 0);
}

// The decoder appends the indexes of a good reply and leaves the list alone on a bad one, so it
// must check status, limit and received size before it stores an entry.
TEST(contacts_protocol, index_lists_hold_no_more_than_they_carry)
{
    class_protocol_diag d;
    QByteArray three(18 + 12, '\0');
    three.replace(0, 4, hex("4bc80600"));
    put(three, 14, 3);
    // An entry, from offset 18 on, is a two-byte index and two bytes the decoder skips. The 0xFFFF
    // would turn up in the result if it were read as part of the first index.
    put(three, 18, 4, 2);
    put(three, 20, 0xFFFF, 2); // not used
    put(three, 22, 9, 2);
    put(three, 26, 1, 2);

    QList<int> list{77};
    ASSERT_EQ(d.parse_get_contact_index_list_cmd(list, reply(three)), 0);
    EXPECT_EQ(list, (QList<int>{77, 4, 9, 1})) << "appended, not replaced";
    ASSERT_EQ(d.parse_get_contact_index_list_cmd(list, reply(three + QByteArray(100, 'x'))), 0);
    EXPECT_EQ(list.size(), 7);

    QByteArray full(18 + 4 * 1000, '\0');
    full.replace(0, 4, hex("4bc80600"));
    put(full, 14, 1000);
    QList<int> many;
    EXPECT_EQ(d.parse_get_contact_index_list_cmd(many, reply(full)), 0);
    EXPECT_EQ(many.size(), 1000);

    struct row
    {
        const char* name;
        QByteArray payload;
    };
    QByteArray refused = three;
    put(refused, 4, 1, 2);
    // One real entry is added along with the count of 1001, so the size is right and the limit of
    // 1000 itself has to refuse the reply.
    QByteArray over = full + QByteArray(4, '\0');
    put(over, 14, 1001);
    QByteArray huge = three;
    // In 32-bit arithmetic 18 + 4 * (2^32 - 1) wraps round to 14, less than the 30 bytes present,
    // and as a signed int the count would be -1. A size check done that way would let it through.
    put(huge, 14, 0xFFFFFFFFu);
    QByteArray claims_more = three;
    put(claims_more, 14, 4);
    const row rows[] = {
        {"refused", refused},          {"more than a list holds", over},
        {"a count of 2^32 - 1", huge}, {"a count beyond the entries sent", claims_more},
        {"no count", three.left(17)},  {"no status", hex("4bc80600")},
    };
    for (const row& r : rows) {
        QList<int> out{5};
        EXPECT_NE(d.parse_get_contact_index_list_cmd(out, reply(r.payload)), 0) << r.name;
        EXPECT_EQ(out, QList<int>{5}) << r.name;
    }
    QByteArray empty(18, '\0');
    empty.replace(0, 4, hex("4bc80600"));
    QList<int> none;
    EXPECT_EQ(d.parse_get_contact_index_list_cmd(none, reply(empty)), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST(contacts_protocol, read_chunks_join_bytes_before_decoding)
{
    class_protocol_diag d;
    // A character cut by the chunk boundary: its three bytes arrive in two replies.
    const QByteArray text = QByteArray(511, 'a') + QString::fromUtf8("山").toUtf8() + QByteArray(10, 'b');
    // These variables carry the state from one reply to the next. The first reply brings 512 of
    // the 524 bytes and ends after the first byte of the character. Decoding each part by itself
    // would put replacement characters at the joint, so gathered holds raw bytes.
    class_contact c;
    int offset = 0, total = 0;
    QByteArray gathered;
    bool done = true;
    ASSERT_EQ(d.parse_read_contact_cmd(c, reply(read_reply(0, 12, 524, 0, text.left(512))), offset, total,
                                       gathered, done),
              0);
    EXPECT_FALSE(done);
    EXPECT_EQ(offset, 512);
    EXPECT_EQ(total, 524);
    EXPECT_EQ(c.location, MEMORY_LOCATION_SM);
    EXPECT_EQ(c.index, 12);
    // The offset left by the first call, 512, is what this reply has to state as its own; 512 + 12
    // reaches the total and sets done.
    ASSERT_EQ(d.parse_read_contact_cmd(c, reply(read_reply(0, 12, 524, 512, text.mid(512))), offset, total,
                                       gathered, done),
              0);
    EXPECT_TRUE(done);
    EXPECT_EQ(offset, 524);
    EXPECT_EQ(QString::fromUtf8(gathered), QString::fromUtf8(text));

    const QByteArray good = read_reply(1, 3, 100, 0, QByteArray(100, 'v'));
    struct row
    {
        const char* name;
        std::function<void(QByteArray&)> change;
        int start;
    };
    // Each case spoils one thing in an otherwise well-formed reply. In the third the bytes stay
    // intact, but offset 512 is expected and the reply states 0. A total of 99 is one less than
    // the chunk, truncating to 80 bytes leaves 50 of its 100, and 13 bytes cut the status in half.
    const row rows[] = {
        {"refused", [](QByteArray& p) { put(p, 12, 1, 2); }, 0},
        {"memory code 3", [](QByteArray& p) { put(p, 4, 3); }, 0},
        {"not the chunk asked for", [](QByteArray&) {}, 512},
        {"chunk longer than 512", [](QByteArray& p) { put(p, 26, 513); }, 0},
        {"chunk beyond the total", [](QByteArray& p) { put(p, 18, 99); }, 0},
        {"total no contact has", [](QByteArray& p) { put(p, 18, 0x7FFFFFFF); }, 0},
        {"length of 2^32 - 1", [](QByteArray& p) { put(p, 26, 0xFFFFFFFFu); }, 0},
        {"chunk not carried", [](QByteArray& p) { p.truncate(30 + 50); }, 0},
        {"no status", [](QByteArray& p) { p.truncate(13); }, 0},
    };
    for (const row& r : rows) {
        QByteArray p = good;
        r.change(p);
        class_contact x;
        x.index = -5;
        int o = r.start, t = -1;
        QByteArray g = "kept";
        bool finished = false;
        EXPECT_NE(d.parse_read_contact_cmd(x, reply(p), o, t, g, finished), 0) << r.name;
        EXPECT_EQ(o, r.start) << r.name;
        EXPECT_EQ(t, -1) << r.name;
        EXPECT_EQ(g, QByteArray("kept")) << r.name;
        EXPECT_EQ(x.index, -5) << r.name;
    }

    // Text stops at its first zero byte; a longer reply is read no further than its record.
    QByteArray zero = read_reply(1, 3, 6, 0, QByteArray("abc\0ef", 6)) + QByteArray(50, 'z');
    QByteArray g;
    int o = 0, t = 0;
    // The 50 z after the 542 bytes are ignored. The text kept is abc, yet done is set, because the
    // stated total of 6 bytes has been received.
    ASSERT_EQ(d.parse_read_contact_cmd(c, reply(zero), o, t, g, done), 0);
    EXPECT_EQ(g, QByteArray("abc"));
    EXPECT_TRUE(done);
}

// The place of the status differs by reply: offset 12 for write, delete and SIM field, 4 for group
// write, 6 for the group request and 8 for memory usage. Nonzero means refused, and the cut
// replies tried here fail as well.
TEST(contacts_protocol, short_replies_are_judged_by_their_status)
{
    class_protocol_diag d;
    QByteArray write(26, '\0');
    write.replace(0, 4, hex("4bc80700"));
    put(write, 8, 41);
    int index = -1;
    ASSERT_EQ(d.parse_add_modifiy_contact_cmd(0, index, reply(write)), 0);
    EXPECT_EQ(index, 41);
    // Index 41 is still in the reply, but with status 2 it must not reach the caller.
    put(write, 12, 2, 2);
    index = -1;
    EXPECT_NE(d.parse_add_modifiy_contact_cmd(0, index, reply(write)), 0);
    EXPECT_EQ(index, -1);
    EXPECT_NE(d.parse_add_modifiy_contact_cmd(0, index, reply(write.left(13))), 0);

    EXPECT_EQ(d.parse_delete_contact_cmd(1, reply(hex("4bc809000000000000000000"
                                                      "0000"))),
              0);
    EXPECT_NE(d.parse_delete_contact_cmd(1, reply(hex("4bc809000000000000000000"
                                                      "0100"))),
              0);
    EXPECT_NE(d.parse_delete_contact_cmd(1, reply(hex("4bc80900"))), 0);

    QList<class_contact_group> groups{class_contact_group()};
    EXPECT_EQ(d.parse_get_contact_group_cmd(groups, reply(hex("4bc80a0000000000"))), 0);
    EXPECT_NE(d.parse_get_contact_group_cmd(groups, reply(hex("4bc80a0000000100"))), 0);
    EXPECT_NE(d.parse_get_contact_group_cmd(groups, reply(hex("4bc80a00"))), 0);
    EXPECT_EQ(groups.size(), 1) << "the group reply carries no groups";

    int id = -1;
    ASSERT_EQ(d.parse_edit_contact_group_cmd(0, id,
                                             reply(hex("4bc80b00"
                                                       "0000"
                                                       "07000000"))),
              0);
    EXPECT_EQ(id, 7);
    id = -1;
    EXPECT_NE(d.parse_edit_contact_group_cmd(0, id,
                                             reply(hex("4bc80b00"
                                                       "0100"
                                                       "07000000"))),
              0);
    EXPECT_EQ(id, -1);

    QByteArray field(40, '\0');
    field.replace(0, 4, hex("4bc80c00"));
    // Which values come back depends on the field number at offset 8. For field 8 the first result
    // comes from offset 20 (14) and the second from 16 (20); for field 3 the first is 0 and the
    // second comes from 24 (99).
    put(field, 8, 8);
    put(field, 16, 20);
    put(field, 20, 14);
    put(field, 24, 99);
    int first = -1, second = -1;
    ASSERT_EQ(d.parse_get_sim_field_param_cmd(first, second, reply(field)), 0);
    EXPECT_EQ(first, 14);
    EXPECT_EQ(second, 20);
    put(field, 8, 3);
    ASSERT_EQ(d.parse_get_sim_field_param_cmd(first, second, reply(field)), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 99);
    put(field, 12, 1);
    first = second = -1;
    EXPECT_NE(d.parse_get_sim_field_param_cmd(first, second, reply(field)), 0);
    EXPECT_EQ(first, -1);
    EXPECT_NE(d.parse_get_sim_field_param_cmd(first, second, reply(field.left(15))), 0);

    // A reply that ends right after its status is accepted, so a zero return does not promise that
    // the reply carried any figures.
    _andriod_get_contact_volume_rsp_type volume;
    EXPECT_EQ(d.parse_get_contact_volume_cmd(volume, reply(hex("4bc80d00"
                                                               "00000000"
                                                               "00000000"))),
              0);
    EXPECT_NE(d.parse_get_contact_volume_cmd(volume, reply(hex("4bc80d00"
                                                               "00000000"
                                                               "01000000"))),
              0);
    EXPECT_NE(d.parse_get_contact_volume_cmd(volume, reply(hex("4bc80d00"))), 0);
}
