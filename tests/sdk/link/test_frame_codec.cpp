/*
 * Checks the framing of diagnostic packets from the checksum up to the byte stream. A packet gets
 * a two-byte check sequence, its reserved bytes 0x7D and 0x7E are escaped, and a 0x7E flag closes
 * it; the receiving side undoes this in reverse order. Fixed byte strings pin the wire format, and
 * the simulated device's separate codec confirms it. The last test feeds the router uneven bursts
 * and reads the packets from its indication signal.
 */
#include "class_crc.h"
#include "class_data_router.h"
#include "class_emulator_codec.h"
#include "test_bytes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

using td_test::hex;

// Takes the packet by value because framing changes it in place; the caller's copy stays unframed
// for comparison.
QByteArray framed(QByteArray packet)
{
    class_crc crc;
    class_data_router::frame_diag_packet(packet, crc);
    return packet;
}

} // namespace

TEST(crc, check_value_residue_and_table_are_those_of_crc16_x25)
{
    class_crc crc;
    QByteArray data("123456789");
    // The check sequence is appended to the array: 9 bytes become 11, and that size is returned.
    EXPECT_EQ(crc.crc_make(data), 11);
    EXPECT_EQ(data.right(2), hex("6e90")); // 0x906E, low byte first
    EXPECT_TRUE(crc.crc_check(data));
    EXPECT_EQ(data.size(), 11) << "crc_check must not change the array";

    unsigned short reg = class_crc::initial_value;
    for (char c : data)
        reg = crc.crc_computer(reg, static_cast<unsigned char>(c));
    // Running the register over the data and its own check sequence ends in this fixed residue,
    // whatever the data. The loop needs the two appended bytes for that.
    EXPECT_EQ(reg, 0xF0B8);

    const unsigned short head[] = {0x0000, 0x1189, 0x2312, 0x329B, 0x4624};
    const unsigned short tail[] = {0x7BC7, 0x6A4E, 0x58D5, 0x495C, 0x3DE3, 0x2C6A, 0x1EF1, 0x0F78};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(crc.table_entry(i), head[i]) << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(crc.table_entry(248 + i), tail[i]) << i;

    // One changed byte under an unchanged check sequence must be noticed.
    data[3] = 'X';
    EXPECT_FALSE(crc.crc_check(data));
}

TEST(frame_codec, known_frames_go_out_byte_exact)
{
    EXPECT_EQ(framed(hex("4bc90100")), hex("4bc9010020a57e")); // heartbeat
    EXPECT_EQ(framed(hex("4bc9070000000000")),
              hex("4bc90700000000001d5d7e")); // connect: check byte 0x7D stuffed
    // The escape byte becomes 7d 5d and the 5e after it stays as it is. Only three bytes are
    // compared, which leaves the check sequence out.
    EXPECT_EQ(framed(hex("7d5e")).left(3), hex("7d5d5e"));
    EXPECT_EQ(framed(hex("7e5d")).left(3), hex("7d5e5d"));
}

TEST(frame_codec, reserved_bytes_round_trip_in_payload_and_check_sequence)
{
    class_data_router router;
    // Packets whose check sequence holds 0x7D or 0x7E, found by search, beside
    // packets with the reserved bytes in their payload.
    QList<QByteArray> packets = {hex("7d5e"), hex("7e5d"), hex("7d7d7e7e"), hex("4b137e7d00")};
    int with_reserved_check = 0;
    // Tries the values of a two-byte payload tail until four packets have a reserved byte in their
    // check sequence.
    for (int v = 0; v < 65536 && with_reserved_check < 4; ++v) {
        QByteArray p = hex("4bd9");
        p.append(char(v & 0xFF)).append(char(v >> 8));
        QByteArray c = p;
        class_crc().crc_make(c);
        const QByteArray fcs = c.right(2);
        if (fcs.contains(char(0x7E)) || fcs.contains(char(0x7D))) {
            packets << p;
            ++with_reserved_check;
        }
    }
    ASSERT_EQ(with_reserved_check, 4);

    for (const QByteArray& p : packets) {
        const QByteArray wire = framed(p);
        // Independent framing by the simulated device's own codec must agree.
        EXPECT_EQ(wire, class_emulator_codec::frame(p)) << p.toHex().constData();
        // The one flag is the closing one, so no reserved 0x7E has slipped through unescaped.
        ASSERT_EQ(wire.count(char(0x7E)), 1) << p.toHex().constData();
        ASSERT_TRUE(wire.endsWith(char(0x7E)));
        class_response_cmd r;
        // The router expects a frame without its closing flag, hence the missing last byte.
        router.recover_diag_received_data(r, wire.left(wire.size() - 1));
        EXPECT_EQ(r.result, 0) << p.toHex().constData();
        EXPECT_EQ(r.payload, p);
        if (p.size() >= 4) {
            EXPECT_EQ(r.header, p.left(4));
        }
    }
}

TEST(frame_codec, recovers_rejections_check_errors_and_empty_frames)
{
    class_data_router router;
    struct row
    {
        QByteArray frame;
        int result;
        QByteArray header;
        QByteArray payload;
    };
    const QByteArray good = class_emulator_codec::frame(hex("4bd9210001")).chopped(1);
    // In a rejection the first byte is the result, 0x13 being 19, and the header is taken from the
    // bytes after it. A failed check gives 22.
    const row rows[] = {
        {hex("134bd9210099"), 19, hex("4bd92100"), hex("134bd9210099")}, // check sequence not tested
        {hex("144bd92100"), 20, hex("4bd92100"), hex("144bd92100")},
        {hex("154bc9"), 21, hex("4bc9"), hex("154bc9")},
        {good, 0, hex("4bd92100"), hex("4bd9210001")},
        {hex("4bd92100010000"), 22, hex("4bd92100"), hex("4bd92100010000")}, // kept whole
        {QByteArray(), 22, QByteArray(), QByteArray()},
        {hex("7d"), 22, hex("7d"), hex("7d")}, // a lone escape at the end passes through
    };
    for (const row& x : rows) {
        class_response_cmd r;
        router.recover_diag_received_data(r, x.frame);
        EXPECT_EQ(r.result, x.result) << x.frame.toHex().constData();
        EXPECT_EQ(r.header, x.header) << x.frame.toHex().constData();
        EXPECT_EQ(r.payload, x.payload) << x.frame.toHex().constData();
    }
    // 7d 5d turns back into 7d, while 7d 41 is no escape pair and is kept.
    EXPECT_EQ(class_data_router::unstuff_diag_frame(hex("7d5d5e7d41")), hex("7d5e7d41"));
}

TEST(frame_codec, stream_is_split_at_flags_across_bursts)
{
    class_data_router router; // nothing pending: every frame is an indication
    std::vector<QByteArray> seen;
    QObject::connect(&router, &class_data_router::signal_indicate_cmd,
                     [&](const class_response_cmd& r) { seen.push_back(r.payload); });
    const QByteArray a = class_emulator_codec::frame(hex("4bc90600"));
    const QByteArray b = class_emulator_codec::frame(hex("4bd94c0005"));

    router.parse_diag_received_data(a.left(3));
    EXPECT_TRUE(seen.empty()) << "half a frame waits for its flag";
    // The second burst completes the first packet, brings a whole second one and ends in three
    // bare flags.
    router.parse_diag_received_data(a.mid(3) + b + QByteArray(3, char(0x7E)));
    ASSERT_EQ(seen.size(), 2u) << "stray flags carry nothing";
    EXPECT_EQ(seen[0], hex("4bc90600"));
    EXPECT_EQ(seen[1], hex("4bd94c0005"));

    // A flood without any flag is dropped instead of growing the buffer without end.
    router.parse_diag_received_data(QByteArray(class_data_router::receive_buffer_limit + 1, 'x'));
    router.parse_diag_received_data(a);
    ASSERT_EQ(seen.size(), 3u);
    // The frame after the flood arrives whole, with none of the dropped bytes in front of it.
    EXPECT_EQ(seen[2], hex("4bc90600"));
}
