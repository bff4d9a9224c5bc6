#pragma once

// The real map page in a gps_view on the offscreen platform: its messages recorded,
// its console watched (any console line fails the test), the tile server switched off
// (a test program folder whose app_config.xml has no tile_url), so nothing reaches
// the network. The page is the test's own folder TD_MAP_TEST_PAGE (td_map_test_page),
// with the layers the test names.
#include "class_user_dir.h"
#include "debug_capture.h"
#include "gps_view.h"
#include "program_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebFrame>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class map_page_fixture : public ::testing::Test
{
protected:
    using message = QPair<QString, QMap<QString, QVariant>>;

    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkpath(QStringLiteral("config"));
        scope = std::make_unique<td_test::program_folder_scope>(program.path());
        write_config(QString());
        view = std::make_unique<gps_view>();
        view->resize(800, 600);
        QObject::connect(view.get(), &gps_view::signal_js_obj_cleared,
                         [this]() { view->add_to_javascript_window(QStringLiteral("main_windows_obj")); });
        QObject::connect(view.get(), &gps_view::signal_script_call_back,
                         [this](const QString& name, const QMap<QString, QVariant>& args) {
                             messages.append(message(name, args));
                             if (on_message)
                                 on_message(name, args);
                         });
        view->show();
    }

    void TearDown() override
    {
        view.reset();
        scope.reset();
        EXPECT_TRUE(console_lines().isEmpty()) << "the page wrote to its console:\n"
                                               << console_lines().join(QLatin1Char('\n')).toStdString();
    }

    void write_config(const QString& tile_url)
    {
        QFile f(program.path() + QStringLiteral("/config/app_config.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <tile_url>" + tile_url.toUtf8() +
                "</tile_url>\n    <tile_attribution>Test tiles</tile_attribution>\n</config>\n");
        // What the program reads is the user's copy, made again from this one.
        QFile::remove(class_user_dir::config_path() + QStringLiteral("/app_config.xml"));
    }

    static QString page_folder() { return QStringLiteral(TD_MAP_TEST_PAGE); }
    static QUrl page_url() { return QUrl::fromLocalFile(page_folder() + QStringLiteral("/index.html")); }

    // Console lines the test caused on purpose so far are not held against the page.
    void accept_console_lines() { accepted_lines = td_test::debug_capture::lines().size(); }

    QStringList console_lines() const
    {
        QStringList out;
        const QStringList all = td_test::debug_capture::lines();
        for (const QString& l : all.mid(accepted_lines))
            if (l.contains(QLatin1String("js console:")) || l.contains(QLatin1String("js alert:")))
                out << l;
        return out;
    }

    int count(const QString& name) const
    {
        int n = 0;
        for (const message& m : messages)
            n += m.first == name ? 1 : 0;
        return n;
    }

    bool wait_for(const QString& name, int n = 1, int ms = 10000)
    {
        return td_test::pump_until([&]() { return count(name) >= n; }, ms);
    }

    // Loads the page and answers "LOADED" with init_gps_view as the viewer does, with the
    // test's own arguments added to the viewer's.
    void open_map(const QMap<QString, QVariant>& extra = QMap<QString, QVariant>())
    {
        view->load_page(page_url());
        ASSERT_TRUE(wait_for(QStringLiteral("LOADED")));
        ASSERT_TRUE(messages.last().second.value(QStringLiteral("load")).toBool());
        QMap<QString, QVariant> init = gps_view::tile_settings();
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            init.insert(it.key(), it.value());
        emit view->signal_call_script_fun(QStringLiteral("init_gps_view"), init);
        ASSERT_TRUE(wait_for(QStringLiteral("GPS_READY")));
    }

    // Copies the named files of the page (paths inside it) into folder, their folders
    // made as needed: a page with some of its files left out.
    static bool copy_page_files(const QString& folder, std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const QString to = folder + QLatin1Char('/') + QLatin1String(name);
            if (!QDir().mkpath(QFileInfo(to).path()) ||
                !QFile::copy(page_folder() + QLatin1Char('/') + QLatin1String(name), to))
                return false;
        }
        return true;
    }

    QVariant eval(QString script) { return view->page()->mainFrame()->evaluateJavaScript(script); }
    QVariantMap state() { return eval(QStringLiteral("td_map_state()")).toMap(); }

    void send(const QString& name, const QMap<QString, QVariant>& args = QMap<QString, QVariant>())
    {
        emit view->signal_call_script_fun(name, args);
    }

    td_test::debug_capture capture;
    int accepted_lines = 0;
    QTemporaryDir program;
    std::unique_ptr<td_test::program_folder_scope> scope;
    std::unique_ptr<gps_view> view;
    QList<message> messages;
    std::function<void(const QString&, const QMap<QString, QVariant>&)> on_message;
};
