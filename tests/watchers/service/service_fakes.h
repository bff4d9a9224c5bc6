/*
 * Answers the service's questions about the system from memory, so that its monitor and shell can
 * run without a real installation, user session or service manager. A test sets the public fields
 * to choose the answers, lets the code run, and then compares the calls that were noted as lines
 * of text. The install state, the event log and the service manager are also used across threads
 * and guard their changing records with a mutex. The others have no lock and belong to one thread
 * at a time.
 */
#pragma once

// Fakes of what the service's monitor and shell ask of the system.

#include "class_console_session.h"
#include "class_event_log.h"
#include "class_install_state.h"
#include "class_service_manager.h"
#include "class_startup_folder.h"
#include "class_user_process.h"

#include <QStringList>

#include <mutex>
#include <vector>

namespace watchers_test {

// Once another thread may be asking, change the driver's presence through set_driver, which takes
// the lock. The installed flag and the folder are read without it, so set them beforehand.
class fake_install_state : public class_install_state
{
public:
    bool is_app_installed() const override { return installed; }
    bool install_location(QString& f) const override
    {
        // An empty folder stands for an unknown location: f is still written, but the answer is
        // false.
        f = folder;
        return !folder.isEmpty();
    }
    bool driver_devices_present(const QString& location) const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++driver_queries;
        last_location = location;
        return driver;
    }
    void set_driver(bool present)
    {
        std::lock_guard<std::mutex> lock(mutex);
        driver = present;
    }

    bool installed = true;
    QString folder = "/opt/td";
    bool driver = false;
    // Mutable because the query that counts is const. A test can wait for this number to grow to
    // know that the monitor has looked again.
    mutable int driver_queries = 0;
    mutable QString last_location;

private:
    mutable std::mutex mutex;
};

class fake_startup_folder : public class_startup_folder
{
public:
    bool create_shortcut(const QString& title, const QString& target, const QString& folder,
                         const QString& description) override
    {
        // The parts are joined by single blanks in the order title, target, folder, description,
        // and tests compare the whole line. An empty description leaves a blank at the end.
        calls << "create " + title + " " + target + " " + folder + " " + description;
        return true;
    }
    bool delete_shortcut(const QString& title) override
    {
        calls << "delete " + title;
        return true;
    }
    QStringList calls;
};

class fake_console_session : public class_console_session
{
public:
    bool console_user(class_console_user& u) override
    {
        // The user is filled in even when nobody is logged on, so callers must go by the returned
        // value.
        u = user;
        return logged_on;
    }
    bool logged_on = true;
    class_console_user user{1000, 1000, "ann", "/home/ann", "/bin/bash", ":0"};
};

class fake_user_process : public class_user_process
{
public:
    bool start_as(const class_console_user& user, const QString& path) override
    {
        // The attempt is noted before its outcome, so failed starts are in the list too.
        started << user.name + " " + path;
        return succeeds;
    }
    bool succeeds = true;
    QStringList started;
};

class fake_event_log : public class_event_log
{
public:
    bool report(const QString& source, const QString& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        reported << source + ": " + text;
        // A report without a source is kept in the list but answered as failed.
        return !source.isEmpty();
    }
    QStringList entries() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reported;
    }

private:
    mutable std::mutex mutex;
    QStringList reported;
};

// A service manager in memory. As a dispatcher it runs the service's main on a
// thread of its own and lets the test send controls.
class fake_service_manager : public class_service_manager
{
public:
    bool reachable = true;
    bool installed = false;
    bool creates = true;
    bool removes = true;
    bool starts = true;
    bool stops = true;
    bool dispatches = true;
    bool registers = true;

    // record() returns true, so the flag after && decides the answer. It stands on the left so
    // that a call is noted even when the answer is no.
    bool open_manager() override { return record("open") && reachable; }
    bool exists(const QString& name) override { return record("exists " + name) && installed; }
    bool create(const QString& name, const QString& image) override
    {
        record("create " + name + " " + image);
        // A failed creation leaves an existing service installed, and remove() likewise leaves it
        // when removal fails, so exists() stays in step with what was done.
        installed = installed || creates;
        return creates;
    }
    bool remove(const QString& name) override
    {
        record("remove " + name);
        installed = installed && !removes;
        return removes;
    }
    bool start(const QString& name) override { return record("start " + name) && starts; }
    bool stop(const QString& name) override { return record("stop " + name) && stops; }

    bool run_dispatcher(const QString& name, service_main main) override
    {
        record("dispatch " + name);
        if (!dispatches)
            return false;
        // The service's main runs on the calling thread, and this returns when it ends, so a test
        // that sends controls meanwhile calls this from another thread. The lock must be free
        // here, because main comes back to register its handler and report its states.
        main();
        return true;
    }
    bool register_handler(const QString& name, handler h) override
    {
        // record() takes the same mutex, which cannot be locked twice by one thread, so it has to
        // come before the lock below.
        record("handler " + name);
        std::lock_guard<std::mutex> lock(mutex);
        if (registers)
            control_handler = std::move(h);
        return registers;
    }
    bool report_status(const class_service_status& s) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        reported_states.push_back(s.state);
        return true;
    }
    // Sends a control as the manager would, from another thread than the service's.
    void control(unsigned code)
    {
        // The handler is copied under the lock and called without it. A handler that reports a
        // status takes the same mutex and would otherwise block for good. Before a handler is
        // registered, a control does nothing.
        handler h;
        {
            std::lock_guard<std::mutex> lock(mutex);
            h = control_handler;
        }
        if (h)
            h(code);
    }
    std::vector<unsigned> states() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reported_states;
    }
    QStringList calls() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return call_log;
    }

private:
    bool record(const QString& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        call_log << call;
        return true;
    }
    // Guards the call list, the reported states and the handler, but not the public flags, which
    // are to be set before the service runs.
    mutable std::mutex mutex;
    QStringList call_log;
    std::vector<unsigned> reported_states;
    handler control_handler;
};

} // namespace watchers_test
