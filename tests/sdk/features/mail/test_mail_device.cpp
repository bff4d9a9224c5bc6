// Device mail end to end: the q31 mail object over a router on the simulated
// device's diagnostic port, against the demo mailbox (tools/device_emulator/fixtures/demo/mail).
#include "class_bl_sms_at_base.h"
#include "class_bl_sms_diag_base.h"
#include "class_bl_sms_diag_q31.h"
#include "class_data_router.h"
#include "class_emulator_codec.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "spy_progress.h"
#include "test_bytes.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

using td_test::get;
using td_test::hex;
using td_test::progress;
using td_test::progress_of;

// Runs the q31 mail object through a real router and compares three views of the result: the
// requests the device recorded, the emulator's mailbox, and the object's own cache. SetUp opens
// the port and hands over both protocol objects and the router before a test makes its first mail
// call. A load asks for usage, the box and the list pages, then fetches message bodies in parts;
// adding, editing, sending, deleting and marking change the device and are then checked in the
// cache too. The last test stands apart and uses no device.
class mail_device : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without an
        // open port.
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
        mail.set_protocol_at_instantiate(&at);
        mail.set_protocol_diag_instantiate(&diag);
        mail.set_data_router_instantiate(&router);
        // Whatever arrived while the connection was made is dropped, so request counts and
        // positions belong to the test itself.
        emu.device().clear_requests();
    }
    // GoogleTest calls this even after SetUp has failed, so stop_com can be reached with no port
    // open.
    void TearDown() override { router.stop_com(); }

    // The requests of one command that the device received, in order.
    QList<QByteArray> requests(quint16 command)
    {
        QList<QByteArray> out;
        // A mail request has 0x0E in its second byte and its command number in bytes 2 and 3. The
        // length is tested before those bytes are read, because AT traffic and short packets may
        // be in the same record.
        for (const class_emulator_request& r : emu.device().requests())
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0x0E &&
                get(r.packet, 2, 2) == command)
                out.append(r.packet);
        return out;
    }
    QList<quint16> commands()
    {
        // Unlike requests(), this keeps packets of other subsystems too, so a check on the order
        // also notices a foreign request in between.
        QList<quint16> out;
        for (const class_emulator_request& r : emu.device().requests())
            if (!r.at && r.packet.size() >= 4)
                out.append(quint16(get(r.packet, 2, 2)));
        return out;
    }
    template <typename F>
    auto state(F&& f)
    {
        // The callback sees just the mail part of the state, and its result is passed back. Plain
        // auto returns a copy, so a list fetched this way is not a reference into the running
        // emulator.
        return emu.device().call([&](class_emulator_engine& e) { return f(e.state().mail); });
    }
    QList<class_msg> cache()
    {
        QList<class_msg> all;
        // Reads the object's list and not the device's. An EXPECT is needed here, since the ASSERT
        // macros cannot be used in a function that returns a value.
        EXPECT_EQ(mail.sms_get_all(all, MEMORY_LOCATION_ALL), NORVIK_OK);
        return all;
    }
    void misbehave(std::function<void(class_emulator_misbehaviour&)> set)
    {
        // The callback fills in a fresh object, so settings from an earlier call are not carried
        // over into this one.
        class_emulator_misbehaviour m;
        set(m);
        emu.device().misbehave(m);
    }

    td_test::emulator_fixture emu;
    class_protocol_at at;
    class_protocol_diag diag;
    class_data_router router;
    // Members are destroyed in reverse order. With mail last in the list it goes first, while the
    // protocol objects and the router it was given pointers to still exist.
    class_bl_sms_diag_q31 mail;
};

} // namespace

TEST_F(mail_device, load_reads_the_device_memory_in_list_order)
{
    // The spy has to exist before the load, because the progress signals are emitted during the
    // call.
    QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);

    // Usage, box, one page per entry plus the end, and the parts of the three received
    // messages (the sent copy, type code 0, is not read at all).
    const QList<quint16> expected_head = {0x22, 0x20, 0x21, 0x21, 0x21, 0x21, 0x21};
    EXPECT_EQ(commands().mid(0, 7), expected_head);
    const QList<QByteArray> pages = requests(0x21);
    // Four entries take four pages, and a fifth request finds the end of the list.
    ASSERT_EQ(pages.size(), 5);
    for (int i = 0; i < pages.size(); ++i) {
        // Store 6 is the device memory; the SIM is store 5. A list request has the store at offset
        // 4, the box at 8 and the page, counted from 0, at 12.
        EXPECT_EQ(get(pages[i], 4), 6u);
        EXPECT_EQ(get(pages[i], 8), 1u) << "the box the device named";
        EXPECT_EQ(get(pages[i], 12), unsigned(i));
    }
    const QList<QByteArray> parts = requests(0x23);
    QList<quint32> ids, offsets;
    for (const QByteArray& p : parts) {
        // A part request has the store at offset 5, the message id at 13, the position in the text
        // at 17 and the number of bytes wanted at 21.
        ids << get(p, 13);
        offsets << get(p, 17);
        EXPECT_EQ(get(p, 5), 6u);
        EXPECT_EQ(get(p, 21), 256u);
    }
    EXPECT_EQ(ids, (QList<quint32>{101, 102, 102, 102, 104}));
    // Message 102 has 621 bytes, read as 256, 256 and 109, which gives the positions 0, 256 and
    // 512. The other two fit in one part.
    EXPECT_EQ(offsets, (QList<quint32>{0, 0, 256, 512, 0}));

    // Progress runs over all four list entries, so the total is 4 although three messages end up
    // in the cache.
    EXPECT_EQ(progress_of(loading), (progress{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));

    const QList<class_msg> all = cache();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].index, 101);
    // In the cache, status 2 means unread and 1 means read.
    EXPECT_EQ(all[0].status, 2);
    EXPECT_EQ(all[0].folder, 0);
    EXPECT_EQ(all[0].number, QStringLiteral("09012345678"));
    EXPECT_EQ(all[0].list_text, QStringLiteral("Welcome to your Roamlet"));
    EXPECT_EQ(all[0].time, QDateTime(QDate(2014, 3, 5), QTime(12, 30, 0)));
    EXPECT_EQ(all[0].location, MEMORY_LOCATION_ME);
    EXPECT_EQ(all[1].index, 102);
    EXPECT_EQ(all[1].status, 1);
    EXPECT_EQ(all[1].list_text, QString::fromUtf8("明日の集合場所"));
    // The text is 12 × 48 + 45 = 621 bytes of UTF-8, three per character. Byte 256 falls inside a
    // character (85 × 3 = 255), so the parts must be joined before they are decoded.
    EXPECT_EQ(all[1].body, QString::fromUtf8("明日の集合場所は駅前の広場です。").repeated(12) +
                               QString::fromUtf8("遅れる場合は連絡してください。"));
    EXPECT_EQ(all[2].index, 104);
    EXPECT_TRUE(all[2].body.startsWith(QStringLiteral("Battery low (15%)")));

    // The list already holds one entry, which shows that an unsupported location neither clears
    // nor fills it.
    QList<class_msg> untouched{class_msg()};
    EXPECT_EQ(mail.sms_get_all(untouched, MEMORY_LOCATION_ME), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(untouched.size(), 1);

    // A second load starts from an empty cache.
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    // If the second load added to the first, this would be 6.
    EXPECT_EQ(cache().size(), 3);
}

// A device may hand out more than the 256 bytes asked for, up to 384 a reply.
TEST_F(mail_device, parts_of_384_bytes_are_taken_whole)
{
    state([](emulator_mail_state& s) { return s.part_bytes = 384; });
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    QList<quint32> offsets;
    for (const QByteArray& p : requests(0x23))
        if (get(p, 13) == 102)
            offsets << get(p, 17);
    // The next position follows from the bytes received, not from the 256 asked for. A fixed step
    // would go back to 256 and read 128 bytes twice.
    EXPECT_EQ(offsets, (QList<quint32>{0, 384})) << "621 bytes: 384 and 237";
    EXPECT_EQ(cache().at(1).body.toUtf8().size(), 621);
}

TEST_F(mail_device, the_sim_store_is_read_in_utf16)
{
    ASSERT_EQ(mail.sms_load_sm(), NORVIK_OK);
    EXPECT_TRUE(requests(0x20).isEmpty()) << "no box request for the SIM";
    const QList<class_msg> all = cache();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].location, MEMORY_LOCATION_SM);
    EXPECT_EQ(all[0].body, QStringLiteral("SIM message in UTF-16: ") +
                               QString::fromUtf8("ÄÖÜ äöü 位置情報 ").repeated(10));
    // The first text has 23 + 130 = 153 units, or 306 bytes, and takes two parts. The second
    // message needs one more.
    EXPECT_EQ(requests(0x23).size(), 3) << "306 bytes of UTF-16 in parts of 256";
    EXPECT_EQ(all[1].body, QStringLiteral("Merry Christmas"));
}

TEST_F(mail_device, a_device_without_a_mail_box_has_no_mail)
{
    // With no box to list, the load succeeds with an empty cache, sends no list request and emits
    // no progress.
    state([](emulator_mail_state& s) { return s.me_box = -1; });
    QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    EXPECT_TRUE(cache().isEmpty());
    EXPECT_TRUE(loading.isEmpty());
    EXPECT_TRUE(requests(0x21).isEmpty());
}

// A message the device refuses to hand out is left out; the load goes on with the next.
TEST_F(mail_device, a_message_whose_read_is_refused_is_not_listed)
{
    // Entry 1 is message 102, the one missing from the result below.
    state([](emulator_mail_state& s) { return s.messages[1].refuse_read = true; });
    QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    const QList<class_msg> all = cache();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].index, 101);
    EXPECT_EQ(all[1].index, 104);
    // The refused message still counts as a step, so progress reaches the same last value as in a
    // full load, and no -1 is signalled.
    EXPECT_EQ(progress_of(loading), (progress{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
}

// A device that never ends its list or its message, or stops answering, fails the load cleanly.
TEST_F(mail_device, loads_that_cannot_end_fail)
{
    struct row
    {
        const char* name;
        std::function<void()> set;
    };
    // The first two rows change the mailbox itself, the other two disturb the transport. The
    // transport faults are tied to one command, so the requests that come earlier in the load are
    // still answered normally.
    const row rows[] = {
        {"endless list", [&] { state([](emulator_mail_state& s) { return s.endless_list = true; }); }},
        {"parts that carry nothing",
         [&] { state([](emulator_mail_state& s) { return s.stuck_part = true; }); }},
        {"list page rejected",
         [&] {
             misbehave([](class_emulator_misbehaviour& m) {
                 m.reject_code = 0x13;
                 m.subsystem = 0x0E;
                 m.command = 0x21;
             });
         }},
        {"part with a bad check sequence",
         [&] {
             misbehave([](class_emulator_misbehaviour& m) {
                 m.bad_check = true;
                 m.subsystem = 0x0E;
                 m.command = 0x23;
             });
         }},
    };
    for (const row& r : rows) {
        // The flags of the row before are taken back and the recorded requests dropped, so a row
        // meets one fault at a time and its counts are its own.
        state([](emulator_mail_state& s) {
            s.endless_list = s.stuck_part = false;
            return 0;
        });
        emu.device().control(QStringLiteral("clear"));
        emu.device().clear_requests();
        r.set();
        QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
        EXPECT_EQ(mail.sms_load(), NORVIK_FAILED) << r.name;
        ASSERT_FALSE(loading.isEmpty()) << r.name;
        // Normal progress may come first, so the last signal is the one examined: -1 in its first
        // argument marks the failed load.
        EXPECT_EQ(loading.last().at(0).toInt(), -1) << r.name;
        // Entries may have been read before the fault struck, but a failed load leaves none of
        // them in the cache.
        EXPECT_TRUE(cache().isEmpty()) << r.name;
        // This compares pointers, not text. It works because r refers to the elements of rows
        // itself and not to copies.
        if (r.name == rows[0].name) {
            // An endless list is stopped by a fixed page limit, and running into it counts as a
            // failure.
            EXPECT_EQ(requests(0x21).size(), class_bl_sms_diag_q31::max_list_pages);
        }
        if (r.name == rows[1].name) {
            // An empty part leaves the position where it was, so asking again would repeat the
            // same request without end.
            EXPECT_EQ(requests(0x23).size(), 1) << "no second request for a part that brought nothing";
        }
    }
}

TEST_F(mail_device, an_unanswered_request_fails_after_the_mail_time_out)
{
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    // The fault is set after the load and for command 0x25 alone, the change of status, so there
    // is a cached message to work on.
    misbehave([](class_emulator_misbehaviour& m) {
        m.no_answer = true;
        m.subsystem = 0x0E;
        m.command = 0x25;
    });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(mail.sms_set_status(cache().at(0), true), NORVIK_FAILED);
    // The bound lies 50 ms under the 1200 ms time-out, which leaves room for timer tolerance and
    // still shows a real wait.
    EXPECT_GE(t.elapsed(), 1150);
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(cache().at(0).status, 2) << "nothing changes on failure";
}

TEST_F(mail_device, marking_read_and_unread_reaches_device_and_cache)
{
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    // This is a copy of the cached entry. Marking changes the cache and the device, so later
    // checks fetch the entry anew.
    class_msg first = cache().at(0);
    ASSERT_EQ(first.status, 2);
    ASSERT_EQ(mail.sms_set_status(first, true), NORVIK_OK);
    EXPECT_EQ(cache().at(0).status, 1);
    // The device counts differently from the cache: its code 0 is the cache's 1, read, and its
    // code 1 is the cache's 2, unread.
    EXPECT_EQ(state([](emulator_mail_state& s) { return s.messages[0].status_code; }), 0u);

    ASSERT_EQ(mail.sms_set_status(cache().at(0), false), NORVIK_OK);
    EXPECT_EQ(get(requests(0x25).last(), 16), 1u) << "unread";
    EXPECT_EQ(cache().at(0).status, 2) << "marked unread, cached unread";
    EXPECT_EQ(state([](emulator_mail_state& s) { return s.messages[0].status_code; }), 1u);

    // The copy keeps valid contents and gets an id that is not in the store, so the refusal is due
    // to the id.
    class_msg missing = first;
    missing.index = 9999;
    EXPECT_EQ(mail.sms_set_status(missing, true), NORVIK_NOT_SUPPORTED)
        << "the device refuses an unknown message";
}

TEST_F(mail_device, delete_and_delete_all)
{
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    // Created after the load, so the load's own progress does not mix with the signals of the
    // deletions.
    QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
    ASSERT_EQ(mail.sms_delete(102, MEMORY_LOCATION_ME, MSG_TYPE(1), 1), NORVIK_OK);
    EXPECT_EQ(cache().size(), 2);
    EXPECT_EQ(state([](emulator_mail_state& s) { return s.find(6, 102); }), -1);

    EXPECT_EQ(mail.sms_delete(102, MEMORY_LOCATION_ME, MSG_TYPE(1), 1), NORVIK_FAILED) << "already gone";
    // There is one signal for two deletions: the successful one emits no progress, and the failed
    // one emits -1, -1.
    EXPECT_EQ(progress_of(loading), (progress{{-1, -1}}));
    EXPECT_EQ(cache().size(), 2);

    EXPECT_EQ(mail.sms_delete_all(MEMORY_LOCATION_SM, 0), NORVIK_OK) << "the device carried it out";
    EXPECT_EQ(state([](emulator_mail_state& s) { return s.count(5); }), 0);
    // Of the four messages in the device memory, 102 is gone and three remain, so emptying the SIM
    // store did not touch them.
    EXPECT_EQ(state([](emulator_mail_state& s) { return s.count(6); }), 3);
    EXPECT_EQ(mail.sms_delete_all(MEMORY_LOCATION(3), 0), NORVIK_FAILED) << "refused for an unknown store";
}

TEST_F(mail_device, store_and_rewrite_a_message)
{
    // No load comes first here, so the cache is empty and the stored draft will be its one entry.
    class_msg m;
    m.number = QStringLiteral("0312345678");
    m.status = 16;
    m.msg_type = 1;
    m.body = QString::fromUtf8("下書き: ") + QString(300, QLatin1Char('d'));
    int id = -1;
    ASSERT_EQ(mail.sms_add(id, m), NORVIK_OK);
    EXPECT_EQ(requests(0x24).size(), 2) << "310 bytes of UTF-8 in parts of 256";
    // The new id is returned twice, in the output argument and in the message itself, so m can be
    // passed on to an edit as it is.
    EXPECT_EQ(id, m.index);
    EXPECT_EQ(m.folder, 2);
    const int stored = state([&](emulator_mail_state& s) { return s.find(6, quint32(id)); });
    // An ASSERT, because stored is used as an index into the device's messages below and must not
    // be -1.
    ASSERT_GE(stored, 0);
    EXPECT_EQ(state([&](emulator_mail_state& s) { return QString::fromUtf8(s.messages[stored].text); }),
              m.body);
    // The status is translated on the way: 16 in the message is code 4 on the device.
    EXPECT_EQ(state([&](emulator_mail_state& s) { return s.messages[stored].status_code; }), 4u);
    ASSERT_EQ(cache().size(), 1);

    // The copy carries the index given by the store, and that index selects the message to
    // rewrite.
    class_msg edit = m;
    edit.body = QStringLiteral("final text");
    ASSERT_EQ(mail.sms_edit(edit), NORVIK_OK);
    EXPECT_EQ(edit.index, id);
    EXPECT_EQ(edit.status, 16);
    // A store request has the message id at offset 15 and, at offset 6, the flag that separates a
    // rewrite from a new message.
    EXPECT_EQ(get(requests(0x24).last(), 15), unsigned(id));
    EXPECT_EQ(requests(0x24).last()[6], 1) << "edit flag";
    ASSERT_EQ(cache().size(), 1) << "the draft is replaced, not added";
    EXPECT_EQ(cache().at(0).body, QStringLiteral("final text"));
    EXPECT_EQ(state([&](emulator_mail_state& s) { return QString::fromUtf8(s.messages[stored].text); }),
              QStringLiteral("final text"));

    QSignalSpy loading(&mail, &class_bl_sms_base::signal_sms_loading);
    class_msg unknown = edit;
    unknown.index = 4242;
    EXPECT_EQ(mail.sms_edit(unknown), NORVIK_NOT_SUPPORTED) << "the device refuses an unknown message";
    EXPECT_EQ(progress_of(loading), (progress{{-1, -1}}));

    // The capacity is lowered to the present count, so the store is full without having to add
    // messages up to its limit.
    state([](emulator_mail_state& s) { return s.capacity = s.count(6); });
    int full = -1;
    EXPECT_EQ(mail.sms_add(full, m), NORVIK_FAILED) << "the store is full";
    // The output id is left alone when nothing was stored.
    EXPECT_EQ(full, -1);
}

// The 300-unit example: three parts of 256, 256 and 88 bytes, each allowed 18000 ms,
// then one store of the sent copy.
TEST_F(mail_device, a_send_of_300_units)
{
    class_msg m;
    // The recipients are separated by semicolons. Blanks around a number are trimmed and the empty
    // middle entry is skipped, so two recipients remain.
    m.number = QStringLiteral(" 09011112222 ;  ; 08033334444");
    QString body;
    // The text runs through 80 consecutive characters from U+3042. Each takes one UTF-16 unit and
    // three UTF-8 bytes, so 300 of them make 600 bytes when sent and 900 when stored.
    for (int i = 0; i < 300; ++i)
        body.append(QChar(0x3042 + i % 80));
    m.body = body;

    // The first part is answered after 2 s: beyond the 1200 ms of other requests,
    // well inside what a 600-byte send is given.
    misbehave([](class_emulator_misbehaviour& m) {
        m.delay_ms = 2000;
        m.subsystem = 0x0E;
        m.command = 0x24;
    });
    int id = -1;
    ASSERT_EQ(mail.sms_send(id, m), NORVIK_OK);

    // The sent copies are stored in the device memory, in UTF-8: 900 bytes, four parts.
    const QList<QByteArray> sends = requests(0x24);
    ASSERT_EQ(sends.size(), 14) << "two recipients, three parts and a store of four each";
    const int lengths[] = {256, 256, 88};
    // Requests come in groups of seven per recipient, three parts of the send and then four of the
    // stored copy. Recipient r starts at r * 7, so the second begins at 7.
    for (int r = 0; r < 2; ++r) {
        for (int part = 0; part < 3; ++part) {
            const QByteArray& p = sends[r * 7 + part];
            EXPECT_EQ(int(p[5]), 0) << "a send";
            // Offset 45 holds the position of the part, 49 its length and 41 the length of the
            // whole text: 0, 256 and 512 with 256, 256 and 88 add up to 600.
            EXPECT_EQ(get(p, 45), unsigned(part * 256));
            EXPECT_EQ(get(p, 49), unsigned(lengths[part]));
            EXPECT_EQ(get(p, 41), 600u);
        }
        for (int part = 3; part < 7; ++part)
            EXPECT_EQ(int(sends[r * 7 + part][5]), 1) << "then the sent copy is stored";
        EXPECT_EQ(get(sends[r * 7 + 3], 41), 900u);
    }
    const QList<emulator_mail_sent> sent = state([](emulator_mail_state& s) { return s.sent; });
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].number, QByteArray("09011112222"));
    EXPECT_EQ(sent[1].number, QByteArray("08033334444"));
    EXPECT_EQ(sent[0].parts, 3);
    // The device has joined the three parts again. The expected bytes use the SIM encoding,
    // UTF-16, although the copies go to the device memory.
    EXPECT_EQ(sent[0].text, class_protocol_diag_q31_sms::encode_body(body, MEMORY_LOCATION_SM));

    const QList<class_msg> all = cache();
    // The cache gets one sent copy per recipient with a single number in it, not one entry with
    // the whole list.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].number, QStringLiteral("09011112222"));
    EXPECT_EQ(all[0].status, 4);
    EXPECT_EQ(all[0].folder, 3);
    EXPECT_EQ(all[0].body, body);
    // With several recipients, the caller's id is that of the last copy stored.
    EXPECT_EQ(id, all[1].index);

    class_msg nobody;
    // Nothing but separators and blanks leaves no recipient. That counts as success, and the
    // request count stays at 14.
    nobody.number = QStringLiteral(" ; ");
    EXPECT_EQ(mail.sms_send(id, nobody), NORVIK_OK);
    EXPECT_EQ(requests(0x24).size(), 14) << "no recipient, nothing sent";
}

TEST_F(mail_device, memory_usage)
{
    int used = -1, total = -1;
    ASSERT_EQ(mail.sms_get_memory_usage(used, total, MEMORY_LOCATION_SM), NORVIK_OK);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(total, 100);
    // Both are set back to -1, so numbers left from the SIM query cannot pass for an answer to the
    // failed one.
    used = total = -1;
    EXPECT_EQ(mail.sms_get_memory_usage(used, total, MEMORY_LOCATION_ALL), NORVIK_FAILED)
        << "the device knows no such store";
    EXPECT_EQ(used, -1);
    QList<class_msg_box> boxes;
    EXPECT_EQ(mail.sms_get_boxes(boxes), NORVIK_NOT_SUPPORTED);
}

// The indication arrives on the serial thread; the mail object reads the message with
// further requests from its own thread, puts it first in the cache and signals it.
TEST_F(mail_device, new_mail_is_read_and_signalled_on_the_objects_thread)
{
    ASSERT_EQ(mail.sms_load(), NORVIK_OK);
    // The default connection compares threads when the signal is emitted. Coming from the serial
    // thread, the call is queued for the thread mail lives in, and runs once that thread's event
    // loop does.
    QObject::connect(&router, &class_data_router::signal_indicate_cmd, &mail,
                     &class_bl_sms_base::slot_sms_new_arrival);
    QThread* slot_thread = nullptr;
    // This lambda is connected without a receiver object, so it runs directly in the thread that
    // emits the signal and records which one that was.
    QObject::connect(&mail, &class_bl_sms_base::signal_sms_new_arrival,
                     [&](const class_msg&, unsigned int) { slot_thread = QThread::currentThread(); });
    QSignalSpy arrived(&mail, &class_bl_sms_base::signal_sms_new_arrival);

    EXPECT_TRUE(emu.device()
                    .control(QStringLiteral("mail-arrive delete-index=17 0801234567 ") +
                             QString::fromUtf8("今どこ? ") + QString(300, QLatin1Char('w')))
                    .startsWith(QStringLiteral("id ")));
    // wait() runs the event loop. Without it the queued indication would not be delivered, and the
    // reading of the message would not begin.
    ASSERT_TRUE(arrived.wait(5000));
    ASSERT_EQ(arrived.size(), 1);
    const class_msg m = arrived.at(0).at(0).value<class_msg>();
    // The second signal argument passes on the delete index that came with the indication.
    EXPECT_EQ(arrived.at(0).at(1).toUInt(), 17u);
    EXPECT_EQ(m.number, QStringLiteral("0801234567"));
    EXPECT_EQ(m.body, QString::fromUtf8("今どこ? ") + QString(300, QLatin1Char('w')));
    EXPECT_EQ(m.status, 2);
    EXPECT_EQ(slot_thread, QThread::currentThread());
    // The load made five part requests. The new text is over 256 bytes long and adds two.
    EXPECT_EQ(requests(0x23).size(), 5 + 2);
    ASSERT_EQ(cache().size(), 4);
    EXPECT_EQ(cache().first().index, m.index);

    // Not the device memory, not a received message, a refused read, a corrupt frame, other
    // frames: nothing is signalled and the cache stays.
    emu.device().control(QStringLiteral("mail-arrive store=sim 090 on the SIM"));
    emu.device().control(QStringLiteral("mail-arrive type=0 090 a report"));
    misbehave([](class_emulator_misbehaviour& x) {
        x.reject_code = 0x14;
        x.subsystem = 0x0E;
        x.command = 0x23;
    });
    emu.device().control(QStringLiteral("mail-arrive 090 refused"));
    // A hand-made indication for message 101 in store 6: a 4-byte header and 306 bytes of fields.
    // It names a message that exists, but is sent as the corrupt frame of this series.
    QByteArray ind(310, '\0');
    ind.replace(0, 4, hex("4b0e2800"));
    ind[6] = 6;
    ind[10] = 1;
    ind[18] = char(101);
    emu.device().send_unsolicited(ind, true);
    emu.device().send_unsolicited(hex("4bd94b00"));
    // Proving that nothing is signalled takes the full 1500 ms, during which the event loop can
    // deliver all the frames sent above.
    EXPECT_FALSE(arrived.wait(1500));
    EXPECT_EQ(cache().size(), 4);
    // The SIM message and the report were dropped on the strength of their indications alone,
    // before a part was asked for.
    EXPECT_EQ(requests(0x23).size(), 7 + 1) << "only the refused read was tried";
}

// Families without mail connect their slot too (the AT sets): no frame becomes mail.
TEST(mail_bases, slots_of_families_without_mail_ignore_every_frame)
{
    // These objects get no router and no protocol objects, so the calls below have to return
    // without using either.
    class_bl_sms_base base;
    class_bl_sms_diag_base diag_base;
    class_bl_sms_at_base at_base;
    class_bl_sms_base* objects[] = {&base, &diag_base, &at_base};
    class_response_cmd ring;
    // One frame is plain AT text. The other has the header and the 310-byte length of a mail
    // indication, so it is turned down although its form is right.
    ring.payload = "\r\nRING\r\n";
    class_response_cmd new_mail;
    new_mail.payload = hex("4b0e2800") + QByteArray(306, '\0');
    new_mail.header = hex("4b0e2800");
    for (class_bl_sms_base* o : objects) {
        QSignalSpy arrived(o, &class_bl_sms_base::signal_sms_new_arrival);
        o->slot_sms_new_arrival(ring);
        o->slot_sms_new_arrival(new_mail);
        EXPECT_TRUE(arrived.isEmpty());
        int id = 0;
        class_msg m;
        EXPECT_EQ(o->sms_send(id, m), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(o->sms_load(), NORVIK_NOT_SUPPORTED);
    }
    // The default time-out of the q31 object, on which the time limits for an unanswered request
    // rest.
    EXPECT_EQ(class_bl_sms_diag_q31().time_out(), 1200);
}
