// The address search of the geo-fencing page against a fake geocoding service
// on the loopback address (HTTPS with a test CA): the request and its encoding,
// one request at a time with a time-out, the answer in the pop-up list, a
// circle placed at the chosen address, and what happens without a service or
// with a bad one.
#include "class_geocoding_service.h"
#include "line_edit_ex.h"
#include "zones_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

namespace {

const QPointF tokyo(139.7671, 35.6812);
const QPointF osaka(135.4959, 34.7025);
const QPointF nagoya(136.8815, 35.1709);

class zones_address_test : public zones_fixture
{
protected:
    void TearDown() override
    {
        zones_fixture::TearDown();
        model()->set_bl_interface(nullptr);
    }
    // The service answers every request with these places, after delay_ms.
    void answer_with(const QList<QPair<QString, QPointF>>& places, int delay_ms = 0, int status = 200)
    {
        const QByteArray body = geocode_answer(places);
        geocoder->set_handler([body, delay_ms, status](const td_test::fake_request&) {
            td_test::fake_response r = xml(body, status);
            r.delay_ms = delay_ms;
            return r;
        });
    }
    void open_with_service(int timeout_ms = 10000)
    {
        connect_device();
        start_geocoder(timeout_ms);
        set_fences({fence(1, "Home", three_circles())});
        make_panel();
        show_panel(3);
    }
    line_edit_ex* field() { return w<line_edit_ex>("lineEdit"); }
    void type(const QString& text)
    {
        field()->setFocus();
        // One key per character, as typed; QTest's key clicks take Latin-1 only.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field(), &release);
        }
    }
    QStringList offered()
    {
        auto* c = qobject_cast<completer_ex*>(field()->get_completer());
        return c ? c->list_model.stringList() : QStringList();
    }
    bool popup_open()
    {
        QCompleter* c = field()->get_completer();
        return c && c->popup()->isVisible();
    }
    QList<td_test::fake_request> asked() { return geocoder->requests_to("/maps/api/geocode/xml"); }
};

TEST_F(zones_address_test, the_typed_address_is_asked_once_at_a_time_as_a_query_value)
{
    open_with_service();
    answer_with({{"東京都千代田区丸の内", tokyo}}, 400);
    const QString text = QStringLiteral("丸の内 1-9&sensor=true#x+y");
    type(text);
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == 2 && !offered().isEmpty(); }));
    td_test::pump(600); // a third request would be sent within it
    const QList<td_test::fake_request> requests = asked();
    // The first letter, then, once it was answered, the whole text: what was typed in between is never asked.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(QString::fromUtf8(requests[0].query_value("address")), text.left(1));
    EXPECT_EQ(QString::fromUtf8(requests[1].query_value("address")), text);
    for (const td_test::fake_request& r : requests) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.query_value("sensor"), "false");
        EXPECT_EQ(r.query_value("language"), "ja");
        EXPECT_EQ(r.query_value("region"), "jp");
        EXPECT_FALSE(r.target.contains("key=")) << "no key configured, none sent";
        // The keys in their order, nothing the text added.
        const QByteArray query = r.target.mid(r.target.indexOf('?') + 1);
        QList<QByteArray> keys;
        for (const QByteArray& pair : query.split('&'))
            keys << pair.left(pair.indexOf('='));
        EXPECT_EQ(keys, (QList<QByteArray>{"address", "sensor", "language", "region"}))
            << r.target.constData();
    }
    EXPECT_EQ(offered(), QStringList({"東京都千代田区丸の内"}));
    // Text set by the program is no request.
    field()->setText("set by code");
    td_test::pump(300); // a request would be sent within it
    EXPECT_EQ(asked().size(), 2);
}

TEST_F(zones_address_test, a_chosen_address_becomes_a_circle_at_its_place_and_is_saved)
{
    open_with_service();
    answer_with({{"東京駅", tokyo}, {"大阪駅", osaka}, {"名古屋駅", nagoya}});
    type("eki");
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() >= 1 && popup_open(); }));
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == 2 || offered().size() == 3; }));
    EXPECT_TRUE(td_test::pump_until([&] { return offered().size() == 3; }));
    EXPECT_EQ(offered(), QStringList({"東京駅", "大阪駅", "名古屋駅"}));
    QAbstractItemView* popup = field()->get_completer()->popup();
    EXPECT_EQ(popup->currentIndex().row(), 0);
    EXPECT_EQ(popup->model()->rowCount(), 3);
    EXPECT_EQ(field()->get_completer()->maxVisibleItems(), 20);

    // The second one picked in the pop-up, as the user does.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 4; }));
    EXPECT_EQ(count_of("add_circle_by_addr", calls), 1);
    for (const message& m : calls)
        if (m.first == "add_circle_by_addr") {
            EXPECT_EQ(m.second.value("address").toString(), "大阪駅");
            EXPECT_DOUBLE_EQ(m.second.value("lat").toDouble(), osaka.y());
            EXPECT_DOUBLE_EQ(m.second.value("lng").toDouble(), osaka.x());
        }
    EXPECT_EQ(count_of("ADDRESS_RECIVED", page_messages), 1);
    EXPECT_EQ(field()->text(), "") << "emptied on the page's answer";
    const QVariantMap placed = page_circles()[3].toMap();
    EXPECT_NEAR(placed.value("lat").toDouble(), osaka.y(), 1e-7);
    EXPECT_NEAR(placed.value("lng").toDouble(), osaka.x(), 1e-7);
    EXPECT_TRUE(flag());
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    const emulator_fence stored = device_fences()[0];
    ASSERT_EQ(stored.circles.size(), 4);
    EXPECT_NEAR(stored.circles[3].latitude, osaka.y(), 1e-7);
    EXPECT_EQ(stored.circles[3].radius, placed.value("radius").toInt());
}

TEST_F(zones_address_test, service_answers_reach_the_page_as_text)
{
    open_with_service();
    const QString hostile =
        QStringLiteral("<img src=x onerror=\"main_windows_obj.slot_fire_back('CIRCLE_NUM', "
                       "{num: 10})\"><script>alert(1)</script>'); alert('x");
    answer_with({{hostile, tokyo}});
    type("x");
    ASSERT_TRUE(td_test::pump_until([&] { return offered().size() == 1; }));
    EXPECT_EQ(offered().first(), hostile);
    panel->slot_set_address(hostile);
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 4; }));
    td_test::pump(300); // a script run from the title would show within it
    // Kept as the circle's title, never run: no alert, no message the page did not send itself.
    const QVariantList circles = fence_state().value("circles").toList();
    EXPECT_EQ(circles[3].toMap().value("title").toString(), hostile);
    EXPECT_EQ(eval("document.querySelectorAll('img[src=\"x\"]').length").toInt(), 0);
    EXPECT_EQ(eval("document.body.innerHTML.indexOf('<img src')").toInt(), -1) << "no element of the answer";
    for (const message& m : page_messages) {
        if (m.first == "CIRCLE_NUM") {
            EXPECT_LT(m.second.value("num").toInt(), 10);
        }
    }
    EXPECT_TRUE(field()->isEnabled());
    // An address that is not in the list is not placed.
    panel->slot_set_address("somewhere else");
    td_test::pump(200); // a placing would be sent within it
    EXPECT_EQ(count_of("add_circle_by_addr", calls), 1);
}

TEST_F(zones_address_test, failures_of_the_service_leave_the_list_as_it_was)
{
    open_with_service(800);
    answer_with({{"東京駅", tokyo}});
    type("a");
    ASSERT_TRUE(td_test::pump_until([&] { return offered().size() == 1; }));

    // Not found: nothing changes.
    answer_with({{"大阪駅", osaka}}, 0, 404);
    type("b");
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == 2; }));
    td_test::pump(300); // a change of the list would come within it
    EXPECT_EQ(offered(), QStringList({"東京駅"}));

    // Not XML: the list is emptied.
    geocoder->set_handler([](const td_test::fake_request&) { return xml("<<< not xml"); });
    type("c");
    ASSERT_TRUE(td_test::pump_until([&] { return offered().isEmpty(); }));

    // No answer at all: ended at the time-out; meanwhile nothing more is sent.
    answer_with({{"東京駅", tokyo}});
    geocoder->set_handler([](const td_test::fake_request&) {
        td_test::fake_response r;
        r.hang = true;
        return r;
    });
    const int before = asked().size();
    type("d");
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == before + 1; }));
    type("e");
    td_test::pump(200); // nothing more is sent within it
    EXPECT_EQ(asked().size(), before + 1) << "one request at a time";
    // After the time-out the latest text is asked again, and answered.
    answer_with({{"名古屋駅", nagoya}});
    ASSERT_TRUE(td_test::pump_until([&] { return offered() == QStringList({"名古屋駅"}); }));
    EXPECT_EQ(QString::fromUtf8(asked().last().query_value("address")), "abcde");
    EXPECT_EQ(asked().size(), before + 2);
}

TEST_F(zones_address_test, every_failure_of_the_service_is_said_under_the_field)
{
    open_with_service(800);
    QLabel* said = w<QLabel>("address_status");
    ASSERT_NE(said, nullptr);
    EXPECT_FALSE(said->isVisible());
    struct
    {
        td_test::fake_response answer;
        QString text;
    } cases[] = {
        {xml(geocode_answer({{"大阪駅", osaka}}), 404),
         "The address search service refused the request (HTTP 404)."},
        // Said to be 50 MB, then nothing more: the length alone ends it, long before the time-out.
        {[] {
             td_test::fake_response r = xml("<?xml version=\"1.0\"?>");
             r.said_length = 50 * 1024 * 1024;
             r.keep_open = true;
             return r;
         }(),
         "The address search service's answer was too large."},
        {xml("<<< not xml"), "The address search service's answer cannot be read."},
        {xml(QByteArray(int(class_geocoding_service::max_answer_bytes) * 3, ' ')),
         "The address search service's answer was too large."},
        {[] {
             td_test::fake_response r;
             r.hang = true;
             return r;
         }(),
         "The address search service did not answer in time."},
    };
    for (const auto& c : cases) {
        const td_test::fake_response answer = c.answer;
        geocoder->set_handler([answer](const td_test::fake_request&) { return answer; });
        type("a");
        EXPECT_TRUE(td_test::pump_until([&] { return said->isVisible() && said->text() == c.text; }, 10000))
            << qPrintable(c.text) << " / " << qPrintable(said->text());
    }
    // An answer that reads: the word goes.
    answer_with({{"東京駅", tokyo}});
    type("b");
    EXPECT_TRUE(td_test::pump_until([&] { return offered() == QStringList({"東京駅"}); }));
    EXPECT_FALSE(said->isVisible());
}

TEST_F(zones_address_test, a_service_nobody_answers_for_is_said_under_the_field)
{
    connect_device();
    start_geocoder();
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    set_config("geocoding_host", "127.0.0.1:" + QString::number(port));
    set_fences({fence(1, "Home", three_circles())});
    make_panel();
    show_panel(3);
    type("a");
    QLabel* said = w<QLabel>("address_status");
    EXPECT_TRUE(td_test::pump_until(
        [&] { return said->isVisible() && said->text() == "The address search service cannot be reached."; },
        10000))
        << qPrintable(said->text());
}

TEST_F(zones_address_test, a_server_that_is_not_trusted_gives_no_addresses)
{
    connect_device();
    start_geocoder();
    auto rogue = td_test::make_untrusted_server();
    rogue->set_handler([](const td_test::fake_request&) { return xml(geocode_answer({{"東京駅", tokyo}})); });
    set_config("geocoding_host", rogue->host());
    set_fences({fence(1, "Home", three_circles())});
    make_panel();
    show_panel(3);
    type("a");
    ASSERT_TRUE(td_test::pump_until([&] { return rogue->failed_handshakes() >= 1; }));
    EXPECT_TRUE(td_test::pump_until([&] {
        return w<QLabel>("address_status")->text() == "The address search service's certificate was refused.";
    }));
    EXPECT_TRUE(rogue->requests().isEmpty());
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_EQ(w<QLabel>("address_status")->text(), "The address search service's certificate was refused.");
    // The next edit may ask again: the refused request ended.
    type("b");
    ASSERT_TRUE(td_test::pump_until([&] { return rogue->failed_handshakes() >= 2; }));
}

TEST_F(zones_address_test, the_key_goes_as_a_query_value_and_the_field_follows_the_circle_limit)
{
    connect_device();
    start_geocoder();
    // The settings file's own text: the key's "&" written as XML writes it.
    set_config("geocoding_key", "secret&amp;key=2");
    QList<emulator_circle> ten;
    for (int k = 0; k < 10; ++k)
        ten << emulator_circle{139.70 + 0.005 * k, 35.68, 100};
    set_fences({fence(1, "Full", ten), fence(2, "Home", three_circles())});
    answer_with({{"東京駅", tokyo}});
    make_panel();
    show_panel(10);
    EXPECT_FALSE(field()->isEnabled()) << "ten circles: no more by address";
    click_map(QPoint(view()->width() / 5, view()->height() / 5));
    td_test::pump(200); // a circle would be drawn within it
    EXPECT_EQ(page_circles().size(), 10) << "nor by a click";
    press(1, 0);
    ASSERT_TRUE(wait_for_map(3));
    EXPECT_TRUE(field()->isEnabled());
    type("a");
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == 1; }));
    EXPECT_EQ(asked()[0].query_value("key"), "secret&key=2");
    // The key is no part of what is written to the debug log.
    for (const QString& line : capture.lines())
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
}

TEST_F(zones_address_test, without_a_service_the_field_says_so_and_the_rest_works)
{
    connect_device();
    set_fences({fence(1, "Home", three_circles())});
    make_panel();
    show_panel(3);
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_EQ(field()->placeholderText(), "No address search service is configured.");
    click_map(QPoint(view()->width() / 4, view()->height() / 4));
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 4; }));
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    EXPECT_EQ(device_fences()[0].circles.size(), 4);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(panel.get(), &change);
    EXPECT_EQ(field()->placeholderText(), "No address search service is configured.");
}

TEST_F(zones_address_test, a_request_out_ends_when_the_page_is_left_and_when_the_panel_goes)
{
    open_with_service();
    geocoder->set_handler([](const td_test::fake_request&) {
        td_test::fake_response r;
        r.hang = true;
        return r;
    });
    type("a");
    ASSERT_TRUE(
        td_test::pump_until([&] { return asked().size() == 1 && geocoder->open_connections() == 1; }));
    // Another tab: the request is dropped at once, not at its time-out, and the
    // next edit asks again.
    panel->hide();
    EXPECT_TRUE(td_test::pump_until([&] { return geocoder->open_connections() == 0; }));
    show_panel(3);
    type("b");
    ASSERT_TRUE(
        td_test::pump_until([&] { return asked().size() == 2 && geocoder->open_connections() == 1; }));
    panel.reset();
    EXPECT_TRUE(td_test::pump_until([&] { return geocoder->open_connections() == 0; }))
        << "the request outlived the panel";
}

TEST_F(zones_address_test, every_reply_is_released_answered_timed_out_or_aborted)
{
    start_geocoder(500);
    QNetworkAccessManager network;
    class_geocoding_service service(&network);
    ASSERT_TRUE(service.available());
    EXPECT_EQ(service.timeout_ms(), 500);
    QSignalSpy answered(&service, &class_geocoding_service::signal_answered);
    auto replies_left = [&] { return network.findChildren<QNetworkReply*>().size(); };

    answer_with({{"東京駅", tokyo}});
    ASSERT_TRUE(service.ask("a"));
    EXPECT_FALSE(service.ask("b")) << "one at a time";
    ASSERT_TRUE(td_test::pump_until([&] { return answered.size() == 1; }));
    EXPECT_EQ(answered[0].at(0).toString(), "a");
    EXPECT_TRUE(td_test::pump_until([&] { return replies_left() == 0; }));

    geocoder->set_handler([](const td_test::fake_request&) {
        td_test::fake_response r;
        r.hang = true;
        return r;
    });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(service.ask("c"));
    ASSERT_TRUE(td_test::pump_until([&] { return answered.size() == 2; }));
    EXPECT_GE(clock.elapsed(), 450) << "ended by its time-out";
    EXPECT_FALSE(service.busy());
    EXPECT_TRUE(td_test::pump_until([&] { return replies_left() == 0; }));

    ASSERT_TRUE(service.ask("d"));
    ASSERT_TRUE(td_test::pump_until([&] { return asked().size() == 3; }));
    // From an event, as the panel ends it (a hide, a logout, its end).
    QTimer::singleShot(0, &service, [&] { service.abort(); });
    ASSERT_TRUE(td_test::pump_until([&] { return !service.busy(); }));
    EXPECT_TRUE(td_test::pump_until([&] { return replies_left() == 0; }));
    td_test::pump(700); // a report would come within it
    EXPECT_EQ(answered.size(), 2) << "an aborted request is not reported";
}

TEST(line_edit_ex_test, the_field_leaves_the_pop_up_its_keys)
{
    QWidget window;
    auto* edit = new line_edit_ex(&window);
    window.resize(400, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* first = new completer_ex(&window);
    first->setModel(&first->list_model);
    first->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    edit->set_completer(first);
    EXPECT_EQ(edit->get_completer(), first);
    EXPECT_EQ(static_cast<QLineEdit*>(edit)->completer(), nullptr) << "not QLineEdit's own completer";
    edit->set_completion_list({"one", "two", "three"});
    ASSERT_TRUE(first->popup()->isVisible());
    EXPECT_EQ(first->completion_list, QStringList({"one", "two", "three"}));
    EXPECT_EQ(first->popup()->currentIndex().row(), 0);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    edit->setText("typed");
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "typed");
    EXPECT_TRUE(first->popup()->isVisible());
    QTest::keyClick(edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(first->popup()->isVisible());
    // An entry chosen fills the field, selected, and counts as no typing.
    QSignalSpy edits(edit, &QLineEdit::textEdited);
    emit first->activated(QStringLiteral("two"));
    EXPECT_EQ(edit->text(), "two");
    EXPECT_EQ(edit->selectedText(), "two");
    EXPECT_TRUE(edits.isEmpty());
    // Another completer takes the place of the first, which no longer reaches the field.
    auto* second = new completer_ex(&window);
    second->setModel(&second->list_model);
    edit->set_completer(second);
    emit first->activated(QStringLiteral("one"));
    EXPECT_EQ(edit->text(), "two");
}

} // namespace
