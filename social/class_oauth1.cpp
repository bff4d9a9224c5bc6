/*
 * Turns a request into a signed OAuth 1.0a header through static functions that share no state.
 * signed_parameters gathers the protocol, query and form pairs, signature_base encodes, sorts and
 * joins them, and sign hashes the result; authorization then writes the returned pairs as header
 * text. Pairs pass between these functions decoded and are encoded where they are written out, so
 * a caller that hands in encoded text gets it encoded twice.
 */
#include "class_oauth1.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

QByteArray class_oauth1::encode(const QByteArray& text)
{
    // QByteArray::toPercentEncoding leaves exactly the unreserved set alone
    // and writes upper-case hexadecimal digits.
    return text.toPercentEncoding();
}

QByteArray class_oauth1::base_uri(const QByteArray& url)
{
    const QUrl parsed = QUrl::fromEncoded(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    QByteArray out = scheme.toLatin1() + "://" + parsed.host(QUrl::FullyEncoded).toLower().toLatin1();
    const int port = parsed.port();
    // QUrl gives -1 when the address names no port. https with :443 is signed without a port,
    // while https with :8443 keeps it.
    if (port != -1 && !((scheme == QLatin1String("http") && port == 80) ||
                        (scheme == QLatin1String("https") && port == 443)))
        out += ':' + QByteArray::number(port);
    QByteArray path = parsed.path(QUrl::FullyEncoded).toLatin1();
    // An address without a path is signed as "/", the path an HTTP request for it carries.
    if (path.isEmpty())
        path = "/";
    return out + path;
}

namespace {
QByteArray form_decode(QByteArray text)
{
    // Plus signs go first: "a+b%2Bc" becomes "a b+c". Decoding first would turn the escaped plus
    // into a space as well.
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text);
}

class_oauth1::parameters split_pairs(const QByteArray& text)
{
    class_oauth1::parameters out;
    for (const QByteArray& part : text.split('&')) {
        if (part.isEmpty())
            continue;
        // The first "=" divides name from value, so "a=b=c" gives "a" and "b=c"; a part without
        // one is a name with an empty value.
        const int eq = part.indexOf('=');
        if (eq < 0)
            out.append({form_decode(part), QByteArray()});
        else
            out.append({form_decode(part.left(eq)), form_decode(part.mid(eq + 1))});
    }
    return out;
}
} // namespace

class_oauth1::parameters class_oauth1::query_parameters(const QByteArray& url)
{
    const int question = url.indexOf('?');
    if (question < 0)
        return {};
    QByteArray query = url.mid(question + 1);
    const int hash = query.indexOf('#');
    if (hash >= 0)
        query.truncate(hash);
    return split_pairs(query);
}

class_oauth1::parameters class_oauth1::form_parameters(const QByteArray& body)
{
    return split_pairs(body);
}

QByteArray class_oauth1::signature_base(const QByteArray& method, const QByteArray& url,
                                        const parameters& params)
{
    QList<parameter> encoded;
    encoded.reserve(params.size());
    for (const parameter& p : params)
        encoded.append({encode(p.first), encode(p.second)});
    // Sorting follows encoding because the order is defined on the encoded bytes. Pairs compare by
    // name, then by value, so a=2 and a=1 come out as a=1&a=2.
    std::sort(encoded.begin(), encoded.end());
    QByteArray normalised;
    for (const parameter& p : encoded) {
        if (!normalised.isEmpty())
            normalised += '&';
        normalised += p.first + '=' + p.second;
    }
    // The joined pairs are encoded a second time as one text: a=1&b=2 enters the base string as
    // a%3D1%26b%3D2.
    return method.toUpper() + '&' + encode(base_uri(url)) + '&' + encode(normalised);
}

QByteArray class_oauth1::sign(const QByteArray& base, const QByteArray& consumer_secret,
                              const QByteArray& token_secret)
{
    // The "&" stays even when the token secret is empty, as it is before a request token exists.
    const QByteArray key = encode(consumer_secret) + '&' + encode(token_secret);
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

QByteArray class_oauth1::authorization(const parameters& oauth_params, const QByteArray& realm)
{
    QByteArray out = "OAuth ";
    bool first = true;
    if (!realm.isEmpty()) {
        out += "realm=\"" + realm + '"';
        first = false;
    }
    for (const parameter& p : oauth_params) {
        if (!first)
            out += ',';
        first = false;
        out += encode(p.first) + "=\"" + encode(p.second) + '"';
    }
    return out;
}

class_oauth1::parameters class_oauth1::signed_parameters(const QByteArray& method, const QByteArray& url,
                                                         const QByteArray& form_body, parameters oauth_params,
                                                         const QByteArray& consumer_secret,
                                                         const QByteArray& token_secret)
{
    // The query and form pairs count for the signature but are not returned: they already travel
    // in the address and the body.
    parameters all = oauth_params + query_parameters(url) + form_parameters(form_body);
    const QByteArray signature = sign(signature_base(method, url, all), consumer_secret, token_secret);
    oauth_params.append({"oauth_signature", signature});
    return oauth_params;
}

QByteArray class_oauth1::make_nonce()
{
    // Four 32-bit words are 16 random bytes, written as 32 hexadecimal digits.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

QByteArray class_oauth1::make_timestamp()
{
    return QByteArray::number(QDateTime::currentSecsSinceEpoch());
}
