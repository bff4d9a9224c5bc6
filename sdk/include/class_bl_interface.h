#pragma once

#include "class_contact.h"
#include "class_device_property.h"
#include "class_dir.h"
#include "class_fota_new_version.h"
#include "class_member.h"
#include "class_msg.h"
#include "class_positioning_scheduled.h"
#include "devlink_export.h"
#include "fencing_item.h"
#include "memory_location.h"
#include "norvik_error.h"
#include "usb_device_plug_status.h"
#include "usim_status.h"

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QMultiMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

// The protocols, the router and the feature families are the library's own.
class QTimer;
class class_protocol_at;
class class_protocol_diag;
class class_data_router;
class class_bl_device_manager_base;
class class_bl_common;
class class_bl_handshake_base;
class class_bl_contact_base;
class class_bl_sms_base;
class class_bl_file_base;
class class_bl_setting_base;
class class_bl_status_device_base;
class class_bl_advanced_device_setting_base;
class class_bl_general_device_setting_base;
class class_bl_positioning_setting_base;
class class_bl_fencing_base;
class class_bl_device_connection;

// The one object through which the program and its panels reach a device. It owns
// the protocols, the command router of the connected device and the device
// manager (discovery and the USB plug monitor). A start builds one feature object
// per device feature, chosen by the device's protocol set, and runs the handshake.
//
// Every device operation returns a status (norvik_error.h): 0 success, 9 not
// started, 16 the selected device is not connected, 3 no feature object for it
// (or a failed exchange), otherwise the feature object's own result. Device
// events are the signals below.
class DEVLINK_EXPORT class_bl_interface : public QObject
{
    Q_OBJECT
public:
    explicit class_bl_interface(QObject* parent = nullptr);
    ~class_bl_interface() override;

    // Members and log deletion; the member panel calls these through the virtual table.
    virtual int setting_get_member_list(int& count, int& second, int* indexes);
    virtual int setting_get_all_members(QVector<class_member>& members, int& second);
    virtual int setting_get_one_member(int index, class_member& member);
    virtual int setting_add_member(class_member& member);
    virtual int setting_delete_member(int index);
    virtual int setting_modify_member(class_member& member);
    virtual int setting_delete_history(QString& name);
    virtual int setting_delete_position(QString& name);

    // Configuration and listing; always 0.
    int set_support_device_list_config_file(const QString& path);
    int set_serial_config_file(const QString& path);
    // The supported devices found; while started, the connected device first.
    int get_devices_list(QList<class_device_property>& devices);
    int get_selected_device(class_device_property& device) const;

    // 0, 10 already started, 3, 4 no working handshake, 12 the device is in a call.
    int startup(const class_device_property& device);
    // 0, 9 not started, 3 no handshake object.
    int shutdown();
    // The DIAG test command; the router's result (0, 6, 13).
    int test();

    // Mail.
    int sms_load();
    int sms_get_memory_usage(int& used, int& total, MEMORY_LOCATION location);
    int sms_get_all(QList<class_msg>& messages, MEMORY_LOCATION location);
    int sms_send(int& id, class_msg& message);
    int sms_add(int& id, class_msg& message);
    int sms_edit(class_msg& message);
    int sms_delete(int index, MEMORY_LOCATION location, MSG_TYPE type, int box);
    int sms_delete_all(MEMORY_LOCATION location, int box);
    int sms_set_status(class_msg message, bool read);
    int sms_get_boxes(QList<class_msg_box>& boxes);
    int sms_add_box(int id, const class_msg_box& box);
    int sms_edit_box(const class_msg_box& box);
    int sms_delete_box(int id);

    // Contacts.
    int contact_load();
    int contact_get_memory_usage(int& used, int& total, MEMORY_LOCATION location);
    int contact_get_all(QList<class_contact>& contacts, MEMORY_LOCATION location);
    int contact_add(int& index, const class_contact& contact);
    int contact_edit(const class_contact& contact);
    int contact_delete(int index, MEMORY_LOCATION location);
    int contact_delete_all(int group_id, MEMORY_LOCATION location);
    int contact_get_groups(QList<class_contact_group>& groups);
    int contact_add_group(int& id, const class_contact_group& group);
    int contact_edit_group(const class_contact_group& group);
    int contact_delete_group(int id);
    int contact_get_sim_field_para(MEMORY_LOCATION location, int field, int& first, int& second);

    // The device's file system and file transfer.
    int file_get_screen_shot(const QString& pc_file);
    int file_get_memory_usage_phone(long long& used, long long& total);
    int file_get_memory_usage_sd_card(long long& used, long long& total) const;
    int file_load_phone_dir();
    int file_get_all_phone_dir(QList<class_dir>& folders);
    int file_load_phone_file(class_dir folder, QList<class_dir>& files);
    int file_get_phone_root_dir(QString& root);
    int file_get_phone_file_info(QString path, class_dir* info);
    int is_phone_video_folder(QString path, bool& is);
    int is_phone_audio_folder(QString path, bool& is);
    int is_phone_photo_folder(QString path, bool& is);
    int is_phone_preset_audio_folder(QString path, bool& is);
    int is_phone_preset_photo_folder(QString path, bool& is);
    int file_delete_phone_file(QString path);
    int file_copy_pc_file_to_phone(QString pc_file, QString phone_file);
    int file_copy_phone_file_to_phone(QString source, QString target, unsigned int size);
    int file_copy_phone_file_to_pc(QString pc_file, QString phone_file, unsigned int size);
    // The device file into out, left open and not flushed to the disk; after a failure
    // out holds what came. For a caller that makes its own file durable.
    int file_copy_phone_file_to_pc_device(QIODevice& out, QString phone_file, unsigned int size);
    int file_copy_file_cancel();
    // On success the caller owns the buffer (delete[]).
    int file_get_fullfile_to_buffer(QString path, char*& buffer, int& length);
    // Renaming is not offered: always 4.
    int file_rename_phone_file(QString from, QString to) const;

    // Device status.
    int setting_status_get_device_name(QString& name);
    int setting_status_set_device_name(QString name);
    int setting_status_get_device_msisdn(QString& msisdn);
    int setting_status_get_device_email(QString& email);
    int setting_status_get_device_battery(int& level);
    int setting_status_device_reset();
    int setting_status_get_device_version(QMultiMap<QString, QString>& version);
    int setting_status_check_password(QString password);
    int setting_status_get_device_storage(int& total, int& free);
    int setting_status_get_usim_status(USIM_STATUS& status);

    // Advanced settings and firmware update.
    int advance_setting_get_fifo_status(int& status);
    int advance_setting_set_fifo_status(unsigned char status);
    int advance_setting_fota_get_time(char& hour, char& minute);
    int advance_setting_fota_set_time(char& hour, char& minute);
    int advance_setting_fota_get_new_version(char& state);
    int advance_setting_fota_get_last_update_result(int& result);
    int advance_setting_fota_download_new_version(unsigned char answer);
    int advance_setting_fota_get_is_downloading(char& downloading);
    int advance_setting_fota_get_is_package_exist(char& exists);
    int advance_setting_get_password(QString& password);
    int advance_setting_compare_password(QString& password, bool& flag);
    int advance_setting_set_password(QString& password);
    int advance_setting_set_password_for_mail(QString& password);
    int advance_setting_get_password_for_mail(QString& password);
    int advance_setting_resend_password(int& answer);

    // General settings.
    int general_setting_get_connect_lock(int& lock);
    int general_setting_set_connect_lock(unsigned char lock);
    int general_setting_get_key_lock(int& lock);
    int general_setting_set_key_lock(unsigned char lock);
    int general_setting_set_beep_function(unsigned char b1, unsigned char b2, unsigned char b3);
    int general_setting_get_beep_function(unsigned char& b1, unsigned char& b2, unsigned char& b3);
    int general_setting_preview_beep_pattern(unsigned char b1, unsigned char b2, unsigned char b3);
    int general_setting_get_device_name(QString& name);
    int general_setting_set_device_name(QString name);
    int general_setting_set_device_time(unsigned short year, unsigned char month, unsigned char day,
                                        unsigned char hour, unsigned char minute);
    int general_setting_get_device_time(unsigned short& year, unsigned char& month, unsigned char& day,
                                        unsigned char& hour, unsigned char& minute);
    int general_setting_resend_of_mail();

    // Positioning.
    int position_setting_get_positioning_continous(unsigned short& interval, unsigned int& duration);
    int position_setting_set_positioning_continous(unsigned short& interval, unsigned int& duration);
    int position_setting_get_postioning_scheduled_num(unsigned short& first, unsigned short& count,
                                                      unsigned short* ids);
    int position_setting_get_postioning_scheduled(class_positioning_scheduled& schedule, unsigned short id);
    int position_setting_add_postioning_scheduled(class_positioning_scheduled& schedule);
    int position_setting_delete_postioning_scheduled(unsigned short id);
    int position_setting_edit_postioning_scheduled(class_positioning_scheduled& schedule);

    // Geo-fences.
    int get_fencing_num(fencing_num& num);
    int get_fencing_item(unsigned short id, fencing_item& item);
    // On success the item carries the device's id for the new fence; a failed add
    // leaves the item as it was (0xFFFF: not on the device).
    int add_fencing_item(fencing_item& item);
    int del_fencing_item(unsigned short id);
    int modify_fencing_item(fencing_item item);
    // Plays a beep preview through the general settings.
    int perview_fencing_beep(unsigned char volume, unsigned char pattern, unsigned char duration);

    // The login session: 4 before a start, 16 not connected, 3 when the protocol
    // set has no device-connection object.
    bool device_connection_get_login_status();
    int device_connection_send_login_to_device(int& answer);
    int device_connection_logout_device();
    int device_connection_resend_password(int& answer);
    int device_connection_verify_password(QString& password, bool& matches);
    int device_connection_set_password(QString& password);
    int device_connection_init_time(QDateTime& date_time);
    int device_connection_is_member_list_empty(bool& empty);
    int device_connection_is_password_saved(bool& saved);
    int device_connection_simulate_crash();

    // Asks the device nothing: always 0.
    int get_me_current_language() const;

signals:
    // The USB plug monitor saw the device plugged in (after a 1000 ms pause) or removed.
    void signal_device_plug_changed(USB_DEVICE_PLUG_STATUS status);
    // The connected device's serial line dropped (false); on the serial event thread.
    void signal_device_changed(bool present);
    // The device announced that it ends the PC connection.
    void signal_device_nofify_disconnect();
    void signal_device_changed_dialup(bool present);
    void signal_device_no_response();
    void signal_new_email_arrival();
    void signal_startup_process(int step, int total);
    // The device logged the PC out by itself; on the serial event thread.
    void signal_initiative_logout(quint8 reason);
    void signal_sms_new_arrival(class_msg message, unsigned int delete_index);
    void signal_sms_loading(int done, int total);
    void signal_contact_loading(int done, int total);
    void signal_file_copying(int percent);
    void signal_current_file_info(QString name, int value);
    void signal_new_version_initiative(class_fota_new_version version);
    void signal_download_progress_initiative(int state, int percent);
    void signal_low_battery_initiative();
    void signal_usim_status(USIM_STATUS status);

protected slots:
    void slot_device_changed(bool present);
    void slot_device_plug_changed(USB_DEVICE_PLUG_STATUS status);
    void slot_device_no_response();

protected:
    int instantiate();
    int instantiate_protocol_set(PROTOCOL_SET set);
    int instantiate_protocol_set_base();
    int instantiate_protocol_set_diag_wcdma_q31();
    int instantiate_protocol_set_diag_wcdma_q36();
    int instantiate_protocol_set_diag_wcdma_q74();
    int instantiate_protocol_set_diag_cdma_base();
    int instantiate_protocol_set_at_td_sprd();
    int instantiate_protocol_set_at_td_lct();
    int set_protocol_and_data_router_instantiate(class_bl_common* object);
    int set_protocol_and_data_router_instantiate_bl_all();
    void set_connect_signal_slot() const;
    void release_modules();

private:
    // 0 when an operation may go to a feature object, else 9 or 16.
    int check_connected() const;
    template <typename T, typename F>
    int call(T* object, F&& operation) const;
    // The common pattern with 4 instead of 9 before a start.
    template <typename F>
    int call_connection(F&& operation) const;
    void clear_selected_device();

    class_protocol_at* m_protocol_at = nullptr;
    class_protocol_diag* m_protocol_diag = nullptr;
    class_data_router* m_data_router = nullptr;
    class_bl_device_manager_base* m_device_manager = nullptr;

    class_bl_handshake_base* m_handshake = nullptr;
    class_bl_contact_base* m_contact = nullptr;
    class_bl_sms_base* m_sms = nullptr;
    class_bl_file_base* m_file = nullptr;
    class_bl_setting_base* m_setting = nullptr;

    // The started flag and the selected device are written on the caller's thread
    // and on the serial event thread (line drop); each access is one step under the mutex.
    mutable QMutex m_state_mutex;
    bool m_started = false;
    class_device_property m_selected_device;
    // Counts the starts: a line drop that is still on its way when a new start
    // has happened belongs to the connection before and must not end this one.
    quint64 m_start_count = 0;

    class_bl_status_device_base* m_status = nullptr;
    class_bl_advanced_device_setting_base* m_advanced = nullptr;
    class_bl_general_device_setting_base* m_general = nullptr;
    class_bl_positioning_setting_base* m_positioning = nullptr;
    class_bl_fencing_base* m_fencing = nullptr;
    class_bl_device_connection* m_device_connection = nullptr;

    // Holds a plug-in back for the moment the device's ports need before they
    // answer, without holding this thread.
    QTimer* m_plug_in_pause = nullptr;
};
