#pragma once

// A device-settings tab over the SDK started on the simulated device, as the
// connection panel starts it; the hub's login and connection signals are the
// tab's slots, called here as the hub calls them.
#include "panel_fixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

class device_tab_fixture : public td_test::panel_fixture
{
protected:
    td_test::emulator_fixture& connect_device(const QString& state = QStringLiteral("demo"))
    {
        td_test::emulator_fixture& emu = start_device(state);
        sdk->set_serial_config_file(path("config/serial_config.xml"));
        sdk->set_support_device_list_config_file(path("config/dev.xml"));
        QList<class_device_property> found;
        sdk->get_devices_list(found);
        for (const class_device_property& d : found)
            if (d.device_address == emu.diag_port())
                device = d;
        EXPECT_EQ(sdk->startup(device), NORVIK_OK);
        device_emu = &emu;
        return emu;
    }

    class_emulator_device& emulator() { return device_emu->device(); }

    // How many requests of a DIAG subsystem and command the device received.
    int requests_of(int subsystem, int command)
    {
        int n = 0;
        for (const class_emulator_request& r : emulator().requests())
            n += !r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == subsystem &&
                         (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command
                     ? 1
                     : 0;
        return n;
    }
    int requests() { return static_cast<int>(emulator().requests().size()); }

    static td_test::dialog_script::action press(const QString& button)
    {
        return [button](QWidget* d) {
            QAbstractButton* b = td_test::button_with_text(d, button);
            ASSERT_NE(b, nullptr) << button.toStdString();
            b->click();
        };
    }
    // Keeps the dialog's text for the test, then presses button (none: only noted).
    static td_test::dialog_script::action note(QString& into, const QString& button = QString())
    {
        return [&into, button](QWidget* d) {
            into = td_test::label_texts(d);
            if (!button.isEmpty())
                press(button)(d);
        };
    }
    // Runs until the script has met all its dialogs and no modal dialog is left.
    static void finish(td_test::dialog_script& script, int ms = 10000)
    {
        EXPECT_TRUE(td_test::pump_until(
            [&] { return script.finished() && QApplication::activeModalWidget() == nullptr; }, ms))
            << "seen: " << script.seen.join(", ").toStdString();
        EXPECT_TRUE(script.failure.isEmpty()) << script.failure.toStdString();
    }

    // Types text key by key, as a user does (the field's validator decides).
    static void type_keys(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    class_device_property device;
    td_test::emulator_fixture* device_emu = nullptr;
};
