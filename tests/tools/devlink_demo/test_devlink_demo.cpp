// The example program against the simulated device: each step's status code is
// printed, a wrong password is told apart, and the password never appears.
#include "emulator_fixture.h"
#include "test_paths.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the devlink_demo binary as a child process and judges it from outside, by exit code and
// printed text. run_demo points the child at the emulator through an environment variable, waits
// for it to end and hands back a run_result. The test makes one emulator_fixture and keeps it for
// three runs: the right password, a wrong one and none.
struct run_result
{
    int exit_code;
    QString output;
};

run_result run_demo(const td_test::emulator_fixture& emu, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRAIL_DESK_PORT_REGISTRY"), emu.registry_dir());
    p.setProcessEnvironment(env);
    // With both channels merged, the checks that the password is absent cover the error output as
    // well.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(td_test::bin_dir() + QStringLiteral("/devlink_demo"), args);
    // An ASSERT cannot stand in a function that returns a value, so a timeout is recorded as a
    // failure and the run goes on.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

} // namespace

TEST(devlink_demo, logs_in_and_prints_each_status)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    const QString secret = QStringLiteral("123456");

    const run_result good = run_demo(emu, {secret});
    EXPECT_EQ(good.exit_code, 0) << good.output.toStdString();
    for (const char* line :
         {"get_devices_list: 0 (1 found)", "device_connection_verify_password: 0 (matches)",
          "device_connection_send_login_to_device: 0 (device answer 0)", "login status: logged in",
          "device_connection_logout_device: 0", "shutdown: 0"})
        EXPECT_TRUE(good.output.contains(QLatin1String(line))) << line << "\n" << good.output.toStdString();
    // Both ports answer the model; the device is listed once, on its diagnostic port.
    EXPECT_TRUE(good.output.contains(QStringLiteral("  0: Roamlet Q31 [RL-Q31] at %1").arg(emu.diag_port())))
        << good.output.toStdString();
    EXPECT_TRUE(good.output.contains(QStringLiteral("startup: 0 (%1)").arg(emu.diag_port())));
    // The check above would still pass if a second startup line reported status 3; this one rules
    // that out.
    EXPECT_FALSE(good.output.contains(QLatin1String("startup: 3"))) << good.output.toStdString();
    EXPECT_FALSE(good.output.contains(secret));

    const run_result wrong = run_demo(emu, {QStringLiteral("654321")});
    EXPECT_EQ(wrong.exit_code, 1);
    // Status 0 says only that the call went through. The verdict is the text in brackets, so a
    // wrong password is not a failed call.
    EXPECT_TRUE(
        wrong.output.contains(QLatin1String("device_connection_verify_password: 0 (does not match)")));
    EXPECT_TRUE(wrong.output.contains(QLatin1String("login status: not logged in")));
    EXPECT_FALSE(wrong.output.contains(QLatin1String("654321")));

    EXPECT_EQ(run_demo(emu, {}).exit_code, 2) << "no password: usage";
}
