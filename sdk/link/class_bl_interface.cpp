/*
 * Runs one device for the rest of the program: it builds the feature objects of the chosen
 * protocol set, opens the port, shakes hands and then forwards feature calls to the object in
 * charge. Forwarded calls pass check_connected first, so a stopped or dropped device is answered
 * here. m_started, m_selected_device and m_start_count are shared with the serial thread and, once
 * constructed, are used under m_state_mutex. startup rebuilds the feature objects, while
 * protocols, router and device manager live as long as this object. A successful startup must be
 * followed by shutdown before the next one.
 */
#include "class_bl_interface.h"

#include "class_bl_advanced_device_setting_diag_base.h"
#include "class_bl_contact_diag_base.h"
#include "class_bl_device_connection.h"
#include "class_bl_device_manager_base.h"
#include "class_bl_fencing_diag_base.h"
#include "class_bl_file_diag_q31_3.h"
#include "class_bl_general_device_setting_diag_base.h"
#include "class_bl_handshake_at_base.h"
#include "class_bl_handshake_diag_base.h"
#include "class_bl_positioning_setting_diag_base.h"
#include "class_bl_setting_diag_base.h"
#include "class_bl_sms_diag_q31.h"
#include "class_bl_status_device_diag_base.h"
#include "class_data_router.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace {

// Answers this class gives by itself, before a feature object is asked. 16 is also what a DIAG
// exchange answers when the device goes while the caller waits, so both cases look alike to
// callers.
constexpr int status_not_started = 9;
constexpr int status_not_connected = 16;
constexpr int status_no_object = 3;
constexpr int plug_in_pause_ms = 1000;
constexpr int test_time_out = 3000;

// The selected device before a start and after the device went away.
class_device_property empty_device()
{
    // check_connected reads device_state 1 as not connected, and get_devices_list skips a
    // protocol_set of 0, so this one value serves both tests.
    class_device_property d;
    d.device_state = 1;
    d.protocol_set = 0;
    return d;
}

// The fresh object is built before this is entered, so a constructor that throws leaves the old
// one in place. Deleting null is harmless, which is the usual case here, as startup has run
// release_modules before.
template <typename T, typename U>
void replace(T*& object, U* fresh)
{
    delete object;
    object = fresh;
}

// The null matters as much as the delete: call, set_connect_signal_slot and the hand-over of
// protocols test these pointers to learn whether an object exists.
template <typename T>
void release(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

class_bl_interface::class_bl_interface(QObject* parent) : QObject(parent), m_selected_device(empty_device())
{
    instantiate();
}

class_bl_interface::~class_bl_interface()
{
    // The owner calls shutdown first. Should it not have, the serial thread must be
    // gone before the objects it calls directly are deleted.
    if (m_handshake)
        m_handshake->stop_heartbeat();
    m_data_router->stop_com();
    // Router and protocols are created with this object as parent and go later, in the QObject
    // destructor, so feature objects being deleted can still reach them.
    release_modules();
}

// --- construction ---

int class_bl_interface::instantiate()
{
    // Queued signals carry copies of these types between threads, and Qt has to know a type by
    // name for that; an unregistered one is not delivered.
    qRegisterMetaType<class_msg>("class_msg");
    qRegisterMetaType<USIM_STATUS>("USIM_STATUS");
    qRegisterMetaType<USB_DEVICE_PLUG_STATUS>("USB_DEVICE_PLUG_STATUS");
    qRegisterMetaType<class_device_property>("class_device_property");
    {
        QMutexLocker lock(&m_state_mutex);
        m_started = false;
    }
    // Protocols and router must exist before set_protocol_and_data_router_instantiate hands their
    // pointers to the device manager below.
    m_protocol_at = new class_protocol_at(this);
    m_protocol_diag = new class_protocol_diag(this);
    m_data_router = new class_data_router(this);
    // Direct, so the slot runs on the serial thread the moment the line drops. m_selected_device
    // is emptied before this object's thread handles its next event, and calls made meanwhile
    // already answer 16.
    connect(m_data_router, &class_data_router::signal_device_changed, this,
            &class_bl_interface::slot_device_changed, Qt::DirectConnection);
    connect(m_data_router, &class_data_router::signal_device_no_response, this,
            &class_bl_interface::slot_device_no_response, Qt::AutoConnection);
    m_device_manager = new class_bl_device_manager_base(this);
    set_protocol_and_data_router_instantiate(m_device_manager);
    m_plug_in_pause = new QTimer(this);
    m_plug_in_pause->setSingleShot(true);
    m_plug_in_pause->setInterval(plug_in_pause_ms);
    connect(m_plug_in_pause, &QTimer::timeout, this,
            [this] { emit signal_device_plug_changed(usb_device_plugged_in); });
    connect(m_device_manager, &class_bl_device_manager_base::signal_device_plug_changed, this,
            &class_bl_interface::slot_device_plug_changed, Qt::DirectConnection);
    return 0;
}

// Gives one object its three helpers. It has to run before the object's first exchange; null is
// refused with 3.
int class_bl_interface::set_protocol_and_data_router_instantiate(class_bl_common* object)
{
    if (!object)
        return 3;
    object->set_protocol_at_instantiate(m_protocol_at);
    object->set_protocol_diag_instantiate(m_protocol_diag);
    object->set_data_router_instantiate(m_data_router);
    return 0;
}

int class_bl_interface::set_protocol_and_data_router_instantiate_bl_all()
{
    // Feature objects that a protocol set did not build are null and passed over. The device
    // manager is absent because instantiate has already served it. A new feature family has to be
    // added here and in release_modules.
    class_bl_common* const objects[] = {m_handshake, m_setting,           m_contact,     m_sms,
                                        m_file,      m_device_connection, m_positioning, m_fencing,
                                        m_status,    m_general,           m_advanced};
    for (class_bl_common* o : objects) {
        if (o)
            set_protocol_and_data_router_instantiate(o);
    }
    return 0;
}

// startup calls this before building and again after a failed handshake, so it must bear null
// pointers. The port has to be closed first: slots connected directly to the router run on the
// serial thread and could otherwise be entered while their object is deleted. Deleting an object
// also ends its connections.
void class_bl_interface::release_modules()
{
    release(m_handshake);
    release(m_setting);
    release(m_contact);
    release(m_sms);
    release(m_file);
    release(m_device_connection);
    release(m_positioning);
    release(m_fencing);
    release(m_status);
    release(m_general);
    release(m_advanced);
}

// --- protocol sets ---

int class_bl_interface::instantiate_protocol_set(PROTOCOL_SET set)
{
    // startup casts the device's number to this type unchecked; an unknown one ends in default,
    // where 3 is answered and no object is built.
    switch (set) {
    case protocol_set_base:
        instantiate_protocol_set_base();
        break;
    case protocol_set_diag_wcdma_q31:
        instantiate_protocol_set_diag_wcdma_q31();
        break;
    case protocol_set_diag_wcdma_q36:
        instantiate_protocol_set_diag_wcdma_q36();
        break;
    case protocol_set_diag_wcdma_q74:
        instantiate_protocol_set_diag_wcdma_q74();
        break;
    case protocol_set_diag_cdma_base:
        instantiate_protocol_set_diag_cdma_base();
        break;
    case protocol_set_at_td_sprd:
        instantiate_protocol_set_at_td_sprd();
        break;
    case protocol_set_at_td_lct:
        instantiate_protocol_set_at_td_lct();
        break;
    default:
        return 3;
    }
    set_protocol_and_data_router_instantiate_bl_all();
    return 0;
}

// All eleven families get their base, so a forwarded call would find an object; the base handshake
// answers 4, however, so a startup with this set fails.
int class_bl_interface::instantiate_protocol_set_base()
{
    replace(m_handshake, new class_bl_handshake_base);
    replace(m_setting, new class_bl_setting_base);
    replace(m_contact, new class_bl_contact_base);
    replace(m_sms, new class_bl_sms_base);
    replace(m_file, new class_bl_file_base);
    replace(m_device_connection, new class_bl_device_connection);
    replace(m_positioning, new class_bl_positioning_setting_base);
    replace(m_fencing, new class_bl_fencing_base);
    replace(m_status, new class_bl_status_device_base);
    replace(m_general, new class_bl_general_device_setting_base);
    replace(m_advanced, new class_bl_advanced_device_setting_base);
    return 0;
}

// The one set here whose handshake speaks DIAG. It fills the same eleven pointers as the base set,
// and these keep the family's base type, so a method must be declared in the base to be forwarded.
int class_bl_interface::instantiate_protocol_set_diag_wcdma_q31()
{
    replace(m_handshake, new class_bl_handshake_diag_base);
    replace(m_device_connection, new class_bl_device_connection);

    // The feature objects of the working DIAG family. Where a family's DIAG variant
    // has not come yet, its base stands in: the line under each name below is the
    // one place where that variant goes.
    // class_bl_setting_diag_base
    replace(m_setting, new class_bl_setting_diag_base);
    // class_bl_contact_diag_base
    replace(m_contact, new class_bl_contact_diag_base);
    // class_bl_sms_diag_q31
    replace(m_sms, new class_bl_sms_diag_q31);
    // class_bl_file_diag_q31_3
    replace(m_file, new class_bl_file_diag_q31_3);
    // class_bl_positioning_setting_diag_base
    replace(m_positioning, new class_bl_positioning_setting_diag_base);
    // class_bl_fencing_diag_base
    replace(m_fencing, new class_bl_fencing_diag_base);
    // class_bl_status_device_diag_base
    replace(m_status, new class_bl_status_device_diag_base);
    // class_bl_general_device_setting_diag_base
    replace(m_general, new class_bl_general_device_setting_diag_base);
    // class_bl_advanced_device_setting_diag_base
    replace(m_advanced, new class_bl_advanced_device_setting_diag_base);
    return 0;
}

// The DIAG sets of other device families: the plain handshake (which answers 4,
// so they never start) and the bases of the four oldest families.
int class_bl_interface::instantiate_protocol_set_diag_wcdma_q36()
{
    // The other six pointers are left as they are: null, since startup has run release_modules.
    // startup still opens the port with such a set, gets 4 from the handshake and closes the port
    // again.
    replace(m_handshake, new class_bl_handshake_base);
    replace(m_setting, new class_bl_setting_base);
    replace(m_contact, new class_bl_contact_base);
    replace(m_sms, new class_bl_sms_base);
    replace(m_file, new class_bl_file_base);
    return 0;
}

int class_bl_interface::instantiate_protocol_set_diag_wcdma_q74()
{
    return instantiate_protocol_set_diag_wcdma_q36();
}

int class_bl_interface::instantiate_protocol_set_diag_cdma_base()
{
    return instantiate_protocol_set_diag_wcdma_q36();
}

// The AT sets shake hands over AT; contacts, mail, files and members get their bases.
int class_bl_interface::instantiate_protocol_set_at_td_sprd()
{
    // Unlike the plain DIAG sets this one can start, as the greeting can answer 0. Status,
    // general, advanced, positioning, fencing and connection objects stay null, so their calls
    // answer 3 while the device is connected.
    replace(m_handshake, new class_bl_handshake_at_base);
    replace(m_setting, new class_bl_setting_base);
    replace(m_contact, new class_bl_contact_base);
    replace(m_sms, new class_bl_sms_base);
    replace(m_file, new class_bl_file_base);
    return 0;
}

int class_bl_interface::instantiate_protocol_set_at_td_lct()
{
    return instantiate_protocol_set_at_td_sprd();
}

// Each connection made here has a feature object at one end, so Qt removes it when that object is
// deleted. It must therefore run once for each newly built set: a second run over the same objects
// would deliver every signal twice.
void class_bl_interface::set_connect_signal_slot() const
{
    qRegisterMetaType<class_msg>("class_msg");
    auto* self = const_cast<class_bl_interface*>(this);
    // Direct runs the receiver at once on the emitting thread; automatic queues it when the
    // receiver lives on another thread. Slots tied directly to the router must therefore cope with
    // running on the serial thread.
    const Qt::ConnectionType direct = Qt::DirectConnection;
    const Qt::ConnectionType automatic = Qt::AutoConnection;
    // Signals are chained to signals of this class, so users connect once to this object and stay
    // connected across restarts, while the feature objects behind it come and go.
    if (m_handshake) {
        connect(m_handshake, &class_bl_handshake_base::signal_startup_process, self,
                &class_bl_interface::signal_startup_process, direct);
        connect(m_handshake, &class_bl_handshake_base::signal_device_changed, self,
                &class_bl_interface::signal_device_changed, automatic);
        connect(m_handshake, &class_bl_handshake_base::signal_device_nofify_disconnect, self,
                &class_bl_interface::signal_device_nofify_disconnect, direct);
    }
    if (m_sms) {
        connect(m_sms, &class_bl_sms_base::signal_sms_loading, self, &class_bl_interface::signal_sms_loading,
                automatic);
        connect(m_sms, &class_bl_sms_base::signal_sms_new_arrival, self,
                &class_bl_interface::signal_sms_new_arrival, automatic);
        connect(m_data_router, &class_data_router::signal_indicate_cmd, m_sms,
                &class_bl_sms_base::slot_sms_new_arrival, automatic);
    }
    if (m_contact)
        connect(m_contact, &class_bl_contact_base::signal_contact_loading, self,
                &class_bl_interface::signal_contact_loading, automatic);
    if (m_file)
        connect(m_file, &class_bl_file_base::signal_file_copying, self,
                &class_bl_interface::signal_file_copying, automatic);
    if (m_device_connection) {
        connect(m_device_connection, &class_bl_device_connection::signal_initiative_logout, self,
                &class_bl_interface::signal_initiative_logout, direct);
        connect(m_data_router, &class_data_router::signal_indicate_cmd, m_device_connection,
                &class_bl_device_connection::slot_initiative_logout, direct);
        // The connection object learns of the line through this class's own signal, not the
        // router's. slot_device_changed emits it after its start-count check, so an outdated drop
        // does not reach the new connection object.
        connect(self, &class_bl_interface::signal_device_changed, m_device_connection,
                &class_bl_device_connection::slot_device_changed, direct);
    }
    if (m_advanced) {
        // The slots are protected members of the family base; they are reached by name.
        connect(m_advanced, &class_bl_advanced_device_setting_base::signal_new_version_initiative, self,
                &class_bl_interface::signal_new_version_initiative, direct);
        // A connect by name is checked at run time: after renaming the slot or changing its
        // parameter type this still compiles, but Qt prints a warning and no notice arrives.
        connect(m_data_router, SIGNAL(signal_indicate_cmd(class_response_cmd)), m_advanced,
                SLOT(slot_fota_new_version_initiative_response(class_response_cmd)), direct);
        connect(m_advanced, &class_bl_advanced_device_setting_base::signal_low_battery_initiative, self,
                &class_bl_interface::signal_low_battery_initiative, direct);
        connect(m_data_router, SIGNAL(signal_indicate_cmd(class_response_cmd)), m_advanced,
                SLOT(slot_fota_low_battery_initiative_response(class_response_cmd)), direct);
        connect(m_advanced, &class_bl_advanced_device_setting_base::signal_download_progress_initiative, self,
                &class_bl_interface::signal_download_progress_initiative, direct);
        connect(m_data_router, SIGNAL(signal_indicate_cmd(class_response_cmd)), m_advanced,
                SLOT(slot_fota_download_progress_initiative_response(class_response_cmd)), direct);
    }
    if (m_status) {
        connect(m_status, &class_bl_status_device_base::signal_new_email_arrival, self,
                &class_bl_interface::signal_new_email_arrival, automatic);
        connect(m_data_router, SIGNAL(signal_indicate_cmd(class_response_cmd)), m_status,
                SLOT(slot_new_email_arrival(class_response_cmd)), automatic);
        connect(m_status, &class_bl_status_device_base::signal_usim_status, self,
                &class_bl_interface::signal_usim_status, automatic);
        connect(m_data_router, SIGNAL(signal_indicate_cmd(class_response_cmd)), m_status,
                SLOT(slot_usim_status(class_response_cmd)), automatic);
    }
}

// --- start and stop ---

int class_bl_interface::startup(const class_device_property& device)
{
    {
        // 10 means that a start has succeeded and no shutdown has followed; the running connection
        // is left untouched. The lock is let go before the handshake, because slot_device_changed
        // needs it on the serial thread and would be held up for the whole exchange.
        QMutexLocker lock(&m_state_mutex);
        if (m_started)
            return 10;
    }
    // Objects of the last run survive its shutdown and are deleted here, before the new set is
    // built: a set that builds five of the eleven must not inherit the other six.
    release_modules();
    if (instantiate_protocol_set(static_cast<PROTOCOL_SET>(device.protocol_set)) != 0)
        return 3;
    if (!m_handshake)
        return 3;
    // The objects are wired before the port opens, or an indication arriving right after the
    // opening would find no receiver.
    set_connect_signal_slot();
    {
        QMutexLocker lock(&m_state_mutex);
        // Raised before the new line opens, which makes queued notices of the previous line
        // outdated: one taken at count 4 is dropped once the count is 5.
        ++m_start_count;
    }
    // A port that cannot be opened shows as a failed handshake.
    m_data_router->start_com(device.device_address);
    // A failure goes back to the caller unchanged: 4 from the plain handshake, 3 from AT, and 3,
    // 11 or 12 from DIAG.
    const int r = m_handshake->handshake();
    if (r == 0) {
        QMutexLocker lock(&m_state_mutex);
        m_started = true;
        // The device is stored as given, so the caller must pass a device_state other than 1; with
        // 1, check_connected would answer 16 right after a good start.
        m_selected_device = device;
        return 0;
    }
    // The DIAG handshake starts its timer even when it fails, so the timer is stopped first. Then
    // the port closes, and the objects go once the serial thread can no longer call them.
    m_handshake->stop_heartbeat();
    m_data_router->stop_com();
    release_modules();
    return r;
}

int class_bl_interface::shutdown()
{
    bool connected = false;
    {
        QMutexLocker lock(&m_state_mutex);
        if (!m_started)
            return status_not_started;
        // After a line drop device_state is back at 1 while m_started is still true. The caller
        // still has to shut down then, but no disconnect request is sent to a device that is gone.
        connected = m_selected_device.device_state != 1;
    }
    if (!m_handshake)
        return 3;
    m_handshake->stop_heartbeat();
    // The answer is not used: a device that refuses or stays silent does not hold up the shutdown.
    if (connected)
        m_handshake->disconnet_me();
    m_data_router->stop_com();
    {
        // The state is cleared and the lock released before the signals go out, so a slot that
        // calls back gets 9 instead of waiting for the mutex. The feature objects stay allocated
        // until the next startup or the destructor.
        QMutexLocker lock(&m_state_mutex);
        m_started = false;
        m_selected_device = empty_device();
    }
    emit signal_contact_loading(-1, -1);
    emit signal_sms_loading(-1, -1);
    emit signal_current_file_info(QString(), -1);
    emit signal_file_copying(-1);
    return 0;
}

int class_bl_interface::test()
{
    // Beyond this gate the answer is the router's own code: it tells whether the exchange took
    // place, and reply.result plays no part in it.
    const int pre = check_connected();
    if (pre != 0)
        return pre;
    class_send_cmd cmd;
    m_protocol_diag->make_test_cmd(cmd);
    class_response_cmd reply;
    return m_data_router->send_and_receive_cmd(reply, cmd, test_time_out);
}

// --- configuration and listing ---

int class_bl_interface::set_support_device_list_config_file(const QString& path)
{
    m_device_manager->set_support_device_list_config_file(path);
    return 0;
}

int class_bl_interface::set_serial_config_file(const QString& path)
{
    m_device_manager->set_serial_config_file(path);
    return 0;
}

int class_bl_interface::get_devices_list(QList<class_device_property>& devices)
{
    // Cleared first, so that no entries of the caller's remain. The search runs without the mutex,
    // which is taken after it, so slot_device_changed on the serial thread is not held up
    // meanwhile.
    devices.clear();
    const int r = m_device_manager->get_devices_list(devices);
    // The connected device's port is held open by this router, so the scan cannot
    // find it; it is put first, and once: its other port may still answer.
    QMutexLocker lock(&m_state_mutex);
    // protocol_set 0 marks the emptied device: after a line drop m_started is still true, but
    // there is nothing to put first.
    if (m_started && m_selected_device.protocol_set != 0) {
        const class_device_property& s = m_selected_device;
        devices.erase(std::remove_if(devices.begin(), devices.end(),
                                     [&s](const class_device_property& d) {
                                         // device_state is left out of the comparison, so an entry
                                         // that differs from the connected device in that alone is
                                         // removed too. With A connected and B, A found, the list
                                         // becomes A, B.
                                         return d.device_model_name == s.device_model_name &&
                                                d.device_display_name == s.device_display_name &&
                                                d.device_address == s.device_address &&
                                                d.protocol_set == s.protocol_set;
                                     }),
                      devices.end());
        devices.prepend(m_selected_device);
    }
    return r;
}

int class_bl_interface::get_selected_device(class_device_property& device) const
{
    // A line drop is no error here: until shutdown the answer stays 0, with device_state 1 in the
    // result. Before a start, device is left as it was.
    QMutexLocker lock(&m_state_mutex);
    if (!m_started)
        return status_not_started;
    device = m_selected_device;
    return 0;
}

// --- slots ---

void class_bl_interface::clear_selected_device()
{
    // m_started is left alone: feature calls then answer 16 rather than 9, and startup keeps
    // answering 10 until shutdown has run.
    QMutexLocker lock(&m_state_mutex);
    m_selected_device = empty_device();
}

void class_bl_interface::slot_device_changed(bool present)
{
    // Called on the serial thread. The notice goes out on this object's thread,
    // and only while no new start has replaced the connection that dropped.
    quint64 start_count = 0;
    {
        QMutexLocker lock(&m_state_mutex);
        if (!present)
            m_selected_device = empty_device();
        start_count = m_start_count;
    }
    // The reset above takes effect at once, while receivers are told later, on this object's
    // thread. Passing this as context makes Qt discard the notice if the object is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this, present, start_count] {
            {
                QMutexLocker lock(&m_state_mutex);
                // The count has moved on, so a newer startup owns the connection, and reporting
                // the old drop would make the new one look lost.
                if (start_count != m_start_count)
                    return;
            }
            emit signal_device_changed(present);
        },
        Qt::QueuedConnection);
}

void class_bl_interface::slot_device_plug_changed(USB_DEVICE_PLUG_STATUS status)
{
    // The device's ports need a moment before they answer, so a plug-in is told
    // that moment later. The wait is a timer, not a pause of this (the GUI)
    // thread: paused, it would hold back the line drop and the search that a
    // replug right after brings, and each further plug-in would add its own
    // second. Plug-ins within the moment are told once, after the last; a
    // removal is told at once.
    if (status == usb_device_plugged_in) {
        // Starting a running timer begins its interval anew: plug-ins at 0 and 400 ms give one
        // notice, at 1400 ms.
        m_plug_in_pause->start();
        return;
    }
    emit signal_device_plug_changed(status);
}

void class_bl_interface::slot_device_no_response()
{
    // The selection is emptied before the signal, so a receiver that calls a feature in its slot
    // already gets 16. Stopping the router is left to shutdown.
    clear_selected_device();
    emit signal_device_no_response();
}

// --- the common pattern ---

int class_bl_interface::check_connected() const
{
    // The order of the tests matters: the empty device has device_state 1 as well, so testing that
    // first would turn the 9 of an unstarted device into 16. The answer can be outdated as soon as
    // the lock is gone; a later drop has to show in the exchange itself.
    QMutexLocker lock(&m_state_mutex);
    if (!m_started)
        return status_not_started;
    if (m_selected_device.device_state == 1)
        return status_not_connected;
    return 0;
}

// Forwarded feature calls run through here, apart from those of the login session. The lambda
// captures the caller's arguments by reference, which is sound because it runs before call
// returns. When the gate or the null test stops it, output arguments keep their old values. The
// mutex is free while the operation runs, so a long copy holds up neither other callers nor the
// serial thread.
template <typename T, typename F>
int class_bl_interface::call(T* object, F&& operation) const
{
    const int pre = check_connected();
    if (pre != 0)
        return pre;
    // Reached with a set that builds no object of this family, such as status under AT.
    if (!object)
        return status_no_object;
    return operation(object);
}

// The same gate as call, but an unstarted device answers 4 where call answers 9. A drop still
// gives 16 and an absent connection object 3.
template <typename F>
int class_bl_interface::call_connection(F&& operation) const
{
    const int pre = check_connected();
    if (pre == status_not_started)
        return 4;
    if (pre != 0)
        return pre;
    if (!m_device_connection)
        return status_no_object;
    return operation(m_device_connection);
}

// --- members and log deletion ---

int class_bl_interface::setting_get_member_list(int& count, int& second, int* indexes)
{
    // indexes goes down as a bare pointer with no length beside it, so the caller has to provide
    // the room behind it.
    return call(m_setting, [&](auto* o) { return o->setting_get_member_list(count, second, indexes); });
}

int class_bl_interface::setting_get_all_members(QVector<class_member>& members, int& second)
{
    // This class keeps no copy of members, mail or contacts: each call goes down to the feature
    // object again.
    return call(m_setting, [&](auto* o) { return o->setting_get_all_members(members, second); });
}

int class_bl_interface::setting_get_one_member(int index, class_member& member)
{
    return call(m_setting, [&](auto* o) { return o->setting_get_one_member(index, member); });
}

int class_bl_interface::setting_add_member(class_member& member)
{
    return call(m_setting, [&](auto* o) { return o->setting_add_member(member); });
}

int class_bl_interface::setting_delete_member(int index)
{
    return call(m_setting, [&](auto* o) { return o->setting_delete_member(index); });
}

int class_bl_interface::setting_modify_member(class_member& member)
{
    return call(m_setting, [&](auto* o) { return o->setting_modify_member(member); });
}

int class_bl_interface::setting_delete_history(QString& name)
{
    return call(m_setting, [&](auto* o) { return o->setting_delete_history(name); });
}

int class_bl_interface::setting_delete_position(QString& name)
{
    return call(m_setting, [&](auto* o) { return o->setting_delete_position(name); });
}

// --- mail ---

int class_bl_interface::sms_load()
{
    return call(m_sms, [&](auto* o) { return o->sms_load(); });
}

int class_bl_interface::sms_get_memory_usage(int& used, int& total, MEMORY_LOCATION location)
{
    return call(m_sms, [&](auto* o) { return o->sms_get_memory_usage(used, total, location); });
}

int class_bl_interface::sms_get_all(QList<class_msg>& messages, MEMORY_LOCATION location)
{
    return call(m_sms, [&](auto* o) { return o->sms_get_all(messages, location); });
}

int class_bl_interface::sms_send(int& id, class_msg& message)
{
    // id and message are references down to the mail object, which can write to both. If call
    // stops early, id still holds what the caller put there.
    return call(m_sms, [&](auto* o) { return o->sms_send(id, message); });
}

int class_bl_interface::sms_add(int& id, class_msg& message)
{
    return call(m_sms, [&](auto* o) { return o->sms_add(id, message); });
}

int class_bl_interface::sms_edit(class_msg& message)
{
    return call(m_sms, [&](auto* o) { return o->sms_edit(message); });
}

int class_bl_interface::sms_delete(int index, MEMORY_LOCATION location, MSG_TYPE type, int box)
{
    return call(m_sms, [&](auto* o) { return o->sms_delete(index, location, type, box); });
}

int class_bl_interface::sms_delete_all(MEMORY_LOCATION location, int box)
{
    return call(m_sms, [&](auto* o) { return o->sms_delete_all(location, box); });
}

int class_bl_interface::sms_set_status(class_msg message, bool read)
{
    // message is this method's own copy, so changes made to it further down do not reach the
    // caller, unlike in sms_send and sms_add.
    return call(m_sms, [&](auto* o) { return o->sms_set_status(message, read); });
}

int class_bl_interface::sms_get_boxes(QList<class_msg_box>& boxes)
{
    return call(m_sms, [&](auto* o) { return o->sms_get_boxes(boxes); });
}

int class_bl_interface::sms_add_box(int id, const class_msg_box& box)
{
    // id is passed by value, while contact_add_group takes it by reference: a number chosen for
    // the new box cannot come back this way.
    return call(m_sms, [&](auto* o) { return o->sms_add_box(id, box); });
}

int class_bl_interface::sms_edit_box(const class_msg_box& box)
{
    return call(m_sms, [&](auto* o) { return o->sms_edit_box(box); });
}

int class_bl_interface::sms_delete_box(int id)
{
    return call(m_sms, [&](auto* o) { return o->sms_delete_box(id); });
}

// --- contacts ---

int class_bl_interface::contact_load()
{
    return call(m_contact, [&](auto* o) { return o->contact_load(); });
}

int class_bl_interface::contact_get_memory_usage(int& used, int& total, MEMORY_LOCATION location)
{
    return call(m_contact, [&](auto* o) { return o->contact_get_memory_usage(used, total, location); });
}

int class_bl_interface::contact_get_all(QList<class_contact>& contacts, MEMORY_LOCATION location)
{
    return call(m_contact, [&](auto* o) { return o->contact_get_all(contacts, location); });
}

int class_bl_interface::contact_add(int& index, const class_contact& contact)
{
    return call(m_contact, [&](auto* o) { return o->contact_add(index, contact); });
}

int class_bl_interface::contact_edit(const class_contact& contact)
{
    return call(m_contact, [&](auto* o) { return o->contact_edit(contact); });
}

int class_bl_interface::contact_delete(int index, MEMORY_LOCATION location)
{
    return call(m_contact, [&](auto* o) { return o->contact_delete(index, location); });
}

int class_bl_interface::contact_delete_all(int group_id, MEMORY_LOCATION location)
{
    return call(m_contact, [&](auto* o) { return o->contact_delete_all(group_id, location); });
}

int class_bl_interface::contact_get_groups(QList<class_contact_group>& groups)
{
    return call(m_contact, [&](auto* o) { return o->contact_get_groups(groups); });
}

int class_bl_interface::contact_add_group(int& id, const class_contact_group& group)
{
    return call(m_contact, [&](auto* o) { return o->contact_add_group(id, group); });
}

int class_bl_interface::contact_edit_group(const class_contact_group& group)
{
    return call(m_contact, [&](auto* o) { return o->contact_edit_group(group); });
}

int class_bl_interface::contact_delete_group(int id)
{
    return call(m_contact, [&](auto* o) { return o->contact_delete_group(id); });
}

int class_bl_interface::contact_get_sim_field_para(MEMORY_LOCATION location, int field, int& first,
                                                   int& second)
{
    return call(m_contact,
                [&](auto* o) { return o->contact_get_sim_field_para(location, field, first, second); });
}

// --- files ---

int class_bl_interface::file_get_screen_shot(const QString& pc_file)
{
    return call(m_file, [&](auto* o) { return o->file_get_screen_shot(pc_file); });
}

int class_bl_interface::file_get_memory_usage_phone(long long& used, long long& total)
{
    return call(m_file, [&](auto* o) { return o->file_get_memory_usage_phone(used, total); });
}

int class_bl_interface::file_get_memory_usage_sd_card(long long& used, long long& total) const
{
    // A const method can forward too: constness covers the pointer m_file, not the object behind
    // it, so call receives a plain pointer.
    return call(m_file, [&](auto* o) { return o->file_get_memory_usage_sd_card(used, total); });
}

int class_bl_interface::file_load_phone_dir()
{
    return call(m_file, [&](auto* o) { return o->file_load_phone_dir(); });
}

int class_bl_interface::file_get_all_phone_dir(QList<class_dir>& folders)
{
    return call(m_file, [&](auto* o) { return o->file_get_all_dir(folders); });
}

int class_bl_interface::file_load_phone_file(class_dir folder, QList<class_dir>& files)
{
    return call(m_file, [&](auto* o) { return o->file_load_phone_file(folder, files); });
}

int class_bl_interface::file_get_phone_root_dir(QString& root)
{
    return call(m_file, [&](auto* o) { return o->file_get_phone_root_dir(root); });
}

int class_bl_interface::file_get_phone_file_info(QString path, class_dir* info)
{
    return call(m_file, [&](auto* o) { return o->file_get_phone_file_info(path, info); });
}

int class_bl_interface::is_phone_video_folder(QString path, bool& is)
{
    // Two answers come back, here and in the four methods that follow: the return value and is.
    // After an early stop in call, is has not been written, so it must not be read as a no.
    return call(m_file, [&](auto* o) { return o->is_phone_video_folder(path, is); });
}

int class_bl_interface::is_phone_audio_folder(QString path, bool& is)
{
    return call(m_file, [&](auto* o) { return o->is_phone_audio_folder(path, is); });
}

int class_bl_interface::is_phone_photo_folder(QString path, bool& is)
{
    return call(m_file, [&](auto* o) { return o->is_phone_photo_folder(path, is); });
}

int class_bl_interface::is_phone_preset_audio_folder(QString path, bool& is)
{
    return call(m_file, [&](auto* o) { return o->is_phone_preset_audio_folder(path, is); });
}

int class_bl_interface::is_phone_preset_photo_folder(QString path, bool& is)
{
    return call(m_file, [&](auto* o) { return o->is_phone_preset_photo_folder(path, is); });
}

int class_bl_interface::file_delete_phone_file(QString path)
{
    return call(m_file, [&](auto* o) { return o->file_delete_phone_file(path); });
}

int class_bl_interface::file_copy_pc_file_to_phone(QString pc_file, QString phone_file)
{
    // pc_file comes first in both directions, as source here and as target in
    // file_copy_phone_file_to_pc. Both are QString, so a swapped pair compiles.
    return call(m_file, [&](auto* o) { return o->file_copy_pc_file_to_phone(pc_file, phone_file); });
}

int class_bl_interface::file_copy_phone_file_to_phone(QString source, QString target, unsigned int size)
{
    return call(m_file, [&](auto* o) { return o->file_copy_phone_file_to_phone(source, target, size); });
}

int class_bl_interface::file_copy_phone_file_to_pc(QString pc_file, QString phone_file, unsigned int size)
{
    return call(m_file, [&](auto* o) { return o->file_copy_phone_file_to_pc(pc_file, phone_file, size); });
}

int class_bl_interface::file_copy_phone_file_to_pc_device(QIODevice& out, QString phone_file,
                                                          unsigned int size)
{
    // The caller keeps the QIODevice, which must live and stay open for writing until this
    // returns.
    return call(m_file, [&](auto* o) { return o->file_copy_phone_file_to_pc_device(out, phone_file, size); });
}

int class_bl_interface::file_copy_file_cancel()
{
    // check_connected has released the mutex before a copy begins, so this can reach the file
    // object while a copy runs, from another thread or from a slot on signal_file_copying. After a
    // line drop it answers 16 and is not passed on.
    return call(m_file, [&](auto* o) { return o->file_copy_file_cancel(); });
}

int class_bl_interface::file_get_fullfile_to_buffer(QString path, char*& buffer, int& length)
{
    return call(m_file, [&](auto* o) { return o->file_get_fullfile_to_buffer(path, buffer, length); });
}

int class_bl_interface::file_rename_phone_file(QString, QString) const
{
    // Answers 4 before any check, so even an unstarted device gives 4 here and not 9.
    return 4;
}

// --- device status ---

int class_bl_interface::setting_status_get_device_name(QString& name)
{
    // Two objects answer for a device name: the status one here, the general one in
    // general_setting_get_device_name.
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_name(name); });
}

int class_bl_interface::setting_status_set_device_name(QString name)
{
    return call(m_status, [&](auto* o) { return o->setting_status_set_device_name(name); });
}

int class_bl_interface::setting_status_get_device_msisdn(QString& msisdn)
{
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_msisdn(msisdn); });
}

int class_bl_interface::setting_status_get_device_email(QString& email)
{
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_email(email); });
}

int class_bl_interface::setting_status_get_device_battery(int& level)
{
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_battery(level); });
}

int class_bl_interface::setting_status_device_reset()
{
    return call(m_status, [&](auto* o) { return o->setting_status_device_reset(); });
}

int class_bl_interface::setting_status_get_device_version(QMultiMap<QString, QString>& version)
{
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_version(version); });
}

int class_bl_interface::setting_status_check_password(QString password)
{
    // The status object's method has another name. The verdict has no output argument: it comes in
    // the return value, beside the 9, 16 and 3 that call gives.
    return call(m_status, [&](auto* o) { return o->setting_status_device_cmp_password(password); });
}

int class_bl_interface::setting_status_get_device_storage(int& total, int& free)
{
    // total comes first here, while the mail and contact usage calls put used first. All are int,
    // so the compiler does not notice a swap.
    return call(m_status, [&](auto* o) { return o->setting_status_get_device_storage(total, free); });
}

int class_bl_interface::setting_status_get_usim_status(USIM_STATUS& status)
{
    return call(m_status, [&](auto* o) { return o->setting_status_get_usim_status(status); });
}

// --- advanced settings and firmware update ---

int class_bl_interface::advance_setting_get_fifo_status(int& status)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_get_fifo_status(status); });
}

int class_bl_interface::advance_setting_set_fifo_status(unsigned char status)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_set_fifo(status); });
}

int class_bl_interface::advance_setting_fota_get_time(char& hour, char& minute)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_get_time(hour, minute); });
}

int class_bl_interface::advance_setting_fota_set_time(char& hour, char& minute)
{
    // hour and minute are non-const references although this sets the time, so the caller needs
    // char variables; a literal does not compile.
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_set_time(hour, minute); });
}

int class_bl_interface::advance_setting_fota_get_new_version(char& state)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_get_new_version(state); });
}

int class_bl_interface::advance_setting_fota_get_last_update_result(int& result)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_get_last_update_result(result); });
}

int class_bl_interface::advance_setting_fota_download_new_version(unsigned char answer)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_download_new_version(answer); });
}

int class_bl_interface::advance_setting_fota_get_is_downloading(char& downloading)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_get_is_downloading(downloading); });
}

int class_bl_interface::advance_setting_fota_get_is_package_exist(char& exists)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_fota_get_is_package_exist(exists); });
}

int class_bl_interface::advance_setting_get_password(QString& password)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_get_password(password); });
}

int class_bl_interface::advance_setting_compare_password(QString& password, bool& flag)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_compare_password(password, flag); });
}

int class_bl_interface::advance_setting_set_password(QString& password)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_set_password(password); });
}

int class_bl_interface::advance_setting_set_password_for_mail(QString& password)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_set_password_for_mail(password); });
}

int class_bl_interface::advance_setting_get_password_for_mail(QString& password)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_get_password_for_mail(password); });
}

int class_bl_interface::advance_setting_resend_password(int& answer)
{
    return call(m_advanced, [&](auto* o) { return o->advance_setting_resend_password(answer); });
}

// --- general settings ---

int class_bl_interface::general_setting_get_connect_lock(int& lock)
{
    return call(m_general, [&](auto* o) { return o->general_setting_get_connect_lock(lock); });
}

int class_bl_interface::general_setting_set_connect_lock(unsigned char lock)
{
    return call(m_general, [&](auto* o) { return o->general_setting_set_connect_lock(lock); });
}

int class_bl_interface::general_setting_get_key_lock(int& lock)
{
    return call(m_general, [&](auto* o) { return o->general_setting_get_key_lock(lock); });
}

int class_bl_interface::general_setting_set_key_lock(unsigned char lock)
{
    return call(m_general, [&](auto* o) { return o->general_setting_set_key_lock(lock); });
}

int class_bl_interface::general_setting_set_beep_function(unsigned char b1, unsigned char b2,
                                                          unsigned char b3)
{
    return call(m_general, [&](auto* o) { return o->general_setting_set_beep_function(b1, b2, b3); });
}

int class_bl_interface::general_setting_get_beep_function(unsigned char& b1, unsigned char& b2,
                                                          unsigned char& b3)
{
    return call(m_general, [&](auto* o) { return o->general_setting_get_beep_function(b1, b2, b3); });
}

int class_bl_interface::general_setting_preview_beep_pattern(unsigned char b1, unsigned char b2,
                                                             unsigned char b3)
{
    // The bytes keep their order on the way down. perview_fencing_beep makes the same call with
    // volume, pattern and duration in these three places.
    return call(m_general, [&](auto* o) { return o->general_setting_preview_beep_pattern(b1, b2, b3); });
}

int class_bl_interface::general_setting_get_device_name(QString& name)
{
    return call(m_general, [&](auto* o) { return o->general_setting_get_device_name(name); });
}

int class_bl_interface::general_setting_set_device_name(QString name)
{
    return call(m_general, [&](auto* o) { return o->general_setting_set_device_name(name); });
}

int class_bl_interface::general_setting_set_device_time(unsigned short year, unsigned char month,
                                                        unsigned char day, unsigned char hour,
                                                        unsigned char minute)
{
    return call(m_general,
                [&](auto* o) { return o->general_setting_set_device_time(year, month, day, hour, minute); });
}

int class_bl_interface::general_setting_get_device_time(unsigned short& year, unsigned char& month,
                                                        unsigned char& day, unsigned char& hour,
                                                        unsigned char& minute)
{
    return call(m_general,
                [&](auto* o) { return o->general_setting_get_device_time(year, month, day, hour, minute); });
}

int class_bl_interface::general_setting_resend_of_mail()
{
    return call(m_general, [&](auto* o) { return o->general_setting_resend_of_mail(); });
}

// --- positioning ---

int class_bl_interface::position_setting_get_positioning_continous(unsigned short& interval,
                                                                   unsigned int& duration)
{
    return call(m_positioning, [&](auto* o) { return o->get_positioning_continous(interval, duration); });
}

int class_bl_interface::position_setting_set_positioning_continous(unsigned short& interval,
                                                                   unsigned int& duration)
{
    return call(m_positioning, [&](auto* o) { return o->set_positioning_continous(interval, duration); });
}

int class_bl_interface::position_setting_get_postioning_scheduled_num(unsigned short& first,
                                                                      unsigned short& count,
                                                                      unsigned short* ids)
{
    // ids goes down without the size of its array, so the caller has to provide enough room before
    // the number of entries is known from this call.
    return call(m_positioning, [&](auto* o) { return o->get_postioning_scheduled_num(first, count, ids); });
}

int class_bl_interface::position_setting_get_postioning_scheduled(class_positioning_scheduled& schedule,
                                                                  unsigned short id)
{
    return call(m_positioning, [&](auto* o) { return o->get_postioning_scheduled(schedule, id); });
}

int class_bl_interface::position_setting_add_postioning_scheduled(class_positioning_scheduled& schedule)
{
    // schedule can be changed further down, so an id given to the new entry can come back in it,
    // as add_fencing_item does for fences.
    return call(m_positioning, [&](auto* o) { return o->add_postioning_scheduled(schedule); });
}

int class_bl_interface::position_setting_delete_postioning_scheduled(unsigned short id)
{
    return call(m_positioning, [&](auto* o) { return o->delete_postioning_scheduled(id); });
}

int class_bl_interface::position_setting_edit_postioning_scheduled(class_positioning_scheduled& schedule)
{
    return call(m_positioning, [&](auto* o) { return o->edit_postioning_scheduled(schedule); });
}

// --- geo-fences ---

int class_bl_interface::get_fencing_num(fencing_num& num)
{
    return call(m_fencing, [&](auto* o) { return o->get_fencing_num(num); });
}

int class_bl_interface::get_fencing_item(unsigned short id, fencing_item& item)
{
    return call(m_fencing, [&](auto* o) { return o->get_fencing_item(id, item); });
}

int class_bl_interface::add_fencing_item(fencing_item& item)
{
    return call(m_fencing, [&](auto* o) {
        // The results go into locals first, so item.id is not touched until the outcome is known.
        // number ends here; the caller receives just the id.
        unsigned short id = 0;
        unsigned short number = 0;
        const int r = o->add_fencing_item(item, id, number);
        // Only an added fence gets the device's id: a failed add keeps the item's own
        // marker, so that a later change cannot address fence 0.
        if (r == 0)
            item.id = id;
        return r;
    });
}

int class_bl_interface::del_fencing_item(unsigned short id)
{
    return call(m_fencing, [&](auto* o) { return o->del_fencing_item(id); });
}

int class_bl_interface::modify_fencing_item(fencing_item item)
{
    return call(m_fencing, [&](auto* o) { return o->modify_fencing_item(item); });
}

int class_bl_interface::perview_fencing_beep(unsigned char volume, unsigned char pattern,
                                             unsigned char duration)
{
    // The beep of a fence goes through the general object, not the fencing one, so this answers 3
    // when m_general is null, whatever m_fencing holds.
    return call(m_general,
                [&](auto* o) { return o->general_setting_preview_beep_pattern(volume, pattern, duration); });
}

// --- the login session ---

bool class_bl_interface::device_connection_get_login_status()
{
    {
        // A stopped device counts as not logged in without asking the connection object, which
        // outlives shutdown and may still hold its last state.
        QMutexLocker lock(&m_state_mutex);
        if (!m_started)
            return false;
    }
    // device_state plays no part here: after a line drop the answer is the connection object's
    // own, and that object is told of the drop through signal_device_changed.
    return m_device_connection && m_device_connection->device_connection_get_login_status();
}

int class_bl_interface::device_connection_send_login_to_device(int& answer)
{
    return call_connection([&](auto* o) { return o->device_connection_send_login_to_device(answer); });
}

int class_bl_interface::device_connection_logout_device()
{
    return call_connection([&](auto* o) { return o->device_connection_logout_device(); });
}

int class_bl_interface::device_connection_resend_password(int& answer)
{
    return call_connection([&](auto* o) { return o->device_connection_resend_password(answer); });
}

int class_bl_interface::device_connection_verify_password(QString& password, bool& matches)
{
    // Status, advanced and connection objects each offer a password check. In this one an
    // unstarted device answers 4, in the other two 9.
    return call_connection([&](auto* o) { return o->device_connection_verify_password(password, matches); });
}

int class_bl_interface::device_connection_set_password(QString& password)
{
    return call_connection([&](auto* o) { return o->device_connection_set_password(password); });
}

int class_bl_interface::device_connection_init_time(QDateTime& date_time)
{
    return call_connection([&](auto* o) { return o->device_connection_init_time(date_time); });
}

int class_bl_interface::device_connection_is_member_list_empty(bool& empty)
{
    // An unstarted device gives 4 and leaves empty unchanged, so a caller must look at the return
    // value first.
    return call_connection([&](auto* o) { return o->device_connection_is_member_list_empty(empty); });
}

int class_bl_interface::device_connection_is_password_saved(bool& saved)
{
    return call_connection([&](auto* o) { return o->device_connection_is_password_saved(saved); });
}

int class_bl_interface::device_connection_simulate_crash()
{
    return call_connection([&](auto* o) { return o->device_connection_simulate_crash(); });
}

int class_bl_interface::get_me_current_language() const
{
    // A fixed answer, given without a start or a device.
    return 0;
}
