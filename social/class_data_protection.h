#pragma once

#include <QByteArray>
#include <QString>

// The per-user protection of stored account secrets: a value is sealed with
// libsodium's secretbox under a random key that only this user can read
// (<config folder>/social.key, mode 0600, made on first use), and written as
// "prot1:" followed by the base64 of nonce and sealed bytes. Another user, or
// a copy of app_config.xml on another account, cannot open it.
class class_data_protection
{
public:
    // The protected text of value; empty when value is empty or the key file
    // cannot be made or read (the caller then stores nothing).
    static QString protect(const QString& value);
    // The clear value of a protected text. False when text is not in the
    // protected form or does not open with this user's key; value is then left
    // as it was.
    static bool unprotect(const QString& text, QString& value);
    // True when text has the protected form (whether or not it opens).
    static bool is_protected(const QString& text);

    // Reads a secret key of app_config.xml. A protected value is opened; a
    // value in the clear (written by hand, by an installer or an older
    // version) is used as it stands and, when migrate is true, written back
    // protected at once. Installation data (the application secret) is read
    // with migrate false: it is never written.
    static QString read_secret(const QString& key, bool migrate = true);
    // Writes a secret key protected; an empty value clears the key. False
    // when nothing was written.
    static bool write_secret(const QString& key, const QString& value);

    // The key file of the current user.
    static QString key_path();
};
