#pragma once

// The fake Twitter's check of a request's OAuth 1.0a signature, made with
// the test's known secrets from what arrived on the wire.
#include "class_oauth1.h"
#include "fake_https_server.h"

namespace td_test {

// The oauth_ parameters of the Authorization header, decoded.
inline class_oauth1::parameters oauth_header(const fake_request& r)
{
    class_oauth1::parameters out;
    QByteArray header = r.header("authorization");
    if (!header.startsWith("OAuth "))
        return out;
    for (QByteArray part : header.mid(6).split(',')) {
        part = part.trimmed();
        const int eq = part.indexOf('=');
        if (eq < 0)
            continue;
        QByteArray value = part.mid(eq + 1);
        if (value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        out.append({QByteArray::fromPercentEncoding(part.left(eq)), QByteArray::fromPercentEncoding(value)});
    }
    return out;
}

inline QByteArray oauth_value(const fake_request& r, const QByteArray& key)
{
    for (const auto& p : oauth_header(r))
        if (p.first == key)
            return p.second;
    return QByteArray();
}

// True when the request is signed with these secrets for the address the
// client meant (https on host).
inline bool signature_valid(const fake_request& r, const QString& host, const QByteArray& consumer_secret,
                            const QByteArray& token_secret)
{
    class_oauth1::parameters params;
    QByteArray signature;
    for (const auto& p : oauth_header(r)) {
        if (p.first == "oauth_signature")
            signature = p.second;
        else
            params.append(p);
    }
    if (signature.isEmpty())
        return false;
    const QByteArray url = "https://" + host.toLatin1() + r.target;
    params += class_oauth1::query_parameters(url);
    if (r.header("content-type").startsWith("application/x-www-form-urlencoded"))
        params += class_oauth1::form_parameters(r.body);
    return class_oauth1::sign(class_oauth1::signature_base(r.method, url, params), consumer_secret,
                              token_secret) == signature;
}

} // namespace td_test
