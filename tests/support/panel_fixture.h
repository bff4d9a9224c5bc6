#pragma once

// What the end-to-end tests of a panel share: a program folder of the test's
// own (the shipped config/, the built resource/), the simulated device
// registered where the SDK looks for it, and a facade made after that. Link
// td_test_panels and td_test_emulator.
#include "class_bl_interface.h"
#include "debug_capture.h"
#include "emulator_fixture.h"
#include "program_fixture.h"
#include "sdk_on_device.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace td_test {

class panel_fixture : public td_test::program_fixture
{
protected:
    void TearDown() override
    {
        sdk.reset();
        for (auto& d : extra_devices)
            d->stop();
        extra_devices.clear();
        emulators.clear();
        td_test::program_fixture::TearDown();
    }

    // The simulated device in state (a fixture folder), and the SDK made after
    // it so that it looks in the device's registry folder.
    // with_sdk false: the program under test makes its own.
    td_test::emulator_fixture& start_device(const QString& state = QStringLiteral("demo"),
                                            bool with_sdk = true)
    {
        emulators.push_back(std::make_unique<td_test::emulator_fixture>(state));
        td_test::emulator_fixture& emu = *emulators.back();
        EXPECT_TRUE(emu.ok()) << emu.error().toStdString();
        td_test::use_registry_of(emu);
        if (with_sdk)
            make_sdk();
        return emu;
    }
    // One more simulated device in the registry folder of the first one, so that
    // a search finds both.
    class_emulator_device& add_device(const QString& state = QStringLiteral("first_use"))
    {
        class_emulator_options options;
        options.fixture_root = td_test::emulator_fixture_root();
        options.state = state;
        options.registry_dir = emulators.front()->registry_dir();
        extra_devices.push_back(std::make_unique<class_emulator_device>(options));
        QString error;
        EXPECT_TRUE(extra_devices.back()->start(&error)) << error.toStdString();
        return *extra_devices.back();
    }
    // An SDK that finds no device at all.
    void start_without_device()
    {
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(empty_registry.path()));
        make_sdk();
    }
    void make_sdk()
    {
        if (!sdk)
            sdk = std::make_unique<class_bl_interface>();
    }
    // The simulated device in state, and the SDK started on its diagnostic
    // port as the connection panel starts it.
    td_test::emulator_fixture& connect_device(const QString& state = QStringLiteral("demo"))
    {
        td_test::emulator_fixture& emu = start_device(state);
        EXPECT_EQ(td_test::start_sdk_on(*sdk, emu, device, path("config")), NORVIK_OK);
        device_emu = &emu;
        return emu;
    }
    class_emulator_device& emulator() { return device_emu->device(); }

    // Types text key by key, as a user does (so the field's validator decides).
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
    // Dialog steps: press the button with this text; keep the dialog's text for
    // the test, then press button (none: only noted).
    static td_test::dialog_script::action press(const QString& button)
    {
        return [button](QWidget* d) {
            QAbstractButton* b = td_test::button_with_text(d, button);
            ASSERT_NE(b, nullptr) << button.toStdString();
            b->click();
        };
    }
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

    QTemporaryDir empty_registry;
    std::vector<std::unique_ptr<td_test::emulator_fixture>> emulators;
    std::vector<std::unique_ptr<class_emulator_device>> extra_devices;
    std::unique_ptr<class_bl_interface> sdk;
    class_device_property device;
    td_test::emulator_fixture* device_emu = nullptr;
};

} // namespace td_test
