#pragma once

#include "class_contact.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "memory_location.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The memory-usage reply of the phone book (command 0x0D), its first 20 bytes.
struct DEVLINK_EXPORT _andriod_get_contact_volume_rsp_type
{
    char raw[20] = {};
};

// Builds and decodes the contacts commands (subsystem 0xC8). Contacts travel as
// vCard text cut into 512-byte chunks.
class DEVLINK_EXPORT class_protocol_diag_contact : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_contact(QObject* parent = nullptr);

    enum COMMAND : quint16
    {
        CMD_INDEX_LIST = 0x06,
        CMD_WRITE = 0x07,
        CMD_READ = 0x08,
        CMD_DELETE = 0x09,
        CMD_GROUP_GET = 0x0A,
        CMD_GROUP_WRITE = 0x0B,
        CMD_SIM_FIELD = 0x0C,
        CMD_VOLUME = 0x0D
    };
    static constexpr int chunk_bytes = 512;
    // Entries an index list reply can hold (its decoder reads at most 4018 bytes).
    static constexpr int max_index_entries = 1000;
    // The longest vCard text the SDK assembles from the device.
    static constexpr int max_vcard_bytes = 256 * 1024;

    // Location 2 (SIM) is code 0, 1 is 1, 4 is 2; false for any other location.
    static bool location_to_storage(quint32& storage, MEMORY_LOCATION location);
    // 0 gives 2, 1 gives 1, 2 gives 4; -1 for any other code.
    static int storage_to_location(quint32 storage);

    int make_get_contact_index_list_cmd(class_send_cmd& cmd, MEMORY_LOCATION location) const;
    // One chunk of a vCard text: chunk number * 512 onwards, at most 512 bytes;
    // remaining and the chunk number move on to the next chunk.
    int make_add_modifiy_contact_cmd(class_send_cmd& cmd, int& operation, int& remaining,
                                     const class_contact& contact, int& chunk_number,
                                     const QByteArray& vcard) const;
    int make_read_contact_cmd(class_send_cmd& cmd, MEMORY_LOCATION location, int index, int offset) const;
    int make_delete_contact_cmd(class_send_cmd& cmd, int index, MEMORY_LOCATION location) const;
    int make_get_contact_group_cmd(class_send_cmd& cmd, quint16 group_number) const;
    int make_edit_contact_group_cmd(class_send_cmd& cmd, int operation) const;
    int make_get_sim_field_param_cmd(class_send_cmd& cmd, MEMORY_LOCATION location, int field) const;
    int make_get_contact_volume_cmd(class_send_cmd& cmd, MEMORY_LOCATION location) const;

    // Appends the listed contact indexes (the list is not emptied first).
    int parse_get_contact_index_list_cmd(QList<int>& indexes, const class_response_cmd& response) const;
    int parse_add_modifiy_contact_cmd(int operation, int& index, const class_response_cmd& response) const;
    // One chunk of a contact: the bytes go to text (UTF-8, decoded once the text is
    // whole, so that a character cut by a chunk boundary survives); offset advances.
    int parse_read_contact_cmd(class_contact& contact, const class_response_cmd& response, int& offset,
                               int& total, QByteArray& text, bool& done) const;
    int parse_delete_contact_cmd(int index, const class_response_cmd& response) const;
    int parse_get_contact_group_cmd(QList<class_contact_group>& groups,
                                    const class_response_cmd& response) const;
    int parse_edit_contact_group_cmd(int operation, int& id, const class_response_cmd& response) const;
    int parse_get_sim_field_param_cmd(int& first, int& second, const class_response_cmd& response) const;
    int parse_get_contact_volume_cmd(_andriod_get_contact_volume_rsp_type record,
                                     const class_response_cmd& response) const;
};
