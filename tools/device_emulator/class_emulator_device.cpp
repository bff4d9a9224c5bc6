/*
 * Runs the emulator engine on a thread of its own and offers it to callers as plain methods.
 * start() loads the engine, moves it to the thread and plugs it in; after that the methods reach
 * it by handing a lambda to call(). stop() undoes this in reverse, and device_engine is non-null
 * only between the two.
 */
#include "class_emulator_device.h"

class_emulator_device::class_emulator_device(const class_emulator_options& options) : device_options(options)
{
    device_thread.setObjectName(QStringLiteral("device emulator"));
}

class_emulator_device::~class_emulator_device()
{
    // Does nothing after an explicit stop(), which leaves device_engine null.
    stop();
}

// A second start() while the engine exists returns true and changes nothing. On failure the engine
// is gone again, so start() can be retried.
bool class_emulator_device::start(QString* error)
{
    if (device_engine)
        return true;
    device_engine = new class_emulator_engine(device_options);
    QString message;
    // Loading happens before the move to the thread, so a failed engine can be deleted directly
    // here.
    if (!device_engine->load(message)) {
        delete device_engine;
        device_engine = nullptr;
        if (error)
            *error = message;
        return false;
    }
    device_engine->moveToThread(&device_thread);
    device_thread.start();
    // Plugging waits until the thread runs, so the ports are opened on the thread that serves
    // them.
    const bool plugged = call([&](class_emulator_engine& e) { return e.plug(message); });
    if (!plugged) {
        // The thread is already running, so the full stop() is needed and a plain delete would not
        // do.
        stop();
        if (error)
            *error = message;
        return false;
    }
    return true;
}

void class_emulator_device::stop()
{
    if (!device_engine)
        return;
    if (device_thread.isRunning()) {
        // The engine and its ports live on the device's thread and are deleted
        // there, when the thread ends.
        call([](class_emulator_engine& e) { e.unplug(); });
        // Qt carries out a pending deleteLater() when the thread finishes, so it is posted before
        // quit(). wait() then makes sure the engine is gone before the pointer is cleared.
        device_engine->deleteLater();
        device_thread.quit();
        device_thread.wait();
    } else {
        delete device_engine;
    }
    device_engine = nullptr;
}

QString class_emulator_device::diag_port()
{
    return call([](class_emulator_engine& e) { return e.diag_port(); });
}

QString class_emulator_device::at_port()
{
    return call([](class_emulator_engine& e) { return e.at_port(); });
}

// The engine and its thread stay alive, so replug() can open the ports again without a new load.
void class_emulator_device::unplug()
{
    call([](class_emulator_engine& e) { e.unplug(); });
}

bool class_emulator_device::replug(QString* error)
{
    QString message;
    const bool ok = call([&](class_emulator_engine& e) { return e.plug(message); });
    // Written on success too, unlike in start(), so callers should judge by the return value.
    if (error)
        *error = message;
    return ok;
}

void class_emulator_device::set_pacing(bool on)
{
    call([on](class_emulator_engine& e) { e.set_pacing(on); });
}

void class_emulator_device::misbehave(const class_emulator_misbehaviour& m)
{
    // The lambda borrows m, so call() must not return before it has run; the other lambdas that
    // capture by reference rely on the same.
    call([&m](class_emulator_engine& e) { e.misbehave(m); });
}

void class_emulator_device::send_unsolicited(const QByteArray& packet, bool bad_check)
{
    call([&](class_emulator_engine& e) { e.send_unsolicited(packet, bad_check); });
}

void class_emulator_device::send_raw_diag(const QByteArray& wire)
{
    call([&](class_emulator_engine& e) { e.send_raw_diag(wire); });
}

void class_emulator_device::send_at_text(const QByteArray& text)
{
    call([&](class_emulator_engine& e) { e.send_at_text(text); });
}

// The list is returned by value, so a later clear_requests() does not change what the caller
// holds.
std::vector<class_emulator_request> class_emulator_device::requests()
{
    return call([](class_emulator_engine& e) { return e.requests(); });
}

void class_emulator_device::clear_requests()
{
    call([](class_emulator_engine& e) { e.clear_requests(); });
}

QString class_emulator_device::control(const QString& line)
{
    return call([&](class_emulator_engine& e) { return e.control(line); });
}
