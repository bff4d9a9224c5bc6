#include "sns_webview.h"

#include "social_log.h"

#include <QAction>
#include <QMouseEvent>
#include <QWebPage>

sns_webview::sns_webview(QWidget* parent) : QWebView(parent)
{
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
