/*
 * Signs and sends the Twitter calls over libcurl, one blocking request at a time. The public calls
 * all go through perform, which leaves body, status, error text and failure kind in members that
 * the next request overwrites. Signing in has a fixed order: oAuthRequestToken stores a temporary
 * token and secret, set_pin takes the user's PIN, and oAuthAccessToken signs with both and
 * replaces them with the lasting pair. Since these members are shared without a lock, one object
 * must not serve two threads at once.
 */
#include "class_twitter_client.h"

#include "class_oauth1.h"
#include "class_social_settings.h"

#include <curl/curl.h>

#include <mutex>

namespace {
void init_curl_once()
{
    // Global initialisation must be finished before a handle is used; call_once makes a second
    // thread wait until the first has done it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the write callback works on. The flag lets perform tell a deliberate stop from other write
// errors, which libcurl reports with the same code.
struct collected
{
    QByteArray* body;
    bool too_large = false;
};

// Stops the transfer (a write error) once the answer passes the size every
// answer is held to.
size_t collect(char* data, size_t size, size_t count, void* target)
{
    auto* into = static_cast<collected*>(target);
    const size_t n = size * count;
    // The sum is taken in 64 bits so that it cannot overflow an int. A chunk that would cross the
    // limit is dropped whole, and returning 0 instead of n makes libcurl end the transfer.
    if (qint64(into->body->size()) + qint64(n) > class_social_failure::max_answer_bytes) {
        into->too_large = true;
        return 0;
    }
    into->body->append(data, static_cast<int>(n));
    return n;
}

// The value of key in a form-encoded reply, or none.
bool form_value(const QByteArray& body, const QByteArray& key, QByteArray& value)
{
    // Trimming keeps a line end after the body out of the last value. When a key is repeated, its
    // first value is taken.
    for (const class_oauth1::parameter& p : class_oauth1::form_parameters(body.trimmed())) {
        if (p.first == key) {
            value = p.second;
            return true;
        }
    }
    return false;
}
} // namespace

class_twitter_client::class_twitter_client()
{
    init_curl_once();
}

class_twitter_client::~class_twitter_client() = default;

void class_twitter_client::set_proxy_host(const QByteArray& host)
{
    if (!host.isEmpty())
        proxy_host = host;
}

void class_twitter_client::set_proxy_port(const QByteArray& port)
{
    if (!port.isEmpty())
        proxy_port = port;
}

void class_twitter_client::set_consumer_key(const QByteArray& key)
{
    consumer_key = key;
}

void class_twitter_client::set_consumer_secret(const QByteArray& value)
{
    consumer_secret = value;
}

void class_twitter_client::set_token_key(const QByteArray& key)
{
    token = key;
}

void class_twitter_client::set_token_secret(const QByteArray& value)
{
    secret = value;
}

void class_twitter_client::set_pin(const QByteArray& value)
{
    pin = value;
}

bool class_twitter_client::perform(const QByteArray& method, const QByteArray& path,
                                   const QByteArray& form_body, const QByteArray& extra_oauth_key,
                                   const QByteArray& extra_oauth_value)
{
    // Cleared first, so that the results of an earlier request are not taken for this one's if it
    // fails early.
    reply.clear();
    error.clear();
    http_status = 0;
    failure = social_failure::none;
    // The same bytes are signed and sent; a difference between the two would make the signature
    // wrong.
    const QByteArray url = class_social_settings::service_url(class_social_settings::twitter_api_host(),
                                                              QString::fromLatin1(path))
                               .toEncoded();

    class_oauth1::parameters oauth = {{"oauth_consumer_key", consumer_key},
                                      {"oauth_nonce", class_oauth1::make_nonce()},
                                      {"oauth_signature_method", "HMAC-SHA1"},
                                      {"oauth_timestamp", class_oauth1::make_timestamp()},
                                      {"oauth_version", "1.0"}};
    // While a request token is being fetched there is no token yet, and the parameter is left out
    // instead of being sent empty.
    if (!token.isEmpty())
        oauth.append({"oauth_token", token});
    // Carries oauth_callback or oauth_verifier. It has to be added before signing, because the
    // signature covers it.
    if (!extra_oauth_key.isEmpty())
        oauth.append({extra_oauth_key, extra_oauth_value});
    oauth = class_oauth1::signed_parameters(method, url, form_body, oauth, consumer_secret, secret);
    const QByteArray header = "Authorization: " + class_oauth1::authorization(oauth);

    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "curl_easy_init failed";
        return false;
    }
    // Zeroed so that an empty first byte means libcurl wrote no detail; the general text for the
    // code is used then.
    char error_buffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = curl_slist_append(nullptr, header.constData());
    // A header name without a value removes the header: libcurl then does not send "Expect:
    // 100-continue" and wait for an answer before a larger body.
    headers = curl_slist_append(headers, "Expect:");
    const QByteArray cas = class_social_settings::trusted_certificates_pem();
    curl_blob ca_blob{const_cast<char*>(cas.constData()), static_cast<size_t>(cas.size()), CURL_BLOB_COPY};
    // A long because curl_easy_setopt takes variable arguments and reads exactly that type for
    // numeric options.
    const long timeout = class_social_settings::timeout_ms();

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    // libcurl keeps only the pointer, so this must outlive the transfer. The body is gathered
    // directly in the reply member.
    collected into{&reply};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &into);
    // No redirect is followed (libcurl's default, kept on purpose): the signed
    // header, a token or a PIN go to the configured host only.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which is not thread-safe, as these calls run
    // on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no certificates to give, libcurl keeps its built-in CA source, and verification stays
    // on.
    if (!cas.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &ca_blob);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // This limit covers the whole transfer, connecting included, so the two do not add up: 30000
    // means 30 seconds in all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    // With no host set, libcurl still looks for a proxy in the environment by itself.
    if (!proxy_host.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy_host.constData());
        if (!proxy_port.isEmpty())
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, proxy_port.toLong());
    }
    if (method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy the body; form_body must stay alive until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form_body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form_body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    // An HTTP error is still a completed transfer: a 401 gives CURLE_OK, its status and body are
    // kept, and perform returns true.
    if (code == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &http_status);
    else
        error = error_buffer[0] ? QByteArray(error_buffer) : QByteArray(curl_easy_strerror(code));
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // The size limit is tested first because it shows up in code merely as a write error. A
    // redirect is the one failure found with CURLE_OK.
    if (into.too_large)
        failure = social_failure::too_large;
    else if (code == CURLE_PEER_FAILED_VERIFICATION)
        failure = social_failure::certificate;
    else if (code == CURLE_OK && http_status >= 300 && http_status < 400)
        failure = social_failure::redirected;
    if (code != CURLE_OK || failure != social_failure::none) {
        if (failure == social_failure::redirected)
            error = "redirected, not followed";
        // A partial body or a redirect page must not be read as an answer. The status stays, for
        // instance 302 after a redirect.
        reply.clear();
        return false;
    }
    return true;
}

bool class_twitter_client::oAuthRequestToken(QByteArray& auth_url)
{
    auth_url.clear();
    // perform sends and signs with these members, so an old token must go first. After a failed
    // exchange both stay empty.
    token.clear();
    secret.clear();
    if (!perform("GET", "/oauth/request_token", QByteArray(), "oauth_callback", "oob"))
        return false;
    QByteArray value;
    if (form_value(reply, "oauth_token", value))
        token = value;
    if (form_value(reply, "oauth_token_secret", value))
        secret = value;
    // form_value returned the token decoded, so it is encoded again for the address.
    auth_url = class_social_settings::service_url(class_social_settings::twitter_api_host(),
                                                  QStringLiteral("/oauth/authorize?oauth_token="))
                   .toEncoded() +
               class_oauth1::encode(token);
    return true;
}

bool class_twitter_client::oAuthAccessToken()
{
    if (!perform("GET", "/oauth/access_token", QByteArray(), "oauth_verifier", pin))
        return false;
    QByteArray new_token, new_secret, new_name;
    // Only a reply that carries a whole token replaces the request token.
    if (form_value(reply, "oauth_token", new_token) && form_value(reply, "oauth_token_secret", new_secret) &&
        !new_token.isEmpty() && !new_secret.isEmpty()) {
        // Token and secret change together, since a token can be signed for only with its own
        // secret. Otherwise the request token stays in place.
        token = new_token;
        secret = new_secret;
        // Without a name in the reply the old one is cleared, so that it is not shown beside
        // another account's token.
        name = form_value(reply, "screen_name", new_name) ? new_name : QByteArray();
    }
    return true;
}

bool class_twitter_client::accountVerifyCredGet()
{
    return perform("GET", "/1.1/account/verify_credentials.json", QByteArray(), QByteArray(), QByteArray());
}

bool class_twitter_client::statusUpdate(const QByteArray& text)
{
    if (text.isEmpty()) {
        // perform does not run here, so the previous reply, status and error are replaced by hand.
        reply.clear();
        http_status = 0;
        error = "empty status";
        return false;
    }
    // The text is encoded for the body; signing decodes the body and encodes it again, so "a b" is
    // sent and signed as a%20b.
    return perform("POST", "/1.1/statuses/update.json", "status=" + class_oauth1::encode(text), QByteArray(),
                   QByteArray());
}
