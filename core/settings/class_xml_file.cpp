#include "class_xml_file.h"

#include "xml_depth.h"

#include "td_log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

// Whether the elements nest deeper than limit. The stream reader keeps its
// own stack, so it measures any depth safely; a malformed file is left to
// the DOM parser to refuse.
// The refusal is said once for each state of a file, however often the
// program and its panels read it (this library is one per program).
static bool first_refusal(const QString& path)
{
    static QMutex lock;
    static QStringList refused;
    const QFileInfo info(path);
    const QString key = path + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n') +
                        QString::number(info.lastModified().toMSecsSinceEpoch());
    QMutexLocker locker(&lock);
    if (refused.contains(key))
        return false;
    refused << key;
    return true;
}

bool class_xml_file::load(const QString& path, QDomDocument& doc)
{
    doc.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (xml_nests_deeper_than(content, max_depth)) {
        if (first_refusal(path))
            qCWarning(TD_LOG).noquote()
                << "class_xml_file: not read, elements nest deeper than" << max_depth << "in" << path;
        return false;
    }
    const bool ok = doc.setContent(content, false);
    if (!ok)
        doc.clear();
    return ok;
}

static bool is_read_only(const QFileInfo& info)
{
    // Checked on the mode bits too: for a privileged user isWritable() (and
    // WriteUser) is always true, yet a file marked read-only is meant to stay
    // as it is.
    const QFileDevice::Permissions write_bits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & write_bits);
}

bool class_xml_file::save(const QString& path, const QDomDocument& doc)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || is_read_only(info))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool class_xml_file::set_root_attribute(const QString& path, const QString& name, const QString& value)
{
    QDomDocument doc(QStringLiteral("doc"));
    if (!load(path, doc))
        return false;
    QDomElement root = doc.documentElement();
    if (root.isNull())
        return false;
    root.setAttribute(name, value);
    return save(path, doc);
}

static bool is_name_start(QChar c)
{
    const ushort u = c.unicode();
    return c.isLetter() || u == '_' || u == ':';
}

static bool is_name_char(QChar c)
{
    const ushort u = c.unicode();
    return is_name_start(c) || c.isDigit() || u == '-' || u == '.' || u == 0xB7 ||
           c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining;
}

bool class_xml_file::is_valid_name(const QString& name)
{
    if (name.isEmpty() || !is_name_start(name.at(0)))
        return false;
    for (const QChar c : name) {
        if (!is_name_char(c))
            return false;
    }
    return true;
}

bool class_xml_file::is_valid_text(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
            continue;
        }
        if (c.isLowSurrogate())
            return false;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            return false;
        if (u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}
