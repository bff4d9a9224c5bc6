#pragma once

// What the tests of the connection and login panels share: a program folder of
// the test's own (the shipped config/, the built resource/), the simulated
// device registered where the SDK looks for it, and a facade made after that.
#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_program_dir.h"
#include "emulator_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace panel_test {

inline void copy_tree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// Debug output collected while an object of this type lives.
class debug_capture
{
public:
    debug_capture()
    {
        lines().clear();
        previous = qInstallMessageHandler(&debug_capture::handler);
    }
    ~debug_capture() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }
    bool contains(const QString& part) const
    {
        for (const QString& l : lines())
            if (l.contains(part))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& msg) { lines() << msg; }
    QtMessageHandler previous = nullptr;
};

// Runs the event loop for ms, for what may still arrive.
inline void pump(int ms)
{
    td_test::pump_until([] { return false; }, ms);
}

// The button of a dialog whose text is text (a message box's buttons have no
// object names of their own).
inline QAbstractButton* button_with_text(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// All visible text of a dialog's labels, joined.
inline QString label_texts(QWidget* dialog)
{
    QStringList out;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out.join(QLatin1Char('|'));
}

class fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copy_tree(td_test::source_dir() + "/config", path("config"));
        for (const char* part : {"skin", "pic", "language", "sound"})
            copy_tree(td_test::dist_dir() + "/resource/" + part, path(QString("resource/") + part));
        class_program_dir::set_path(dir.path());
    }
    void TearDown() override
    {
        sdk.reset();
        for (auto& d : extra_devices)
            d->stop();
        extra_devices.clear();
        emulators.clear();
        class_program_dir::set_path(QString());
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }

    // The simulated device in state (a fixture folder), and the SDK made after
    // it so that it looks in the device's registry folder.
    // with_sdk false: the program under test makes its own.
    td_test::emulator_fixture& start_device(const QString& state = QStringLiteral("demo"),
                                            bool with_sdk = true)
    {
        emulators.push_back(std::make_unique<td_test::emulator_fixture>(state));
        td_test::emulator_fixture& emu = *emulators.back();
        EXPECT_TRUE(emu.ok()) << emu.error().toStdString();
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(emu.registry_dir()));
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

    void set_config(const QString& key, const QString& value)
    {
        class_config_xml config(QStringLiteral("app_config.xml"));
        ASSERT_TRUE(config.set_value(key, value)) << key.toStdString();
    }
    QString config(const QString& key)
    {
        return class_config_xml(QStringLiteral("app_config.xml")).get_value(key);
    }

    QTemporaryDir dir;
    QTemporaryDir empty_registry;
    std::vector<std::unique_ptr<td_test::emulator_fixture>> emulators;
    std::vector<std::unique_ptr<class_emulator_device>> extra_devices;
    std::unique_ptr<class_bl_interface> sdk;
};

} // namespace panel_test
