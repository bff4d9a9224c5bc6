#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// One address the geocoding service offers, with the place of its result when the
// answer gives one.
struct geocoding_place
{
    QString address;
    bool located = false;
    double lat = 0;
    double lng = 0;
};

// The geocoding service's side of the address search: the request for a typed
// text and the reading of the service's XML answer.
namespace geocoding_answer {

// The path the service answers on.
inline const char* const path = "/maps/api/geocode/xml";

// https://<host>/maps/api/geocode/xml?address=<text>&sensor=false&language=ja&region=jp
// (and &key=<key> when a key is set). host is "name" or "name:port"; the text
// and the key are encoded as query values, so that no character of theirs adds a
// key or ends the query. An invalid URL when host is not of that form.
QUrl request_url(const QString& host, const QString& key, const QString& text);

// Whether host is "name" or "name:port" and nothing else.
bool valid_host(const QString& host);

// Every "formatted_address" element of the answer, in document order, whose first
// child is text; with the latitude and longitude of the "geometry"/"location" of
// the element that holds it, when that is given and on the globe. A body that is
// not XML gives nothing, and is_xml (when given) false.
QList<geocoding_place> read(const QByteArray& body, bool* is_xml = nullptr);

} // namespace geocoding_answer
