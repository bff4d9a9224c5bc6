// What discovery costs: a whole listing with the shipped configuration against
// the simulated device (two ports probed), the sysfs lookups of this machine,
// and the idle 10 ms plug poll.
#include "class_bl_device_manager_base.h"
#include "class_emulator_device.h"
#include "class_port_registry_sysfs.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One iteration is a complete listing: a list is filled from nothing by a manager that has both
// protocols and the shipped configuration files. The simulated device, both protocols and the
// manager are set up once, before the loop, so their cost stays out of the time.
void BM_listing_simulated_device(benchmark::State& state)
{
    QTemporaryDir registry;
    // The same temporary folder is given to the SDK here and to the device in its options, so the
    // listing looks where the simulated ports are registered.
    qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(registry.path()));
    class_emulator_options options;
    options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
    options.registry_dir = registry.path();
    class_emulator_device device(options);
    QString error;
    if (!device.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    class_protocol_at at;
    class_protocol_diag diag;
    class_bl_device_manager_base manager;
    manager.set_protocol_at_instantiate(&at);
    manager.set_protocol_diag_instantiate(&diag);
    manager.set_support_device_list_config_file(QStringLiteral(TD_CONFIG_DIR "/dev.xml"));
    manager.set_serial_config_file(QStringLiteral(TD_CONFIG_DIR "/serial_config.xml"));
    int found = 0;
    for (auto _ : state) {
        // A fresh list for each pass, so found is the count of the last listing and not a sum over
        // the passes.
        QList<class_device_property> list;
        manager.get_devices_list(list);
        found = list.size();
    }
    state.counters["found"] = found;
    device.stop();
}

void BM_sysfs_driver_ports(benchmark::State& state)
{
    const class_port_registry_sysfs registry;
    int ports = 0;
    for (auto _ : state) {
        // Set back to zero in each pass: the counter then says how many ports one pass over the
        // three drivers found, however many passes ran.
        ports = 0;
        for (const char* driver : {"option", "qcserial", "cdc_acm"})
            ports += registry.get_service_instances(QString::fromLatin1(driver)).size();
    }
    state.counters["ports"] = ports;
}

// The slot is called directly, so the figure is the work of one poll without the 10 ms between
// polls. This manager has no protocols or configuration files.
void BM_plug_poll_idle(benchmark::State& state)
{
    class_bl_device_manager_base manager;
    for (auto _ : state)
        manager.slot_device_plug_changed();
}

} // namespace

// Measured by wall clock, because a listing spends part of its time waiting for the device to
// answer, which CPU time would leave out.
BENCHMARK(BM_listing_simulated_device)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sysfs_driver_ports)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plug_poll_idle);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
