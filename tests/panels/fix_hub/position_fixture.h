#pragma once

// What the tests of the position settings share: the simulated device started
// on the SDK and logged in, its positioning state seen and set directly, the
// requests it received by command, and answers to the pages' dialogs.
#include "class_emulator_device.h"
#include "panel_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class position_fixture : public td_test::panel_fixture
{
protected:
    void TearDown() override
    {
        emu = nullptr;
        td_test::panel_fixture::TearDown();
    }

    // The device in state, started on the SDK as the connection panel starts
    // it; login: logged in as the login panel does it.
    void connect_device(const QString& state = QStringLiteral("demo"), bool login = true)
    {
        emu = &td_test::panel_fixture::connect_device(state);
        ASSERT_FALSE(HasFailure());
        if (login)
            log_in();
    }
    void log_in()
    {
        int answer = -1;
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
        ASSERT_TRUE(sdk->device_connection_get_login_status());
    }
    void log_out() { ASSERT_EQ(sdk->device_connection_logout_device(), NORVIK_OK); }

    // The device's own positioning state, read and written on its thread.
    emulator_positioning_state positioning()
    {
        return emu->device().call([](class_emulator_engine& e) { return e.state().positioning; });
    }
    void set_schedules(const QList<emulator_schedule>& schedules)
    {
        emu->device().call([&](class_emulator_engine& e) {
            auto& list = e.state().positioning.schedules;
            list.items = schedules;
            for (const emulator_schedule& s : schedules)
                list.next_id = qMax<quint16>(list.next_id, quint16(s.id + 1));
        });
    }
    void set_continuous(quint16 interval, quint32 duration)
    {
        emu->device().call([&](class_emulator_engine& e) {
            e.state().positioning.continuous_interval = interval;
            e.state().positioning.continuous_duration = duration;
        });
    }
    static emulator_schedule schedule(quint16 id, const QString& name, const QString& window = "08:00-08:00",
                                      quint16 interval = 1440, quint8 days = 127)
    {
        emulator_schedule s;
        s.id = id;
        s.number = quint16(100 + id);
        s.name = name;
        s.start_year = 2024;
        s.start_month = 4;
        s.start_day = 1;
        s.start_hour = quint8(window.mid(0, 2).toInt());
        s.start_minute = quint8(window.mid(3, 2).toInt());
        s.end_hour = quint8(window.mid(6, 2).toInt());
        s.end_minute = quint8(window.mid(9, 2).toInt());
        s.interval = interval;
        s.week_days = days;
        return s;
    }

    // The device's positioning requests (subsystem 0xD9) of command since the last clear.
    QList<QByteArray> requests_of(int command)
    {
        QList<QByteArray> out;
        for (const class_emulator_request& r : emu->device().requests())
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[0]) == 0x4B && quint8(r.packet[1]) == 0xD9 &&
                (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command)
                out << r.packet;
        return out;
    }
    // The next request of command on the diagnostic port is refused (a failed exchange).
    void refuse_next(int command, int count = 1)
    {
        emu->device().control(
            QStringLiteral("reject 13 on=D9:%1 count=%2").arg(command, 4, 16, QLatin1Char('0')).arg(count));
    }

    // Dialog steps: answer a question, or take a notice (its text checked).
    static td_test::dialog_script::action answer(const QString& button, const QString& text = QString())
    {
        return [button, text](QWidget* d) {
            if (!text.isEmpty()) {
                EXPECT_TRUE(td_test::label_texts(d).contains(text)) << td_test::label_texts(d).toStdString();
            }
            QAbstractButton* b = td_test::button_with_text(d, button);
            ASSERT_NE(b, nullptr) << button.toStdString();
            b->click();
        };
    }
    static td_test::dialog_script::action notice(const QString& text)
    {
        return [text](QWidget* d) {
            EXPECT_TRUE(td_test::label_texts(d).contains(text)) << td_test::label_texts(d).toStdString();
            static_cast<QDialog*>(d)->done(0);
        };
    }

    template <typename T>
    static T* child(QWidget* parent, const char* name)
    {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    td_test::emulator_fixture* emu = nullptr;
};
