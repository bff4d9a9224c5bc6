#pragma once

#include <QNetworkAccessManager>
#include <QSet>
#include <QString>

// The map page's network: what the page fetches from the network (the tile
// server's tiles) is held to max_answer_bytes an answer. A tile is tens of
// kilobytes; a larger answer is ended as soon as that is known, the tile stays
// empty, and the first refusal of each host is said in the log.
class class_map_network : public QNetworkAccessManager
{
    Q_OBJECT

public:
    static constexpr qint64 max_answer_bytes = 4 * 1024 * 1024;

    explicit class_map_network(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing_data) override;

private:
    QSet<QString> hosts_refused;
};
