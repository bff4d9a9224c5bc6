#include "geocoding_answer.h"

#include <QRegularExpression>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace geocoding_answer {

namespace {

QString query_value(const QString& text)
{
    // Everything but the unreserved characters encoded: "&", "=", "#", "+" and
    // blanks are the text's own, never the query's.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// One element being read: the addresses it holds directly and the place its
// geometry gives.
struct frame
{
    QString name;
    QVector<int> addresses;
    bool located = false;
    double lat = 0;
    double lng = 0;
};

// Reads a "formatted_address" element to its end (the reader stands after its
// start); true with the text when the element's first child is text.
bool address_text(QXmlStreamReader& xml, QString& text)
{
    text.clear();
    bool first_child = true;
    bool taken = false;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && first_child) {
            text += xml.text();
            continue;
        }
        if (first_child && !xml.isCharacters()) {
            // Whitespace alone is no text of its own, as in a document read
            // without its blank text.
            taken = !text.trimmed().isEmpty();
            first_child = false;
        }
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
    }
    return taken;
}

// lat and lng of a "location" element; the reader stands after its start.
bool read_location(QXmlStreamReader& xml, double& lat, double& lng)
{
    bool has_lat = false, has_lng = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("lat"))
            lat = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toDouble(&has_lat);
        else if (xml.name() == QLatin1String("lng"))
            lng = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toDouble(&has_lng);
        else
            xml.skipCurrentElement();
    }
    return has_lat && has_lng && std::isfinite(lat) && std::isfinite(lng) && std::fabs(lat) <= 90 &&
           std::fabs(lng) <= 180;
}

} // namespace

bool valid_host(const QString& host)
{
    static const QRegularExpression form(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch m = form.match(host);
    if (!m.hasMatch())
        return false;
    const QString port = m.captured(1);
    return port.isEmpty() || (port.toInt() >= 1 && port.toInt() <= 65535);
}

QUrl request_url(const QString& host, const QString& key, const QString& text)
{
    if (!valid_host(host))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    const int colon = host.indexOf(QLatin1Char(':'));
    url.setHost(colon < 0 ? host : host.left(colon));
    if (colon >= 0)
        url.setPort(host.mid(colon + 1).toInt());
    url.setPath(QString::fromLatin1(path));
    QString query = QStringLiteral("address=") + query_value(text) +
                    QStringLiteral("&sensor=false&language=ja&region=jp");
    if (!key.isEmpty())
        query += QStringLiteral("&key=") + query_value(key);
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QList<geocoding_place> read(const QByteArray& body, bool* is_xml)
{
    QList<geocoding_place> out;
    QXmlStreamReader xml(body);
    QVector<frame> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("formatted_address")) {
                QString text;
                if (address_text(xml, text)) {
                    if (!open.isEmpty())
                        open.last().addresses.append(out.size());
                    geocoding_place place;
                    place.address = text;
                    out.append(place);
                }
                continue;
            }
            if (name == QLatin1String("location") && open.size() >= 2 &&
                open.last().name == QLatin1String("geometry")) {
                frame& holder = open[open.size() - 2];
                double lat = 0, lng = 0;
                if (read_location(xml, lat, lng)) {
                    holder.located = true;
                    holder.lat = lat;
                    holder.lng = lng;
                }
                continue;
            }
            frame opened;
            opened.name = name;
            open.append(opened);
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            const frame done = open.takeLast();
            if (done.located)
                for (int i : done.addresses) {
                    out[i].located = true;
                    out[i].lat = done.lat;
                    out[i].lng = done.lng;
                }
        }
    }
    // A body that does not parse is no answer at all.
    if (is_xml)
        *is_xml = !xml.hasError();
    if (xml.hasError())
        return {};
    return out;
}

} // namespace geocoding_answer
