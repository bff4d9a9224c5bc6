#pragma once

// What the social tests share: a test CA made at test time with the openssl
// command line (a server certificate for 127.0.0.1 signed by it, and one
// signed by a CA nobody trusts), and a program folder of the test's own whose
// app_config.xml points the social settings at the fake servers.
#include "fake_https_server.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace td_test {

struct test_pki
{
    QString ca_file;         // the trusted test CA, PEM
    QByteArray server_chain; // 127.0.0.1, signed by the test CA
    QByteArray server_key;
    QByteArray rogue_chain; // 127.0.0.1, signed by an untrusted CA
    QByteArray rogue_key;
    bool ok = false;
};

// Made once per test process.
const test_pki& pki();

std::unique_ptr<fake_https_server> make_trusted_server();
std::unique_ptr<fake_https_server> make_untrusted_server();

class social_env
{
public:
    // A program folder with the shipped app_config.xml, the test CA as
    // social_ca_file and the given time-out; XDG_CONFIG_HOME in the folder.
    explicit social_env(int timeout_ms = 10000);
    ~social_env();

    QString path() const { return dir.path(); }
    QString value(const QString& key) const;
    void set(const QString& key, const QString& value) const;
    // Points one service at a server.
    void set_hosts(const QString& login, const QString& graph, const QString& twitter) const;

private:
    QTemporaryDir dir;
    QByteArray old_xdg;
};

} // namespace td_test
