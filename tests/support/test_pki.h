#pragma once

// A test CA made at test time with the openssl command line: a server
// certificate for 127.0.0.1 signed by it, and one signed by a CA nobody
// trusts; fake HTTPS servers on the loopback address that present them.
#include "fake_https_server.h"

#include <QByteArray>
#include <QString>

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

// Adds the test CA to the process's default TLS configuration, so that Qt's
// network classes trust the trusted server as they trust a public one.
bool trust_test_ca();

} // namespace td_test
