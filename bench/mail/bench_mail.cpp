// Loading a mailbox of 100 messages from the simulated device: the whole sms_load
// (memory usage, box, one list page per message, every part of every message),
// unpaced and paced to the line's 115200 baud.
#include "class_bl_sms_diag_q31.h"
#include "class_data_router.h"
#include "class_emulator_device.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times one complete mailbox read, made through the program's own protocol classes against an
// emulated device in the same process. fill_mailbox replaces the device's messages once; load then
// wires the router and the two protocol objects into the mail object and repeats sms_load and
// sms_get_all, checking the number of messages each time. The device has to start first, because
// the router opens the port it reports. The two benchmarks differ in the pacing flag and in how
// often they repeat.
constexpr int message_count = 100;

// A hundred received messages: mostly one part, every tenth a long one of three parts.
void fill_mailbox(emulator_mail_state& s)
{
    // Drops whatever the fixture state brought along; load counts a failure unless exactly
    // message_count messages come back.
    s.messages.clear();
    for (int i = 0; i < message_count; ++i) {
        emulator_mail_message m;
        m.id = quint32(5000 + i);
        m.storage = 6;
        m.type_code = 1;
        m.status_code = quint32(i % 2);
        // The remainders keep every field a valid date: i = 30 gives day 3, 06:30. The casts are
        // needed because braces refuse a narrowing int.
        const quint16 when[] = {2014, 3, quint16(1 + i % 28), quint16(i % 24), quint16(i % 60), 0};
        std::copy(std::begin(when), std::end(when), m.time);
        m.number = QByteArray("0901234") + QByteArray::number(1000 + i);
        // i = 9, 19 and so on to 99 take the long text: 7 characters repeated 30 times, 210 in
        // all.
        const QString text =
            (i % 10 == 9) ? QString::fromUtf8("長い連絡です。").repeated(30)
                          : QStringLiteral("Message %1: the position report of today is ready.").arg(i);
        m.text = text.toUtf8();
        // Cut before the conversion to UTF-8, so that the limit counts characters and cannot split
        // one into stray bytes.
        m.list_text = text.left(40).toUtf8();
        s.messages.append(m);
    }
}

void load(benchmark::State& state, bool paced)
{
    class_emulator_options options;
    options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
    options.pacing = paced;
    class_emulator_device device(options);
    QString error;
    if (!device.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    device.call([](class_emulator_engine& e) { fill_mailbox(e.state().mail); });
    class_data_router router;
    router.start_com(device.diag_port());
    class_protocol_at at;
    class_protocol_diag diag;
    class_bl_sms_diag_q31 mail;
    mail.set_protocol_at_instantiate(&at);
    mail.set_protocol_diag_instantiate(&diag);
    mail.set_data_router_instantiate(&router);

    int failures = 0;
    qint64 requests = 0;
    for (auto _ : state) {
        // Emptied on each pass, so that the size read below belongs to this load alone.
        device.clear_requests();
        QList<class_msg> all;
        // Evaluated left to right: the list is fetched only after a load that returned 0. A
        // failure is counted and the run goes on.
        if (mail.sms_load() != 0 || mail.sms_get_all(all, MEMORY_LOCATION_ALL) != 0 ||
            all.size() != message_count)
            ++failures;
        requests += qint64(device.requests().size());
    }
    state.counters["failures"] = failures;
    state.counters["requests_per_load"] = double(requests) / double(state.iterations());
    state.counters["messages_per_s"] =
        benchmark::Counter(double(message_count) * double(state.iterations()), benchmark::Counter::kIsRate);
    // The router lets go of the port while the device behind it is still running.
    router.stop_com();
    device.stop();
}

void BM_load_100_messages(benchmark::State& s)
{
    load(s, false);
}
void BM_load_100_messages_paced(benchmark::State& s)
{
    load(s, true);
}

} // namespace

BENCHMARK(BM_load_100_messages)->UseRealTime()->Unit(benchmark::kMillisecond);
// The count is fixed at two because a paced load waits on the line speed; the library would
// otherwise choose its own number of repeats.
BENCHMARK(BM_load_100_messages_paced)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
