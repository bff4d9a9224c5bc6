// Mail and contacts through the SDK facade, started on the simulated device: the
// protocol set 200 builds the working families, and new mail reaches the facade's
// signal on the thread that owns the SDK object.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QSignalSpy>

using namespace facade_test;

namespace {

class mail_facade : public fixture
{
};

} // namespace

TEST_F(mail_facade, mail_and_contacts_work_under_protocol_set_200)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    QSignalSpy loading(sdk.get(), &class_bl_interface::signal_sms_loading);
    ASSERT_EQ(sdk->sms_load(), NORVIK_OK);
    EXPECT_EQ(loading.size(), 4) << "(0, 4) and one per message read";
    QList<class_msg> messages;
    ASSERT_EQ(sdk->sms_get_all(messages, MEMORY_LOCATION_ALL), NORVIK_OK);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.at(1).list_text, QString::fromUtf8("明日の集合場所"));

    ASSERT_EQ(sdk->sms_set_status(messages.at(0), true), NORVIK_OK);
    ASSERT_EQ(sdk->sms_get_all(messages, MEMORY_LOCATION_ALL), NORVIK_OK);
    EXPECT_EQ(messages.at(0).status, 1);

    QSignalSpy contact_loading(sdk.get(), &class_bl_interface::signal_contact_loading);
    ASSERT_EQ(sdk->contact_load(), NORVIK_OK);
    EXPECT_EQ(contact_loading.last().at(0).toInt(), -1);
    QList<class_contact> contacts;
    ASSERT_EQ(sdk->contact_get_all(contacts, MEMORY_LOCATION_ALL), NORVIK_OK);
    EXPECT_EQ(contacts.size(), 4);
}

TEST_F(mail_facade, new_mail_reaches_the_facade_on_its_own_thread)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    ASSERT_EQ(sdk->sms_load(), NORVIK_OK);
    QThread* signalled_on = nullptr;
    QObject::connect(sdk.get(), &class_bl_interface::signal_sms_new_arrival,
                     [&](const class_msg&, unsigned int) { signalled_on = QThread::currentThread(); });
    QSignalSpy arrived(sdk.get(), &class_bl_interface::signal_sms_new_arrival);
    emu.device().clear_requests();
    emu.device().control(QStringLiteral("mail-arrive delete-index=3 09077778888 Where are you now?"));
    ASSERT_TRUE(arrived.wait(5000));
    const class_msg m = arrived.at(0).at(0).value<class_msg>();
    EXPECT_EQ(m.body, QStringLiteral("Where are you now?"));
    EXPECT_EQ(m.number, QStringLiteral("09077778888"));
    EXPECT_EQ(arrived.at(0).at(1).toUInt(), 3u);
    EXPECT_EQ(signalled_on, sdk->thread());
    EXPECT_EQ(seen("4b0e2300"), 1u) << "the message was read with a further request";

    QList<class_msg> messages;
    ASSERT_EQ(sdk->sms_get_all(messages, MEMORY_LOCATION_ALL), NORVIK_OK);
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages.first().body, m.body);
}

// The AT sets build the mail base and connect it too: their unsolicited lines are no mail.
TEST_F(mail_facade, at_lines_are_no_mail)
{
    ASSERT_EQ(sdk->startup(at_device(400)), NORVIK_OK);
    QSignalSpy arrived(sdk.get(), &class_bl_interface::signal_sms_new_arrival);
    emu.device().send_at_text("\r\nRING\r\n\r\n+CREG: 1\r\n");
    emu.device().control(QStringLiteral("mail-arrive 090 on the diagnostic port"));
    pump(800); // an arrival would be told within it
    EXPECT_TRUE(arrived.isEmpty());
    EXPECT_EQ(sdk->sms_load(), NORVIK_NOT_SUPPORTED);
}
