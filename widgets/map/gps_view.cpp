#include "gps_view.h"

#include "class_config_xml.h"
#include "gps_page.h"
#include "td_log.h"
#include "web_engine_media.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// What the web engine keeps of the pages' tiles, scripts and base map once they
// are no longer shown (its own default, held here so that it stays a bound).
constexpr int cache_room = 8 * 1024 * 1024;

} // namespace

gps_view::gps_view(QWidget* parent) : QWebView(parent), bridge(nullptr), reload_timer(new QTimer(this))
{
    static const bool set_once = [] {
        QWebSettings::setObjectCacheCapacities(0, cache_room, cache_room);
        web_engine_media::disable();
        return true;
    }();
    Q_UNUSED(set_once)
    // The application name stays the program's own: it also names the per-user
    // folders, and the page names the program in its user agent (gps_page).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    reload_timer->setSingleShot(true);
    install_page();
    connect(&bridge, &js_router::signal_fire_back, this, &gps_view::signal_script_call_back);
    connect(this, &gps_view::signal_call_script_fun, &bridge, &js_router::signal_fire);
    connect(this, &QWebView::loadStarted, this, [this]() { loading = true; });
    connect(this, &QWebView::loadFinished, this, [this]() { loading = false; });
}

gps_view::~gps_view()
{
    // QWebView's destructor still stops the load and says so; nothing of this object
    // may hear it by then.
    disconnect(this, nullptr, this, nullptr);
    forget_page_connections();
}

void gps_view::install_page()
{
    auto* page = new gps_page(this);
    setPage(page);
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    QWebSettings* s = page->settings();
    s->setAttribute(QWebSettings::JavascriptEnabled, true);
    // No plug-ins: the map needs none, and a page showing outside content should
    // not start any.
    s->setAttribute(QWebSettings::PluginsEnabled, false);
    s->setAttribute(QWebSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebSettings::LocalStorageEnabled, true);
    page->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, [this]() {
        forget_page_connections();
        emit signal_js_obj_cleared();
    });
}

void gps_view::forget_page_connections()
{
    // A document that goes leaves its script's connection to signal_fire behind, and
    // QtWebKit does not always take it away with the document: a call emitted into it
    // later crashes. Each new document connects again.
    disconnect(&bridge, &js_router::signal_fire, nullptr, nullptr);
}

void gps_view::load_page(const QUrl& url)
{
    reload_timer->stop();
    forget_page_connections();
    install_page();
    page_url = url;
    load(url);
}

void gps_view::show_blank()
{
    const QUrl blank(QStringLiteral("about:blank"));
    const QUrl shown = page()->mainFrame()->url();
    if (page_url == blank && (shown.isEmpty() || shown == blank)) {
        reload_timer->stop();
        return;
    }
    load_page(blank);
}

bool gps_view::is_own_page(const QUrl& url) const
{
    if (!url.isLocalFile() || !page_url.isLocalFile())
        return false;
    const QString folder = QFileInfo(page_url.toLocalFile()).absoluteDir().canonicalPath();
    const QFileInfo file(url.toLocalFile());
    return !folder.isEmpty() && file.exists() && file.absoluteDir().canonicalPath() == folder;
}

bool gps_view::add_to_javascript_window(const QString& name)
{
    QWebFrame* frame = page()->mainFrame();
    if (!is_own_page(frame->url())) {
        qCDebug(TD_LOG).noquote() << "gps_view: no bridge for" << frame->url().toString();
        return false;
    }
    frame->addToJavaScriptWindowObject(name, &bridge);
    return true;
}

QVariant gps_view::evaluate_script(QString& call)
{
    if (!call.contains(QLatin1Char('(')))
        call += QLatin1String("()");
    return page()->mainFrame()->evaluateJavaScript(call);
}

QVariant gps_view::evaluate_script(QString& function, const QString& arguments)
{
    function += QLatin1Char('(') + arguments + QLatin1Char(')');
    return page()->mainFrame()->evaluateJavaScript(function);
}

bool gps_view::reload_with_backoff(const QUrl& url)
{
    if (reload_timer->isActive() || reload_count >= max_reload_tries)
        return false;
    const int pause = first_reload_pause << reload_count;
    ++reload_count;
    qCDebug(TD_LOG).noquote() << "gps_view: loading the page again in" << pause << "ms, try" << reload_count;
    reload_timer->disconnect();
    connect(reload_timer, &QTimer::timeout, this, [this, url]() { load_page(url); });
    reload_timer->start(pause);
    return true;
}

void gps_view::reset_reload_backoff()
{
    reload_count = 0;
}

void gps_view::set_reload_policy(int first_pause_ms, int max_tries)
{
    first_reload_pause = qMax(1, first_pause_ms);
    max_reload_tries = qBound(0, max_tries, 16);
}

QMap<QString, QVariant> gps_view::tile_settings()
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    QString url = config.get_value(QStringLiteral("tile_url")).trimmed();
    // Only an https template of the usual form; anything else leaves the offline map alone.
    if (!url.isEmpty() &&
        (!url.startsWith(QLatin1String("https://")) || !url.contains(QLatin1String("{z}")) ||
         !url.contains(QLatin1String("{x}")) || !url.contains(QLatin1String("{y}")))) {
        qCWarning(TD_LOG).noquote() << "gps_view: tile_url is no https {z}/{x}/{y} template, not used:"
                                    << url;
        url.clear();
    }
    QString link = config.get_value(QStringLiteral("tile_attribution_url")).trimmed();
    if (!link.startsWith(QLatin1String("https://")) && !link.startsWith(QLatin1String("http://")))
        link.clear();
    bool ok = false;
    int max_zoom = config.get_value(QStringLiteral("tile_max_zoom")).toInt(&ok);
    if (!ok || max_zoom < 1 || max_zoom > 22)
        max_zoom = 19;
    QMap<QString, QVariant> settings;
    settings.insert(QStringLiteral("tile_url"), url);
    settings.insert(QStringLiteral("tile_attribution"), config.get_value(QStringLiteral("tile_attribution")));
    settings.insert(QStringLiteral("tile_attribution_url"), link);
    settings.insert(QStringLiteral("tile_max_zoom"), max_zoom);
    return settings;
}

void gps_view::release_memory_later()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(3000);
        QObject::connect(timer, &QTimer::timeout, [] {
            // What the web engine keeps of pages no longer shown goes: the copies of
            // their scripts, tiles and base map, the pages kept for going back, and
            // the fonts' data no page uses now. Only at rest, since a page's script
            // fetched ahead of its turn waits in that cache while the page loads.
            // Then the free pages in the middle of the heap, which glibc keeps
            // otherwise.
            QWebSettings::clearMemoryCaches();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        });
    }
    timer->start();
}

void gps_view::resizeEvent(QResizeEvent* event)
{
    QWebView::resizeEvent(event);
    QMap<QString, QVariant> size;
    size.insert(QStringLiteral("width"), event->size().width());
    size.insert(QStringLiteral("height"), event->size().height());
    emit signal_call_script_fun(QStringLiteral("view_resized"), size);
}

void gps_view::slot_url_finished(bool)
{
    QMap<QString, QVariant> size;
    size.insert(QStringLiteral("width"), width());
    size.insert(QStringLiteral("height"), height());
    emit signal_call_script_fun(QStringLiteral("view_resized"), size);
}
