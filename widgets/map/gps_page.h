#pragma once

#include <QWebPage>

// The page the map view installs: a reduced context menu, a user agent that names
// the program (tile servers ask for one), a network that holds each answer to a
// tile's size (class_map_network), and the page's console written to the debug
// log, where tests and developers see script errors.
class gps_page : public QWebPage
{
    Q_OBJECT

public:
    explicit gps_page(QObject* parent = nullptr);

    static QString user_agent();

protected:
    QString userAgentForUrl(const QUrl& url) const override;
    void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override;
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
};
