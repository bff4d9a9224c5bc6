// The geo-fence variant against the simulated device: fences listed, read, added,
// modified and deleted; the device's refusals, hostile counts, rejected, short,
// long and missing replies.
#include "class_bl_fencing_diag_base.h"
#include "diag_feature_fixture.h"
#include "fence_samples.h"
#include "norvik_error.h"

using td_test::fence_name;
using td_test::hex;
using td_test::park_fence;

namespace {

class fencing : public td_test::diag_feature_fixture<class_bl_fencing_diag_base>
{
protected:
    // Reads the device's own state, so a check on it does not depend on the replies that the
    // feature under test decodes.
    std::vector<quint16> ids_on_device()
    {
        std::vector<quint16> ids;
        on_device([&](class_emulator_state& s) {
            for (const emulator_fence& f : s.fencing.fences.items)
                ids.push_back(f.id);
        });
        return ids;
    }

    // Copies the fence out of the device's state; for an id that is not there the result is a
    // default-constructed fence.
    emulator_fence on_device_fence(quint16 id)
    {
        emulator_fence out;
        on_device([&](class_emulator_state& s) {
            for (const emulator_fence& f : s.fencing.fences.items) {
                if (f.id == id)
                    out = f;
            }
        });
        return out;
    }
};

} // namespace

TEST_F(fencing, fences_are_listed_and_read)
{
    fencing_num num;
    ASSERT_EQ(feature.get_fencing_num(num), NORVIK_OK);
    EXPECT_EQ(num.reserved, 20);
    ASSERT_EQ(num.num, 2);
    EXPECT_EQ(num.ids[0], 1);
    EXPECT_EQ(num.ids[1], 2);
    // Two fences are listed, so the slot after them stays zero.
    EXPECT_EQ(num.ids[2], 0);

    fencing_item item;
    // Preset to 2 so that the 0 expected below shows the read overwriting it: the reply carries
    // the number but no id.
    item.id = 2;
    ASSERT_EQ(feature.get_fencing_item(2, item), NORVIK_OK);
    // The id follows the four header bytes with its low byte first, so 2 goes out as 0200.
    EXPECT_EQ(seen(0x002E).back(), hex("4bd92e000200"));
    EXPECT_EQ(item.id, 0) << "the caller puts the id back";
    EXPECT_EQ(item.number, 202);
    EXPECT_EQ(fence_name(item), QString::fromUtf8("学校"));
    EXPECT_DOUBLE_EQ(item.circles[0].longitude, 139.7);
    EXPECT_DOUBLE_EQ(item.circles[1].latitude, 35.691);
    EXPECT_EQ(item.circles[1].radius, 120);
    // A radius of 0 marks the end of the circles, so this fence has two.
    EXPECT_EQ(item.circles[2].radius, 0);
    EXPECT_EQ(item.start_year, 2024);
    EXPECT_EQ(item.end_year, 2025);
    EXPECT_EQ(item.end_month, 3);
    EXPECT_EQ(item.end_day, 31);
    EXPECT_EQ(item.start_hour, 8);
    EXPECT_EQ(item.end_hour, 16);
    EXPECT_EQ(item.interval, 15);
    EXPECT_EQ(item.week_days, 31);
    EXPECT_EQ(item.notify, 2);
    EXPECT_EQ(item.beep, 0);
    EXPECT_EQ(item.volume, 1);
    EXPECT_EQ(item.pattern, 4);
    EXPECT_EQ(item.duration, 10);
}

TEST_F(fencing, a_fence_goes_round_add_modify_delete)
{
    fencing_item item = park_fence(3);
    unsigned short id = 0, number = 0;
    ASSERT_EQ(feature.add_fencing_item(item, id, number), NORVIK_OK);
    // The id and number from the device come back twice, in the two out arguments and in the item
    // itself; the modify below relies on the item's copy.
    EXPECT_EQ(id, 3);
    EXPECT_EQ(number, 203);
    EXPECT_EQ(item.id, 3);
    EXPECT_EQ(item.number, 203);
    emulator_fence f = on_device_fence(3);
    EXPECT_EQ(f.name, QString::fromUtf8("公園"));
    ASSERT_EQ(f.circles.size(), 3);
    EXPECT_EQ(f.circles[2].radius, 120);
    EXPECT_EQ(f.duration, 30);

    // Modify by value: the device takes the new content under the same id.
    item.circles[1].radius = 0; // ends the circles: only circle 0 stays
    item.notify = 3;
    td_test::set_fence_name(item, QStringLiteral("Park"));
    ASSERT_EQ(feature.modify_fencing_item(item), NORVIK_OK);
    f = on_device_fence(3);
    EXPECT_EQ(f.name, QStringLiteral("Park"));
    EXPECT_EQ(f.circles.size(), 1);
    EXPECT_EQ(f.notify, 3);
    EXPECT_EQ(f.number, 203);
    // After the header a modify carries the id and then the number: 3 is 0300 and 203 is 0xCB,
    // sent as cb00.
    EXPECT_EQ(seen(0x0031).back().mid(4, 4), hex("0300cb00"));

    ASSERT_EQ(feature.del_fencing_item(3), NORVIK_OK);
    EXPECT_EQ(ids_on_device(), (std::vector<quint16>{1, 2}));
}

TEST_F(fencing, a_refused_add_leaves_the_item_off_the_device)
{
    fencing_item item = park_fence(0); // no circle: the device refuses it
    // Values the device would not hand out here, so that any write by the failed add would show;
    // the item, id and number must all come through untouched.
    item.number = 5;
    unsigned short id = 1, number = 1;
    EXPECT_EQ(feature.add_fencing_item(item, id, number), NORVIK_FAILED);
    EXPECT_EQ(item.id, 0xFFFF) << "still the not-on-the-device marker";
    EXPECT_EQ(item.number, 5);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(number, 1);

    // The device starts with two fences, so these 18 adds bring it to its limit of 20; the refused
    // add above took up no place.
    for (int i = 2; i < 20; ++i) {
        fencing_item f = park_fence(1);
        ASSERT_EQ(feature.add_fencing_item(f, id, number), NORVIK_OK) << i;
    }
    fencing_item extra = park_fence(1);
    EXPECT_EQ(feature.add_fencing_item(extra, id, number), NORVIK_FAILED) << "the 21st fence";
    EXPECT_EQ(extra.id, 0xFFFF);
    EXPECT_EQ(ids_on_device().size(), 20u);
}

TEST_F(fencing, refused_delete_modify_and_reads_are_failures)
{
    // With two circles the content is acceptable, so the unknown id is what makes the device
    // refuse.
    fencing_item item = park_fence(2);
    item.id = 40; // no such fence
    EXPECT_EQ(feature.modify_fencing_item(item), NORVIK_FAILED);
    EXPECT_EQ(feature.del_fencing_item(40), NORVIK_FAILED);
    item.id = 1;
    item.volume = 9; // out of range
    EXPECT_EQ(feature.modify_fencing_item(item), NORVIK_FAILED);
    // The item sent under id 1 carried the park's name, so Home shows that a refused modify
    // changes nothing, not even the fields that were in range.
    EXPECT_EQ(on_device_fence(1).name, QStringLiteral("Home")) << "fence 1 is unchanged";
    EXPECT_EQ(ids_on_device(), (std::vector<quint16>{1, 2}));

    // Filled beforehand to show that a failed read leaves the caller's item as it was.
    fencing_item kept = park_fence(2);
    EXPECT_EQ(feature.get_fencing_item(40, kept), NORVIK_FAILED);
    EXPECT_EQ(kept.id, 0xFFFF);
    EXPECT_EQ(fence_name(kept), QString::fromUtf8("公園"));

    // Byte 4, just after the header, is the status; a nonzero value turns a complete reply into a
    // failure, and num keeps its 7.
    edit_answers(0x002D, [](QByteArray& r) { r[4] = 1; });
    fencing_num num;
    num.num = 7;
    EXPECT_EQ(feature.get_fencing_num(num), NORVIK_FAILED);
    EXPECT_EQ(num.num, 7);
}

TEST_F(fencing, a_hostile_count_never_overruns_the_ids)
{
    ASSERT_EQ(emu.device().control(QStringLiteral("claim-fence-count 65535")).left(5),
              QStringLiteral("claim"));
    // The claimed 65535 is cut to the 20 slots of ids, and the ids that did arrive are still
    // decoded.
    fencing_num num;
    ASSERT_EQ(feature.get_fencing_num(num), NORVIK_OK);
    EXPECT_EQ(num.num, 20);
    EXPECT_EQ(num.ids[1], 2);
}

TEST_F(fencing, rejected_short_long_and_missing_replies)
{
    // The check of the answer is spoilt after the device has done the work, so the caller sees a
    // failure while a third fence exists; the count of 3 further down depends on it.
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    fencing_item item = park_fence(1);
    unsigned short id = 0, number = 0;
    EXPECT_EQ(feature.add_fencing_item(item, id, number), NORVIK_FAILED)
        << "the device stored it; its answer was lost";
    EXPECT_EQ(item.id, 0xFFFF);

    // A fence reply cut inside circle 1 is no fence of one circle: the read fails.
    edit_answers(0x002E, [](QByteArray& r) { r.truncate(90); });
    // The header, status, number and name take 4 + 1 + 2 + 62 = 69 bytes and circle 0 the next 18,
    // up to byte 86, so a cut at 90 leaves three bytes of circle 1.
    fencing_item read;
    read.interval = 77;
    EXPECT_EQ(feature.get_fencing_item(2, read), NORVIK_FAILED);
    EXPECT_EQ(read.interval, 77);
    // Circle 0 arrived whole, yet nothing of a broken reply is handed out.
    EXPECT_EQ(read.circles[0].radius, 0);

    // Bytes beyond the counted ids are ignored, so the padding of 7f adds no fences.
    edit_answers(0x002D, [](QByteArray& r) { r.append(QByteArray(64, '\x7f')); });
    fencing_num num;
    ASSERT_EQ(feature.get_fencing_num(num), NORVIK_OK);
    EXPECT_EQ(num.num, 3);
    EXPECT_EQ(num.ids[2], 3);

    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.del_fencing_item(1); }, ms), NORVIK_FAILED);
    // The lower bound shows that the call really waited for an answer, the upper one that it did
    // not wait that long twice.
    EXPECT_GE(ms, 3000);
    EXPECT_LT(ms, 5000);
}
