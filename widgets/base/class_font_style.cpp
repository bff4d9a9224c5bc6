/*
 * Finds the font style sheet through class_user_dir, using one relative path for both reading and
 * writing, and decodes its bytes into a string.
 */
#include "class_font_style.h"

#include "class_user_dir.h"

#include <QFile>

namespace {
const QString shipped = QStringLiteral("resource/font/font.qss");
}

QString class_font_style::read_path()
{
    return class_user_dir::read_path(shipped);
}

QString class_font_style::write_path()
{
    return class_user_dir::user_file(shipped);
}

bool class_font_style::read(QString& text)
{
    QFile file(read_path());
    // On failure text keeps whatever the caller had in it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    text = QString::fromUtf8(bytes);
    return true;
}
