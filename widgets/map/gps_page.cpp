/*
 * Sets up a QWebPage whose requests run through its own class_map_network and whose menu keeps a
 * translated Reload while four other actions are hidden. Script console lines and alerts go to the
 * log as warnings.
 */
#include "gps_page.h"

#include "class_map_network.h"
#include "td_log.h"

#include <QAction>

gps_page::gps_page(QObject* parent) : QWebPage(parent)
{
    setNetworkAccessManager(new class_map_network(this));
    action(QWebPage::Reload)->setText(tr("reload"));
    action(QWebPage::Stop)->setVisible(false);
    action(QWebPage::Copy)->setVisible(false);
    action(QWebPage::Forward)->setVisible(false);
    action(QWebPage::Back)->setVisible(false);
}

QString gps_page::user_agent()
{
    return QStringLiteral("trail_desk/%1 (QtWebKit; Linux)").arg(QLatin1String(TD_VERSION));
}

QString gps_page::userAgentForUrl(const QUrl&) const
{
    return user_agent();
}

void gps_page::javaScriptConsoleMessage(const QString& message, int line, const QString& source)
{
    qCWarning(TD_LOG).noquote() << "js console:" << source + QLatin1Char(':') + QString::number(line)
                                << message;
}

// The base method is not called, so no box appears and the script runs on at once.
void gps_page::javaScriptAlert(QWebFrame*, const QString& message)
{
    // A page has no business opening boxes over the program; keep what it said.
    qCWarning(TD_LOG).noquote() << "js alert:" << message;
}
