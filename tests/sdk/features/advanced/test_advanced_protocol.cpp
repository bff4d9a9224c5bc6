// The advanced settings and firmware update requests, byte for byte, and the
// decoders of the passwords read back and of the version-check indication.
#include "class_protocol_diag.h"
#include "diag_feature_fixture.h"

#include <functional>

using td_test::hex;
using td_test::reply;

// Each request starts with 4b, the subsystem d9 and the command with its low byte first, so
// command 0x0011 gives 4bd91100. Parameters follow directly, and passwords fill a field of fixed
// length that ends in zero.
TEST(advanced_protocol, requests_are_byte_exact)
{
    class_protocol_diag d;
    // The latest time of a day: 23 is 0x17 and 59 is 0x3b in the expected bytes.
    char hour = 23, minute = 59;
    QString ten = QStringLiteral("0123456789"), four = QStringLiteral("9876");
    // The builder is kept as a function so that expect_request can run it on a command object of
    // its own; the name tells which row failed.
    struct row
    {
        const char* name;
        std::function<int(class_send_cmd&)> make;
        QByteArray data;
    };
    // The lambdas refer to the variables above instead of copying them, which works because the
    // table is used up before this function ends.
    const row rows[] = {
        {"get fifo", [&](class_send_cmd& c) { return d.make_get_fifo_cmd(c); }, hex("4bd91100")},
        {"set fifo", [&](class_send_cmd& c) { return d.make_set_fifo_cmd(c, 1); }, hex("4bd9120001")},
        {"set time", [&](class_send_cmd& c) { return d.make_fota_set_time_cmd(hour, minute, c); },
         hex("4bd93400173b")},
        {"check", [&](class_send_cmd& c) { return d.make_fota_get_new_version_cmd(c); }, hex("4bd93500")},
        {"last result", [&](class_send_cmd& c) { return d.make_fota_get_last_update_result_cmd(c); },
         hex("4bd93800")},
        {"get time", [&](class_send_cmd& c) { return d.make_fota_get_time_cmd(c); }, hex("4bd93a00")},
        {"get password", [&](class_send_cmd& c) { return d.make_get_password_cmd(c); }, hex("4bd93c00")},
        {"get mail password", [&](class_send_cmd& c) { return d.make_get_password_for_mail_cmd(c); },
         hex("4bd93e00")},
        {"set mail password", [&](class_send_cmd& c) { return d.make_set_password_for_mail_cmd(c, four); },
         hex("4bd93f00") + QByteArray("9876") + QByteArray(1, '\0')},
        {"download", [&](class_send_cmd& c) { return d.make_fota_download_new_version_cmd(c, 1); },
         hex("4bd9430001")},
        {"no download", [&](class_send_cmd& c) { return d.make_fota_download_new_version_cmd(c, 0); },
         hex("4bd9430000")},
        {"downloading", [&](class_send_cmd& c) { return d.make_fota_get_is_downloading_cmd(c); },
         hex("4bd94800")},
        {"package", [&](class_send_cmd& c) { return d.make_fota_get_is_package_exist_cmd(c); },
         hex("4bd94900")},
        {"set password", [&](class_send_cmd& c) { return d.make_set_password_cmd(c, ten); },
         hex("4bd90b00") + QByteArray("0123456789") + QByteArray(1, '\0')},
        {"compare", [&](class_send_cmd& c) { return d.make_compare_password_cmd(c, ten, true); },
         hex("4bd90a0001") + QByteArray("0123456789") + QByteArray(1, '\0')},
        {"password saved?",
         [&](class_send_cmd& c) {
             // Twelve zero bytes are expected: one for the false flag and eleven for the password
             // field, which keeps its full length even when there is no password.
             QString none;
             return d.make_compare_password_cmd(c, none, false);
         },
         hex("4bd90a00") + QByteArray(12, '\0')},
    };
    for (const row& x : rows)
        td_test::expect_request(x.name, x.make, x.data);

    // Over their limits the password builders refuse and leave nothing to send.
    QString eleven = QStringLiteral("01234567890"), five = QStringLiteral("12345");
    // One object serves both refused calls, so anything that either of them left behind would show
    // in the checks.
    class_send_cmd cmd;
    EXPECT_EQ(d.make_set_password_cmd(cmd, eleven), 1);
    EXPECT_TRUE(cmd.data.isEmpty());
    // The builders do not share a code for a password that is too long: it is 1 for the device
    // password and 3 for the mail password.
    EXPECT_EQ(d.make_set_password_for_mail_cmd(cmd, five), 3);
    EXPECT_TRUE(cmd.data.isEmpty());
    EXPECT_TRUE(cmd.header.isEmpty());
}

// In these replies a status byte follows the first four bytes, and the characters follow the
// status. A decoder stops at a zero or at its limit, ten characters for the device password and
// four for the mail password.
TEST(advanced_protocol, passwords_read_back)
{
    class_protocol_diag d;
    QString pw = QStringLiteral("keep");
    // Six characters and five zeros make up the eleven bytes of the field; the text must end at
    // the first zero.
    ASSERT_EQ(
        d.parse_get_password_rsp(reply(hex("4bd93c0000") + QByteArray("123456") + QByteArray(5, '\0')), pw),
        0);
    EXPECT_EQ(pw, QStringLiteral("123456"));
    // Ten characters need no zero; what lies beyond the record is not read.
    ASSERT_EQ(d.parse_get_password_rsp(reply(hex("4bd93c0000") + QByteArray("0123456789ABCDEF")), pw), 0);
    EXPECT_EQ(pw, QStringLiteral("0123456789"));
    // Five characters without a zero: the fifth lies beyond the limit of four and is dropped.
    ASSERT_EQ(d.parse_get_password_for_mail_rsp(reply(hex("4bd93e0000") + QByteArray("98765")), pw), 0);
    EXPECT_EQ(pw, QStringLiteral("9876"));

    // Refused, or cut short (a password read as far as it goes is another password).
    for (const auto& bad : {std::make_pair(hex("4bd93c0001") + QByteArray("123456"), 1),
                            std::make_pair(hex("4bd93c00"), 3), std::make_pair(hex("4bd93c000031"), 3)}) {
        // Set again for each reply, as the successful reads above have changed it. The expected
        // codes are 1 for a refusal and 3 for a reply that is too short, such as a good status
        // followed by the single character 31. Both decoders get the same bytes and must agree.
        pw = QStringLiteral("keep");
        EXPECT_EQ(d.parse_get_password_rsp(reply(bad.first), pw), bad.second);
        EXPECT_EQ(d.parse_get_password_for_mail_rsp(reply(bad.first), pw), bad.second);
        EXPECT_EQ(pw, QStringLiteral("keep"));
    }
}

TEST(advanced_protocol, the_version_check_indication)
{
    class_protocol_diag d;
    // Characters outside ASCII take several bytes each in UTF-8, so a decoder that took bytes for
    // characters would fail here.
    const QString text = QString::fromUtf8("新しいファームウェア 1.0.12");
    class_fota_new_version v;
    ASSERT_EQ(d.parse_fota_new_version_rsp(reply(hex("4bd9410001") + text.toUtf8()), v), 0);
    EXPECT_EQ(v.state, 1);
    EXPECT_EQ(v.description, text);

    // Uses the same object again: a reply that ends after the state must empty the description
    // left by the reply before.
    ASSERT_EQ(d.parse_fota_new_version_rsp(reply(hex("4bd9410002")), v), 0);
    EXPECT_EQ(v.state, 2);
    EXPECT_TRUE(v.description.isEmpty());

    // The description ends at its first zero byte, or after its 512 bytes.
    ASSERT_EQ(d.parse_fota_new_version_rsp(reply(hex("4bd9410001") + QByteArray("ab\0cd", 5)), v), 0);
    // The reply was built with an explicit length of 5, so the zero and the cd behind it are
    // really in it, and it is the decoder that cuts the text.
    EXPECT_EQ(v.description, QStringLiteral("ab"));
    // 600 bytes are sent and 512 are kept; the rest is dropped without an error.
    ASSERT_EQ(d.parse_fota_new_version_rsp(reply(hex("4bd9410001") + QByteArray(600, 'x')), v), 0);
    EXPECT_EQ(v.description, QString(512, QLatin1Char('x')));

    // A value that no reply here carries, to show that a failed decode leaves the object alone.
    v.state = 9;
    EXPECT_EQ(d.parse_fota_new_version_rsp(reply(hex("4bd94100")), v), 1) << "no state byte";
    EXPECT_EQ(v.state, 9);
}
