#include "class_sns_dialog.h"

#include "class_program_dir.h"
#include "class_style_sheet.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScreen>
#include <QWebPage>
#include <QWebView>

class_sns_dialog::class_sns_dialog(QWidget* parent) : class_widget_frameless(parent), is_max(false) {}

QString class_sns_dialog::style_path(const QString& file)
{
    return class_program_dir::resolve(QStringLiteral("resource/skin/default/viewer/") + file);
}

bool class_sns_dialog::apply_style(QWidget* widget, const QString& file)
{
    return class_style_sheet::apply(widget, style_path(file));
}

bool class_sns_dialog::is_followable(const QUrl& url)
{
    return url.scheme() == QLatin1String("https") || url == QUrl(QStringLiteral("about:blank"));
}

void class_sns_dialog::toggle_max(QPushButton* btn_max)
{
    if (is_max) {
        setGeometry(normal_rect);
        apply_style(btn_max, QStringLiteral("button_max_normal.qss"));
    } else {
        normal_rect = normalGeometry();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        apply_style(btn_max, QStringLiteral("button_max_max.qss"));
    }
    is_max = !is_max;
}

void class_sns_dialog::restore_if_max(QPushButton* btn_max)
{
    if (is_max)
        toggle_max(btn_max);
}

void class_sns_dialog::silence_view(QWebView* view)
{
    // Not every connection: one removed whatever its receiver takes Qt's own
    // too, the view's to its page and the destroyed() that the style sheet
    // watches, which then keeps the deleted view and polishes it at the next
    // change of the application's style sheet (a font change).
    QList<QObject*> senders{view};
    if (QWebPage* page = view->page()) {
        senders << page;
        if (QNetworkAccessManager* manager = page->networkAccessManager())
            senders << manager;
    }
    QList<QObject*> receivers{this};
    for (QObject* child : findChildren<QObject*>()) {
        QObject* above = child;
        while (above && above != view && above != this)
            above = above->parent();
        if (above == this)
            receivers << child;
    }
    for (QObject* sender : qAsConst(senders))
        for (QObject* receiver : qAsConst(receivers))
            QObject::disconnect(sender, nullptr, receiver, nullptr);
    view->stop();
}
