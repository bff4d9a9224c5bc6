#pragma once

#include "class_emulator_engine.h"

#include <QMetaObject>
#include <QThread>

#include <type_traits>
#include <utility>

// The simulated device on a thread of its own, for tests and the program. Every
// call runs on the device's thread and returns when it is done there.
class class_emulator_device
{
public:
    explicit class_emulator_device(const class_emulator_options& options);
    ~class_emulator_device();
    class_emulator_device(const class_emulator_device&) = delete;
    class_emulator_device& operator=(const class_emulator_device&) = delete;

    // Loads the fixture, starts the thread and plugs the device in; false with a message.
    bool start(QString* error = nullptr);
    // Unplugs (the registry entries go) and ends the thread.
    void stop();

    // Runs f(engine) on the device's thread and returns its result.
    template <typename F>
    auto call(F&& f) -> decltype(f(std::declval<class_emulator_engine&>()));

    QString diag_port();
    QString at_port();
    void unplug();
    bool replug(QString* error = nullptr);
    void set_pacing(bool on);
    void misbehave(const class_emulator_misbehaviour& m);
    void send_unsolicited(const QByteArray& packet, bool bad_check = false);
    void send_raw_diag(const QByteArray& wire);
    void send_at_text(const QByteArray& text);
    std::vector<class_emulator_request> requests();
    void clear_requests();
    QString control(const QString& line);

private:
    class_emulator_options device_options;
    QThread device_thread;
    class_emulator_engine* device_engine = nullptr;
};

template <typename F>
auto class_emulator_device::call(F&& f) -> decltype(f(std::declval<class_emulator_engine&>()))
{
    using result = decltype(f(std::declval<class_emulator_engine&>()));
    if (QThread::currentThread() == &device_thread) {
        return f(*device_engine);
    }
    if constexpr (std::is_void_v<result>) {
        QMetaObject::invokeMethod(
            device_engine, [&] { f(*device_engine); }, Qt::BlockingQueuedConnection);
    } else {
        result r{};
        QMetaObject::invokeMethod(
            device_engine, [&] { r = f(*device_engine); }, Qt::BlockingQueuedConnection);
        return r;
    }
}
