#include "twitter_model.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_proxy_setting.h"
#include "class_twitter_reply.h"
#include "dlg_twitter.h"
#include "edit_message_twitter.h"
#include "social_log.h"
#include "twitter_request_thread.h"

#include <QUrl>

namespace {
// The consumer key and secret are installation data, read once per process
// and kept for every later click.
bool first_call = true;
QByteArray process_consumer_key;
QByteArray process_consumer_secret;

const QString config_file = QStringLiteral("app_config.xml");
} // namespace

twitter_model::twitter_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), dialog_parent(dialog_parent), editor(nullptr), waiting_notice(nullptr)
{
    QString proxy_host, proxy_port;
    if (class_proxy_setting::system_proxy(proxy_host, proxy_port)) {
        qCDebug(lc_social) << "vortel viewer set proxyserver";
        client.set_proxy_host(proxy_host.toUtf8());
        client.set_proxy_port(proxy_port.toUtf8());
    }
    editor = new edit_message_twitter(this, dialog_parent);
    waiting_notice = new class_message_box_fade(tr("Authenticating......,please wait!"), false, nullptr);
}

twitter_model::~twitter_model()
{
    delete waiting_notice;
}

void twitter_model::set_message(const QString& text)
{
    message = text;
}

bool twitter_model::run_step(const QString& kind, const QString& argument, const QString& waiting_text,
                             QString* auth_url)
{
    waiting_notice->set_text(waiting_text);
    twitter_request_thread thread(&client, kind, argument);
    connect(&thread, SIGNAL(finished()), waiting_notice, SLOT(accept()));
    thread.start();
    waiting_notice->exec();
    thread.wait();
    if (auth_url)
        *auth_url = thread.get_auth_url();
    if (!thread.get_result())
        report_network_failure();
    return thread.get_result();
}

void twitter_model::report_network_failure()
{
    qCDebug(lc_social) << "vortel  accountVerifyCredGet error:" << client.last_error();
    show_box(tr("The network is not available,please check it and try again."));
}

void twitter_model::on_pushButton_clicked()
{
    if (first_call) {
        class_config_xml config(config_file);
        process_consumer_key = config.get_value(QStringLiteral("twitter_appid")).toUtf8();
        process_consumer_secret =
            class_data_protection::read_secret(QStringLiteral("twitter_appsecret"), false).toUtf8();
        first_call = false;
    }
    client.set_consumer_key(process_consumer_key);
    client.set_consumer_secret(process_consumer_secret);
    token = class_data_protection::read_secret(QStringLiteral("twitter_token"));
    token_secret = class_data_protection::read_secret(QStringLiteral("twitter_secret"));
    name = class_config_xml(config_file).get_value(QStringLiteral("twitter_name"));
    if (token.isEmpty())
        sign_in();
    else
        verify();
}

void twitter_model::sign_in()
{
    client.set_token_key(QByteArray());
    client.set_token_secret(QByteArray());
    QString auth_url;
    const bool ok = run_step(QStringLiteral("request_token"), QString(), tr("please wait."), &auth_url);
    qCDebug(lc_social) << "vortel ret:" << ok;
    qCDebug(lc_social) << "vortel authurl:" << social_loggable(QUrl(auth_url));
    if (!ok)
        return;
    qCDebug(lc_social) << "vortel  twitCurl::oAuthRequestToken:";
    if (!class_twitter_reply::request_token_accepted(client.last_reply(), auth_url)) {
        show_box(tr("Authentication failed,please try again."));
        return;
    }
    dialog = new dlg_twitter(dialog_parent);
    connect(dialog, SIGNAL(finished(int)), this, SLOT(dlg_finish(int)));
    dialog->open();
    dialog->load_url(auth_url);
}

void twitter_model::verify()
{
    client.set_token_key(token.toUtf8());
    client.set_token_secret(token_secret.toUtf8());
    if (!run_step(QStringLiteral("verify_token"), QString(), tr("Authenticating.....")))
        return;
    qCDebug(lc_social) << "vortel  accountVerifyCredGet sucess:";
    const int verdict = class_twitter_reply::verify_verdict(client.last_http_status(), client.last_reply());
    if (verdict == class_twitter_reply::account_valid) {
        show_fading(tr("Signed in successfully"));
        run_editor();
    } else if (verdict == class_twitter_reply::account_invalid) {
        expire_credentials();
        token.clear();
        token_secret.clear();
        name.clear();
        sign_in();
    } else {
        // A rate limit or a fault of the service: the account stays stored.
        report_network_failure();
    }
}

void twitter_model::expire_credentials()
{
    class_data_protection::write_secret(QStringLiteral("twitter_token"), QString());
    class_data_protection::write_secret(QStringLiteral("twitter_secret"), QString());
    class_config_xml(config_file).set_value(QStringLiteral("twitter_name"), QString());
    show_fading(tr("Your password has expired, please log in again."));
}

void twitter_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    if (!dialog)
        return;
    const QString typed = dialog->get_pin();
    if (typed.isEmpty()) {
        qCDebug(lc_social) << "vortel dlg->get_load_result=" << dialog->get_load_result();
        qCDebug(lc_social) << "vortel after dlg->get_load_result";
        dialog->deleteLater();
        dialog = nullptr;
        return;
    }
    pin = typed;
    dialog->deleteLater();
    dialog = nullptr;
    qCDebug(lc_social) << "vortel twitter pin=";
    client.set_pin(pin.toUtf8());
    if (!run_step(QStringLiteral("access_token"), QString(), tr("Authenticating.....")))
        return;
    qCDebug(lc_social) << "vortel  twitCurl::oAuthAccessToken:";
    if (!class_twitter_reply::access_token_accepted(client.last_reply())) {
        show_box(tr("Authentication failed,please try again."));
        return;
    }
    token = QString::fromUtf8(client.token_key());
    token_secret = QString::fromUtf8(client.token_secret());
    name = QString::fromUtf8(client.screen_name());
    class_data_protection::write_secret(QStringLiteral("twitter_token"), token);
    class_data_protection::write_secret(QStringLiteral("twitter_secret"), token_secret);
    class_config_xml(config_file).set_value(QStringLiteral("twitter_name"), name);
    show_fading(tr("Signed in successfully"));
    run_editor();
}

void twitter_model::run_editor()
{
    editor->set_content(message, name);
    editor->exec();
}

void twitter_model::post_message(const QString& text)
{
    // An empty text has nothing to post: the editor stays as it is.
    if (text.isEmpty())
        return;
    if (!run_step(QStringLiteral("status"), text, tr("Sending......")))
        return;
    qCDebug(lc_social) << "vortel:: twitCurl::statusUpdate web response:";
    if (class_twitter_reply::status_posted(client.last_reply())) {
        editor->done(0);
        show_fading(tr("Sent successfully."));
    } else {
        show_fading(tr("Sent failed."));
    }
}

void twitter_model::on_cancel_click()
{
    editor->done(0);
}

void twitter_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}

void twitter_model::show_fading(const QString& text)
{
    class_message_box_fade notice(text, true, nullptr);
    notice.exec();
}
