// Every file-system reply decoder on an arbitrary payload, and the family's
// records made from what they decoded: nothing may be read outside the payload or
// a field, and what the device claims is kept within what it sent.
#include "class_bl_file_diag_q31_3.h"
#include "class_protocol_diag.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_protocol_diag d;
    static class_bl_file_diag_q31_3 family;
    class_response_cmd r;
    // An exact copy, so that reads past the end are seen by the sanitizer.
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
    r.header = r.payload.left(4);
    r.result =
        size > 0 && data[0] == 0x13 ? class_response_cmd::RESULT_REJECTED_13 : class_response_cmd::RESULT_OK;

    efs2_diag_open_rsp_type open;
    efs2_diag_close_rsp_type close;
    efs2_diag_write_rsp_type write;
    efs2_diag_rmdir_rsp_type rm;
    efs2_diag_opendir_rsp_type opendir;
    efs2_diag_closedir_rsp_type closedir;
    efs2_diag_stat_rsp_type stat;
    efs2_diag_statfs_rsp_type statfs;
    d.parse_open_phone_file_res(r, open);
    d.parse_close_phone_file_res(r, close);
    d.parse_write_phone_file_res(r, write);
    d.parse_delete_phone_file_res(r, rm);
    d.parse_open_phone_dir_res(r, opendir);
    d.parse_close_phone_dir_res(r, closedir);
    d.parse_get_phone_file_info_res(r, stat);
    d.parse_get_phone_file_system_info_res(r, statfs);

    static efs2_diag_read_rsp_type read;
    if (d.parse_read_phone_file_res(r, read) == 0) {
        check(read.bytes_carried >= 0 && read.bytes_carried <= efs2_diag_read_rsp_type::data_size);
        check(read.bytes_carried == 0 ||
              read.data[read.bytes_carried - 1] == char(data[20 + read.bytes_carried - 1]));
    }

    efs2_diag_readdir_rsp_type entry;
    if (d.parse_read_phone_dir_res(r, entry) == 0) {
        class_dir item;
        if (family.file_make_file_item(1, QStringLiteral("fm/"), &entry, item))
            // One byte of the field gives at most one character.
            check(item.name.size() <= efs2_diag_readdir_rsp_type::name_size);
    }

    diag_load_phone_dir_rsp listing;
    if (d.parse_load_phone_dir_res(r, listing) == 0) {
        class_dir folder;
        if (family.file_make_dir_item(0, &listing, folder)) {
            check(folder.name.size() <= diag_load_phone_dir_rsp::display_name_size / 2);
            check(folder.path.size() <= diag_load_phone_dir_rsp::folder_path_size);
            check(folder.file_types.join(QLatin1Char(';')).size() <=
                  diag_load_phone_dir_rsp::file_types_size);
        }
    }
    return 0;
}
