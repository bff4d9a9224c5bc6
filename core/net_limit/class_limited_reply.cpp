#include "class_limited_reply.h"

#include <QSslConfiguration>
#include <QtGlobal>

#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// What the source may hold that its reader has not taken yet: small beside any
// bound, so that a fast server waits for the reader instead of filling memory.
qint64 source_buffer_for(qint64 limit)
{
    return qBound<qint64>(64 * 1024, limit, 1024 * 1024);
}

} // namespace

class_limited_reply::class_limited_reply(QNetworkReply* source, qint64 max_bytes, QObject* parent)
    : QNetworkReply(parent), source(source), limit(qMax<qint64>(0, max_bytes))
{
    setRequest(source->request());
    setUrl(source->url());
    setOperation(source->operation());
    open(QIODevice::ReadOnly);
    source->setReadBufferSize(source_buffer_for(limit));

    connect(source, &QNetworkReply::metaDataChanged, this, &class_limited_reply::take_meta_data);
    connect(source, &QIODevice::readyRead, this, &class_limited_reply::take_data);
    connect(source, &QNetworkReply::finished, this, &class_limited_reply::take_end);
    connect(source, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError code) {
        if (refused || ended)
            return;
        setError(code, this->source->errorString());
        emit errorOccurred(code);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        emit error(code);
        QT_WARNING_POP
    });
    connect(source, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (!refused)
            emit downloadProgress(arrived, total);
    });
    connect(source, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
    connect(source, &QNetworkReply::redirected, this, &QNetworkReply::redirected);
    connect(source, &QNetworkReply::encrypted, this, &QNetworkReply::encrypted);
    connect(source, &QNetworkReply::sslErrors, this, &QNetworkReply::sslErrors);

    if (source->isFinished()) {
        // Some replies are finished before anyone could hear it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                take_meta_data();
                take_end();
            },
            Qt::QueuedConnection);
    }
}

class_limited_reply::~class_limited_reply()
{
    if (!source)
        return;
    source->disconnect(this);
    if (!source->isFinished())
        source->abort();
    // Not deleted here: its manager, going, deletes every reply it holds, this one
    // and the source among them, from a list it made before.
    source->deleteLater();
}

void class_limited_reply::take_meta_data()
{
    if (refused || ended || !source)
        return;
    const QVariant length = source->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limit) {
        refuse(length.toLongLong());
        return;
    }
    for (const RawHeaderPair& header : source->rawHeaderPairs())
        setRawHeader(header.first, header.second);
    // Every attribute Qt 5 defines lies below 64.
    for (int a = 0; a < 64; ++a) {
        const auto attribute = QNetworkRequest::Attribute(a);
        const QVariant value = source->attribute(attribute);
        if (value.isValid())
            setAttribute(attribute, value);
    }
    emit metaDataChanged();
}

void class_limited_reply::take_data()
{
    if (refused || ended || !source)
        return;
    bool more = false;
    while (source->bytesAvailable() > 0) {
        const QByteArray chunk = source->read(source->bytesAvailable());
        if (chunk.isEmpty())
            break;
        if (arrived + chunk.size() > limit) {
            refuse(arrived + chunk.size());
            return;
        }
        arrived += chunk.size();
        pending.append(chunk);
        more = true;
    }
    if (more)
        emit readyRead();
}

void class_limited_reply::take_end()
{
    if (ended)
        return;
    if (!refused && source) {
        take_data();
        if (refused)
            return; // refuse() has ended it
        // The final status and headers, as a redirect or an error left them.
        for (int a = 0; a < 64; ++a) {
            const auto attribute = QNetworkRequest::Attribute(a);
            const QVariant value = source->attribute(attribute);
            if (value.isValid())
                setAttribute(attribute, value);
        }
        if (source->error() != QNetworkReply::NoError)
            setError(source->error(), source->errorString());
    }
    ended = true;
    setFinished(true);
    emit readChannelFinished();
    emit finished();
}

void class_limited_reply::refuse(qint64 size)
{
    refused = true;
    // Ended here: the source's own end, which its abort below reports at once, is not passed on.
    ended = true;
    pending = QByteArray();
    offset = 0;
    // No status: nothing of this answer is to be taken as served.
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, QVariant());
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QVariant());
    setError(QNetworkReply::UnknownContentError,
             QStringLiteral("The answer is larger than %1 bytes (%2)").arg(limit).arg(size));
    emit signal_too_large(size);
    if (source) {
#ifdef __GLIBC__
        // What had come of it lay in many small pieces in the middle of the heap,
        // which glibc keeps for the process unless told to give them back.
        connect(source, &QObject::destroyed, [] { malloc_trim(0); });
#endif
        source->abort();
    }
    emit errorOccurred(QNetworkReply::UnknownContentError);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    emit error(QNetworkReply::UnknownContentError);
    QT_WARNING_POP
    setFinished(true);
    emit readChannelFinished();
    emit finished();
}

void class_limited_reply::abort()
{
    if (ended)
        return;
    if (source) {
        // The source says so, and take_end passes its end on.
        source->abort();
        if (ended)
            return;
    }
    setError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
    take_end();
}

void class_limited_reply::ignoreSslErrors()
{
    if (source)
        source->ignoreSslErrors();
}

void class_limited_reply::ignoreSslErrorsImplementation(const QList<QSslError>& errors)
{
    if (source)
        source->ignoreSslErrors(errors);
}

void class_limited_reply::setSslConfigurationImplementation(const QSslConfiguration& configuration)
{
    if (source)
        source->setSslConfiguration(configuration);
}

void class_limited_reply::sslConfigurationImplementation(QSslConfiguration& configuration) const
{
    if (source)
        configuration = source->sslConfiguration();
}

qint64 class_limited_reply::bytesAvailable() const
{
    return qint64(pending.size()) - offset + QNetworkReply::bytesAvailable();
}

qint64 class_limited_reply::readData(char* data, qint64 max_size)
{
    const qint64 n = qMin(max_size, qint64(pending.size()) - offset);
    if (n <= 0)
        return ended ? -1 : 0;
    std::memcpy(data, pending.constData() + offset, size_t(n));
    offset += n;
    if (offset == pending.size()) {
        pending.clear();
        offset = 0;
    } else if (offset > 64 * 1024) {
        pending.remove(0, int(offset));
        offset = 0;
    }
    return n;
}
