/*
 * Seals texts with a per-user key and keeps them in app_config.xml. write_secret sends a value
 * through protect, read_secret sends the stored text through unprotect, and both directions get
 * the key from load_key, which makes the key file when it cannot be opened. protect and unprotect
 * must agree on the layout behind the prefix: nonce, then authentication tag and ciphertext. The
 * key is read from disk for each operation instead of being cached.
 */
#include "class_data_protection.h"

#include "class_config_xml.h"
#include "class_user_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Stored values depend on this text: with a different prefix, is_protected would take the ones
// already written for clear text.
const QLatin1String prefix("prot1:");
const char config_file[] = "app_config.xml";

// The key file is made with O_EXCL and mode 0600 so that it is never, even
// for a moment, readable by others; a file that another user could read or
// that has the wrong size is not used.
bool load_key(QByteArray& key)
{
    // Keeps two threads of this process from making the key file at the same time; between
    // processes, O_EXCL does that.
    static QMutex lock;
    QMutexLocker hold(&lock);
    // sodium_init may be called repeatedly and returns 1 when the library is already set up, so
    // only a negative result is a failure.
    if (sodium_init() < 0)
        return false;
    const QString path = class_data_protection::key_path();
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail when the file itself is a symbolic link, and O_CLOEXEC keeps
    // the descriptor from programs started by exec.
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Any failed open comes here, also that of a file which exists but cannot be read. O_EXCL then
    // refuses to replace that file, and the second read-only open decides the result.
    if (fd < 0) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
        randombytes_buf(fresh.data(), static_cast<size_t>(fresh.size()));
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            const bool written =
                ::write(fd, fresh.constData(), static_cast<size_t>(fresh.size())) == fresh.size();
            const bool synced = ::fsync(fd) == 0;
            ::close(fd);
            // A key that did not reach the disk in full is removed again: a short file would be
            // refused by the size check on every later call, and values sealed under a lost key
            // could not be opened.
            if (!written || !synced) {
                ::unlink(native.constData());
                return false;
            }
        }
        // Another process may have made it in the meantime: read what is there.
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return false;
    }
    struct stat st
    {
    };
    // The checks go through the open descriptor, not the path, so they hold for the very file that
    // is read next. Mode 0600 passes, while 0640 is refused for its group bit.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_size != crypto_secretbox_KEYBYTES) {
        ::close(fd);
        return false;
    }
    key.resize(crypto_secretbox_KEYBYTES);
    const bool read_all = ::read(fd, key.data(), static_cast<size_t>(key.size())) == key.size();
    ::close(fd);
    return read_all;
}
} // namespace

QString class_data_protection::key_path()
{
    return class_user_dir::config_path() + QStringLiteral("/social.key");
}

bool class_data_protection::is_protected(const QString& text)
{
    return text.startsWith(prefix);
}

// Each call draws a new random nonce, so the same value gives a different text every time. A value
// of 10 bytes makes 24 + 16 + 10 = 50 sealed bytes, which are 68 characters of base64, or 74 with
// the prefix.
QString class_data_protection::protect(const QString& value)
{
    QByteArray key;
    if (value.isEmpty() || !load_key(key))
        return QString();
    const QByteArray clear = value.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.constData()),
                          static_cast<unsigned long long>(clear.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    // sodium_memzero is used because a compiler may drop a plain memset on a buffer that is not
    // read again.
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    return prefix + QString::fromLatin1(sealed.toBase64());
}

bool class_data_protection::unprotect(const QString& text, QString& value)
{
    if (!is_protected(text))
        return false;
    // A character that is not base64 makes the decoder return an empty array, which the size check
    // below turns down.
    const QByteArray sealed =
        QByteArray::fromBase64(text.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Nonce and tag take 24 + 16 = 40 bytes. Anything shorter would give clear a negative size.
    if (sealed.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return false;
    QByteArray key;
    if (!load_key(key))
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray clear(sealed.size() - int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    // Opening checks the tag as well, so a changed byte or a different key gives a failure and not
    // garbled text.
    const bool opened =
        crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(clear.data()), nonce + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
            reinterpret_cast<const unsigned char*>(key.constData())) == 0;
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    if (!opened)
        return false;
    value = QString::fromUtf8(clear);
    return true;
}

QString class_data_protection::read_secret(const QString& key, bool migrate)
{
    const QString stored = class_config_xml(QString::fromLatin1(config_file)).get_value(key);
    if (stored.isEmpty())
        return QString();
    QString value;
    if (unprotect(stored, value))
        return value;
    if (is_protected(stored))
        return QString(); // sealed for another user or damaged: no usable secret
    // Only clear text gets this far. It is returned whether or not the write succeeds; if sealing
    // fails, the entry stays clear and the next read with migrate set tries again.
    if (migrate)
        write_secret(key, stored);
    return stored;
}

bool class_data_protection::write_secret(const QString& key, const QString& value)
{
    class_config_xml config{QString::fromLatin1(config_file)};
    if (value.isEmpty())
        return config.set_value(key, QString());
    const QString sealed = protect(value);
    // For a value that is not empty, an empty result means there was no usable key. The old entry
    // is then left alone, and the clear value is not written in its place.
    if (sealed.isEmpty())
        return false;
    return config.set_value(key, sealed);
}
