#pragma once

// The device-settings hub with its real tabs, loaded from the program folder
// as trail_desk loads them (ui_plugins/ beside the test program), over the SDK
// started on the simulated device; told of the connection and the SIM state
// as the main window and the title bar tell it.
#include "class_widget_device_setting_main.h"
#include "panel_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

class hub_fixture : public td_test::panel_fixture
{
protected:
    void TearDown() override
    {
        hub.reset();
        td_test::panel_fixture::TearDown();
    }

    // Three of the six tabs; the others' libraries are missing (the tabs
    // themselves are tested in the real hub by their own tests).
    void install_tabs()
    {
        for (const char* panel : {"panel_device_state", "panel_device_basics", "panel_device_extras"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
    }

    void make_hub()
    {
        install_tabs();
        hub = std::make_unique<class_widget_device_setting_main>(sdk.get(), nullptr);
        hub->resize(980, 560);
        logins =
            std::make_unique<QSignalSpy>(hub.get(), &class_widget_device_setting_main::signal_login_success);
        dirty = std::make_unique<QSignalSpy>(hub.get(),
                                             &class_widget_device_setting_main::signal_content_changed);
        hub->show();
    }

    // What the main window and the title bar tell the hub when the device
    // comes (with its SIM state) or goes.
    void report(bool connected, int sim = 0)
    {
        hub->slot_device_status_changed(connected);
        if (connected)
            hub->slot_check_sim_status(USIM_STATUS(sim));
    }

    // A value of a control command's "key=value" lines.
    // (A value runs to the next " key=" of its line, so names may hold blanks.)
    QString device_value(const QString& command, const QString& key)
    {
        const QRegularExpression pattern("(?:^| )" + QRegularExpression::escape(key) +
                                         "=(.*?)(?= [a-z_]+=|$)");
        for (const QString& line : emulator().control(command).split('\n')) {
            const QRegularExpressionMatch m = pattern.match(line);
            if (m.hasMatch())
                return m.captured(1);
        }
        return QString();
    }
    // How many requests of the setting subsystem 0xD9 with this command the device received.
    int requests_of(int command)
    {
        int n = 0;
        for (const class_emulator_request& r : emulator().requests())
            n += !r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0xD9 &&
                         (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command
                     ? 1
                     : 0;
        return n;
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* w = hub->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* tab(int id) const { return hub->panel(id); }
    int shown_page() const
    {
        return find<QStackedWidget>("stacked_widget_device_setting_plugin")->currentIndex();
    }
    QWidget* status_page() const { return find<QStackedWidget>("stackedWidget")->currentWidget(); }
    QString text_of(const char* label) const { return find<QLabel>(label)->text(); }
    // A widget of one page of the status tab ("page_login", "page_status_para").
    template <typename T = QWidget>
    T* on_page(const char* page, const char* name) const
    {
        T* w = find<QWidget>(page)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << page << " " << name;
        return w;
    }
    QString login_text(const char* label) const { return on_page<QLabel>("page_login", label)->text(); }
    QString status_text(const char* label) const
    {
        return on_page<QLabel>("page_status_para", label)->text();
    }

    // The tab bar's button of tab id.
    QPushButton* tab_button(int id) const
    {
        static const char* const names[] = {"button_status",   "button_member",  "button_general",
                                            "button_advanced", "button_history", "button_mail"};
        return find<QPushButton>(names[id]);
    }
    void click_tab(int id) { tab_button(id)->click(); }

    void type_password(const QString& password)
    {
        auto* field = find<QLineEdit>("lineEdit_input_password");
        field->clear();
        type_keys(field, password);
    }

    // Logs in on the status tab's login page with the typed password.
    void log_in(const QString& password, bool skip = false)
    {
        type_password(password);
        find<QCheckBox>("checkBox_skip_password")->setChecked(skip);
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        find<QPushButton>("btn_login")->click();
        finish(script);
        ASSERT_TRUE(hub->logged_in());
    }

    // The device's key in app_config.xml (the demo device's IMEI).
    QString skip_key() const { return QStringLiteral("skip_password_entry:356938035643809"); }

    std::unique_ptr<class_widget_device_setting_main> hub;
    std::unique_ptr<QSignalSpy> logins;
    std::unique_ptr<QSignalSpy> dirty;
};
