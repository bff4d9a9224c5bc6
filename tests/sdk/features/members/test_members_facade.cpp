// The members through the facade of protocol set 200, reached as the member panel
// reaches them: through the facade's virtual operations.
#include "facade_fixture.h"
#include "norvik_error.h"

using namespace facade_test;

TEST_F(fixture, members_are_read_and_added_through_the_facade)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    class_bl_interface& facade = *sdk;
    QVector<class_member> all;
    int second = -1;
    ASSERT_EQ(facade.setting_get_all_members(all, second), NORVIK_OK);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].name, QStringLiteral("Owner"));

    class_member m;
    m.name = QStringLiteral("new");
    m.phone = QStringLiteral("0900");
    ASSERT_EQ(facade.setting_add_member(m), NORVIK_OK);
    EXPECT_EQ(m.index, 2);
    QString history = QStringLiteral("fm/history_log.txt");
    char* data = nullptr;
    int length = 0;
    ASSERT_EQ(facade.file_get_fullfile_to_buffer(history, data, length), NORVIK_OK);
    delete[] data;
    data = nullptr;
    EXPECT_EQ(facade.setting_delete_history(history), NORVIK_OK);
    EXPECT_EQ(facade.setting_delete_history(history), NORVIK_FAILED);
    // The deleted log is gone from the device's file system as well.
    EXPECT_NE(facade.file_get_fullfile_to_buffer(history, data, length), NORVIK_OK);
    delete[] data;
}
