#pragma once

// The position-log store with the simulated device in its "used" state, set up as the
// viewer sets it up: logged in, the logs loaded by a load thread into the one log
// model, the link going down clearing the device rows. With the device's and the PC's
// files at hand, for the tests of the file operations' worker and of their windows.
#include "class_load_thread.h"
#include "position_item.h"
#include "viewer_model.h"
#include "viewer_thread.h"

#include "class_bl_interface.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "program_fixture.h"
#include "sdk_on_device.h"
#include "test_events.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace store_test {

inline const QString imei = QStringLiteral("356938035643809");

class worker_fixture : public td_test::program_fixture
{
protected:
    explicit worker_fixture(bool paced = false) : paced(paced) {}

    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        data = dir.path() + QStringLiteral("/user/data");
        emu = std::make_unique<td_test::emulator_fixture>(QStringLiteral("used"), paced);
        ASSERT_TRUE(emu->ok()) << emu->error().toStdString();
        sdk = td_test::make_sdk_for(*emu);
        td_test::configure_sdk(*sdk, td_test::source_dir() + QStringLiteral("/config"));
        ASSERT_NO_FATAL_FAILURE(start_device());
        model = viewer_model::get_instance();
        model->set_bl_interface(sdk.get());
        model->set_data_path(data);
        // As the viewer: the link going down is a logout for the lists.
        QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, &context, [this](bool up) {
            if (!up)
                model->clear_device_items();
        });
        ASSERT_NO_FATAL_FAILURE(login());
    }

    void TearDown() override
    {
        if (QThread* t = model->get_operation_thread())
            model->wait_for_thread(t);
        if (load)
            load->wait();
        model->slot_load(0);
        model->set_bl_interface(nullptr);
        model->set_data_path(QString());
        sdk.reset();
        emu.reset();
        td_test::program_fixture::TearDown();
    }

    void start_device() { ASSERT_EQ(td_test::start_sdk_on(*sdk, *emu, device), NORVIK_OK); }

    // A load as the viewer starts one (device and PC).
    void reload()
    {
        if (load)
            load->wait();
        load = new class_load_thread(3, &context);
        auto finished = std::make_shared<bool>(false);
        QObject::connect(load, &QThread::finished, &context, [finished] { *finished = true; });
        load->start();
        ASSERT_TRUE(td_test::pump_until([&] { return *finished; }, 20000));
    }

    void login()
    {
        int answer = -1;
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
        ASSERT_NO_FATAL_FAILURE(reload());
        ASSERT_EQ(model->get_current_imei(), imei);
    }

    // --- the device ---
    QString device_path(const QString& name) const
    {
        return QStringLiteral("fm/") + imei + QLatin1Char('/') + name;
    }
    QString listed_path(const QString& name) const { return QStringLiteral("fs:/") + device_path(name); }
    bool on_device(const QString& name)
    {
        const QByteArray p = device_path(name).toUtf8();
        return emu->device().call(
            [&](class_emulator_engine& e) { return e.state().files.find(p) != nullptr; });
    }
    QByteArray device_bytes(const QString& name)
    {
        const QByteArray p = device_path(name).toUtf8();
        return emu->device().call([&](class_emulator_engine& e) {
            const emulator_file_node* n = e.state().files.find(p);
            return n ? n->data : QByteArray();
        });
    }
    QByteArray device_ctrl()
    {
        return emu->device().call([](class_emulator_engine& e) {
            const emulator_file_node* n = e.state().files.find("fm/__position_log_ctrl.ctrl");
            return n ? n->data : QByteArray();
        });
    }
    void refuse_deletion(const QString& name)
    {
        const QString listed = listed_path(name);
        emu->device().call([&](class_emulator_engine& e) { e.state().members.logs.removeAll(listed); });
    }
    // The logs as the device holds them now.
    QMap<QString, QByteArray> snapshot(const QStringList& names)
    {
        QMap<QString, QByteArray> out;
        for (const QString& n : names) {
            out[n] = device_bytes(n);
            EXPECT_FALSE(out[n].isEmpty()) << n.toStdString();
        }
        return out;
    }
    // Names in the order the worker handles ticked rows: the highest model row first.
    QStringList handling_order(const QStringList& names) const
    {
        QList<QPair<int, QString>> rows;
        for (int r = 0; r < model->rowCount(); ++r)
            for (const QString& n : names)
                if (field_text(model->get_item_at(r).path) == listed_path(n))
                    rows.append({r, n});
        std::sort(rows.begin(), rows.end());
        QStringList out;
        for (int i = rows.size() - 1; i >= 0; --i)
            out << rows[i].second;
        return out;
    }
    // The model's rows of these logs: device rows by name, or PC rows when pc is true.
    QModelIndexList rows_of(const QStringList& names, bool pc = false) const
    {
        QModelIndexList out;
        for (const QString& n : names)
            for (int r = 0; r < model->rowCount(); ++r) {
                const position_item row = model->get_item_at(r);
                if (row.on_device != pc && QFileInfo(field_text(row.path)).fileName() == n)
                    out << model->index(r, 0);
            }
        EXPECT_EQ(out.size(), names.size());
        return out;
    }
    // The logs in the model's device rows, by file name.
    QStringList device_row_names() const
    {
        QStringList out;
        for (const position_item& r : model->get_device_items())
            out << QFileInfo(field_text(r.path)).fileName();
        return out;
    }
    int pc_rows(const QString& name) const
    {
        int n = 0;
        for (const position_item& r : model->get_items())
            n += !r.on_device && field_text(r.path) == pc_path(name);
        return n;
    }
    bool has_pc_row(const QString& name) const
    {
        position_item row;
        return model->get_item_by_path(pc_path(name), row) && !row.on_device;
    }

    // --- the PC ---
    QString pc_folder() const { return data + QStringLiteral("/position_logs/") + imei; }
    QString pc_path(const QString& name) const { return pc_folder() + QLatin1Char('/') + name; }
    QByteArray pc_bytes(const QString& name) const
    {
        QFile f(pc_path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool on_pc(const QString& name) const { return QFileInfo::exists(pc_path(name)); }
    void put_pc(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(pc_folder());
        QFile f(pc_path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    // Every entry of the device's PC folder, hidden ones too (a partial file would be one).
    QStringList pc_entries() const
    {
        return QDir(pc_folder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList stray_entries() const
    {
        QStringList out;
        for (const QString& e : pc_entries())
            if (e.startsWith(QLatin1Char('.')))
                out << e;
        return out;
    }

    bool paced;
    QString data;
    std::unique_ptr<td_test::emulator_fixture> emu;
    std::unique_ptr<class_bl_interface> sdk;
    class_device_property device;
    viewer_model* model = nullptr;
    class_load_thread* load = nullptr;
    QObject context;
};

} // namespace store_test
