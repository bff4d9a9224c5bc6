/*
 * Copies a network reply into one that is already finished when its constructor returns, and then
 * serves the body from memory. readData moves offset forward and bytesAvailable counts what lies
 * behind it.
 */
#include "class_finished_reply.h"

#include <cstring>

// Reading the body here consumes it from source. Error and raw headers are copied for a failed
// answer too.
class_finished_reply::class_finished_reply(QNetworkReply* source, social_failure failure)
    : content(failure == social_failure::none ? source->readAll() : QByteArray()), why(failure)
{
    setRequest(source->request());
    setUrl(source->url());
    setOperation(source->operation());
    setError(source->error(), source->errorString());
    for (QNetworkRequest::Attribute attribute :
         {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
          QNetworkRequest::RedirectionTargetAttribute})
        setAttribute(attribute, failure == social_failure::none ? source->attribute(attribute) : QVariant());
    for (const RawHeaderPair& header : source->rawHeaderPairs())
        setRawHeader(header.first, header.second);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Sets the state only: no finished signal is emitted by this call.
    setFinished(true);
}

// The base class adds what QIODevice holds in its own buffer, for example after a peek. With 100
// bytes of content, 30 of them read and nothing buffered, the result is 70.
qint64 class_finished_reply::bytesAvailable() const
{
    return content.size() - offset + QNetworkReply::bytesAvailable();
}

qint64 class_finished_reply::readData(char* data, qint64 max_size)
{
    const qint64 n = qMin(max_size, qint64(content.size()) - offset);
    if (n <= 0)
        return -1;
    std::memcpy(data, content.constData() + offset, size_t(n));
    offset += n;
    return n;
}
