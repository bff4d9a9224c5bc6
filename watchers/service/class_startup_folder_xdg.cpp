/*
 * Writes and removes the desktop entries that start programs for every user who logs on.
 * create_shortcut builds a path and a text from its arguments, leaves an entry alone that already
 * holds this text, and otherwise swaps in a finished temporary file by rename. An empty path or
 * text is the sign of refused input, which both public operations turn into false. The object
 * holds nothing but its root folder, so the disk is the sole state.
 */
#include "class_startup_folder_xdg.h"

#include "class_file_trust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Desktop entries are read line by line, so a newline in a title or path would end its value and
// begin a key of its own. Callers refuse such strings instead of escaping them.
bool has_control(const QString& s)
{
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// A string value of a desktop entry.
QString escaped_value(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return out;
}

// The program as the one argument of Exec: quoted, with the characters that
// the quoting reserves escaped, '%' doubled (field codes), then escaped as a
// string value.
QString exec_value(const QString& path)
{
    // Two layers apply, in this order: /a$b is first quoted as "/a\$b", then the string escaping
    // makes it "/a\\$b". One backslash in the path therefore ends up as four.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escaped_value(quoted);
}

} // namespace

class_startup_folder_xdg::class_startup_folder_xdg(const QString& root)
    : root(root.isEmpty() ? QStringLiteral("/") : root)
{
}

QString class_startup_folder_xdg::folder() const
{
    return QDir::cleanPath(root + QStringLiteral("/etc/xdg/autostart"));
}

QString class_startup_folder_xdg::entry_path(const QString& title) const
{
    // The title becomes a file name, so one that could lead out of the folder must not pass; the
    // empty result makes the caller fail.
    if (!class_file_trust::is_plain_file_name(title))
        return QString();
    return folder() + QLatin1Char('/') + title + QStringLiteral(".desktop");
}

QByteArray class_startup_folder_xdg::entry_text(const QString& title, const QString& target,
                                                const QString& folder, const QString& description)
{
    // A refusal returns no bytes at all. It can't be mistaken for an entry, since a real one has
    // at least its header.
    if (!target.startsWith(QLatin1Char('/')) || !folder.startsWith(QLatin1Char('/')) || has_control(title) ||
        has_control(target) || has_control(folder) || has_control(description))
        return QByteArray();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escaped_value(title) + QLatin1Char('\n');
    if (!description.isEmpty())
        text += QStringLiteral("Comment=") + escaped_value(description) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + exec_value(target) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + escaped_value(folder) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

bool class_startup_folder_xdg::create_shortcut(const QString& title, const QString& target,
                                               const QString& folder, const QString& description)
{
    const QString path = entry_path(title);
    const QByteArray text = entry_text(title, target, folder, description);
    if (path.isEmpty() || text.isEmpty())
        return false;
    // A missing or unreadable file fails to open and falls through to the write. Sizes are
    // compared first, so a file of another length is never read.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.size() == text.size() && old.readAll() == text)
        return true;
    old.close();
    if (!QDir().mkpath(this->folder()))
        return false;
    // The temporary file lies in the target folder because rename is atomic only within one file
    // system. mkostemp replaces the X characters in place, so temp holds the real name afterwards.
    QByteArray temp = QFile::encodeName(this->folder() + QStringLiteral("/.autostart.XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemp creates the file for its owner alone; 0644 lets the other users' sessions read it.
    // A short write counts as failure, and fsync comes before the rename so that the final name
    // doesn't appear ahead of its data.
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) &&
                    ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; rename is reached only when
    // all before it succeeded.
    if (::close(fd) != 0 || !ok || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

bool class_startup_folder_xdg::delete_shortcut(const QString& title)
{
    const QString path = entry_path(title);
    if (path.isEmpty())
        return false;
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}
