#pragma once

// What the geo-fencing tests share: the simulated device logged in (the
// position settings' fixture), its fences seen and set directly, the panel as
// load_plugin makes it over a program folder whose js_gps/ is the built map
// page, the page's messages and state, and a fake geocoding service on the
// loopback address.
#include "class_fencing_data_model.h"
#include "class_fencing_view.h"
#include "class_geo_fencing_main.h"
#include "gps_view.h"
#include "position_fixture.h"
#include "test_pki.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

class zones_fixture : public position_fixture
{
protected:
    using message = QPair<QString, QMap<QString, QVariant>>;

    void SetUp() override
    {
        position_fixture::SetUp();
        // The page as built (Leaflet, the offline map, the fence layer).
        ASSERT_TRUE(QFile::link(td_test::dist_dir() + "/js_gps", path("js_gps")));
        // No tiles from the network in tests; no geocoding service unless a test sets one.
        set_config("tile_url", "");
    }
    void TearDown() override
    {
        flags.reset();
        panel.reset();
        geocoder.reset();
        position_fixture::TearDown();
        EXPECT_TRUE(console_lines().isEmpty()) << "the page wrote to its console:\n"
                                               << console_lines().join('\n').toStdString();
    }

    // --- the device's fences ---

    static emulator_fence fence(quint16 id, const QString& name, const QList<emulator_circle>& circles)
    {
        emulator_fence f;
        f.id = id;
        f.number = quint16(500 + id);
        f.name = name;
        f.circles = circles;
        f.option = 1;
        return f;
    }
    static QList<emulator_circle> three_circles()
    {
        return {{139.7671, 35.6812, 300}, {139.7700, 35.6850, 200}, {139.7620, 35.6790, 150}};
    }
    void set_fences(const QList<emulator_fence>& fences)
    {
        emu->device().call([&](class_emulator_engine& e) {
            auto& list = e.state().fencing.fences;
            list.items = fences;
            for (const emulator_fence& f : fences)
                list.next_id = qMax<quint16>(list.next_id, quint16(f.id + 1));
        });
    }
    QList<emulator_fence> device_fences()
    {
        return emu->device().call([](class_emulator_engine& e) { return e.state().fencing.fences.items; });
    }
    QList<emulator_fence> numbered_fences(int n)
    {
        QList<emulator_fence> out;
        for (int i = 1; i <= n; ++i)
            out << fence(quint16(i), QString("Fence %1").arg(i), {{139.7 + i * 0.01, 35.6, qint16(100 + i)}});
        return out;
    }

    // --- the panel ---

    void make_panel()
    {
        panel.reset(static_cast<class_geo_fencing_main*>(make_geo_fencing_panel(sdk.get(), nullptr)));
        panel->resize(1000, 760);
        flags = std::make_unique<QSignalSpy>(panel.get(), &class_geo_fencing_main::signal_content_changed);
        QObject::connect(view(), &gps_view::signal_script_call_back,
                         [this](const QString& name, const QMap<QString, QVariant>& args) {
                             page_messages.append(message(name, args));
                             if (name == "CIRCLE_NUM")
                                 last_count_at = ++sequence;
                         });
        QObject::connect(panel.get(), &class_geo_fencing_main::signal_call_js,
                         [this](const QString& name, const QMap<QString, QVariant>& args) {
                             calls.append(message(name, args));
                             if (name == "add_circle")
                                 last_add_at = ++sequence;
                         });
    }
    // Shown as its tab shows it, and the first fence's circles on the map.
    void show_panel(int circles = -1)
    {
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        if (circles >= 0) {
            ASSERT_TRUE(wait_for_map(circles));
        }
    }
    // The map page shows the fence: ready, circles drawn and counted to the panel.
    bool wait_for_map(int circles, int ms = 15000)
    {
        return td_test::pump_until(
            [&] {
                const QVariantMap s = fence_state();
                return s.value("active").toBool() && s.value("circles").toList().size() == circles &&
                       panel->queued_page_calls().isEmpty() && !view()->is_loading() && count_settled();
            },
            ms);
    }
    // The page has reported its circle count since it last received circles.
    bool count_settled() const { return last_add_at < 0 || last_count_at > last_add_at; }
    template <typename T>
    T* w(const char* name)
    {
        return child<T>(panel.get(), name);
    }
    gps_view* view() { return w<gps_view>("view_gps"); }
    class_fencing_view* list() { return w<class_fencing_view>("list_fence"); }
    class_fencing_data_model* model() { return class_fencing_data_model::get_instance(); }
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < model()->rowCount(); ++r)
            out << model()->index(r, 0).data().toString();
        return out;
    }
    int selected_row()
    {
        const QModelIndex s = list()->selected_index();
        return s.isValid() ? s.row() : -1;
    }
    bool flag() const { return !flags->isEmpty() && flags->last().at(0).toBool(); }
    void click(const char* button) { w<QPushButton>(button)->click(); }
    // Runs act with these dialogs answered in turn, and checks they all came.
    // One script at a time: a finished script that is still alive refuses the
    // next one's dialogs.
    using dialog_step = std::pair<QString, td_test::dialog_script::action>;
    static void with_dialogs(const std::function<void()>& act, std::initializer_list<dialog_step> steps)
    {
        td_test::dialog_script script;
        for (const dialog_step& s : steps)
            script.then(s.first, s.second);
        act();
        finish(script);
    }
    // A press on a cell of the list, as the user makes it.
    void press(int row, int column)
    {
        const QPoint at = list()->visualRect(model()->index(row, column)).center();
        QTest::mousePress(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // --- the page ---

    QVariant eval(const QString& script) { return view()->page()->mainFrame()->evaluateJavaScript(script); }
    QVariantMap fence_state()
    {
        return eval("typeof td_fence_state === 'function' ? td_fence_state() : ({})").toMap();
    }
    QVariantList page_circles() { return eval("all_circles()").toList(); }
    int count_of(const QString& name, const QList<message>& list) const
    {
        int n = 0;
        for (const message& m : list)
            n += m.first == name ? 1 : 0;
        return n;
    }
    QStringList console_lines() const
    {
        QStringList out;
        for (const QString& l : capture.lines())
            if (l.contains("js console:") || l.contains("js alert:"))
                out << l;
        return out;
    }
    // A click on the map at a pixel of the view.
    void click_map(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(view(), at);
        QTest::mousePress(view(), button, Qt::NoModifier, at);
        // The window system follows a right press with a context menu event.
        if (button == Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view()->mapToGlobal(at));
            QApplication::sendEvent(view(), &menu);
        }
        QTest::mouseRelease(view(), button, Qt::NoModifier, at);
    }
    // A drag on the map from one pixel of the view to another, in steps.
    void drag_map(const QPoint& from, const QPoint& to)
    {
        QTest::mouseMove(view(), from);
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view(), &move);
            td_test::pump(20); // the pace of a hand's drag
        }
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents(); // the page takes the release at once; callers wait for its effect
    }
    QPoint circle_centre(int k) const
    {
        const QVariantMap c =
            const_cast<zones_fixture*>(this)->fence_state().value("circles").toList().value(k).toMap();
        return QPoint(qRound(c.value("x").toDouble()), qRound(c.value("y").toDouble()));
    }
    QPoint circle_edge(int k) const
    {
        const QVariantMap c =
            const_cast<zones_fixture*>(this)->fence_state().value("circles").toList().value(k).toMap();
        return QPoint(qRound(c.value("edge_x").toDouble()), qRound(c.value("edge_y").toDouble()));
    }

    // --- the geocoding service ---

    // A fake service on the loopback address, trusted through the test CA, set in
    // app_config.xml before the panel is made.
    void start_geocoder(int timeout_ms = 10000)
    {
        ASSERT_TRUE(td_test::pki().ok) << "openssl could not make the test CA";
        ASSERT_TRUE(td_test::trust_test_ca());
        geocoder = td_test::make_trusted_server();
        set_config("geocoding_host", geocoder->host());
        set_config("geocoding_timeout_ms", QString::number(timeout_ms));
        qunsetenv("https_proxy");
        qunsetenv("HTTPS_PROXY");
    }
    static QByteArray geocode_answer(const QList<QPair<QString, QPointF>>& places)
    {
        QByteArray body =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>OK</status>\n";
        for (const auto& p : places)
            body += " <result>\n  <formatted_address>" + p.first.toHtmlEscaped().toUtf8() +
                    "</formatted_address>\n  <geometry><location><lat>" +
                    QByteArray::number(p.second.y(), 'f', 7) + "</lat><lng>" +
                    QByteArray::number(p.second.x(), 'f', 7) + "</lng></location></geometry>\n </result>\n";
        return body + "</GeocodeResponse>\n";
    }
    static td_test::fake_response xml(const QByteArray& body, int status = 200)
    {
        td_test::fake_response r;
        r.status = status;
        r.body = body;
        r.content_type = "application/xml; charset=UTF-8";
        return r;
    }

    td_test::debug_capture capture;
    std::unique_ptr<class_geo_fencing_main> panel;
    std::unique_ptr<QSignalSpy> flags;
    std::unique_ptr<td_test::fake_https_server> geocoder;
    QList<message> page_messages;
    QList<message> calls;
    // When the last circle went to the page and the last count came back.
    int sequence = 0;
    int last_add_at = -1;
    int last_count_at = -1;
};
