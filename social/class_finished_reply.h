#pragma once

#include "social_failure.h"

#include <QByteArray>
#include <QNetworkReply>

// A finished reply held in memory: the status, the error and the whole body
// of a reply read on the request thread, so that the owner reads it on its
// own thread without touching the request thread's objects.
class class_finished_reply : public QNetworkReply
{
    Q_OBJECT

public:
    // A failed answer (failure not none) carries no HTTP status and no body, so
    // that every owner takes it as a request that got no answer.
    explicit class_finished_reply(QNetworkReply* source, social_failure failure = social_failure::none);

    social_failure failure() const { return why; }

    void abort() override {}
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max_size) override;

private:
    QByteArray content;
    qint64 offset = 0;
    social_failure why = social_failure::none;
};
