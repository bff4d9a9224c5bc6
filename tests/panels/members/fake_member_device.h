#pragma once

// A facade whose member operations answer from a list of its own, as the
// device would, with failures on request; the member panel reaches the device
// only through these virtual operations.
#include "class_bl_interface.h"

#include <QVector>

class fake_member_device : public class_bl_interface
{
public:
    QVector<class_member> members;
    int next_index = 10;
    int next_id = 100;
    // Answers of the next calls (0 works); -1: as the device would.
    int list_answer = -1;
    int add_answer = -1;
    int modify_answer = -1;
    int delete_answer = -1;
    // Reads after the first that fail (the re-read after an owner change).
    int fail_reads_after = -1;
    // The device renames what it stores (so that a re-read finds no such member).
    bool renames = false;
    int list_calls = 0, add_calls = 0, modify_calls = 0, delete_calls = 0;

    int setting_get_all_members(QVector<class_member>& list, int& count) override
    {
        ++list_calls;
        list.clear();
        if (list_answer > 0 || (fail_reads_after >= 0 && list_calls > fail_reads_after))
            return NORVIK_FAILED;
        list = members;
        count = members.size();
        return NORVIK_OK;
    }
    int setting_add_member(class_member& m) override
    {
        ++add_calls;
        if (add_answer > 0)
            return add_answer;
        class_member stored = m;
        stored.index = next_index++;
        stored.id = next_id++;
        if (renames)
            stored.name += QStringLiteral("~");
        members.append(stored);
        keep_one_owner(members.size() - 1);
        m.index = stored.index;
        m.id = stored.id;
        return NORVIK_OK;
    }
    int setting_modify_member(class_member& m) override
    {
        ++modify_calls;
        if (modify_answer > 0)
            return modify_answer;
        for (class_member& stored : members) {
            if (stored.index == m.index) {
                stored = m;
                if (renames)
                    stored.name += QStringLiteral("~");
                keep_one_owner(static_cast<int>(&stored - members.data()));
                return NORVIK_OK;
            }
        }
        return NORVIK_FAILED;
    }
    int setting_delete_member(int index) override
    {
        ++delete_calls;
        if (delete_answer > 0)
            return delete_answer;
        for (int i = 0; i < members.size(); ++i) {
            if (members[i].index == index) {
                members.remove(i);
                return NORVIK_OK;
            }
        }
        return NORVIK_FAILED;
    }

    // A member stored as the owner takes the flag from any other.
    void keep_one_owner(int i)
    {
        if (!(members[i].flags & 0x02))
            return;
        for (int j = 0; j < members.size(); ++j) {
            if (j != i)
                members[j].flags &= static_cast<quint8>(~0x02);
        }
    }

    static class_member member(int index, const QString& name, const QString& phone, quint8 flags,
                               const QString& email = QString())
    {
        class_member m;
        m.index = index;
        m.id = index + 1;
        m.name = name;
        m.phone = phone;
        m.email = email;
        m.flags = flags;
        return m;
    }
};
