// The device status variant against the simulated device: every read, the rename,
// the password check, the full reset with its long wait, the device's refusals,
// rejected, corrupt, short and missing replies.
#include "class_bl_status_device_diag_base.h"
#include "diag_feature_fixture.h"
#include "norvik_error.h"

using td_test::hex;
using td_test::utf16_field;

namespace {

// Checks the device status calls of class_bl_status_device_diag_base against an emulated device,
// from plain reads to faulty replies. Tests put values into the emulator with `on_device`, call
// `feature`, and compare the outputs or the request bytes recorded by `seen`. Outputs are preset
// with values the device would not report, which shows whether a call wrote them. Failure tests
// alter replies with `edit_answers` or `misbehave`, and the slow ones measure the call with
// `timed`.
class status : public td_test::diag_feature_fixture<class_bl_status_device_diag_base>
{
};

} // namespace

TEST_F(status, every_read_gives_the_device_state)
{
    on_device([](class_emulator_state& s) {
        s.status.battery = 55;
        s.status.msisdn = QStringLiteral("+81-90-1234-5678");
        s.status.email = QString::fromUtf8("トラッカー@example.jp");
        s.status.sim_state = 5;
    });
    QString msisdn, email;
    ASSERT_EQ(feature.setting_status_get_device_msisdn(msisdn), NORVIK_OK);
    EXPECT_EQ(msisdn, QStringLiteral("+81-90-1234-5678"));
    ASSERT_EQ(feature.setting_status_get_device_email(email), NORVIK_OK);
    EXPECT_EQ(email, QString::fromUtf8("トラッカー@example.jp"));

    int battery = -1;
    ASSERT_EQ(feature.setting_status_get_device_battery(battery), NORVIK_OK);
    EXPECT_EQ(battery, 55);

    int total = -1, free = -1;
    ASSERT_EQ(feature.setting_status_get_device_storage(total, free), NORVIK_OK);
    EXPECT_EQ(total, 268435456) << "the demo device";
    EXPECT_EQ(free, 201326592);

    QMultiMap<QString, QString> version;
    ASSERT_EQ(feature.setting_status_get_device_version(version), NORVIK_OK);
    EXPECT_EQ(version.size(), 2);
    EXPECT_EQ(version.value(QStringLiteral("Device_IMEI")), QStringLiteral("356938035643809"));
    EXPECT_EQ(version.value(QStringLiteral("Outer_version")), QStringLiteral("1.0.4"));
    // The second read goes into the map the first one filled. QMultiMap::value returns the newest
    // entry for a key, so the check sees the new version, with the text after the number dropped.
    on_device([](class_emulator_state& s) { s.status.outer_version = "1.0.12 beta"; });
    ASSERT_EQ(feature.setting_status_get_device_version(version), NORVIK_OK);
    EXPECT_EQ(version.value(QStringLiteral("Outer_version")), QStringLiteral("1.0.12"));

    // Preset to a different ready state, so the 5 set on the device has to arrive for the check to
    // hold.
    USIM_STATUS sim = USIM_STATUS_READY;
    ASSERT_EQ(feature.setting_status_get_usim_status(sim), NORVIK_OK);
    EXPECT_EQ(sim, USIM_STATUS_READY_5);
}

TEST_F(status, the_name_is_renamed_and_read_back)
{
    QString name;
    ASSERT_EQ(feature.setting_status_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, QStringLiteral("Taro's Roamlet")) << "the demo device";
    const QString renamed = QString::fromUtf8("花子のトラッカー");
    ASSERT_EQ(feature.setting_status_set_device_name(renamed), NORVIK_OK);
    EXPECT_EQ(seen(0x0001).back(), hex("4bd90100") + utf16_field(renamed, 31));
    ASSERT_EQ(feature.setting_status_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, renamed);

    // Forty characters go out as their first 31 units.
    feature.setting_status_set_device_name(QString(40, QLatin1Char('z')));
    EXPECT_EQ(seen(0x0001).back(), hex("4bd90100") + utf16_field(QString(31, QLatin1Char('z')), 31));
}

TEST_F(status, the_password_check)
{
    EXPECT_EQ(feature.setting_status_device_cmp_password(QStringLiteral("123456")), NORVIK_OK);
    // The password travels in an 11-byte field filled up with zeros: six characters and five zeros
    // here. Ten characters still leave one zero at the end.
    EXPECT_EQ(seen(0x000A).back(), hex("4bd90a0001") + QByteArray("123456") + QByteArray(5, '\0'));
    EXPECT_EQ(feature.setting_status_device_cmp_password(QStringLiteral("654321")), NORVIK_FAILED);

    // Twelve characters whose first ten are right: refused without asking.
    emu.device().clear_requests();
    on_device([](class_emulator_state& s) { s.session.password = "0123456789"; });
    // Cut to ten characters, this would match the password on the device, so an overlong one has
    // to be turned down before anything is sent.
    EXPECT_EQ(feature.setting_status_device_cmp_password(QStringLiteral("0123456789xy")), NORVIK_FAILED);
    EXPECT_TRUE(seen(0x000A).empty());
    EXPECT_EQ(feature.setting_status_device_cmp_password(QStringLiteral("0123456789")), NORVIK_OK);

    int answer = -1;
    ASSERT_EQ(feature.setting_status_device_resend_password(answer), NORVIK_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(feature.setting_status_device_resend_password(), NORVIK_NOT_SUPPORTED)
        << "the base's resend stays";
}

TEST_F(status, the_full_reset_waits_longer_than_other_requests)
{
    // Answered after 1.5 s, beyond the usual second.
    on_device([](class_emulator_state& s) { s.status.reset_ms = 1500; });
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.setting_status_device_reset(); }, ms), NORVIK_OK);
    // Set a little under the 1500 ms delay to allow for timer differences, yet far enough above a
    // second to prove the longer wait.
    EXPECT_GE(ms, 1400);
    on_device([](class_emulator_state& s) {
        // Exactly one reset: the long wait must not make the call send its request again.
        EXPECT_EQ(s.status.resets, 1);
        EXPECT_TRUE(s.members.members.isEmpty());
    });
}

TEST_F(status, refusals_and_bad_replies_fail_and_leave_the_outputs)
{
    int battery = 77;
    edit_answers(0x0004, [](QByteArray& r) { r[4] = 1; });
    // A failure status in byte 4, the first after the header, comes back as plain FAILED from this
    // read.
    EXPECT_EQ(feature.setting_status_get_device_battery(battery), NORVIK_FAILED);
    EXPECT_EQ(battery, 77);

    QString email = QStringLiteral("keep");
    edit_answers(0x0003, [](QByteArray& r) { r.truncate(4); });
    EXPECT_EQ(feature.setting_status_get_device_email(email), NORVIK_FAILED) << "no status byte";
    EXPECT_EQ(email, QStringLiteral("keep"));

    QMultiMap<QString, QString> version;
    version.insert(QStringLiteral("Device_IMEI"), QStringLiteral("old"));
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x13; });
    // The same map goes through a rejection and then a reply with a bad check, and the old entry
    // has to survive both.
    EXPECT_EQ(feature.setting_status_get_device_version(version), NORVIK_FAILED);
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    EXPECT_EQ(feature.setting_status_get_device_version(version), NORVIK_FAILED);
    EXPECT_EQ(version.value(QStringLiteral("Device_IMEI")), QStringLiteral("old"));

    USIM_STATUS sim = USIM_STATUS_POWERED_OFF;
    edit_answers(0x004A, [](QByteArray& r) { r.truncate(4); });
    EXPECT_EQ(feature.setting_status_get_usim_status(sim), NORVIK_FAILED);
    EXPECT_EQ(sim, USIM_STATUS_POWERED_OFF);

    int total = -1, free = -1;
    // Eight extra bytes follow a complete record; they are ignored, and the values in front of
    // them still count.
    edit_answers(0x0042, [](QByteArray& r) { r.append("trailing"); });
    ASSERT_EQ(feature.setting_status_get_device_storage(total, free), NORVIK_OK) << "a long reply is cut";
    EXPECT_EQ(total, 268435456);
}

TEST_F(status, no_answer_fails_after_the_time_out)
{
    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    int battery = 9;
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.setting_status_get_device_battery(battery); }, ms), NORVIK_FAILED);
    // Both bounds come from the class's own constant, so the test follows a change of the
    // time-out; the extra second allows for a slow machine.
    EXPECT_GE(ms, class_bl_status_device_diag_base::time_out_ms);
    EXPECT_LT(ms, class_bl_status_device_diag_base::time_out_ms + 1000);
    EXPECT_EQ(battery, 9);
}
