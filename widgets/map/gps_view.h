#pragma once

#include "js_router.h"

#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWebView>

class QResizeEvent;
class QTimer;

// The web map view. Its owner calls the page by emitting signal_call_script_fun
// (a function name and an argument map, delivered to the page's script before the
// emission returns), asks the page through evaluate_script, and hears the page's
// messages as signal_script_call_back. The owner installs the bridge object
// (add_to_javascript_window) each time signal_js_obj_cleared says a new document
// starts; it is given only to the page that load_page loaded.
class gps_view : public QWebView
{
    Q_OBJECT

public:
    explicit gps_view(QWidget* parent = nullptr);
    ~gps_view() override;

    // A fresh page object with the settings below, then the URL.
    void load_page(const QUrl& url);
    // "about:blank" through load_page, unless that blank page is the one shown
    // already: it is kept (a pending reload is dropped all the same). Each page
    // object the web engine makes leaves some memory behind it for good, and a
    // lost device empties its views twice (the loss, then the logout).
    void show_blank();
    // Puts the bridge object into the page's window under name. Refused (false,
    // one debug line) unless the main frame shows a local file beside the page
    // that load_page was given: a page that navigated elsewhere gets no bridge.
    bool add_to_javascript_window(const QString& name);
    // Appends "()" when call holds no "(" (call is changed), then evaluates it in
    // the main frame; an invalid QVariant when the script fails or gives nothing.
    QVariant evaluate_script(QString& call);
    // function + "(" + arguments + ")" (function is changed), evaluated as above.
    // Arguments built from outside texts go through js_arguments.
    QVariant evaluate_script(QString& function, const QString& arguments);

    // Loads url again after a pause that doubles with every try since the last
    // reset_reload_backoff (250 ms, 500 ms, ... 4 s); false, with nothing
    // scheduled, once max_reload_tries have been made or while one is pending.
    bool reload_with_backoff(const QUrl& url);
    void reset_reload_backoff();
    int reload_tries() const { return reload_count; }
    // The first pause and the number of tries (250 ms and 5 unless changed).
    void set_reload_policy(int first_pause_ms, int max_tries);

    // The page's base layers from app_config.xml, as the map page's init_gps_view
    // takes them: "tile_url" (an https URL template; empty: no tiles, only the
    // offline map), "tile_attribution", "tile_attribution_url", "tile_max_zoom".
    static QMap<QString, QVariant> tile_settings();
    // Once the program has settled after a burst of work (a load of the lists, a
    // login): a few seconds after the last call, the web engine's caches and the
    // heap's free pages go back to the system, once.
    static void release_memory_later();

    js_router& router() { return bridge; }
    // A load_page is under way (started, not finished yet).
    bool is_loading() const { return loading; }

signals:
    void signal_call_script_fun(QString name, QMap<QString, QVariant> args = QMap<QString, QVariant>());
    void signal_js_obj_cleared();
    void signal_script_call_back(QString name, QMap<QString, QVariant> args);

public slots:
    void slot_url_finished(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void install_page();
    void forget_page_connections();
    bool is_own_page(const QUrl& url) const;

    js_router bridge;
    QUrl page_url;
    QTimer* reload_timer;
    int reload_count = 0;
    bool loading = false;
    int first_reload_pause = 250;
    int max_reload_tries = 5;
};
