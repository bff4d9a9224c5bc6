#pragma once

// What the social tests share: the fake HTTPS servers with the test CA
// (test_pki.h), and a program folder of the test's own whose app_config.xml
// points the social settings at the fake servers.
#include "test_pki.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace td_test {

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
