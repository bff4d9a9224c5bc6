#include "class_config_xml.h"

#include "class_user_dir.h"
#include "class_xml_file.h"

#include <QFileInfo>

#include <QDomNodeList>
#include <QDomText>
#include <QRegularExpression>

class_config_xml::class_config_xml(const QString& file_name, QObject* parent)
    : QObject(parent), document(new QDomDocument(QStringLiteral("doc"))),
      file(new QFile(class_user_dir::user_file(QStringLiteral("config/") + file_name))),
      shipped(class_user_dir::shipped_path(QStringLiteral("config/") + file_name))
{
}

class_config_xml::~class_config_xml()
{
    delete document;
    delete file;
}

QString class_config_xml::file_path() const
{
    return file->fileName();
}

bool class_config_xml::load()
{
    root = QDomElement();
    if (!class_xml_file::load(file->fileName(), *document))
        return false;
    root = document->documentElement();
    return !root.isNull();
}

QString class_config_xml::shipped_value(const QString& key) const
{
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(shipped, doc))
        return QString();
    const QDomNodeList found = doc.documentElement().elementsByTagName(key);
    return found.isEmpty() ? QString() : found.at(0).toElement().text();
}

namespace {
const QString skip_prefix = QStringLiteral("skip_password_entry:");

bool is_imei(const QString& text)
{
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{14,16}")));
    return digits.match(text).hasMatch();
}

// A key made from the device's IMEI is accepted only with a plain digit IMEI
// (or none, the panels' key for a device whose IMEI could not be read).
bool is_acceptable_key(const QString& key)
{
    if (!key.startsWith(skip_prefix))
        return true;
    const QString imei = key.mid(skip_prefix.size());
    return imei.isEmpty() || is_imei(imei);
}
} // namespace

QString class_config_xml::get_value(const QString& key)
{
    if (!is_acceptable_key(key))
        return QString();
    // Without a copy of the user's own (none could be made) the shipped file
    // is read as it stands.
    if (!QFileInfo::exists(file->fileName()))
        return shipped_value(key);
    // A copy that cannot be read counts as none; it is left as it is (and
    // set_value refuses to write it), so the user can still mend it.
    if (!load())
        return shipped_value(key);
    const QDomNodeList found = root.elementsByTagName(key);
    // A key the user's copy lacks (one a later installation added) has the
    // shipped default.
    if (found.isEmpty())
        return shipped_value(key);
    return found.at(0).toElement().text();
}

bool class_config_xml::set_value(const QString& key, const QString& value)
{
    if (!class_xml_file::is_valid_name(key) || !is_acceptable_key(key) ||
        !class_xml_file::is_valid_text(value))
        return false;
    if (!load())
        return false;
    const QDomNodeList found = root.elementsByTagName(key);
    if (!found.isEmpty()) {
        // Only a direct child can be removed from the root; a deeper match stays.
        const QDomNode first = found.at(0);
        if (first.parentNode() == root)
            root.removeChild(first);
    }
    QDomElement element = document->createElement(key);
    root.appendChild(element);
    element.appendChild(document->createTextNode(value));
    return class_xml_file::save(file->fileName(), *document);
}

QString class_config_xml::skip_password_key(const QString& imei)
{
    if (!is_imei(imei))
        return QString();
    return skip_prefix + imei;
}
