/*
 * Turns a skin id into file paths under the program folder and loads style sheets and the window
 * icon from them. Each lookup parses the skin list afresh into a skin_table and build_path joins
 * the pieces, so nothing but the folder override outlives a call. Failures come back as a fallback
 * value or false, not as an exception.
 */
#include "widget_skin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QMap>
#include <QWidget>

namespace widget_skin {

namespace {

// Built on first use and handed out by reference, so set_program_dir writes the very string that
// program_dir reads.
QString& program_dir_override()
{
    static QString dir;
    return dir;
}

struct skin_table
{
    int selected = -1;
    QMap<int, QString> folders;
};

// A snapshot of config/skin.xml, read for every request as the skin map does,
// so that a skin chosen meanwhile is seen at once.
skin_table read_skins()
{
    skin_table table;
    QFile file(program_dir() + "/config/skin.xml");
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QDomDocument doc("doc");
    if (!doc.setContent(&file))
        return table;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return table;
    // From here on -1 is gone: a missing or non-numeric selected_id gives 0, which is then looked
    // up like any other id.
    table.selected = root.attribute("selected_id").toInt();
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        // XML comments and text between the elements convert to a null element. A forbidden skin
        // gets no entry, so asking for its id ends in the folder "english".
        if (e.isNull() || e.attribute("forbidden").contains("true", Qt::CaseInsensitive))
            continue;
        // The last entry wins when two share an id.
        table.folders.insert(e.attribute("id").toInt(), e.attribute("name"));
    }
    return table;
}

QString build_path(const skin_table& table, int skin_id, const QString& module, const QString& file,
                   const QString& ext, const QString& kind)
{
    const QString folder = table.folders.value(skin_id, QStringLiteral("english"));
    return program_dir() + "/resource/" + kind + "/" + folder + "/" + module + "/" + file + "." + ext;
}

} // namespace

QString program_dir()
{
    const QString& dir = program_dir_override();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void set_program_dir(const QString& dir)
{
    program_dir_override() = dir;
}

int selected_id()
{
    return read_skins().selected;
}

QString path(int skin_id, const QString& module, const QString& file, const QString& ext, const QString& kind)
{
    return build_path(read_skins(), skin_id, module, file, ext, kind);
}

QString path(const QString& module, const QString& file, const QString& ext, const QString& kind)
{
    // One snapshot serves both the id and the folder list; two reads could mix two states of the
    // file.
    const skin_table table = read_skins();
    return build_path(table, table.selected, module, file, ext, kind);
}

bool read_style_sheet(const QString& file_path, QString& out)
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    out = QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    return true;
}

QIcon window_icon()
{
    // QIcon takes any file name, readable or not; only a picture counts.
    QIcon icon(path("ico", "application", "ico", "pic"));
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

bool apply_style_sheet(QWidget* widget, int skin_id, const QString& module)
{
    const QString qss =
        path(skin_id, module, QString::fromLatin1(widget->metaObject()->className()), "qss", "skin");
    QString text;
    if (!read_style_sheet(qss, text)) {
        qDebug() << "slot_change_skin::open qss file fail::" << qss;
        return false;
    }
    widget->setStyleSheet(text);
    return true;
}

} // namespace widget_skin
