// The social library's pieces that need no network: OAuth 1.0a signing
// (the worked example of RFC 5849), the protection of stored secrets, the
// proxy text, and how the services' answers are judged.
#include "class_data_protection.h"
#include "class_graph_reply.h"
#include "class_oauth1.h"
#include "class_proxy_setting.h"
#include "class_social_settings.h"
#include "class_twitter_reply.h"
#include "dlg_facebook.h"
#include "dlg_twitter.h"
#include "facebook_model.h"
#include "social_test_env.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using td_test::social_env;

// RFC 5849, section 1.2: the token request and the protected-resource
// request, with the published nonces, time stamps and secrets. (The first
// request of that section is left out: its published signature is a known
// erratum of the RFC and matches no correct implementation.)
TEST(oauth1, reproduces_the_worked_example_of_rfc_5849)
{
    // The order of this list matters: the parameters come out in the same order in the
    // Authorization header. The signature itself is not among them, as signed_parameters() works
    // it out.
    const class_oauth1::parameters token_request = {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                                    {"oauth_token", "hh8y41x9cueuliin"},
                                                    {"oauth_signature_method", "HMAC-SHA1"},
                                                    {"oauth_timestamp", "137131201"},
                                                    {"oauth_nonce", "walatlh"},
                                                    {"oauth_verifier", "hfdp7dh39dks9884"}};
    const auto token_signed =
        class_oauth1::signed_parameters("POST", "https://photos.example.net/token", "", token_request,
                                        "kd94hf93k423kf44", "hdhd0244k9j7ao03");
    // The signature is appended as the last pair. An HMAC-SHA1 value has 20 bytes, which gives the
    // 28 characters of Base64 seen here.
    EXPECT_EQ(token_signed.last().second, QByteArray("gKgrFCywp7rO0OXSjdot/IHF7IU="));

    const class_oauth1::parameters resource = {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                               {"oauth_token", "nnpp935s01sl7vtp"},
                                               {"oauth_signature_method", "HMAC-SHA1"},
                                               {"oauth_timestamp", "137131202"},
                                               {"oauth_nonce", "chapoH"}};
    // The query belongs to the signed data although it is passed inside the address: file and size
    // have to enter the base string for the signature to match.
    const QByteArray url = "http://photos.example.net/photos?file=vacation.jpg&size=original";
    const auto resource_signed =
        class_oauth1::signed_parameters("GET", url, "", resource, "kd94hf93k423kf44", "pfkkdhi9sl3r4s00");
    EXPECT_EQ(resource_signed.last().second, QByteArray("MdpQcU8iPSUjWoN/UDMsK2sui9I="));
    // The realm comes first and takes no part in the signature. The values are percent-encoded for
    // the header, so the "/" in the signature becomes %2F and the final "=" becomes %3D.
    EXPECT_EQ(class_oauth1::authorization(resource_signed, "Photos"),
              QByteArray("OAuth realm=\"Photos\",oauth_consumer_key=\"dpf43f3p2l4k3l03\","
                         "oauth_token=\"nnpp935s01sl7vtp\",oauth_signature_method=\"HMAC-SHA1\","
                         "oauth_timestamp=\"137131202\",oauth_nonce=\"chapoH\","
                         "oauth_signature=\"MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D\""));
}

// RFC 5849, section 3.4.1: the base string example (its parameters include a
// repeated key, an empty value, "+" in the body and a non-default port kept).
TEST(oauth1, builds_the_signature_base_string_of_rfc_5849_section_3_4_1)
{
    const class_oauth1::parameters oauth = {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                                            {"oauth_token", "kkg2d1bg8f75shh5"},
                                            {"oauth_signature_method", "HMAC-SHA1"},
                                            {"oauth_timestamp", "137131201"},
                                            {"oauth_nonce", "7d8f3e4a"}};
    const QByteArray url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b";
    // The parameters come from three places, and all must be joined before sorting. In the form
    // text "c2" without "=" counts as an empty value, and "2+q" is read as "2 q".
    const auto all = oauth + class_oauth1::query_parameters(url) + class_oauth1::form_parameters("c2&a3=2+q");
    // Names and values are encoded, sorted, joined and then encoded once more as a whole. The
    // query value %3D%253D decodes to "=%3D", is encoded to %3D%253D and ends as %253D%25253D.
    // Sorting uses the encoded names: "c%40" comes before "c2" because "%" is below "2", while the
    // bare "c@" would come after it. For the repeated a3 the value decides, so "2 q" precedes "a".
    EXPECT_EQ(class_oauth1::signature_base("POST", url, all),
              QByteArray("POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%"
                         "3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_"
                         "nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%"
                         "3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5"));
    // Scheme and host are lowered, but the path keeps its case. Port 8443 stays because it is not
    // the default of https; 443 in the next check is dropped.
    EXPECT_EQ(class_oauth1::base_uri("HTTPS://Api.Example.COM:8443/a/b"),
              QByteArray("https://api.example.com:8443/a/b"));
    EXPECT_EQ(class_oauth1::base_uri("https://api.example.com:443/x"),
              QByteArray("https://api.example.com/x"));
    // Stricter than a form encoder: a blank is %20 and never "+", "*" is encoded while "~" is not,
    // and other characters go byte by byte in UTF-8 with upper case hex digits. Any deviation
    // would change the signature.
    EXPECT_EQ(class_oauth1::encode("a b+~*\xe3\x81\x82"), QByteArray("a%20b%2B~%2A%E3%81%82"));
}

TEST(data_protection, seals_for_this_user_and_opens_again)
{
    social_env env;
    // The text has a letter outside ASCII, so the round trip also shows that the encoding
    // survives. This call also leaves the key file that is examined below.
    const QString sealed = class_data_protection::protect(QStringLiteral("tok\u00e9n 123"));
    ASSERT_TRUE(class_data_protection::is_protected(sealed));
    EXPECT_FALSE(sealed.contains(QStringLiteral("tok")));
    QString opened;
    ASSERT_TRUE(class_data_protection::unprotect(sealed, opened));
    EXPECT_EQ(opened, QStringLiteral("tok\u00e9n 123"));
    // A fresh nonce each time: the same token never looks the same twice.
    EXPECT_NE(sealed, class_data_protection::protect(QStringLiteral("tok\u00e9n 123")));

    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(class_data_protection::key_path()).constData(), &st), 0);
    // The mask leaves only the permission bits, without the file type. 0600 means read and write
    // for the owner and nothing for anybody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A damaged text or one sealed under another key does not open.
    QString untouched = QStringLiteral("kept");
    QString damaged = sealed;
    // Swapping between "A" and "B" makes sure the character really changes, whatever the random
    // nonce has produced at this place.
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(class_data_protection::unprotect(damaged, untouched));
    // Carries the mark of a protected text but has no usable content after it; the next one lacks
    // the mark altogether.
    EXPECT_FALSE(class_data_protection::unprotect(QStringLiteral("prot1:!!"), untouched));
    EXPECT_FALSE(class_data_protection::unprotect(QStringLiteral("plain-token"), untouched));
    // A failed unprotect() leaves the caller's text alone, so its return value has to be checked
    // and not the text.
    EXPECT_EQ(untouched, QStringLiteral("kept"));
}

TEST(data_protection, refuses_a_key_file_others_can_read)
{
    social_env env;
    // This first call must succeed, as it provides the key file whose permissions are loosened
    // next.
    ASSERT_FALSE(class_data_protection::protect(QStringLiteral("x")).isEmpty());
    // Gives mode 0644: the owner's rights as before, plus reading for group and others.
    QFile::setPermissions(class_data_protection::key_path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The failure is told by an empty text. Callers must check for it before storing the result,
    // or they would overwrite a secret with nothing.
    EXPECT_TRUE(class_data_protection::protect(QStringLiteral("x")).isEmpty());
}

TEST(data_protection, a_secret_stored_in_the_clear_is_used_and_rewritten_protected)
{
    social_env env;
    env.set(QStringLiteral("facebook_token"), QStringLiteral("clear-token"));
    // Reading has a side effect here: the plain value is returned and the stored one is replaced
    // by its sealed form, as the next lines check.
    EXPECT_EQ(class_data_protection::read_secret(QStringLiteral("facebook_token")),
              QStringLiteral("clear-token"));
    const QString stored = env.value(QStringLiteral("facebook_token"));
    EXPECT_TRUE(class_data_protection::is_protected(stored));
    // The second read takes the other path, through unprotect(), and must give the same text as
    // the first.
    EXPECT_EQ(class_data_protection::read_secret(QStringLiteral("facebook_token")),
              QStringLiteral("clear-token"));

    // Installation data is read the same way but never written.
    env.set(QStringLiteral("twitter_appsecret"), QStringLiteral("shipped-secret"));
    // The second argument turns the rewriting off, so the stored value stays in the clear.
    EXPECT_EQ(class_data_protection::read_secret(QStringLiteral("twitter_appsecret"), false),
              QStringLiteral("shipped-secret"));
    EXPECT_EQ(env.value(QStringLiteral("twitter_appsecret")), QStringLiteral("shipped-secret"));

    // A value sealed under another user's key gives no secret at all.
    QFile::remove(class_data_protection::key_path());
    // With the key gone the value still looks protected but cannot be opened. The result is empty,
    // and the sealed text is not passed on as if it were the token.
    EXPECT_EQ(class_data_protection::read_secret(QStringLiteral("facebook_token")), QString());

    // An empty secret is stored as an empty text and not sealed, so that clearing it works even
    // now, after the key file has been removed.
    EXPECT_TRUE(class_data_protection::write_secret(QStringLiteral("facebook_token"), QString()));
    EXPECT_EQ(env.value(QStringLiteral("facebook_token")), QString());
}

TEST(proxy_setting, splits_the_proxy_text_into_host_and_port)
{
    struct row
    {
        const char* server;
        const char* host;
        const char* port;
    };
    // The text is split only if colons separate exactly two parts, and a doubled colon counts as
    // one. An address with a scheme or a list for several protocols has more parts and goes into
    // the host whole, with the port left empty.
    const row rows[] = {
        {"proxy.example:8080", "proxy.example", "8080"},
        {"proxy.example", "proxy.example", ""},
        {"http=p1:80;https=p2:443", "http=p1:80;https=p2:443", ""},
        {"http://proxy.example:3128", "http://proxy.example:3128", ""},
        {"proxy.example::8080", "proxy.example", "8080"},
    };
    for (const row& r : rows) {
        QString host, port;
        class_proxy_setting::split(QString::fromLatin1(r.server), host, port);
        EXPECT_EQ(host, QString::fromLatin1(r.host)) << r.server;
        EXPECT_EQ(port, QString::fromLatin1(r.port)) << r.server;
    }
}

TEST(graph_reply, is_read_as_json_in_utf8)
{
    // A name with escapes, raw UTF-8, quotes and further fields after it.
    const class_graph_reply name(200,
                                 "{\"name\":\"\\u5c71\\u7530 \\\"Taro\\\"\",\"id\":\"42\",\"x\":\"y\",}");
    EXPECT_FALSE(name.has_name()); // not JSON: the trailing comma
    const class_graph_reply good(
        200, "{\"name\":\"\\u5c71\\u7530 \\\"Taro\\\" \xf0\x9f\x98\x80\",\"id\":\"42\",\"x\":\"y\"}");
    EXPECT_EQ(good.name(), QString::fromUtf8("\xe5\xb1\xb1\xe7\x94\xb0 \"Taro\" \xf0\x9f\x98\x80"));
    EXPECT_EQ(good.id(), QStringLiteral("42"));
    const class_graph_reply last_field(200, "{\"id\":7,\"name\":\"Ann\"}");
    EXPECT_EQ(last_field.name(), QStringLiteral("Ann"));
    // The id was sent as the number 7, yet it is handed out as text like the quoted one above.
    EXPECT_EQ(last_field.id(), QStringLiteral("7"));

    // The field must be there and hold 1; with 0, as in the next check, the permission is known
    // but not granted.
    EXPECT_TRUE(class_graph_reply(200, "{\"data\":[{\"installed\":1,\"publish_stream\":1}]}")
                    .grants("publish_stream"));
    EXPECT_FALSE(class_graph_reply(200, "{\"data\":[{\"installed\":1,\"publish_stream\":0}]}")
                     .grants("publish_stream"));
    // The searched words stand inside a string value. A plain text search would find them, reading
    // the JSON structure does not.
    EXPECT_FALSE(class_graph_reply(200, "{\"note\":\"\\\"publish_stream\\\":1\"}").grants("publish_stream"));

    struct row
    {
        const char* body;
        bool invalid, removed, duplicate, missing;
    };
    // The error code picks the class, and for 190 the message decides further: only "has not
    // authorized application" also means removed, while an expired session is just invalid. 506 is
    // a duplicate, 200 a missing permission, and the request limit belongs to none of them. The
    // last row has the words of an error inside a message but no error object, so it counts as
    // nothing.
    const row rows[] = {
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"Error validating access token: "
         "User 1 has not authorized application 2.\"}}",
         true, true, false, false},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":190,\"message\":\"Session has expired\"}}", true,
         false, false, false},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":506,\"message\":\"(#506) Duplicate status "
         "message\"}}",
         false, false, true, false},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":200,\"message\":\"(#200) The user hasn't "
         "authorized the application to perform this action\"}}",
         false, false, false, true},
        {"{\"error\":{\"type\":\"OAuthException\",\"code\":4,\"message\":\"Application request limit "
         "reached\"}}",
         false, false, false, false},
        {"{\"message\":\"\\\"type\\\":\\\"OAuthException\\\",\\\"code\\\":190\"}", false, false, false,
         false},
    };
    for (const row& r : rows) {
        // Every row uses HTTP status 400, so the status cannot be what tells them apart.
        const class_graph_reply reply(400, r.body);
        EXPECT_EQ(reply.token_invalid(), r.invalid) << r.body;
        EXPECT_EQ(reply.application_removed(), r.removed) << r.body;
        EXPECT_EQ(reply.is_duplicate(), r.duplicate) << r.body;
        EXPECT_EQ(reply.permission_missing(), r.missing) << r.body;
    }
}

TEST(twitter_reply, clears_an_account_only_when_the_service_says_it_is_invalid)
{
    using r = class_twitter_reply;
    // There are three verdicts and not two, so that a passing fault is not taken for a lost
    // account. Code 89 or 32 gives invalid; the rate limit, an HTML page from an overloaded server
    // and a 200 without account data all give unknown.
    EXPECT_EQ(r::verify_verdict(200, "{\"id\":1,\"screen_name\":\"me\"}"), r::account_valid);
    EXPECT_EQ(
        r::verify_verdict(401, "{\"errors\":[{\"code\":89,\"message\":\"Invalid or expired token.\"}]}"),
        r::account_invalid);
    EXPECT_EQ(
        r::verify_verdict(403, "{\"errors\":[{\"code\":32,\"message\":\"Could not authenticate you.\"}]}"),
        r::account_invalid);
    EXPECT_EQ(r::verify_verdict(429, "{\"errors\":[{\"code\":88,\"message\":\"Rate limit exceeded\"}]}"),
              r::account_unknown);
    EXPECT_EQ(r::verify_verdict(503, "<html>Over capacity</html>"), r::account_unknown);
    EXPECT_EQ(r::verify_verdict(200, "{\"errors\":[]}"), r::account_unknown);

    // Three things are needed: a token, its secret and the confirmed callback. The first refusal
    // below lacks the confirmation and the second lacks the token, which also leaves the address
    // without a value.
    EXPECT_TRUE(
        r::request_token_accepted("oauth_token=RT&oauth_token_secret=RS&oauth_callback_confirmed=true",
                                  "https://h/oauth/authorize?oauth_token=RT"));
    EXPECT_FALSE(r::request_token_accepted("oauth_token=RT&oauth_token_secret=RS",
                                           "https://h/oauth/authorize?oauth_token=RT"));
    EXPECT_FALSE(
        r::request_token_accepted("oauth_callback_confirmed=true", "https://h/oauth/authorize?oauth_token="));
    EXPECT_TRUE(r::access_token_accepted("oauth_token=AT&oauth_token_secret=AS&user_id=1&screen_name=me"));
    // Differs from the accepted answer only by the missing user_id, so that field is required.
    EXPECT_FALSE(r::access_token_accepted("oauth_token=AT&oauth_token_secret=AS&screen_name=me"));
    // A post is judged by the body alone, as no HTTP status is passed: the fields of the new
    // status mean success, an errors list does not.
    EXPECT_TRUE(r::status_posted("{\"created_at\":\"Wed Oct 10 20:19:24 +0000 2018\",\"id\":1}"));
    EXPECT_FALSE(r::status_posted("{\"errors\":[{\"code\":187,\"message\":\"Status is a duplicate.\"}]}"));
}

TEST(facebook_redirect, the_token_comes_only_from_the_configured_address)
{
    social_env env;
    // The host carries a port, so the rows can also check that an address with the right name but
    // another port is turned away.
    env.set(QStringLiteral("facebook_login_host"), QStringLiteral("login.example:8443"));
    const QString base = QStringLiteral("https://login.example:8443/connect/login_success.html");
    struct row
    {
        QString url;
        const char* token;
        bool refusal;
    };
    // The first four rows are good: the token may stand anywhere in the fragment, with or without
    // expires_in, and %2B becomes "+" and not a blank. The others after the refusal each break one
    // part of the address: host, scheme, port or path. The last two carry the genuine address
    // inside their query, so a search for it anywhere in the text would be fooled.
    const row rows[] = {
        {base + "#access_token=AB%2BC&expires_in=5183", "AB+C", false},
        {base + "#expires_in=5183&access_token=T1", "T1", false},
        {base + "#access_token=T2&expires_in=1&expires_in=2", "T2", false},
        {base + "#access_token=T3", "T3", false},
        {base + "?error_reason=user_denied&error=access_denied", "", true},
        {"https://evil.example/connect/login_success.html#access_token=X&expires_in=1", "", false},
        {"http://login.example:8443/connect/login_success.html#access_token=X&expires_in=1", "", false},
        {"https://login.example/connect/login_success.html#access_token=X&expires_in=1", "", false},
        {"https://login.example:8443/other?u=" + base + "#access_token=X&expires_in=1", "", false},
        {"https://login.example:8443/x?next=" + base + "?error_reason=user_denied", "", false},
    };
    for (const row& r : rows) {
        const QUrl url(r.url);
        // Both questions are asked of every row: a refusal must give no token, and an address from
        // elsewhere must count as neither.
        EXPECT_EQ(dlg_facebook::token_of_redirect(url), QString::fromLatin1(r.token)) << qPrintable(r.url);
        EXPECT_EQ(dlg_facebook::is_refusal(url), r.refusal) << qPrintable(r.url);
    }
    // The redirect address stands in the query with its ":" and "/" as they are, which a query
    // allows, so even the fully encoded form contains the base text unchanged.
    EXPECT_EQ(
        class_social_settings::facebook_authorisation_url(QStringLiteral("123")).toString(QUrl::FullyEncoded),
        QStringLiteral("https://login.example:8443/dialog/oauth?client_id=123&redirect_uri=") + base +
            QStringLiteral("&scope=publish_stream&response_type=token&display=popup"));
}

TEST(facebook_post, the_message_is_percent_encoded_whole)
{
    // Left bare, "&" would end the message early and "+" would be read as a blank. So "50%"
    // becomes "50%25", "&" becomes %26, "+1" becomes %2B1, and the line break becomes %0A.
    EXPECT_EQ(
        facebook_model::feed_body(QStringLiteral("T"), QString::fromUtf8("50% & more +1 =\n\xe5\xb1\xb1")),
        QByteArray("access_token=T&message=50%25%20%26%20more%20%2B1%20%3D%0A%E5%B1%B1"));
    // Text that already looks encoded is not spared: its "%" becomes %25, giving %2526, so the
    // reader sees "%26" as it was typed and not "&".
    EXPECT_EQ(facebook_model::feed_body(QStringLiteral("T"), QStringLiteral("%26")),
              QByteArray("access_token=T&message=%2526"));
}

TEST(twitter_pin, is_found_only_in_the_code_element)
{
    // The match is strict about the markup around the PIN and about its content. A missing quote
    // before code-desc, a blank before the digits or a letter among them each give an empty
    // result, not a partly read PIN.
    EXPECT_EQ(dlg_twitter::pin_in_page("<kbd aria-labelledby=\"code-desc\"><code>1234567</code></kbd>"),
              QStringLiteral("1234567"));
    EXPECT_EQ(dlg_twitter::pin_in_page("<kbd aria-labelledby=code-desc\"><code>1234567</code>"), QString());
    EXPECT_EQ(dlg_twitter::pin_in_page("\"code-desc\"><code> 1234567</code>"), QString());
    EXPECT_EQ(dlg_twitter::pin_in_page("\"code-desc\"><code>12a4</code>"), QString());
}
