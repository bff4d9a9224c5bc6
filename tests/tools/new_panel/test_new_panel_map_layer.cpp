// A panel made by tools/new_panel/new_panel.sh that names a layer script of
// its own web/ as a map layer and links td_map_view and td_social, with
// nothing edited outside its folder: its program folder's map page loads the
// layer after the page's script, the layer hears of the map and answers its
// own message, and the panel's code reaches the social library.
#include "map_page_fixture.h"
#include "probe_map_posting.h"

#include <QFile>
#include <QFileInfo>

namespace {

class new_panel_map_layer : public map_page_fixture
{
protected:
    // The new panel's program folder has its index.html and layer; the page's
    // own files and Leaflet come from the build's program folder beside them.
    QUrl layer_page_url()
    {
        const QString own = QStringLiteral(TD_NEW_PANEL_DIST "/js_gps/");
        const QString shared = td_test::dist_dir() + QStringLiteral("/js_gps/");
        EXPECT_TRUE(page_dir.isValid());
        for (const char* name : {"index.html", "td_probe_layer.js"})
            EXPECT_TRUE(QFile::copy(own + name, page_dir.filePath(name))) << name;
        for (const char* name : {"td_map.js", "td_map.css", "leaflet", "base_map"})
            EXPECT_TRUE(QFile::link(shared + name, page_dir.filePath(name))) << name;
        return QUrl::fromLocalFile(page_dir.filePath(QStringLiteral("index.html")));
    }

    QTemporaryDir page_dir;
};

TEST_F(new_panel_map_layer, its_page_loads_its_layer_after_the_page_script_and_no_other_panels)
{
    QFile index(QStringLiteral(TD_NEW_PANEL_DIST "/js_gps/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray html = index.readAll();
    const int page_script = html.indexOf("<script src=\"td_map.js\"></script>");
    const int layer = html.indexOf("<script src=\"td_probe_layer.js\"></script>");
    ASSERT_GE(page_script, 0);
    EXPECT_GT(layer, page_script);
    EXPECT_FALSE(html.contains("td_fence.js"));
    EXPECT_FALSE(html.contains("td_viewer.js"));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TD_NEW_PANEL_DIST "/js_gps/td_probe_layer.js")));
}

TEST_F(new_panel_map_layer, the_layer_hears_of_the_map_and_answers_its_own_message)
{
    view->load_page(layer_page_url());
    ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
    emit view->signal_call_script_fun(QStringLiteral("init_gps_view"), gps_view::tile_settings());
    ASSERT_TRUE(wait_for(QStringLiteral("GPS_READY")));
    EXPECT_TRUE(eval(QStringLiteral("td_probe_state().init")).toBool());

    emit view->signal_call_script_fun(QStringLiteral("probe_ping"), {{QStringLiteral("n"), 3}});
    ASSERT_TRUE(wait_for(QStringLiteral("PROBE_PONG")));
    EXPECT_EQ(messages.last().second.value(QStringLiteral("n")).toInt(), 3);
    // The page's own messages still work beside the layer's.
    view->resize(640, 480);
    EXPECT_TRUE(td_test::pump_until([&]() { return state().value(QStringLiteral("width")).toInt() == 640; }));
}

TEST(new_panel_posting, the_panel_reaches_the_social_library)
{
    EXPECT_TRUE(probe_map_posting_ready());
}

} // namespace
