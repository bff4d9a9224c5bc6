// The shared INI file the watcher programs poll and write: a read of one
// switch (what the launcher does every second), a write that changes a value
// (lock, read, write a new file, flush it to disk, rename), and a write of a
// value the file already holds (what the service does on every pass while
// the device stays plugged in), on a file of the installation's size.
#include "class_private_profile_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct ini_file
{
    ini_file()
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(
            "[CONFIG]\nDEFAULT_PARA=ROAMLET_SERIAL\nSERVICE_NAME=AidServiceHost\nAPP_TITLE=trail_desk\n"
            "APP_NAME=trail_desk\nCUR_DEV_PARA=USB\\VID_12D1&PID_1506\\0123456789ABCDEF\nDEVICE_ACTION=0\n"
            "[SWITCH]\nDETECT_NETCARD=1\nDETECT_AUTOSTART=0\nLOG_WRITE_ON=0\nUI_MAIN_RUN=0\nDETECT_CDROM="
            "0\n");
    }
    QTemporaryDir dir;
    QString path = dir.path() + "/Service.ini";
    class_private_profile_file profile;
};

void read_switch(benchmark::State& state)
{
    ini_file f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.profile.get_int(f.path, "SWITCH", "UI_MAIN_RUN", 0));
}
BENCHMARK(read_switch);

void write_changed_value(benchmark::State& state)
{
    ini_file f;
    int i = 0;
    for (auto _ : state)
        f.profile.set_string(f.path, "SWITCH", "UI_MAIN_RUN", QString::number(++i & 1));
}
BENCHMARK(write_changed_value)->Unit(benchmark::kMicrosecond);

void write_same_value(benchmark::State& state)
{
    ini_file f;
    for (auto _ : state)
        f.profile.set_string(f.path, "CONFIG", "CUR_DEV_PARA", "USB\\VID_12D1&PID_1506\\0123456789ABCDEF");
}
BENCHMARK(write_same_value)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
