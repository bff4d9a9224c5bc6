// The connection panel (main widget and device list page) with the real SDK
// against the simulated device: the first search on load, the start of the one
// device found, switching devices, start refusals, the device's events and the
// plug monitor, the alert sounds and the skin.
#include "class_alert_player.h"
#include "class_sound_output.h"
#include "class_table_model_device_record.h"
#include "class_table_view_device_record.h"
#include "class_widget_connection_main.h"
#include "class_widget_refresh_devices.h"
#include "panel_fixture.h"
#include "recording_player.h"

#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <phonon/MediaObject>

#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct status_report
{
    bool connected;
    QString address;
    int state;
    bool is_device_notify;
};

class connection_panel : public td_test::panel_fixture
{
protected:
    void TearDown() override
    {
        panel.reset();
        td_test::panel_fixture::TearDown();
    }

    // The panel as load_plugin makes it, with a player that records.
    void load_panel()
    {
        panel = std::make_unique<class_widget_connection_main>(nullptr);
        player = new recording_player;
        panel->set_alert_player(player);
        QObject::connect(panel.get(), &class_widget_connection_main::signal_device_status_changed,
                         [this](bool c, class_device_property d, bool notify) {
                             reports.push_back({c, d.device_address, d.device_state, notify});
                         });
        panel->set_bl_interface(sdk.get());
    }
    bool wait_reports(size_t n, int ms = 5000)
    {
        return td_test::pump_until([&] { return reports.size() >= n; }, ms);
    }
    class_widget_refresh_devices* page() { return panel->findChild<class_widget_refresh_devices*>(); }
    QPushButton* refresh_button() { return panel->findChild<QPushButton*>("button_devices_refresh_usb"); }
    class_table_model_device_record* model() { return page()->device_model(); }
    QString connect_state(int row) { return model()->data(model()->index(row, 5)).toString(); }

    std::unique_ptr<class_widget_connection_main> panel;
    recording_player* player = nullptr;
    std::vector<status_report> reports;
};

TEST_F(connection_panel, loading_searches_at_once_and_starts_the_one_device_found)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    load_panel();
    // The button shows the search until its outcome.
    EXPECT_FALSE(refresh_button()->isEnabled());
    EXPECT_EQ(refresh_button()->text(), "Search...");
    EXPECT_EQ(panel->get_current_device().device_state, 1) << "the empty device before any result";

    ASSERT_TRUE(wait_reports(2));
    // Both ports answer the model, as the device's do: one row, started on its
    // diagnostic port.
    ASSERT_EQ(model()->rowCount(), 1);
    // The start is preceded by a stop, which the main program hears as "no device".
    EXPECT_FALSE(reports[0].connected);
    EXPECT_TRUE(reports[0].address.isEmpty());
    EXPECT_TRUE(reports[1].connected);
    EXPECT_EQ(reports[1].address, emu.diag_port());
    EXPECT_FALSE(reports[1].is_device_notify);
    EXPECT_TRUE(refresh_button()->isEnabled());
    EXPECT_EQ(refresh_button()->text(), "Refresh Device List");
    EXPECT_EQ(connect_state(0), "Connected");
    EXPECT_EQ(panel->findChild<QStackedWidget*>("stacked_widget_connection_main")->currentIndex(), 0);

    // The shipped settings play the default connect sound, and only that.
    EXPECT_EQ(player->played, QStringList{path("resource/sound/device_connect.wav")});

    // The user sees name, state and connect state only.
    auto* table = panel->findChild<class_table_view_device_record*>("table_view_devices");
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(table->isColumnHidden(column), column == 0 || column == 2 || column == 3) << column;
    EXPECT_TRUE(table->verticalHeader()->isHidden());

    // A new search while connected restarts nothing.
    refresh_button()->click();
    ASSERT_TRUE(td_test::pump_until([&] { return refresh_button()->isEnabled(); }));
    td_test::pump(100); // a restart would report within it
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(connect_state(0), "Connected");
}

TEST_F(connection_panel, a_search_without_devices_reports_no_device)
{
    start_without_device();
    load_panel();
    ASSERT_TRUE(wait_reports(1));
    EXPECT_FALSE(reports[0].connected);
    EXPECT_EQ(reports[0].state, 1);
    EXPECT_TRUE(player->played.isEmpty()) << "nothing was connected, so nothing went";
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(connection_panel, with_several_devices_the_user_picks_one)
{
    td_test::emulator_fixture& first = start_device(QStringLiteral("first_use"));
    class_emulator_device& second = add_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(td_test::pump_until([&] { return refresh_button()->isEnabled(); }));
    ASSERT_TRUE(td_test::pump_until([&] { return model()->rowCount() == 2; }));
    EXPECT_TRUE(reports.empty()) << "nothing starts until the user clicks a row";

    auto* table = panel->findChild<class_table_view_device_record*>("table_view_devices");
    auto click_row = [&](int r) {
        table->selectionModel()->select(model()->index(r, 1),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page()->on_table_view_devices_clicked(model()->index(r, 1));
    };
    click_row(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[0].connected);
    EXPECT_TRUE(reports[1].connected);
    const QString picked = reports[1].address;
    EXPECT_TRUE(picked == first.diag_port() || picked == second.diag_port());

    click_row(1); // the connected row: nothing happens
    EXPECT_EQ(reports.size(), 2u);

    click_row(0); // the other device: stop, then start of the other
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_FALSE(reports[2].connected);
    EXPECT_TRUE(reports[3].connected);
    EXPECT_NE(reports[3].address, picked);
    EXPECT_EQ(player->played.size(), 3) << "connect, disconnect, connect";
}

// Registry entries that give only the friendly name and the port do not say
// which ports make one device: still one row per device, on its diagnostic port,
// started without a click; two devices of one model show which is which.
TEST_F(connection_panel, without_container_ids_each_device_is_one_row_on_its_diagnostic_port)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"), false);
    ASSERT_EQ(emu.device().control("container-id off"), "container-id off");
    ASSERT_TRUE(emu.device().replug());
    make_sdk();
    load_panel();
    ASSERT_TRUE(td_test::pump_until([&] { return !reports.empty() && reports.back().connected; }, 10000))
        << "rows: " << model()->rowCount();
    EXPECT_EQ(reports.back().address, emu.diag_port());
    ASSERT_EQ(model()->rowCount(), 1);

    // A second device of the same model, also without container ids.
    class_emulator_options options;
    options.fixture_root = td_test::emulator_fixture_root();
    options.state = QStringLiteral("first_use");
    options.registry_dir = emu.registry_dir();
    options.container_id = false;
    extra_devices.push_back(std::make_unique<class_emulator_device>(options));
    class_emulator_device& second = *extra_devices.back();
    QString error;
    ASSERT_TRUE(second.start(&error)) << error.toStdString();
    ASSERT_TRUE(
        td_test::pump_until([&] { return model()->rowCount() == 2 && refresh_button()->isEnabled(); }, 10000))
        << "rows: " << model()->rowCount();
    QSet<QString> addresses;
    QSet<QString> names;
    for (int row = 0; row < model()->rowCount(); ++row) {
        addresses << model()->data(model()->index(row, 2)).toString();
        names << model()->data(model()->index(row, 1)).toString();
    }
    EXPECT_EQ(addresses, (QSet<QString>{emu.diag_port(), second.diag_port()}))
        << "a start sends DIAG frames to the row's port: never an AT port";
    EXPECT_EQ(names.size(), 2) << "the shown names tell the devices apart: "
                               << names.values().join(", ").toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(name.contains(emu.diag_port()) || name.contains(second.diag_port()))
            << name.toStdString();
    EXPECT_EQ(connect_state(0), "Connected");
    EXPECT_EQ(reports.back().address, emu.diag_port()) << "the connected device stays";
}

TEST_F(connection_panel, a_refused_or_failed_start_tells_the_user_why)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    emu.device().control("connect-answer 2");
    QString shown;
    td_test::when_modal([&](QWidget* box) {
        shown = td_test::label_texts(box);
        td_test::button_with_text(box, "Ok")->click();
    });
    load_panel();
    ASSERT_TRUE(td_test::pump_until([&] { return !shown.isEmpty(); }));
    EXPECT_TRUE(shown.contains("Information"));
    EXPECT_TRUE(shown.contains("RO Vorar can't connect to the phone, The phone is calling."));
    td_test::pump(100); // a report of the start would come within it
    // Only the stop before the start reaches the main program.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].connected);
    EXPECT_EQ(connect_state(0), "Not Connected");

    // Charging has its own message; any other failure one that says so.
    shown.clear();
    td_test::when_modal([&](QWidget* box) {
        shown = td_test::label_texts(box);
        td_test::button_with_text(box, "Ok")->click();
    });
    page()->slot_sdk_startup_result(11, class_device_property());
    EXPECT_TRUE(shown.contains("RO Vorar can't connect to the phone, The phone is charging battery."));

    emu.device().control("connect-answer 5");
    QSignalSpy started(model(), &class_table_model_device_record::signal_sdk_startup_result);
    shown.clear();
    td_test::when_modal([&](QWidget* box) {
        shown = td_test::label_texts(box);
        td_test::button_with_text(box, "Ok")->click();
    });
    page()->on_table_view_devices_clicked(QModelIndex());
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toInt(), NORVIK_FAILED);
    EXPECT_TRUE(shown.contains("RO Vorar can't connect to the phone, The phone does not answer."))
        << shown.toStdString();
    EXPECT_EQ(connect_state(0), "Not Connected");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(connection_panel, the_devices_disconnect_notice_is_reported_as_the_devices)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(wait_reports(2));
    emu.device().control("disconnect-notice");
    ASSERT_TRUE(wait_reports(3));
    EXPECT_FALSE(reports[2].connected);
    EXPECT_TRUE(reports[2].address.isEmpty());
    EXPECT_TRUE(reports[2].is_device_notify);
    EXPECT_EQ(connect_state(0), "Not Connected");
    EXPECT_EQ(player->played.last(), path("resource/sound/device_disconnect.wav"));
}

// With the plug monitor library beside the test program, as beside trail_desk.
TEST_F(connection_panel, unplugging_and_plugging_in_again_reconnects)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(wait_reports(2));
    // The plug monitor noted what is registered when the SDK started it (in its
    // constructor), so the pull below is a change.

    // The line drop stops the SDK; the removal's search finds nothing and
    // reports "no device" once more; one disconnect sound for one disconnection.
    emu.device().unplug();
    ASSERT_TRUE(wait_reports(4));
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_FALSE(reports[i].connected);
        EXPECT_FALSE(reports[i].is_device_notify);
    }
    EXPECT_EQ(player->played.count(path("resource/sound/device_disconnect.wav")), 1);

    ASSERT_TRUE(emu.device().replug());
    ASSERT_TRUE(td_test::pump_until([&] { return !reports.empty() && reports.back().connected; }));
    EXPECT_EQ(reports.back().address, emu.diag_port());
    EXPECT_EQ(player->played.count(path("resource/sound/device_connect.wav")), 2);
}

// A replug seen from outside: the device's ports come back under the same
// registry names, either rewritten at once (the files may even keep their
// inodes) or removed and written again a moment later; the program must come
// back to the device after the last one of any number of them, at any spacing.
TEST_F(connection_panel, replugs_in_either_form_and_at_any_spacing_reconnect)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(wait_reports(2));
    // A start that fails on ports that went meanwhile tells the user; close it.
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown << td_test::label_texts(box);
            if (QAbstractButton* ok = td_test::button_with_text(box, "Ok"))
                ok->click();
        }
    });
    closer.start(20);

    auto device_connected = [&] {
        return emu.device().call([](class_emulator_engine& e) { return e.state().connection.connected; });
    };
    auto reconnected = [&] {
        return !reports.empty() && reports.back().connected && reports.back().address == emu.diag_port() &&
               device_connected();
    };
    const QString in_place = QStringLiteral("replug");
    const QString removed = QStringLiteral("replug gap=300");
    struct burst
    {
        QStringList commands;
        int spacing_ms;
    };
    const burst bursts[] = {
        {{in_place, in_place, in_place}, 500},
        {{in_place, in_place}, 1000},
        {{in_place, in_place}, 2000},
        {{in_place, in_place}, 3000},
        {{in_place, in_place}, 5000},
        {{removed, removed, removed}, 500},
        {{removed, removed}, 1500},
        {{removed, removed}, 5000},
        {{in_place, removed, in_place, removed}, 1000},
    };
    for (const burst& b : bursts) {
        const std::string what =
            (b.commands.join(", ") + " every " + QString::number(b.spacing_ms) + " ms").toStdString();
        for (int i = 0; i < b.commands.size(); ++i) {
            if (i > 0)
                td_test::pump(b.spacing_ms); // the spacing asked for, not a wait for an outcome
            ASSERT_FALSE(emu.device().control(b.commands[i]).startsWith("error")) << what;
        }
        const bool back = td_test::pump_until(reconnected, 20000);
        EXPECT_TRUE(back) << what << ": the last report says connected="
                          << (reports.empty() ? -1 : int(reports.back().connected)) << ", the device "
                          << emu.device().control("status").toStdString();
        if (!back) { // as the user would, so that the next burst starts connected
            refresh_button()->click();
            ASSERT_TRUE(td_test::pump_until(reconnected, 20000)) << what;
        }
        EXPECT_EQ(model()->rowCount(), 1) << what;
    }
    if (!shown.isEmpty())
        std::cout << "messages shown meanwhile: " << shown.join(" / ").toStdString() << "\n";
}

TEST_F(connection_panel, a_plug_event_during_a_search_is_not_lost)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_emulator_misbehaviour slow;
    slow.delay_ms = 400; // the search's first question is answered late
    emu.device().misbehave(slow);
    load_panel();
    QSignalSpy single(model(), &class_table_model_device_record::signal_get_single_device);
    ASSERT_TRUE(page()->findChild<QPushButton*>() != nullptr);
    emit sdk->signal_device_plug_changed(usb_device_plugged_in); // while the first search runs
    EXPECT_FALSE(refresh_button()->isEnabled());
    ASSERT_TRUE(td_test::pump_until([&] { return single.count() == 2; })) << single.count();
    ASSERT_TRUE(td_test::pump_until([&] { return refresh_button()->isEnabled(); }));
    EXPECT_EQ(connect_state(0), "Connected");
}

TEST_F(connection_panel, a_search_overtaken_by_a_plug_change_is_not_acted_on)
{
    // The search has found the device, and before its result is handled here the
    // device goes and comes back on other ports: the result names a port that is
    // no longer the device's and could be another's. The search that the plug
    // change asks for decides instead.
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    const QString old_port = emu.diag_port();
    load_panel();
    QThread* search = page()->findChild<QThread*>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(search->wait(5000));

    // Held open, the old port keeps its number, so the device comes back on others.
    const int held = ::open(QFile::encodeName(old_port).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    emu.device().unplug();
    ASSERT_TRUE(emu.device().replug());
    ::close(held);
    ASSERT_NE(emu.diag_port(), old_port);
    emit sdk->signal_device_plug_changed(usb_device_plugged_in);

    QSignalSpy started(model(), &class_table_model_device_record::signal_sdk_startup_result);
    QString shown;
    td_test::when_modal([&](QWidget* box) {
        shown = td_test::label_texts(box);
        td_test::button_with_text(box, "Ok")->click();
    });
    ASSERT_TRUE(td_test::pump_until([&] { return !reports.empty() && reports.back().connected; }));
    EXPECT_EQ(reports.back().address, emu.diag_port());
    for (const QList<QVariant>& s : started)
        EXPECT_EQ(s[1].value<class_device_property>().device_address, emu.diag_port());
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
}

TEST_F(connection_panel, a_line_drop_during_a_search_brings_another_search)
{
    // What a search finds while the connected device's line drops may name the
    // device's old ports (a number free again may by then be another device's, or
    // the new AT port); the search after it decides, as after a plug change.
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(wait_reports(2));
    ASSERT_TRUE(td_test::pump_until([&] { return refresh_button()->isEnabled(); }));
    class_emulator_misbehaviour slow;
    slow.port = class_emulator_misbehaviour::PORT_AT;
    slow.delay_ms = 400; // the search's greeting is answered late
    emu.device().misbehave(slow);
    QSignalSpy single(model(), &class_table_model_device_record::signal_get_single_device);
    refresh_button()->click();
    emit sdk->signal_device_changed(false); // while the search runs
    ASSERT_TRUE(td_test::pump_until([&] { return single.count() == 2; })) << single.count();
    ASSERT_TRUE(td_test::pump_until(
        [&] { return !reports.empty() && reports.back().connected && refresh_button()->isEnabled(); }));
    EXPECT_EQ(reports.back().address, emu.diag_port());
}

TEST_F(connection_panel, the_panel_can_go_while_its_search_runs)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("first_use"));
    class_emulator_misbehaviour slow;
    slow.delay_ms = 300;
    emu.device().misbehave(slow);
    load_panel();
    EXPECT_FALSE(refresh_button()->isEnabled());
    panel.reset();      // waits for the search, then goes
    td_test::pump(400); // the late answer (300 ms) comes within it
    EXPECT_TRUE(reports.empty());
}

TEST_F(connection_panel, alerts_play_only_when_switched_on_and_the_file_is_there)
{
    start_without_device();
    load_panel();
    ASSERT_TRUE(wait_reports(1));
    const QString sound = path("resource/sound/device_connect.wav");
    struct
    {
        const char* switch_value; // null: the key is removed
        QString file;
        bool plays;
    } cases[] = {
        {"1", sound, true},
        {"0", sound, false},
        {"true", sound, false},
        {nullptr, sound, false},
        {"1", path("resource/sound/missing.wav"), false},
        {"1", QString(), false},
        {"1", "./resource/sound/device_connect.wav", true}, // under the program folder
    };
    for (const auto& c : cases) {
        player->played.clear();
        set_config("connect_alert_file", c.file);
        if (c.switch_value) {
            set_config("connect_alert_switch", c.switch_value);
        } else {
            QFile f(path("config/app_config.xml"));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(f.readAll());
            f.close();
            text.remove(QRegularExpression("<connect_alert_switch>[^<]*</connect_alert_switch>"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text.toUtf8());
        }
        panel->slot_play_connect_audio_prompt();
        EXPECT_EQ(player->played, c.plays ? QStringList{sound} : QStringList{})
            << (c.switch_value ? c.switch_value : "(none)") << " " << c.file.toStdString();
    }
    // The disconnect alert reads its own keys.
    player->played.clear();
    set_config("disconnect_alert_switch", "0");
    panel->slot_play_disconnect_audio_prompt();
    EXPECT_TRUE(player->played.isEmpty());
}

// The program's own player on a machine that may have no sound card, told that
// it has an output: it plays into GStreamer's fallback, and an unplayable file
// is not played, without a message, a hang or a crash.
TEST_F(connection_panel, the_real_player_neither_hangs_nor_fails_without_a_sound_card)
{
    class_sound_output::set_probe([] { return true; });
    struct machine_again
    {
        ~machine_again() { class_sound_output::set_probe(nullptr); }
    } restore;
    class_alert_player_phonon player;
    // GStreamer is started by the first sound, not by the page.
    EXPECT_EQ(player.findChild<Phonon::MediaObject*>(), nullptr);
    bool played = false;
    // Each sound has a media object of its own; the one before goes.
    Phonon::MediaObject* media = nullptr;
    auto play = [&](const QString& file) {
        player.play(file);
        const QList<Phonon::MediaObject*> all = player.findChildren<Phonon::MediaObject*>();
        media = all.isEmpty() ? nullptr : all.last();
        if (!media)
            return;
        // The back-end's state changes arrive through the event loop, after play returns.
        played = media->state() == Phonon::PlayingState;
        QObject::connect(media, &Phonon::MediaObject::stateChanged, [&](Phonon::State now, Phonon::State) {
            played = played || now == Phonon::PlayingState;
        });
    };
    play(td_test::dist_dir() + "/resource/sound/device_connect.wav");
    ASSERT_NE(media, nullptr);
    ASSERT_TRUE(td_test::pump_until([&] { return played || media->state() == Phonon::ErrorState; }));
    EXPECT_EQ(media->errorType(), Phonon::NoError) << media->errorString().toStdString();
    ASSERT_TRUE(td_test::pump_until([&] { return media->state() == Phonon::StoppedState; }));

    QTemporaryFile not_sound;
    ASSERT_TRUE(not_sound.open());
    not_sound.write("this is not a sound");
    not_sound.flush();
    played = false;
    play(not_sound.fileName());
    td_test::pump(500); // a sound would start within it
    EXPECT_EQ(player.findChildren<Phonon::MediaObject*>().size(), 1);
    EXPECT_FALSE(played);
    EXPECT_TRUE(media->state() == Phonon::StoppedState || media->state() == Phonon::ErrorState)
        << media->state();
}

TEST_F(connection_panel, skins_apply_to_the_panel_and_its_page_or_change_nothing)
{
    start_without_device();
    load_panel();
    QSignalSpy passed(panel.get(), &class_widget_connection_main::signal_change_skin);
    panel->slot_change_skin(0);
    EXPECT_EQ(passed.count(), 1);
    EXPECT_TRUE(panel->styleSheet().contains("#widget_connection_main_background"));
    EXPECT_TRUE(page()->styleSheet().contains("#button_devices_refresh_usb"));

    // A skin whose sheet is not there: a debug line, and both keep their look.
    const QString before = page()->styleSheet();
    td_test::debug_capture log;
    panel->slot_change_skin(7);
    EXPECT_EQ(passed.count(), 1);
    EXPECT_TRUE(panel->styleSheet().contains("#widget_connection_main_background"));
    EXPECT_EQ(page()->styleSheet(), before);
    EXPECT_TRUE(log.contains("slot_change_skin::open qss file fail::"));
}

TEST_F(connection_panel, a_language_change_keeps_what_the_button_and_the_label_say)
{
    start_device(QStringLiteral("first_use"));
    load_panel();
    ASSERT_TRUE(wait_reports(2));
    auto* label = page()->findChild<QLabel*>("label_select_device_usb");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page(), &change);
    EXPECT_EQ(refresh_button()->text(), "Refresh Device List");
    EXPECT_TRUE(refresh_button()->isEnabled());
    EXPECT_EQ(label->text(), "Please select the device");

    // A failed search says so, a search under way too, through the change.
    page()->slot_get_devices_fail();
    refresh_button()->click();
    QApplication::sendEvent(page(), &change);
    EXPECT_EQ(refresh_button()->text(), "Search...");
    EXPECT_FALSE(refresh_button()->isEnabled());
    EXPECT_EQ(label->text(), "Please refresh device list");
    ASSERT_TRUE(td_test::pump_until([&] { return refresh_button()->isEnabled(); }));
}

} // namespace
