// Device discovery against the simulated device on pseudo-terminals: the
// supported-device list, the walk over a registry held in memory, the probes,
// and the walk over the shipped configuration with the real port registry.
#include "class_bl_device_manager_base.h"
#include "class_emulator_engine.h"
#include "class_port_registry_fake.h"
#include "class_port_role.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "test_paths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The walk cases expect a device of protocol set 200 to be listed on a diagnostic port, and one of
// set 400 on the AT port. Tests that use this list therefore look for the diagnostic address.
const QByteArray default_list =
    R"(<device device_model_name="RL-Q31" device_display_name="Roamlet Q31" protocol_set="200"/>)";

// One expected row of a listing. The address may be a placeholder because pseudo-terminal names
// are known only at run time; expect_found turns it into the real name through port().
struct found_device
{
    QString model;
    QString display;
    QString address; // "DIAG" and "AT" stand for the simulated device's ports
    int protocol_set;
};

class device_manager : public ::testing::Test
{
protected:
    // The port names are copied here once. A test that replugs the device gets other ports and
    // must refresh diag_port and at_port itself, or port() goes on returning the old names.
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_TRUE(files.isValid());
        diag_port = emu.diag_port();
        at_port = emu.at_port();
        manager = make_manager();
    }

    // The manager receives plain pointers to the fixture's protocol objects. They are declared
    // before the manager member and so are destroyed after it. The walk test calls this for a new
    // manager per case, so that no registry or supported list carries over.
    std::unique_ptr<class_bl_device_manager_base> make_manager()
    {
        auto m = std::make_unique<class_bl_device_manager_base>();
        m->set_protocol_at_instantiate(&at);
        m->set_protocol_diag_instantiate(&diag);
        return m;
    }

    // Truncating lets a second write under the same name replace the file, which the reread tests
    // need. The file is closed when f goes out of scope, so the caller gets the path of a complete
    // file. A failed open is recorded but does not stop the test.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = files.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }

    // The name is fixed, so a further call changes the file a manager has already been pointed at.
    // The children are inserted as they stand and must be well-formed XML where a good read is
    // expected.
    QString dev_xml(const QByteArray& children)
    {
        return write("dev.xml",
                     "<?xml version=\"1.0\"?>\n<supported_devices>" + children + "</supported_devices>\n");
    }

    // The services appear in the file in the order of the list, which the case about file order
    // depends on. Names are not escaped, so they must hold no XML special characters.
    QString serial_config(const QStringList& services)
    {
        QByteArray text = "<?xml version=\"1.0\"?>\n<serial_config>";
        for (const QString& s : services)
            text += "<service services_path=\"" + s.toUtf8() + "\"/>";
        return write("serial_config.xml", text + "</serial_config>\n");
    }

    // Text other than the two placeholders comes back unchanged. That is how the tables pass names
    // such as "/dev/td-none", "COM7" or an empty port.
    QString port(const QString& placeholder) const
    {
        if (placeholder == "DIAG")
            return diag_port;
        if (placeholder == "AT")
            return at_port;
        return placeholder;
    }

    // The requests the device saw: DIAG name requests and AT lines.
    int diag_name_requests()
    {
        // The comparison yields 0 or 1 and is added to the count. It matches the whole packet, so
        // a longer request with the same first four bytes is not counted.
        int n = 0;
        for (const auto& r : emu.device().requests())
            n += !r.at && r.packet == QByteArray::fromHex("4bc90300");
        return n;
    }
    // The whole line must match: counting "AT" leaves out "AT+CGMM?", which the probe test needs
    // to tell greetings from model queries.
    int at_lines(const QByteArray& line)
    {
        int n = 0;
        for (const auto& r : emu.device().requests())
            n += r.at && r.packet == line;
        return n;
    }

    // The lambda carries its own copy of the name. The separate name for the AT port is left
    // alone, so a test that has set it must reset it.
    void set_model(const QByteArray& model)
    {
        emu.device().call([model](class_emulator_engine& e) { e.state().connection.model_name = model; });
    }

    // Compares the rows in order, so the position of a device in the listing is part of what is
    // tested. The size is asserted first because the loop indexes the list by the expected rows; a
    // mismatch leaves this helper but not the calling test.
    void expect_found(const QList<class_device_property>& list, const std::vector<found_device>& expected,
                      const char* what)
    {
        ASSERT_EQ(list.size(), static_cast<int>(expected.size())) << what;
        for (size_t i = 0; i < expected.size(); ++i) {
            const class_device_property& d = list.at(static_cast<int>(i));
            EXPECT_EQ(d.device_model_name, expected[i].model) << what << " #" << i;
            EXPECT_EQ(d.device_display_name, expected[i].display) << what << " #" << i;
            // The placeholder is resolved at the time of the comparison. The same expected rows
            // can therefore be used again after a replug, once the port names have been refreshed.
            EXPECT_EQ(d.device_address, port(expected[i].address)) << what << " #" << i;
            EXPECT_EQ(d.protocol_set, expected[i].protocol_set) << what << " #" << i;
            EXPECT_EQ(d.device_state, 0) << what << " #" << i;
        }
    }

    // Declared first and so destroyed last: the simulated device is still there while the manager
    // and the protocols are torn down.
    td_test::emulator_fixture emu;
    QTemporaryDir files;
    class_protocol_at at;
    class_protocol_diag diag;
    QString diag_port;
    QString at_port;
    std::unique_ptr<class_bl_device_manager_base> manager;
};

} // namespace

TEST_F(device_manager, walk_and_lookup_cases)
{
    // A port entry for the registry held in memory. An empty container means that the entry does
    // not say which device it belongs to, so two such ports can't be grouped by it.
    struct instance
    {
        const char* id;
        const char* friendly_name;
        const char* port; // DIAG, AT or a port name as it stands
        const char* container = "";
    };
    // One walk: what the configuration and the registry hold, what the device answers, the rows
    // expected and the number of model queries expected. The counts catch a port probed twice even
    // when the resulting list looks right.
    struct walk_case
    {
        const char* name;
        QByteArray list;
        // Pairs of a service name and its instance ids. A service with no ids is written to the
        // configuration but not added to the registry, which makes it an unknown service.
        std::vector<std::pair<const char*, std::vector<const char*>>> services;
        std::vector<instance> instances;
        QByteArray model;
        std::vector<found_device> found;
        int diag_name_requests;
        int at_name_requests;
        QByteArray at_model = {}; // answered on the AT port instead, when set
    };
    const instance diag_instance{"USB\\DIAG", "Roamlet USB Diagnostic Port (COM7)", "DIAG"};
    const instance at_instance{"USB\\AT", "Roamlet USB AT Port (COM8)", "AT"};
    const found_device q31_diag{"RL-Q31", "Roamlet Q31", "DIAG", 200};
    // The two ports of one device, as a registry that groups them lists them.
    const instance diag_of_one{"USB\\DIAG", "Roamlet USB Diagnostic Port (COM7)", "DIAG", "device-1"};
    // The container text is the same as in diag_of_one, and that equality is what ties the two
    // ports to one device.
    const instance at_of_one{"USB\\AT", "Roamlet USB AT Port (COM8)", "AT", "device-1"};
    // The port name passes through port() unchanged and does not open, so the cases with it expect
    // no diagnostic name request at all.
    const instance silent_diag_of_one{"USB\\DIAG", "Roamlet USB Diagnostic Port (COM7)", "/dev/td-none",
                                      "device-1"};

    // In the first case both ports answer "RL-Q31" and are asked once, giving the counts 1 and 1.
    // The two answers still make one row, and protocol set 200 puts it on DIAG. With set 400 the
    // same two answers give one row on AT. If the diagnostic port is silent the counts are 0 and
    // 1, yet the row keeps the silent port's address, since set 200 connects over it.
    const walk_case cases[] = {
        {"both ports without a container: one row, on the diagnostic port",
         default_list,
         {{"svc", {"USB\\AT", "USB\\DIAG"}}},
         {diag_instance, at_instance},
         "RL-Q31",
         {q31_diag},
         1,
         1},
        {"only the AT port answers, no container: the row goes over the one silent diagnostic port",
         default_list,
         {{"svc", {"USB\\AT", "USB\\DIAG"}}},
         {{"USB\\DIAG", "Roamlet USB Diagnostic Port (COM7)", "/dev/td-none"}, at_instance},
         "RL-Q31",
         {{"RL-Q31", "Roamlet Q31", "/dev/td-none", 200}},
         0,
         1},
        {"an AT port alone, of a device that talks DIAG: no row",
         default_list,
         {{"svc", {"USB\\AT"}}},
         {at_instance},
         "RL-Q31",
         {},
         0,
         1},
        {"nor when its container has no diagnostic port",
         default_list,
         {{"svc", {"USB\\AT"}}},
         {at_of_one},
         "RL-Q31",
         {},
         0,
         1},
        {"an AT set without a container: one row, on the AT port",
         R"(<device device_model_name="RL-Q31" device_display_name="Roamlet Q31" protocol_set="400"/>)",
         {{"svc", {"USB\\DIAG", "USB\\AT"}}},
         {diag_instance, at_instance},
         "RL-Q31",
         {{"RL-Q31", "Roamlet Q31", "AT", 400}},
         1,
         1},
        {"both ports of one device: one row, on its diagnostic port",
         default_list,
         {{"svc", {"USB\\AT", "USB\\DIAG"}}},
         {diag_of_one, at_of_one},
         "RL-Q31",
         {q31_diag},
         1,
         1},
        {"one device over two services: one row",
         default_list,
         {{"svc_at", {"USB\\AT"}}, {"svc_diag", {"USB\\DIAG"}}},
         {diag_of_one, at_of_one},
         "RL-Q31",
         {q31_diag},
         1,
         1},
        {"only the AT port answers: the row still connects over the diagnostic port",
         default_list,
         {{"svc", {"USB\\AT", "USB\\DIAG"}}},
         {silent_diag_of_one, at_of_one},
         "RL-Q31",
         {{"RL-Q31", "Roamlet Q31", "/dev/td-none", 200}},
         0,
         1},
        {"an AT set: one row, on the AT port",
         R"(<device device_model_name="RL-Q31" device_display_name="Roamlet Q31" protocol_set="400"/>)",
         {{"svc", {"USB\\DIAG", "USB\\AT"}}},
         {diag_of_one, at_of_one},
         "RL-Q31",
         {{"RL-Q31", "Roamlet Q31", "AT", 400}},
         1,
         1},
        {"services in file order",
         default_list +
             R"(<device device_model_name="RL-A1" device_display_name="Roamlet A1" protocol_set="400"/>)",
         {{"svc_b", {"USB\\AT"}}, {"svc_a", {"USB\\DIAG"}}},
         {diag_instance, at_instance},
         "RL-Q31",
         {{"RL-A1", "Roamlet A1", "AT", 400}, q31_diag},
         1,
         1,
         "RL-A1"},
        {"forbidden=\"1\" is never found",
         R"(<device forbidden="1" device_model_name="RL-Q31" device_display_name="Roamlet Q31" protocol_set="200"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q31",
         {},
         1,
         0},
        {"any other forbidden value is used",
         R"(<device forbidden="2" device_model_name="RL-Q31" device_display_name="A" protocol_set="200"/>)"
         R"(<device forbidden="yes" device_model_name="RL-Q32" device_display_name="B" protocol_set="200"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q32",
         {{"RL-Q32", "B", "DIAG", 200}},
         1,
         0},
        {"an empty name is looked up as Roamlet",
         R"(<device device_model_name="Roamlet" device_display_name="Roamlet device" protocol_set="200"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "",
         {{"Roamlet", "Roamlet device", "DIAG", 200}},
         1,
         0},
        {"device_address replaces the port",
         R"(<device device_model_name="RL-Q31" device_display_name="Roamlet Q31" protocol_set="200" device_address="/dev/ttyUSB9"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q31",
         {{"RL-Q31", "Roamlet Q31", "/dev/ttyUSB9", 200}},
         1,
         0},
        {"Diagnostic and AT in one name: probed as diagnostic only",
         default_list,
         {{"svc", {"USB\\BOTH"}}},
         {{"USB\\BOTH", "Roamlet USB Diagnostic AT Port", "DIAG"}},
         "RL-Q31",
         {q31_diag},
         1,
         0},
        {"lower-case at only: skipped",
         default_list,
         {{"svc", {"USB\\LOWER"}}},
         {{"USB\\LOWER", "roamlet usb at port", "AT"}},
         "RL-Q31",
         {},
         0,
         0},
        {"neither word: skipped",
         default_list,
         {{"svc", {"USB\\MODEM"}}},
         {{"USB\\MODEM", "Roamlet USB Modem", "DIAG"}},
         "RL-Q31",
         {},
         0,
         0},
        {"two services listing one instance: probed and listed once",
         default_list,
         {{"svc_a", {"USB\\DIAG"}}, {"svc_b", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q31",
         {q31_diag},
         1,
         0},
        {"two instances naming one port: probed and listed once",
         default_list,
         {{"svc", {"USB\\DIAG", "USB\\DIAG2"}}},
         {diag_instance, {"USB\\DIAG2", "Roamlet USB Diagnostic Port", "DIAG"}},
         "RL-Q31",
         {q31_diag},
         1,
         0},
        {"model names are compared with their case",
         R"(<device device_model_name="rl-q31" device_display_name="Roamlet Q31" protocol_set="200"/>)",
         {{"svc", {"USB\\AT", "USB\\DIAG"}}},
         {diag_instance, at_instance},
         "RL-Q31",
         {},
         1,
         1},
        {"the first matching entry answers",
         R"(<device device_model_name="RL-Q31" device_display_name="first" protocol_set="200"/>)"
         R"(<device device_model_name="RL-Q31" device_display_name="second" protocol_set="401"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q31",
         {{"RL-Q31", "first", "DIAG", 200}},
         1,
         0},
        {"any element name; absent or non-numeric attributes read as empty and 0",
         R"(<!-- a comment -->text<anything device_model_name="RL-Q31" protocol_set="two"/>)",
         {{"svc", {"USB\\DIAG"}}},
         {diag_instance},
         "RL-Q31",
         {{"RL-Q31", "", "DIAG", 0}},
         1,
         0},
        {"an instance without a device path is skipped at once",
         default_list,
         {{"svc", {"USB\\NOPORT", "USB\\COM7", "USB\\GONE"}}},
         {{"USB\\NOPORT", "Roamlet USB Diagnostic Port", ""}, {"USB\\COM7", "Roamlet USB AT Port", "COM7"}},
         "RL-Q31",
         {},
         0,
         0},
        {"a service the registry does not hold lists nothing",
         default_list,
         {{"missing", {}}},
         {},
         "RL-Q31",
         {},
         0,
         0},
    };

    // The simulated device is shared by the whole table, while the registry, the manager and the
    // configuration files are made anew for each case.
    for (const walk_case& c : cases) {
        set_model(c.model);
        // Set in every round, also when empty. Otherwise the "RL-A1" of one case would still be
        // answered on the AT port in the cases after it.
        emu.device().call(
            [&c](class_emulator_engine& e) { e.state().connection.at_model_name = c.at_model; });
        // Forgets the requests of the previous case, so the exact counts at the end of the round
        // belong to this walk alone.
        emu.device().clear_requests();
        auto registry = std::make_unique<class_port_registry_fake>();
        QStringList services;
        for (const auto& s : c.services) {
            QStringList ids;
            for (const char* id : s.second)
                ids << id;
            // The id list is empty only for the case of a missing service. Its name still goes
            // into the configuration below, so the walk meets a service that the registry doesn't
            // know.
            if (!ids.isEmpty())
                registry->add_service(s.first, ids);
            services << s.first;
        }
        // Only the instances of the table are registered. An id that a service lists without such
        // an entry, like USB\GONE, stays unknown and must not stop the walk.
        for (const instance& i : c.instances)
            registry->add_instance(i.id, i.friendly_name, port(i.port), i.container);
        auto m = make_manager();
        // The manager takes ownership of the registry here, so services and instances have to be
        // added before this line; the local pointer is empty afterwards.
        m->set_port_registry(std::move(registry));
        // A mismatch is recorded without ending the test, so the remaining cases of the table
        // still run.
        EXPECT_EQ(m->set_support_device_list_config_file(dev_xml(c.list)), NORVIK_OK) << c.name;
        m->set_serial_config_file(serial_config(services));

        QList<class_device_property> list;
        EXPECT_EQ(m->get_devices_list(list), NORVIK_OK) << c.name;
        expect_found(list, c.found, c.name);
        EXPECT_EQ(diag_name_requests(), c.diag_name_requests) << c.name;
        // The model query is counted and not the greeting, because a greeting may be repeated when
        // its answer is late. The query is expected once per AT port that answers.
        EXPECT_EQ(at_lines("AT+CGMM?"), c.at_name_requests) << c.name;
    }
}

// The registry, the port and the supported list are good throughout, so the serial configuration
// is the one thing that can keep the device out of the listing.
TEST_F(device_manager, unreadable_serial_configuration_lists_nothing_and_answers_0)
{
    auto registry = std::make_unique<class_port_registry_fake>();
    registry->add_service("svc", {"USB\\DIAG"});
    registry->add_instance("USB\\DIAG", "Roamlet USB Diagnostic Port", diag_port);
    manager->set_port_registry(std::move(registry));
    ASSERT_EQ(manager->set_support_device_list_config_file(dev_xml(default_list)), NORVIK_OK);

    // A row already in the list shows whether a failed walk clears or extends what the caller
    // passed in. With an empty list, clearing it would go unnoticed.
    class_device_property earlier;
    earlier.device_model_name = "earlier";
    // Three ways to be unreadable: a file that does not exist, XML cut off inside a tag, and a
    // file with no content.
    for (const QString& config : {files.path() + "/missing.xml", write("bad.xml", "<serial_config><service"),
                                  write("empty.xml", "")}) {
        manager->set_serial_config_file(config);
        QList<class_device_property> list{earlier};
        EXPECT_EQ(manager->get_devices_list(list), NORVIK_OK);
        // Asserted and not merely expected, since the next line reads element 0.
        ASSERT_EQ(list.size(), 1) << "the caller's list is left as it was";
        EXPECT_EQ(list[0].device_model_name, "earlier");
        // The two calls report the same state differently: get_devices_list answers NORVIK_OK,
        // while get_devices_list_serial passes the failure on. Callers that must tell an empty
        // listing from an unreadable file need the second.
        EXPECT_EQ(manager->get_devices_list_serial(list), NORVIK_FAILED);
    }
    // The registered port would have answered, so a count of zero shows that no walk got as far as
    // a probe.
    EXPECT_EQ(diag_name_requests(), 0);
}

// The registry holds one answering port throughout, so the size of a listing tells which supported
// list is in force: 1 when it has RL-Q31, 0 when it does not.
TEST_F(device_manager, supported_list_is_read_anew)
{
    auto registry = std::make_unique<class_port_registry_fake>();
    registry->add_service("svc", {"USB\\DIAG"});
    registry->add_instance("USB\\DIAG", "Roamlet USB Diagnostic Port", diag_port);
    manager->set_port_registry(std::move(registry));
    manager->set_serial_config_file(serial_config({"svc"}));
    // Starts with an empty list on each call, so rows of an earlier listing can't be mistaken for
    // new ones. The result code is ignored; the rows are what counts here.
    auto listing = [this] {
        QList<class_device_property> list;
        manager->get_devices_list(list);
        return list;
    };

    // Unreadable before any good read: nothing is supported.
    EXPECT_EQ(manager->set_support_device_list_config_file(files.path() + "/none.xml"), NORVIK_FAILED);
    EXPECT_TRUE(listing().isEmpty());
    // The file opens but ends inside a tag. The setter's answer for that is pinned as the plain
    // number 3, so changing it breaks this line.
    EXPECT_EQ(manager->set_support_device_list_config_file(write("broken.xml", "<supported_devices><device")),
              3);
    EXPECT_TRUE(listing().isEmpty());

    const QString path = dev_xml(default_list);
    ASSERT_EQ(manager->set_support_device_list_config_file(path), NORVIK_OK);
    // The second read has to replace the entries of the first and not add to them.
    ASSERT_EQ(manager->set_support_device_list_config_file(path), NORVIK_OK);
    ASSERT_EQ(listing().size(), 1) << "reading the file twice lists the device once";

    // An entry taken out of the file is gone at the next read.
    dev_xml(R"(<device device_model_name="RL-Q99" device_display_name="other" protocol_set="200"/>)");
    // Reads again from the path given to the setter, whose content has just been replaced. The
    // device still answers RL-Q31 while the list has only RL-Q99, so the listing comes out empty.
    ASSERT_EQ(manager->get_supported_devices_list(), NORVIK_OK);
    EXPECT_TRUE(listing().isEmpty());

    // A file that cannot be read keeps what the last good read gave.
    dev_xml(default_list);
    // Puts a good list back first. Without it the failed read below would have nothing worth
    // keeping, and the size of 1 would prove nothing.
    ASSERT_EQ(manager->get_supported_devices_list(), NORVIK_OK);
    write("dev.xml", "not xml");
    EXPECT_EQ(manager->get_supported_devices_list(), NORVIK_FAILED);
    EXPECT_EQ(listing().size(), 1);

    // Nested deep enough to overflow the DOM parser's stack: refused unread, the
    // last good list kept. The serial configuration is held to the same depth.
    const QByteArray deep = QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000);
    // The text is well-formed: 30000 opening tags of 3 bytes and 30000 closing tags of 4 make
    // 210000 bytes. The refusal is therefore due to the depth and not to the syntax.
    write("dev.xml", deep);
    EXPECT_EQ(manager->get_supported_devices_list(), NORVIK_FAILED);
    EXPECT_EQ(listing().size(), 1);
    manager->set_serial_config_file(write("serial_deep.xml", deep));
    // The supported list is still the good one here, as the listing before showed. The result is
    // empty because the walk gets no services from the configuration.
    EXPECT_TRUE(listing().isEmpty());
}

// Calls the probes directly, without a registry or a serial configuration. The same list is passed
// on from step to step, so its size shows which probes added a row.
TEST_F(device_manager, probes_wait_their_time_and_close_the_port)
{
    ASSERT_EQ(manager->set_support_device_list_config_file(dev_xml(default_list)), NORVIK_OK);

    // The diagnostic port does not answer the name request: skipped after 1000 ms.
    class_emulator_misbehaviour m;
    // The count stays at its default. The next probe succeeds with no reset in between, so this
    // fault must be used up by a single request.
    m.no_answer = true;
    emu.device().misbehave(m);
    QList<class_device_property> list;
    QElapsedTimer t;
    t.start();
    EXPECT_NE(manager->set_device_to_devices_list_diag(list, diag_port), NORVIK_OK);
    // Only a lower bound is checked, because a busy machine may take longer but a correct wait
    // can't end sooner.
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_TRUE(list.isEmpty());
    // The port was closed again: the next probe opens it and finds the device.
    EXPECT_EQ(manager->set_device_to_devices_list_diag(list, diag_port), NORVIK_OK);
    ASSERT_EQ(list.size(), 1);

    // The AT greeting is tried five times; the sixth try is not made.
    emu.device().clear_requests();
    // Starts again from the defaults so that nothing of the diagnostic fault is left in the AT
    // one.
    m = class_emulator_misbehaviour();
    m.port = class_emulator_misbehaviour::PORT_AT;
    m.no_answer = true;
    // Exactly as many faults as there are tries. A sixth greeting would be answered, and the probe
    // would then succeed instead of failing.
    m.count = 5;
    emu.device().misbehave(m);
    t.restart();
    EXPECT_EQ(manager->set_device_to_devices_list_at(list, at_port), NORVIK_FAILED);
    // Five greetings of 1000 ms each add up to 5000 ms.
    EXPECT_GE(t.elapsed(), 5000);
    EXPECT_EQ(at_lines("AT"), 5);
    // The model must not be asked on a port that has not answered a greeting.
    EXPECT_EQ(at_lines("AT+CGMM?"), 0);
    EXPECT_EQ(list.size(), 1);

    // One greeting lost: a later one answers and the model is asked. (The router
    // takes the next empty-header answer for the lost one's late reply, so the
    // second greeting may be spent as well.)
    emu.device().clear_requests();
    // The port and the missing answer stay set from above; only the number of lost replies
    // changes.
    m.count = 1;
    emu.device().misbehave(m);
    EXPECT_EQ(manager->set_device_to_devices_list_at(list, at_port), NORVIK_OK);
    EXPECT_GE(at_lines("AT"), 2);
    EXPECT_LE(at_lines("AT"), 3);
    EXPECT_EQ(at_lines("AT+CGMM?"), 1);
    // A direct probe adds a row on the port it was given, even though the device is listed already
    // and has set 200. Joining the two ports into one row is seen in the walk, not here.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].device_address, at_port);

    // A port that does not open (gone, or held by the connected device) cannot
    // answer: it is skipped without waiting for a reply.
    {
        // Holds the AT port open, which keeps the probes below from opening it. The block ends the
        // hold as soon as the loop and the last size check are done.
        QSerialPort held(at_port);
        ASSERT_TRUE(held.open(QIODevice::ReadWrite)) << held.errorString().toStdString();
        for (const QString& p : {at_port, QString("/dev/td-none")}) {
            // The clock is restarted before each probe, so the two times are not added together.
            t.restart();
            EXPECT_EQ(manager->set_device_to_devices_list_at(list, p), NORVIK_FAILED) << p.toStdString();
            EXPECT_LT(t.elapsed(), 1000) << p.toStdString() << ": one greeting alone waits 1000 ms";
            t.restart();
            EXPECT_EQ(manager->set_device_to_devices_list_diag(list, p), NORVIK_FAILED) << p.toStdString();
            EXPECT_LT(t.elapsed(), 1000) << p.toStdString();
        }
        EXPECT_EQ(list.size(), 2);
    }

    // A name that is not a device path is refused before anything is sent.
    class_device_property d;
    // The two lookups are called without a list, so the refusal shows in the result code alone:
    // one for a name in the Windows style, one for an empty name.
    EXPECT_EQ(manager->get_device_property_by_serial_diag(d, "COM3"), NORVIK_FAILED);
    EXPECT_EQ(manager->get_device_property_by_serial_at(d, ""), NORVIK_FAILED);
}

// The ports passed in belong to the running device and the supported list is good, so the protocol
// objects that were not set are the reason for the failure.
TEST_F(device_manager, without_protocols_a_probe_fails_cleanly)
{
    class_bl_device_manager_base bare;
    ASSERT_EQ(bare.set_support_device_list_config_file(dev_xml(default_list)), NORVIK_OK);
    QList<class_device_property> list;
    EXPECT_EQ(bare.set_device_to_devices_list_diag(list, diag_port), NORVIK_FAILED);
    EXPECT_EQ(bare.set_device_to_devices_list_at(list, at_port), NORVIK_FAILED);
    EXPECT_TRUE(list.isEmpty());
}

// No registry is handed to the manager here. The environment variable points the port registry at
// the simulated device's entries, and the configuration files are those of the distribution
// directory.
TEST_F(device_manager, shipped_configuration_finds_the_simulated_device_once)
{
    // The old value is kept so that it can be put back at the end, since the environment belongs
    // to the whole test process.
    const QByteArray saved = qgetenv("TRAIL_DESK_PORT_REGISTRY");
    qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(emu.registry_dir()));
    const QString config = td_test::dist_dir() + "/config/";
    EXPECT_EQ(manager->set_support_device_list_config_file(config + "dev.xml"), NORVIK_OK);
    manager->set_serial_config_file(config + "serial_config.xml");

    QList<class_device_property> list;
    EXPECT_EQ(manager->get_devices_list(list), NORVIK_OK);
    // Real USB serial ports of this machine may come first. Both ports of the
    // simulated device answer its model; it is one row, on its diagnostic port.
    std::vector<found_device> expected{{"RL-Q31", "Roamlet Q31", "DIAG", 200}};
    // Keeps rows on either of the device's ports. If the AT port were listed as well, it would
    // show up as a second row and fail the size check.
    QList<class_device_property> ours;
    for (const class_device_property& d : list) {
        if (d.device_address == diag_port || d.device_address == at_port)
            ours.append(d);
    }
    expect_found(ours, expected, "shipped configuration");

    // Which entry is on which port, as the registry names the ports.
    const QString serial = config + "serial_config.xml";
    // The role comes from the serial configuration together with the registry. A port that the
    // registry does not name is unknown, and so is a real port when the configuration can't be
    // read.
    EXPECT_EQ(class_port_role::of_port(serial, diag_port), class_port_role::ROLE_DIAGNOSTIC);
    EXPECT_EQ(class_port_role::of_port(serial, at_port), class_port_role::ROLE_AT);
    EXPECT_EQ(class_port_role::of_port(serial, "/dev/pts/9999"), class_port_role::ROLE_UNKNOWN);
    EXPECT_EQ(class_port_role::of_port(files.path() + "/none.xml", diag_port), class_port_role::ROLE_UNKNOWN);

    // Unplugged, it is gone from the listing; plugged in again, it is back on its new ports.
    emu.device().unplug();
    list.clear();
    manager->get_devices_list(list);
    // Searches the whole list by model, not by port, so a row left on some other address would be
    // noticed too.
    for (const class_device_property& d : list)
        EXPECT_NE(d.device_model_name, "RL-Q31") << d.device_address.toStdString();
    ASSERT_TRUE(emu.device().replug());
    // The stored names must follow the new ports before the next comparison, because both the
    // filter below and port() read them.
    diag_port = emu.diag_port();
    at_port = emu.at_port();
    list.clear();
    // As the connection panel lists: on a search thread of its own.
    std::thread search([&] { manager->get_devices_list(list); });
    // The list is read only after the join, so the two threads don't touch it at the same time.
    search.join();
    ours.clear();
    for (const class_device_property& d : list) {
        if (d.device_address == diag_port || d.device_address == at_port)
            ours.append(d);
    }
    expect_found(ours, expected, "after a replug");

    // Entries that give only the friendly name and the port: still one row.
    ASSERT_EQ(emu.device().control("container-id off"), "container-id off");
    // The replug comes after the switch and gives the device new ports again, so their names are
    // fetched once more. Without containers the outcome has to match that of the first walk case.
    ASSERT_TRUE(emu.device().replug());
    diag_port = emu.diag_port();
    at_port = emu.at_port();
    list.clear();
    manager->get_devices_list(list);
    ours.clear();
    for (const class_device_property& d : list) {
        if (d.device_address == diag_port || d.device_address == at_port)
            ours.append(d);
    }
    expect_found(ours, expected, "entries without a container");

    // A null value means that the variable was not set, and it is removed again. Testing for an
    // empty value instead would mix up unset with set to nothing.
    if (saved.isNull())
        qunsetenv("TRAIL_DESK_PORT_REGISTRY");
    else
        qputenv("TRAIL_DESK_PORT_REGISTRY", saved);
}
