// The file-system requests byte for byte, and their reply decoders on short,
// exact, long and rejected replies; the record class_dir and the helpers of the
// file family that need no device.
#include "class_bl_file_diag_q31_3.h"
#include "class_dir.h"
#include "class_protocol_diag.h"
#include "test_reply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using td_test::hex;
using td_test::reply;

// Zero bytes for padding. A literal cannot serve, since a QByteArray built from a plain string
// ends at its first zero.
QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// Writes the lowest byte first whatever the host's order, as the replies carry it: 25000 is 0x61A8
// and becomes A8 61 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// The protected helpers of the family, reached for testing.
struct family_probe : class_bl_file_diag_q31_3
{
    using class_bl_file_diag_q31_3::convert_diag_date_to_qdate;
    using class_bl_file_diag_q31_3::get_node_dir_by_node_id;
    using class_bl_file_diag_q31_3::is_drm_file;
    using class_bl_file_diag_q31_3::parse_file_type;
};

// The builders and decoders work on plain records, so no router or device is set up here.
class protocol_file : public ::testing::Test
{
protected:
    class_protocol_diag diag;
    class_send_cmd cmd;
};

} // namespace

TEST_F(protocol_file, read_request_of_the_example)
{
    ASSERT_EQ(diag.make_read_phone_file_cmd(cmd, 5, 10240, 20480), 0);
    // Read in order: 4B 13 and the command 04 00, then handle 5, the count 0x2800 = 10240 and the
    // offset 0x5000 = 20480, each number with its lowest byte first.
    EXPECT_EQ(cmd.data, hex("4B130400050000000028000000500000"));
    EXPECT_EQ(cmd.header, hex("4B130400"));
    EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG);
}

TEST_F(protocol_file, fixed_requests)
{
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // An 8-bit path field is 256 bytes, padded with zeros.
    const QByteArray fm_utf8 = QByteArray("fm") + zeros(254);
    // The q31_3 builders send the path in 8-bit form, so "fm" is 66 6D; the UTF-16 ones send 66 00
    // 6D 00 in a field of the same 256 bytes. The index 258 in the second listing row is 0x0102
    // and must come out as 02 01, which a one-byte index could not show.
    const row rows[] = {
        {"close", [&](class_send_cmd& c) { return diag.make_close_phone_file_cmd(c, 7); },
         hex("4B13030007000000")},
        {"write", [&](class_send_cmd& c) { return diag.make_write_phone_file_cmd(c, 3, 10240, "abc"); },
         hex("4B1305000300000000280000616263")},
        {"readdir", [&](class_send_cmd& c) { return diag.make_read_phone_dir_cmd(c, 4, 1); },
         hex("4B130C000400000001000000")},
        {"closedir", [&](class_send_cmd& c) { return diag.make_close_phone_dir_cmd(c, 4); },
         hex("4B130D0004000000")},
        {"listing", [&](class_send_cmd& c) { return diag.make_load_phone_dir_cmd_q31_3(c, 0, 1, "fm"); },
         hex("4B1365000000") + QByteArray("fm") + zeros(126) + hex("0100")},
        {"listing, base", [&](class_send_cmd& c) { return diag.make_load_phone_dir_cmd(c, 0, 258, "fm"); },
         hex("4B1365000000") + QByteArray("fm") + zeros(126) + hex("0201")},
        {"statfs q31_3",
         [&](class_send_cmd& c) { return diag.make_get_phone_file_system_info_cmd_q31_3(c, "fm"); },
         hex("4B131300") + fm_utf8},
        {"unlink q31_3", [&](class_send_cmd& c) { return diag.make_delete_phone_file_cmd_q31_3(c, "fm"); },
         hex("4B130800") + fm_utf8},
        {"opendir q31_3", [&](class_send_cmd& c) { return diag.make_open_phone_dir_cmd_q31_3(c, "fm"); },
         hex("4B130B00") + fm_utf8},
        {"opendir 8-bit", [&](class_send_cmd& c) { return diag.make_open_phone_dir_cmd(c, "fm"); },
         hex("4B130B00") + fm_utf8},
        {"open q31_3",
         [&](class_send_cmd& c) { return diag.make_open_phone_file_cmd_q31_3(c, "fm", 0x241, 1); },
         hex("4B130200") + hex("41020000") + hex("01000000") + fm_utf8},
        {"open UTF-16", [&](class_send_cmd& c) { return diag.make_open_phone_file_cmd(c, "fm", 0, 0); },
         hex("4B130200") + zeros(8) + hex("66006D00") + zeros(252)},
        {"stat UTF-16", [&](class_send_cmd& c) { return diag.make_get_phone_file_info_cmd(c, "fm"); },
         hex("4B130F00") + hex("66006D00") + zeros(252)},
        {"statfs UTF-16",
         [&](class_send_cmd& c) { return diag.make_get_phone_file_system_info_cmd(c, "fm"); },
         hex("4B131300") + hex("66006D00") + zeros(252)},
        {"unlink UTF-16", [&](class_send_cmd& c) { return diag.make_delete_phone_file_cmd(c, "fm"); },
         hex("4B130800") + hex("66006D00") + zeros(252)},
    };
    for (const row& r : rows) {
        class_send_cmd c;
        // The command is filled with wrong values first, so a builder that appends to old data or
        // leaves a field unset is caught.
        c.data = "stale";
        c.header = "stale";
        c.kind = class_send_cmd::KIND_AT;
        ASSERT_EQ(r.make(c), 0) << r.name;
        // Compared as hex text so that a mismatch prints readable bytes.
        EXPECT_EQ(c.data.toHex(), r.data.toHex()) << r.name;
        EXPECT_EQ(c.header, r.data.left(4)) << r.name;
        EXPECT_EQ(c.kind, class_send_cmd::KIND_DIAG) << r.name;
    }
}

TEST_F(protocol_file, stat_of_eight_characters_is_260_bytes)
{
    ASSERT_EQ(diag.make_get_phone_file_info_cmd_q31_3(cmd, "fm/a.kml"), 0);
    // 4 header bytes, 8 of path and 248 zeros make 260: the length does not depend on the path.
    EXPECT_EQ(cmd.data, hex("4B130F00") + QByteArray("fm/a.kml") + zeros(248));
}

TEST_F(protocol_file, long_paths_are_cut_at_their_field_limit)
{
    const QString ascii(300, QLatin1Char('p'));
    ASSERT_EQ(diag.make_open_phone_file_cmd_q31_3(cmd, ascii, 0, 0), 0);
    // 4 header bytes, two arguments of 4 bytes and the 256-byte path field.
    ASSERT_EQ(cmd.data.size(), 268);
    EXPECT_EQ(cmd.data.mid(12, 255), QByteArray(255, 'p'));
    // The last byte of the field stays zero however long the path is, so the device always finds
    // an end.
    EXPECT_EQ(cmd.data[267], '\0');

    // A character of three UTF-8 bytes is never split: 85 of them fill 255 bytes.
    const QString kana(100, QChar(0x3042));
    ASSERT_EQ(diag.make_open_phone_file_cmd_q31_3(cmd, kana + QLatin1String("x"), 0, 0), 0);
    EXPECT_EQ(cmd.data.mid(12, 256), QString(85, QChar(0x3042)).toUtf8() + zeros(1));
    // One byte for "x" and 84 characters of 3 bytes make 253. Another character would need 256 and
    // exceed the limit of 255, so it is left out whole and three zeros fill the field.
    ASSERT_EQ(diag.make_open_phone_file_cmd_q31_3(cmd, QLatin1String("x") + kana, 0, 0), 0);
    EXPECT_EQ(cmd.data.mid(12, 256), (QLatin1String("x") + QString(84, QChar(0x3042))).toUtf8() + zeros(3));

    // UTF-16: whole code units, 127 of them, and a zero unit behind.
    ASSERT_EQ(diag.make_get_phone_file_info_cmd(cmd, ascii), 0);
    ASSERT_EQ(cmd.data.size(), 260);
    // The 127th code unit starts at byte 252 of the field: "p" as 70 00, and behind it the zero
    // unit that ends the text.
    EXPECT_EQ(cmd.data.mid(4 + 252, 4), hex("70000000"));

    // 8-bit: at most 127 bytes in the 256-byte field.
    ASSERT_EQ(diag.make_open_phone_dir_cmd(cmd, ascii), 0);
    // The limit is lower than the field allows: 127 bytes of path and 129 zeros.
    EXPECT_EQ(cmd.data, hex("4B130B00") + QByteArray(127, 'p') + zeros(129));

    // The listing: 127 bytes in a 128-byte field, the index behind it.
    ASSERT_EQ(diag.make_load_phone_dir_cmd_q31_3(cmd, 0, 2, ascii), 0);
    // The path field must keep its 128 bytes after the cut, or the index behind it would move.
    EXPECT_EQ(cmd.data, hex("4B1365000000") + QByteArray(127, 'p') + zeros(1) + hex("0200"));
}

TEST_F(protocol_file, builders_that_build_no_request)
{
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        int expected;
    };
    // The write limit is 10240 bytes of data, one packet: 10241 is refused, and 10240 is accepted
    // further down.
    const row rows[] = {
        {"open UTF-16, empty", [&](class_send_cmd& c) { return diag.make_open_phone_file_cmd(c, "", 0, 0); },
         1},
        {"unlink UTF-16, empty", [&](class_send_cmd& c) { return diag.make_delete_phone_file_cmd(c, ""); },
         1},
        {"stat UTF-16, empty", [&](class_send_cmd& c) { return diag.make_get_phone_file_info_cmd(c, ""); },
         1},
        {"statfs UTF-16, empty",
         [&](class_send_cmd& c) { return diag.make_get_phone_file_system_info_cmd(c, ""); }, 1},
        {"stat q31_3, empty",
         [&](class_send_cmd& c) { return diag.make_get_phone_file_info_cmd_q31_3(c, ""); }, 1},
        {"write, no data",
         [&](class_send_cmd& c) { return diag.make_write_phone_file_cmd(c, 3, 0, QByteArray()); }, 1},
        {"write, more than a packet",
         [&](class_send_cmd& c) { return diag.make_write_phone_file_cmd(c, 3, 0, QByteArray(10241, 'x')); },
         1},
    };
    for (const row& r : rows) {
        class_send_cmd c;
        c.data = "stale";
        EXPECT_EQ(r.make(c), r.expected) << r.name;
        // A refusal also empties the old data, so a caller that misses the result has no stale
        // request to send.
        EXPECT_TRUE(c.data.isEmpty()) << r.name;
    }
    // The other q31_3 builders send an empty path as an all-zero field.
    ASSERT_EQ(diag.make_open_phone_file_cmd_q31_3(cmd, "", 0, 0), 0);
    // Two zero arguments of 4 bytes and an empty 256-byte path give 264 zeros. The q31_3 stat
    // builder in the table above is the one that refuses an empty path.
    EXPECT_EQ(cmd.data, hex("4B130200") + zeros(264));
    ASSERT_EQ(diag.make_write_phone_file_cmd(cmd, 3, 0, QByteArray(10240, 'x')), 0);
    EXPECT_EQ(cmd.data.size(), 12 + 10240);
}

TEST_F(protocol_file, every_decoder_refuses_rejected_and_truncated_replies)
{
    efs2_diag_open_rsp_type open;
    efs2_diag_close_rsp_type close;
    efs2_diag_read_rsp_type read;
    efs2_diag_write_rsp_type write;
    efs2_diag_rmdir_rsp_type rm;
    efs2_diag_opendir_rsp_type opendir;
    efs2_diag_readdir_rsp_type readdir;
    efs2_diag_closedir_rsp_type closedir;
    efs2_diag_stat_rsp_type stat;
    efs2_diag_statfs_rsp_type statfs;
    diag_load_phone_dir_rsp listing;
    open.fd = 99;
    stat.size_bytes = 99;
    // Each decoder with the length of a reply that just lacks its error number.
    struct row
    {
        const char* name;
        // Offset just past the error number, counted from the start of the reply. It differs by
        // command because some replies put a handle or other fields in front of it.
        int error_end;
        std::function<int(const class_response_cmd&)> parse;
    };
    const row rows[] = {
        {"open", 12, [&](const class_response_cmd& r) { return diag.parse_open_phone_file_res(r, open); }},
        {"close", 8, [&](const class_response_cmd& r) { return diag.parse_close_phone_file_res(r, close); }},
        {"read", 20, [&](const class_response_cmd& r) { return diag.parse_read_phone_file_res(r, read); }},
        {"write", 20, [&](const class_response_cmd& r) { return diag.parse_write_phone_file_res(r, write); }},
        {"unlink", 8, [&](const class_response_cmd& r) { return diag.parse_delete_phone_file_res(r, rm); }},
        {"opendir", 12,
         [&](const class_response_cmd& r) { return diag.parse_open_phone_dir_res(r, opendir); }},
        {"readdir", 16,
         [&](const class_response_cmd& r) { return diag.parse_read_phone_dir_res(r, readdir); }},
        {"closedir", 8,
         [&](const class_response_cmd& r) { return diag.parse_close_phone_dir_res(r, closedir); }},
        {"stat", 8, [&](const class_response_cmd& r) { return diag.parse_get_phone_file_info_res(r, stat); }},
        {"statfs", 8,
         [&](const class_response_cmd& r) { return diag.parse_get_phone_file_system_info_res(r, statfs); }},
        {"listing", 8,
         [&](const class_response_cmd& r) { return diag.parse_load_phone_dir_res(r, listing); }},
    };
    for (const row& r : rows) {
        // A reply that ends exactly behind its error number, with every byte after the header set
        // to 1. The error number is therefore not 0, yet the decoder accepts it: decoding reports
        // whether the reply is usable, and judging the device's error number is left to the
        // caller.
        const QByteArray whole = hex("4B130000") + QByteArray(r.error_end - 4, '\x01');
        EXPECT_EQ(r.parse(reply(whole, class_response_cmd::RESULT_REJECTED_13)), 1) << r.name;
        EXPECT_EQ(r.parse(reply(whole, class_response_cmd::RESULT_BAD_CHECK_SEQUENCE)), 1) << r.name;
        // One byte less cuts into the error number, and without that the outcome of the request is
        // unknown.
        EXPECT_EQ(r.parse(reply(whole.left(r.error_end - 1))), 1) << r.name;
        EXPECT_EQ(r.parse(reply(hex("4B130000"))), 1) << r.name;
        EXPECT_EQ(r.parse(reply(whole)), 0) << r.name;
    }
    // Refused replies left the records as they were.
    open = efs2_diag_open_rsp_type();
    open.fd = 99;
    // The reply names handle 5, but it is marked as refused, so the 99 must survive.
    EXPECT_EQ(diag.parse_open_phone_file_res(reply(hex("4B13020005000000"), 19), open), 1);
    EXPECT_EQ(open.fd, 99);
}

TEST_F(protocol_file, replies_decode_as_zero_filled_records_cut_at_their_size)
{
    efs2_diag_stat_rsp_type stat;
    // The header and seven fields of four bytes: 32 bytes in all. What is added behind them below
    // must be ignored.
    const QByteArray exact = hex("4B130F00") + le32(0) + le32(0100644) + le32(25000) + le32(1) + le32(10) +
                             le32(20) + le32(1369828800);
    ASSERT_EQ(diag.parse_get_phone_file_info_res(reply(exact + "trailing bytes"), stat), 0);
    EXPECT_EQ(stat.header.subsys_id, 0x13);
    EXPECT_EQ(stat.header.subsys_cmd_code, 0x0F);
    EXPECT_EQ(stat.mode, 0100644);
    EXPECT_EQ(stat.size_bytes, 25000);
    EXPECT_EQ(stat.ctime, 1369828800);
    // 13 bytes hold the header, error number and mode, and the first byte of the size.
    ASSERT_EQ(diag.parse_get_phone_file_info_res(reply(exact.left(13)), stat), 0);
    EXPECT_EQ(stat.size_bytes, 0xA8); // one byte of it came, the rest reads as zero
    // The same record held 1369828800 from the reply before. Reading 0 shows that it is cleared
    // before each decode and not merged with old values.
    EXPECT_EQ(stat.ctime, 0);

    // A readdir reply of 50 bytes: the name is the 10 bytes that came, zeros behind.
    efs2_diag_readdir_rsp_type entry;
    // Filled with "x" first, so the zeros found behind the name must come from the decoder.
    std::memset(entry.entry_name, 'x', sizeof entry.entry_name);
    const QByteArray dir = hex("4B130C00") + le32(4) + le32(1) + le32(0) + le32(0) + le32(0) + le32(123) +
                           le32(0) + le32(0) + le32(0) + QByteArray("abcdefghij");
    // 4 header bytes, nine fields of 4 bytes and 10 characters of name.
    ASSERT_EQ(dir.size(), 50);
    ASSERT_EQ(diag.parse_read_phone_dir_res(reply(dir), entry), 0);
    EXPECT_EQ(entry.size_bytes, 123);
    EXPECT_EQ(QByteArray(entry.entry_name, 11), QByteArray("abcdefghij") + zeros(1));
    EXPECT_EQ(entry.entry_name[255], '\0');

    // A read reply: the data it carries and the count it claims are kept apart.
    efs2_diag_read_rsp_type read;
    // The 20 bytes before the data: header, handle, offset, a claimed count of 9000 and error
    // number 0.
    const QByteArray head = hex("4B130400") + le32(5) + le32(20480) + le32(9000) + le32(0);
    ASSERT_EQ(diag.parse_read_phone_file_res(reply(head + QByteArray(100, 'd')), read), 0);
    EXPECT_EQ(read.bytes_read, 9000);
    // Counted from the reply's length, 120 - 20 = 100, so a caller can copy what arrived without
    // relying on the claim.
    EXPECT_EQ(read.bytes_carried, 100);
    EXPECT_EQ(read.offset, 20480u);
    EXPECT_EQ(read.data[99], 'd');
    EXPECT_EQ(read.data[100], '\0');
    ASSERT_EQ(diag.parse_read_phone_file_res(reply(head + QByteArray(12000, 'e')), read), 0);
    // 12000 bytes came, but the record holds one packet, so the rest is dropped.
    EXPECT_EQ(read.bytes_carried, 10240);

    // The device's own listing: every field at its offset.
    diag_load_phone_dir_rsp l;
    // The fields start at these offsets: path 12, attributes 140, display name 144, file types
    // 274, kind 402 and folder path 406, which ends at 662. The two zero bytes behind attributes
    // and kind are padding that the decoder has to step over.
    QByteArray p = hex("4B136500") + le32(0) + zeros(4);
    p += QByteArray("fm/photo") + zeros(120);
    p += hex("1100") + zeros(2);
    p += hex("50006800") + zeros(126);
    // Explicit lengths are needed here because the list contains zeros: one between two types and
    // two at its end.
    p += QByteArray("jpg\0png\0\0", 9) + zeros(119);
    p += hex("0200") + zeros(2);
    p += QByteArray("fm/photo/") + zeros(247);
    ASSERT_EQ(p.size(), 662);
    ASSERT_EQ(diag.parse_load_phone_dir_res(reply(p), l), 0);
    EXPECT_EQ(QByteArray(l.entry_path), QByteArray("fm/photo"));
    EXPECT_EQ(l.attributes, 0x11);
    // The display name stays in raw UTF-16 bytes in the record, so it is compared by length and
    // not as a zero-ended string, which would stop after the "P".
    EXPECT_EQ(QByteArray(l.display_name, 4), hex("50006800"));
    EXPECT_EQ(QByteArray(l.file_types, 9), QByteArray("jpg\0png\0\0", 9));
    EXPECT_EQ(l.kind, 2);
    EXPECT_EQ(QByteArray(l.folder_path), QByteArray("fm/photo/"));

    efs2_diag_statfs_rsp_type fs;
    // The values all differ, so two fields read in the wrong order would show: available blocks
    // 100, free blocks 200.
    const QByteArray statfs = hex("4B131300") + le32(0) + le32(1) + QByteArray("EFS2\0\0\0\0", 8) +
                              le32(4096) + le32(16384) + le32(100) + le32(200) + le32(7) + le32(8) + le32(9);
    ASSERT_EQ(statfs.size(), 48);
    ASSERT_EQ(diag.parse_get_phone_file_system_info_res(reply(statfs), fs), 0);
    EXPECT_EQ(fs.block_size, 4096);
    EXPECT_EQ(fs.total_blocks, 16384);
    EXPECT_EQ(fs.avail_blocks, 100);
    EXPECT_EQ(fs.free_blocks, 200);
    EXPECT_EQ(fs.max_nfiles, 9);
}

TEST(class_dir_record, defaults)
{
    const class_dir d;
    EXPECT_EQ(d.kind, 1);
    EXPECT_EQ(d.attributes, 31);
    // A fixed date in UTC and not an invalid one, so records without a date still compare equal to
    // each other.
    EXPECT_EQ(d.date, QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(d.node_id, 0u);
    EXPECT_EQ(d.parent_id, 0u);
    EXPECT_EQ(d.size, 0u);
    EXPECT_EQ(d.is_dir, 0);
    EXPECT_EQ(d.reserved, 0);
    EXPECT_TRUE(d.name.isEmpty() && d.path.isEmpty() && d.file_types.isEmpty());
}

TEST(file_family_helpers, file_types_drm_names_dates_and_nodes)
{
    family_probe f;
    // Types are turned to lower case and the list ends at the first empty string, so "gif" behind
    // the double zero is not read.
    EXPECT_EQ(f.parse_file_type(QByteArray("JPG\0png\0\0gif", 12)), QStringList({"jpg", "png"}));
    EXPECT_EQ(f.parse_file_type(QByteArray("a\0\0b\0", 5) + zeros(10)), QStringList({"a"}));
    // A field of zeros gives one empty type, not an empty list; callers cannot take the list's
    // size as the number of types.
    EXPECT_EQ(f.parse_file_type(zeros(128)), QStringList({""}));
    // Here the data ends right behind the single zero, so an empty last type remains. With a
    // second zero, as in "a" above, none is added.
    EXPECT_EQ(f.parse_file_type(QByteArray("mp3\0", 4)), QStringList({"mp3", ""}));
    // A type that fills the data without a closing zero is still taken, and nothing behind it is
    // read.
    EXPECT_EQ(f.parse_file_type(QByteArray("amr")), QStringList({"amr"}));

    // What counts is the ending behind the last dot, in either case. "drm" without a dot and
    // "a.drm.kml" are therefore ordinary names.
    for (const char* name : {"a.drm", "a.DCF", "x.y.Drm"})
        EXPECT_TRUE(f.is_drm_file(name)) << name;
    for (const char* name : {"drm", "a.drm.kml", "a.dcfx", ""})
        EXPECT_FALSE(f.is_drm_file(name)) << name;

    // The device's time is in seconds since 1970: 1369828800 / 86400 is 15854.5 days, which is
    // noon on 29 May 2013.
    EXPECT_EQ(f.convert_diag_date_to_qdate(1369828800), QDateTime(QDate(2013, 5, 29), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(f.convert_diag_date_to_qdate(0).timeSpec(), Qt::UTC);

    QList<class_dir> tree;
    class_dir a, b;
    a.node_id = 1;
    a.path = "fm/a/";
    b.node_id = 2;
    b.path = "fm/b/";
    tree << a << b;
    EXPECT_EQ(f.get_node_dir_by_node_id(tree, 2), QStringLiteral("fm/b/"));
    // An unknown node number gives an empty path, which the caller has to check for.
    EXPECT_TRUE(f.get_node_dir_by_node_id(tree, 3).isEmpty());

    // Refused are the empty name, the two folder names and anything with a "/" or "\", because
    // joined to a PC folder these could lead out of it.
    for (const char* name : {"", ".", "..", "a/b", "..\\x", "/etc"})
        EXPECT_FALSE(class_bl_file_diag_base::is_safe_pc_file_name(name)) << name;
    // Built from a QChar, since a literal would end at the zero.
    EXPECT_FALSE(class_bl_file_diag_base::is_safe_pc_file_name(QString(QChar(0)) + "a"));
    // Dots matter only when the entire name is "." or ".."; leading or trailing dots beside other
    // characters are allowed.
    for (const char* name : {"a.kml", "..a", "a..", ".hidden"})
        EXPECT_TRUE(class_bl_file_diag_base::is_safe_pc_file_name(name)) << name;
}
