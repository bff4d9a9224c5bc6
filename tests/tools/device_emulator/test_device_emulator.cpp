// The simulated device on its own: its ports, its registry entries, its fixtures,
// its control channel and the program. It is spoken to with its own codec and
// bare file descriptors, so that these tests do not lean on the SDK.
#include "class_emulator_codec.h"
#include "class_emulator_control.h"
#include "emulator_fixture.h"
#include "test_bytes.h"
#include "test_events.h"
#include "test_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using td_test::hex;

// The SDK's end of one port, opened raw.
class port_end
{
public:
    explicit port_end(const QString& path)
    {
        // O_NOCTTY keeps the port from becoming the test's controlling terminal. O_NONBLOCK lets a
        // read with nothing waiting return at once, which read_until needs to keep to its own time
        // limit.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            termios t{};
            tcgetattr(fd, &t);
            // Raw mode stops the terminal layer from echoing, turning carriage returns into
            // newlines or holding bytes back until a line ends. Binary frames would not come
            // through unchanged without it.
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
    }
    ~port_end()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool ok() const { return fd >= 0; }
    // A short write counts as a failure. The assertion returns from this method only, so the test
    // that called it carries on with the failure recorded.
    void write(const QByteArray& b) { ASSERT_EQ(::write(fd, b.constData(), b.size()), b.size()); }
    // Reads until `until` has come (or the time is up); false on a hang-up.
    QByteArray read_until(const QByteArray& until, int ms, bool* hung_up = nullptr)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        // Bytes are taken in chunks, so the result may run on past `until`, and whatever came with
        // it is gone for the next call. When the time is up, what has come so far is returned.
        while (t.elapsed() < ms && !got.contains(until)) {
            char buf[4096];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) {
                got.append(buf, int(n));
            } else if (n == 0 || (n < 0 && errno == EIO)) { // a hung-up line reads as end of file
                // The flag is only ever set to true here, so the caller has to start it at false.
                if (hung_up)
                    *hung_up = true;
                break;
            } else {
                QThread::msleep(1);
            }
        }
        return got;
    }
    // One DIAG exchange: the packet framed, the first answer frame unframed.
    QByteArray exchange(const QByteArray& packet, int ms = 1000)
    {
        write(class_emulator_codec::frame(packet));
        const QByteArray wire = read_until(QByteArray(1, char(0x7E)), ms);
        QByteArray answer;
        // The wire must end exactly on the closing 0x7E: silence, a cut frame or bytes behind the
        // flag all count as no answer. The text returned then carries the raw bytes in hex, so the
        // caller's failed comparison shows what really came.
        if (!wire.endsWith(char(0x7E)) || !class_emulator_codec::unframe(wire.chopped(1), answer))
            return "no answer: " + wire.toHex();
        return answer;
    }

private:
    int fd = -1;
};

// Reads key=value lines, split at the first "=", so a value may hold further ones. Lines without a
// key are skipped, nothing is trimmed, and a file that cannot be opened gives an empty map.
QMap<QString, QString> read_entry(const QString& path)
{
    QMap<QString, QString> values;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return values;
}

// Hidden files are listed too, so a leftover whose name begins with a dot would upset the counts
// the tests expect. A missing folder gives an empty list, just as an empty one does.
QStringList entries(const QString& registry)
{
    return QDir(registry + "/roamlet_serial").entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(device_emulator, answers_the_connection_commands_in_its_own_framing)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    port_end diag(emu.diag_port());
    ASSERT_TRUE(diag.ok());
    EXPECT_EQ(diag.exchange(hex("4bc90100")), hex("4bc90100"));
    EXPECT_EQ(diag.exchange(hex("4bc9070000000000")), hex("4bc9070000000000"));
    const QByteArray name = diag.exchange(hex("4bc90300"));
    // The name starts at offset 4, behind the four header bytes. The answer is 36 bytes long
    // although the name has only six letters.
    EXPECT_EQ(name.size(), 36);
    EXPECT_EQ(name.mid(4, 6), "RL-Q31");
    EXPECT_EQ(diag.exchange(hex("4b440100000000")), hex("4b440100"));
    EXPECT_EQ(diag.exchange(hex("4bc90200")), hex("4bc90200"));
    // What it does not know it rejects as a bad command, echoing the request.
    EXPECT_EQ(diag.exchange(hex("4bd9ff0001")), hex("134bd9ff0001"));
    EXPECT_EQ(diag.exchange(hex("01020304")), hex("1301020304"));
    // A frame whose check sequence is wrong is dropped, as a device does.
    diag.write(hex("4bc901000000") + char(0x7E));
    // The frame sent carries 00 00 where the check sequence belongs. The right one for 4bc90100 is
    // 20 a5, as the recorded request below shows.
    EXPECT_TRUE(diag.read_until(QByteArray(1, char(0x7E)), 100).isEmpty());
    // The count tells a frame that arrived and was dropped from one that never got there, since
    // both look like silence on the line.
    EXPECT_EQ(emu.device().call([](class_emulator_engine& e) { return e.bad_frames(); }), 1);

    const auto seen = emu.device().requests();
    ASSERT_GE(seen.size(), 2u);
    // The expected bytes are written out, check sequence and closing flag included, instead of
    // being built with the codec. A mistake made alike in framing and unframing would pass the
    // exchanges above but not this.
    EXPECT_EQ(seen[0].wire, hex("4bc9010020a57e"));
    EXPECT_EQ(seen[1].wire, hex("4bc90700000000001d5d7e"));
}

TEST(device_emulator, at_port_greets_and_names_the_model)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    port_end at(emu.at_port());
    at.write("AT\r");
    // The port echoes the command with its carriage return, then sends the result between line
    // breaks: "AT\r" followed by "\r\nOK\r\n".
    EXPECT_EQ(at.read_until("OK\r\n", 500), "AT\r\r\nOK\r\n");
    at.write("AT+CGMM?\r");
    EXPECT_EQ(at.read_until("RL-Q31\r\n", 500), "AT+CGMM?\r\r\n+CGMM: RL-Q31\r\n");
    at.write("AT+CIMI\r");
    // The comparison covers everything read, so bytes left over from the model answer would show
    // up here in front of the echo.
    EXPECT_EQ(at.read_until("ERROR\r\n", 500), "AT+CIMI\r\r\nERROR\r\n");
}

TEST(device_emulator, misbehaves_on_request)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    port_end diag(emu.diag_port());
    struct row
    {
        const char* command;
        QByteArray wire; // what the heartbeat then brings back, as it comes
    };
    const QByteArray beat = class_emulator_codec::frame(hex("4bc90100"));
    // The code after reject is hexadecimal: 14 puts the byte 0x14 in front of the echoed packet.
    // join sends the frame of its own packet ahead of the real answer, and split leaves the bytes
    // as they are.
    const row rows[] = {
        {"reject 14", class_emulator_codec::frame(hex("144bc90100"))},
        {"bad-check", class_emulator_codec::frame_with_bad_check(hex("4bc90100"))},
        {"empty-frames 2", hex("7e7e") + beat + hex("7e7e")},
        {"join 4bc90600", class_emulator_codec::frame(hex("4bc90600")) + beat},
        {"split 3", beat},
    };
    for (const row& x : rows) {
        EXPECT_TRUE(emu.device().control(x.command).startsWith("next 1")) << x.command;
        diag.write(beat);
        EXPECT_EQ(diag.read_until(x.wire, td_test::wait_ms), x.wire) << x.command;
        // Stray flags after the answer: read once the device has written all it had.
        ASSERT_TRUE(td_test::wait_until([&] {
            return emu.device().call([](class_emulator_engine& e) { return e.diag_queued(); }) == 0;
        }));
        // The text "never" does not occur in the traffic, so this reads for the full 10 ms and
        // empties the line. Flags left behind would otherwise head the next row's answer.
        diag.read_until("never", 10);
    }

    // A late answer holds back the answers behind it; an indication passes them.
    emu.device().control("late 200 on=c9:0001");
    // The wait below takes any recorded request as the sign that the beat has arrived, so the
    // earlier ones must go first.
    emu.device().clear_requests();
    QElapsedTimer clock;
    clock.start();
    diag.write(beat);
    // The beat's late answer is queued once the device has taken the beat.
    ASSERT_TRUE(td_test::wait_until([&] { return !emu.device().requests().empty(); }));
    emu.device().control("unsolicited 4bd94c0005");
    EXPECT_EQ(diag.read_until(QByteArray(1, char(0x7E)), td_test::wait_ms),
              class_emulator_codec::frame(hex("4bd94c0005")));
    EXPECT_EQ(diag.read_until(QByteArray(1, char(0x7E)), 1000), beat);
    // The clock started before the beat was written, so the full 200 ms lie within it; 10 ms are
    // allowed for timer differences.
    EXPECT_GE(clock.elapsed(), 190);

    emu.device().control("no-answer count=2");
    diag.write(beat + beat);
    EXPECT_TRUE(diag.read_until("never", 150).isEmpty());
    EXPECT_EQ(diag.exchange(hex("4bc90100")), hex("4bc90100"));

    // Misbehaviours bound to another command wait for it.
    emu.device().control("reject 13 on=d9:0040");
    // The heartbeat neither sets off the reject nor uses it up. on=d9:0040 names the request 4b d9
    // 40 00, its command number sent low byte first.
    EXPECT_EQ(diag.exchange(hex("4bc90100")), hex("4bc90100"));
    EXPECT_EQ(diag.exchange(hex("4bd9400000")), hex("134bd9400000"));

    // A short answer keeps its header and the first N bytes behind it: the name
    // read answered with its status and the first character only.
    emu.device().control("short 2 on=d9:0000");
    EXPECT_EQ(diag.exchange(hex("4bd90000")), hex("4bd900000054"));
    EXPECT_EQ(diag.exchange(hex("4bd90000")).size(), 67) << "for one request";

    // These cover a missing argument (reject, short), values that are not taken (reject 16, late
    // -5, split 1, short -1, count=0), a packet that is not hex (join zz) and an unknown word.
    const char* bad[] = {"reject 16", "reject", "late -5",  "split 1", "reject 13 count=0",
                         "join zz",   "short",  "short -1", "nonsense"};
    for (const char* command : bad)
        EXPECT_TRUE(emu.device().control(command).startsWith("error: ")) << command;
}

TEST(device_emulator, the_full_reset_works_for_its_time_before_it_answers)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    EXPECT_TRUE(emu.device().control("device-status").contains("reset_ms=20000")) << "a real device's while";
    EXPECT_TRUE(emu.device().control("reset-time 300").startsWith("reset-time 300"));
    EXPECT_TRUE(emu.device().control("reset-time 60001").startsWith("error: "));
    port_end diag(emu.diag_port());
    QElapsedTimer clock;
    clock.start();
    // The reset, and a heartbeat behind it that waits for its answer.
    diag.write(class_emulator_codec::frame(hex("4bd90500")) + class_emulator_codec::frame(hex("4bc90100")));
    // Reading up to the heartbeat's answer collects both frames in one piece, so the comparison
    // below also proves their order.
    const QByteArray wire = diag.read_until(class_emulator_codec::frame(hex("4bc90100")), 2000);
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(wire,
              class_emulator_codec::frame(hex("4bd9050000")) + class_emulator_codec::frame(hex("4bc90100")));
    EXPECT_TRUE(emu.device().control("device-status").contains("resets=1"));
}

TEST(device_emulator, storage_sizes_run_to_4_gib)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Writes the state's device.ini afresh and starts a device on it. The result is null when the
    // device refuses to start, which is what the out-of-range cases look for.
    auto start = [&](const QByteArray& status) {
        QDir(root.path()).mkpath("s");
        QFile f(root.path() + "/s/device.ini");
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("[device]\nmodel_name = RL-Q31\n[status]\n" + status);
        // Closing flushes the file; the device started next might otherwise read it empty or cut
        // short.
        f.close();
        class_emulator_options options;
        options.fixture_root = root.path();
        options.state = "s";
        auto device = std::make_unique<class_emulator_device>(options);
        return device->start() ? std::move(device) : nullptr;
    };
    auto big = start("storage_total = 4294967295\nstorage_free = 3221225472\nreset_ms = 0\n");
    ASSERT_NE(big, nullptr);
    port_end diag(big->diag_port());
    // Both sizes are four bytes, low byte first: 4294967295 is ffffffff, and 3221225472 (3 GiB,
    // 0xC0000000) is 000000c0. Either would come out wrong if it passed through a signed 32-bit
    // number.
    EXPECT_EQ(diag.exchange(hex("4bd94200")).toHex(), "4bd9420000ffffffff000000c0");
    // One more than the largest value four bytes can hold: the start fails instead of the size
    // wrapping round to 0.
    EXPECT_EQ(start("storage_total = 4294967296\n"), nullptr);
    EXPECT_EQ(start("reset_ms = -1\n"), nullptr);
}

TEST(device_emulator, paces_itself_to_115200_baud)
{
    td_test::emulator_fixture emu("demo", true);
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    emu.device().call([](class_emulator_engine& e) {
        e.dispatch().add_diag(0x44, 0x01,
                              [](class_emulator_context& ctx) { ctx.reply_with(QByteArray(2300, 'p')); });
    });
    port_end diag(emu.diag_port());
    QElapsedTimer clock;
    clock.start();
    const QByteArray answer = diag.exchange(hex("4b440100000000"), 3000);
    const qint64 ms = clock.elapsed();
    // The 2300 bytes of the handler follow a four-byte header. Two check bytes and the closing
    // flag make it 2307 on the wire.
    EXPECT_EQ(answer.size(), 2304);
    // 2307 bytes on the wire at 11520 bytes a second take about 200 ms.
    EXPECT_GE(ms, 150);
}

TEST(device_emulator, registers_its_ports_and_removes_them_when_pulled_out)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    const QString registry = emu.registry_dir();
    QStringList files = entries(registry);
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    QString diag_entry, at_entry;
    // Whatever does not end in "-diag" is taken for the AT entry, which holds only because exactly
    // two files were asserted above.
    for (const QString& f : files)
        (f.endsWith("-diag") ? diag_entry : at_entry) = registry + "/roamlet_serial/" + f;
    const auto diag = read_entry(diag_entry);
    const auto at = read_entry(at_entry);
    EXPECT_TRUE(diag.value("FriendlyName").contains("Diagnostic"));
    EXPECT_EQ(diag.value("PortName"), emu.diag_port());
    EXPECT_TRUE(at.value("FriendlyName").contains("AT"));
    EXPECT_FALSE(at.value("FriendlyName").contains("Diagnostic"));
    EXPECT_EQ(at.value("PortName"), emu.at_port());
    // One device behind both ports.
    EXPECT_FALSE(diag.value("ContainerID").isEmpty());
    EXPECT_EQ(at.value("ContainerID"), diag.value("ContainerID"));

    // This end stays open across the unplugging, so that there is a descriptor on which the
    // hang-up can be seen.
    port_end open_end(emu.diag_port());
    emu.device().unplug();
    // There is no waiting here: the entries must be gone by the time unplug returns.
    EXPECT_TRUE(entries(registry).isEmpty());
    bool hung_up = false;
    open_end.read_until("never", 500, &hung_up);
    EXPECT_TRUE(hung_up) << "the SDK's end sees the line drop";

    ASSERT_TRUE(emu.device().replug());
    EXPECT_EQ(entries(registry).size(), 2);
    // The entry must come back under its old file name, while the port path is asked of the device
    // again, not kept from before.
    EXPECT_EQ(read_entry(diag_entry).value("PortName"), emu.diag_port());
    port_end again(emu.diag_port());
    EXPECT_EQ(again.exchange(hex("4bc90100")), hex("4bc90100"));
    emu.device().stop();
    EXPECT_TRUE(entries(registry).isEmpty());
}

TEST(device_emulator, fixtures_are_checked)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    auto write_state = [&](const QString& name, const QByteArray& ini) {
        QDir(root.path()).mkpath(name);
        QFile f(root.path() + "/" + name + "/device.ini");
        f.open(QIODevice::WriteOnly);
        f.write(ini);
    };
    write_state("busy", "[device]\nmodel_name = RL-Q31\nconnect_answer = 2\n");
    write_state("long_name", "[device]\nmodel_name = " + QByteArray(40, 'x') + "\n");
    write_state("bad_answer", "[device]\nconnect_answer = often\n");
    QDir(root.path()).mkpath("empty");

    struct row
    {
        const char* state;
        bool starts;
    };
    // "empty" has a folder but no device.ini, "missing" has no folder, and "../busy" leads out of
    // the fixture root. The 40 letters of "long_name" could not fit the 36-byte name answer.
    const row rows[] = {{"busy", true},   {"long_name", false}, {"bad_answer", false},
                        {"empty", false}, {"missing", false},   {"../busy", false}};
    for (const row& x : rows) {
        class_emulator_options options;
        options.fixture_root = root.path();
        options.state = x.state;
        class_emulator_device device(options);
        QString error;
        EXPECT_EQ(device.start(&error), x.starts) << x.state << ": " << error.toStdString();
        if (!x.starts) {
            EXPECT_FALSE(error.isEmpty()) << x.state;
        } else {
            port_end diag(device.diag_port());
            // connect_answer = 2 comes back as 02000000 behind the four header bytes, low byte
            // first.
            EXPECT_EQ(diag.exchange(hex("4bc9070000000000")), hex("4bc9070002000000"));
        }
    }
}

TEST(device_emulator, program_runs_until_told_to_quit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString registry = dir.path() + "/ports";
    const QString control = dir.path() + "/control.sock";
    QProcess program;
    program.start(td_test::bin_dir() + "/device_emulator",
                  {"--registry", registry, "--no-pace", "--control", control});
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray out;
    // The port lines must be printed before "pacing=", since reading stops there. The loop also
    // ends when the program exits or stays silent for five seconds.
    while (!out.contains("pacing=") && program.waitForReadyRead(5000))
        out += program.readAllStandardOutput();
    ASSERT_TRUE(out.contains("diag_port=/dev/pts/")) << out.constData();
    EXPECT_TRUE(out.contains("pacing=off"));
    EXPECT_EQ(entries(registry).size(), 2);

    QString answer;
    ASSERT_TRUE(class_emulator_control::send(control, "status", answer));
    EXPECT_TRUE(answer.contains("plugged=1")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("ok\n"));
    ASSERT_TRUE(class_emulator_control::send(control, "unplug", answer));
    EXPECT_TRUE(entries(registry).isEmpty());
    ASSERT_TRUE(class_emulator_control::send(control, "replug", answer));
    EXPECT_TRUE(answer.contains("diag_port=/dev/pts/"));
    EXPECT_EQ(entries(registry).size(), 2);
    // send succeeds even for a command the program refuses; its result tells only that an answer
    // came back, and the refusal is in the text.
    ASSERT_TRUE(class_emulator_control::send(control, "bogus", answer));
    EXPECT_TRUE(answer.startsWith("error: "));

    // The program's own client mode, as run.sh and screenshot tests use it.
    QProcess client;
    client.start(td_test::bin_dir() + "/device_emulator", {"--send", control, "disconnect-notice"});
    ASSERT_TRUE(client.waitForFinished(5000));
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(client.readAllStandardOutput(), "sent\nok\n");

    ASSERT_TRUE(class_emulator_control::send(control, "quit", answer));
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(entries(registry).isEmpty());

    // SIGTERM cleans up as well.
    program.start(td_test::bin_dir() + "/device_emulator", {"--registry", registry, "--control", control});
    ASSERT_TRUE(program.waitForStarted(5000));
    // The "pacing=" of the first run would otherwise end the loop below before the new process had
    // printed anything.
    out.clear();
    while (!out.contains("pacing=") && program.waitForReadyRead(5000))
        out += program.readAllStandardOutput();
    // Without --no-pace the program paces itself to 115200 baud. It runs on the same registry
    // folder and socket path as the first run, so that run must have left nothing in the way.
    EXPECT_TRUE(out.contains("pacing=115200"));
    EXPECT_EQ(entries(registry).size(), 2);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(entries(registry).isEmpty());
}

TEST(device_emulator, program_takes_a_fixture_folder_named_from_where_it_starts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // "--fixture fixtures", started beside the folder.
    const QFileInfo fixtures(td_test::emulator_fixture_root());
    QProcess program;
    // The program starts in the parent folder and gets only the last part of the path, so the
    // fixtures are found only if the name is resolved against the working directory.
    program.setWorkingDirectory(fixtures.path());
    // With both channels in one, an error message from the program lands in `out` and is shown
    // when a check below fails.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(td_test::bin_dir() + "/device_emulator",
                  {"--fixture", fixtures.fileName(), "--registry", dir.path() + "/ports", "--no-pace",
                   "--control", dir.path() + "/control.sock"});
    ASSERT_TRUE(program.waitForStarted(30000));
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    // Reading goes on in steps of up to a second until the program is ready, has exited or has
    // used up a minute, so a failed start does not cost the full wait.
    while (!out.contains("pacing=") && program.state() == QProcess::Running && waited.elapsed() < 60000) {
        program.waitForReadyRead(1000);
        out += program.readAll();
    }
    EXPECT_TRUE(out.contains("diag_port=/dev/pts/")) << out.constData();
    QString answer;
    ASSERT_TRUE(class_emulator_control::send(dir.path() + "/control.sock", "quit", answer))
        << out.constData();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
}
