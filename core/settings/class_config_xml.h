#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QObject>
#include <QString>

// One settings file ("app_config.xml", "setting.xml"): a flat XML document
// whose elements are the keys and whose texts are the values. The program
// folder's config/ holds the shipped defaults; what is read and written is the
// user's copy (class_user_dir), made from the shipped file on first use, and a
// key the copy lacks reads as its shipped default. Made on the stack for one
// access; every call re-reads the file, so it always answers what is on disk.
class class_config_xml : public QObject
{
    Q_OBJECT

public:
    explicit class_config_xml(const QString& file_name, QObject* parent = nullptr);
    ~class_config_xml() override;

    // The text of the first element named key at any depth below the root;
    // empty when the file, the document or the element is missing. Where the
    // user's copy lacks the key, or cannot be read as a document at all, the
    // shipped file answers.
    QString get_value(const QString& key);
    // Replaces the first element named key by a new one holding value, appended
    // as the root's last child, and saves the file (indent 4, atomically).
    // False, with nothing written, when the user's copy is missing (there is
    // no shipped file to make it from, or it could not be made), unreadable,
    // malformed or read-only, when key is no XML element name, or when value
    // holds characters that XML cannot carry.
    // Keys "skip_password_entry:" + IMEI are taken only with an IMEI of 14 to
    // 16 digits (or none); another IMEI reads as empty and is never written.
    bool set_value(const QString& key, const QString& value);

    // The key under which the device password is remembered for one device:
    // "skip_password_entry:" followed by the IMEI, for an IMEI of 14 to 16
    // digits; any other text from the device gives an empty key, which reads
    // as "ask" and is never written.
    static QString skip_password_key(const QString& imei);

    // The full path of the file this instance writes: the user's copy.
    QString file_path() const;

private:
    bool load();
    QString shipped_value(const QString& key) const;

    QDomDocument* document;
    QFile* file;
    QDomElement root;
    QString shipped;
};
