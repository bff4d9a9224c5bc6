/*
 * Carries out the member operations and the log deletions as DIAG requests. The public methods
 * supply two lambdas, one that builds the command and one that parses the reply, and run hands
 * both to the shared exchange with the inherited protocol, router and time-out. Reading all
 * members rests on two narrower reads: the index list first, then one exchange for each listed
 * index. Results with several parts are parsed into locals and copied out once the exchange has
 * returned 0.
 */
#include "class_bl_setting_diag_base.h"

#include "class_bl_diag_exchange.h"
#include "class_protocol_diag.h"

#include <algorithm>

namespace {

constexpr int failed = 3;
constexpr int list_size = class_protocol_diag_setting::member_list_indexes;

} // namespace

class_bl_setting_diag_base::class_bl_setting_diag_base(QObject* parent) : class_bl_setting_base(parent)
{
    // The base leaves the time-out at 0, so it has to be set before the first run, which passes it
    // to the exchange.
    m_time_out = time_out_ms;
}

// Lambdas have types of their own, so each caller gets its own instance of run; the definition can
// stay in this source file because the template is private and called from here.
template <typename Make, typename Parse>
int class_bl_setting_diag_base::run(Make make, Parse parse)
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, m_time_out, make, parse, failed);
}

int class_bl_setting_diag_base::setting_get_member_list(int& count, int& second, int* indexes)
{
    int c = 0, s = 0, idx[list_size] = {};
    const int r = run([](const class_protocol_diag& d,
                         class_send_cmd& cmd) { return d.make_setting_get_member_list_cmd(cmd); },
                      [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                          return d.parse_setting_get_member_list_cmd(c, s, idx, reply);
                      });
    if (r != 0)
        return r;
    count = c;
    second = s;
    // Copies all list_size slots whatever count is, so a shorter array from the caller would be
    // overrun even by a short list.
    std::copy(idx, idx + list_size, indexes);
    return 0;
}

int class_bl_setting_diag_base::setting_get_all_members(QVector<class_member>& members, int& second)
{
    // Cleared before the first request, so members from an earlier call do not survive even when
    // the list read fails.
    members.clear();
    int count = 0, indexes[list_size] = {};
    const int listed = setting_get_member_list(count, second, indexes);
    if (listed != 0)
        return listed;
    // The list never reports more than it carries, but the array is what bounds the loop.
    for (int i = 0; i < count && i < list_size; ++i) {
        class_member m;
        const int r = setting_get_one_member(indexes[i], m);
        if (r != 0) {
            // All or nothing: with three indexes listed and the second read failing, the one
            // member already appended is dropped and that read's code is returned.
            members.clear();
            return r;
        }
        // The single read copies no index out, so the member gets it here from the list; a later
        // delete needs it.
        m.index = indexes[i];
        members.append(m);
    }
    return 0;
}

int class_bl_setting_diag_base::setting_get_one_member(int index, class_member& member)
{
    // Starts from the caller's values, so a field the parser leaves alone is copied back
    // unchanged.
    class_member read = member;
    const int r = run([&](const class_protocol_diag& d,
                          class_send_cmd& cmd) { return d.make_setting_get_one_member_cmd(cmd, index); },
                      [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                          return d.parse_setting_get_one_member_cmd(read, reply);
                      });
    if (r != 0)
        return r;
    // Copied field by field rather than as a whole, which leaves member.index as the caller set
    // it.
    member.id = read.id;
    member.name = read.name;
    member.email = read.email;
    member.phone = read.phone;
    member.flags = read.flags;
    return 0;
}

int class_bl_setting_diag_base::setting_add_member(class_member& member)
{
    int index = 0, id = 0;
    const int r = run([&](const class_protocol_diag& d,
                          class_send_cmd& cmd) { return d.make_setting_add_member_cmd(cmd, member); },
                      [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                          return d.parse_setting_add_member_cmd(index, id, reply);
                      });
    if (r != 0)
        return r;
    // Index and id come from the device's reply, so a member whose add failed keeps the values it
    // had.
    member.index = index;
    member.id = id;
    return 0;
}

int class_bl_setting_diag_base::setting_delete_member(int index)
{
    int status = 0;
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& cmd) { return d.make_setting_delete_member_cmd(cmd, index); },
               [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                   return d.parse_setting_delete_member_cmd(status, reply);
               });
}

int class_bl_setting_diag_base::setting_modify_member(class_member& member)
{
    int status = 0;
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& cmd) { return d.make_setting_modify_member_cmd(cmd, member); },
               [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                   return d.parse_setting_modify_member_cmd(status, reply);
               });
}

int class_bl_setting_diag_base::setting_delete_history(QString& name)
{
    int result = 0;
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& cmd) { return d.make_setting_history_delete_cmd(cmd, name); },
               [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                   return d.parse_setting_history_delete_cmd(result, reply);
               });
}

int class_bl_setting_diag_base::setting_delete_position(QString& name)
{
    int result = 0;
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& cmd) { return d.make_setting_position_delete_cmd(cmd, name); },
               [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                   return d.parse_setting_position_delete_cmd(result, reply);
               });
}
