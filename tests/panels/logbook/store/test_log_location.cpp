// The one reading of app_config.xml's log_location that the load, the copy worker and
// the viewer's commands share: the three values of the settings box, and the default
// for everything else.
#include "log_location.h"

#include "program_fixture.h"

#include <gtest/gtest.h>

using log_location_test = td_test::empty_program_fixture;

TEST_F(log_location_test, each_value_reads_as_one_of_three_and_gives_its_load_mode)
{
    const struct
    {
        const char* text; // nullptr: no log_location key
        int location;
        int mode;
    } cases[] = {
        {"0", log_location::pc, 2},
        {"1", log_location::device, 1},
        {"2", log_location::pc_and_device, 3},
        // Nothing the box could have written: the key's default, the PC.
        {"3", log_location::pc, 2},
        {"5", log_location::pc, 2},
        {"-1", log_location::pc, 2},
        {"2147483648", log_location::pc, 2},
        {"0x1", log_location::pc, 2},
        {"1.0", log_location::pc, 2},
        {"abc", log_location::pc, 2},
        {"", log_location::pc, 2},
        {nullptr, log_location::pc, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no key)");
        if (c.text)
            write("config/app_config.xml",
                  QByteArray("<config><log_location>") + c.text + "</log_location></config>");
        else
            write("config/app_config.xml", "<config><host_weight>60.0</host_weight></config>");
        EXPECT_EQ(log_location::read(), c.location);
        EXPECT_EQ(log_location::load_mode(log_location::read()), c.mode);
    }
    remove("config/app_config.xml");
    EXPECT_EQ(log_location::read(), log_location::pc) << "no settings file";
}
