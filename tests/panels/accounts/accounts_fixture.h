#pragma once

// A device started on the SDK as the connection panel starts it, and the login
// controller on top, told of connection changes as the main window tells it.
#include "class_user_login_main.h"
#include "panel_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class accounts_fixture : public td_test::panel_fixture
{
protected:
    void TearDown() override
    {
        controller.reset();
        td_test::panel_fixture::TearDown();
    }

    void make_controller()
    {
        controller = std::make_unique<class_user_login_main>(sdk.get(), nullptr);
        login_states = std::make_unique<QSignalSpy>(controller.get(),
                                                    &class_user_login_main::signal_login_state_changed);
        member_counts =
            std::make_unique<QSignalSpy>(controller.get(), &class_user_login_main::signal_member_list_count);
        // The main window's relays: the device's SIM indications, and a line
        // drop (from the serial thread, queued to the controller's thread).
        QObject::connect(sdk.get(), &class_bl_interface::signal_usim_status, controller.get(),
                         &class_user_login_main::slot_usim_status);
        QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, controller.get(),
                         [this](bool present) {
                             if (!present)
                                 report(false);
                         });
    }

    // What the main window hands the controller on a connection change.
    void report(bool connected)
    {
        QMetaObject::invokeMethod(
            controller.get(), "slot_device_status_changed", Qt::DirectConnection, Q_ARG(bool, connected),
            Q_ARG(class_device_property, connected ? device : class_device_property()), Q_ARG(bool, false));
    }
    void login() { controller->slot_try_to_login_device(); }
    // The login states the controller reported, in order.
    QList<bool> states() const
    {
        QList<bool> out;
        for (const QList<QVariant>& args : *login_states)
            out << args.at(0).toBool();
        return out;
    }

    // The device's own view of the session: logged_in, password_saved, clock, members.
    QString session(const QString& key)
    {
        for (const QString& line : device_emu->device().control("session").split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0 && line.left(eq) == key)
                return line.mid(eq + 1).section(' ', 0, 0);
        }
        return QString();
    }

    template <typename T>
    static T* child(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* dialog, const char* button) { child<QPushButton>(dialog, button)->click(); }
    static void type(QWidget* dialog, const char* field, const QString& text)
    {
        QLineEdit* edit = child<QLineEdit>(dialog, field);
        edit->clear();
        type_keys(edit, text);
    }
    // Accepts the agreement, keeps the device's name, sets the password and skips the clock.
    static td_test::dialog_script::action accept()
    {
        return [](QWidget* d) { click(d, "btnAccept"); };
    }
    // Keeps the device's name (or gives one to a device without).
    static td_test::dialog_script::action name_ok()
    {
        return [](QWidget* d) {
            if (child<QLineEdit>(d, "leDeviceName")->text().isEmpty())
                type(d, "leDeviceName", "Roamlet");
            click(d, "btnOK");
        };
    }
    static td_test::dialog_script::action set_password(const QString& password, bool skip_entry = false)
    {
        return [password, skip_entry](QWidget* d) {
            type(d, "lePassword", password);
            type(d, "lePassword2", password);
            child<QCheckBox>(d, "cbSkipEntry")->setChecked(skip_entry);
            click(d, "btnOK");
        };
    }
    static td_test::dialog_script::action enter_password(const QString& password, bool skip_entry = false)
    {
        return [password, skip_entry](QWidget* d) {
            type(d, "lePassword", password);
            child<QCheckBox>(d, "cbSkipEntry")->setChecked(skip_entry);
            click(d, "btnOK");
        };
    }
    static td_test::dialog_script::action box_ok()
    {
        return [](QWidget* d) { td_test::button_with_text(d, "Ok")->click(); };
    }

    std::unique_ptr<class_user_login_main> controller;
    std::unique_ptr<QSignalSpy> login_states;
    std::unique_ptr<QSignalSpy> member_counts;
};
