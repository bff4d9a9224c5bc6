// The device status requests, byte for byte, and their reply decoders with short,
// exact and long replies.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"

#include <functional>

using td_test::hex;
using td_test::le32;
using td_test::reply;
using td_test::utf16_field;

// Each row names a request, the call that builds it and the whole packet expected. The lambdas
// hold d by reference, so d has to be declared before the table and outlive it.
TEST(status_protocol, requests_are_byte_exact)
{
    class_protocol_diag d;
    const QString forty = QString(40, QLatin1Char('n'));
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    const row rows[] = {
        {"name", [&](class_send_cmd& c) { return d.make_get_device_name_cmd(c); }, hex("4bd90000")},
        {"rename",
         [&](class_send_cmd& c) { return d.make_set_device_name_cmd(c, QString::fromUtf8("花子")); },
         hex("4bd90100") + utf16_field(QString::fromUtf8("花子"), 31)},
        {"rename cut", [&](class_send_cmd& c) { return d.make_set_device_name_cmd(c, forty); },
         hex("4bd90100") + utf16_field(forty.left(31), 31)},
        {"msisdn", [&](class_send_cmd& c) { return d.make_get_device_msisdn_cmd(c); }, hex("4bd90200")},
        {"email", [&](class_send_cmd& c) { return d.make_get_device_email_cmd(c); }, hex("4bd90300")},
        {"battery", [&](class_send_cmd& c) { return d.make_get_device_battery_cmd(c); }, hex("4bd90400")},
        {"reset", [&](class_send_cmd& c) { return d.make_device_all_reset_cmd(c); }, hex("4bd90500")},
        {"password", [&](class_send_cmd& c) { return d.make_device_cmp_password_cmd(c, "0123456789"); },
         hex("4bd90a0001") + QByteArray("0123456789") + QByteArray(1, '\0')},
        {"storage", [&](class_send_cmd& c) { return d.make_device_get_storage_cmd(c); }, hex("4bd94200")},
        {"version", [&](class_send_cmd& c) { return d.make_device_get_version_cmd(c); }, hex("4bd94400")},
        {"sim", [&](class_send_cmd& c) { return d.make_device_get_usim_status_cmd(c); }, hex("4bd94a00")},
    };
    for (const row& x : rows)
        td_test::expect_request(x.name, x.make, x.data);

    // A 40-character name goes out as its first 31 units with no terminating zero;
    // a surrogate pair the field cannot hold whole is left out whole.
    class_send_cmd rename;
    // Thirty letters and the two units of the emoji make 32, one more than the field holds. Unit
    // 31 lies at bytes 64 and 65, where the first half of the pair would fit alone, so those two
    // bytes must stay zero.
    d.make_set_device_name_cmd(rename, QString(30, QLatin1Char('a')) + QString::fromUtf8("😀"));
    // 4 header bytes + 31 × 2 = 66: the field keeps its full width although only 30 units are
    // used.
    EXPECT_EQ(rename.data.size(), 66);
    EXPECT_EQ(rename.data.mid(64), QByteArray(2, '\0'));
}

// The field has 11 bytes and ends in a zero, so 10 characters are the most it takes, as in the
// password row above. A cut password would be a different password, hence the refusal.
TEST(status_protocol, a_password_longer_than_its_field_is_refused_not_cut)
{
    class_protocol_diag d;
    // The first two have 12 and 11 characters. The third has only 8 and would fit, so it is
    // refused for its ä and not for its length.
    for (const QString& refused :
         {QStringLiteral("012345678901"), QStringLiteral("01234567890"), QString::fromUtf8("pässwort")}) {
        class_send_cmd cmd;
        // Old bytes go in first, so the checks below prove that a refusal empties the command and
        // leaves nothing a caller could send by mistake.
        cmd.data = "stale";
        EXPECT_NE(d.make_device_cmp_password_cmd(cmd, refused), 0) << refused.toStdString();
        EXPECT_TRUE(cmd.data.isEmpty());
        EXPECT_TRUE(cmd.header.isEmpty());
    }
    // An empty password is accepted and goes out as 11 zero bytes behind the 01.
    class_send_cmd empty;
    EXPECT_EQ(d.make_device_cmp_password_cmd(empty, QString()), 0);
    EXPECT_EQ(empty.data, hex("4bd90a0001") + QByteArray(11, '\0'));
}

// A record is the 4-byte header, one status byte and a fixed UTF-16 field: 5 + 31 × 2 = 67, 5 + 21
// × 2 = 47, 5 + 61 × 2 = 127. The parsers return 0 on success, 1 for status 1 and 3 for a reply
// shorter than its record, and write the text only on success.
TEST(status_protocol, texts_are_read_from_their_records)
{
    class_protocol_diag d;
    struct row
    {
        const char* name;
        const char* header;
        int record;
        int units;
        std::function<int(const class_response_cmd&, QString&)> parse;
    };
    const row rows[] = {
        {"name", "4bd90000", 67, 31,
         [&](const class_response_cmd& r, QString& s) { return d.parse_get_device_name_cmd(r, s); }},
        {"msisdn", "4bd90200", 47, 21,
         [&](const class_response_cmd& r, QString& s) { return d.parse_get_device_msisdn_cmd(r, s); }},
        {"email", "4bd90300", 127, 61,
         [&](const class_response_cmd& r, QString& s) { return d.parse_get_device_email_cmd(r, s); }},
    };
    for (const row& x : rows) {
        // Neither byte of 0x30C8 is zero, and swapped they give another character, so stopping at
        // a zero byte or reading in the wrong order would show.
        const QString full(x.units, QChar(0x30C8));
        const QByteArray exact = hex(x.header) + QByteArray(1, '\0') + utf16_field(full, x.units);
        ASSERT_EQ(exact.size(), x.record) << x.name;
        QString text;
        EXPECT_EQ(x.parse(reply(exact), text), 0) << x.name;
        EXPECT_EQ(text, full) << x.name << ": all units, no zero needed";
        // Bytes beyond the record are not read.
        EXPECT_EQ(x.parse(reply(exact + QByteArray("\x41\x00", 2)), text), 0);
        EXPECT_EQ(text, full) << x.name;
        // A reply cut short is a failed read, not the text as far as it goes.
        text = QStringLiteral("keep");
        // These 9 bytes hold a good status and a readable "ab", yet they fail because the length
        // must reach the full record.
        EXPECT_EQ(x.parse(reply(hex(x.header) + QByteArray(1, '\0') + utf16_field("ab", 2)), text), 3);
        EXPECT_EQ(x.parse(reply(exact.left(x.record - 1)), text), 3) << x.name;
        EXPECT_EQ(text, QStringLiteral("keep")) << x.name;

        // The length is right and only the status at offset 4 changes, so the 1 returned below can
        // come from nothing else.
        QByteArray refused = exact;
        refused[4] = 1;
        EXPECT_EQ(x.parse(reply(refused), text), 1) << x.name;
        EXPECT_EQ(x.parse(reply(hex(x.header)), text), 3) << x.name << ": no status at all";
        EXPECT_EQ(text, QStringLiteral("keep")) << x.name;
    }
}

TEST(status_protocol, the_version_keeps_the_whole_number_of_its_last_component)
{
    struct row
    {
        const char* text;
        const char* shown;
    };
    // In these rows text is cut only behind the second dot, where the run of digits is kept and
    // the rest dropped. If no digit follows that dot, one character is kept: "1.0.x7" gives
    // "1.0.x". Texts without dots come back whole.
    const row rows[] = {
        {"1.0.4", "1.0.4"},
        {"1.0.12", "1.0.12"},
        {"1.0.4 beta build", "1.0.4"},
        {"1.0.12-rc1", "1.0.12"},
        {"2", "2"},
        {"", ""},
        {"12", "12"},
        {"1.0.", "1.0."},
        {"1.0.x7", "1.0.x"},
        {"V", "V"},
    };
    for (const row& x : rows)
        EXPECT_EQ(class_protocol_diag_status_device::trim_outer_version(QString::fromLatin1(x.text)),
                  QString::fromLatin1(x.shown))
            << x.text;

    class_protocol_diag d;
    QByteArray imei("3569380356438091"); // 16 bytes, no zero
    QByteArray version = QByteArray("1.0.12 (2014-03-05)");
    // 5 + 16 + 31 = 52 bytes. No zero separates the IMEI from the version, so the decoder has to
    // split them by width.
    QByteArray packet = hex("4bd9440007") + imei + version + QByteArray(31 - version.size(), '\0');
    ASSERT_EQ(packet.size(), 52);
    QMultiMap<QString, QString> map;
    map.insert(QStringLiteral("stale"), QStringLiteral("x"));
    ASSERT_EQ(d.parse_device_get_version_cmd(reply(packet), map), 0) << "the byte at 4 is not a status";
    // A good reply replaces the old content. value() on a QMultiMap gives the newest entry for a
    // key, so it is the size that reveals leftovers.
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(QStringLiteral("Device_IMEI")), QString::fromLatin1(imei));
    EXPECT_EQ(map.value(QStringLiteral("Outer_version")), QStringLiteral("1.0.12"));

    // A version that fills its 31 bytes ends with the record, also when more follows.
    QByteArray long_version = hex("4bd9440000") + imei + QByteArray(31, '9') + QByteArray("junk");
    ASSERT_EQ(d.parse_device_get_version_cmd(reply(long_version), map), 0);
    EXPECT_EQ(map.value(QStringLiteral("Outer_version")), QString(31, QLatin1Char('9')));

    // A reply that stops before its record ends leaves the map as it was: an IMEI
    // or a version cut short names another device, another firmware.
    for (const QByteArray& cut : {hex("4bd9440000"), hex("4bd944000033"), long_version.left(51)}) {
        // The cuts are 5, 6 and 51 bytes long; the last one lacks a single byte of the 52.
        EXPECT_EQ(d.parse_device_get_version_cmd(reply(cut), map), 3) << cut.size();
        EXPECT_EQ(map.value(QStringLiteral("Outer_version")), QString(31, QLatin1Char('9'))) << cut.size();
    }
}

TEST(status_protocol, battery_storage_and_sim_state)
{
    class_protocol_diag d;
    int level = -1;
    EXPECT_EQ(d.parse_get_device_battery_cmd(reply(hex("4bd90400003700")), level), 0);
    EXPECT_EQ(level, 55);
    EXPECT_EQ(d.parse_get_device_battery_cmd(reply(hex("4bd90400013700")), level), 1);
    EXPECT_EQ(level, 55);

    int total = -1, free = -1;
    // Total comes first, then free, each 32 bits little-endian. The values differ so that a swap
    // would show.
    EXPECT_EQ(d.parse_device_get_storage_cmd(reply(hex("4bd9420000") + le32(0x10000000) + le32(0x0C000000)),
                                             total, free),
              0);
    EXPECT_EQ(total, 0x10000000);
    EXPECT_EQ(free, 0x0C000000);

    USIM_STATUS sim = USIM_STATUS_READY;
    // The byte at offset 4 is the SIM state itself here, not a status: 02 is a success that yields
    // INVALID_CARD.
    EXPECT_EQ(d.parse_device_get_usim_status_cmd(reply(hex("4bd94a0002")), sim), 0);
    EXPECT_EQ(sim, USIM_STATUS_INVALID_CARD);
    EXPECT_EQ(d.parse_device_get_usim_status_cmd(reply(hex("4bd94a00")), sim), 3);
    EXPECT_EQ(sim, USIM_STATUS_INVALID_CARD);
}
