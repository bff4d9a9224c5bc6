#include "sns_webview.h"

#include "social_log.h"

#include <QAction>
#include <QMouseEvent>
#include <QWebPage>

namespace {

// A failed load leaves the view as it was: the dialog says itself that the network
// is not available, so the engine's own error page (host, error code) must not
// show behind that message.
class sns_page : public QWebPage
{
public:
    using QWebPage::QWebPage;
    bool supportsExtension(Extension extension) const override
    {
        return extension != ErrorPageExtension && QWebPage::supportsExtension(extension);
    }
};

} // namespace

sns_webview::sns_webview(QWidget* parent) : QWebView(parent)
{
    setPage(new sns_page(this));
    pageAction(QWebPage::Reload)->setText(tr("reload"));
    for (QWebPage::WebAction hidden :
         {QWebPage::Stop, QWebPage::Back, QWebPage::Forward, QWebPage::Undo, QWebPage::Redo, QWebPage::Copy})
        pageAction(hidden)->setVisible(false);
}

void sns_webview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        qCDebug(lc_social) << "vortel sns_webview::mousePressEvent";
        return;
    }
    QWebView::mousePressEvent(event);
}
