#pragma once

#include <QList>

// A list the device keeps of numbered items (schedules, fences): the items in the
// device's order, the ids and second values it hands out, and a count it may be told
// to claim instead of the true one.
template <typename ITEM>
struct emulator_item_list
{
    QList<ITEM> items;
    quint16 next_id = 1;
    quint16 next_number = 1;
    // When 0 or more: the count the count reply claims (hostile counts for tests).
    int claimed_count = -1;

    int index_of(quint16 id) const
    {
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].id == id)
                return i;
        }
        return -1;
    }

    // 0 is never an id, nor 0xFFFF, the SDK's mark of an item not on the device.
    quint16 take_id()
    {
        while (next_id == 0 || next_id == 0xFFFF || index_of(next_id) >= 0)
            ++next_id;
        return next_id++;
    }
};
