#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// OAuth 1.0a request signing with HMAC-SHA1 (RFC 5849, sections 3.4 to 3.6).
// All texts are UTF-8 bytes, not yet encoded.
class class_oauth1
{
public:
    using parameter = QPair<QByteArray, QByteArray>;
    using parameters = QList<parameter>;

    // RFC 3986 percent-encoding: every byte but ALPHA, DIGIT, "-", ".", "_"
    // and "~" becomes %XX with upper-case digits.
    static QByteArray encode(const QByteArray& text);
    // The base string URI: scheme and host in lower case, the port only when
    // it is not the scheme's default, the path; no query or fragment.
    static QByteArray base_uri(const QByteArray& url);
    // The query of url, decoded into pairs ("+" counts as a space, as in a
    // form body).
    static parameters query_parameters(const QByteArray& url);
    // A form-encoded body decoded into pairs.
    static parameters form_parameters(const QByteArray& body);
    // METHOD&encoded base URI&encoded normalised parameters (section 3.4.1).
    static QByteArray signature_base(const QByteArray& method, const QByteArray& url,
                                     const parameters& params);
    // base64(HMAC-SHA1(encode(consumer_secret)&encode(token_secret), base)).
    static QByteArray sign(const QByteArray& base, const QByteArray& consumer_secret,
                           const QByteArray& token_secret);
    // The Authorization header value: OAuth realm?, then each oauth_ pair as
    // key="encoded value", comma-separated.
    static QByteArray authorization(const parameters& oauth_params, const QByteArray& realm = QByteArray());

    // Everything at once: oauth_params are the protocol parameters without
    // oauth_signature; the query of url and the form body (when the request
    // is form-encoded) are signed with them. Returns oauth_params with the
    // signature added, in the order given.
    static parameters signed_parameters(const QByteArray& method, const QByteArray& url,
                                        const QByteArray& form_body, parameters oauth_params,
                                        const QByteArray& consumer_secret, const QByteArray& token_secret);

    // A fresh random nonce and the current time stamp.
    static QByteArray make_nonce();
    static QByteArray make_timestamp();
};
