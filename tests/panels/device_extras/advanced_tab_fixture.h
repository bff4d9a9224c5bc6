#pragma once

// The advanced settings tab inside the device-settings hub, over the SDK on
// the simulated device (hub_fixture), with the USB plug monitor beside the
// test program so that an unplugged device is reported as it is to trail_desk.
#include "hub_fixture.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimeEdit>

class advanced_tab : public hub_fixture
{
protected:
    void SetUp() override
    {
        hub_fixture::SetUp();
        set_config("host_weight", "60.0");
        // The plug monitor is loaded as the SDK is made.
        QDir().mkpath(code_path("ext_plugins"));
        QFile::remove(code_path("ext_plugins/libprobe_ext.so"));
        QFile::link(td_test::dist_dir() + "/ext_plugins/libprobe_ext.so",
                    code_path("ext_plugins/libprobe_ext.so"));
    }

    QWidget* panel() const { return tab(3); }
    template <typename T = QWidget>
    T* in_panel(const char* name) const
    {
        T* w = panel() ? panel()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* save() const { return in_panel<QPushButton>("btn_save"); }
    QPushButton* cancel() const { return in_panel<QPushButton>("btn_cancel"); }
    QPushButton* update() const { return in_panel<QPushButton>("btn_update"); }
    QRadioButton* radio(const char* name) const { return in_panel<QRadioButton>(name); }
    QLineEdit* field(const char* name) const { return in_panel<QLineEdit>(name); }
    QString label(const char* name) const { return in_panel<QLabel>(name)->text(); }
    bool visible(const char* name) const { return in_panel<QWidget>(name)->isVisible(); }

    // Connected to the demo device and logged in, on the advanced tab.
    void open_logged_in(const QString& state = QStringLiteral("demo"))
    {
        connect_device(state);
        make_hub();
        report(true);
        log_in("123456");
        click_tab(3);
        ASSERT_EQ(shown_page(), 3);
    }
    // The tab shows again (returning to it): it reads everything again.
    void show_again()
    {
        click_tab(2);
        click_tab(3);
    }

    // Runs what opens the page's dialogs and returns each one's text (title
    // and body), in the order they came; boxes are answered with "Ok".
    QStringList dialogs_of(const std::function<void()>& act, int expected = 1, const QString& answer = "Ok")
    {
        QStringList shown;
        td_test::dialog_script script;
        const auto keep = [&shown, answer](QWidget* d) {
            shown << td_test::label_texts(d);
            if (QAbstractButton* b = td_test::button_with_text(d, answer))
                b->click();
        };
        for (int i = 0; i < expected; ++i)
            script.then(QString(), keep);
        act();
        td_test::pump_until([&] { return QApplication::activeModalWidget() == nullptr; }, 10000);
        EXPECT_TRUE(script.failure.isEmpty()) << script.failure.toStdString();
        return shown;
    }
    QStringList press_save(int expected = 1)
    {
        return dialogs_of([this] { save()->click(); }, expected);
    }

    QString fota(const QString& key) { return device_value("fota", key); }
    void misbehave_on(int command, int reject = 0x13, int count = 1)
    {
        class_emulator_misbehaviour m;
        m.subsystem = 0xD9;
        m.command = command;
        m.count = count;
        m.reject_code = reject;
        emulator().misbehave(m);
    }
    template <typename F>
    void advanced_state(F change)
    {
        emulator().call([change](class_emulator_engine& e) { change(e.state().advanced); });
    }
};
