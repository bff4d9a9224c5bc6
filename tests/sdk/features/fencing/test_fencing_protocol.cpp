// The geo-fence requests byte for byte, and the count decoder on a hostile count.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"
#include "fence_samples.h"

#include <gtest/gtest.h>

#include <functional>

using td_test::f64;
using td_test::hex;
using td_test::le16;
using td_test::park_fence;
using td_test::reply;
using td_test::utf16_field;

namespace {

// The bytes of the fence's circles 0 to used - 1, zeros for the rest of the ten.
QByteArray circles(const fencing_item& f, int used)
{
    // A circle takes 18 bytes: two doubles of 8 and a radius of 2. The ten slots fill 180 bytes
    // however many are used, so the fields after them stay at fixed offsets.
    QByteArray b;
    for (int k = 0; k < used; ++k)
        b += f64(f.circles[k].longitude) + f64(f.circles[k].latitude) + le16(f.circles[k].radius);
    return b + QByteArray(18 * (10 - used), '\0');
}

// The 21 bytes after the circles of park_fence().
QByteArray park_tail()
{
    // In order: option 00, year 2024, 0714 for month 7 and day 20, year 9999, 6363 for month and
    // day 99, 060f for 6:15, 142d for 20:45, interval 10, then week days 7f, notify 01, beep 01,
    // volume 03, pattern 02 and duration 1e, which is 30.
    return hex("00") + le16(2024) + hex("0714") + le16(9999) + hex("6363060f142d") + le16(10) +
           hex("7f010103021e");
}

} // namespace

TEST(fencing_protocol, requests_are_byte_exact)
{
    const class_protocol_diag d;
    fencing_item three = park_fence(3);
    fencing_item gap = park_fence(3);
    gap.circles[1].radius = 0; // circle 2 (radius 120) must not go out
    fencing_item modified = park_fence(2);
    modified.id = 7;
    modified.number = 207;
    const QByteArray name = utf16_field(QString::fromUtf8("公園"), 31);

    // Each row pairs one request builder with the complete packet it must give; the lambdas hide
    // that the builders take different arguments.
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    } rows[] = {
        {"count", [&](class_send_cmd& c) { return d.make_get_fencing_num_cmd(c); }, hex("4bd92d00")},
        {"get 5", [&](class_send_cmd& c) { return d.make_get_fencing_item_cmd(c, 5); }, hex("4bd92e000500")},
        {"delete 0x0109", [&](class_send_cmd& c) { return d.make_del_fencing_item_cmd(c, 0x0109); },
         hex("4bd930000901")},
        {"add three circles: circles 3 to 9 zero",
         [&](class_send_cmd& c) { return d.make_add_fencing_item_cmd(c, three); },
         hex("4bd92f00") + name + circles(three, 3) + park_tail()},
        {"add with circle 1 of radius 0: circle 0 only",
         [&](class_send_cmd& c) { return d.make_add_fencing_item_cmd(c, gap); },
         hex("4bd92f00") + name + circles(gap, 1) + park_tail()},
        {"modify: id and number first",
         [&](class_send_cmd& c) { return d.make_modify_fencing_item_cmd(c, modified); },
         hex("4bd93100") + le16(7) + le16(207) + name + circles(modified, 2) + park_tail()},
    };
    for (const row& r : rows) {
        class_send_cmd cmd;
        // Old content must be replaced, not added to, so a builder that appends to a reused
        // command fails here.
        cmd.data = "stale";
        cmd.header = "stale";
        EXPECT_EQ(r.make(cmd), 0) << r.name;
        EXPECT_EQ(cmd.data.toHex(), r.data.toHex()) << r.name;
        // The header repeats the first four bytes of the packet.
        EXPECT_EQ(cmd.header, r.data.left(4)) << r.name;
        EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG) << r.name;
    }

    // Offsets of the layout table.
    class_send_cmd add, modify;
    d.make_add_fencing_item_cmd(add, three);
    d.make_modify_fencing_item_cmd(modify, modified);
    // 267 is 4 header bytes, 62 of name, 180 of circles and 21 of tail; a modify has 4 more for
    // the id and number.
    ASSERT_EQ(add.data.size(), 267);
    ASSERT_EQ(modify.data.size(), 271);
    EXPECT_EQ(add.data.mid(66, 8), f64(three.circles[0].longitude));
    // Circle k starts at 66 + 18 * k and its radius lies 16 bytes in, so the radius of circle 2 is
    // at 118.
    EXPECT_EQ(add.data.mid(82 + 18 * 2, 2), le16(120));
    // The circles end at 246 and the option takes that byte, which puts the start year at 247.
    EXPECT_EQ(add.data.mid(247, 2), le16(2024));
    EXPECT_EQ(add.data.mid(259, 2), le16(10));
    EXPECT_EQ(quint8(add.data[266]), 30);
    // The id and number push the rest back by four bytes, so 66 becomes 70 and 247 becomes 251.
    EXPECT_EQ(modify.data.mid(70, 8), f64(modified.circles[0].longitude));
    EXPECT_EQ(modify.data.mid(251, 2), le16(2024));
    EXPECT_EQ(quint8(modify.data[270]), 30);
}

TEST(fencing_protocol, a_fence_read_back_is_the_fence_sent)
{
    const class_protocol_diag d;
    // With all ten circles used no zero radius ends the list, so the decoder has to stop at the
    // last slot by itself.
    const fencing_item sent = park_fence(10);
    fencing_item copy = sent;
    class_send_cmd add;
    d.make_add_fencing_item_cmd(add, copy);
    fencing_item read;
    // A read reply has the layout of an add after its header, with a status byte and the number
    // put in front, so the request's own bytes can serve as the reply.
    ASSERT_EQ(d.parse_get_fencing_item_cmd(reply(hex("4bd92e0000") + le16(321) + add.data.mid(4)), read), 0);
    // The marker 0xFFFF of the sent fence is not part of an add, so it cannot come back.
    EXPECT_EQ(read.id, 0);
    EXPECT_EQ(read.number, 321);
    // Compares the whole field of 31 units, the zeros after the name included.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(read.name), 62),
              QByteArray(reinterpret_cast<const char*>(sent.name), 62));
    for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(read.circles[k].longitude, sent.circles[k].longitude) << k;
        EXPECT_DOUBLE_EQ(read.circles[k].latitude, sent.circles[k].latitude) << k;
        EXPECT_EQ(read.circles[k].radius, sent.circles[k].radius) << k;
    }
    EXPECT_EQ(read.end_year, 9999);
    EXPECT_EQ(read.end_minute, 45);
    EXPECT_EQ(read.interval, 10);
    EXPECT_EQ(read.volume, 3);
    EXPECT_EQ(read.duration, 30);
}

TEST(fencing_protocol, a_hostile_fence_count_stays_inside_the_ids)
{
    const class_protocol_diag d;
    // The count claims 65535 but just 20 ids follow, which is all that num can hold.
    QByteArray body = hex("4bd92d0000") + le16(20) + le16(0xFFFF);
    for (int k = 0; k < 20; ++k)
        body += le16(k + 1);
    fencing_num num;
    ASSERT_EQ(d.parse_get_fencing_num_cmd(reply(body), num), 0);
    EXPECT_EQ(num.num, 20);
    EXPECT_EQ(num.ids[19], 20);
    // The reply claims 21 fences and carries no id at all; the parser returns 3 and leaves num as
    // the parse above filled it, so the last id is still 20.
    EXPECT_EQ(d.parse_get_fencing_num_cmd(reply(hex("4bd92d0000") + le16(20) + le16(21)), num), 3)
        << "a reply cut short lists no fences";
    EXPECT_EQ(num.ids[19], 20);
}
