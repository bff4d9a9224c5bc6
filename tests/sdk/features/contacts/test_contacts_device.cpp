// Contacts end to end: the DIAG contacts object over a router on the simulated
// device's diagnostic port, against the demo phone book (fixtures/demo/contacts).
#include "class_bl_contact_at_base.h"
#include "class_bl_contact_diag_base.h"
#include "class_data_router.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "spy_progress.h"
#include "test_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using td_test::get;
using td_test::progress;
using td_test::progress_of;

// Joins the contacts object to the simulated device through a real router, in an empty working
// directory. The tests then compare three views: the requests the device received, the device's
// own state, and the contacts the object holds.
class contacts_device : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_TRUE(work.isValid());
        // Whatever the object does, it does it here: no file of it may be left behind.
        previous = QDir::currentPath();
        QDir::setCurrent(work.path());
        // The fatal assertion ends the set-up, and with it the test, when the port cannot be
        // opened. The contacts object needs both protocols and the router before its first
        // request.
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
        contacts.set_protocol_at_instantiate(&at);
        contacts.set_protocol_diag_instantiate(&diag);
        contacts.set_data_router_instantiate(&router);
        // Drops whatever was sent while the router started, so that the counts in the tests cover
        // the contacts requests alone.
        emu.device().clear_requests();
    }
    void TearDown() override
    {
        router.stop_com();
        EXPECT_TRUE(
            QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        // Leaves the temporary directory before it is removed, since some platforms cannot delete
        // a directory that is still the current one.
        QDir::setCurrent(previous);
    }

    // The recorded requests for one contacts command in the order they arrived. AT requests and
    // other subsystems are skipped, and the size is checked first because the subsystem is read
    // from byte 1 and the command from bytes 2 and 3.
    QList<QByteArray> requests(quint16 command)
    {
        QList<QByteArray> out;
        for (const class_emulator_request& r : emu.device().requests())
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0xC8 &&
                get(r.packet, 2, 2) == command)
                out.append(r.packet);
        return out;
    }
    // Runs the function on the device's contacts state by way of the engine call and returns its
    // result by value, so the test gets a copy and no reference into the device.
    template <typename F>
    auto state(F&& f)
    {
        return emu.device().call([&](class_emulator_engine& e) { return f(e.state().contacts); });
    }
    // Asks for all memories at once because the object refuses a query for MEMORY_LOCATION_ME. A
    // failed query is noted by the expectation, and the list is still returned.
    QList<class_contact> cache()
    {
        QList<class_contact> all;
        EXPECT_EQ(contacts.contact_get_all(all, MEMORY_LOCATION_ALL), NORVIK_OK);
        return all;
    }
    // Limits the fault to one contacts command, so the other requests of the test are answered as
    // usual.
    void misbehave(quint16 command, std::function<void(class_emulator_misbehaviour&)> set)
    {
        class_emulator_misbehaviour m;
        m.subsystem = 0xC8;
        m.command = command;
        set(m);
        emu.device().misbehave(m);
    }

    // Declared first and so destroyed last: the router and the contacts object are gone before the
    // device they talk to.
    td_test::emulator_fixture emu;
    QTemporaryDir work;
    QString previous;
    class_protocol_at at;
    class_protocol_diag diag;
    class_data_router router;
    class_bl_contact_diag_base contacts;
};

// A contact of exactly 1200 bytes of vCard text, built around the encoder.
class_contact contact_of_1200_bytes(const class_bl_contact_diag_base& codec)
{
    // The contact is encoded once with an empty street to measure everything else, and the street
    // then gets one letter for each missing byte. If the first text had 200 bytes, the street
    // would get 1000 letters. This works as long as the encoder writes plain letters unchanged and
    // unwrapped, so the test using it checks the size first.
    class_contact c;
    c.location = MEMORY_LOCATION_ME;
    c.names.insert(QStringLiteral("FAMILYNAME"), QStringLiteral("Kato"));
    c.names.insert(QStringLiteral("GIVENNAME"), QString::fromUtf8("健"));
    c.phones.insert(QStringLiteral("TEL;CELL"), QStringLiteral("09012121212"));
    QMultiMap<QString, QString> a;
    // All five parts exist from the start, so filling the street later adds its letters and
    // nothing else to the text.
    for (const char* key : {"STREET", "CITY", "PROVINCE", "POSTCODE", "COUNTRY"})
        a.insert(QLatin1String(key), QString());
    c.addresses.insert(QStringLiteral("ADR;HOME"), a);
    QByteArray text;
    codec.encode_contact_vcard_file(c, text);
    // In a multi map insert would add a second street beside the empty one; replace overwrites it.
    // The contact holds its own copy of the map, so the changed one has to be put back in the next
    // line.
    a.replace(QStringLiteral("STREET"), QString(1200 - text.size(), QLatin1Char('s')));
    c.addresses.replace(QStringLiteral("ADR;HOME"), a);
    return c;
}

} // namespace

TEST_F(contacts_device, load_reads_both_memories_with_progress)
{
    QSignalSpy loading(&contacts, &class_bl_contact_base::signal_contact_loading);
    ASSERT_EQ(contacts.contact_load(), NORVIK_OK);
    // The total of 4 is three contacts in the device memory and one on the SIM. It is known before
    // the first contact is read, and the pair of -1 marks the end.
    EXPECT_EQ(progress_of(loading), (progress{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {-1, -1}}));

    const QList<QByteArray> lists = requests(0x06);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(get(lists[0], 4), 1u) << "device memory first";
    EXPECT_EQ(get(lists[1], 4), 0u) << "then the SIM";

    // The 1200-byte contact (index 3) takes three reads: 512, 512 and 176 bytes.
    QList<quint32> offsets;
    // In a read request the contact's index is at byte 8 and the offset into its text at byte 12.
    for (const QByteArray& r : requests(0x08))
        if (get(r, 8) == 3)
            offsets << get(r, 12);
    EXPECT_EQ(offsets, (QList<quint32>{0, 512, 1024}));
    // Three contacts fit into one read each, and the long one takes three.
    EXPECT_EQ(requests(0x08).size(), 6);

    const QList<class_contact> all = cache();
    ASSERT_EQ(all.size(), 4);
    // The list keeps the order of loading, device memory before SIM, and the positions used below
    // depend on it.
    EXPECT_EQ(all[0].index, 1);
    EXPECT_EQ(all[0].location, MEMORY_LOCATION_ME);
    EXPECT_EQ(all[0].names.value(QStringLiteral("FAMILYNAME")), QStringLiteral("Tanaka"));
    EXPECT_EQ(all[0].phones.value(QStringLiteral("TEL;HOME;VOICE")), QStringLiteral("0312345678"));
    EXPECT_EQ(all[0].addresses.value(QStringLiteral("ADR;HOME")).value(QStringLiteral("CITY")),
              QStringLiteral("Shibuya-ku"));
    EXPECT_EQ(all[1].names.value(QStringLiteral("FAMILYNAME")), QString::fromUtf8("山田"));
    EXPECT_EQ(all[1].addresses.value(QStringLiteral("ADR;WORK")).value(QStringLiteral("PROVINCE")),
              QString::fromUtf8("東京都"));
    EXPECT_EQ(all[2].phones.size(), 4);
    EXPECT_EQ(all[2].emails.value(QStringLiteral("EMAIL;WORK;INTERNET")),
              QStringLiteral("suzuki@office.example.jp"));
    EXPECT_EQ(all[2].addresses.size(), 2);
    EXPECT_EQ(all[3].location, MEMORY_LOCATION_SM);
    EXPECT_EQ(all[3].names.value(QStringLiteral("GIVENNAME")), QStringLiteral("Office"));

    // The placeholder shows that a refused query neither clears the caller's list nor adds to it.
    QList<class_contact> untouched{class_contact()};
    EXPECT_EQ(contacts.contact_get_all(untouched, MEMORY_LOCATION_ME), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(untouched.size(), 1);
}

TEST_F(contacts_device, a_1200_byte_contact_is_written_in_three_chunks)
{
    const class_contact c = contact_of_1200_bytes(contacts);
    QByteArray text;
    contacts.encode_contact_vcard_file(c, text);
    ASSERT_EQ(text.size(), 1200);

    int index = -1;
    ASSERT_EQ(contacts.contact_add(index, c), NORVIK_OK);
    const QList<QByteArray> chunks = requests(0x07);
    ASSERT_EQ(chunks.size(), 3);
    const int lengths[] = {512, 512, 176};
    for (int i = 0; i < 3; ++i) {
        // Each chunk repeats the total size at byte 20 and has its offset at byte 24 and its
        // length at byte 28. The last one starts at 1024 with 176 bytes, which together make 1200.
        EXPECT_EQ(get(chunks[i], 20), 1200u);
        EXPECT_EQ(get(chunks[i], 24), unsigned(i * 512));
        EXPECT_EQ(get(chunks[i], 28), unsigned(lengths[i]));
    }
    EXPECT_EQ(index, 4) << "the device's next free index";
    // Memory 1 is the device memory. The result is a position in the state's list or a negative
    // number, so it is checked before it is used as an index.
    const int stored = state([&](emulator_contacts_state& s) { return s.find(1, quint32(index)); });
    ASSERT_GE(stored, 0);
    EXPECT_EQ(state([&](emulator_contacts_state& s) { return s.contacts[stored].vcard; }), text);
    // Nothing was loaded before, so the added contact is the only one cached, under the index the
    // device gave it.
    ASSERT_EQ(cache().size(), 1);
    EXPECT_EQ(cache().at(0).index, 4);

    // Read back from the device it is the same contact.
    ASSERT_EQ(contacts.contact_load(), NORVIK_OK);
    const QList<class_contact> all = cache();
    ASSERT_EQ(all.size(), 5);
    // The new contact comes after the three others of the device memory and before the one on the
    // SIM, which moves to position 4.
    EXPECT_EQ(all[3].index, 4);
    EXPECT_EQ(all[3].names, c.names);
    EXPECT_EQ(all[3].addresses, c.addresses);
}

TEST_F(contacts_device, edit_and_delete)
{
    ASSERT_EQ(contacts.contact_load(), NORVIK_OK);
    // Position 1 in the cache is the contact with index 2, and that index is what the request and
    // the device's state are checked for. The whole contact is sent again, not just the new
    // number.
    class_contact c = cache().at(1);
    c.phones.insert(QStringLiteral("TEL;FAX"), QStringLiteral("0366667777"));
    ASSERT_EQ(contacts.contact_edit(c), NORVIK_OK);
    EXPECT_EQ(get(requests(0x07).first(), 4), 1u) << "a modify";
    EXPECT_EQ(get(requests(0x07).first(), 12), 2u);
    EXPECT_TRUE(state([](emulator_contacts_state& s) {
                    return s.contacts[s.find(1, 2)].vcard;
                }).contains("TEL;FAX:0366667777"));
    // There was no second load, so the edit must have updated the cached contact itself.
    EXPECT_EQ(cache().at(1).phones.value(QStringLiteral("TEL;FAX")), QStringLiteral("0366667777"));

    // Attached after the load, so its progress is not in the list. The two deletions below, one
    // good and one refused, give a single closing report between them.
    QSignalSpy loading(&contacts, &class_bl_contact_base::signal_contact_loading);
    ASSERT_EQ(contacts.contact_delete(1, MEMORY_LOCATION_SM), NORVIK_OK);
    EXPECT_EQ(state([](emulator_contacts_state& s) { return s.count(0); }), 0);
    EXPECT_EQ(contacts.contact_delete(1, MEMORY_LOCATION_SM), NORVIK_NOT_SUPPORTED)
        << "the device has no such contact";
    EXPECT_EQ(progress_of(loading), (progress{{-1, -1}}));

    class_contact gone = c;
    // An index that no contact has. The edit is refused, and no new contact is made in its place.
    gone.index = 99;
    EXPECT_EQ(contacts.contact_edit(gone), NORVIK_NOT_SUPPORTED);
}

TEST_F(contacts_device, delete_all_of_a_group)
{
    ASSERT_EQ(contacts.contact_load(), NORVIK_OK);
    // None of the contacts has a group, yet group 7 still takes in all three of the device memory,
    // with one delete request each. The SIM contact stays because the location does limit the
    // call.
    ASSERT_EQ(contacts.contact_delete_all(7, MEMORY_LOCATION_ME), NORVIK_OK);
    EXPECT_EQ(requests(0x09).size(), 3) << "three contacts without groups in the device memory";
    EXPECT_EQ(state([](emulator_contacts_state& s) { return s.count(1); }), 0);
    ASSERT_EQ(cache().size(), 1);
    EXPECT_EQ(cache().at(0).location, MEMORY_LOCATION_SM);

    // A failing deletion is reported, and what was not deleted stays cached.
    state([](emulator_contacts_state& s) { return s.contacts.clear(), 0; });
    // The device's list was emptied behind the object's back, so the device refuses to delete the
    // contact that is still cached. It may leave the cache only after a deletion that worked.
    EXPECT_EQ(contacts.contact_delete_all(7, MEMORY_LOCATION_SM), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(cache().size(), 1);
}

TEST_F(contacts_device, groups_and_sim_fields)
{
    int id = -1;
    ASSERT_EQ(contacts.contact_add_group(id, class_contact_group()), NORVIK_OK);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(contacts.contact_edit_group(class_contact_group()), NORVIK_OK);
    QList<class_contact_group> groups;
    ASSERT_EQ(contacts.contact_get_groups(groups), NORVIK_OK);
    EXPECT_EQ(get(requests(0x0A).first(), 4, 2), 0u);
    EXPECT_EQ(contacts.contact_delete_group(1), NORVIK_NOT_SUPPORTED);
    int used = 0, total = 0;
    EXPECT_EQ(contacts.contact_get_memory_usage(used, total, MEMORY_LOCATION_ME), NORVIK_NOT_SUPPORTED);

    // Command 0x0B adds a group. The id is set back to -1 to show that a rejected request leaves
    // it alone.
    misbehave(0x0B, [](class_emulator_misbehaviour& m) { m.reject_code = 0x13; });
    id = -1;
    EXPECT_EQ(contacts.contact_add_group(id, class_contact_group()), NORVIK_FAILED);
    EXPECT_EQ(id, -1);

    int first = -1, second = -1;
    ASSERT_EQ(contacts.contact_get_sim_field_para(MEMORY_LOCATION_SM, 8, first, second), NORVIK_OK);
    EXPECT_EQ(first, 14);
    EXPECT_EQ(second, 20);
    // Both are reset, as they still hold 14 and 20 from the field that was answered.
    first = second = -1;
    EXPECT_EQ(contacts.contact_get_sim_field_para(MEMORY_LOCATION_SM, 5, first, second), NORVIK_NOT_SUPPORTED)
        << "refused field";
    EXPECT_EQ(first, -1);
    // MEMORY_LOCATION_ALL names no single memory, so the builder refuses it. The count taken
    // before and after shows that this happened without any exchange with the device.
    const int before = int(emu.device().requests().size());
    EXPECT_EQ(contacts.contact_get_sim_field_para(MEMORY_LOCATION_ALL, 8, first, second),
              NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(int(emu.device().requests().size()), before) << "a request that was not built is not sent";
}

TEST_F(contacts_device, failures_are_reported)
{
    // The rows run one after the other on the same device, and what a row changes stays in force.
    // The handlers for the index list in the later rows therefore make the load fail before the
    // stuck read of the first row is reached again.
    struct row
    {
        const char* name;
        std::function<void()> set;
        int result;
    };
    const row rows[] = {
        {"a read that never completes",
         [&] { state([](emulator_contacts_state& s) { return s.stuck_read = true; }); }, NORVIK_FAILED},
        {"index list refused by the device",
         [&] {
             emu.device().call([](class_emulator_engine& e) {
                 e.dispatch().add_diag(0xC8, 0x06, [](class_emulator_context& ctx) {
                     // The reply repeats the request's first four bytes and adds 14 zeros, which
                     // has the shape of an empty list. The 1 at byte 4 is the status that makes it
                     // a refusal.
                     QByteArray a = ctx.request.left(4) + QByteArray(14, '\0');
                     a[4] = 1;
                     ctx.reply(a);
                 });
             });
         },
         NORVIK_FAILED},
        {"index list with a count beyond its entries",
         [&] {
             emu.device().call([](class_emulator_engine& e) {
                 e.dispatch().add_diag(0xC8, 0x06, [](class_emulator_context& ctx) {
                     QByteArray a = ctx.request.left(4) + QByteArray(18, '\0');
                     // The count at byte 14 announces 50 entries in a reply of 22 bytes; taking it
                     // at its word would mean reading far beyond the end.
                     a[14] = 50;
                     ctx.reply(a);
                 });
             });
         },
         NORVIK_FAILED},
    };
    for (const row& r : rows) {
        r.set();
        // A new spy for each row, so that the last report belongs to this load. The check that it
        // is not empty protects the call of last.
        QSignalSpy loading(&contacts, &class_bl_contact_base::signal_contact_loading);
        EXPECT_EQ(contacts.contact_load(), r.result) << r.name;
        ASSERT_FALSE(loading.isEmpty()) << r.name;
        EXPECT_EQ(progress_of(loading).last(), qMakePair(-1, -1)) << r.name;
        // A load that fails must not leave a part of the contacts in the cache.
        EXPECT_TRUE(cache().isEmpty()) << r.name;
    }
    // The count covers all rows: one read from the first, and none from the two that already fail
    // at the index list.
    EXPECT_EQ(requests(0x08).size(), 1) << "the stuck read is not repeated";
}

TEST_F(contacts_device, an_unanswered_request_fails_after_the_contacts_time_out)
{
    misbehave(0x09, [](class_emulator_misbehaviour& m) { m.no_answer = true; });
    QElapsedTimer t;
    t.start();
    // The result is the general failure, not the time-out code that the firmware queries of the
    // advanced settings return.
    EXPECT_EQ(contacts.contact_delete(1, MEMORY_LOCATION_ME), NORVIK_FAILED);
    // The lower bound is a little under the 3000 ms time-out to allow for the timer's inaccuracy.
    // The upper one is less than two time-outs, so a request sent again would break it.
    EXPECT_GE(t.elapsed(), 2950);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(contacts_bases, the_at_variant_keeps_the_base_answers)
{
    // No protocol or router is set, because these answers come without any request.
    class_bl_contact_at_base at;
    QList<class_contact> all;
    EXPECT_EQ(at.contact_load(), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(at.contact_get_all(all, MEMORY_LOCATION_ALL), NORVIK_NOT_SUPPORTED);
    // The limits in the time-out test above rest on this value and must change along with it.
    EXPECT_EQ(class_bl_contact_diag_base().time_out(), 3000);
}
